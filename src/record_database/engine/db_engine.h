// The record database engine: one open database, the record being filed, and the user's answers of a batch.
#pragma once

#include "record_database/engine/connection.h"
#include "record_database/engine/loaded_record.h"
#include "record_database/engine/questions.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace zek::ledra {

struct SavedQuery;

/// Results of the engine's operations.
inline constexpr short Failure = 0;
inline constexpr short Success = 1;
inline constexpr short Cancelled = -1;

/// The failure of a record that the database holds already, and that the user chose not to replace.
inline constexpr const char* alreadyFiledText = "Record already exists in database";

/// What filing does to the source file after the record is in the database.
enum AddRecordFlags : int { AskBeforeDeleting = 2, KeepSource = 4, DeleteSource = 8 };

/// The steps of filing that can fail, in their order; tests make each fail in turn. Putting the copy on the disk fails
/// through `setDiskSync`.
enum class FilingStep { CopyIntoStore, WriteRows, MoveIntoStore, Commit, DeletePrevious, DeleteSource };

/// The user's own data of a record, which a transfer carries into the other database.
struct UserData {
    QString name;
    QString comments;
    int classId = 1;
};

/// Every operation gives Success, Failure with `GetLastError` set, or Cancelled. An engine and its connections
/// belong to the thread that made it.
class cDBBase2 {
public:
    /// Without questions the confirmation dialogs ask.
    explicit cDBBase2(Questions* questions = nullptr);
    cDBBase2(const cDBBase2&) = delete;
    ~cDBBase2();

    /// Keeps an open database open when it is that file. A database error is told after `failurePrefix`.
    short OpenDatabase(const QString& path, const char* failurePrefix = "Add Record failed: ");
    void CloseDatabase();
    bool isOpen() const { return m_database.isOpen(); }
    /// The version read when the database was opened; empty for a database without versions.
    const QString& latestVersion() const { return m_latestVersion; }

    short ReadLatestVersion(QString& version);
    /// Writes the saved query that finds a record by device, type and time, when it is missing or differs.
    short CreateExistsQuery();

    /// Give the failure's text to the caller; both close the database.
    short InitViewDatabase(const QString& path, const QString& version, QString& error);
    short InitServerDatabase(const QString& path, const QString& version, QString& error);

    QString GetLastError() const { return m_error; }

    /// Files a record: its file goes into the store beside the database, its rows into the database, both or none.
    /// `destination` gets the stored copy's path.
    short AddRecord(const QString& database, const QString& record, QString* destination, int flags);
    /// Moves a filed record, with the user's data, into another database; `name` gets its name there.
    short TransferRecord(const QString& source, const QString& destination, qint64 recordId, QString& name,
                         QString& storedPath);

    /// Takes the names, comments and classes of matching records from the source into the destination; `wait` is
    /// how long its statements wait for another program's lock.
    static short CopyComments(const QString& source, const QString& destination, QString& error,
                              const LockWait& wait = {});
    /// Adds a row to the list of databases that the database keeps.
    static short FillTableDatabases(const QString& name, const QString& database, QString& error,
                                    const LockWait& wait = {});

    /// How long its statements wait for another program's lock, and what may end or tell of a wait.
    void setLockWait(LockWait wait);

    /// For tests: true makes that step fail; a step may also end the process.
    void setFaultInjection(std::function<bool(FilingStep)> failAt) { m_failAt = std::move(failAt); }
    /// For tests: what puts a file and its name in the folder on the disk, in place of the system's; false when it
    /// could not.
    void setDiskSync(std::function<bool(const QString&)> sync) { m_sync = std::move(sync); }

    /// "<folder of the database>/Records/<product>/<serial number>", each level made safe.
    static QString storeFolder(const QString& databasePath, const QString& product, const QString& serialNumber);

private:
    struct Found {
        qint64 recordId = 0;
        QString fileName;
        QString make;         ///< of the record's device type row
        QString serialNumber; ///< of the record's device row
    };

    short fail(const QString& text);
    /// How a look into another database waits for its lock: out of an allowance of its own, never the one of the
    /// database filed into, and it ends when the batch is cancelled.
    LockWait lookWait() const;
    bool failsAt(FilingStep step) const { return m_failAt && m_failAt(step); }
    Answer ask(Answer& stored, bool overwrite, const QString& caption, const QString& text);

