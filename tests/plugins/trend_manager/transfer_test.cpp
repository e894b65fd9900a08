#include "plugins/trend_manager/trend_fixture.h"

#include "support/waiting_user.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace zek::drifter {
namespace {

using test::DownloadFault;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto TransferFailed = "An error has occurred transferring Trend file(s) from the IED.";
constexpr auto UnconfirmedDelete = "The IED stopped answering before it confirmed the delete: it may or may not have "
                                   "deleted the trend files. The trend manager says which once it lists the IED's "
                                   "files again.";
constexpr auto IncompleteCopy = "The local copy of one or more trend files is incomplete, so the IED keeps its copy: "
                                "Get offers the file again.";

TrendFileId dayFile(int day, std::uint8_t folder = 3)
{
    const std::uint32_t seconds = Aug11 + std::uint32_t(day) * Day;
    return {seconds, 0x1A2B, 5, folder, weekdayOf(seconds)};
}

QString remoteNameOf(const TrendFileId& id)
{
    return nameOf(id).chopped(4);
}

/// Three days of one channel on the recorder, of which none is local yet.
struct ThreeDays : TrendModelTest {
    ThreeDays()
    {
        for (int day = 0; day < 3; ++day) {
            days.push_back(dayFile(day));
            addRemote(Week, 3, days.back(), Channel);
        }
    }

    ChannelSelection selection() const { return {&channel("Feeder1:IaMag")}; }
    /// Rejects the download's progress window once it shows that file.
    void cancelAt(const QString& remoteName)
    {
        QObject::disconnect(&m_user, &QTimer::timeout, nullptr, nullptr);
        m_user.callOnTimeout([remoteName] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(window);
                auto* current = dialog ? dialog->findChild<QLabel*>("currentText") : nullptr;
                if (current && dialog->isVisible() && current->text().endsWith(remoteName))
                    dialog->reject();
            }
        });
        m_user.start(5);
    }

    std::vector<TrendFileId> days;

private:
    QTimer m_user;
};

TEST_F(ThreeDays, GetAndDeleteErasesOnlyWhatArrivedWholeAndReadsBack)
{
    // A refused file is skipped; a cut download ends the transfer there.
    struct Case {
        const char* what;
        DownloadFault fault;
        int at;
        std::vector<int> local;
    };
    open();
    for (const Case& mishap :
         {Case{"refused first", DownloadFault::Refuse, 0, {1, 2}},
          Case{"refused second", DownloadFault::Refuse, 1, {0, 2}},
          Case{"refused last", DownloadFault::Refuse, 2, {0, 1}}, Case{"cut first", DownloadFault::Cut, 0, {}},
          Case{"cut second", DownloadFault::Cut, 1, {0}}, Case{"cut last", DownloadFault::Cut, 2, {0, 1}}}) {
        SCOPED_TRACE(mishap.what);
        recorder.planDownloadFault(remoteNameOf(days[std::size_t(mishap.at)]), mishap.fault, 300);
        EXPECT_FALSE(model.transfer(selection(), true));
        QStringList local;
        QStringList remote;
        for (int day = 0; day < 3; ++day) {
            const bool arrived = std::ranges::count(mishap.local, day) != 0;
            (arrived ? local : remote) << (arrived ? nameOf(days[std::size_t(day)])
                                                   : remoteNameOf(days[std::size_t(day)]));
        }
        EXPECT_EQ(localFiles(), local);
        EXPECT_EQ(recorder.trendFiles(), remote);
        EXPECT_EQ(messages().last(), TransferFailed);
        EXPECT_EQ(model.selectedTrendFiles(selection()).size(), 3);
        EXPECT_EQ(model.counts(selection()).toTransfer, model.counts(selection()).remote);
        // Back to the start for the next case.
        for (const int day : mishap.local) {
            QFile::remove(model.deviceFolder() + '/' + nameOf(days[std::size_t(day)]));
            addRemote(Week, 3, days[std::size_t(day)], Channel);
        }
        sandbox().prompts.messages.clear();
        model.forgetScannedRange();
        model.scanLocalFiles();
        model.refresh();
        ASSERT_EQ(model.counts(selection()).toTransfer, model.counts(selection()).remote);
    }
}

TEST_F(ThreeDays, AFileThatReadsBackWithAnotherIdentifierStaysOnTheRecorder)
{
    TrendFileId other = days[1];
    other.signature = 0x7777;
    recorder.addTrendFile(Week, 3, days[1], trendContents(other, Channel), Channel);
    open();
    EXPECT_FALSE(model.transfer(selection(), true));
    EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(days[1])));
    EXPECT_THAT(messages(), ElementsAre(TransferFailed));
}

