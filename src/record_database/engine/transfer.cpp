// Records between databases: transfer, the user's data carried over, and the list of databases.
#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "record_database/engine/db_engine.h"
#include "record_database/engine/schema.h"
#include "record_database/utilities.h"

#include <QFileInfo>

namespace zek::ledra {
namespace {

constexpr const char* transferCaption = "Transferring Records...";

struct SourceRecord {
    QString fileName;
    UserData data;
    QString triggerTime;
    int triggerMilliseconds = 0;
    qint64 deviceId = 0;
    qint64 recordType = 0;
};

QString writeQuery(Connection& database, const SavedQuery& query)
{
    database.run(
        QString("CREATE TABLE IF NOT EXISTS %1 (Name TEXT PRIMARY KEY, SQL TEXT NOT NULL)").arg(savedQueryTable));
    database.run(QString("INSERT OR REPLACE INTO %1 (Name, SQL) VALUES (?, ?)").arg(savedQueryTable),
                 {query.name, query.sql});
    return query.sql;
}

} // namespace

short cDBBase2::TransferRecord(const QString& source, const QString& destination, qint64 recordId, QString& name,
                               QString& storedPath)
{
    m_error.clear();
    for (const QString& database : {source, destination}) {
        if (FileLength(database) == 0)
            return fail(format("The database '%s' does not exist", database));
    }
    if (OpenDatabase(source) != Success)
        return Failure;
    m_error.clear();

    SourceRecord record;
    QString make;
    QString serialNumber;
    try {
        QSqlQuery row = m_database.run("SELECT Name, RcdName, Comments, class_id, TrigT, MiliTrig, unit_id, "
                                       "rcdtype_id FROM tblRecord WHERE rcd_id = ?",
                                       {recordId});
        if (!row.next()) {
            row.finish();
            CloseDatabase();
            return fail(format("The record %d is not in the database '%s'", recordId, source));
        }
        name = row.value(0).toString();
        record = {row.value(1).toString(),   {name, row.value(2).toString(), row.value(3).toInt()},
                  row.value(4).toString(),   row.value(5).toInt(),
                  row.value(6).toLongLong(), row.value(7).toLongLong()};
        row.finish();
        QSqlQuery device = m_database.run("SELECT SerialNum, Make FROM tblIED, tblIEDType WHERE "
                                          "tblIED.unittype_id = tblIEDType.unittype_id AND unit_id = ?",
                                          {record.deviceId});
        if (!device.next()) {
            device.finish();
            CloseDatabase();
            return fail(format("The device of record %d is not in the database '%s'", recordId, source));
        }
        serialNumber = device.value(0).toString();
        make = device.value(1).toString();
    } catch (const SqlFailure& failure) {
        CloseDatabase();
        return fail(failure.describe());
    }

    const QString file = joinPath(storeFolder(source, make, serialNumber), storeComponent(record.fileName));
    if (!QFileInfo(file).isFile())
        return fail(format("The file '%s' does not exist", file));

    qint64 foundId = 0;
    int lookUp = 0;
    {
        Connection target;
        target.setLockWait(m_lockWait);
        if (const QString error = target.open(destination); !error.isEmpty())
            return fail(error);
        try {
            lookUp = findRecord(target, serialNumber, record.triggerTime, record.triggerMilliseconds, record.recordType,
                                foundId);
        } catch (const SqlFailure& failure) {
            return fail("RequestRecordListExist: " + failure.describe());
        }
        if (lookUp == 1) {
            m_error = alreadyFiledText;
            const Answer answer =
                ask(m_overwriteAnswer, true, transferCaption,
                    format("The record '%s' already exists in the database.  Do you want to overwrite it?", name));
            if (answer == Answer::Cancel)
                return Cancelled;
            if (answer != Answer::Yes && answer != Answer::YesToAll)
                return Failure;
            try {
                target.begin();
                UpdateNameComment(target, record.data, foundId);
                target.commit();
            } catch (const SqlFailure& failure) {
                target.rollback();
                return fail(failure.describe());
            }
            m_error.clear();
            return Success;
        }
    }
    CloseDatabase();
    return addRecord(destination, file, &storedPath, KeepSource, record.data);
}

short cDBBase2::CopyComments(const QString& source, const QString& destination, QString& error, const LockWait& wait)
{
    for (const QString& database : {source, destination}) {
        if (FileLength(database) == 0) {
            error = format("The database '%s' does not exist", database);
            return Failure;
        }
    }
    Connection from;
    Connection into;
    for (auto [connection, path] : {std::pair{&from, source}, {&into, destination}}) {
        connection->setLockWait(wait);
        if (const QString failure = connection->open(path); !failure.isEmpty()) {
            error = failure.startsWith('(') ? "Unabled to open database: " + failure : failure;
            return Failure;
        }
    }
    try {
        const QString select = writeQuery(into, selectDataQuery());
        const QString parameters = writeQuery(from, parametersQuery());
        QSqlQuery rows = into.run(select);
        struct Row {
            qint64 id;
            QVariantMap key;
            UserData data;
        };
        std::vector<Row> wanted;
        while (rows.next()) {
            wanted.push_back({rows.value(0).toLongLong(),
                              {{"product_type", rows.value(1)},
                               {"serial_number", rows.value(2)},
                               {"unitId_name", rows.value(3)},
                               {"record_type", rows.value(4)},
                               {"trigger_time", rows.value(5)},
                               {"milisec", rows.value(6)}},
                              {rows.value(8).toString(), rows.value(7).toString(), rows.value(9).toInt()}});
        }
        rows.finish();
        for (const Row& row : wanted) {
            QSqlQuery match = from.runNamed(parameters, row.key);
            if (!match.next())
                continue;
            const UserData found{match.value(7).toString(), match.value(6).toString(), match.value(8).toInt()};
            match.finish();
            if (found.name != row.data.name || found.comments != row.data.comments || found.classId != row.data.classId)
                into.run("UPDATE tblRecord SET Name = ?, Comments = ?, class_id = ? WHERE rcd_id = ?",
                         {found.name, found.comments, found.classId, row.id});
        }
    } catch (const SqlFailure& failure) {
        error = "Update_Comment failed: " + failure.describe();
        return Failure;
    }
    return Success;
}

short cDBBase2::FillTableDatabases(const QString& name, const QString& database, QString& error, const LockWait& wait)
{
    if (FileLength(database) == 0) {
        error = format("The file %s does not exist", database);
        return Failure;
    }
    Connection connection;
    connection.setLockWait(wait);
    if (const QString failure = connection.open(database); !failure.isEmpty()) {
        error = failure.startsWith('(') ? "Unabled to open database: " + failure : failure;
        return Failure;
    }
    try {
        connection.run("INSERT INTO tblDatabases (Name, AccessTime, DefaultDb) VALUES (?, ?, 0)",
                       {name, formatTime(QDateTime::currentDateTime(), "%Y-%m-%d %H:%M:%S")});
    } catch (const SqlFailure& failure) {
        error = "Unabled to open database: " + failure.describe();
        return Failure;
    }
    return Success;
}

} // namespace zek::ledra
