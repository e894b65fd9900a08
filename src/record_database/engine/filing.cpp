// Filing a record: verified, copied into the store and described by its rows, all of it or nothing.
#include "platform/core/disk_sync.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "record_database/engine/db_engine.h"
#include "record_database/engine/record_source.h"
#include "record_database/engine/schema.h"
#include "record_database/engine/shared_store.h"
#include "record_database/utilities.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <tuple>

namespace zek::ledra {
namespace {

/// A step on the files failed; its text is the whole error.
struct FileStepFailure {
    QString text;
};

constexpr const char* addingCaption = "Adding Records...";
constexpr const char* deletingCaption = "Confirm Deleting Original records...";
constexpr const char* changedBeforeFilingText =
    "The file '%s' changed while it was being filed: another program wrote to it or put another file in its place. "
    "It was not filed, and it stays where it is.";
constexpr const char* changedBeforeDeletingText =
    "The record '%s' has been filed, but the file changed while it was being filed: another program wrote to it or "
    "put another file in its place. It was not deleted.";
/// How many times a filing takes the next free name after another program took the one it chose.
constexpr int mostNameRaces = 100;

QString displayNameOf(orsel::Product product, const QString& make)
{
    static const std::pair<const char*, const char*> names[] = {
        {"voran", "VORAN"}, {"kdrv", "K-DRV"}, {"sdrv", "S-DRV"}, {"gdrv", "G-DRV"}, {"hdrv", "H-DRV"}};
    Q_UNUSED(product);
    for (const auto& [key, name] : names) {
        if (equalsIgnoreCase(make, QString(key)))
            return name;
    }
    return make;
}

double parameterValue(const orsel::EventParameter& parameter)
{
    switch (parameter.valueType) {
    case orsel::ParameterType::Integer:
        return parameter.asInteger();
    case orsel::ParameterType::Float:
        return parameter.asFloat();
    default:
        return 0;
    }
}

/// The levels of a folder that `mkpath` made, deepest first, so that a failure can take them away again.
QStringList makeFolder(const QString& folder)
{
    QStringList missing;
    for (QDir level(folder); !level.exists(); level.setPath(QFileInfo(level.path()).path()))
        missing.append(level.path());
    if (!missing.isEmpty() && !QDir().mkpath(folder))
        return {QString()};
    return missing;
}

void removeEmptyFolders(const QStringList& created)
{
    for (const QString& folder : created)
        QDir().rmdir(folder);
}

/// True for a file in the record store beside the database, which other databases of that folder share.
bool liesInStore(const QString& database, const QString& path)
{
    const QString store = QFileInfo(QFileInfo(database).absolutePath() + "/Records").canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !store.isEmpty() && file.startsWith(store + '/');
}

/// The temporary files of a filing in a store folder: "<name>" becomes the copy of a record, "previous" a copy of the
/// file that it replaces in place. Each is locked while a filing uses it, so that one left by a filing that was killed
/// can be told from one that is being written. "kept" is a second name of a replaced file that stayed only because a
/// database of the folder could not be read: a later filing takes both away once no row names the file. On a volume
/// without hard links, a "note" names such a file instead.
constexpr const char* temporaryPrefix = ".ledra-";
const QStringList temporaryPatterns = {".ledra-*.part", ".ledra-*.previous", ".ledra-*.kept", ".ledra-*.note"};

/// What a note says of the file that it names: its name, and its size and time of change, by which a later file of
/// that name is told from it.
QByteArray noteOf(const QString& name, const QFileInfo& file)
{
    return QString("%1\n%2\n%3\n").arg(name).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()).toUtf8();
}

QByteArray noteOf(const QFileInfo& file)
{
    return noteOf(file.fileName(), file);
}

/// Gives a replaced file that may still be named a second name, by which a later filing finds it again, or on a
/// volume without hard links a note that names it; false when neither can be made.
bool markForLater(const QString& folder, const QString& file)
{
    constexpr int attempts = 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString stem =
            QString("%1%2").arg(temporaryPrefix).arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
        const QString kept = joinPath(folder, stem + ".kept");
        if (linkFile(file, kept))
            return true;
        const QString notePath = joinPath(folder, stem + ".note");
        if (QFileInfo::exists(kept) || QFileInfo::exists(notePath))
            continue;
        // Written whole under its name, so that a filing that tidies the folder meanwhile never reads half of it.
        QSaveFile note(notePath);
        const QByteArray text = noteOf(QFileInfo(file));
        return note.open(QIODevice::WriteOnly) && note.write(text) == text.size() && note.commit();
    }
    return false;
}

