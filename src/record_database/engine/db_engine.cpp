#include "record_database/engine/db_engine.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/core/wait.h"
#include "record_database/engine/schema.h"
#include "record_database/utilities.h"

#include <QFileInfo>

namespace zek::ledra {
namespace {

constexpr const char* versionTable = "tblDatabaseVersion";
/// What a database error while an upgrade opens the database follows, as for the other calls that open one.
constexpr const char* openFailurePrefix = "Unabled to open database: ";

/// The caller's version text up to its first blank, unless the blank comes first.
QString versionWord(const QString& text)
{
    const auto blank = text.indexOf(' ');
    return blank > 0 ? text.left(blank) : text;
}

bool isOneOf(const QString& word, std::initializer_list<const char*> versions)
{
    return std::ranges::any_of(versions, [&](const char* version) { return equalsIgnoreCase(word, QString(version)); });
}

} // namespace

void writeSavedQuery(Connection& database, const SavedQuery& query)
{
    database.run(
        QString("CREATE TABLE IF NOT EXISTS %1 (Name TEXT PRIMARY KEY, SQL TEXT NOT NULL)").arg(savedQueryTable));
    const auto stored =
        database.single(QString("SELECT SQL FROM %1 WHERE Name = ?").arg(savedQueryTable), {query.name});
    if (stored && stored->toString() == query.sql)
        return;
    database.run(QString("INSERT OR REPLACE INTO %1 (Name, SQL) VALUES (?, ?)").arg(savedQueryTable),
                 {query.name, query.sql});
}

namespace {

std::optional<QString> savedQuery(Connection& database, const char* name)
{
    if (!database.hasTable(savedQueryTable))
        return std::nullopt;
    const auto sql = database.single(QString("SELECT SQL FROM %1 WHERE Name = ?").arg(savedQueryTable), {name});
    return sql ? std::optional(sql->toString()) : std::nullopt;
}

std::optional<QString> readVersion(Connection& database)
{
    const auto version = database.single("SELECT Version FROM tblDatabaseVersion WHERE Latest = TRUE");
    return version ? std::optional(version->toString()) : std::nullopt;
}

/// The field steps of the upgrade to version 1.2, each of which must change the table.
struct FieldStep {
    enum Kind { Add, Drop, Copy } kind;
    const char* field;
    const char* definition; ///< for Add: the column; for Copy: the source field
};

constexpr const char* requiredName = "TEXT COLLATE NOCASE NOT NULL DEFAULT 'unknown file name'";

const FieldStep upgradeSteps[] = {
    {FieldStep::Add, "ActiveSetting", "INTEGER DEFAULT 0"},
    {FieldStep::Add, "SettingGroupName", "TEXT(50) COLLATE NOCASE DEFAULT 'N/A'"},
    {FieldStep::Add, "RcdNameNew", requiredName},
    {FieldStep::Add, "NameNew", requiredName},
    {FieldStep::Copy, "RcdNameNew", "RcdName"},
    {FieldStep::Drop, "RcdName", nullptr},
    {FieldStep::Add, "RcdName", requiredName},
    {FieldStep::Copy, "RcdName", "RcdNameNew"},
    {FieldStep::Drop, "RcdNameNew", nullptr},
    {FieldStep::Copy, "NameNew", "Name"},
    {FieldStep::Drop, "Name", nullptr},
    {FieldStep::Add, "Name", requiredName},
    {FieldStep::Copy, "Name", "NameNew"},
    {FieldStep::Drop, "NameNew", nullptr},
};

} // namespace

cDBBase2::cDBBase2(Questions* questions) : m_questions(questions) {}

cDBBase2::~cDBBase2() = default;

void cDBBase2::setLockWait(LockWait wait)
{
    m_lockWait = std::move(wait);
    m_database.setLockWait(m_lockWait);
    m_lookTally = std::make_shared<LockWait::Tally>();
}

LockWait cDBBase2::lookWait() const
{
    // Long enough for another program's commit to end. A database locked for longer is not read: what it might
    // name stays for a later filing.
    const std::chrono::milliseconds lookPatience = scaled(std::chrono::seconds(5));
    const auto patience = m_lockWait.patience ? std::min(*m_lockWait.patience, lookPatience) : lookPatience;
    return {patience, m_lockWait.cancelled, m_lockWait.waiting, m_lookTally};
}

short cDBBase2::fail(const QString& text)
{
    m_error = text;
    return Failure;
}

QString cDBBase2::storeFolder(const QString& databasePath, const QString& product, const QString& serialNumber)
{
    const QString folder = QFileInfo(databasePath).absolutePath();
    return QString("%1/Records/%2/%3").arg(folder, storeComponent(product), storeComponent(serialNumber));
}

short cDBBase2::OpenDatabase(const QString& path, const char* failurePrefix)
{
    if (FileLength(path) == 0) {
        CloseDatabase();
        return fail(format("The database '%s' does not exist", path));
    }
    if (m_database.isOpen() && (m_database.path() == path || isSameFile(m_database.path(), path)))
        return Success;
    CloseDatabase();
    if (QFileInfo(path).absolutePath().isEmpty())
        return fail(format("unable to obtain the database location from '%s'", path));
    if (const QString error = m_database.open(path); !error.isEmpty())
        return fail(error.startsWith('(') ? failurePrefix + error : error);
    if (ReadLatestVersion(m_latestVersion) != Success) {
        m_latestVersion.clear();
        m_error = format("unable to obtain the database version of '%s'", path);
    }
    if (CreateExistsQuery() != Success) {
        // What kept the saved query out, such as a full disk, follows.
        QString cause = m_error;
        if (const QString prefix = "RequestRecordListExist: "; cause.startsWith(prefix))
            cause.remove(0, prefix.size());
        CloseDatabase();
        return fail("unabled to create qryRecordExists query definition" + (cause.isEmpty() ? "" : ": " + cause));
    }
    return Success;
}

void cDBBase2::CloseDatabase()
{
    m_database.close();
    m_latestVersion.clear();
    m_sweptFolders.clear();
}

short cDBBase2::ReadLatestVersion(QString& version)
{
    if (!m_database.isOpen())
        return Failure;
    try {
        if (!m_database.hasTable(versionTable))
            return Failure;
        const auto found = readVersion(m_database);
        if (!found)
            return Failure;
        version = *found;
        return Success;
    } catch (const SqlFailure& failure) {
        return fail(failure.describe());
    }
}

short cDBBase2::CreateExistsQuery()
{
    if (!m_database.isOpen())
        return Failure;
    try {
        writeSavedQuery(m_database, recordExistsQuery());
        return Success;
    } catch (const SqlFailure& failure) {
        return fail("RequestRecordListExist: " + failure.describe());
    }
}

short cDBBase2::upgradeVersionTable(const QString& version, QString& error)
{
    try {
        m_database.begin();
        m_database.run(QString("CREATE TABLE %1 (Version TEXT(10) COLLATE NOCASE, Latest INTEGER)").arg(versionTable));
        const QString insert = QString("INSERT INTO %1 (Version, Latest) VALUES (?, ?)").arg(versionTable);
        m_database.run(insert, {"v1.0", 0});
        m_database.run(insert, {"v1.1", 1});
        m_database.commit();
        Q_UNUSED(version);
        return Success;
    } catch (const SqlFailure& failure) {
        m_database.rollback();
        error = failure.describe();
        return fail(error);
    }
}

short cDBBase2::InitViewDatabase(const QString& path, const QString& version, QString& error)
{
    if (OpenDatabase(path, openFailurePrefix) != Success) {
        error = m_error;
        return Failure;
    }
    short result = Success;
    try {
        if (isOneOf(versionWord(version), {"v0.5", "v0.6", "v1.0", "v1.0a"}) && !m_database.hasTable(versionTable))
            result = upgradeVersionTable(version, error);
    } catch (const SqlFailure& failure) {
        error = failure.describe();
        result = fail(error);
    }
    CloseDatabase();
    return result;
}

short cDBBase2::InitServerDatabase(const QString& path, const QString& version, QString& error)
{
    if (OpenDatabase(path, openFailurePrefix) != Success) {
        error = m_error;
        return Failure;
    }
    short result = Success;
    try {
        if (equalsIgnoreCase(versionWord(version), u"v1.0") && !m_database.hasTable(versionTable))
            result = upgradeVersionTable(version, error);
        if (result == Success) {
            QString latest;
            if (ReadLatestVersion(latest) != Success) {
                error = format("unable to obtain the database version of '%s'", path);
                result = fail(error);
            } else if (equalsIgnoreCase(latest, u"v1.1")) {
                result = upgradeToV12(latest, error);
            }
        }
    } catch (const SqlFailure& failure) {
        error = failure.describe();
        result = fail(error);
    }
    CloseDatabase();
    return result;
}

short cDBBase2::upgradeToV12(const QString& version, QString& error)
{
    try {
        m_database.begin();
        for (const FieldStep& step : upgradeSteps) {
            const bool exists = m_database.hasColumn("tblRecord", step.field);
            switch (step.kind) {
            case FieldStep::Add:
                if (exists)
                    throw SqlFailure{0, format("the field %s is in tblRecord already", step.field)};
                m_database.run(QString("ALTER TABLE tblRecord ADD COLUMN %1 %2").arg(step.field, step.definition));
                break;
            case FieldStep::Drop:
                if (!exists)
                    throw SqlFailure{0, format("the field %s is not in tblRecord", step.field)};
                m_database.run(QString("ALTER TABLE tblRecord DROP COLUMN %1").arg(step.field));
                break;
            case FieldStep::Copy:
                m_database.run(QString("UPDATE tblRecord SET %1 = %2").arg(step.field, step.definition));
                break;
            }
        }
        m_database.run("INSERT INTO tblDatabaseVersion (Version, Latest) VALUES (?, ?)", {"v1.2", 1});
        m_database.run("UPDATE tblDatabaseVersion SET Latest = FALSE WHERE Version = ?", {version});
        m_database.commit();
        return Success;
    } catch (const SqlFailure& failure) {
        m_database.rollback();
        error = failure.describe();
        return fail(error);
    }
}

Answer cDBBase2::ask(Answer& stored, bool overwrite, const QString& caption, const QString& text)
{
    if (stored == Answer::YesToAll || stored == Answer::NoToAll)
        return stored;
    Questions& questions = m_questions ? *m_questions : dialogQuestions();
    stored = overwrite ? questions.askOverwrite(caption, text) : questions.askDeleteOriginal(caption, text);
    return stored;
}

int findRecord(Connection& database, const QString& serialNumber, const QString& triggerTime, int milliseconds,
               qint64 recordType, qint64& recordId)
{
    try {
        writeSavedQuery(database, recordExistsQuery());
    } catch (const SqlFailure&) {
        return -1;
    }
    const auto sql = savedQuery(database, recordExistsQuery().name);
    if (!sql)
        return 0;
    QSqlQuery query = database.runNamed(*sql, {{"SerialNumParam", serialNumber},
                                               {"TrigTParam", triggerTime},
                                               {"MiliTrigParam", milliseconds},
                                               {"rcdtype_idParam", recordType}});
    if (!query.next())
        return 0;
    recordId = query.value(0).toLongLong();
    return 1;
}

} // namespace zek::ledra
