#include "plugins/trend_manager/model/trend_events.h"
#include "plugins/trend_manager/trend_fixture.h"
#include "support/waiting_user.h"

namespace zek::drifter {
namespace {

using testing::ElementsAre;

TEST_F(TrendModelTest, FetchesTheRangesEventFilesAndTodaysAnewEachTime)
{
    const TrendFileId earlier{Aug11 + Day, 0, -1, 3, 2};
    recorder.addTrendFile(Week, 3, earlier, eventContents(earlier, {{9 * 3600 + 15 * 60 + 2.25, "Trend full"}}), {});
    const TrendFileId today{Aug11 + 3 * Day, 0, -1, 3, 0x84};
    recorder.setTodayEvents(today, eventContents(today, {{3600, "Started"}}));
    connect();
    service = std::make_unique<linkwell::cIEDtrend>("Bay 4");
    auto window = std::make_unique<TrendModel>(model.deviceFolder());
    window->setService(service.get());
    window->open();
    window->transferEventFiles();
    EXPECT_THAT(window->eventLines(),
                ElementsAre("2008-08-12 09:15:02.250 -- Trend full", "2008-08-14 01:00:00.000 -- Started"));

    recorder.setTodayEvents(today, eventContents(today, {{3600, "Started"}, {7200, "Stopped"}}));
    window->transferEventFiles();
    EXPECT_EQ(window->eventLines().size(), 3);
    EXPECT_EQ(recorder.requestData("TRNDCDEV").size(), 2);

    // Today's copy is only a snapshot, and goes with the window.
    const QString todayPath = window->eventFiles().rbegin()->second->localPath;
    ASSERT_TRUE(QFile::exists(todayPath));
    window.reset();
    EXPECT_FALSE(QFile::exists(todayPath));
    EXPECT_EQ(localFiles().size(), 1);
}

// A Cancel of the wait for today's events ends the fetch: no older file is fetched, and none is marked as read; after
// resuming, the next fetch brings them all.
TEST_F(TrendModelTest, ACancelledWaitForTodaysEventsFetchesNothingElse)
{
    const TrendFileId earlier{Aug11 + Day, 0, -1, 3, 2};
    recorder.addTrendFile(Week, 3, earlier, eventContents(earlier, {{9 * 3600 + 15 * 60 + 2.25, "Trend full"}}), {});
    const TrendFileId today{Aug11 + 3 * Day, 0, -1, 3, 0x84};
    recorder.setTodayEvents(today, eventContents(today, {{3600, "Started"}}));
    open();
    ASSERT_EQ(model.eventFiles().size(), 1);
    EXPECT_FALSE(model.notRead());
    recorder.planFault("TRNDCDEV", test::ReplyFault::Hang);
    sandbox().speedUpClock(20);
    {
        test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        EXPECT_FALSE(model.transferEventFiles());
        user.stop();
        EXPECT_EQ(user.cancels, 1) << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    EXPECT_TRUE(model.notRead());
    EXPECT_TRUE(model.eventLines().isEmpty());
    recorder.resume();
    EXPECT_FALSE(recorder.ftpCommands().join('|').contains("RETR")) << recorder.ftpCommands().join('|').toStdString();

    EXPECT_TRUE(model.transferEventFiles());
    EXPECT_FALSE(model.notRead());
    EXPECT_THAT(model.eventLines(),
                ElementsAre("2008-08-12 09:15:02.250 -- Trend full", "2008-08-14 01:00:00.000 -- Started"));
}

TEST(TrendEvents, StatusTexts)
{
    linkwell::sICRecTrendParams settings;
    EXPECT_EQ(trendStatusText(false, 204, settings), "DISCONNECTED");
    EXPECT_EQ(trendStatusText(true, 3, settings), "UNAVAILABLE");
    EXPECT_EQ(trendStatusText(true, 204, std::nullopt), "UNAVAILABLE");
    settings.trend.full = 1;
    EXPECT_EQ(trendStatusText(true, 204, settings), "STOPPED");
    settings.trend.alarm.recycle = 1;
    EXPECT_EQ(trendStatusText(true, 204, settings), "DISABLED");
    settings.trend.action = 1;
    EXPECT_EQ(trendStatusText(true, 204, settings), "ACTIVE");
}

TEST(TrendEvents, TextsForTheScreenTheClipboardAndThePrintout)
{
    const QStringList one{"2008-08-12 09:15:02.250 -- Trend full"};
    EXPECT_EQ(eventText(one), one.front());
    EXPECT_EQ(clipboardText(one), one.front() + "\r\n");
    EXPECT_EQ(eventText({"a", "b", "c"}), "a\nb\nc");
    EXPECT_EQ(clipboardText({"a", "b", "c"}), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(eventPrintHeader("Sub1", Aug11Wall, Aug11Wall + 2 * Day + 45005),
              "Events for Sub1, from 2008-Aug-11 00:00:00 to 2008-Aug-13 12:30:05");

    const QString path = sandbox().write("TempEvent", "Event list\r\n----\r\nfirst\r\nsecond\r\nlast");
    EXPECT_THAT(readEventListFile(path), ElementsAre("first", "second", "last"));
}

} // namespace
} // namespace zek::drifter