/// A private temporary file of the store, locked by this filing for as long as it lives.
struct StoreTemporary {
    std::unique_ptr<NamedLock> lock; ///< let go of after the file is gone
    std::unique_ptr<QTemporaryFile> file;

    QTemporaryFile* operator->() const { return file.get(); }
    explicit operator bool() const { return file != nullptr; }
};

/// An empty temporary file in the folder with that extension, opened and locked; null when it cannot be made.
StoreTemporary makeTemporary(const QString& folder, const char* extension)
{
    // Another filing may sweep a new file away before it is locked; the next one is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        StoreTemporary temporary{
            nullptr, std::make_unique<QTemporaryFile>(folder + '/' + temporaryPrefix + "XXXXXX" + extension)};
        if (!temporary->open())
            return {};
        temporary.lock =
            std::make_unique<NamedLock>(NamedLock::onOpenFile(int(temporary->handle()), temporary->fileName()));
        if (temporary.lock->isHeld())
            return temporary;
    }
    return {};
}

/// Copies a file of the store under a temporary name in the target folder; null when it cannot.
StoreTemporary copyBeside(const QString& source, const QString& folder, const char* extension)
{
    RecordSource input(source);
    StoreTemporary copy = makeTemporary(folder, extension);
    QString reason;
    if (!copy || input.copyTo(*copy.file, reason) != RecordSource::Copy::Done || !copy->flush())
        return {};
    copy->setPermissions(QFile::permissions(source) | QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

/// The record's copy in the store folder, made from the one opening of its source: null, with `error` set, when the
/// source cannot be read, the copy cannot be written, or the copy is not the record that was checked (`expected`).
StoreTemporary copyRecord(RecordSource& source, const QString& folder, const LoadedRecord& expected, QString& error)
{
    const auto copyError = [&] {
        return format("unable to copy the file '%s' to '%s'.  Make sure you the disk is not full and you have the "
                      "write permission.",
                      source.path(), folder);
    };
    StoreTemporary copy = makeTemporary(folder, ".part");
    if (!copy) {
        error = copyError();
        return {};
    }
    QString reason;
    switch (source.copyTo(*copy.file, reason)) {
    case RecordSource::Copy::Done:
        break;
    case RecordSource::Copy::ReadFailed:
        error = format("unable to read the file '%s': %s", source.path(), reason);
        return {};
    case RecordSource::Copy::WriteFailed:
        error = copyError();
        return {};
    case RecordSource::Copy::Changed:
        error = format(changedBeforeFilingText, source.path());
        return {};
    }
    if (!copy->flush()) {
        error = copyError();
        return {};
    }
    copy->setPermissions(QFile::permissions(source.path()) | QFile::ReadOwner | QFile::WriteOwner);
    // What is filed is the record that was checked: the copy's own bytes are read again.
    QString unused;
    if (const auto filed = loadRecord(copy->fileName(), unused); !filed || !describeSameRecord(*filed, expected)) {
        error = format(changedBeforeFilingText, source.path());
        return {};
    }
    return copy;
}

/// Writes, in a note that this filing holds, the name that the copy `file` is about to take without a second name.
bool notePlacement(StoreTemporary& note, const QString& folder, const QString& name, const QString& file)
{
    if (!note)
        note = makeTemporary(folder, ".note");
    const QByteArray text = note ? noteOf(name, QFileInfo(file)) : QByteArray();
    return note && note->resize(0) && note->seek(0) && note->write(text) == text.size() && note->flush();
}

/// The store file, in `folder`, of a row of `database` that describes the record `previous` while the bytes under the
/// row's name do not: the place of a file that a filing set aside and was killed before its commit. Throws SqlFailure.
std::optional<QString> fileWanting(Connection& database, const QString& folder, const LoadedRecord& previous)
{
    if (!database.hasTable("tblRecord"))
        return std::nullopt;
    QSqlQuery rows = database.run(
        "SELECT Make, SerialNum, RcdName, EvntList, TriggerEvent, Priority FROM tblRecord, tblIED, tblIEDType WHERE "
        "tblRecord.unit_id = tblIED.unit_id AND tblIED.unittype_id = tblIEDType.unittype_id AND SerialNum = ? AND "
        "tblRecord.rcdtype_id = ? AND TrigT = ? AND MiliTrig = ?",
        {previous.ident.serialNumber, int(previous.type), databaseTime(previous.trigger),
         millisecondsOf(previous.trigger.microseconds)});
    const auto describes = [&rows](const LoadedRecord& record) {
        return rows.value(3).toString() == eventListText(record) &&
               rows.value(4).toString() == triggerEventText(record) && rows.value(5).toInt() == record.priority;
    };
    while (rows.next()) {
        if (cDBBase2::storeFolder(database.path(), rows.value(0).toString(), rows.value(1).toString()) != folder ||
            !describes(previous))
            continue;
        const QString file = joinPath(folder, storeComponent(rows.value(2).toString()));
        QString error;
        if (const auto current = loadRecord(file, error); !current || !describes(*current))
            return file;
    }
    return std::nullopt;
}

} // namespace

short cDBBase2::AddRecord(const QString& database, const QString& record, QString* destination, int flags)
{
    return addRecord(database, record, destination, flags, std::nullopt);
}

short cDBBase2::addRecord(const QString& database, const QString& record, QString* destination, int flags,
                          const std::optional<UserData>& userData)
{
    m_error.clear();
    if (OpenDatabase(database) != Success)
        return Failure;
    m_error.clear();
    const qint64 length = FileLength(record);
    if (length == 0)
        return fail(format("Unabled to find the file %s", record));

    // The file is opened once: what is copied is what was opened, and what goes at the end is that file alone.
    RecordSource source(record);
    if (!source.openError().isEmpty())
        return fail(format("unable to read the file '%s': %s", record, source.openError()));
    QString error;
    const auto loaded = loadRecord(record, error);
    if (!loaded)
        return fail(error);

    Found found;
    int lookUp = 0;
    QString make;
    QString serialNumber;
    try {
        lookUp = LookUpRecord(*loaded, found);
        std::tie(make, serialNumber) = storedNames(*loaded, lookUp > 0 ? &found : nullptr);
    } catch (const SqlFailure& failure) {
        return fail(failure.describe());
    }
    if (lookUp < 0)
        return Failure;

    QString folder = storeFolder(database, make, serialNumber);
    QStringList createdFolders = makeFolder(folder);
    if (createdFolders.size() == 1 && createdFolders.first().isEmpty())
        return fail(format("unable to create the directory %s", folder));
    const auto failBeforeCommit = [&](const QString& text) {
        removeEmptyFolders(createdFolders);
        return fail(text);
    };
    if (const QStorageInfo volume(folder);
        volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < length)
        return failBeforeCommit("not enough disk space to copy file");

    if (lookUp > 0) {
        m_error = alreadyFiledText;
        const Answer answer =
            ask(m_overwriteAnswer, true, addingCaption,
                format("The record '%s' already exists in the database.  Do you want to overwrite it?", record));
        if (answer == Answer::Cancel) {
            removeEmptyFolders(createdFolders);
            return Cancelled;
        }
        if (answer != Answer::Yes && answer != Answer::YesToAll)
            return failBeforeCommit(m_error);
        m_error.clear();
    }

    // The stored file's name: the record's own, unless another file of the store has it. Only the file that this
    // database's row names is kept as it lies. Any other file of the store, even one at the record's own name, may
    // be named by another database of the same folder, which would lose it when this one replaces the record: so
    // the record gets a copy of its own.
    // The previous file is replaced in place only when no other row, of this database or another of the folder,
    // names it: files that two databases came to share before each got a copy of its own, or that another program
    // made, stay as they are.
    // What a killed filing left in the store goes before a name is chosen, so that a record filed again after such a
    // kill takes back its own name.
    sweepLeftovers(folder);
    const QString previousPath = lookUp > 0 ? joinPath(folder, storeComponent(found.fileName)) : QString();
    QString fileName = storeComponent(QFileInfo(record).fileName());
    bool copying = true;
    if (!previousPath.isEmpty() && isSameFile(record, previousPath)) {
        fileName = QFileInfo(previousPath).fileName();
        copying = false;
    } else if (joinPath(folder, fileName) != previousPath ||
               (QFileInfo::exists(previousPath) &&
                isStillNamed(m_database, previousPath, found.recordId, lookWait()))) {
        fileName = freeFileName(folder, fileName);
    }
    QString target = joinPath(folder, fileName);
    const auto copyError = [&] {
        return format("unable to copy the file '%s' to '%s'.  Make sure you the disk is not full and you have the "
                      "write permission.",
                      record, folder);
    };

    StoreTemporary copy;
    if (copying) {
        QString copyFailure = copyError();
        if (!failsAt(FilingStep::CopyIntoStore))
            copy = copyRecord(source, folder, *loaded, copyFailure);
        if (!copy)
            return failBeforeCommit(copyFailure);
    }

    // A previous file of the same name keeps its name all along: the copy takes it over in one step, and a copy of the
    // previous file beside it puts it back should the new rows not be committed.
    StoreTemporary setAside;
    /// Names the copy while it lies under the record's name without a second one, until the commit.
    StoreTemporary placedNote;
    bool placed = false;          ///< the copy lies under the record's name
    QStringList abandonedFolders; ///< made for a spelling that the rows do not take
    const auto restorePrevious = [&] {
        if (setAside && moveFile(setAside->fileName(), target, Overwrite::Yes))
            setAside->setAutoRemove(false);
    };
    try {
        m_database.begin();
        // Another program may have filed into this database since the look-up; now that this transaction holds the
        // write lock, nobody else can until it ends.
        if (lookUp == 0) {
            Found meanwhile;
            if (const int again = LookUpRecord(*loaded, meanwhile); again != 0)
                throw FileStepFailure{again > 0 ? QString(alreadyFiledText) : m_error};
            // It may also have spelled the device type or the serial number in other letters, which the rows of this
            // record will then take: the copy goes where they will point.
            const auto [lockedMake, lockedSerialNumber] = storedNames(*loaded, nullptr);
            if (const QString lockedFolder = storeFolder(database, lockedMake, lockedSerialNumber);
                lockedFolder != folder) {
                const QStringList created = makeFolder(lockedFolder);
                if (created.size() == 1 && created.first().isEmpty())
                    throw FileStepFailure{format("unable to create the directory %s", lockedFolder)};
                abandonedFolders = createdFolders;
                createdFolders = created + createdFolders;
                folder = lockedFolder;
                // Seldom needed, so copied again rather than moved; the first copy goes with its object.
                QString copyFailure;
                copy = copyRecord(source, folder, *loaded, copyFailure);
                if (!copy)
                    throw FileStepFailure{copyFailure};
                fileName = freeFileName(folder, storeComponent(QFileInfo(record).fileName()));
                target = joinPath(folder, fileName);
            }
        }
        if (copying && target != previousPath && QFileInfo::exists(target)) {
            fileName = freeFileName(folder, storeComponent(QFileInfo(record).fileName()));
            target = joinPath(folder, fileName);
        }
        qint64 recordId = found.recordId;
        if (lookUp > 0)
            UpdateRecord(*loaded, recordId, fileName, userData);
        else
            recordId = writeNewRecord(*loaded, fileName, userData);
        if (failsAt(FilingStep::WriteRows))
            throw SqlFailure{0, "the rows could not be written"};

        if (copying) {
            // Only the file that this record's row names is replaced; any other at that name stays.
            const bool inPlace = target == previousPath && QFileInfo::exists(target);
            if (inPlace) {
                setAside = copyBeside(target, folder, ".previous");
                if (!setAside || !setAside->flush() || !syncToDisk(setAside->fileName()))
                    throw FileStepFailure{copyError()};
            }
            if (failsAt(FilingStep::MoveIntoStore))
                throw FileStepFailure{copyError()};
            // A new name is a second name of the copy, which keeps its temporary one until the rows are committed: a
            // filing killed before its commit leaves the two, and so the next filing can tell its copy from a file
            // that anybody else put in the store. A volume without hard links gets the copy moved, named in a note that
            // this filing holds until the commit: the next filing settles a note that nobody holds.
            bool linked = false;
            const auto place = [&] {
                if (inPlace)
                    return bool(moveFile(copy->fileName(), target, Overwrite::Yes));
                linked = bool(linkFile(copy->fileName(), target));
                if (linked || QFileInfo::exists(target))
                    return linked;
                if (!notePlacement(placedNote, folder, fileName, copy->fileName()))
                    throw FileStepFailure{copyError()};
                return bool(moveFile(copy->fileName(), target, Overwrite::No));
            };
            // Another program filing into another database of the folder may take the free name between its choice
            // and the move: its file stays, and the record takes the next free name.
            for (int attempt = 0; !place(); ++attempt) {
                if (inPlace || attempt >= mostNameRaces || !QFileInfo::exists(target) ||
                    !QFileInfo::exists(copy->fileName()))
                    throw FileStepFailure{copyError()};
                fileName = freeFileName(folder, storeComponent(QFileInfo(record).fileName()));
                target = joinPath(folder, fileName);
                renameRecord(recordId, fileName, !userData);
            }
            placed = true;
            if (!linked)
                copy->setAutoRemove(false);
            // The copy, and its name in the folder, are on the disk before the rows say it is there, and so before
            // any file that it replaces goes.
            if (!(m_sync ? m_sync(target) : bool(syncToDisk(target))))
                throw FileStepFailure{copyError()};
        }
        if (failsAt(FilingStep::Commit))
            throw SqlFailure{0, "the rows could not be committed"};
        m_database.commit();
    } catch (...) {
        m_database.rollback();
        if (placed) {
            if (setAside)
                restorePrevious();
            else
                QFile::remove(target);
        }
        copy = {};
        setAside = {};
        placedNote = {};
        removeEmptyFolders(createdFolders);
        try {
            throw;
        } catch (const FileStepFailure& failure) {
            return fail(failure.text);
        } catch (const SqlFailure& failure) {
            return fail("Add Record failed: " + failure.describe());
        }
    }
    setAside = {};
    copy = {};
    placedNote = {};
    removeEmptyFolders(abandonedFolders);
    sweepLeftovers(folder);

    // The record is filed. Only now may files go.
    if (!previousPath.isEmpty() && previousPath != target && QFileInfo::exists(previousPath) &&
        !isSameFile(previousPath, record)) {
        QString unread;
        switch (namingOf(m_database, previousPath, lookWait(), &unread)) {
        case Naming::Unnamed:
            if (failsAt(FilingStep::DeletePrevious) || !QFile::remove(previousPath))
                return fail(format("Unable to delete the existing file '%s'.  Make sure it is not being used by "
                                   "another application",
                                   previousPath));
            break;
        case Naming::Unsure:
            // Another database of the folder could not be read just now: the file stays until a filing can tell.
            tellKept(unread, previousPath, markForLater(folder, previousPath));
            break;
        case Naming::Named:
            break;
        }
    }
    if (destination)
        *destination = target;
    // A file of the store is never taken away as a source: another database of this folder may name it. Nor is a file
    // that a database of another folder keeps in its store.
    const bool mayDelete = flags & (AskBeforeDeleting | DeleteSource);
    if (!copying || !mayDelete || liesInStore(database, record) || isNamedInItsStore(record, lookWait()))
        return Success;

    bool deleteSource = false;
    if (flags & AskBeforeDeleting) {
        const Answer answer =
            ask(m_deleteAnswer, false, deletingCaption,
                format("The record '%s' has been added to the database.  Would you like to delete it from "
                       "the current location?",
                       record));
        deleteSource = answer == Answer::Yes || answer == Answer::YesToAll;
    } else if (flags & DeleteSource) {
        deleteSource = true;
    }
    if (!deleteSource)
        return Success;
    if (failsAt(FilingStep::DeleteSource))
        return fail(format("Unable to delete the file '%s'", record));
    const RecordSource::Removal removal = source.remove();
    // Where a third program took the name while the second's file was being looked at.
    const QString keptAs =
        source.keptAs().isEmpty() ? QString() : format(" The file that was there is kept as '%s'.", source.keptAs());
    switch (removal) {
    case RecordSource::Removal::Removed:
    case RecordSource::Removal::Gone:
        return Success;
    case RecordSource::Removal::Changed:
        return fail(format(changedBeforeDeletingText, record) + keptAs);
    case RecordSource::Removal::Failed:
        break;
    }
    return fail(format("Unable to delete the file '%s'", record) + keptAs);
}

void cDBBase2::tellKept(const QString& database, const QString& file, bool noted)
{
    // Once for each database while the engine lives: a batch that replaces a hundred records tells it once.
    if (m_toldKeptFor.contains(database))
        return;
    m_toldKeptFor.insert(database);
    QString text = format("The database '%s' could not be read just now, so files that its rows may name are kept "
                          "in the record store, such as '%s', which a record replaced.",
                          database, file);
    text += noted ? " A later filing into that store removes them once that database can be read and names them no "
                    "longer."
                  : " Nothing could be written to find them again: remove them by hand once no database names them.";
    prompts::warn(text, addingCaption);
}

void cDBBase2::sweepLeftovers(const QString& folder)
{
    // Once for each store folder while the database is open, as for a batch: leftovers are seldom, and a folder of a
    // thousand records is not read a thousand times.
    if (m_sweptFolders.contains(folder))
        return;
    m_sweptFolders.insert(folder);
    // Tidying up waits for nobody: a file that another database of the folder, locked just now, might name stays
    // for the next filing to look at.
    const LockWait glance{std::chrono::milliseconds::zero()};
    for (const QFileInfo& entry : QDir(folder).entryInfoList(temporaryPatterns, QDir::Files | QDir::Hidden)) {
        const QString path = entry.absoluteFilePath();
        // Held by a filing that is still at work, or gone meanwhile.
        const NamedLock unused = NamedLock::ifUnused(path);
        if (!unused.isHeld() || isStillNamed(m_database, path, std::nullopt, glance))
            continue;
        if (path.endsWith(".previous") && keepsSetAside(folder, path, glance))
            continue;
        if (path.endsWith(".note")) {
            if (settlesNote(folder, path, glance))
                QFile::remove(path);
            continue;
        }
        // A copy killed before its rows were committed has the record's name too, which then no row names. While
        // that cannot be told, the pair stays for a later filing to look at.
        bool unsure = false;
        if (entry.size() > 0) {
            for (const QFileInfo& other : QDir(folder).entryInfoList(QDir::Files)) {
                const QString name = other.absoluteFilePath();
                if (name == path || !isSameFile(name, path))
                    continue;
                const Naming naming = namingOf(m_database, name, glance);
                if (naming == Naming::Unnamed)
                    QFile::remove(name);
                unsure = unsure || naming == Naming::Unsure;
            }
        }
        if (!unsure)
            QFile::remove(path);
    }
}

bool cDBBase2::settlesNote(const QString& folder, const QString& note, const LockWait& wait)
{
    QFile file(note);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QString name = lines.isEmpty() ? QString() : QString::fromUtf8(lines.first());
    // A note that names nothing of this folder, or a file that has gone or is another by now, has done its work.
    if (!isBareFileName(name) || name.startsWith(temporaryPrefix))
        return true;
    const QString kept = joinPath(folder, name);
    if (const QFileInfo info(kept); !info.exists() || noteOf(info) != lines.join('\n'))
        return true;
    switch (namingOf(m_database, kept, wait)) {
    case Naming::Unnamed:
        return QFile::remove(kept);
    case Naming::Unsure:
        return false;
    case Naming::Named:
        return true;
    }
    return false;
}

bool cDBBase2::keepsSetAside(const QString& folder, const QString& setAside, const LockWait& wait)
{
    // A filing killed between putting a new file in place of its record's and committing the new rows leaves the
    // rows describing the file that it set aside: that one goes back. Killed after the commit, it leaves a copy that
    // nothing needs.
    QString error;
    const auto previous = loadRecord(setAside, error);
    if (!previous)
        return false;
    try {
        // Under the write lock, no filing of this database is between its move and its commit.
        m_database.begin();
        const auto file = fileWanting(m_database, folder, *previous);
        // Back in place, a file that the system could not sync is only less sure to outlive a power cut.
        if (file && moveFile(setAside, *file, Overwrite::Yes))
            std::ignore = syncToDisk(*file);
        m_database.rollback();
        if (file)
            return true;
    } catch (const SqlFailure&) {
        m_database.rollback();
        return true;
    }
    // The same record may be in another database of the folder, whose filing was the one killed: that database's
    // next filing puts it back.
    return anyDatabaseBesides(
        QFileInfo(m_database.path()).absoluteDir(), m_database.path(),
        [&](Connection& other) { return fileWanting(other, folder, *previous).has_value(); }, wait);
}

int cDBBase2::LookUpRecord(const LoadedRecord& record, Found& found)
{
    found = {};
    const auto sql = [&]() -> std::optional<QString> {
        if (!m_database.hasTable(savedQueryTable))
            return std::nullopt;
        const auto text = m_database.single(QString("SELECT SQL FROM %1 WHERE Name = ?").arg(savedQueryTable),
                                            {recordExistsQuery().name});
        return text ? std::optional(text->toString()) : std::nullopt;
    }();
    if (!sql) {
        m_error = "the query definition qryRecordExists does not exist";
        return -1;
    }
    QSqlQuery query = m_database.runNamed(*sql, {{"SerialNumParam", record.ident.serialNumber},
                                                 {"TrigTParam", databaseTime(record.trigger)},
                                                 {"MiliTrigParam", millisecondsOf(record.trigger.microseconds)},
                                                 {"rcdtype_idParam", int(record.type)}});
    if (!query.next())
        return 0;
    found.recordId = query.value(0).toLongLong();
    found.fileName = query.value(1).toString();
    query.finish();
    QSqlQuery device = m_database.run("SELECT Make, SerialNum FROM tblRecord, tblIED, tblIEDType WHERE "
                                      "tblRecord.unit_id = tblIED.unit_id AND tblIED.unittype_id = "
                                      "tblIEDType.unittype_id AND rcd_id = ?",
                                      {found.recordId});
    if (device.next()) {
        found.make = device.value(0).toString();
        found.serialNumber = device.value(1).toString();
    } else {
        found.make = record.ident.productName;
        found.serialNumber = record.ident.serialNumber;
    }
    return 1;
}

std::pair<QString, QString> cDBBase2::storedNames(const LoadedRecord& record, const Found* found)
{
    if (found)
        return {found->make, found->serialNumber};
    const orsel::sRcdIdent& ident = record.ident;
    std::pair<QString, QString> names{ident.productName, ident.serialNumber};
    const auto type = findIEDType(ident.productName);
    if (!type)
        return names;
    names.first = m_database.single("SELECT Make FROM tblIEDType WHERE unittype_id = ?", {*type})->toString();
    const auto station = findStation(ident);
    const auto device = station ? findIED(ident, *type, *station) : std::nullopt;
    if (device)
        names.second = m_database.single("SELECT SerialNum FROM tblIED WHERE unit_id = ?", {*device})->toString();
    return names;
}

std::optional<qint64> cDBBase2::findIEDType(const QString& product)
{
    const auto id = m_database.single("SELECT unittype_id FROM tblIEDType WHERE Make = ?", {product});
    return id ? std::optional(id->toLongLong()) : std::nullopt;
}

std::optional<qint64> cDBBase2::findStation(const orsel::sRcdIdent& ident)
{
    const auto id = ident.location.isEmpty()
                        ? m_database.single("SELECT stn_id FROM tblStation WHERE StnName = ?", {ident.stationName})
                        : m_database.single("SELECT stn_id FROM tblStation WHERE StnName = ? AND StnLocation = ?",
                                            {ident.stationName, ident.location});
    return id ? std::optional(id->toLongLong()) : std::nullopt;
}

std::optional<qint64> cDBBase2::findIED(const orsel::sRcdIdent& ident, qint64 typeId, qint64 stationId)
{
    const auto id = m_database.single(
        "SELECT unit_id FROM tblIED WHERE SerialNum = ? AND unittype_id = ? AND stn_id = ? AND UnitName = ?",
        {ident.serialNumber, typeId, stationId, ident.unitId});
    return id ? std::optional(id->toLongLong()) : std::nullopt;
}

qint64 cDBBase2::writeNewRecord(const LoadedRecord& record, const QString& fileName,
                                const std::optional<UserData>& userData)
{
    const qint64 typeId = AddIEDType(record.ident.productName);
    const qint64 stationId = AddStation(record.ident);
    const qint64 deviceId = Add_IED(record.ident, typeId, stationId);
    Add_RcdType(record);
    const qint64 recordId = AddRecordRow(record, deviceId, fileName);
    if (record.settingGroup >= 1 && record.settingGroup <= 8 && equalsIgnoreCase(m_latestVersion, u"v1.2"))
        UpdateSettingGroup(record, recordId);
    AddEvents(record, deviceId);
    if (userData)
        UpdateNameComment(m_database, *userData, recordId);
    return recordId;
}

void cDBBase2::renameRecord(qint64 recordId, const QString& fileName, bool alsoItsName)
{
    if (alsoItsName)
        m_database.run("UPDATE tblRecord SET RcdName = ?, Name = ? WHERE rcd_id = ?", {fileName, fileName, recordId});
    else
        m_database.run("UPDATE tblRecord SET RcdName = ? WHERE rcd_id = ?", {fileName, recordId});
}

qint64 cDBBase2::AddIEDType(const QString& product)
{
    if (const auto id = findIEDType(product))
        return *id;
    return m_database
        .run("INSERT INTO tblIEDType (Make, TypeName) VALUES (?, ?)",
             {product, displayNameOf(orsel::productOf(product), product)})
        .lastInsertId()
        .toLongLong();
}

qint64 cDBBase2::AddStation(const orsel::sRcdIdent& ident)
{
    if (const auto id = findStation(ident))
        return *id;
    return m_database
        .run("INSERT INTO tblStation (StnName, StnNum, StnLocation) VALUES (?, ?, ?)",
             {ident.stationName, ident.stationNumber, ident.location})
        .lastInsertId()
        .toLongLong();
}

qint64 cDBBase2::Add_IED(const orsel::sRcdIdent& ident, qint64 typeId, qint64 stationId)
{
    if (const auto id = findIED(ident, typeId, stationId))
        return *id;
    return m_database
        .run("INSERT INTO tblIED (UnitName, unittype_id, SerialNum, stn_id, SysFreq) VALUES (?, ?, ?, ?, ?)",
             {ident.unitId, typeId, ident.serialNumber, stationId, int(std::int16_t(ident.systemFrequency))})
        .lastInsertId()
        .toLongLong();
}

qint64 cDBBase2::Add_RcdType(const LoadedRecord& record)
{
    const int code = int(record.type);
    if (const auto name = m_database.single("SELECT TypeName FROM tblRcdType WHERE rcdtype_id = ?", {code})) {
        if (name->toString() != record.typeText)
            m_database.run("UPDATE tblRcdType SET TypeName = ? WHERE rcdtype_id = ?", {record.typeText, code});
        return code;
    }
    m_database.run("INSERT INTO tblRcdType (rcdtype_id, TypeName) VALUES (?, ?)", {code, record.typeText});
    return code;
}

qint64 cDBBase2::AddRecordRow(const LoadedRecord& record, qint64 deviceId, const QString& fileName)
{
    const auto text = [](const orsel::sRcdTime& time) { return TimeText(TimeStamp::of(time)); };
    const auto date = [](const orsel::sRcdTime& time) { return databaseTime(time); };
    const auto milliseconds = [](const orsel::sRcdTime& time) { return millisecondsOf(time.microseconds); };
    return m_database
        .run("INSERT INTO tblRecord (RcdName, unit_id, Name, rcdtype_id, class_id, Priority, NumEvnt, EvntList, "
             "TriggerEvent, TrigT, StartT, StopT, MiliTrig, MiliStart, MiliStop, TrigTxt, StartTxt, StopTxt) "
             "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {fileName, deviceId, fileName, int(record.type), record.priority, int(record.eventLines.size()),
              eventListText(record), triggerEventText(record), date(record.trigger), date(record.start),
              date(record.stop), milliseconds(record.trigger), milliseconds(record.start), milliseconds(record.stop),
              text(record.trigger), text(record.start), text(record.stop)})
        .lastInsertId()
        .toLongLong();
}

