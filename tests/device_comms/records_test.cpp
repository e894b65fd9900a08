#include "device_comms/linked_recorder.h"
#include "device_comms/services/ied_record.h"
#include "platform/core/registry/registry.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>

#include <sys/resource.h>

namespace zek::linkwell {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(Records, AreListedInPagesInTheLayoutOfTheirFirmware)
{
    for (const auto& [version, requestSize, level] : {std::tuple(8, 14, 24.0F), {7, 10, -1.0F}}) {
        LinkedRecorder link({.commVersion = version});
        for (std::uint32_t seconds = 1; seconds <= 120; ++seconds)
            link.recorder.addRecord(seconds, 4, {}, 10);
        cIEDrecord records(device);
        RecordPage page;
        ASSERT_EQ(records.GetFirst(50, page), 0);
        EXPECT_EQ(page.remaining, 70);
        EXPECT_EQ(page.storageLevel, level);
        ASSERT_EQ(records.GetNext(page.ids.back(), 50, page), 0);
        EXPECT_EQ(page.remaining, 20);
        ASSERT_EQ(records.GetNext(page.ids.back(), 50, page), 146);
        EXPECT_EQ(page.remaining, 0);
        ASSERT_EQ(page.ids.size(), 20U);
        EXPECT_EQ(page.ids.front(), (sRcdIdentifier{20, 4}));
        EXPECT_EQ(records.GetNext(page.ids.back(), 50, page), 146);
        EXPECT_EQ(link.recorder.requestData("RCRDGIDS").first().size(), requestSize);
        EXPECT_EQ(records.DeleteRecord({20, 4}), 0);
    }
}

TEST(Records, AreTriggeredDescribedAndDeleted)
{
    LinkedRecorder link;
    link.recorder.addRecord(1'049'522'828, 9 << 6);
    cIEDrecord records(device);
    QStringList events;
    EXPECT_EQ(records.GetEventList({1'049'522'828, 9 << 6}, events), 0);
    EXPECT_THAT(events, ElementsAre("01:2003-04-05 06:07:08 .009 -- Trigger",
                                    "02:2003-04-05 06:07:08 .026 -- Line protection: Trip",
                                    "03:2003-04-05 06:07:08 .071 -- Breaker 52a: Open"));
    EXPECT_EQ(records.GetEventList({5, 5}, events), 3);

    std::vector<sRcdIdentifier> ids{{}, {5, 5}, {}};
    ASSERT_EQ(records.StartHighSpeedRecord(ids[0]), 0);
    ASSERT_EQ(records.StartLowSpeedRecord(ids[2]), 0);
    EXPECT_EQ(ids[2].kind(), RecordKind::LowSpeed);
    RecordSummary summary;
    EXPECT_EQ(records.GetGlimmet(ids[0], summary), 0);
    EXPECT_EQ(summary.name, "Simulator");
    EXPECT_EQ(summary.version, 10);

    EXPECT_EQ(records.DeleteRecordList(ids), 0x0187);
    EXPECT_THAT(ids, ElementsAre(sRcdIdentifier{5, 5}));
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("IED returned FALSE"));
    EXPECT_EQ(link.recorder.records().size(), 1);
    EXPECT_EQ(records.DeleteAllRecords(), 0);
    EXPECT_TRUE(link.recorder.records().isEmpty());
}

class RecordFetch : public testing::Test {
protected:
    RecordFetch()
    {
        for (const sRcdIdentifier& id : ids)
            link.recorder.addRecord(id.seconds, id.fraction, {}, 300'000);
        sandbox().write("local/2", "older copy");
    }

    QString remote(int index) { return link.recorder.localPath("/records/" + ids[size_t(index)].fileName()); }
    static QString local(const char* name) { return sandbox().path("local") + '/' + name; }
    static QStringList localFiles() { return QDir(local("")).entryList(QDir::Files | QDir::Hidden); }

    LinkedRecorder link;
    cIEDrecord records{device};
    const std::vector<sRcdIdentifier> ids{{1'000'000'000, 69}, {1'000'000'001, 4}, {1'000'000'002, 4}};
    QStringList paths{local("1"), local("2"), local("3")};
};

TEST_F(RecordFetch, GoesOnPastAMissingRecord)
{
    QFile::remove(remote(1));
    EXPECT_EQ(records.GetRecords(ids, paths), 0);
    EXPECT_TRUE(paths[1].startsWith("550"));
    EXPECT_TRUE(contentsOf(paths[0]) == contentsOf(remote(0)));
    EXPECT_TRUE(contentsOf(paths[2]) == contentsOf(remote(2)));
    EXPECT_EQ(contentsOf(local("2")), "older copy");
    EXPECT_THAT(records.lastTransfer().done, ElementsAre(true, false, true));
    EXPECT_THAT(link.recorder.ftpCommands(),
                IsSupersetOf({"USER Ftp", "PASV", "TYPE I", "RETR /records/3B9ACA000045", "QUIT"}));
    EXPECT_EQ(link.recorder.ftpCommands().count("USER Ftp"), 1);
    EXPECT_EQ(sandbox().prompts.texts(), QStringList());

    QString path = local("2");
    EXPECT_EQ(cIEDrecord(device).GetRecord(ids[1], path), 146);
    EXPECT_EQ(path, "");
    path = local("2");
    EXPECT_EQ(cIEDrecord(device).GetRecord(ids[0], path), 0);
    EXPECT_TRUE(contentsOf(path) == contentsOf(remote(0)));
}

TEST_F(RecordFetch, ACutDownloadLeavesTheOlderCopy)
{
    link.recorder.planDownloadFault(ids[1].fileName(), DownloadFault::Cut, 100'000);
    EXPECT_EQ(records.GetRecords(ids, paths), 0);
    EXPECT_THAT(paths, ElementsAre(local("1"), marker::cutOff, marker::notTried));
    EXPECT_THAT(localFiles(), ElementsAre("1", "2"));
    EXPECT_EQ(contentsOf(local("2")), "older copy");
    EXPECT_EQ(sandbox().prompts.messages.size(), 1U);
    EXPECT_TRUE(records.IsConnected());
}

TEST_F(RecordFetch, ACancelledDownloadIsNotKeptThoughTheServerHasConfirmedIt)
{
    link.recorder.planDownloadFault(ids[1].fileName(), DownloadFault::StallConfirmed, 1000);
    const WindowWatcher user([](QDialog& window) {
        if (window.findChild<QProgressBar*>("totalBar")->value() == 200) {
            zek::pause(200ms);
            window.reject();
        }
    });
    records.GetRecords(ids, paths);
    EXPECT_THAT(records.lastTransfer().done, ElementsAre(true, false, false));
    EXPECT_EQ(contentsOf(local("2")), "older copy");
}

TEST_F(RecordFetch, ABrokenConnectionCountsAsALostLink)
{
    link.recorder.planDownloadFault(ids[1].fileName(), DownloadFault::Reset, 100'000);
    EXPECT_EQ(records.GetRecords(ids, paths), 0);
    EXPECT_THAT(paths, ElementsAre(local("1"), marker::cutOff, marker::notTried));
    EXPECT_EQ(contentsOf(local("2")), "older copy");
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("FTP Error : transfer interrupted"));
    EXPECT_FALSE(records.IsConnected());
    EXPECT_EQ(link.status.text(), "Not Connected");
}

TEST_F(RecordFetch, AFullDiskIsNamedFirst)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{100'000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    records.GetRecords(ids, paths);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(paths.value(0), marker::cannotWrite);
    const QString first = sandbox().prompts.texts().value(0);
    EXPECT_TRUE(first.startsWith("Unable to write to local file " + local("1"))) << first.toStdString();
    EXPECT_THAT(localFiles(), ElementsAre("2"));
}

// The seconds are the suite's, which the test runs twenty times as fast.
TEST_F(RecordFetch, TheProgressWindowCountsTheSecondsOfASilentRecorder)
{
    link.recorder.planDownloadFault(ids[0].fileName(), DownloadFault::Hang, 1000);
    sandbox().speedUpClock(20);
    QStringList waits;
    const WindowWatcher user([&](QDialog& window) {
        if (const QString text = window.findChild<QLabel*>("waitText")->text(); waits.value(waits.size() - 1) != text)
            waits << text;
    });
    records.GetRecords(ids, paths);
    link.recorder.resume();
    EXPECT_THAT(paths, ElementsAre(marker::timedOut, marker::notTried, marker::notTried));
    const QStringList counted = waits.filter(QRegularExpression("^Waiting for the IED to answer, \\d+ s$"));
    ASSERT_GE(counted.size(), 5) << waits.join('|').toStdString();
    EXPECT_EQ(counted.front(), "Waiting for the IED to answer, 3 s");
    EXPECT_THAT(counted.back().split(' ').value(6).toInt(), testing::AllOf(testing::Ge(15), testing::Le(20)));
}

TEST_F(RecordFetch, MarksEveryRecordWhenTheTransferCannotStart)
{
    QStringList first = paths;
    link.recorder.planFault("RCRDGPTH", ReplyFault::Short, 0);
    EXPECT_EQ(records.GetRecords(ids, first), 144);
    EXPECT_THAT(first, ElementsAre("7", "7", "7"));

    RegistryKey::user("SOFTWARE\\ZEK\\VORAN Bridgedeck").setText("FtpPassword", "wrong");
    records.GetRecords(ids, paths);
    EXPECT_THAT(paths, ElementsAre("7", "7", "7"));
    EXPECT_TRUE(sandbox().prompts.texts().value(0).startsWith("Ftp Failed: 530"));
}

TEST_F(RecordFetch, NeitherABadNameNorABadFolderDoesHarm)
{
    const QString name = "/records/" + ids[0].fileName();
    paths[2] = local("no folder/3");
    EXPECT_EQ(records.GetFiles("Title", {"x\r\nDELE " + name, name, name}, paths), 0);
    EXPECT_THAT(paths, ElementsAre(marker::failed, local("2"), marker::cannotWrite));
    EXPECT_EQ(records.DeleteFileA("Title", "x\nDELE " + name), result::FtpFailed);
    EXPECT_TRUE(QFile::exists(remote(0)));

    EXPECT_EQ(records.DeleteFiles("Title", {name, "/records/" + ids[1].fileName()}), 0);
    EXPECT_FALSE(QFile::exists(remote(0)) || QFile::exists(remote(1)));
    // A failure is no cancel, and only the user's Cancel is one.
    EXPECT_EQ(records.DeleteFileA("Title", name), result::FtpFailed);
    const QString last = "/records/" + ids[2].fileName();
    EXPECT_EQ(records.DeleteFiles("Title", {name, last}), result::FtpFailed);
    link.recorder.hang();
    {
        const WindowWatcher user([](QDialog& window) { window.reject(); });
        EXPECT_EQ(records.DeleteFiles("Title", {last}), result::Cancelled);
    }
    link.recorder.resume();
    EXPECT_TRUE(QFile::exists(remote(2)));
}

} // namespace
} // namespace zek::linkwell
