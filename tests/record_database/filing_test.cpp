#include "ledra_fixture.h"

#include "platform/core/disk_sync.h"
#include "platform/core/files.h"
#include "platform/core/locks.h"
#include "record_database/engine/loaded_record.h"
#include "record_database/utilities.h"
#include "support/full_disk.h"
#include "support/sandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <barrier>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <future>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// Says which files the disk is to refuse to sync, by the path that they were opened by; none: every file is synced.
std::function<bool(const QString&)>& refusedSyncs()
{
    static std::function<bool(const QString&)> refused;
    return refused;
}

/// Whether the store's volume is to take no second name of a file, as a volume without hard links.
bool& refusesLinks()
{
    static bool refused = false;
    return refused;
}

/// Says which files the disk is to refuse to read, by the path that they were opened by; none: every file is read.
std::function<bool(const QString&)>& refusedReads()
{
    static std::function<bool(const QString&)> refused;
    return refused;
}

/// The path that a descriptor was opened by.
QString pathOfDescriptor(int descriptor)
{
    char path[4096] = {};
    const auto length =
        readlink(QByteArray("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), path, sizeof path - 1);
    return length > 0 ? QFile::decodeName(QByteArray(path, int(length))) : QString();
}

/// Whether the store's volume counts a name in characters and tells a limit of 1530 bytes, as FAT and exFAT do.
bool& countsCharacters()
{
    static bool counts = false;
    return counts;
}

} // namespace

/// The system's own answer, unless the test has the volume count a name in characters.
extern "C" long pathconf(const char* path, int name)
{
    using Ask = long (*)(const char*, int);
    static const auto system = reinterpret_cast<Ask>(dlsym(RTLD_NEXT, "pathconf"));
    constexpr long bytesOfWidestCharacters = 1530;
    return name == _PC_NAME_MAX && countsCharacters() ? bytesOfWidestCharacters : system(path, name);
}

/// The system's own link, unless the test has the volume take no hard links.
extern "C" int link(const char* from, const char* to)
{
    using Link = int (*)(const char*, const char*);
    static const auto system = reinterpret_cast<Link>(dlsym(RTLD_NEXT, "link"));
    if (refusesLinks()) {
        errno = EPERM;
        return -1;
    }
    return system(from, to);
}

/// Runs after each rename that the system made, with its two paths; none: nothing runs.
std::function<void(const QString& from, const QString& to)>& afterRenames()
{
    static std::function<void(const QString&, const QString&)> after;
    return after;
}

/// The system's own rename, after which the test may act as another program would.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto system = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"));
    const int result = system(fromFolder, from, toFolder, to, flags);
    if (const auto after = afterRenames(); result == 0 && after)
        after(QFile::decodeName(from), QFile::decodeName(to));
    return result;
}

/// Runs after each file that the system opened, with the path that it was opened by; none: nothing runs.
std::function<void(const QString& path)>& afterOpens()
{
    static std::function<void(const QString&)> after;
    return after;
}

/// The system's own open, after which the test may act as another program would.
extern "C" int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    using Open = int (*)(const char*, int, ...);
    static const auto system = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));
    const int result = system(path, flags, mode);
    if (const auto after = afterOpens(); result >= 0 && after)
        after(QFile::decodeName(path));
    return result;
}

/// The system's own read, unless the test has the disk refuse it.
extern "C" ssize_t read(int descriptor, void* buffer, size_t size)
{
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto system = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    if (const auto& refused = refusedReads(); refused && refused(pathOfDescriptor(descriptor))) {
        errno = EIO;
        return -1;
    }
    return system(descriptor, buffer, size);
}

/// The system's own sync, unless the test has the disk refuse it: what the filing asks of the disk, not a hook that
/// it was given, is what a test sees.
extern "C" int fsync(int descriptor)
{
    using Sync = int (*)(int);
    static const auto system = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    if (const auto& refused = refusedSyncs(); refused && refused(pathOfDescriptor(descriptor))) {
        errno = EIO;
        return -1;
    }
    return system(descriptor);
}

namespace zek::ledra {
namespace {

using test::Sql;
using testing::StartsWith;
using zek::test::contentsOf;
using zek::test::sandbox;

/// Where a test makes filing fail or end before its commit: at one of its steps, or as it puts the copy on the disk.
struct FaultPoint {
    const char* name;
    std::optional<FilingStep> step; ///< none: in the disk sync
};
constexpr FaultPoint pointsBeforeCommit[] = {{"copy", FilingStep::CopyIntoStore},
                                             {"rows", FilingStep::WriteRows},
                                             {"move", FilingStep::MoveIntoStore},
                                             {"sync", std::nullopt},
                                             {"commit", FilingStep::Commit}};

/// Makes the engine call `fault` at that point, which fails the step when it returns true. The sync is the
/// engine's own call, so that a filing that left it out would pass the point unharmed.
void arm(cDBBase2& engine, const FaultPoint& point, std::function<bool()> fault)
{
    engine.setFaultInjection([point, fault](FilingStep at) { return point.step == at && fault(); });
    engine.setDiskSync(
        [point, fault](const QString& path) { return point.step || !fault() ? bool(syncToDisk(path)) : false; });
}

class Filing : public testing::Test {
protected:
    short file(const QString& record, int flags = KeepSource, QString* stored = nullptr)
    {
        return engine.AddRecord(database, record, stored, flags);
    }
    QString storePath(const QString& name) const { return sandbox().path("Records/KDRV/KDRV-L1-240115-01/" + name); }
    /// Filings killed at each step, into databases under that folder of the scratch folder.
    void expectKilledFilingLosesNoFile(const QString& root);

    test::ScriptedQuestions questions;
    cDBBase2 engine{&questions};
    QString database = test::newDatabase();
};

TEST_F(Filing, ARecordGetsItsRowsAndACopyInTheStore)
{
    auto builder = test::smallRecord();
    builder.ident.stationName = "O'Brien's Yard";
    const QString source = builder.save(test::at("in/fault 1.kqr"));

    QString stored;
    ASSERT_EQ(file(source, KeepSource, &stored), Success) << qPrintable(engine.GetLastError());
    EXPECT_EQ(stored, storePath("fault 1.kqr"));
    EXPECT_EQ(contentsOf(stored), contentsOf(source));
    EXPECT_TRUE(QFileInfo::exists(source));

    Sql sql(database);
    EXPECT_EQ(sql.rows("SELECT StnName, StnNum, StnLocation FROM tblStation"),
              (QList<QVariantList>{{"O'Brien's Yard", "14", "230 kV yard"}}));
    EXPECT_EQ(sql.rows("SELECT UnitName, SerialNum, SysFreq FROM tblIED"),
              (QList<QVariantList>{{"Line 12 relay", "KDRV-L1-240115-01", 60}}));
    EXPECT_EQ(sql.rows("SELECT Make, TypeName FROM tblIEDType"), (QList<QVariantList>{{"KDRV", "K-DRV"}}));
    EXPECT_EQ(sql.rows("SELECT rcdtype_id, TypeName FROM tblRcdType"), (QList<QVariantList>{{1, "fault"}}));
    const auto records = sql.rows("SELECT RcdName, Name, class_id, NumEvnt, EvntList, TrigT, MiliTrig, TrigTxt, "
                                  "TriggerEvent, Comments FROM tblRecord");
    ASSERT_EQ(records.size(), 1);
    const QVariantList& row = records.first();
    EXPECT_EQ(row[0], "fault 1.kqr");
    EXPECT_EQ(row[1], "fault 1.kqr");
    EXPECT_EQ(row[2], 1);
    EXPECT_EQ(row[3], 3);
    EXPECT_THAT(row[4].toString().toStdString(), StartsWith("3 events\r\n01:2024-03-04_10:15:20 .250--"));
    EXPECT_EQ(row[5], "2024-03-04 10:15:20");
    EXPECT_EQ(row[6], 250);
    EXPECT_EQ(row[7], "2024-03-04 10:15:20 .250");
    EXPECT_THAT(row[8].toString().toStdString(), StartsWith("2024-03-04 10:15:20 .250 -- "));
    EXPECT_EQ(row[9], "");
    EXPECT_EQ(sql.rows("SELECT ElementName, TriggerEvent, MiliSec FROM tblEvents ORDER BY Secs, MiliSec"),
              (QList<QVariantList>{{"21P", 1, 250}, {"52", 0, 270}, {"79", 0, 750}}));
}

TEST_F(Filing, WhatARecordSaysBecomesItsRows)
{
    auto quiet = test::smallRecord();
    quiet.events.clear();
    quiet.ident.stationName.clear();
    ASSERT_EQ(file(quiet.save(test::at("in/quiet.kqr"))), Success) << qPrintable(engine.GetLastError());

    auto busy = test::smallRecord(zek::test::SampleRecordSecond + 60);
    busy.ident.stationName.clear();
    busy.events.clear();
    for (int index = 0; index < 3; ++index)
        busy.addEvent(0, QString("A trip whose text is long enough to need a good part of the line %1").arg(index));
    busy.events[0].parameters[0] = zek::test::floatParameter(1.5f);
    busy.events[0].parameters[1] = zek::test::integerParameter(-7);
    busy.events[0].parameters[2].valueType = orsel::ParameterType(5);
    busy.events[0].parameters[2].valueBits = 99;
    ASSERT_EQ(file(busy.save(test::at("in/busy.kqr"))), Success) << qPrintable(engine.GetLastError());

    Sql sql(database);
    EXPECT_EQ(sql.rows("SELECT StnName FROM tblStation"), (QList<QVariantList>{{"unspecified"}}))
        << "two records without a station share one";
    const auto rows = sql.rows("SELECT NumEvnt, EvntList, TriggerEvent FROM tblRecord ORDER BY rcd_id");
    EXPECT_EQ(rows[0], (QVariantList{0, "No event in this record.", ""}));
    EXPECT_EQ(rows[1][2].toString().size(), 127);
    EXPECT_THAT(rows[1][2].toString().toStdString(), StartsWith("2024-03-04 10:16:20 .250 -- A trip whose"));
    EXPECT_EQ(sql.rows("SELECT Param1_Val, Param2_Val, Param3_Val FROM tblEvents ORDER BY rowid LIMIT 1"),
              (QList<QVariantList>{{1.5, -7.0, 0.0}}));
}

TEST_F(Filing, AReplacedRecordsOldFileGoesOnlyAfterTheNewOneIsIn)
{
    const QString first = test::smallRecord().save(test::at("in/first name.kqr"));
    ASSERT_EQ(file(first), Success);
    const QString renamed = test::at("in/second name.kqr");
    QFile::copy(first, renamed);
    questions.answers = {Answer::Yes};
    QString stored;
    ASSERT_EQ(file(renamed, KeepSource, &stored), Success) << qPrintable(engine.GetLastError());
    EXPECT_EQ(stored, storePath("second name.kqr"));
    EXPECT_FALSE(QFileInfo::exists(storePath("first name.kqr")));
    EXPECT_EQ(Sql(database).rows("SELECT RcdName, Name FROM tblRecord"),
              (QList<QVariantList>{{"second name.kqr", "second name.kqr"}}));
}

TEST_F(Filing, AnotherSpellingOfTheOpenDatabaseKeepsItOpen)
{
    ASSERT_EQ(engine.OpenDatabase(database), Success);
    EXPECT_EQ(engine.latestVersion(), "v1.2");
    const QString other = sandbox().path("in/../QR.mdb");
    QDir().mkpath(sandbox().path("in"));
    EXPECT_EQ(engine.OpenDatabase(other), Success);
    EXPECT_TRUE(engine.isOpen());
}

TEST_F(Filing, FilingAgainAsksAndKeepsTheUsersData)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    ASSERT_EQ(file(source), Success);
    Sql(database).run("UPDATE tblRecord SET Comments = 'checked', class_id = 4, Name = 'Trip of line 12'");

