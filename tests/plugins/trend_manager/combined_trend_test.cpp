#include "plugins/trend_manager/trend_fixture.h"

#include "platform/core/files.h"
#include "record_file/quorra.h"
#include "support/waiting_user.h"

#include <cmath>

#include <QFileInfo>

namespace zek::drifter {
namespace {

using testing::ElementsAre;

TrendFileId dayFile(int day, std::uint8_t flags = 0)
{
    const std::uint32_t seconds = Aug11 + std::uint32_t(day) * Day;
    return {seconds, 0x1A2B, 0, 3, std::uint8_t(flags | weekdayOf(seconds))};
}

std::vector<double> samplesOf(const QString& path, const OleDate& from, const OleDate& to)
{
    orsel::cQuorra record("test", path);
    orsel::TrendSeries series;
    record.GetTrendData(from, to, orsel::ChannelType::TrendMagnitude, series);
    return series.samples.values;
}

/// Opens the model on a recorder that keeps the making of today's files waiting, on a clock sped up; gives the count
/// of unanswered requests before any of the test's own.
int openWithTodaysFilesKeptWaiting(TrendModelTest& fixture)
{
    fixture.recorder.setCurrentTrends({{Channel, 0, 0x1A2B}});
    const TrendFileId today = dayFile(3, 0x80);
    fixture.recorder.setTodayFile(0, today, trendContents(today, Channel));
    fixture.addRemote(Week, 3, dayFile(1), Channel);
    fixture.open();
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    fixture.recorder.planFault("TRNDCDFL", test::ReplyFault::Hang);
    sandbox().speedUpClock(20);
    return unanswered;
}

// Today's trend files are made on the recorder, which may take minutes: the window says so at once and counts a wait
// that the recorder keeps; its Cancel gives the graph up and leaves the link serving, and the graph is made once it
// answers.
TEST_F(TrendModelTest, TodaysFilesThatTheRecorderKeepsWaitingAreCountedWithACancel)
{
    const int unanswered = openWithTodaysFilesKeptWaiting(*this);
    {
        test::WaitingUser user("Trend Manager", "Waiting for the IED to answer, 4 s");
        EXPECT_FALSE(model.prepareGraph({&channel("Feeder1:IaMag")}, true)) << "the user gave the graph up";
        EXPECT_TRUE(user.sawCountTo(
            "Creating Today's trend files for requested channels - please wait\n\nWaiting for the IED to answer, 4 s"))
            << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    recorder.resume();
    EXPECT_TRUE(model.prepareGraph({&channel("Feeder1:IaMag")}, true));
}

// After a Cancel, a second graph asked of a recorder that still keeps it waiting is counted as the making of the
// files is, past the login's own time, with no lost link; and a making that gets no answer ends the graph there.
TEST_F(TrendModelTest, AGraphAskedAgainAfterACancelWaitsAsItsRequestAndOneUnansweredEndsThere)
{
    const int unanswered = openWithTodaysFilesKeptWaiting(*this);
    const QString stage = "Creating Today's trend files for requested channels - please wait\n\n";
    for (const char* count : {"Waiting for the IED to answer, 4 s", "Waiting for the IED to answer, 12 s"}) {
        test::WaitingUser user("Trend Manager", count);
        EXPECT_FALSE(model.prepareGraph({&channel("Feeder1:IaMag")}, true)) << count;
        EXPECT_TRUE(user.sawCountTo(stage + count)) << user.seen.join('|').toStdString();
    }
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    recorder.resume();

    recorder.planFault("TRNDCDFL", test::ReplyFault::Silent);
    sandbox().speedUpClock(100);
    recorder.forgetTraffic();
    EXPECT_FALSE(model.prepareGraph({&channel("Feeder1:IaMag")}, true));
    EXPECT_GT(linkwell::cCommBase::UnansweredCount(), unanswered);
    ASSERT_FALSE(recorder.requestCodes().isEmpty());
    EXPECT_EQ(recorder.requestCodes().last(), "TRNDCDFL") << "nothing is asked after the unanswered request";
}

TEST_F(TrendModelTest, GraphMakesTodaysFileAndCombinesTheDaysInOrder)
{
    recorder.setCurrentTrends({{Channel, 0, 0x1A2B}});
    const TrendFileId today = dayFile(3, 0x80);
    recorder.setTodayFile(0, today, trendContents(today, Channel));
    addRemote(Week, 3, dayFile(1), Channel);
    const QString first = addLocal(dayFile(0), Channel);
    open();

    const auto path = model.prepareGraph({&channel("Feeder1:IaMag")}, true);
    ASSERT_TRUE(path);
    EXPECT_EQ(QFileInfo(*path).path(), model.deviceFolder());
    EXPECT_EQ(QFileInfo(*path).suffix(), "");

    orsel::cQuorra combined("test", *path);
    const auto header = combined.GetRcdHeader();
    ASSERT_TRUE(header);
    EXPECT_EQ(combined.GetRecordType(), orsel::RecordType::LinkedTrend);
    EXPECT_EQ(header->version, 11);
    EXPECT_DOUBLE_EQ(header->trendPeriod().from, 39671.0);
    EXPECT_NEAR(header->trendPeriod().to, 39674.99998843, 1e-8);
    EXPECT_EQ(combined.GetTime()->seconds, Aug11);

    const OleDate from(2008, 8, 11);
    const OleDate to(2008, 8, 14, 23, 59, 59);
    std::vector<double> expected;
    for (const int day : {0, 1, 3}) {
        linkwell::sTrendChanRcdId id{dayFile(day).seconds, 0x1A2B, 0, 3, day == 3 ? today.flags : dayFile(day).flags};
        const auto values = samplesOf(model.deviceFolder() + '/' + id.localFileName(), from, to);
        ASSERT_FALSE(values.empty()) << day;
        expected.insert(expected.end(), values.begin(), values.end());
    }
    const auto channels = combined.GetNamedChanHdrs(orsel::ChannelType::TrendMagnitude);
    ASSERT_TRUE(channels && channels->size() == 1);
    auto values = combined.GetChan(channels->front().channel.number, orsel::ChannelType::TrendMagnitude)->values;
    std::erase_if(values, [](double value) { return std::isnan(value); }); // the missing day's gap
    EXPECT_EQ(values, expected);
}

TEST_F(TrendModelTest, GraphReportsWhatItCannotShowAndLeavesNothingBehind)
{
    const QString local = addLocal(dayFile(1), Channel);
    model.open();
    model.setFrom(Aug11Wall + 2 * Day);
    EXPECT_FALSE(model.prepareGraph({&channel("Feeder1:IaMag")}, false));
    EXPECT_THAT(messages(), ElementsAre("No trend data is available for the selected channels and period requested."));

    // The first member is damaged after it was listed.
    sandbox().prompts.messages.clear();
    model.setFrom(Aug11Wall);
    ASSERT_TRUE(replaceFile(local, "no longer a record"));
    EXPECT_FALSE(model.prepareGraph({&channel("Feeder1:IaMag")}, false));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(QDir(model.deviceFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(TrendModelTest, TodaysFileFetchedAgainIsReadAgain)
{
    recorder.setCurrentTrends({{Channel, 0, 0x1A2B}});
    const TrendFileId today = dayFile(3, 0x80);
    recorder.setTodayFile(0, today, gappedTrendContents(today, Channel, 60, 1));
    open();
    ASSERT_TRUE(model.prepareGraph({&channel("Feeder1:IaMag")}, true));
    const auto endOfToday = [&] { return model.selectedTrendFiles({&channel("Feeder1:IaMag")}).front()->end; };
    EXPECT_EQ(endOfToday(), localSecondsOf(today.seconds) + 121 * 60);

    // The day went on at the recorder.
    const QByteArray longer = gappedTrendContents(today, Channel, 300, 1);
    recorder.setTodayFile(0, today, longer);
    ASSERT_TRUE(model.prepareGraph({&channel("Feeder1:IaMag")}, true));
    EXPECT_EQ(model.counts({&channel("Feeder1:IaMag")}).local, longer.size());
    EXPECT_EQ(endOfToday(), localSecondsOf(today.seconds) + 601 * 60);
}

} // namespace
} // namespace zek::drifter
