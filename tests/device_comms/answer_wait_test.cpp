#include "device_comms/link/answer_wait.h"
#include "device_comms/link/requests.h"
#include "device_comms/link/server_command_socket.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/request_socket.h"
#include "device_comms/services/ied_meter.h"
#include "device_comms/services/ied_time.h"
#include "platform/core/text.h"
#include "support/waiting_user.h"

#include <QTimer>

#include <set>
#include <type_traits>

#include <signal.h>

namespace zek::linkwell {
namespace {

// Every wait is tried over the lists below, so nothing else may make a request or a command line.
static_assert(!std::is_constructible_v<sPBReadFromIED, const char*, const char*, const char*, int, std::chrono::seconds,
                                       const char*>);
static_assert(!std::is_constructible_v<sSkifferCommand, const char*, std::chrono::seconds, const char*>);

constexpr int timeScale = 20;
const QString countedAt3 = "Waiting for the IED to answer, 3 s";

/// Any service: it sends each request as it stands.
class AnyService : public cCommBase {
public:
    AnyService() : cCommBase(device, "Test") {}
};

/// A recorder that stops answering altogether, as one that hangs, and comes back.
class StoppedRecorder : public testing::Test {
protected:
    StoppedRecorder()
    {
        cCommBase::SetUnansweredHandler([this] { ++told; });
        sandbox().speedUpClock(timeScale);
    }
    ~StoppedRecorder() override
    {
        if (link)
            link->recorder.resume();
        cCommBase::SetUnansweredHandler({});
    }

    /// The link serves the next request of another service.
    testing::AssertionResult serves()
    {
        std::int32_t seconds = 0;
        bool synchronised = false;
        if (const Result read = cIEDtime(device).GetTime(seconds, synchronised); read != result::Ok)
            return testing::AssertionFailure() << "the clock's reading answered " << read;
        return testing::AssertionSuccess();
    }