    questions.answers = {Answer::No};
    EXPECT_EQ(file(source), Failure);
    EXPECT_EQ(engine.GetLastError(), "Record already exists in database");
    ASSERT_EQ(questions.asked.size(), 1);
    EXPECT_EQ(questions.asked.first(), "Adding Records...: The record '" + source +
                                           "' already exists in the database.  Do you want to overwrite it?");

    questions.answers = {Answer::Cancel};
    EXPECT_EQ(file(source), Cancelled);

    questions.answers = {Answer::Yes};
    EXPECT_EQ(file(source), Success) << qPrintable(engine.GetLastError());
    Sql sql(database);
    EXPECT_EQ(sql.rows("SELECT Name, Comments, class_id FROM tblRecord"),
              (QList<QVariantList>{{"a.kqr", "checked", 4}}));
    EXPECT_EQ(sql.value("SELECT count(*) FROM tblEvents"), 3);
    EXPECT_EQ(sql.value("SELECT count(*) FROM tblRecord"), 1);

    questions.answers = {Answer::NoToAll};
    EXPECT_EQ(file(source), Failure);
    EXPECT_EQ(file(source), Failure);
    EXPECT_EQ(questions.asked.size(), 4) << "No To All answers the rest of the batch";
}

TEST_F(Filing, ATriggerWhoseMicrosecondsHoldWholeSecondsIsFoundAgain)
{
    auto builder = test::smallRecord();
    builder.time.microseconds = 1'250'000;
    const QString source = builder.save(test::at("in/carried.kqr"));
    ASSERT_EQ(file(source), Success) << qPrintable(engine.GetLastError());
    Sql sql(database);
    EXPECT_EQ(sql.rows("SELECT TrigT, MiliTrig, TrigTxt FROM tblRecord"),
              (QList<QVariantList>{{"2024-03-04 10:15:21", 250, "2024-03-04 10:15:21 .250"}}));
    EXPECT_EQ(sql.value("SELECT count(*) FROM tblEvents, tblRecord WHERE tblEvents.TrigT = tblRecord.TrigT AND "
                        "tblEvents.MiliTrig = tblRecord.MiliTrig"),
              3);

    questions.answers = {Answer::No};
    EXPECT_EQ(file(source), Failure);
    EXPECT_EQ(engine.GetLastError(), "Record already exists in database");
    EXPECT_EQ(sql.value("SELECT count(*) FROM tblRecord"), 1);
}

TEST_F(Filing, RefusesBadRecordsAndDatabasesWithoutRows)
{
    const QString good = test::smallRecord().save(test::at("good.kqr"));
    QByteArray damaged = contentsOf(good);
    damaged[damaged.size() - 3] = char(damaged[damaged.size() - 3] ^ 0x5a);
    const QString bad = sandbox().write("bad.kqr", damaged);
    const QString access = sandbox().write("old.mdb", QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(200, 0));
    const QString empty = sandbox().write("empty.mdb", "");

    struct Case {
        QString database;
        QString record;
        QString error;
    } cases[] = {
        {database, bad, bad + " has an invalid CRC"},
        {database, sandbox().path("missing.kqr"), "Unabled to find the file " + sandbox().path("missing.kqr")},
        {empty, good, "The database '" + empty + "' does not exist"},
        {access, good,
         "The database '" + access +
             "' is an Access database. This program keeps records in "
             "databases of its own kind, and cannot open it."},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(engine.AddRecord(entry.database, entry.record, nullptr, KeepSource), Failure);
        EXPECT_EQ(engine.GetLastError(), entry.error);
        EXPECT_EQ(engine.isOpen(), entry.database == database) << "a failed open leaves none open";
    }
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 0);
    EXPECT_FALSE(QFileInfo::exists(sandbox().path("Records")));
}

TEST_F(Filing, NamesFromTheRecordStayInsideTheStore)
{
    auto builder = test::smallRecord();
    builder.ident.productName = "..";
    builder.ident.serialNumber = "a/b\\c";
    const QString source = builder.save(test::at("in/x.kqr"));
    QString stored;
    ASSERT_EQ(file(source, KeepSource, &stored), Success) << qPrintable(engine.GetLastError());
    EXPECT_EQ(stored, sandbox().path("Records/_/a_b_c/x.kqr"));
    EXPECT_EQ(Sql(database).rows("SELECT Make, SerialNum FROM tblIEDType, tblIED"),
              (QList<QVariantList>{{"..", "a/b\\c"}}));
}

TEST_F(Filing, ADifferentRecordOfTheSameNameTakesAFreeName)
{
    const QString first = test::smallRecord().save(test::at("in/a.kqr"));
    const QString second = test::smallRecord(zek::test::SampleRecordSecond + 60).save(test::at("in2/a.kqr"));
    QString stored;
    ASSERT_EQ(file(first), Success);
    ASSERT_EQ(file(second, KeepSource, &stored), Success);
    EXPECT_EQ(stored, storePath("a (2).kqr"));
    EXPECT_EQ(contentsOf(storePath("a.kqr")), contentsOf(first));
    EXPECT_EQ(Sql(database).rows("SELECT RcdName FROM tblRecord ORDER BY rcd_id"),
              (QList<QVariantList>{{"a.kqr"}, {"a (2).kqr"}}));
}

/// Another program files into the same database between this filing's look-up and its writing.
TEST_F(Filing, WhatAnotherProgramFiledMeanwhileIsNeitherDuplicatedNorLost)
{
    struct Case {
        const char* what;
        std::uint32_t otherSecond;
        short expected;
        QList<QVariantList> rows;
        const char* ourSpelling = "KDRV";
    };
    const Case cases[] = {
        {"the same record", zek::test::SampleRecordSecond, Failure, {{"a.kqr"}}},
        {"another record of that name", zek::test::SampleRecordSecond + 60, Success, {{"a.kqr"}, {"a (2).kqr"}}},
        {"another record of the product spelled in other letters",
         zek::test::SampleRecordSecond + 60,
         Success,
         {{"a.kqr"}, {"a (2).kqr"}},
         "kdrv"},
    };
    for (const Case& entry : cases) {
        auto builder = test::smallRecord();
        builder.ident.productName = entry.ourSpelling;
        const QString ours = builder.save(test::at("in/a.kqr"));
        const QString theirs = test::smallRecord(entry.otherSecond).save(test::at("other/a.kqr"));
        const QString into = test::newDatabase(QString("race/%1/QR.mdb").arg(entry.what));
        test::ScriptedQuestions theirQuestions;
        cDBBase2 other(&theirQuestions);
        bool filedMeanwhile = false;
        engine.setFaultInjection([&](FilingStep step) {
            if (step == FilingStep::CopyIntoStore && !filedMeanwhile)
                filedMeanwhile = other.AddRecord(into, theirs, nullptr, KeepSource) == Success;
            return false;
        });

        EXPECT_EQ(engine.AddRecord(into, ours, nullptr, KeepSource), entry.expected)
            << entry.what << ": " << qPrintable(engine.GetLastError());
        EXPECT_TRUE(filedMeanwhile) << entry.what;
        EXPECT_TRUE(questions.asked.isEmpty()) << entry.what;
        if (entry.expected == Failure) {
            EXPECT_EQ(engine.GetLastError(), "Record already exists in database") << entry.what;
        }
        EXPECT_EQ(Sql(into).rows("SELECT RcdName FROM tblRecord ORDER BY rcd_id"), entry.rows) << entry.what;
        const QString store = QFileInfo(into).absolutePath() + "/Records/KDRV/KDRV-L1-240115-01/";
        EXPECT_EQ(contentsOf(store + "a.kqr"), contentsOf(theirs)) << entry.what;
        if (entry.expected == Success) {
            EXPECT_EQ(contentsOf(store + "a (2).kqr"), contentsOf(ours)) << entry.what;
        }
        EXPECT_EQ(QDir(store).entryList(QDir::Files | QDir::Hidden).size(), entry.rows.size()) << entry.what;
        EXPECT_THAT(test::missingStoredFiles(into), testing::IsEmpty()) << entry.what;
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(into).absolutePath() + "/Records/kdrv")) << entry.what;
        EXPECT_TRUE(QFileInfo::exists(ours)) << entry.what;
        engine.setFaultInjection({});
        engine.CloseDatabase();
    }
}