TEST_F(ThreeDays, ACopyOfAnotherSizeThanListedStaysOnTheRecorder)
{
    // The files carry no check word, so the size that the recorder listed is all that proves a copy whole.
    for (const int extra : {1, -1}) {
        SCOPED_TRACE(extra);
        recorder.addTrendFile(Week, 3, days[1], trendContents(days[1], Channel), Channel,
                              int(trendContents(days[1], Channel).size()) + extra);
        if (!service) {
            open();
        } else {
            model.forgetScannedRange();
            model.refresh();
        }
        EXPECT_FALSE(model.transfer(selection(), true));
        EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(days[1])));
        EXPECT_THAT(localFiles(), ElementsAre(nameOf(days[0]), nameOf(days[1]), nameOf(days[2])));
        EXPECT_THAT(messages(), ElementsAre(QString(TransferFailed) + "\n\n" + IncompleteCopy));
        // Get offers it again, and the local bytes are those of the copy.
        const auto counts = model.counts(selection());
        EXPECT_EQ(counts.toTransfer, trendContents(days[1], Channel).size() + extra);
        qint64 onDisk = 0;
        for (const QString& name : localFiles())
            onDisk += QFileInfo(model.deviceFolder() + '/' + name).size();
        EXPECT_EQ(counts.local, onDisk);
        // Nor does deleting the recorder's copies of the local files erase it, which the recorder was not asked to.
        sandbox().prompts.messages.clear();
        recorder.forgetTraffic();
        EXPECT_FALSE(model.remove(selection(), TrendDeletion::RemoteThatAreLocal, EventDeletion::None));
        EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(days[1])));
        EXPECT_THAT(messages(), ElementsAre(IncompleteCopy));
        // Back to the start for the next case.
        sandbox().prompts.messages.clear();
        for (const QString& name : localFiles())
            QFile::remove(model.deviceFolder() + '/' + name);
        recorder.clearTrends();
        for (const std::size_t day : {0u, 2u})
            addRemote(Week, 3, days[day], Channel);
        model.scanLocalFiles();
        model.forgetScannedRange();
        model.refresh();
    }
}

TEST_F(ThreeDays, ACancelKeepsWhatArrivedAndErasesOnlyThat)
{
    open();
    // From the last file back: a cancel that comes before its file was asked for leaves that file's stall planned,
    // and no later case asks for it.
    for (std::size_t at = 3; at-- > 0;) {
        SCOPED_TRACE(at);
        recorder.planDownloadFault(remoteNameOf(days[at]), DownloadFault::Stall, 100);
        cancelAt(remoteNameOf(days[at]));
        EXPECT_FALSE(model.transfer(selection(), true));
        QStringList local;
        QStringList remote;
        for (std::size_t day = 0; day < 3; ++day)
            (day < at ? local : remote) << (day < at ? nameOf(days[day]) : remoteNameOf(days[day]));
        EXPECT_EQ(localFiles(), local);
        EXPECT_EQ(recorder.trendFiles(), remote);
        EXPECT_THAT(messages(), IsEmpty());
        // Back to the start for the next case.
        for (std::size_t day = 0; day < at; ++day) {
            QFile::remove(model.deviceFolder() + '/' + nameOf(days[day]));
            addRemote(Week, 3, days[day], Channel);
        }
        model.forgetScannedRange();
        model.scanLocalFiles();
        model.refresh();
        ASSERT_EQ(model.counts(selection()).toTransfer, model.counts(selection()).remote);
    }
}

TEST_F(ThreeDays, AFetchThatTheRecorderStopsAnsweringNamesTheCause)
{
    open();
    sandbox().speedUpClock(20);
    recorder.planDownloadFault(remoteNameOf(days[1]), DownloadFault::Hang, 300);
    EXPECT_FALSE(model.transfer(selection(), true));
    recorder.resume();
    EXPECT_EQ(messages().last(),
              "An error has occurred transferring Trend file(s) from the IED: the IED stopped answering.");
    EXPECT_THAT(recorder.trendFiles(), testing::Contains(remoteNameOf(days[1])));
}

TEST_F(ThreeDays, AFileRefusedBeforeACancelIsStillReported)
{
    open();
    recorder.planDownloadFault(remoteNameOf(days[0]), DownloadFault::Refuse, 300);
    recorder.planDownloadFault(remoteNameOf(days[2]), DownloadFault::Stall, 100);
    cancelAt(remoteNameOf(days[2]));
    EXPECT_FALSE(model.transfer(selection(), true));
    EXPECT_THAT(localFiles(), ElementsAre(nameOf(days[1])));
    EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(days[0]), remoteNameOf(days[2])));
    EXPECT_THAT(messages(), ElementsAre(TransferFailed));
}

