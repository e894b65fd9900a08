#include "device_comms/link/answer_wait.h"
#include "device_comms/link/unanswered_watch.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/services/cdr.h"
#include "device_comms/services/ied_config.h"
#include "device_comms/services/ied_event.h"
#include "device_comms/services/ied_meter.h"
#include "device_comms/services/ied_record.h"
#include "device_comms/services/ied_time.h"
#include "device_comms/services/ied_trend.h"
#include "support/waiting_user.h"

#include <QDir>
#include <QElapsedTimer>

namespace zek::linkwell {
namespace {

using testing::ElementsAre;

constexpr int timeScale = 20;

/// A recorder that stops answering in the middle of a job, and comes back after it has given up.
class Hang : public testing::Test {
protected:
    Hang()
    {
        cCommBase::SetUnansweredHandler([this] { ++told; });
        link.recorder.addRecord(record.seconds, record.fraction, {}, 300'000);
        sandbox().speedUpClock(timeScale);
    }
    ~Hang() override
    {
        link.recorder.resume();
        cCommBase::SetUnansweredHandler({});
    }

    static QString folder() { return sandbox().path("arrivals"); }
    static QStringList arrivals() { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }

    LinkedRecorder link;
    const sRcdIdentifier record{1'000'000'000, 0x45};
    int told = 0;
};

TEST_F(Hang, EveryJobEndsWithOneWordThatTheLinkIsLostAndLeavesNothingBehind)
{
    QDir().mkpath(folder());
    const QString settings = sandbox().write("edited.vcs", "edited settings");
    struct Case {
        const char* kind;
        std::function<void()> plan;
        std::function<Result()> run;
    };
    const Case cases[] = {
        {"record fetch", [&] { link.recorder.planDownloadFault(record.fileName(), DownloadFault::Hang, 100'000); },
         [&] {
             QStringList paths{folder() + "/record"};
             // A list that breaks off is no failure of its own: its files carry what became of them.
             EXPECT_EQ(cIEDrecord(device).GetRecords({record}, paths), result::Ok);
             EXPECT_THAT(paths, ElementsAre(marker::timedOut));
             return Result(result::Cancelled);
         }},
        {"continuous-recording fetch",
         {},
         [&] {
             cCDR cdr(device);
             sCdrInfo info;
             std::int16_t status = 1;
             EXPECT_EQ(cdr.GetCDRInfo(info), 0);
             const auto data = cdr.GetCDRData({info.retentionEnd - 3600, 1200}, status);
             if (!data || data->files.empty())
                 return Result(result::Failed);
             link.recorder.planDownloadFault(data->files[0].name, DownloadFault::Hang, 1000);
             const Result fetched = cdr.GetCDRRecords(data->folder, folder() + '/', {data->files[0].name});
             EXPECT_TRUE(cdr.lastTransfer().timedOut);
             return fetched;
         }},
        {"trend fetch",
         {},
         [&] {
             cIEDtrend trends(device);
             sICTrendDir directory;
             std::vector<sTrendFileId> page;
             int cursor = 0;
             EXPECT_EQ(trends.GetTrendDirNames(directory), 0);
             const sTrendDirId& day = directory.folders.at(0);
             EXPECT_EQ(trends.GetTrendEventFileNames(day, 3, page, cursor), 0);
             cTrendFileId file{&day, page.at(0).id};
             link.recorder.planDownloadFault(file.fileName(), DownloadFault::Hang, 100);
             std::vector<cTrendFileId*> done;
             const Result fetched = trends.GetRecords({&file}, folder(), done);
             EXPECT_TRUE(done.empty());
             return fetched;
         }},
        {"event list", [&] { link.recorder.planFault("EVNTCETF", ReplyFault::Hang); },
         [&] {
             int count = 0;
             return cIEDevent(device).GetEventList(folder() + "/events.txt", count);
         }},
        {"event file", [&] { link.recorder.planDownloadFault("events.txt", DownloadFault::Hang, 10); },
         [&] {
             cIEDevent events(device);
             int count = 0;
             events.GetEventList(folder() + "/events.txt", count);
             return events.lastTransfer().overallResult();
         }},
        {"meter reading", [&] { link.recorder.planFault("METRREAD", ReplyFault::Hang); },
         [&] {
             cIEDmeter meter(device);
             meter.AddToReadingList(1);
             return meter.UpdateReadingList();
         }},
        {"settings sent", [&] { link.recorder.planDownloadFault("new.vcs", DownloadFault::Hang, 0); },
         [&] { return cIEDconfig(device).PutSettingsFile(settings); }},
        {"utility saved", [&] { link.recorder.planFault("TIMESTCS", ReplyFault::Hang); },
         [&] { return cIEDconfig(device).SetTimeCoord({}); }},
    };
    for (const Case& each : cases) {
        const int toldBefore = told;
        if (each.plan)
            each.plan();
        QElapsedTimer clock;
        clock.start();
        EXPECT_NE(each.run(), result::Ok) << each.kind;
        // The link's time-out of 20 s, on the test's clock.
        EXPECT_LT(clock.elapsed(), 20'000 / timeScale + 500) << each.kind;
        EXPECT_EQ(told, toldBefore + 1) << each.kind;
        EXPECT_TRUE(link.recorder.isHanging()) << each.kind;

        link.recorder.resume();
        EXPECT_THAT(arrivals(), testing::IsEmpty()) << each.kind;
        EXPECT_EQ(link.recorder.records().size(), 1) << each.kind;
        // What the console does after it has asked: the link is made again, and serves.
        link.connection.Disconnect();
        ASSERT_TRUE(connectAndIdentify(link.connection, link.document, link.recorder.address())) << each.kind;
        std::int32_t seconds = 0;
        bool synchronised = false;
        EXPECT_EQ(cIEDtime(device).GetTime(seconds, synchronised), 0) << each.kind;
        EXPECT_EQ(told, toldBefore + 1) << each.kind;
    }
    EXPECT_EQ(contentsOf(settings), "edited settings");
    for (const QString& text : sandbox().prompts.texts())
        EXPECT_FALSE(text.startsWith("FTP")) << text.toStdString();
}

TEST_F(Hang, ARequestThatSetsSomethingAndIsAnsweredTooLateIsNoRefusalAndTheRecorderThatComesBackHoldsIt)
{
    link.recorder.setEvents({"Breaker 52-1 opened", "Breaker 52-1 closed"});
    sUnitIdent edited;
    ASSERT_EQ(cIEDconfig(device).GetUnitID(edited, AccessCheck::Skip), 0);
    edited.stationName = "Northfield East";
    constexpr std::int32_t newClock = 1'700'000'000;
    struct Case {
        const char* kind;
        const char* code;
        std::function<Result()> send;
        /// What the recorder holds once it has come back, read again over a new link.
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"identification", "CNFGSUID", [&] { return cIEDconfig(device).SetUnitID(edited); },
         [&] {
             sUnitIdent unit;
             return cIEDconfig(device).GetUnitID(unit, AccessCheck::Skip) == 0 &&
                    unit.stationName == edited.stationName;
         }},
        {"clock", "TIMESTIM", [&] { return cIEDtime(device).SetTime(newClock); },
         [&] {
             std::int32_t seconds = 0;
             bool synchronised = false;
             return cIEDtime(device).GetTime(seconds, synchronised) == 0 && std::abs(seconds - newClock) < 60;
         }},
        {"event erase", "EVNTERAS", [&] { return cIEDevent(device).DeleteAllEvents(); },
         [&] { return link.recorder.events().isEmpty(); }},
        {"record delete", "RCRDERSL", [&] { return cIEDrecord(device).DeleteRecord(record); },
         [&] { return link.recorder.records().isEmpty(); }},
    };
    for (const Case& each : cases) {
        const int toldBefore = told;
        link.recorder.planFault(each.code, ReplyFault::Late);
        const UnansweredWatch watch;
        EXPECT_NE(each.send(), result::Ok) << each.kind;
        // What a caller needs to tell the user that the recorder may have carried it out: it went unanswered.
        EXPECT_TRUE(watch.seen()) << each.kind;
        EXPECT_EQ(told, toldBefore + 1) << each.kind;

        link.recorder.resume();
        link.connection.Disconnect();
        ASSERT_TRUE(connectAndIdentify(link.connection, link.document, link.recorder.address())) << each.kind;
        EXPECT_TRUE(each.holds()) << each.kind;
    }
}

TEST_F(Hang, ACancelledWaitSendsNoneOfTheRequestsStillToComeInItAndLeavesTheLinkServing)
{
    cIEDconfig config(device);
    cIEDtime clock(device);
    sUnitIdent unit;
    ASSERT_EQ(config.GetUnitID(unit), 0);
    std::int32_t seconds = 0;
    bool synchronised = false;
    link.recorder.planFault("CNFGSUID", ReplyFault::Silent);
    test::WaitingUser user("Save to the recorder", "Waiting for the IED to answer, 4 s");
    QElapsedTimer waited;
    waited.start();
    {
        // A save of several requests: the user gives up on the first.
        cAnswerWait wait(nullptr, "Save to the recorder", "Sending", cAnswerWait::Shown::OnceNoticed);
        unit.stationName = "Northfield East";
        EXPECT_NE(config.SetUnitID(unit), 0);
        EXPECT_TRUE(wait.isCancelled());
        link.recorder.forgetTraffic();
        EXPECT_EQ(clock.GetTime(seconds, synchronised), result::Cancelled);
        EXPECT_THAT(link.recorder.requestCodes(), testing::IsEmpty()) << "nothing more goes out after a Cancel";
    }
    user.stop();
    EXPECT_LT(waited.elapsed(), 12'000 / timeScale);
    EXPECT_EQ(told, 0) << "a cancel is no lost link";
    EXPECT_EQ(clock.GetTime(seconds, synchronised), 0);
    EXPECT_EQ(told, 0);
}

TEST_F(Hang, ASaveAfterACancelThatTheRecorderKeepsWaitingAsItLogsInAgainIsCancelledAndLeavesTheLinkServing)
{
    cIEDconfig config(device);
    sUnitIdent unit;
    ASSERT_EQ(config.GetUnitID(unit), 0);
    unit.stationName = "Northfield East";
    link.recorder.planFault("CNFGSUID", ReplyFault::Silent);
    {
        test::WaitingUser user("Save to the recorder", "Waiting for the IED to answer, 4 s");
        const cAnswerWait wait(nullptr, "Save to the recorder", "Sending", cAnswerWait::Shown::OnceNoticed);
        EXPECT_NE(config.SetUnitID(unit), 0);
    }
    // The overdue reply makes the next request join the link again, and the recorder keeps that login waiting: the
    // user, who sees the window count, cancels it too.
    link.recorder.planFault("SYSTLGIN", ReplyFault::Silent);
    test::WaitingUser user("Save to the recorder", "Waiting for the IED to answer, 4 s");
    QElapsedTimer waited;
    waited.start();
    {
        const cAnswerWait wait(nullptr, "Save to the recorder", "Sending", cAnswerWait::Shown::OnceNoticed);
        EXPECT_EQ(config.SetUnitID(unit), result::Cancelled);
    }
    user.stop();
    EXPECT_TRUE(user.sawCountTo("Sending\n\nWaiting for the IED to answer, 4 s")) << user.seen.join('|').toStdString();
    EXPECT_LT(waited.elapsed(), 6'000 / timeScale + 200) << "well before the login's own 10 s";
    EXPECT_EQ(told, 0) << "a cancel is no lost link";
    std::int32_t seconds = 0;
    bool synchronised = false;
    EXPECT_EQ(cIEDtime(device).GetTime(seconds, synchronised), 0);
    EXPECT_EQ(told, 0);
}

TEST_F(Hang, AServiceThatJoinsTheLinkInsideAWaitShowsNoWindowOfItsOwnAndTheOuterCancelEndsItsLogin)
{
    link.recorder.planFault("SYSTLGIN", ReplyFault::Silent);
    test::WaitingUser user("Save to the recorder", "Waiting for the IED to answer, 4 s");
    test::WaitingUser inner(device, "never");
    QElapsedTimer waited;
    waited.start();
    {
        const cAnswerWait wait(nullptr, "Save to the recorder", "Sending", cAnswerWait::Shown::OnceNoticed);
        const cIEDconfig config(device);
        EXPECT_FALSE(config.IsConnected());
        EXPECT_TRUE(config.LogInCancelled());
    }
    user.stop();
    inner.stop();
    EXPECT_THAT(inner.seen, testing::IsEmpty()) << "one window counts the wait";
    EXPECT_LT(waited.elapsed(), 6'000 / timeScale + 200) << "well before the login's own 10 s";
    EXPECT_EQ(told, 0) << "a cancel is no lost link";
}

TEST_F(Hang, ALoginThatTheRecorderKeepsWaitingShowsTheWindowWhoseCancelLeavesTheLinkServing)
{
    struct Case {
        const char* kind;
        ReplyFault fault;
        const char* cancelAt;
        bool cancelled;
    };
    const Case cases[] = {
        {"stopped, cancelled", ReplyFault::Hang, "Waiting for the IED to answer, 4 s", true},
        {"slow, cancelled", ReplyFault::Late, "Waiting for the IED to answer, 3 s", true},
        {"stopped, waited out", ReplyFault::Hang, "never", false},
    };
    for (const Case& each : cases) {
        const int toldBefore = told;
        sandbox().prompts.messages.clear();
        link.recorder.planFault("SYSTLGIN", each.fault);
        test::WaitingUser user(device, each.cancelAt);
        QElapsedTimer clock;
        clock.start();
        {
            // Any manager's service joins the link this way as it opens.
            cIEDevent events(device);
            EXPECT_FALSE(events.IsConnected()) << each.kind;
            EXPECT_EQ(events.LogInCancelled(), each.cancelled) << each.kind;
        }
        user.stop();
        EXPECT_TRUE(user.sawCountTo("Checking for Connection\n\nWaiting for the IED to answer, 3 s"))
            << each.kind << ": " << user.seen.join('|').toStdString();
        if (each.cancelled) {
            // Well before the login's own 10 s, on the test's clock.
            EXPECT_LT(clock.elapsed(), 6'000 / timeScale + 200) << each.kind;
            EXPECT_EQ(told, toldBefore) << each.kind << ": a cancel is no lost link";
            EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty()) << each.kind;
        } else {
            EXPECT_EQ(told, toldBefore + 1) << each.kind;
        }

        link.recorder.resume();
        if (!each.cancelled) {
            link.connection.Disconnect();
            ASSERT_TRUE(connectAndIdentify(link.connection, link.document, link.recorder.address())) << each.kind;
        }
        // The next manager's request is served, on the same link after a Cancel.
        std::int32_t seconds = 0;
        bool synchronised = false;
        EXPECT_EQ(cIEDtime(device).GetTime(seconds, synchronised), 0) << each.kind;
        EXPECT_EQ(told, toldBefore + (each.cancelled ? 0 : 1)) << each.kind;
    }
}

} // namespace
} // namespace zek::linkwell
