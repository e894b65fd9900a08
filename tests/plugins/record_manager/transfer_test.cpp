#include "plugins/record_manager/record_manager_fixture.h"

#include "platform/core/bytes.h"
#include "record_file/generic_record.h"
#include "support/read_only_documents.h"
#include "support/waiting_user.h"

#include <QLabel>
#include <QScopeGuard>

#include <optional>

#include <csignal>
#include <sys/resource.h>

namespace zek::stackroom {
namespace {

using test::DownloadFault;

TEST_F(RecordManager, GetStoresTheRecordByteForByte)
{
    const cRcdTime key{{baseSecond, 0x0045}};
    const QByteArray contents = bytesOf(smallRecord(key));
    recorder.addRecord(key.seconds, key.fraction, contents);
    open();
    selectRemote();
    click("get");
    EXPECT_EQ(contentsOf(localPath(key)), contents);
    EXPECT_THAT(localFiles(), ElementsAre("2001-09-09-01.46.40.001F2.vrr"));
    EXPECT_THAT(rows("Local"), ElementsAre("2001-09-09-01.46.40.001F2"));
    EXPECT_FALSE(rows("On IED").front().endsWith('*'));
    EXPECT_EQ(label("recordName"), localFiles().front());
    EXPECT_EQ(recorder.records().size(), 1);
}

TEST_F(RecordManager, GetAndDeleteErasesOnlyWhatArrivedWhole)
{
    const auto keys = addRecords(5);
    QByteArray damaged = bytesOf(smallRecord(keys[3]));
    damaged[600] = char(~damaged[600]);
    recorder.addRecord(keys[3].seconds, keys[3].fraction, damaged);
    open();
    QFile::remove(recorder.localPath("/records/" + keys[1].fileName()));
    recorder.planFault("RCRDERSL", test::ReplyFault::Refuse);
    selectRemote();
    click("getAndDelete");

    EXPECT_THAT(localFiles(), ElementsAre(keys[0].GetLocalName(), keys[2].GetLocalName(), keys[4].GetLocalName()));
    EXPECT_THAT(recorder.records(), ElementsAre(keys[0].fileName(), keys[1].fileName(), keys[3].fileName()));
    EXPECT_THAT(failures, ElementsAre(keys[1].GetLocalName() + ": Remote file no longer exists",
                                      keys[3].GetLocalName() + ": Unable to write to local file"));
    ASSERT_EQ(rows("On IED").size(), 2);
    EXPECT_TRUE(rows("On IED")[0].endsWith("01:46:44.001"));
    EXPECT_TRUE(rows("On IED")[1].endsWith("01:46:41.001*"));
}

// The delete of a record that arrived whole is counted in a window with a Cancel. A Cancel leaves the link serving and
// asks for no further delete; the record is told as in doubt, stays in the list, and the next listing reads it back.
TEST_F(RecordManager, GetAndDeleteCountsTheDeleteAndACancelIsToldAsInDoubt)
{
    const auto keys = addRecords(2);
    open();
    selectRemote();
    recorder.planFault("RCRDERSL", test::ReplyFault::Late);
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    const QStringList seen = clickAndCancelTheWait("getAndDelete", "Please Wait");
    EXPECT_TRUE(
        zek::test::WaitingUser::sawCountTo(seen, "Deleting Record on IED\n\nWaiting for the IED to answer, 3 s"))
        << seen.join('|').toStdString();
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("The wait for the IED to confirm the delete was cancelled: it may or may not have deleted "
                            "the records. The list says which once it is read again."));
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    EXPECT_THAT(localFiles(), ElementsAre(keys[0].GetLocalName(), keys[1].GetLocalName()));
    EXPECT_EQ(rows("On IED").size(), 2U) << "the list waits for the recorder";

    recorder.resume();
    sandbox().prompts.messages.clear();
    click("refresh");
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U) << qPrintable(sandbox().prompts.texts().join('\n'));
    EXPECT_EQ(sandbox().prompts.messages[0].text,
              "The delete that the IED did not confirm before the wait for it was cancelled was carried out: the IED "
              "no longer holds the 1 record(s).");
    EXPECT_EQ(sandbox().prompts.messages[0].icon, prompts::Icon::Information);
    EXPECT_EQ(recorder.records().size(), 1);
}