/// A program filing into another database of the folder may take the same free name at the same moment: its file
/// stays, and this record takes the next free name.
TEST_F(Filing, AFileThatAppearsAtTheChosenNameMeanwhileIsNeverReplaced)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    const QByteArray ours = contentsOf(source);
    const QByteArray theirs = "their record";
    engine.setFaultInjection([&](FilingStep step) {
        if (step == FilingStep::WriteRows)
            sandbox().write("Records/KDRV/KDRV-L1-240115-01/a.kqr", theirs);
        return false;
    });
    QString stored;
    EXPECT_EQ(file(source, DeleteSource, &stored), Success) << qPrintable(engine.GetLastError());
    EXPECT_EQ(stored, storePath("a (2).kqr"));
    EXPECT_EQ(contentsOf(storePath("a.kqr")), theirs);
    EXPECT_EQ(contentsOf(storePath("a (2).kqr")), ours);
    EXPECT_EQ(QDir(QFileInfo(storePath("a.kqr")).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"a (2).kqr", "a.kqr"}));
    EXPECT_EQ(Sql(database).rows("SELECT RcdName, Name FROM tblRecord"),
              (QList<QVariantList>{{"a (2).kqr", "a (2).kqr"}}));
    EXPECT_FALSE(QFileInfo::exists(source)) << "filed, and so deleted as asked";
}