    std::optional<LinkedRecorder> link;
    int told = 0;
};

TEST_F(StoppedRecorder, EveryRequestKindIsCountedInAWindowWhoseCancelEndsItAndLeavesTheLinkServing)
{
    link.emplace();
    std::set<std::string> tried;
    for (const sPBReadFromIED* kind : requestKinds) {
        const std::string code = std::string(kind->module) + kind->command;
        // The layouts of one request for other firmware are the same request on the wire.
        if (!tried.insert(code).second)
            continue;
        const QString stage = *kind->text != '\0' ? kind->text : "Waiting for the IED";
        AnyService service;
        ASSERT_TRUE(service.IsConnected()) << code;
        link->recorder.hang();
        // A stop is delivered in its own time, and a request sent before it would be answered.
        ASSERT_TRUE(waitUntil([this] { return link->recorder.isHanging(); }, 2s)) << code;
        test::WaitingUser user(device, countedAt3);
        QByteArray reply;
        // Access is not what is tried here: no password is asked for.
        EXPECT_EQ(service.GetResponseFromIED({}, reply, *kind, AccessCheck::Skip), result::Cancelled) << code;
        user.stop();
        EXPECT_TRUE(user.sawCountTo(stage + "\n\n" + countedAt3)) << code << ": " << user.seen.join('|').toStdString();
        EXPECT_EQ(told, 0) << code << ": a Cancel is no lost link";

        // Asked again without resuming: the login that the new connection needs waits as the request does, past
        // the login's own time, and a Cancel ends both.
        const QString later =
            format("Waiting for the IED to answer, %d s", std::min(12, int(kind->timeout.count()) - 2));
        test::WaitingUser again(device, later);
        EXPECT_EQ(service.GetResponseFromIED({}, reply, *kind, AccessCheck::Skip), result::Cancelled) << code;
        again.stop();
        EXPECT_TRUE(again.sawCountTo(stage + "\n\n" + later)) << code << ": " << again.seen.join('|').toStdString();
        EXPECT_EQ(told, 0) << code << ": a second Cancel is no lost link either";

        link->recorder.resume();
        // The same service first: the late reply to what was cancelled must not be taken for that of another
        // request.
        EXPECT_EQ(service.GetResponseFromIED({}, reply, pbGetTime, AccessCheck::Skip), result::Ok) << code;
        EXPECT_TRUE(serves()) << code;
        EXPECT_EQ(told, 0) << code;
    }
}

// The user, or the window manager, may end the window in the very events that show it.
TEST_F(StoppedRecorder, ACancelOrACloseAsTheWindowShowsEndsTheWait)
{
    link.emplace();
    AnyService service;
    const std::pair<const char*, std::function<void(QDialog&)>> ends[] = {
        {"Cancel", [](QDialog& window) { window.findChild<QPushButton*>("cancel")->click(); }},
        {"close", [](QDialog& window) { window.close(); }},
    };
    for (const auto& [how, end] : ends) {
        link->recorder.hang();
        ASSERT_TRUE(waitUntil([this] { return link->recorder.isHanging(); }, 2s)) << how;
        const OnShow user([](const QDialog& shown) { return shown.windowTitle() == device; }, end);
        QByteArray reply;
        EXPECT_EQ(service.GetResponseFromIED({}, reply, pbGetTime, AccessCheck::Skip), result::Cancelled) << how;
        EXPECT_EQ(told, 0) << how;
        link->recorder.resume();
        EXPECT_EQ(service.GetResponseFromIED({}, reply, pbGetTime, AccessCheck::Skip), result::Ok) << how;
    }
}

// The names of the meters come one a request under their own progress window, which counts a name that the recorder
// keeps waiting; its Cancel ends the names still to come, and after resuming they are read.
TEST_F(StoppedRecorder, MeterNamesAreCountedInTheirProgressWindowWhoseCancelEndsThem)
{
    link.emplace();
    cIEDmeter meter(device);
    meter.InvalidateMeterDefs(true);
    meter.AddToReadingList(5);
    meter.AddToReadingList(1);
    link->recorder.planFault("CNFGGMCD", ReplyFault::Hang);
    {
        test::WaitingUser user("Meter Names", countedAt3);
        EXPECT_EQ(meter.UpdateReadingList(), result::Cancelled);
        EXPECT_TRUE(user.sawCountTo("Retrieving Meter Channel Names from IED\n\n" + countedAt3))
            << user.seen.join('|').toStdString();
    }
    EXPECT_EQ(told, 0) << "a Cancel is no lost link";
    link->recorder.resume();
    EXPECT_EQ(meter.UpdateReadingList(), result::Ok);
    EXPECT_EQ(cIEDmeter::ReadMeterChannel(1).shortName, "Line 2:V1Mag");
    EXPECT_EQ(told, 0);
}

TEST_F(StoppedRecorder, ACancelEndsTheWaitsOfItsOwnWindowOnlyAndNotThoseOfARequestThatATimerMadeMeanwhile)
{
    link.emplace();
    // A save waits on the recorder; meanwhile a page's timer reads the clock, which the recorder keeps waiting too.
    link->recorder.planFault("CNFGGUID", ReplyFault::Silent);
    link->recorder.planFault("TIMEGTIM", ReplyFault::Silent);
    test::WaitingUser saver("Save to the recorder", "Waiting for the IED to answer, 6 s");
    test::WaitingUser clockWatcher(device, "Getting Time\n\n" + countedAt3);
    cIEDtime clock(device);
    Result clockRead = result::Ok;
    bool saveCancelledAsTheClockWasRead = false;
    std::optional<cAnswerWait> save;
    QTimer::singleShot(200 / timeScale, [&] {
        std::int32_t seconds = 0;
        bool synchronised = false;
        clockRead = clock.GetTime(seconds, synchronised);
        saveCancelledAsTheClockWasRead = save->isCancelled();
    });
    save.emplace(nullptr, "Save to the recorder", "Sending", cAnswerWait::Shown::OnceNoticed);
    sUnitIdent unit;
    EXPECT_EQ(AnyService().GetUnitID(unit, AccessCheck::Skip), result::Cancelled);
    EXPECT_TRUE(save->isCancelled());
    save.reset();
    saver.stop();
    clockWatcher.stop();

    EXPECT_EQ(clockRead, result::Cancelled) << "the clock's window has a Cancel of its own";
    EXPECT_FALSE(saveCancelledAsTheClockWasRead) << "the clock's Cancel does not reach the save";
    EXPECT_TRUE(saver.sawCountTo("Sending\n\nWaiting for the IED to answer, 6 s"))
        << saver.seen.join('|').toStdString();
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(serves());
}

// A cooperative member that hangs: each direct request is counted in a window captioned with its address, whose
// Cancel ends it as in doubt; asked again without resuming, it is counted again, and after resuming it is answered.
TEST_F(StoppedRecorder, EveryDirectRequestToAMemberIsCountedAndItsCancelEndsItWithoutLosingTheLink)
{
    link.emplace();
    test::SimRecorder member({.address = "127.0.0.3"});
    const QByteArray request(64, '\0');
    for (const sPBReadFromIED* kind : unitRequestKinds) {
        const std::string code = std::string(kind->module) + kind->command;
        member.hang();
        ASSERT_TRUE(waitUntil([&] { return member.isHanging(); }, 2s)) << code;
        for (int row = 0; row < 2; ++row) {
            test::WaitingUser user("127.0.0.3", countedAt3);
            CTSocketC socket;
            EXPECT_EQ(socket.exchange("127.0.0.3", *kind, request), CTSocketC::Outcome::Cancelled) << code << row;
            user.stop();
            EXPECT_TRUE(user.sawCountTo(QString(kind->text) + "\n\n" + countedAt3))
                << code << row << ": " << user.seen.join('|').toStdString();
        }
        member.resume();
        CTSocketC socket;
        EXPECT_EQ(socket.exchange("127.0.0.3", *kind, request), CTSocketC::Outcome::Answered) << code;
        EXPECT_EQ(told, 0) << code << ": the member is no link";
        EXPECT_TRUE(serves()) << code;
    }
}

// Once a Cancel has ended the wait, nothing more goes out under it, to any member.
TEST_F(StoppedRecorder, ADirectRequestMadeUnderACancelledWaitIsNotSent)
{
    test::SimRecorder member({.address = "127.0.0.3"});
    cAnswerWait wait(nullptr, "Cooperative", "Sending", cAnswerWait::Shown::OnceNoticed);
    member.hang();
    ASSERT_TRUE(waitUntil([&] { return member.isHanging(); }, 2s));
    {
        test::WaitingUser user("Cooperative", countedAt3);
        EXPECT_EQ(CTSocketC().exchange("127.0.0.3", pbUnitSetCoopConfig, QByteArray(64, '\0')),
                  CTSocketC::Outcome::Cancelled);
    }
    member.resume();
    EXPECT_EQ(CTSocketC().exchange("127.0.0.3", pbUnitErase, QByteArray(14, '\0')), CTSocketC::Outcome::NotSent);
    EXPECT_THAT(member.requestCodes(), testing::Not(testing::Contains("RCRDERSL")));
}

// Skiffer stopped: every command line, and the wait for it to take the connection, is counted in a window whose
// Cancel ends it; asked again it is counted again, and no new Skiffer is started in its place.
TEST_F(StoppedRecorder, EveryCommandToAStoppedSkifferIsCountedAndItsCancelEndsIt)
{
    link.emplace();
    int started = 0;
    cCommBase::SetServerStarter([&] {
        ++started;
        return false;
    });
    const auto skiffer = pid_t(link->skiffer.process().processId());
    ASSERT_EQ(::kill(skiffer, SIGSTOP), 0);
    const QString counted = "Waiting for Skiffer to answer, 3 s";
    for (const sSkifferCommand* command : skifferCommands) {
        for (int row = 0; row < 2; ++row) {
            test::WaitingUser user("Skiffer", counted);
            EXPECT_FALSE(cServerCommandSocket::ask(*command, {"Nobody"})) << command->word << row;
            user.stop();
            EXPECT_TRUE(user.sawCountTo(counted)) << command->word << row << ": " << user.seen.join('|').toStdString();
        }
    }
    // A service that joins the link is counted in the device's window, and its Cancel is no lost link.
    {
        test::WaitingUser user(device, counted);
        cIEDtime clock(device);
        EXPECT_FALSE(clock.IsConnected());
        EXPECT_TRUE(clock.LogInCancelled());
        EXPECT_TRUE(user.sawCountTo(QString(skCheck.text) + "\n\n" + counted)) << user.seen.join('|').toStdString();
    }
    ::kill(skiffer, SIGCONT);
    cCommBase::SetServerStarter({});
    EXPECT_EQ(started, 0) << "a Skiffer that was only stopped is not replaced";
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(serves());
}

// Skiffer stopped as the link is ended: one Cancel of its wait ends the disconnection, with no second window for the
// lines that would follow it.
TEST_F(StoppedRecorder, OneCancelEndsTheDisconnectionFromAStoppedSkiffer)
{
    link.emplace();
    ASSERT_TRUE(link->connection.IsConnected());
    const auto skiffer = pid_t(link->skiffer.process().processId());
    ASSERT_EQ(::kill(skiffer, SIGSTOP), 0);
    test::WaitingUser user("Skiffer", "Waiting for Skiffer to answer, 3 s");
    link->connection.Disconnect();
    user.stop();
    ::kill(skiffer, SIGCONT);
    EXPECT_EQ(user.cancels, 1) << user.seen.join('|').toStdString();
    EXPECT_FALSE(link->connection.IsConnected());
}

} // namespace
} // namespace zek::linkwell
