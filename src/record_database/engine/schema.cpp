#include "record_database/engine/schema.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace zek::ledra {
namespace {

struct Statement {
    SchemaVersion from;
    /// The last version that has it; statements of older versions are replaced by later ones.
    SchemaVersion until;
    const char* sql;
};

constexpr SchemaVersion v10 = SchemaVersion::V1_0;
constexpr SchemaVersion v11 = SchemaVersion::V1_1;
constexpr SchemaVersion v12 = SchemaVersion::V1_2;

// Texts compare without regard to case, as the databases of the earlier engine did. Dates are local times in the
// form "2024-03-04 10:15:20", and Yes/No columns hold 1 and 0.
constexpr Statement schema[] = {
    {v10, v12,
     "CREATE TABLE tblStation (stn_id INTEGER PRIMARY KEY AUTOINCREMENT, StnName TEXT COLLATE NOCASE, "
     "StnNum TEXT COLLATE NOCASE, StnLocation TEXT COLLATE NOCASE)"},
    {v10, v12, "CREATE INDEX ixStationName ON tblStation (StnName, StnLocation)"},
    {v10, v12,
     "CREATE TABLE tblIEDType (Make TEXT COLLATE NOCASE, TypeName TEXT COLLATE NOCASE, "
     "unittype_id INTEGER PRIMARY KEY AUTOINCREMENT)"},
    {v10, v12, "CREATE INDEX ixIEDTypeMake ON tblIEDType (Make)"},
    {v10, v12,
     "CREATE TABLE tblIED (unit_id INTEGER PRIMARY KEY AUTOINCREMENT, UnitName TEXT COLLATE NOCASE, "
     "unittype_id INTEGER, SerialNum TEXT COLLATE NOCASE, stn_id INTEGER, History TEXT COLLATE NOCASE, "
     "NumChanGroup INTEGER, SysFreq INTEGER)"},
    {v10, v12, "CREATE INDEX ixIEDSerial ON tblIED (SerialNum)"},
    {v10, v12, "CREATE TABLE tblRcdType (rcdtype_id INTEGER PRIMARY KEY, TypeName TEXT COLLATE NOCASE)"},
    {v10, v12, "CREATE TABLE tblRcdClass (class_id INTEGER PRIMARY KEY, ClassName TEXT COLLATE NOCASE)"},
    {v10, v12, "INSERT INTO tblRcdClass (class_id, ClassName) VALUES (1, 'Unclassified')"},
    {v10, v11,
     "CREATE TABLE tblRecord (rcd_id INTEGER PRIMARY KEY AUTOINCREMENT, RcdName TEXT COLLATE NOCASE, "
     "unit_id INTEGER, Name TEXT COLLATE NOCASE, rcdtype_id INTEGER, class_id INTEGER DEFAULT 1, "
     "IsLeading INTEGER DEFAULT 0, GroupNumber INTEGER DEFAULT 0, TriggerEvent TEXT COLLATE NOCASE, "
     "Priority INTEGER, NumEvnt INTEGER, Comments TEXT COLLATE NOCASE DEFAULT '', EvntList TEXT COLLATE NOCASE, "
     "TrigT TEXT, StartT TEXT, StopT TEXT, MiliTrig INTEGER, MiliStart INTEGER, MiliStop INTEGER, "
     "TrigTxt TEXT COLLATE NOCASE, StartTxt TEXT COLLATE NOCASE, StopTxt TEXT COLLATE NOCASE, "
     "ArchiveFlag INTEGER DEFAULT 0, AddedDate TEXT, NumViews INTEGER DEFAULT 0, HasIRIG INTEGER DEFAULT 0, "
     "IRIGSync INTEGER DEFAULT 0)"},
    {v12, v12,
     "CREATE TABLE tblRecord (rcd_id INTEGER PRIMARY KEY AUTOINCREMENT, "
     "RcdName TEXT COLLATE NOCASE NOT NULL DEFAULT 'unknown file name' CHECK (length(RcdName) > 0), "
     "unit_id INTEGER, "
     "Name TEXT COLLATE NOCASE NOT NULL DEFAULT 'unknown file name' CHECK (length(Name) > 0), "
     "rcdtype_id INTEGER, class_id INTEGER DEFAULT 1, "
     "IsLeading INTEGER DEFAULT 0, GroupNumber INTEGER DEFAULT 0, TriggerEvent TEXT COLLATE NOCASE, "
     "Priority INTEGER, NumEvnt INTEGER, Comments TEXT COLLATE NOCASE DEFAULT '', EvntList TEXT COLLATE NOCASE, "
     "TrigT TEXT, StartT TEXT, StopT TEXT, MiliTrig INTEGER, MiliStart INTEGER, MiliStop INTEGER, "
     "TrigTxt TEXT COLLATE NOCASE, StartTxt TEXT COLLATE NOCASE, StopTxt TEXT COLLATE NOCASE, "
     "ArchiveFlag INTEGER DEFAULT 0, AddedDate TEXT, NumViews INTEGER DEFAULT 0, HasIRIG INTEGER DEFAULT 0, "
     "IRIGSync INTEGER DEFAULT 0, ActiveSetting INTEGER DEFAULT 0, "
     "SettingGroupName TEXT(50) COLLATE NOCASE DEFAULT 'N/A')"},
    {v10, v12, "CREATE INDEX ixRecordTrigger ON tblRecord (unit_id, rcdtype_id, TrigT, MiliTrig)"},
    {v10, v12,
     "CREATE TABLE tblEvents (unit_id INTEGER, rcdtype_id INTEGER, TrigT TEXT, MiliTrig INTEGER, Secs TEXT, "
     "MiliSec INTEGER, Priority INTEGER, Notify INTEGER, Class INTEGER, Delay INTEGER, "
     "IEDName TEXT COLLATE NOCASE, ElementName TEXT COLLATE NOCASE, Type TEXT COLLATE NOCASE, "
     "Description TEXT COLLATE NOCASE, Detector TEXT COLLATE NOCASE, DetectorState TEXT COLLATE NOCASE, "
     "LogText TEXT COLLATE NOCASE, TriggerEvent INTEGER, Param1_Type INTEGER, Param2_Type INTEGER, "
     "Param3_Type INTEGER, Param1_Val REAL, Param2_Val REAL, Param3_Val REAL, ParamDef1_Type INTEGER, "
     "ParamDef2_Type INTEGER, ParamDef3_Type INTEGER, ParamDef1_StrFormat TEXT, ParamDef2_StrFormat TEXT, "
     "ParamDef3_StrFormat TEXT, ParamDef1_MaxStrSize INTEGER, ParamDef2_MaxStrSize INTEGER, "
     "ParamDef3_MaxStrSize INTEGER, ParamDef1_ConvCode INTEGER, ParamDef2_ConvCode INTEGER, "
     "ParamDef3_ConvCode INTEGER)"},
    {v10, v12, "CREATE INDEX ixEventsRecord ON tblEvents (unit_id, rcdtype_id, TrigT, MiliTrig)"},
    {v10, v12, "CREATE TABLE tblDatabases (Name TEXT COLLATE NOCASE, AccessTime TEXT, DefaultDb INTEGER DEFAULT 0)"},
    {v10, v12, "CREATE TABLE tblSavedQueries (Name TEXT PRIMARY KEY, SQL TEXT NOT NULL)"},
    {v11, v12, "CREATE TABLE tblDatabaseVersion (Version TEXT(10) COLLATE NOCASE, Latest INTEGER)"},
    {v11, v12, "INSERT INTO tblDatabaseVersion (Version, Latest) VALUES ('v1.0', 0)"},
    {v11, v11, "INSERT INTO tblDatabaseVersion (Version, Latest) VALUES ('v1.1', 1)"},
    {v12, v12, "INSERT INTO tblDatabaseVersion (Version, Latest) VALUES ('v1.1', 0)"},
    {v12, v12, "INSERT INTO tblDatabaseVersion (Version, Latest) VALUES ('v1.2', 1)"},
};

constexpr const char* selectedTables = "tblRecord, tblRcdType, tblRcdClass, tblIED, tblIEDType";
constexpr const char* joins =
    "tblRecord.rcdtype_id = tblRcdType.rcdtype_id AND tblRecord.class_id = tblRcdClass.class_id AND "
    "tblRecord.unit_id = tblIED.unit_id AND tblIED.unittype_id = tblIEDType.unittype_id";

} // namespace