/// Two programs file records of the same names into two databases of one folder at the same moments, many times:
/// every filing succeeds, and every row has a file of its own with the bytes that were filed.
TEST_F(Filing, TwoProgramsFilingIntoOneFolderAtOnceAllSucceed)
{
    constexpr int rounds = 12;
    const QStringList databases = {test::newDatabase("together/a.mdb"), test::newDatabase("together/b.mdb")};
    struct Filed {
        short result = Failure;
        QString error;
        QString stored;
        QByteArray bytes;
    };
    std::vector<std::vector<Filed>> filed(databases.size(), std::vector<Filed>(rounds));
    std::vector<QStringList> sources(databases.size());
    for (int program = 0; program < databases.size(); ++program) {
        for (int round = 0; round < rounds; ++round)
            sources[program].append(
                test::smallRecord(zek::test::SampleRecordSecond + 100 * program + round)
                    .save(test::at(QString("together-in/%1/%2/r%3.kqr").arg(program).arg(round).arg(round % 4))));
    }
    std::barrier start(std::ptrdiff_t(databases.size()));
    const auto work = [&](int program) {
        cDBBase2 own;
        // Both choose their names before either moves its copy into place.
        own.setFaultInjection([](FilingStep step) {
            if (step == FilingStep::WriteRows)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return false;
        });
        for (int round = 0; round < rounds; ++round) {
            start.arrive_and_wait();
            Filed& entry = filed[program][round];
            entry.bytes = contentsOf(sources[program][round]);
            entry.result = own.AddRecord(databases[program], sources[program][round], &entry.stored, KeepSource);
            entry.error = own.GetLastError();
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();

    QSet<QString> storedPaths;
    for (int program = 0; program < databases.size(); ++program) {
        for (int round = 0; round < rounds; ++round) {
            const Filed& entry = filed[program][round];
            EXPECT_EQ(entry.result, Success) << program << "/" << round << ": " << qPrintable(entry.error);
            EXPECT_EQ(contentsOf(entry.stored), entry.bytes) << qPrintable(entry.stored);
            storedPaths.insert(entry.stored);
        }
        EXPECT_EQ(Sql(databases[program]).value("SELECT count(*) FROM tblRecord"), rounds);
        EXPECT_THAT(test::missingStoredFiles(databases[program]), testing::IsEmpty());
    }
    EXPECT_EQ(storedPaths.size(), 2 * rounds) << "each row has a file of its own";
    const QString store = sandbox().path("together/Records/KDRV/KDRV-L1-240115-01");
    EXPECT_THAT(QDir(store).entryList({".ledra-*"}, QDir::Files | QDir::Hidden), testing::IsEmpty());
}

/// Files in the store of that folder that no row of its databases names, hidden ones included.
QStringList unnamedFilesOf(const QString& store, const QStringList& databases)
{
    QStringList named;
    for (const QString& database : databases)
        named += test::storedFiles(database);
    QStringList unnamed;
    for (const QFileInfo& entry : QDir(store).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!named.contains(entry.absoluteFilePath()))
            unnamed.append(entry.fileName());
    }
    return unnamed;
}

/// Two programs replace records at the same moment, each in its own database of one folder. Each looks into the
/// other's database before its replaced file goes, while the other's journal comes and goes: a file that vanished as
/// the folder was listed is no database that might name the replaced file, and nothing is left behind.
TEST_F(Filing, TwoProgramsReplacingAtOnceInTwoDatabasesOfOneFolderLeaveNothingBehind)
{
    constexpr int rounds = 25;
    const QStringList databases = {test::newDatabase("replacing/a.mdb"), test::newDatabase("replacing/b.mdb")};
    const auto version = [](int program, int round) {
        auto record = test::smallRecord(zek::test::SampleRecordSecond + 100 * program);
        for (int event = 0; event < round; ++event)
            record.addEvent(0.1 + 0.01 * event, QString("Event %1").arg(event));
        return record.save(test::at(QString("replacing-in/p%1r%2.kqr").arg(program).arg(round)));
    };
    std::vector<QStringList> sources(databases.size());
    for (int program = 0; program < databases.size(); ++program) {
        for (int round = 0; round <= rounds; ++round)
            sources[program].append(version(program, round));
        ASSERT_EQ(engine.AddRecord(databases[program], sources[program][0], nullptr, KeepSource), Success);
        engine.CloseDatabase();
    }
    const QString store = sandbox().path("replacing/Records/KDRV/KDRV-L1-240115-01");
    std::barrier start(std::ptrdiff_t(databases.size()));
    std::barrier end(std::ptrdiff_t(databases.size()));
    std::vector<QStringList> failures(databases.size());
    QStringList leftAfterRounds; ///< what no row named as each round ended, before the next could tidy it
    const auto work = [&](int program) {
        test::ScriptedQuestions yes;
        yes.answers = {Answer::YesToAll};
        cDBBase2 own(&yes);
        for (int round = 1; round <= rounds; ++round) {
            start.arrive_and_wait();
            if (own.AddRecord(databases[program], sources[program][round], nullptr, KeepSource) != Success)
                failures[program].append(own.GetLastError());
            own.CloseDatabase();
            end.arrive_and_wait();
            if (program == 0)
                leftAfterRounds += unnamedFilesOf(store, databases);
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();

    for (int program = 0; program < databases.size(); ++program) {
        EXPECT_THAT(failures[program], testing::IsEmpty());
        EXPECT_EQ(test::storedFiles(databases[program]),
                  QStringList{store + QString("/p%1r%2.kqr").arg(program).arg(rounds)});
    }
    std::printf("files that no row named after each of %d rounds, together: %d; at the end: %d\n", rounds,
                int(leftAfterRounds.size()), int(unnamedFilesOf(store, databases).size()));
    EXPECT_THAT(leftAfterRounds, testing::IsEmpty());
    EXPECT_THAT(unnamedFilesOf(store, databases), testing::IsEmpty());
}

/// A filing that was killed leaves its temporary files in the store. The next filing there takes away those that no
/// row of a database of the folder names and that no filing holds, and only those.
TEST_F(Filing, LeftoversOfAKilledFilingGoOnlyWhereNoRowNamesThem)
{
    const QString other = test::newDatabase("b.mdb");
    ASSERT_EQ(engine.AddRecord(other, test::smallRecord().save(test::at("in/b.kqr")), nullptr, KeepSource), Success);
    const QString named = storePath(".ledra-nAmEd1.part");
    ASSERT_TRUE(Sql(other).run("UPDATE tblRecord SET RcdName = ?", {QFileInfo(named).fileName()}));
    sandbox().write("Records/KDRV/KDRV-L1-240115-01/.ledra-nAmEd1.part", "named by a row of b.mdb");
    const QString folder = "Records/KDRV/KDRV-L1-240115-01/";
    QStringList leftovers = {sandbox().write(folder + ".ledra-k1lled.part", "left by a killed filing"),
                             sandbox().write(folder + ".ledra-k1lled.previous", "left by a killed filing")};
    const QString held = sandbox().write(folder + ".ledra-h0ld3n.part", "being written");
    const NamedLock filing = NamedLock::ifUnused(held);
    ASSERT_TRUE(filing.isHeld());
    // A copy under the record's name as well, killed before its rows were committed, and one killed after.
    const QString uncommitted = sandbox().write(folder + "uncommitted.kqr", "no row names it");
    QString committed;
    ASSERT_EQ(
        file(test::smallRecord(zek::test::SampleRecordSecond + 4).save(test::at("in/d.kqr")), KeepSource, &committed),
        Success);
    engine.CloseDatabase();
    for (const QString& name : {uncommitted, committed}) {
        const QString part = storePath(".ledra-" + QFileInfo(name).baseName().left(6) + ".part");
        ASSERT_TRUE(linkFile(name, part)) << qPrintable(name);
        leftovers.append(part);
    }
    const QString users = sandbox().write(folder + "notes.kqr", "the user's own");

    EXPECT_EQ(file(test::smallRecord(zek::test::SampleRecordSecond + 5).save(test::at("in/c.kqr"))), Success)
        << qPrintable(engine.GetLastError());
    for (const QString& leftover : leftovers)
        EXPECT_FALSE(QFileInfo::exists(leftover)) << qPrintable(leftover);
    EXPECT_FALSE(QFileInfo::exists(uncommitted));
    EXPECT_THAT(test::missingStoredFiles(database), testing::IsEmpty());
    EXPECT_EQ(test::storedFiles(database).size(), 2);
    EXPECT_EQ(contentsOf(named), "named by a row of b.mdb");
    EXPECT_EQ(contentsOf(held), "being written");
    EXPECT_EQ(contentsOf(users), "the user's own");
}

/// Another program holds another database of the folder while a batch files into this one and finds a leftover in
/// the store: the leftover stays for a later filing, and the batch spends none of its wait for locks on it.
TEST_F(Filing, TidyingTheStoreWaitsForNoOtherDatabasesLock)
{
    using namespace std::chrono_literals;
    const QString other = test::newDatabase("b.mdb");
    ASSERT_EQ(file(test::smallRecord().save(test::at("in/a.kqr"))), Success);
    const QString leftover = sandbox().write("Records/KDRV/KDRV-L1-240115-01/.ledra-k1lled.part", "left");
    engine.CloseDatabase();
    Sql holder(other);
    ASSERT_TRUE(holder.run("BEGIN EXCLUSIVE"));
    const auto tally = std::make_shared<LockWait::Tally>();
    engine.setLockWait({3s, {}, {}, tally});

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(file(test::smallRecord(zek::test::SampleRecordSecond + 5).save(test::at("in/c.kqr"))), Success)
        << qPrintable(engine.GetLastError());
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(tally->gaveUp) << "the batch goes on";
    EXPECT_EQ(tally->waitedMs, 0);
    EXPECT_TRUE(QFileInfo::exists(leftover)) << "b.mdb could not be read, and might name it";
    holder.run("ROLLBACK");
}

TEST_F(Filing, AFileAlreadyInTheStoreIsNeitherCopiedNorDeleted)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    QString stored;
    ASSERT_EQ(file(source, KeepSource, &stored), Success);
    QFile::remove(source);

    // The stored file, reached through a link, is the same file.
    QDir().mkpath(sandbox().path("link"));
    QFile::link(QFileInfo(stored).absolutePath(), sandbox().path("link/store"));
    questions.answers = {Answer::Yes};
    EXPECT_EQ(file(sandbox().path("link/store/a.kqr"), DeleteSource), Success) << qPrintable(engine.GetLastError());
    EXPECT_TRUE(QFileInfo::exists(stored));
    EXPECT_EQ(QDir(QFileInfo(stored).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.kqr"});
}

TEST_F(Filing, TheSourceGoesOnlyWhenAskedTo)
{
    struct Case {
        int flags;
        std::deque<Answer> answers;
        bool deleted;
    } cases[] = {
        {KeepSource, {}, false},
        {DeleteSource, {}, true},
        {AskBeforeDeleting, {Answer::No}, false},
        {AskBeforeDeleting | DeleteSource, {Answer::Yes}, true},
    };
    std::uint32_t second = zek::test::SampleRecordSecond;
    for (const Case& entry : cases) {
        const QString source = test::smallRecord(++second).save(test::at("in/r.kqr"));
        questions.answers = entry.answers;
        EXPECT_EQ(file(source, entry.flags), Success) << qPrintable(engine.GetLastError());
        EXPECT_EQ(!QFileInfo::exists(source), entry.deleted) << entry.flags;
    }
}

TEST_F(Filing, ALineRelaysActiveGroupIsKeptFromSettingsVersionSix)
{
    struct Case {
        int settingsVersion;
        int group;
        QVariantList expected;
    } cases[] = {
        {7, 3, {3, "Winter"}},
        {5, 3, {0, "N/A"}},
        {7, 9, {0, "N/A"}},
    };
    std::uint32_t second = zek::test::SampleRecordSecond;
    for (const Case& entry : cases) {
        auto builder = test::smallRecord(++second);
        builder.settings = QString("ABCD\r\n[ID]\r\nSETTINGS_VERS=%1\r\n[SETGRPNAMES]\r\nSG3=Winter\r\n")
                               .arg(entry.settingsVersion)
                               .toLatin1();
        builder.header.settingGroup = std::int16_t(entry.group);
        const QString source = builder.save(test::at("in/r.kqr"));
        ASSERT_EQ(file(source), Success) << qPrintable(engine.GetLastError());
        EXPECT_EQ(
            Sql(database).rows("SELECT ActiveSetting, SettingGroupName FROM tblRecord ORDER BY rcd_id DESC").first(),
            entry.expected)
            << entry.settingsVersion;
    }
}

/// Another program holds the database: filing waits for it as long as a user would, and when it gives up it says
/// SQLite's own reason, with its number.
TEST_F(Filing, AnotherProgramsLockIsWaitedForAndAFailureSaysWhy)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        const char* lock;
        std::chrono::milliseconds patience;
    } cases[] = {
        {"a writer", "BEGIN EXCLUSIVE", 200ms},
        {"a reader, at the commit", "BEGIN; SELECT count(*) FROM tblRecord", 200ms},
    };
    for (const Case& entry : cases) {
        ASSERT_EQ(engine.OpenDatabase(database), Success);
        Sql other(database);
        for (const QString& statement : QString(entry.lock).split("; "))
            ASSERT_TRUE(other.run(statement)) << entry.what;
        engine.setLockWait({entry.patience, {}});
        engine.CloseDatabase();
        EXPECT_EQ(file(source, DeleteSource), Failure) << entry.what;
        EXPECT_EQ(engine.GetLastError(), "Add Record failed: (5) database is locked") << entry.what;
        EXPECT_TRUE(QFileInfo::exists(source)) << entry.what;
        EXPECT_TRUE(test::treeOf(sandbox().path("Records")).isEmpty()) << entry.what;
        other.run("ROLLBACK");
    }
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 0);

    // A reader that holds its transaction for five seconds is waited for.
    engine.setLockWait({});
    engine.CloseDatabase();
    std::promise<void> holding;
    std::thread reader([&] {
        Sql other(database);
        other.run("BEGIN");
        other.value("SELECT count(*) FROM tblRecord");
        holding.set_value();
        std::this_thread::sleep_for(5s);
        other.run("COMMIT");
    });
    holding.get_future().wait();
    EXPECT_EQ(file(source, DeleteSource), Success) << qPrintable(engine.GetLastError());
    reader.join();
    EXPECT_EQ(test::storedFiles(database), QStringList{storePath("a.kqr")});
    EXPECT_THAT(test::missingStoredFiles(database), testing::IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(source));
}

/// The waits of one batch draw on one allowance: after a long wait for one record, the next gives up with what is left.
TEST_F(Filing, ABatchsWaitsForLocksShareOneAllowance)
{
    using namespace std::chrono_literals;
    const auto tally = std::make_shared<LockWait::Tally>();
    engine.setLockWait({2s, {}, {}, tally});
    const auto fileWhileHeld = [&](std::uint32_t second, std::optional<std::chrono::milliseconds> heldFor) {
        std::promise<void> holding;
        std::thread holder([&] {
            Sql other(database);
            other.run("BEGIN EXCLUSIVE");
            holding.set_value();
            std::this_thread::sleep_for(heldFor.value_or(3s));
            other.run("ROLLBACK");
        });
        holding.get_future().wait();
        QElapsedTimer clock;
        clock.start();
        const short result = file(test::smallRecord(second).save(test::at(QString("in/%1.kqr").arg(second))));
        const qint64 waited = clock.elapsed();
        holder.join();
        return std::pair(result, waited);
    };

    const auto [first, firstWaited] = fileWhileHeld(zek::test::SampleRecordSecond, 1400ms);
    EXPECT_EQ(first, Success) << qPrintable(engine.GetLastError());
    EXPECT_GE(firstWaited, 1300);
    EXPECT_FALSE(tally->gaveUp);
    const auto [second, secondWaited] = fileWhileHeld(zek::test::SampleRecordSecond + 1, std::nullopt);
    EXPECT_EQ(second, Failure);
    EXPECT_THAT(engine.GetLastError().toStdString(), testing::EndsWith("(5) database is locked"));
    EXPECT_LT(secondWaited, 1500) << "what is left of two seconds, not two more";
    EXPECT_TRUE(tally->gaveUp);
}

/// The event list and time of the row that names each store file, against those of the bytes under that name.
void expectRowsDescribeTheirFiles(const QString& database, const std::string& what)
{
    Sql sql(database);
    for (const QString& path : test::storedFiles(database)) {
        QString error;
        const auto loaded = loadRecord(path, error);
        ASSERT_TRUE(loaded) << what << ": " << qPrintable(error);
        EXPECT_EQ(sql.rows("SELECT EvntList, TrigTxt FROM tblRecord WHERE RcdName = ?", {QFileInfo(path).fileName()}),
                  (QList<QVariantList>{{eventListText(*loaded), TimeText(TimeStamp::of(loaded->trigger))}}))
            << what << ": " << qPrintable(path);
    }
}

/// The sample record with one event more, saved there: filed again, it changes what its row says.
QString changedRecord(const QString& relativePath)
{
    auto changed = test::smallRecord();
    changed.addEvent(1, "Late event");
    return changed.save(test::at(relativePath));
}

/// Files `record` over the one that the database holds, in a process that ends at that point.
void killReplacing(const QString& database, const QString& record, const FaultPoint& point)
{
    EXPECT_EXIT(
        {
            test::ScriptedQuestions yes;
            yes.answers = {Answer::Yes};
            cDBBase2 doomed(&yes);
            arm(doomed, point, [] {
                std::raise(SIGKILL);
                return false;
            });
            doomed.AddRecord(database, record, nullptr, KeepSource);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "")
        << point.name;
}

/// Every step that can fail, failing in turn, leaves rows, store and source as they were.
TEST_F(Filing, AFailedStepLosesNothing)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    ASSERT_EQ(file(source), Success);
    auto replacement = test::smallRecord();
    replacement.addEvent(1, "Late event");
    replacement.save(source);
    const QByteArray newContents = contentsOf(source);

    for (const FaultPoint& point : pointsBeforeCommit) {
        const auto before = test::treeOf(sandbox().path("Records"));
        const auto recordsBefore = Sql(database).rows("SELECT * FROM tblRecord");
        arm(engine, point, [] { return true; });
        questions.answers = {Answer::Yes};
        EXPECT_EQ(file(source, DeleteSource), Failure) << point.name;
        EXPECT_FALSE(engine.GetLastError().isEmpty()) << point.name;
        EXPECT_EQ(test::treeOf(sandbox().path("Records")), before) << point.name;
        EXPECT_EQ(Sql(database).rows("SELECT * FROM tblRecord"), recordsBefore) << point.name;
        EXPECT_EQ(contentsOf(source), newContents) << point.name;
    }

    // After the commit the record is filed, and a file that cannot be deleted is reported.
    arm(engine, {"delete source", FilingStep::DeleteSource}, [] { return true; });
    questions.answers = {Answer::Yes};
    EXPECT_EQ(file(source, DeleteSource), Failure);
    EXPECT_EQ(engine.GetLastError(), "Unable to delete the file '" + source + "'");
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_EQ(contentsOf(storePath("a.kqr")), newContents);
    EXPECT_THAT(Sql(database).value("SELECT EvntList FROM tblRecord").toString().toStdString(), StartsWith("4 events"));
}

/// How another program writes to a record's file while it is filed.
enum class Change { RenamedOver, RewrittenInPlace, Removed };

/// Puts the record `other` at `path` as another program would: saved beside it and moved over it, written over it in
/// place (truncated, then written), or deletes the file.
void change(const QString& path, Change how, const zek::test::RecordBuilder& other)
{
    switch (how) {
    case Change::RenamedOver:
        ASSERT_TRUE(moveFile(other.save(path + ".saving"), path, Overwrite::Yes));
        break;
    case Change::RewrittenInPlace: {
        const QByteArray bytes = contentsOf(other.save(path + ".saving"));
        QFile::remove(path + ".saving");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        break;
    }
    case Change::Removed:
        ASSERT_TRUE(QFile::remove(path));
        break;
    }
}

/// Runs an action while the user is asked whether to delete the source.
struct QuestionsWhile : test::ScriptedQuestions {
    std::function<void()> during;
    Answer askDeleteOriginal(const QString& caption, const QString& text) override
    {
        if (during)
            during();
        return ScriptedQuestions::askDeleteOriginal(caption, text);
    }
};

/// Another program writes to the source between its check and its copy, between the copy and the commit, after the
/// commit and while the user is asked about the delete. What is filed is the record that was checked, the rows
/// describe the file that they name, and the other program's file stays where it put it, and is told.
TEST_F(Filing, ASourceThatAnotherProgramWritesMeanwhileIsNeverLostNorFiledTorn)
{
    struct Moment {
        const char* name;
        std::optional<FilingStep> step; ///< none: while asked
        bool copied;                    ///< the copy is made before it
    };
    const Moment moments[] = {{"before the copy", FilingStep::CopyIntoStore, false},
                              {"before the commit", FilingStep::Commit, true},
                              {"before the delete", FilingStep::DeleteSource, true},
                              {"while asked", std::nullopt, true}};
    const std::pair<Change, const char*> changes[] = {
        {Change::RenamedOver, "renamed over"}, {Change::RewrittenInPlace, "rewritten"}, {Change::Removed, "removed"}};
    const auto other = test::smallRecord(zek::test::SampleRecordSecond + 7);
    for (const Moment& moment : moments) {
        for (const auto& [how, howName] : changes) {
            const std::string what = std::string(howName) + " " + moment.name;
            const QString into = test::newDatabase(QString("changed/%1 %2/QR.mdb").arg(howName, moment.name));
            const QString source =
                test::smallRecord().save(test::at(QString("in/%1 %2/fault.kqr").arg(howName, moment.name)));
            QuestionsWhile asking;
            cDBBase2 filing(&asking);
            const auto changeIt = [&, how = how] { change(source, how, other); };
            if (moment.step)
                filing.setFaultInjection([&](FilingStep at) {
                    if (at == moment.step)
                        changeIt();
                    return false;
                });
            else
                asking.during = changeIt;
            asking.answers = {Answer::Yes};

            const short result =
                filing.AddRecord(into, source, nullptr, moment.step ? DeleteSource : AskBeforeDeleting);
            const QString error = filing.GetLastError();
            filing.CloseDatabase();
            expectRowsDescribeTheirFiles(into, what);
            EXPECT_THAT(test::missingStoredFiles(into), testing::IsEmpty()) << what;
            if (how == Change::Removed) {
                EXPECT_EQ(result, Success) << what << ": " << qPrintable(error);
                continue;
            }
            EXPECT_EQ(contentsOf(source), contentsOf(other.save(test::at("other.kqr")))) << what;
            EXPECT_EQ(result, Failure) << what;
            const bool filed = moment.copied || how == Change::RenamedOver;
            EXPECT_EQ(test::storedFiles(into).size(), filed ? 1 : 0) << what;
            const QString told = filed ? "The record '" + source +
                                             "' has been filed, but the file changed while it "
                                             "was being filed"
                                       : "The file '" + source + "' changed while it was being filed";
            EXPECT_THAT(error.toStdString(), StartsWith(told.toStdString())) << what;
            EXPECT_THAT(error.toStdString(), testing::EndsWith(filed ? "It was not deleted." : "where it is.")) << what;
        }
    }
}

/// Another program puts its file at the source's name just as the source goes: its file stays, and the record
/// that was filed is the one that went.
TEST_F(Filing, AFileThatAnotherProgramPutsAtTheNameAsTheSourceGoesStays)
{
    const auto other = test::smallRecord(zek::test::SampleRecordSecond + 7);
    for (const Change how : {Change::RenamedOver, Change::RewrittenInPlace}) {
        const QString into = test::newDatabase(QString("as it goes/%1/QR.mdb").arg(int(how)));
        const QString source = test::smallRecord().save(test::at(QString("in/%1/fault.kqr").arg(int(how))));
        const QByteArray filed = contentsOf(source);
        afterRenames() = [&](const QString& from, const QString&) {
            if (from == source) {
                afterRenames() = {};
                change(source, how, other);
            }
        };
        cDBBase2 filing;
        const short result = filing.AddRecord(into, source, nullptr, DeleteSource);
        afterRenames() = {};
        EXPECT_EQ(result, Success) << int(how) << ": " << qPrintable(filing.GetLastError());
        filing.CloseDatabase();
        EXPECT_EQ(contentsOf(source), contentsOf(other.save(test::at("other.kqr")))) << int(how);
        ASSERT_EQ(test::storedFiles(into).size(), 1) << int(how);
        EXPECT_EQ(contentsOf(test::storedFiles(into).first()), filed) << int(how);
        EXPECT_EQ(QDir(QFileInfo(source).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"fault.kqr"})
            << int(how);
    }
}

/// Another program moves its record over the source just after the filing opened it, before the record is read:
/// what was opened and what was read are two records, and no row describes one while its file holds the other.
TEST_F(Filing, ASourceRenamedOverAsItIsOpenedIsNeverFiledUnderTheOtherRecordsRows)
{
    const auto other = test::smallRecord(zek::test::SampleRecordSecond + 7);
    const QString source = test::smallRecord().save(test::at("in/fault.kqr"));
    afterOpens() = [&](const QString& path) {
        if (path == source) {
            afterOpens() = {};
            change(source, Change::RenamedOver, other);
        }
    };
    const short result = file(source, DeleteSource);
    afterOpens() = {};
    EXPECT_EQ(result, Failure);
    EXPECT_EQ(engine.GetLastError(), "The file '" + source +
                                         "' changed while it was being filed: another program wrote to it or put "
                                         "another file in its place. It was not filed, and it stays where it is.");
    engine.CloseDatabase();
    expectRowsDescribeTheirFiles(database, "renamed over as it is opened");
    EXPECT_EQ(contentsOf(source), contentsOf(other.save(test::at("other.kqr"))));
    EXPECT_THAT(test::storedFiles(database), testing::IsEmpty());
}

/// A source that the disk refuses to read after its check is named as such, not as a full store, and nothing is
/// filed. (One that another program removes after its check is filed from the file that was opened.)
TEST_F(Filing, ASourceThatCannotBeReadIsNamedAsSuch)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    engine.setFaultInjection([&](FilingStep at) {
        if (at == FilingStep::CopyIntoStore)
            refusedReads() = [&](const QString& path) { return path == source; };
        return false;
    });
    const short result = file(source, DeleteSource);
    refusedReads() = {};
    EXPECT_EQ(result, Failure);
    EXPECT_EQ(engine.GetLastError(), "unable to read the file '" + source + "': Input/output error");
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 0);
    EXPECT_THAT(QDir(storePath("")).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
}