void cDBBase2::UpdateRecord(const LoadedRecord& record, qint64 recordId, const QString& fileName,
                            const std::optional<UserData>& userData)
{
    m_database.run("UPDATE tblRecord SET RcdName = ?, Name = ?, EvntList = ?, TriggerEvent = ?, Priority = ? "
                   "WHERE rcd_id = ?",
                   {fileName, fileName, eventListText(record), triggerEventText(record), record.priority, recordId});
    if (record.settingGroup > 0 && equalsIgnoreCase(m_latestVersion, u"v1.2"))
        UpdateSettingGroup(record, recordId);
    if (userData)
        UpdateNameComment(m_database, *userData, recordId);
}

void cDBBase2::UpdateSettingGroup(const LoadedRecord& record, qint64 recordId)
{
    m_database.run("UPDATE tblRecord SET ActiveSetting = ?, SettingGroupName = ? WHERE rcd_id = ?",
                   {record.settingGroup, record.settingGroupName.left(50), recordId});
}

void cDBBase2::AddEvents(const LoadedRecord& record, qint64 deviceId)
{
    const QString trigger = databaseTime(record.trigger);
    const int triggerMilliseconds = millisecondsOf(record.trigger.microseconds);
    const int type = int(record.type);
    if (m_database.single("SELECT 1 FROM tblEvents WHERE unit_id = ? AND rcdtype_id = ? AND TrigT = ? AND "
                          "MiliTrig = ? LIMIT 1",
                          {deviceId, type, trigger, triggerMilliseconds}))
        return;
    QSqlQuery insert(m_database.database());
    if (!insert.prepare("INSERT INTO tblEvents VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        throw SqlFailure::of(insert);
    for (const orsel::FlaggedEvent& flagged : record.events) {
        const orsel::sRcdEvent& event = flagged.event;
        QVariantList values = {deviceId,
                               type,
                               trigger,
                               triggerMilliseconds,
                               databaseTime(event.Secs),
                               std::int32_t(event.microseconds) / 1000,
                               event.priority,
                               event.notify,
                               event.eventClass,
                               event.delay,
                               event.IEDName,
                               event.ElementName,
                               event.Type,
                               event.Description.left(13),
                               event.Detector.left(10),
                               event.DetectorState.left(9),
                               event.LogText.left(50),
                               flagged.isTrigger ? 1 : 0};
        for (int n = 0; n < 3; ++n)
            values.append(int(event.parameters[n].valueType));
        for (int n = 0; n < 3; ++n)
            values.append(parameterValue(event.parameters[n]));
        for (int n = 0; n < 3; ++n)
            values.append(int(event.parameters[n].type));
        const auto defined = [&](int n) { return event.parameters[n].type != orsel::ParameterType::None; };
        for (int n = 0; n < 3; ++n)
            values.append(defined(n) ? event.parameters[n].StrFormat.left(11) : QString(""));
        for (int n = 0; n < 3; ++n)
            values.append(defined(n) ? int(event.parameters[n].MaxStrSize) : 0);
        for (int n = 0; n < 3; ++n)
            values.append(defined(n) ? int(event.parameters[n].ConvCode) : 0);
        for (const QVariant& value : values)
            insert.addBindValue(value);
        if (!insert.exec())
            throw SqlFailure::of(insert);
    }
}

void cDBBase2::UpdateNameComment(Connection& database, const UserData& data, qint64 recordId)
{
    database.run("UPDATE tblRecord SET Name = ?, Comments = ?, class_id = ? WHERE rcd_id = ?",
                 {data.name, data.comments, data.classId, recordId});
}

} // namespace zek::ledra