SavedQuery recordExistsQuery()
{
    return {"qryRecordExists",
            "SELECT rcd_id, RcdName FROM tblRecord, tblIED WHERE tblRecord.unit_id = tblIED.unit_id AND "
            "(SerialNum = :SerialNumParam AND tblRecord.rcdtype_id = :rcdtype_idParam AND TrigT = :TrigTParam AND "
            "MiliTrig = :MiliTrigParam)"};
}

SavedQuery selectDataQuery()
{
    static const QByteArray sql = QString("SELECT rcd_id, Make, SerialNum, UnitName, tblRecord.rcdtype_id, TrigT, "
                                          "MiliTrig, Comments, tblRecord.Name, tblRecord.class_id FROM %1 WHERE %2")
                                      .arg(selectedTables, joins)
                                      .toUtf8();
    return {"qrySelectData", sql.constData()};
}

SavedQuery parametersQuery()
{
    static const QByteArray sql =
        QString("SELECT Make, SerialNum, UnitName, tblRecord.rcdtype_id, TrigT, MiliTrig, Comments, tblRecord.Name, "
                "tblRecord.class_id FROM %1 WHERE %2 AND Make = :product_type AND SerialNum = :serial_number AND "
                "UnitName = :unitId_name AND tblRecord.rcdtype_id = :record_type AND TrigT = :trigger_time AND "
                "MiliTrig = :milisec")
            .arg(selectedTables, joins)
            .toUtf8();
    return {"qryParameters", sql.constData()};
}

bool createSchema(QSqlDatabase& database, SchemaVersion version, QString& error)
{
    if (!database.transaction()) {
        error = database.lastError().text();
        return false;
    }
    QSqlQuery query(database);
    for (const Statement& statement : schema) {
        if (version < statement.from || version > statement.until)
            continue;
        if (!query.exec(statement.sql)) {
            error = query.lastError().text();
            query.finish();
            database.rollback();
            return false;
        }
    }
    query.finish();
    if (!database.commit()) {
        error = database.lastError().text();
        return false;
    }
    return true;
}

QString createDatabaseFile(const QString& path, SchemaVersion version)
{
    if (QFileInfo::exists(path))
        return QString("The file '%1' exists already").arg(path);
    QString error;
    const QString connection = "ledra-create-" + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(path);
        if (!database.open())
            error = database.lastError().text();
        else if (!createSchema(database, version, error))
            QFile::remove(path);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

} // namespace zek::ledra