/// The process ends at each step of filing a new record, and of replacing one under another name: every row's file
/// is there afterwards, and the record is filed either whole or not at all; also on a volume without hard links,
/// where the copy takes its name before the commit.
TEST_F(Filing, AKilledFilingLosesNoFile)
{
    for (const bool links : {true, false}) {
        refusesLinks() = !links;
        expectKilledFilingLosesNoFile(links ? "kill" : "kill without links");
    }
    refusesLinks() = false;
    EXPECT_EQ(file(test::smallRecord().save(test::at("in/a.kqr"))), Success) << qPrintable(engine.GetLastError());
}

void Filing::expectKilledFilingLosesNoFile(const QString& root)
{
    struct Case {
        FaultPoint point;
        bool filed; ///< the rows were committed before the end
    };
    std::vector<Case> cases;
    for (const FaultPoint& point : pointsBeforeCommit)
        cases.push_back({point, false});
    cases.push_back({{"delete previous", FilingStep::DeletePrevious}, true});
    cases.push_back({{"delete source", FilingStep::DeleteSource}, true});
    const auto kill = [] {
        std::raise(SIGKILL);
        return false;
    };
    for (const Case& entry : cases) {
        const QString into = test::newDatabase(QString("%1/%2/QR.mdb").arg(root, entry.point.name));
        const QString first = test::smallRecord().save(test::at("in/first.kqr"));
        const QString source = test::smallRecord().save(test::at("in/second.kqr"));
        ASSERT_EQ(engine.AddRecord(into, first, nullptr, KeepSource), Success);
        for (const bool replacing : {false, true}) {
            const QString record =
                replacing ? source : test::smallRecord(zek::test::SampleRecordSecond + 1).save(test::at("in/new.kqr"));
            const bool reached = replacing || entry.point.step != FilingStep::DeletePrevious;
            EXPECT_EXIT(
                {
                    test::ScriptedQuestions yes;
                    yes.answers = {Answer::Yes};
                    cDBBase2 doomed(&yes);
                    arm(doomed, entry.point, kill);
                    doomed.AddRecord(into, record, nullptr, DeleteSource);
                    // A filing that passed the point without ending there has left out what the point guards.
                    if (!reached)
                        std::raise(SIGKILL);
                    std::_Exit(0);
                },
                testing::KilledBySignal(SIGKILL), "")
                << entry.point.name << (replacing ? " replacing" : "");
            const std::string what =
                root.toStdString() + ": killed at " + entry.point.name + (replacing ? " replacing" : "");
            EXPECT_THAT(test::missingStoredFiles(into), testing::IsEmpty()) << what;
            EXPECT_EQ(QFileInfo::exists(record), reached) << what;
            const bool filed = !reached || entry.filed;
            EXPECT_EQ(
                Sql(into).value("SELECT count(*) FROM tblRecord WHERE RcdName = ?", {QFileInfo(record).fileName()}),
                filed ? 1 : 0)
                << what;
            EXPECT_EQ(Sql(into).value("SELECT count(*) FROM tblRecord WHERE RcdName IN ('first.kqr', 'second.kqr')"), 1)
                << what;
        }
        // The next filing into the store leaves there only the files that rows name; a previous file whose
        // deletion was cut short after the commit stays, as nothing tells it from a file that anybody put there.
        engine.CloseDatabase();
        ASSERT_EQ(engine.AddRecord(into,
                                   test::smallRecord(zek::test::SampleRecordSecond + 7).save(test::at("in/x.kqr")),
                                   nullptr, KeepSource),
                  Success)
            << entry.point.name << ": " << qPrintable(engine.GetLastError());
        engine.CloseDatabase();
        QStringList inStore;
        for (const QFileInfo& stored : QDir(QFileInfo(into).absolutePath() + "/Records/KDRV/KDRV-L1-240115-01")
                                           .entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
            inStore.append(stored.absoluteFilePath());
        QStringList named = test::storedFiles(into);
        if (entry.point.step == FilingStep::DeletePrevious)
            named.append(QFileInfo(into).absolutePath() + "/Records/KDRV/KDRV-L1-240115-01/first.kqr");
        named.sort();
        EXPECT_EQ(inStore, named) << qPrintable(root) << ": killed at " << entry.point.name;
    }

    // Replaced under the name it has: the name holds the file that its row describes at every step.
    for (const FaultPoint& point : pointsBeforeCommit) {
        const QString into = test::newDatabase(QString("%1 in place/%2/QR.mdb").arg(root, point.name));
        ASSERT_EQ(engine.AddRecord(into, test::smallRecord().save(test::at("in/first.kqr")), nullptr, KeepSource),
                  Success);
        engine.CloseDatabase();
        killReplacing(into, changedRecord("again/first.kqr"), point);
        const std::string what = root.toStdString() + ": killed at " + point.name + " in place";
        EXPECT_THAT(test::missingStoredFiles(into), testing::IsEmpty()) << what;
        EXPECT_EQ(Sql(into).rows("SELECT RcdName FROM tblRecord"), (QList<QVariantList>{{"first.kqr"}})) << what;
        // The next filing into that store puts back what the killed one had set aside, when the rows still
        // describe it, and leaves no temporary file.
        ASSERT_EQ(engine.AddRecord(into,
                                   test::smallRecord(zek::test::SampleRecordSecond + 7).save(test::at("in/x.kqr")),
                                   nullptr, KeepSource),
                  Success)
            << what << ": " << qPrintable(engine.GetLastError());
        engine.CloseDatabase();
        expectRowsDescribeTheirFiles(into, what);
        EXPECT_THAT(QDir(QFileInfo(into).absolutePath() + "/Records/KDRV/KDRV-L1-240115-01")
                        .entryList({".ledra-*"}, QDir::Files | QDir::Hidden),
                    testing::IsEmpty())
            << what;
    }
}

/// On a volume without hard links, a filing killed between giving its copy the record's name and its commit: filed
/// again, the record takes back its own name, and nothing else is left in the store.
TEST_F(Filing, ARecordFiledAgainAfterAKillBeforeItsCommitTakesItsOwnName)
{
    ASSERT_EQ(file(test::smallRecord().save(test::at("in/first.kqr"))), Success);
    engine.CloseDatabase();
    const QString record = test::smallRecord(zek::test::SampleRecordSecond + 1).save(test::at("in/x-new.kqr"));
    refusesLinks() = true;
    EXPECT_EXIT(
        {
            cDBBase2 doomed;
            arm(doomed, {"commit", FilingStep::Commit}, [] {
                std::raise(SIGKILL);
                return false;
            });
            doomed.AddRecord(database, record, nullptr, KeepSource);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(QFileInfo::exists(storePath("x-new.kqr"))) << "the kill came after the copy took its name";
    EXPECT_EQ(file(record), Success) << qPrintable(engine.GetLastError());
    refusesLinks() = false;
    EXPECT_EQ(Sql(database).rows("SELECT RcdName FROM tblRecord ORDER BY rcd_id"),
              (QList<QVariantList>{{"first.kqr"}, {"x-new.kqr"}}));
    EXPECT_EQ(QDir(storePath("")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"first.kqr", "x-new.kqr"}));
}

/// A filing into one database of a folder, killed between putting the new file in place and its commit, leaves the
/// previous file set aside. A filing into another database of the folder that holds the same record leaves it there,
/// and the next filing into the first puts it back.
TEST_F(Filing, ASetAsideOfAKilledFilingWaitsForItsOwnDatabase)
{
    const QString a = test::newDatabase("pair/a.mdb");
    const QString b = test::newDatabase("pair/b.mdb");
    const QString store = sandbox().path("pair/Records/KDRV/KDRV-L1-240115-01");
    const QString source = test::smallRecord().save(test::at("in/x.kqr"));
    ASSERT_EQ(engine.AddRecord(a, source, nullptr, KeepSource), Success);
    QString theirs;
    ASSERT_EQ(engine.AddRecord(b, source, &theirs, KeepSource), Success);
    ASSERT_EQ(theirs, store + "/x (2).kqr");
    engine.CloseDatabase();

    killReplacing(b, changedRecord("again/x (2).kqr"), {"commit", FilingStep::Commit});
    const auto setAsides = [&] { return QDir(store).entryList({".ledra-*.previous"}, QDir::Files | QDir::Hidden); };
    ASSERT_EQ(setAsides().size(), 1);

    const auto fileAnother = [&](const QString& into, std::uint32_t second) {
        const QString other = test::smallRecord(second).save(test::at(QString("in/%1.kqr").arg(second)));
        EXPECT_EQ(engine.AddRecord(into, other, nullptr, KeepSource), Success) << qPrintable(engine.GetLastError());
        engine.CloseDatabase();
    };
    fileAnother(a, zek::test::SampleRecordSecond + 7);
    EXPECT_EQ(setAsides().size(), 1) << "a.mdb has the record too, but its file is as its row says";
    fileAnother(b, zek::test::SampleRecordSecond + 8);
    for (const QString& database : {a, b})
        expectRowsDescribeTheirFiles(database, qPrintable(QFileInfo(database).fileName()));
    EXPECT_EQ(contentsOf(theirs), contentsOf(source));
    EXPECT_THAT(QDir(store).entryList({".ledra-*"}, QDir::Files | QDir::Hidden), testing::IsEmpty());
}

/// Two databases in one folder share its store. Whatever moves between them, each row keeps a file of its own.
TEST_F(Filing, TwoDatabasesInOneFolderKeepEachTheirOwnFile)
{
    const QString a = test::newDatabase("shared/a.mdb");
    const QString b = test::newDatabase("shared/b.mdb");
    const QString store = sandbox().path("shared/Records/KDRV/KDRV-L1-240115-01") + '/';
    const QString source = test::smallRecord().save(test::at("in/kdrv_fault.kqr"));
    ASSERT_EQ(engine.AddRecord(a, source, nullptr, KeepSource), Success);

    // Transferred into the other database, then filed there again under a new name.
    QString name;
    QString transferred;
    ASSERT_EQ(engine.TransferRecord(a, b, 1, name, transferred), Success) << qPrintable(engine.GetLastError());
    EXPECT_EQ(transferred, store + "kdrv_fault (2).kqr");
    questions.answers = {Answer::Yes};
    const QString renamed = test::at("in/renamed.kqr");
    QFile::copy(source, renamed);
    ASSERT_EQ(engine.AddRecord(b, renamed, nullptr, KeepSource), Success) << qPrintable(engine.GetLastError());
    EXPECT_EQ(test::storedFiles(a), QStringList{store + "kdrv_fault.kqr"});
    EXPECT_EQ(test::storedFiles(b), QStringList{store + "renamed.kqr"});

    // One database's stored file, filed into the other, is copied and stays, even when sources are deleted.
    auto later = test::smallRecord(zek::test::SampleRecordSecond + 60);
    ASSERT_EQ(engine.AddRecord(b, later.save(test::at("in/later.kqr")), nullptr, KeepSource), Success);
    QString copied;
    ASSERT_EQ(engine.AddRecord(a, store + "later.kqr", &copied, DeleteSource), Success)
        << qPrintable(engine.GetLastError());
    EXPECT_EQ(copied, store + "later (2).kqr");

    for (const QString& database : {a, b}) {
        EXPECT_THAT(test::missingStoredFiles(database), testing::IsEmpty()) << qPrintable(database);
    }
    QStringList all = test::storedFiles(a) + test::storedFiles(b);
    all.sort();
    EXPECT_EQ(all.size(), QSet<QString>(all.begin(), all.end()).size()) << "no file is named by both";
    EXPECT_EQ(QDir(store).entryList(QDir::Files | QDir::Hidden).size(), all.size()) << qPrintable(all.join(", "));
}

/// Files that databases of one folder came to share before each got a copy of its own (a database copied beside
/// itself, or filed by another program) stay while any row of any of them names them; a database beside it that
/// cannot be read might, and keeps them too.
TEST_F(Filing, AFileThatAnotherDatabaseOfTheFolderNamesIsNeverDeleted)
{
    struct Case {
        const char* what;
        const char* refiledAs; ///< the source's name when the record is filed again
        const char* beside;    ///< what else lies beside the databases, written as it stands
        QByteArray besideContents;
        bool shared; ///< the copy of the database names the files too
        bool kept;   ///< the previous file is still there afterwards
    };
    const QByteArray damaged = QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\x5a');
    const QByteArray access = QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(200, 0);
    const Case cases[] = {
        {"shared, filed again under another name", "renamed.kqr", nullptr, {}, true, true},
        {"shared, filed again under its own name", "kdrv_fault.kqr", nullptr, {}, true, true},
        {"named by this one alone", "renamed.kqr", "notes.txt", "plain text", false, false},
        {"beside a damaged database", "renamed.kqr", "damaged.mdb", damaged, false, true},
        {"beside an Access database", "renamed.kqr", "old.mdb", access, false, true},
    };
    int folder = 0;
    for (const Case& entry : cases) {
        const QString a = test::newDatabase(QString("shared/%1/a.mdb").arg(++folder));
        const QString b = test::newDatabase(QString("shared/%1/b.mdb").arg(folder));
        const QString store = QFileInfo(a).absolutePath() + "/Records/KDRV/KDRV-L1-240115-01/";
        const QString source = test::smallRecord().save(test::at("in/kdrv_fault.kqr"));
        ASSERT_EQ(engine.AddRecord(a, source, nullptr, KeepSource), Success) << qPrintable(engine.GetLastError());
        engine.CloseDatabase();
        if (entry.shared) {
            QFile::remove(b);
            ASSERT_TRUE(QFile::copy(a, b));
        }
        if (entry.beside)
            sandbox().write(QString("shared/%1/%2").arg(folder).arg(entry.beside), entry.besideContents);
        const QByteArray before = contentsOf(store + "kdrv_fault.kqr");

        auto again = test::smallRecord();
        again.addEvent(1, "Late event");
        const QString refiled = again.save(test::at(QString("again/%1").arg(entry.refiledAs)));
        questions.answers = {Answer::Yes};
        QString stored;
        EXPECT_EQ(engine.AddRecord(a, refiled, &stored, KeepSource), Success)
            << entry.what << ": " << qPrintable(engine.GetLastError());
        engine.CloseDatabase();

        EXPECT_EQ(contentsOf(stored), contentsOf(refiled)) << entry.what;
        EXPECT_EQ(QFileInfo::exists(store + "kdrv_fault.kqr"), entry.kept) << entry.what;
        if (entry.kept) {
            EXPECT_NE(stored, store + "kdrv_fault.kqr") << entry.what;
            EXPECT_EQ(contentsOf(store + "kdrv_fault.kqr"), before) << entry.what;
        }
        for (const QString& database : {a, b}) {
            EXPECT_THAT(test::missingStoredFiles(database), testing::IsEmpty()) << entry.what;
        }
        EXPECT_EQ(test::storedFiles(b), entry.shared ? QStringList{store + "kdrv_fault.kqr"} : QStringList{})
            << entry.what;
    }
}

/// A record picked from another folder's store and filed here is copied; the file there stays, whatever the options
/// say, while that folder's database names it.
TEST_F(Filing, AFileOfAnotherFoldersStoreStaysWhenFiledHere)
{
    const QString other = test::newDatabase("other/QR.mdb");
    QString theirs;
    ASSERT_EQ(engine.AddRecord(other, test::smallRecord().save(test::at("in/a.kqr")), &theirs, KeepSource), Success);
    const QString unnamed = QFileInfo(theirs).absolutePath() + "/not filed.kqr";
    test::smallRecord(zek::test::SampleRecordSecond + 60).save(unnamed);

    for (const int flags : {int(DeleteSource), int(AskBeforeDeleting)}) {
        questions.answers = {Answer::Yes};
        QString ours;
        ASSERT_EQ(file(theirs, flags, &ours), Success) << qPrintable(engine.GetLastError());
        EXPECT_EQ(contentsOf(ours), contentsOf(theirs)) << flags;
        EXPECT_TRUE(QFileInfo::exists(theirs)) << flags;
        EXPECT_TRUE(questions.asked.isEmpty()) << flags;
        Sql(database).run("DELETE FROM tblRecord");
    }
    EXPECT_THAT(test::missingStoredFiles(other), testing::IsEmpty());

    // A file there that no row names is anybody's source file.
    ASSERT_EQ(file(unnamed, DeleteSource), Success) << qPrintable(engine.GetLastError());
    EXPECT_FALSE(QFileInfo::exists(unnamed));
}

/// The disk refuses to sync the copy of a new record, or the set-aside copy of a record replaced in place: the filing
/// fails and loses nothing, as only the system's own sync can tell.
TEST_F(Filing, ACopyThatTheDiskDidNotSyncIsNoFiledRecord)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    struct Case {
        const char* what;
        std::function<bool(const QString&)> refuses;
    };
    const Case cases[] = {
        {"the copy of a new record", [&](const QString& path) { return path == storePath("a.kqr"); }},
        {"the file set aside", [](const QString& path) { return path.endsWith(".previous"); }},
    };
    for (const Case& entry : cases) {
        const bool replacing = QFileInfo::exists(storePath("a.kqr"));
        const QString record = replacing ? changedRecord("again/a.kqr") : source;
        const auto before = test::treeOf(sandbox().path("Records"));
        const auto rowsBefore = Sql(database).rows("SELECT * FROM tblRecord");
        questions.answers = {Answer::Yes};
        refusedSyncs() = entry.refuses;
        const short result = file(record);
        refusedSyncs() = {};
        EXPECT_EQ(result, Failure) << entry.what;
        EXPECT_THAT(engine.GetLastError().toStdString(), StartsWith("unable to copy the file")) << entry.what;
        EXPECT_EQ(test::treeOf(sandbox().path("Records")), before) << entry.what;
        EXPECT_EQ(Sql(database).rows("SELECT * FROM tblRecord"), rowsBefore) << entry.what;

        // Synced, it is filed: the first as a new record, for the second case to replace it in place.
        questions.answers = {Answer::Yes};
        ASSERT_EQ(file(record), Success) << entry.what << ": " << qPrintable(engine.GetLastError());
        EXPECT_EQ(contentsOf(storePath("a.kqr")), contentsOf(record)) << entry.what;
    }
}

/// A replaced file that stayed while another database of the folder could not be read, locked by another program
/// for longer than a look waits, goes with a later filing once no database names it; one that the other names stays.
/// On a volume without hard links, a note names it for the later filing, which leaves alone another file that has
/// taken its name meanwhile, such as another program's copy not yet committed.
TEST_F(Filing, AReplacedFileKeptForADatabaseThatCouldNotBeReadIsSettledLater)
{
    using namespace std::chrono_literals;
    struct Case {
        const char* what;
        bool hardLinks;
        bool named;      ///< b.mdb names the replaced file too
        bool takenLater; ///< another file has the replaced file's name by the later filing
    };
    const Case cases[] = {
        {"hard links", true, false, false},
        {"hard links, named", true, true, false},
        {"no hard links", false, false, false},
        {"no hard links, named", false, true, false},
        {"no hard links, name taken", false, false, true},
    };
    int folder = 0;
    for (const Case& entry : cases) {
        const QString a = test::newDatabase(QString("kept/%1/a.mdb").arg(++folder));
        const QString b = test::newDatabase(QString("kept/%1/b.mdb").arg(folder));
        const QString store = QFileInfo(a).absolutePath() + "/Records/KDRV/KDRV-L1-240115-01";
        ASSERT_EQ(engine.AddRecord(a, test::smallRecord().save(test::at("in/first.kqr")), nullptr, KeepSource),
                  Success);
        engine.CloseDatabase();
        if (entry.named) {
            QFile::remove(b);
            ASSERT_TRUE(QFile::copy(a, b));
        }
        refusesLinks() = !entry.hardLinks;
        sandbox().prompts.messages.clear();
        {
            Sql holder(b);
            ASSERT_TRUE(holder.run("BEGIN EXCLUSIVE"));
            const auto tally = std::make_shared<LockWait::Tally>();
            engine.setLockWait({1s, {}, {}, tally});
            questions.answers = {Answer::Yes};
            // Of the same name: the look whether b.mdb names the old file, before the copy, waits too.
            ASSERT_EQ(engine.AddRecord(a, changedRecord("again/first.kqr"), nullptr, KeepSource), Success)
                << qPrintable(engine.GetLastError());
            engine.CloseDatabase();
            EXPECT_TRUE(QFileInfo::exists(store + "/first.kqr")) << "b.mdb could not be read, and might name it";
            EXPECT_EQ(test::storedFiles(a), QStringList{store + "/first (2).kqr"}) << entry.what;
            EXPECT_FALSE(tally->gaveUp) << "the lock on b.mdb is none of a.mdb's; " << entry.what;
            EXPECT_EQ(tally->waitedMs, 0) << entry.what;
            ASSERT_EQ(sandbox().prompts.texts().size(), 1) << entry.what;
            EXPECT_EQ(
                sandbox().prompts.texts().first(),
                "The database '" + b +
                    "' could not be read just now, so files that its rows may name are kept "
                    "in the record store, such as '" +
                    store +
                    "/first.kqr', which a record replaced. A later "
                    "filing into that store removes them once that database can be read and names them no longer.")
                << entry.what;
            if (folder == 1) {
                // Told once for each database while the engine lives, however many records it replaces.
                auto third = test::smallRecord();
                third.addEvent(1, "Late event");
                third.addEvent(2, "Later event");
                questions.answers = {Answer::Yes};
                ASSERT_EQ(engine.AddRecord(a, third.save(test::at("again/first.kqr")), nullptr, KeepSource), Success)
                    << qPrintable(engine.GetLastError());
                engine.CloseDatabase();
                EXPECT_EQ(sandbox().prompts.texts().size(), 1);
            }
            holder.run("ROLLBACK");
        }
        const QString takenBy = "another program's copy";
        if (entry.takenLater) {
            QFile::remove(store + "/first.kqr");
            QFile taken(store + "/first.kqr");
            ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
            taken.write(takenBy.toUtf8());
        }
        engine.setLockWait({});
        cDBBase2 later;
        ASSERT_EQ(later.AddRecord(a,
                                  test::smallRecord(zek::test::SampleRecordSecond + 5).save(test::at("in/third.kqr")),
                                  nullptr, KeepSource),
                  Success);
        refusesLinks() = false;
        EXPECT_EQ(unnamedFilesOf(store, {a, b}), entry.takenLater ? QStringList{"first.kqr"} : QStringList{})
            << entry.what;
        EXPECT_EQ(QFileInfo::exists(store + "/first.kqr"), entry.named || entry.takenLater) << entry.what;
        if (entry.takenLater) {
            EXPECT_EQ(contentsOf(store + "/first.kqr"), takenBy.toUtf8()) << entry.what;
        }
        for (const QString& database : {a, b})
            EXPECT_THAT(test::missingStoredFiles(database), testing::IsEmpty()) << entry.what;
    }
}

/// A program killed in its transaction leaves a journal beside its database of the folder, which a look rolls back,
/// as the next program to open that database would: the database is read again, and the replaced file that it does
/// not name is replaced in place, untold.
TEST_F(Filing, AJournalThatAKilledProgramLeftIsRolledBackByALook)
{
    const QString a = test::newDatabase("journal/a.mdb");
    const QString b = test::newDatabase("journal/b.mdb");
    const QString store = QFileInfo(a).absolutePath() + "/Records/KDRV/KDRV-L1-240115-01";
    ASSERT_EQ(engine.AddRecord(a, test::smallRecord().save(test::at("in/first.kqr")), nullptr, KeepSource), Success);
    engine.CloseDatabase();
    EXPECT_EXIT(
        {
            // With a cache of one page the transaction writes into the database before its commit, after putting
            // the pages that it changes in the journal.
            Sql killed(b);
            killed.run("PRAGMA cache_size = 1");
            killed.run("BEGIN");
            for (int row = 0; row < 200; ++row)
                killed.run("INSERT INTO tblDatabases (Name, AccessTime, DefaultDb) VALUES (?, '', 0)",
                           {QString("killed %1 ").arg(row).repeated(20)});
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFileInfo::exists(b + "-journal"));

    questions.answers = {Answer::Yes};
    const QString again = changedRecord("again/first.kqr");
    ASSERT_EQ(engine.AddRecord(a, again, nullptr, KeepSource), Success) << qPrintable(engine.GetLastError());
    engine.CloseDatabase();
    EXPECT_EQ(QDir(store).entryList(QDir::Files | QDir::Hidden), QStringList{"first.kqr"});
    EXPECT_EQ(contentsOf(store + "/first.kqr"), contentsOf(again));
    EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(b + "-journal"));
    EXPECT_EQ(Sql(b).value("SELECT count(*) FROM tblDatabases WHERE Name LIKE 'killed%'"), 0);
}

/// Records picked from another folder's store are filed here with "always delete" while another program holds that
/// folder's database: the batch goes on, spends none of its wait for this database's lock, and keeps the sources.
TEST_F(Filing, ALockOnAnotherFoldersDatabaseIsNotThisDatabasesLock)
{
    using namespace std::chrono_literals;
    const QString other = test::newDatabase("other/QR.mdb");
    QStringList theirs;
    for (std::uint32_t second : {zek::test::SampleRecordSecond, zek::test::SampleRecordSecond + 1}) {
        QString stored;
        ASSERT_EQ(engine.AddRecord(other, test::smallRecord(second).save(test::at(QString("in/%1.kqr").arg(second))),
                                   &stored, KeepSource),
                  Success);
        theirs.append(stored);
    }
    engine.CloseDatabase();
    Sql holder(other);
    ASSERT_TRUE(holder.run("BEGIN EXCLUSIVE"));
    const auto tally = std::make_shared<LockWait::Tally>();
    QStringList waitedFor;
    engine.setLockWait({2s, {}, [&](const QString& database) { waitedFor.append(database); }, tally});

    for (const QString& record : theirs) {
        QString ours;
        EXPECT_EQ(file(record, DeleteSource, &ours), Success) << qPrintable(engine.GetLastError());
        EXPECT_EQ(contentsOf(ours), contentsOf(record));
        EXPECT_TRUE(QFileInfo::exists(record)) << "the other database might name it";
    }
    EXPECT_FALSE(tally->gaveUp);
    EXPECT_EQ(tally->waitedMs, 0);
    EXPECT_EQ(waitedFor, QStringList{other}) << "a wait names the database waited for, once for the batch";
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 2);
    holder.run("ROLLBACK");
}