TEST_F(ThreeDays, AFailedEraseIsReportedOnceAndALostLinkStopsTheErasing)
{
    open();
    recorder.planFault("TRNDTETF", test::ReplyFault::Refuse);
    EXPECT_TRUE(model.transfer(selection(), true));
    EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(days[0])));
    EXPECT_THAT(messages(), ElementsAre("Unable to delete one or more trend files on IED."));

    sandbox().prompts.messages.clear();
    addRemote(Week, 3, days[1], Channel);
    model.forgetScannedRange();
    model.refresh();
    recorder.planFault("TRNDTETF", test::ReplyFault::Reset);
    EXPECT_FALSE(model.remove(selection(), TrendDeletion::AllRemote, EventDeletion::None));
    EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(days[0]), remoteNameOf(days[1])));
    // A link cut before the answer leaves it unknown whether the recorder erased the file.
    EXPECT_THAT(messages(), ElementsAre(UnconfirmedDelete));
    EXPECT_EQ(recorder.requestData("TRNDTETF").size(), 4);
}

TEST_F(ThreeDays, AnEraseThatGetsNoAnswerIsNoRefusalAndTheRecorderThatComesBackMayHaveCarriedItOut)
{
    open();
    sandbox().speedUpClock(20);
    // Carried out at once, and answered only after the link's time-out.
    recorder.planFault("TRNDTETF", test::ReplyFault::Late);
    EXPECT_FALSE(model.remove(selection(), TrendDeletion::AllRemote, EventDeletion::None));
    EXPECT_THAT(messages(), ElementsAre(UnconfirmedDelete));
    recorder.resume();
    EXPECT_EQ(recorder.trendFiles().size(), 2U) << "the first file was erased, and no other asked for";
    // All three wait for a listing to say which the recorder still holds; none is known yet.
    const std::vector<UnconfirmedErasure> asked = model.takeUnconfirmedErasures();
    ASSERT_EQ(asked.size(), 3U);
    EXPECT_TRUE(
        std::ranges::none_of(asked, [this](const auto& file) { return model.recorderHolds(file).has_value(); }));
}

TEST_F(ThreeDays, DeleteRemoteThatAreLocalErasesExactlyThose)
{
    addLocal(days[0], Channel);
    addLocal(days[2], Channel);
    open();
    const DeletionSummary summary = model.deletionSummary(selection());
    EXPECT_EQ(summary.localFiles, 2);
    EXPECT_EQ(summary.remoteFiles, 3);
    EXPECT_EQ(summary.bothFiles, 2);
    EXPECT_TRUE(model.remove(selection(), TrendDeletion::RemoteThatAreLocal, EventDeletion::None));
    EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(days[1])));
    EXPECT_THAT(localFiles(), ElementsAre(nameOf(days[0]), nameOf(days[2])));

    EXPECT_FALSE(model.remove(selection(), TrendDeletion::AllLocal, EventDeletion::None));
    EXPECT_THAT(localFiles(), IsEmpty());
    EXPECT_EQ(model.selectedTrendFiles(selection()).size(), 1);
}

TEST_F(TrendModelTest, TwoFilesOfADayStayListedAndOnlyAVerifiedCopyLetsTheOlderGo)
{
    // Directory 89 began two days before directory 0, and both hold the 12th: the one in 0 is the newer.
    const TrendFileId older = dayFile(1, 89);
    const TrendFileId newer = dayFile(1, 0);
    struct Case {
        const char* what;
        bool oldFirst;
        bool olderFetched;
        int listedExtra; ///< Bytes that the recorder lists beyond what the copy holds.
    };
    for (const Case& step :
         {Case{"never fetched, older first", true, false, 0}, Case{"never fetched, newer first", false, false, 0},
          Case{"fetched whole", true, true, 0}, Case{"fetched whole, newer first", false, true, 0},
          Case{"copy one byte short", true, true, 1}}) {
        SCOPED_TRACE(step.what);
        recorder.clearTrends();
        for (const QString& name : localFiles())
            QFile::remove(model.deviceFolder() + '/' + name);
        if (service) {
            // Forgets the files of the case before.
            model.scanLocalFiles();
            model.forgetScannedRange();
            model.refresh();
            ASSERT_EQ(model.fileCount(), 0);
        }
        const int olderSize = int(trendContents(older, Channel).size()) + step.listedExtra;
        if (step.oldFirst) {
            addRemote(Week - 2 * Day, 89, older, Channel, olderSize);
            addRemote(Week, 0, newer, Channel);
        } else {
            addRemote(Week, 0, newer, Channel);
            addRemote(Week - 2 * Day, 89, older, Channel, olderSize);
        }
        if (step.olderFetched)
            addLocal(older, Channel);
        if (!service) {
            open();
        } else {
            model.scanLocalFiles();
            model.forgetScannedRange();
            model.refresh();
        }
        const bool erased = step.olderFetched && step.listedExtra == 0;
        if (erased)
            EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(newer)));
        else
            EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(newer), remoteNameOf(older)));
        // Both stay listed: the older as its copy, or where the recorder keeps it.
        const auto files = model.selectedTrendFiles({&channel("Feeder1:IaMag")});
        ASSERT_EQ(files.size(), 2);
        const TrendFile* olderListed = files[0]->id.sequence == 89 ? files[0] : files[1];
        EXPECT_EQ(olderListed->isLocal(), step.olderFetched);
        EXPECT_EQ(olderListed->isRemote(), !erased);
        EXPECT_EQ(localFiles().size(), step.olderFetched ? 1 : 0);
    }
}

