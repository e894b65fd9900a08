#include "device_comms/link/answer_wait.h"
#include "device_comms/link/requests.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/services/ied_meter.h"
#include "device_comms/services/ied_time.h"
#include "support/waiting_user.h"

#include <QTimer>

#include <set>

namespace zek::linkwell {
namespace {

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

} // namespace
} // namespace zek::linkwell