/// A name that the file system just takes, filed a second time, gets a free name that it takes too, also where the
/// volume counts characters and tells a limit in bytes far above them.
TEST_F(Filing, ANameOfTheLongestLengthFiledTwiceGetsAFreeNameThatFits)
{
    struct Case {
        QString name;
        bool countingCharacters;
    };
    const Case cases[] = {{QString(250, 'x') + ".kqr", false},
                          {QString(125, QChar(0xe9)) + ".kqr", false},
                          {QString(250, 'y') + ".kqr", true}};
    std::uint32_t second = zek::test::SampleRecordSecond;
    for (const auto& [name, countingCharacters] : cases) {
        ASSERT_EQ(QFile::encodeName(name).size(), 254);
        countsCharacters() = countingCharacters;
        QString first;
        ASSERT_EQ(file(test::smallRecord(++second).save(test::at("in/1/" + name)), KeepSource, &first), Success)
            << qPrintable(engine.GetLastError());
        EXPECT_EQ(first, storePath(name));
        // The second source goes once filed: the name under which it waits for its deletion fits as well.
        const QString again = test::smallRecord(++second).save(test::at("in/2/" + name));
        const QByteArray bytes = contentsOf(again);
        QString stored;
        ASSERT_EQ(file(again, DeleteSource, &stored), Success) << qPrintable(engine.GetLastError());
        const QString storedName = QFileInfo(stored).fileName();
        EXPECT_LE(QFile::encodeName(storedName).size(), 255);
        EXPECT_TRUE(storedName.endsWith(" (2).kqr")) << qPrintable(storedName);
        EXPECT_TRUE(name.startsWith(storedName.chopped(8))) << qPrintable(storedName);
        EXPECT_EQ(contentsOf(stored), bytes);
        EXPECT_THAT(QDir(test::at("in/2")).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
        EXPECT_EQ(contentsOf(first), contentsOf(test::at("in/1/" + name)));
        countsCharacters() = false;
    }
    EXPECT_THAT(test::missingStoredFiles(database), testing::IsEmpty());
}

/// A new database opened for the first time on a full disk: the text says what kept its saved query out.
TEST_F(Filing, AFullDiskAtANewDatabasesFirstOpenIsTold)
{
    const QString source = test::smallRecord().save(test::at("in/a.kqr"));
    short result = Success;
    {
        const zek::test::FullDisk full;
        result = file(source);
    }
    EXPECT_EQ(result, Failure);
    // This disk takes no write past its first bytes, which the database hears of as an I/O error; a disk that is
    // really full says "(13) database or disk is full".
    EXPECT_THAT(engine.GetLastError().toStdString(),
                testing::MatchesRegex("unabled to create qryRecordExists query definition: \\([0-9]+\\) .+"));
    EXPECT_EQ(Sql(database).value("SELECT count(*) FROM tblRecord"), 0);
    EXPECT_EQ(file(source), Success) << qPrintable(engine.GetLastError());
}

} // namespace
} // namespace zek::ledra