TEST_F(TrendModelTest, ASecondFileOfADayThatIsNoVersionOfTheFirstIsListedToo)
{
    const TrendFileId id = dayFile(1);
    addRemote(Week, 3, id, Channel);
    addLocal(id, Channel);
    // The same day in the same directory, with equal directory and weekday differences: neither is erased.
    TrendFileId twin = id;
    twin.signature = 0x2222;
    addRemote(Week, 3, twin, Channel);
    open();
    EXPECT_EQ(recorder.trendFiles().size(), 2);
    EXPECT_THAT(localFiles(), ElementsAre(nameOf(id)));
    const auto files = model.selectedTrendFiles({&channel("Feeder1:IaMag")});
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(std::ranges::count_if(files, [](const TrendFile* file) { return file->isLocal() && file->isRemote(); }),
              1);
    EXPECT_THAT(recorder.requestData("TRNDTETF"), IsEmpty());

    // The one that was never fetched can be fetched and erased like any other.
    EXPECT_TRUE(model.transfer({&channel("Feeder1:IaMag")}, true));
    EXPECT_EQ(localFiles().size(), 2);
    EXPECT_THAT(recorder.trendFiles(), ElementsAre(remoteNameOf(id)));
}

TEST_F(TrendModelTest, OnlyACompletedScanCountsAndRefreshAsksAgain)
{
    addRemote(Week, 3, dayFile(1), Channel);
    recorder.planFault("TRNDGTDR", test::ReplyFault::Refuse);
    open();
    EXPECT_TRUE(model.channels().empty());
    model.refresh();
    EXPECT_EQ(model.channels().size(), 1);

    addRemote(Week, 3, dayFile(2), Channel);
    model.refresh();
    EXPECT_EQ(model.selectedTrendFiles(ChannelSelection{&channel("Feeder1:IaMag")}).size(), 1);
    model.forgetScannedRange();
    model.refresh();
    EXPECT_EQ(model.selectedTrendFiles(ChannelSelection{&channel("Feeder1:IaMag")}).size(), 2);

    // A failed listing keeps what was known, and the next refresh lists again.
    const auto listings = recorder.requestData("TRNDGTFN").size();
    recorder.planFault("TRNDGTFN", test::ReplyFault::Refuse);
    model.forgetScannedRange();
    model.refresh();
    model.refresh();
    EXPECT_EQ(recorder.requestData("TRNDGTFN").size(), listings + 2);
    EXPECT_EQ(model.selectedTrendFiles(ChannelSelection{&channel("Feeder1:IaMag")}).size(), 2);
}