    short addRecord(const QString& database, const QString& record, QString* destination, int flags,
                    const std::optional<UserData>& userData);
    /// -1 when the saved query is missing.
    int LookUpRecord(const LoadedRecord& record, Found& found);
    /// The product name and serial number as the record's rows spell them, or will: the look-ups ignore case, the
    /// store's folders do not, and a stored file is found again by its rows.
    std::pair<QString, QString> storedNames(const LoadedRecord& record, const Found* found);
    std::optional<qint64> findIEDType(const QString& product);
    std::optional<qint64> findStation(const orsel::sRcdIdent& ident);
    std::optional<qint64> findIED(const orsel::sRcdIdent& ident, qint64 typeId, qint64 stationId);
    /// The new record's id.
    qint64 writeNewRecord(const LoadedRecord& record, const QString& fileName, const std::optional<UserData>& userData);
    /// Tells the user, once for each database, that files which that database, unread, may name stay in the store:
    /// `file` is one of them; `noted` when a later filing can find it again.
    void tellKept(const QString& database, const QString& file, bool noted);
    /// Removes the temporary files that killed filings left in a store folder, and that no row of a database of the
    /// folder names; once for each folder while the database is open.
    void sweepLeftovers(const QString& folder);
    /// Whether a copy that a killed filing set aside stays: put back in its record's place, or wanted back by another
    /// database of the folder, which is read with that `wait`.
    bool keepsSetAside(const QString& folder, const QString& setAside, const LockWait& wait);
    /// Whether the note of a replaced file that stayed on a volume without hard links has done its work: the file that
    /// it names is gone, is another, is named by a row, or was removed now as no row names it.
    bool settlesNote(const QString& folder, const QString& note, const LockWait& wait);
    /// Gives the record's row another store name, and its display name too unless the user's data set that.
    void renameRecord(qint64 recordId, const QString& fileName, bool alsoItsName);
    void UpdateRecord(const LoadedRecord& record, qint64 recordId, const QString& fileName,
                      const std::optional<UserData>& userData);
    qint64 AddIEDType(const QString& product);
    qint64 AddStation(const orsel::sRcdIdent& ident);
    qint64 Add_IED(const orsel::sRcdIdent& ident, qint64 typeId, qint64 stationId);
    qint64 Add_RcdType(const LoadedRecord& record);
    qint64 AddRecordRow(const LoadedRecord& record, qint64 deviceId, const QString& fileName);
    void AddEvents(const LoadedRecord& record, qint64 deviceId);
    void UpdateSettingGroup(const LoadedRecord& record, qint64 recordId);
    void UpdateNameComment(Connection& database, const UserData& data, qint64 recordId);

    short upgradeVersionTable(const QString& version, QString& error);
    short upgradeToV12(const QString& version, QString& error);

    Questions* m_questions;
    LockWait m_lockWait;
    /// What the looks into other databases have waited, since the lock wait was set.
    std::shared_ptr<LockWait::Tally> m_lookTally = std::make_shared<LockWait::Tally>();
    Connection m_database;
    QString m_error;
    QString m_latestVersion;
    Answer m_overwriteAnswer = Answer::None;
    Answer m_deleteAnswer = Answer::None;
    std::function<bool(FilingStep)> m_failAt;
    std::function<bool(const QString&)> m_sync;
    /// The store folders swept of leftovers since the database was opened.
    QSet<QString> m_sweptFolders;
    /// The databases whose unread rows kept files, told of since the engine was made.
    QSet<QString> m_toldKeptFor;
};

/// Writes a saved query unless it is there as it should be. Throws SqlFailure.
void writeSavedQuery(Connection& database, const SavedQuery& query);

/// The record in another database with the same device serial number, record type and trigger time: 1 with its id,
/// 0 when there is none, -1 when the saved query cannot be written. Throws SqlFailure.
int findRecord(Connection& database, const QString& serialNumber, const QString& triggerTime, int milliseconds,
               qint64 recordType, qint64& recordId);

} // namespace zek::ledra
