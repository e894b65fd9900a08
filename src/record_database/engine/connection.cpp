#include "record_database/engine/connection.h"

#include "platform/core/text.h"
#include "record_database/engine/schema.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace zek::ledra {
namespace {

/// How often a waiting statement tries the lock again.
constexpr std::chrono::milliseconds lockRetry{20};
/// How long a wait lasts before the user is told of it.
constexpr std::chrono::seconds noticeableWait{1};

QString nextConnectionName()
{
    static std::atomic<unsigned> counter = 0;
    return QString("ledra-%1").arg(++counter);
}

SqlFailure failureOf(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return {error.nativeErrorCode().toInt(), text.isEmpty() ? QStringLiteral("unknown error") : text};
}

} // namespace

QString SqlFailure::describe() const
{
    return format("(%d) %s", code, text);
}

SqlFailure SqlFailure::of(const QSqlQuery& query)
{
    return failureOf(query.lastError());
}

SqlFailure SqlFailure::of(const QSqlDatabase& database)
{
    return failureOf(database.lastError());
}

DatabaseKind databaseKindOf(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return DatabaseKind::Unreadable;
    }
    const QByteArray start = file.read(32);
    if (start.startsWith(databaseFileMagic))
        return DatabaseKind::Ours;
    if (start.mid(4).startsWith("Standard Jet DB") || start.mid(4).startsWith("Standard ACE DB"))
        return DatabaseKind::Access;
    return DatabaseKind::None;
}

QString refusalOf(const QString& path)
{
    QString why;
    switch (databaseKindOf(path, &why)) {
    case DatabaseKind::Ours:
        return {};
    case DatabaseKind::Unreadable:
        return format("The database '%s' cannot be read: %s", path, why);
    case DatabaseKind::Access:
        return format("The database '%s' is an Access database. This program keeps records in databases of its "
                      "own kind, and cannot open it.",
                      path);
    case DatabaseKind::None:
        break;
    }
    return format("The file '%s' is not a record database", path);
}

Connection::Connection() : m_name(nextConnectionName()), m_database(QSqlDatabase::addDatabase("QSQLITE", m_name)) {}

Connection::~Connection()
{
    close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString Connection::open(const QString& path, Access access)
{
    close();
    if (const QString refusal = refusalOf(path); !refusal.isEmpty())
        return refusal;
    m_database.setDatabaseName(path);
    m_database.setConnectOptions(access == Access::ReadOnly ? "QSQLITE_OPEN_READONLY" : "");
    if (!m_database.open())
        return SqlFailure::of(m_database).describe();
    // Named from here on, so that a wait for its lock says which database it waits for.
    m_path = path;
    if (const QVariant handle = m_database.driver()->handle();
        handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (auto* sqlite = *static_cast<sqlite3* const*>(handle.constData()))
            sqlite3_busy_handler(sqlite, &Connection::onBusy, this);
    }
    // A damaged file opens; its first read fails.
    QSqlQuery probe(m_database);
    if (!probe.exec("SELECT count(*) FROM sqlite_master")) {
        const QString error = SqlFailure::of(probe).describe();
        probe.finish();
        close();
        return error;
    }
    return {};
}

int Connection::onBusy(void* connection, int attempt)
{
    auto& self = *static_cast<Connection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        self.m_waitStarted = now;
        self.m_toldWaiting = false;
    }
    const LockWait& wait = self.m_lockWait;
    const auto giveUp = [&] {
        if (wait.tally)
            wait.tally->gaveUp = true;
        return 0;
    };
    if (wait.cancelled && wait.cancelled())
        return giveUp();
    if (!self.m_toldWaiting && now - self.m_waitStarted >= noticeableWait && wait.waiting) {
        self.m_toldWaiting = true;
        wait.waiting(self.m_path);
    }
    auto pause = lockRetry;
    if (const auto& patience = wait.patience) {
        // A batch's waits draw on one allowance, so that a lock held for an hour stops the batch once, not each of
        // its records a minute later.
        const auto left =
            wait.tally ? *patience - std::chrono::milliseconds(wait.tally->waitedMs.load())
                       : std::chrono::duration_cast<std::chrono::milliseconds>(self.m_waitStarted + *patience - now);
        if (left <= std::chrono::milliseconds::zero())
            return giveUp();
        pause = std::min(pause, left);
    }
    const auto before = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(pause);
    if (wait.tally)
        wait.tally->waitedMs +=
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count();
    return 1;
}

void Connection::close()
{
    if (m_database.isOpen())
        m_database.close();
    m_path.clear();
}

QSqlQuery Connection::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SqlFailure::of(query);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw SqlFailure::of(query);
    return query;
}

QSqlQuery Connection::runNamed(const QString& sql, const QVariantMap& named)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SqlFailure::of(query);
    for (auto item = named.begin(); item != named.end(); ++item)
        query.bindValue(':' + item.key(), item.value());
    if (!query.exec())
        throw SqlFailure::of(query);
    return query;
}

std::optional<QVariant> Connection::single(const QString& sql, const QVariantList& values)
{
    QSqlQuery query = run(sql, values);
    if (!query.next())
        return std::nullopt;
    return query.value(0);
}

void Connection::begin()
{
    // The write lock is taken at once, so that what the transaction reads stays true until it ends.
    run("BEGIN IMMEDIATE");
}

void Connection::commit()
{
    // As a statement, so that a failure carries SQLite's own error number; after a failed commit the transaction is
    // still open, and the caller rolls it back.
    run("COMMIT");
}

void Connection::rollback()
{
    if (m_database.isOpen())
        m_database.rollback();
}

bool Connection::hasTable(const QString& name)
{
    return single("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).has_value();
}

bool Connection::hasColumn(const QString& table, const QString& column)
{
    QSqlQuery query = run("SELECT name FROM pragma_table_info(?)", {table});
    while (query.next()) {
        if (query.value(0).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace zek::ledra