// A refresh whose directory listing the recorder keeps waiting is counted in the link's window; its Cancel keeps the
// channels known before and leaves the link serving, and the next refresh lists again.
TEST_F(TrendModelTest, ARefreshWhoseListingIsCancelledKeepsWhatWasKnown)
{
    addRemote(Week, 3, dayFile(1), Channel);
    open();
    ASSERT_EQ(model.channels().size(), 1);
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    recorder.planFault("TRNDGTDR", test::ReplyFault::Hang);
    sandbox().speedUpClock(20);
    {
        test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        model.forgetScannedRange();
        model.refresh();
        EXPECT_TRUE(user.sawCountTo("Reading trend directory names\n\nWaiting for the IED to answer, 4 s"))
            << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    EXPECT_EQ(model.channels().size(), 1);
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    EXPECT_THAT(messages(), IsEmpty());

    recorder.resume();
    const auto listings = recorder.requestData("TRNDGTDR").size();
    model.refresh();
    EXPECT_EQ(recorder.requestData("TRNDGTDR").size(), listings + 1);
    EXPECT_EQ(model.channels().size(), 1);
}

/// A recorder that stops at one kind of a refresh's reads: a channel known before, and two new ones in a second
/// directory whose names only the files' details give.
struct StoppedDuringARefresh : TrendModelTest, testing::WithParamInterface<const char*> {
    StoppedDuringARefresh() { addRemote(Week, 3, dayFile(1), Channel); }

    void addNewChannels()
    {
        addRemote(Week, 4, {Aug11 + Day, 0x1A2C, 6, 4, weekdayOf(Aug11 + Day)}, "Feeder1:Ib_mag");
        addRemote(Week, 4, {Aug11 + 2 * Day, 0x1A2D, 7, 4, weekdayOf(Aug11 + 2 * Day)}, "Feeder1:Ic_mag");
    }
};

// A Cancel of any read of a refresh ends the whole refresh: the user cancels once, what was known stays, and nothing
// that was not read counts as scanned, so the next refresh after resuming reads it.
TEST_P(StoppedDuringARefresh, OneCancelEndsItKeepsWhatWasKnownAndTheNextRefreshReadsTheRest)
{
    open();
    ASSERT_THAT(channelNames(), ElementsAre("IaMag"));
    addNewChannels();
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    recorder.planFault(GetParam(), test::ReplyFault::Hang);
    sandbox().speedUpClock(20);
    {
        test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        model.forgetScannedRange();
        EXPECT_FALSE(model.refresh());
        user.stop();
        EXPECT_EQ(user.cancels, 1) << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    EXPECT_TRUE(model.notRead());
    EXPECT_THAT(channelNames(), ElementsAre("IaMag"));
    EXPECT_EQ(model.selectedRemoteFiles({&channel("Feeder1:IaMag")}).size(), 1);
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    EXPECT_THAT(messages(), IsEmpty());

    recorder.resume();
    EXPECT_TRUE(model.refresh());
    EXPECT_FALSE(model.notRead());
    EXPECT_THAT(channelNames(), ElementsAre("IaMag", "IbMag", "IcMag"));
}

INSTANTIATE_TEST_SUITE_P(TrendModelTest, StoppedDuringARefresh, testing::Values("TRNDGTDR", "TRNDGTFN", "TRNDGTFD"));

// A Cancel of a current channel's name ends the reading of the current trends: the channels stay current.
TEST_F(TrendModelTest, ACancelledNameOfACurrentTrendEndsTheReadingAndTheChannelsStayCurrent)
{
    recorder.setCurrentTrends({{Channel, 0, 0x1A2B}, {"Feeder1:Ib_mag", 0, 0x1A2C}});
    open();
    ASSERT_THAT(channelNames(), ElementsAre("IaMag", "IbMag"));
    recorder.planFault("TRNDTGCN", test::ReplyFault::Hang);
    sandbox().speedUpClock(20);
    {
        test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        EXPECT_FALSE(model.scanCurrentTrends());
        user.stop();
        EXPECT_EQ(user.cancels, 1) << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    ASSERT_THAT(channelNames(), ElementsAre("IaMag", "IbMag"));
    EXPECT_TRUE(channel("Feeder1:IaMag").isCurrent());
    EXPECT_TRUE(channel("Feeder1:IbMag").isCurrent());
    EXPECT_TRUE(model.notRead());

    recorder.resume();
    EXPECT_TRUE(model.scanCurrentTrends());
    EXPECT_FALSE(model.notRead());
    EXPECT_THAT(channelNames(), ElementsAre("IaMag", "IbMag"));
}

TEST_F(TrendModelTest, ALocalScanDeletesNothingAndForgetsFilesThatAreGone)
{
    const QString trend = addLocal(dayFile(1), Channel);
    const QString events = addLocal({Aug11 + Day, 0, -1, 3, 2}, {});
    sandbox().write("Records/Bay 4/broken.vre", "not a record");
    sandbox().write("Records/Bay 4/broken.vrt", "not a record");
    model.open();
    EXPECT_EQ(model.eventFiles().size(), 1);
    EXPECT_EQ(model.channels().size(), 1);
    EXPECT_EQ(localFiles().size(), 4);

    QFile::remove(trend);
    QFile::remove(events);
    model.scanLocalFiles();
    model.scanLocalEvents();
    EXPECT_TRUE(model.channels().empty());
    EXPECT_TRUE(model.eventFiles().empty());
    EXPECT_EQ(model.fileCount(), 0);
}

} // namespace
} // namespace zek::drifter
