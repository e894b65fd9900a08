// One SQLite connection of this thread to a record database, and the SQL helpers on it.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zek::ledra {

/// An SQL statement failed: the database's own error number and text.
struct SqlFailure {
    int code = 0;
    QString text;

    /// "(%d) %s", as every database error reads.
    QString describe() const;
    static SqlFailure of(const QSqlQuery& query);
    static SqlFailure of(const QSqlDatabase& database);
};

/// How long a statement waits for another program to let go of the database before it fails with SQLite's
/// "database is locked".
struct LockWait {
    /// Long enough for another program's batch or a reader's report to end.
    static constexpr std::chrono::milliseconds standardPatience = std::chrono::minutes(1);

    /// None: wait until `cancelled` says so.
    std::optional<std::chrono::milliseconds> patience = standardPatience;
    /// Ends the wait at once, as the progress window's Cancel does; may be empty.
    std::function<bool()> cancelled;
    /// Told, on the waiting thread, once a wait has lasted long enough for the user to wonder, with the path of the
    /// database waited for; may be empty.
    std::function<void(const QString& database)> waiting;

    /// What the waits of a batch have spent, shared by every connection that the batch opens.
    struct Tally {
        std::atomic<std::int64_t> waitedMs = 0;
        /// A wait ended without the lock, out of patience or cancelled.
        std::atomic<bool> gaveUp = false;
    };
    /// With a tally, `patience` is for all the waits that share it together, not for each; may be empty.
    std::shared_ptr<Tally> tally;
};

/// Closes and forgets its connection when it goes; a connection is used only by the thread that made it.
class Connection {
public:
    Connection();
    Connection(const Connection&) = delete;
    ~Connection();

    /// Also for an open connection, from its next wait on. Not while one of its statements runs.
    void setLockWait(LockWait wait) { m_lockWait = std::move(wait); }

    enum class Access { ReadWrite, ReadOnly };

    /// Opens an existing record database. Creates no file; an Access database or any other file is refused. Empty,
    /// or the reason in full.
    QString open(const QString& path, Access access = Access::ReadWrite);
    void close();
    bool isOpen() const { return m_database.isOpen(); }
    const QString& path() const { return m_path; }
    QSqlDatabase& database() { return m_database; }

    /// Runs a statement with its values bound in order, or by the names of `named`. Throws SqlFailure.
    QSqlQuery run(const QString& sql, const QVariantList& values = {});
    QSqlQuery runNamed(const QString& sql, const QVariantMap& named);
    /// The first column of the first row, if there is one.
    std::optional<QVariant> single(const QString& sql, const QVariantList& values = {});

    void begin();
    void commit();
    /// Never throws.
    void rollback();

    bool hasTable(const QString& name);
    bool hasColumn(const QString& table, const QString& column);

private:
    /// SQLite's busy handler: nonzero to try the lock again.
    static int onBusy(void* connection, int attempt);

    QString m_name;
    QString m_path;
    QSqlDatabase m_database;
    LockWait m_lockWait;
    std::chrono::steady_clock::time_point m_waitStarted;
    bool m_toldWaiting = false;
};

/// What a file is, by its first bytes: one of our databases, an Access database, neither, or not to be read (`why`
/// then gets the reason).
enum class DatabaseKind { Ours, Access, None, Unreadable };
DatabaseKind databaseKindOf(const QString& path, QString* why = nullptr);

/// Why a file cannot be opened as a record database; empty for one that may be.
QString refusalOf(const QString& path);

} // namespace zek::ledra