TEST_F(RecordManager, ADownloadNeverReplacesAnotherRecord)
{
    const cRcdTime key = addRecords(1).front();
    const QByteArray other = contentsOf(smallRecord(faultKey(77)).save(localPath(key)));
    open();
    selectRemote();
    click("getAndDelete");
    EXPECT_EQ(contentsOf(localPath(key)), other);
    EXPECT_THAT(rows("Local"), ElementsAre("2001-09-09-01.46.40.001F1", "2001-09-09-01.46.40.001F1 (2)"));
}

/// `DiskFullAndNoLog`: the documents folder takes no error log either.
enum class Mishap { Cut, Reset, DiskFull, DiskFullAndNoLog, Cancel };

/// The mishap, the record of three that it strikes, and after how many bytes.
struct InterruptedTransfer : RecordManager, testing::WithParamInterface<std::tuple<Mishap, std::pair<int, int>>> {};

TEST_P(InterruptedTransfer, LosesNothing)
{
    const Mishap mishap = std::get<0>(GetParam());
    const auto [victim, bytes] = std::get<1>(GetParam());
    const auto keys = addRecords(3);
    const QString victimName = keys[victim].fileName();
    test::RecordBuilder large = smallRecord(keys[victim]);
    large.settings = QByteArray(100'000, 'x');
    recorder.addRecord(keys[victim].seconds, keys[victim].fraction, bytesOf(large));
    std::vector<QByteArray> originals;
    for (const cRcdTime& key : keys)
        originals.push_back(contentsOf(recorder.localPath("/records/" + key.fileName())));
    open();
    selectRemote();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto restoreLimit = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    std::optional<test::ReadOnlyDocuments> noLog;
    if (mishap == Mishap::DiskFullAndNoLog)
        noLog.emplace();
    if (mishap == Mishap::DiskFull || mishap == Mishap::DiskFullAndNoLog) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{rlim_t(std::max(bytes, 30'000)), usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    } else if (mishap == Mishap::Cancel) {
        recorder.planDownloadFault(victimName, DownloadFault::Stall, bytes);
        duringDownload = [&](QDialog& progress) {
            if (test::control<QLabel>(progress, "currentText").text().endsWith(victimName))
                progress.reject();
        };
    } else {
        recorder.planDownloadFault(victimName, mishap == Mishap::Cut ? DownloadFault::Cut : DownloadFault::Reset,
                                   bytes);
    }
    click("getAndDelete");

    // Hidden files count: none that arrived is left under the name it was fetched to.
    EXPECT_EQ(localFiles().size(), victim);
    EXPECT_EQ(failures.size(), 3 - victim);
    for (int position = 0; position < 3; ++position) {
        const cRcdTime& key = keys[position];
        const QString kept = position < victim ? localPath(key) : recorder.localPath("/records/" + key.fileName());
        EXPECT_EQ(contentsOf(kept), originals[position]) << position;
    }
}

INSTANTIATE_TEST_SUITE_P(GetAndDelete, InterruptedTransfer,
                         testing::Combine(testing::Values(Mishap::Cut, Mishap::Reset, Mishap::DiskFull,
                                                          Mishap::DiskFullAndNoLog, Mishap::Cancel),
                                          testing::Values(std::pair(0, 1), std::pair(1, 50'000),
                                                          std::pair(2, 100'000))));

struct Group : RecordManager {
    Group()
    {
        document.mCurrentIED.generation = keelson::CooperativeGroup;
        document.mCurrentIED.cooperativeFlags =
            keelson::CooperativeEnabled | keelson::Member2InUse | keelson::Member3InUse;
        document.mCurrentIED.memberAddresses = {0x7F000002, 0x7F000003, 0};
        put(recorder, smallRecord(key));
        put(member2, smallRecord(key));
        put(member3, smallRecord(key, 2880));
    }

    void put(test::SimRecorder& target, const test::RecordBuilder& record) const
    {
        target.addRecord(key.seconds, key.fraction, bytesOf(record));
    }

    void run(const char* button)
    {
        open();
        selectRemote();
        click(button);
    }

    QStringList channelNames() const
    {
        QStringList names;
        const auto headers = orsel::cGenericRecord("test", localPath(key)).GetChanHdrs();
        for (const auto& header : headers.value())
            names << header.name;
        return names;
    }

    const cRcdTime key = faultKey();
    test::SimRecorder member2{{.address = "127.0.0.2"}};
    test::SimRecorder member3{{.address = "127.0.0.3"}};
};

TEST_F(Group, OnlyMembersThatWereMergedErase)
{
    run("getAndDelete");
    EXPECT_THAT(channelNames(), ElementsAre("1: VA", "2: VA"));
    EXPECT_THAT(localFiles(), ElementsAre(key.GetLocalName()));
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Record combining is partially successful due to following reason(s) : \n\nCooperative "
                            "member 3 recorder sample rate does not match with the Master recorder sample rate\n"));
    EXPECT_THAT(recorder.records(), IsEmpty());
    EXPECT_THAT(member2.requestData("RCRDERSL"),
                ElementsAre(ByteWriter().u16(1).zeros(6).u32(key.seconds).u16(key.fraction).take()));
    EXPECT_THAT(member3.requestData("RCRDERSL"), IsEmpty());
}

TEST_F(Group, AMemberWhoseFileIsBrokenKeepsIt)
{
    member2.addRecord(key.seconds, key.fraction);
    put(member3, smallRecord(key));
    run("getAndDelete");
    EXPECT_THAT(channelNames(), ElementsAre("1: VA", "3: VA"));
    EXPECT_EQ(member2.records().size(), 1);
    EXPECT_THAT(member3.records(), IsEmpty());
}

TEST_F(Group, AMemberThatCannotBeReachedIsLeftOutWithoutAMessage)
{
    document.mCurrentIED.memberAddresses[1] = 0x7F000009;
    run("getAndDelete");
    EXPECT_THAT(channelNames(), ElementsAre("1: VA", "2: VA"));
    EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
}

TEST_F(Group, AnUnsynchronisedMasterLeavesEveryMemberOut)
{
    test::RecordBuilder unsynchronised = smallRecord(key);
    unsynchronised.time.irigSync = 0;
    put(recorder, unsynchronised);
    run("graph");
    EXPECT_THAT(channelNames(), ElementsAre("1: VA"));
    EXPECT_THAT(document.graphed, ElementsAre(localPath(key)));
    EXPECT_TRUE(sandbox().prompts.texts().value(0).contains("Master recorder is not synchronized with IRIG-B signal"));
}

TEST_F(Group, AnAbortedCombinationKeepsNothingAndErasesNothing)
{
    member3.planDownloadFault(key.fileName(), DownloadFault::Reset, 100);
    run("getAndDelete");
    EXPECT_TRUE(sandbox().prompts.texts().contains("Record combining aborted\n"));
    EXPECT_THAT(localFiles(), IsEmpty());
    EXPECT_EQ(recorder.records().size() + member2.records().size() + member3.records().size(), 3);
}

TEST_F(Group, APlainDeleteAsksEveryMember)
{
    run("delete");
    EXPECT_EQ(recorder.records().size() + member2.records().size() + member3.records().size(), 0);
    EXPECT_FALSE(control<QLabel>("recordCount").isVisible());
}

// A member that takes the erase and does not answer may have carried it out: it is told in doubt, for each way of
// erasing, and no other member is left out for it.
TEST_F(Group, AMemberThatDoesNotAnswerTheEraseIsToldInDoubt)
{
    sandbox().speedUpClock(20);
    member2.planFault("RCRDERSL", test::ReplyFault::Late);
    run("delete");
    member2.resume();
    EXPECT_THAT(
        sandbox().prompts.texts(),
        testing::Contains("Cooperative member 2 did not confirm the deletion: the record may still be there, or may "
                          "have been deleted."));
    EXPECT_THAT(recorder.records(), IsEmpty());
    EXPECT_THAT(member2.records(), IsEmpty()) << "carried out all the same";
    EXPECT_THAT(member3.records(), IsEmpty());
}

} // namespace
} // namespace zek::stackroom
