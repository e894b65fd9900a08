#include "plugins/utilities/time_page.h"
#include "plugins/utilities/zone_offset_box.h"

#include "console_framework/core/update_hints.h"
#include "platform/ui/document.h"
#include "plugins/utilities/kept_edits.h"
#include "plugins/utilities/page_texts.h"
#include "support/sandbox.h"
#include "support/waiting_user.h"
#include "utility_fixture.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace zek::toolhall {
namespace {

using prompts::Answer;
using test::ReplyFault;
using test::sandbox;

constexpr std::int64_t aMondayNoon = 1767614400; // Mon 2026 Jan 05 12:00:00 UTC

struct TimePage : testing::Test, test_support::OpenUtilities {
    TimePage() { recorder.setClock(aMondayNoon); }

    /// What the recorder holds before the page reads it: its own settings with this time zone offset.
    void holdOffset(float hours)
    {
        linkwell::cIEDtime service("Bay 4");
        linkwell::sTimeCoord coord;
        ASSERT_EQ(service.GetTimeCoord(coord), 0);
        coord.utcOffset = hours;
        ASSERT_EQ(service.SetTimeCoord(coord), 0);
        recorder.forgetTraffic();
    }

    void open()
    {
        page = show<cTimeControlView>();
        ASSERT_TRUE(page);
    }
    void tick() { QTest::qWait(700); }
    QString label(const char* name) const { return control<QLabel>(name).text(); }
    QRadioButton& radio(const char* name) const { return control<QRadioButton>(name); }
    cZoneOffsetBox& offset() const { return control<cZoneOffsetBox>("utcOffset"); }
    QString offsetText() const { return offset().findChild<QLineEdit*>()->text(); }
    linkwell::sTimeCoord lastSent()
    {
        const QByteArrayList all = recorder.requestData("TIMESTCS");
        const QByteArray sent = all.isEmpty() ? QByteArray() : all.back();
        linkwell::sTimeCoord coord;
        if (sent.size() < 14)
            return coord;
        std::memcpy(&coord.utcOffset, sent.constData(), 4);
        std::memcpy(&coord.override1344, sent.constData() + 4, 10);
        return coord;
    }

    cTimeControlView* page = nullptr;
};

TEST_F(TimePage, ShowsTheRecordersClockAndFollowsItsIrigSignal)
{
    open();
    EXPECT_TRUE(label("clock").startsWith("Mon 2026 Jan 05  12:00:0")) << label("clock").toStdString();
    EXPECT_EQ(label("syncState"), "sync.");
    EXPECT_FALSE(button("manualSet").isEnabled());
    EXPECT_TRUE(radio("displayLocal").isChecked());
    EXPECT_TRUE(radio("irigLocal").isChecked());
    EXPECT_TRUE(radio("ignore1344").isChecked());
    EXPECT_EQ(offset().hours(), -6.0f);
    EXPECT_EQ(offsetText(), "-6 hrs");
    EXPECT_FALSE(button("save").isEnabled());

    recorder.setSynchronised(false);
    tick();
    EXPECT_EQ(label("syncState"), "no sync.");
    EXPECT_TRUE(button("manualSet").isEnabled());

    // A failed read at one tick, and the clock goes on at the next.
    recorder.setClock(aMondayNoon + 3600);
    recorder.planFault("TIMEGTIM", ReplyFault::Refuse);
    tick();
    tick();
    EXPECT_TRUE(label("clock").startsWith("Mon 2026 Jan 05  13:0")) << label("clock").toStdString();
}

// A recorder that stops answering leaves the clock standing: it greys as the meters do, well before the window that
// counts the wait comes up, and that window's Cancel stops the clock, with the link serving, until the page is shown
// again. A read carries nothing in doubt.
TEST_F(TimePage, AClockNoLongerReadGreysAndItsWaitIsCountedWithACancelThatStopsIt)
{
    open();
    tick();
    auto& clock = control<QLabel>("clock");
    const auto greyed = [&clock] { return clock.grab().toImage().pixelColor(2, 2) != QColor(Qt::black); };
    ASSERT_FALSE(greyed());
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    const auto windowUp = [] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* shown) {
            return shown->isVisible() && shown->windowTitle() == "Reading the time from IED";
        });
    };

    // The read waits inside the tick: what the user sees meanwhile is looked at from a timer.
    QString stood;
    bool greyedFirst = false;
    QTimer look;
    look.callOnTimeout([&] {
        if (!greyedFirst && greyed() && !windowUp()) {
            greyedFirst = true;
            stood = label("clock");
            EXPECT_FALSE(clock.toolTip().isEmpty());
        }
    });
    look.start(20);
    {
        test::WaitingUser user("Reading the time from IED", "Waiting for the IED to answer, 4 s");
        recorder.planFault("TIMEGTIM", ReplyFault::Hang);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return user.sawCountTo("Getting Time\n\nWaiting for the IED to answer, 4 s") && !page->isTickRunning();
            },
            12000))
            << user.seen.join('|').toStdString();
    }
    look.stop();
    EXPECT_TRUE(greyedFirst) << "greyed before the wait is counted";
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    recorder.resume();
    tick();
    tick();
    EXPECT_TRUE(greyed());
    EXPECT_EQ(label("clock"), stood) << "the clock stays stopped";
    EXPECT_FALSE(windowUp());

    // Shown again, the page reads the recorder, and the clock goes on.
    recorder.setClock(aMondayNoon + 3600);
    frame->findChild<cUtilityMgrRHSView*>()->ActivateTab(0);
    QApplication::processEvents();
    open();
    tick();
    EXPECT_FALSE(greyed());
    EXPECT_TRUE(clock.toolTip().isEmpty());
    EXPECT_TRUE(label("clock").startsWith("Mon 2026 Jan 05  13:0")) << label("clock").toStdString();
}

// The page's first read of the recorder is counted in the same window; its Cancel leaves the page unread, the clock
// greyed and stopped, the link serving, and nothing to tell. Shown again, the page reads the recorder.
TEST_F(TimePage, AFirstReadIsCountedWithACancelThatLeavesThePageUnread)
{
    recorder.planFault("TIMEGTIM", ReplyFault::Hang);
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    sandbox().speedUpClock(20);
    {
        test::WaitingUser user("Reading the time from IED", "Waiting for the IED to answer, 4 s");
        open();
        user.stop();
        EXPECT_TRUE(user.sawCountTo("Getting Time\n\nWaiting for the IED to answer, 3 s"))
            << user.seen.join('|').toStdString();
    }
    sandbox().speedUpClock(1);
    EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty());
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    auto& clock = control<QLabel>("clock");
    EXPECT_NE(clock.grab().toImage().pixelColor(2, 2), QColor(Qt::black)) << "greyed";
    EXPECT_FALSE(clock.toolTip().isEmpty());

    recorder.resume();
    tick();
    EXPECT_EQ(recorder.requestData("TIMEGTIM").size(), 1) << "the clock is not read";
    frame->findChild<cUtilityMgrRHSView*>()->ActivateTab(0);
    QApplication::processEvents();
    open();
    tick();
    EXPECT_EQ(clock.grab().toImage().pixelColor(2, 2), QColor(Qt::black));
    EXPECT_TRUE(clock.toolTip().isEmpty());
    EXPECT_TRUE(label("clock").startsWith("Mon 2026 Jan 05  12:0")) << label("clock").toStdString();
}

TEST_F(TimePage, WithoutTheLinkTheClockSaysSo)
{
    page = show<cTimeControlView>();
    document.mConnected = false;
    document.UpdateAllViews(nullptr, Hint(keelson::HintDisconnected));
    EXPECT_EQ(label("clock"), "no data received");
    EXPECT_FALSE(radio("displayUtc").isEnabled());
    EXPECT_FALSE(button("save").isEnabled());
}

TEST_F(TimePage, TheDisplayModeGoesToTheRecorderWithoutSave)
{
    open();
    radio("displayLocal").click(); // already so: nothing is sent
    tick();
    EXPECT_TRUE(recorder.requestData("TIMESTCS").isEmpty());

    radio("displayUtc").click();
    tick();
    ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 1);
    EXPECT_EQ(lastSent().showLocal, 0);
    EXPECT_EQ(lastSent().hasLocal, 1); // the rest as the recorder holds it
    EXPECT_FALSE(button("save").isEnabled());

    // Sent already, the mode is no edit of the user's when the signal comes back: nothing asks for a Save.
    recorder.setSynchronised(false);
    tick();
    recorder.setSynchronised(true);
    tick();
    EXPECT_EQ(label("syncState"), "sync.");
    EXPECT_FALSE(button("save").isEnabled());
    page->OnShowWindow(false);
    EXPECT_TRUE(sandbox().prompts.messages.empty());
}

// A click on a display mode sends it at the next tick. A recorder that keeps that send waiting greys the clock, and
// the wait is counted in the window of a save, whose Cancel tells the change in doubt and stops the clock; the page,
// shown again, reads what the recorder holds.
// The recorder's settings are read before the mode is sent: a recorder that keeps that read waiting is counted in
// the words of the read, and its Cancel sends nothing.
TEST_F(TimePage, ADisplayModeWhoseReadTheRecorderKeepsWaitingIsCountedAsAReadAndSendsNothing)
{
    open();
    tick();
    sandbox().speedUpClock(20);
    recorder.planFault("TIMEGTCS", ReplyFault::Hang);
    sandbox().prompts.answers = {Answer::Ok};
    {
        test::WaitingUser user("Save IED Time Display to Bay 4", "Waiting for the IED to answer, 4 s");
        radio("displayUtc").click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return user.sawCountTo("Reading the settings from the IED\n\nWaiting for the IED to answer, 4 s") &&
                       !page->isTickRunning();
            },
            12000))
            << user.seen.join('|').toStdString();
        EXPECT_FALSE(std::ranges::any_of(user.seen, [](const QString& text) { return text.startsWith("Sending"); }))
            << user.seen.join('|').toStdString();
    }
    recorder.resume();
    EXPECT_TRUE(recorder.requestData("TIMESTCS").isEmpty());
}

TEST_F(TimePage, ADisplayModeThatTheRecorderKeepsWaitingIsCountedAndItsCancelLeavesItInDoubt)
{
    open();
    tick();
    sandbox().speedUpClock(20);
    auto& clock = control<QLabel>("clock");
    const auto greyed = [&clock] { return clock.grab().toImage().pixelColor(2, 2) != QColor(Qt::black); };
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    // Carried out, and answered only once the recorder comes back.
    recorder.planFault("TIMESTCS", ReplyFault::Late);
    sandbox().prompts.answers = {Answer::Ok};
    bool greyedInTheWait = false;
    {
        test::WaitingUser user("Save IED Time Display to Bay 4", "Waiting for the IED to answer, 4 s");
        QTimer look;
        look.callOnTimeout([&] { greyedInTheWait = greyedInTheWait || greyed(); });
        look.start(20);
        radio("displayUtc").click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return user.sawCountTo("Sending the settings to the IED\n\nWaiting for the IED to answer, 4 s") &&
                       !page->isTickRunning();
            },
            12000))
            << user.seen.join('|').toStdString();
    }
    EXPECT_TRUE(greyedInTheWait);
    EXPECT_TRUE(sandbox().prompts.texts().contains(cancelledText)) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    recorder.resume();
    tick();
    EXPECT_TRUE(greyed()) << "the clock stays stopped";

    frame->findChild<cUtilityMgrRHSView*>()->ActivateTab(0);
    QApplication::processEvents();
    open();
    tick();
    EXPECT_FALSE(greyed());
    EXPECT_TRUE(radio("displayUtc").isChecked()) << "the recorder took it";
    EXPECT_EQ(lastSent().showLocal, 0);
}

TEST_F(TimePage, TheClockNeitherUndoesAnEditNorShowsAModeTheRecorderHasNot)
{
    open();
    // Changed and changed back before the next tick: the recorder keeps its mode, and the page shows it.
    radio("displayUtc").click();
    radio("displayLocal").click();
    tick();
    EXPECT_TRUE(recorder.requestData("TIMESTCS").isEmpty());
    EXPECT_TRUE(radio("displayLocal").isChecked());

    // An unsaved IEEE 1344 choice outlives the signal coming back.
    recorder.setSynchronised(false);
    tick();
    radio("use1344").click();
    EXPECT_TRUE(button("save").isEnabled());
    recorder.setSynchronised(true);
    tick();
    EXPECT_EQ(label("syncState"), "sync.");
    EXPECT_TRUE(radio("use1344").isChecked());
    EXPECT_TRUE(button("save").isEnabled());
    tick();
    EXPECT_TRUE(radio("use1344").isChecked());

    // The signal is back even when its settings cannot be read at that tick.
    recorder.setSynchronised(false);
    tick();
    recorder.planFault("TIMEGTCS", ReplyFault::Refuse);
    recorder.setSynchronised(true);
    tick();
    EXPECT_EQ(label("syncState"), "sync.");
    EXPECT_FALSE(button("manualSet").isEnabled());
    EXPECT_TRUE(radio("use1344").isChecked());
}

TEST_F(TimePage, TheZoneMovesByHalfHoursWithinTheOffsetsThatZonesUse)
{
    open();
    offset().setHours(13.5f);
    offset().stepUp();
    EXPECT_EQ(offset().hours(), 14.0f);
    offset().stepUp();
    EXPECT_EQ(offset().hours(), 14.0f);
    offset().setHours(-12.0f);
    offset().stepDown();
    EXPECT_EQ(offset().hours(), -12.0f);
    EXPECT_TRUE(button("save").isEnabled());

    // From between two half hours, a step reaches the next one in its direction. Past twelve hours east a step goes
    // on by half an hour; only from beyond the zones does it stop at their end.
    struct Step {
        float from;
        int steps;
        float to;
    };
    for (const Step& step :
         {Step{5.75f, 1, 6.0f}, Step{5.75f, -1, 5.5f}, Step{-3.25f, 1, -3.0f}, Step{-3.25f, -1, -3.5f},
          Step{12.0f, 1, 12.5f}, Step{12.75f, 1, 13.0f}, Step{12.75f, -1, 12.5f}, Step{13.0f, -1, 12.5f},
          Step{13.75f, 1, 14.0f}, Step{14.25f, -1, 14.0f}, Step{-12.75f, 1, -12.0f}, Step{6.0f, 1, 6.5f},
          Step{6.0f, -1, 5.5f}})
        EXPECT_EQ(cZoneOffsetBox::stepped(step.from, step.steps), step.to) << step.from << " " << step.steps;
}

TEST_F(TimePage, ARecorderPastTwelveHoursEastSavesAnIrigChangeWithItsOwnZone)
{
    open();
    for (const float hours : {13.0f, 12.75f, 14.0f, -12.0f}) {
        page->OnShowWindow(false);
        holdOffset(hours);
        page->OnShowWindow(true);
        radio(radio("use1344").isChecked() ? "ignore1344" : "use1344").click();
        ASSERT_TRUE(button("save").isEnabled()) << hours;
        button("save").click();
        ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 1) << hours;
        EXPECT_EQ(lastSent().utcOffset, hours);
        EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();
    }
}

TEST_F(TimePage, TheRecordersOffsetIsShownAndSentBackExactlyUnlessTheUserStepsIt)
{
    open();
    for (const float hours : {5.75f, 8.75f, -9.5f, 5.8f}) {
        page->OnShowWindow(false);
        holdOffset(hours);
        page->OnShowWindow(true);
        EXPECT_EQ(offsetText(), cZoneOffsetBox::textOf(hours)) << hours;
        // An unrelated choice, then Save: the offset goes back as the recorder gave it.
        radio(radio("irigUtc").isChecked() ? "irigLocal" : "irigUtc").click();
        ASSERT_TRUE(button("save").isEnabled()) << hours;
        button("save").click();
        ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 1) << hours;
        EXPECT_EQ(lastSent().utcOffset, hours);
        EXPECT_TRUE(sandbox().prompts.messages.empty());
    }
    EXPECT_EQ(cZoneOffsetBox::textOf(5.75f), "5.75 hrs");
    EXPECT_EQ(cZoneOffsetBox::textOf(-12.0f), "-12 hrs");

    // A step is the user's own offset.
    page->OnShowWindow(false);
    holdOffset(5.75f);
    page->OnShowWindow(true);
    offset().stepUp();
    EXPECT_EQ(offsetText(), "6 hrs");
    button("save").click();
    EXPECT_EQ(lastSent().utcOffset, 6.0f);
}

// A save left in doubt keeps the recorder's old values as the page's copy of them; the display mode, sent at once,
// takes the rest from the recorder as it is by then, so it never takes back a change that the recorder did take.
// Late: the recorder took the save and answered after the cancel; Silent: it never took it.
struct DisplayAfterASaveInDoubt : TimePage, testing::WithParamInterface<ReplyFault> {};

TEST_P(DisplayAfterASaveInDoubt, SendsTheZoneThatTheRecorderHolds)
{
    const bool taken = GetParam() == ReplyFault::Late;
    holdOffset(-6.0f);
    open();
    offset().stepUp();
    ASSERT_EQ(offsetText(), "-5.5 hrs");
    sandbox().speedUpClock(20);
    recorder.planFault("TIMESTCS", GetParam());
    {
        test::WaitingUser user("Save IRIG Time Signal Properties to Bay 4", "Waiting for the IED to answer, 5 s");
        button("save").click();
        QApplication::processEvents();
    }
    EXPECT_TRUE(sandbox().prompts.texts().contains(cancelledText)) << sandbox().prompts.texts().join('|').toStdString();
    if (taken)
        recorder.resume();
    sandbox().speedUpClock(1);
    sandbox().prompts.messages.clear();
    const float held = taken ? -5.5f : -6.0f;

    radio("displayUtc").click();
    tick();
    tick();
    EXPECT_EQ(lastSent().showLocal, 0);
    EXPECT_EQ(lastSent().utcOffset, held);
    linkwell::cIEDtime service("Bay 4");
    linkwell::sTimeCoord coord;
    ASSERT_EQ(service.GetTimeCoord(coord), 0);
    EXPECT_EQ(coord.utcOffset, held);
    EXPECT_EQ(coord.showLocal, 0);
    // What the page shows is the user's; Save is on only while the recorder does not hold it.
    EXPECT_EQ(offsetText(), "-5.5 hrs");
    EXPECT_EQ(button("save").isEnabled(), !taken);
    EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(TimePage, DisplayAfterASaveInDoubt, testing::Values(ReplyFault::Late, ReplyFault::Silent),
                         [](const auto& info) { return info.param == ReplyFault::Late ? "Taken" : "NotTaken"; });

// The display mode reads the recorder before it goes: every field that the user has not changed then shows what
// another console set, and a later Save keeps it.
TEST_F(TimePage, ADisplayModeBeforeASaveShowsAndKeepsAnotherConsolesSettings)
{
    holdOffset(-5.0f);
    open();
    tick();
    linkwell::cIEDtime other("Bay 4");
    linkwell::sTimeCoord theirs;
    ASSERT_EQ(other.GetTimeCoord(theirs), 0);
    theirs.override1344 = theirs.override1344 ? 0 : 1;
    theirs.hasLocal = theirs.hasDst = 0;
    ASSERT_EQ(other.SetTimeCoord(theirs), 0);

    radio("displayUtc").click();
    tick();
    tick();
    EXPECT_EQ(lastSent().showLocal, 0);
    EXPECT_TRUE(radio("irigUtc").isChecked());
    EXPECT_TRUE(radio(theirs.override1344 ? "use1344" : "ignore1344").isChecked());
    offset().stepDown();
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    linkwell::sTimeCoord held;
    ASSERT_EQ(other.GetTimeCoord(held), 0);
    EXPECT_EQ(held.override1344, theirs.override1344);
    EXPECT_EQ(held.hasLocal, 0);
    EXPECT_EQ(held.hasDst, 0);
    EXPECT_EQ(held.showLocal, 0);
    EXPECT_EQ(held.utcOffset, -5.5f);
    EXPECT_TRUE(sandbox().prompts.messages.empty()) << sandbox().prompts.texts().join('|').toStdString();
}

// A zone of the user's that a display mode's read shows the recorder holding (another console set the same) asks
// nothing, but stays the user's: when the other console changes it again, this console's Save still sends the zone
// that its user chose.
TEST_F(TimePage, AZoneThatAReadShowedHeldStaysTheUsersWhenAnotherConsoleChangesItAgain)
{
    holdOffset(-5.0f);
    open();
    tick();
    offset().stepDown();
    ASSERT_TRUE(button("save").isEnabled());
    linkwell::cIEDtime other("Bay 4");
    linkwell::sTimeCoord theirs;
    ASSERT_EQ(other.GetTimeCoord(theirs), 0);
    theirs.utcOffset = -5.5f;
    ASSERT_EQ(other.SetTimeCoord(theirs), 0);

    radio("displayUtc").click();
    tick();
    tick();
    EXPECT_FALSE(button("save").isEnabled()) << "the recorder holds what the page shows";
    theirs.utcOffset = -3.0f;
    ASSERT_EQ(other.SetTimeCoord(theirs), 0);
    radio(theirs.override1344 ? "ignore1344" : "use1344").click();
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    linkwell::sTimeCoord held;
    ASSERT_EQ(other.GetTimeCoord(held), 0);
    EXPECT_EQ(held.utcOffset, -5.5f) << "the user's zone is lost to the other console's later one";
    EXPECT_NE(held.override1344, theirs.override1344);
}

// A display mode whose read the user cancelled stops the clock; a mode chosen after that still goes, at the tick that
// the choice starts again.
TEST_F(TimePage, ADisplayModeChosenAfterACancelledReadGoesToTheRecorder)
{
    open();
    tick();
    sandbox().speedUpClock(20);
    recorder.planFault("TIMEGTCS", ReplyFault::Hang);
    {
        test::WaitingUser user("Save IED Time Display to Bay 4", "Waiting for the IED to answer, 4 s");
        radio("displayUtc").click();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return user.sawCountTo("Waiting for the IED to answer, 4 s") && !page->isTickRunning(); }, 12000))
            << user.seen.join('|').toStdString();
    }
    recorder.resume();
    sandbox().speedUpClock(1);
    sandbox().prompts.messages.clear();
    recorder.forgetTraffic();
    radio("displayUtc").click();
    tick();
    tick();
    ASSERT_FALSE(recorder.requestData("TIMESTCS").isEmpty()) << "the choice is dropped";
    EXPECT_EQ(lastSent().showLocal, 0);
    linkwell::sTimeCoord held;
    ASSERT_EQ(linkwell::cIEDtime("Bay 4").GetTimeCoord(held), 0);
    EXPECT_EQ(held.showLocal, 0);
    EXPECT_TRUE(radio("displayUtc").isChecked());
}

TEST_F(TimePage, AnOffsetBeyondTheZonesIsRefusedOnSaveAndNeverClamped)
{
    holdOffset(14.25f);
    open();
    EXPECT_EQ(offsetText(), "14.25 hrs");
    radio("use1344").click();
    ASSERT_TRUE(button("save").isEnabled());
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Please enter a number between -12 and 14.");
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Time");
    EXPECT_TRUE(recorder.requestData("TIMESTCS").isEmpty());
    EXPECT_EQ(offsetText(), "14.25 hrs");
    EXPECT_TRUE(button("save").isEnabled());

    // How the recorder shows its time still goes at once, with its own offset.
    radio("displayUtc").click();
    tick();
    ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 1);
    EXPECT_EQ(lastSent().utcOffset, 14.25f);
    EXPECT_EQ(lastSent().override1344, 0);

    offset().stepDown();
    button("save").click();
    ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 2);
    EXPECT_EQ(lastSent().utcOffset, 14.0f);
    EXPECT_EQ(lastSent().override1344, 1);
}

TEST_F(TimePage, ARefusedSaveKeepsTheEditsAndNoOnLeavingDropsThem)
{
    open();
    offset().stepUp();
    radio("use1344").click();
    recorder.planFault("TIMESTCS", ReplyFault::Refuse);
    button("save").click();
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Save IRIG Time Signal Properties to Bay 4 failed.");
    EXPECT_EQ(offset().hours(), -5.5f);
    EXPECT_TRUE(button("save").isEnabled());

    sandbox().prompts.answers = {Answer::No};
    page->OnShowWindow(false);
    page->OnShowWindow(true);
    EXPECT_EQ(offset().hours(), -6.0f);
    EXPECT_TRUE(radio("ignore1344").isChecked());
    EXPECT_FALSE(button("save").isEnabled());
    EXPECT_EQ(recorder.requestData("TIMESTCS").size(), 1); // only the refused one

    offset().stepUp();
    button("save").click();
    ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 2);
    EXPECT_EQ(lastSent().utcOffset, -5.5f);
    EXPECT_FALSE(button("save").isEnabled());
}

TEST_F(TimePage, TheManualTimeIsTakenAsUtcWhateverTheHostsZone)
{
    // A host zone that springs forward on that very day.
    setenv("TZ", "America/New_York", 1);
    tzset();
    recorder.setSynchronised(false);
    open();
    sandbox().prompts.answers = {Answer::Ok};
    const test::ModalVisitor visitor([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Manual Time Setting for Bay 4 ...");
        test::control<QDateTimeEdit>(dialog, "manualTime")
            .setDateTime(QDateTime(QDate(2026, 3, 8), QTime(2, 30), Qt::UTC));
        test::control<QPushButton>(dialog, "saveSetting").click();
    });
    button("manualSet").click();
    setenv("TZ", "UTC", 1);
    tzset();
    const QByteArrayList sent = recorder.requestData("TIMESTIM");
    ASSERT_EQ(sent.size(), 1);
    std::int32_t seconds = 0;
    std::memcpy(&seconds, sent[0].constData(), 4);
    EXPECT_EQ(seconds, QDateTime(QDate(2026, 3, 8), QTime(2, 30), Qt::UTC).toSecsSinceEpoch());
}

TEST_F(TimePage, AClockSetThatTheRecorderKeepsWaitingCountsOverItsDialogAndCancelsLeavingTheLink)
{
    recorder.setSynchronised(false);
    open();
    sandbox().speedUpClock(20);
    recorder.planFault("TIMESTIM", ReplyFault::Silent);
    sandbox().prompts.answers = {Answer::Ok};
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    test::WaitingUser user("Save Manual Time Setting to Bay 4", "Waiting for the IED to answer, 4 s");
    const test::ModalVisitor visitor(
        [](QDialog& dialog) { test::control<QPushButton>(dialog, "saveSetting").click(); });
    button("manualSet").click();
    user.stop();
    // The time dialog is up during the wait: the window counts all the same (a busy machine may skip a second).
    EXPECT_FALSE(user.seen.filter("Sending the settings to the IED\n\nWaiting for the IED to answer, ").isEmpty())
        << user.seen.join('|').toStdString();
    EXPECT_TRUE(sandbox().prompts.texts().contains(cancelledText)) << sandbox().prompts.texts().join('|').toStdString();
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
    EXPECT_FALSE(cKeptEdits::take(document.GetcIEDDef(), UtilityPage::Time))
        << "the clock is none of the page's values to read back";
}

TEST_F(TimePage, CancellingTheQuestionSendsNoTime)
{
    recorder.setSynchronised(false);
    open();
    sandbox().prompts.answers = {Answer::Cancel};
    const test::ModalVisitor visitor(
        [](QDialog& dialog) { test::control<QPushButton>(dialog, "saveSetting").click(); });
    button("manualSet").click();
    EXPECT_TRUE(recorder.requestData("TIMESTIM").isEmpty());
}

TEST_F(TimePage, ACloseDuringAClockReadWaitsForItsEnd)
{
    open();
    recorder.planFault("TIMEGTIM", ReplyFault::Delay, 1500);
    // The read waits inside the tick, so the close has to be asked from within that wait.
    bool askedDuringTick = false;
    bool keptOpen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (askedDuringTick || !page || !page->isTickRunning())
            return;
        askedDuringTick = true;
        frame->IssueCloseCommand();
        keptOpen = frame && !frame->isClosed();
    });
    poll.start(20);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame; }, 6000));
    EXPECT_TRUE(askedDuringTick);
    EXPECT_TRUE(keptOpen);
}

// A Save chosen while the clock's read waits on a recorder that has stopped is carried out once that read ends: the
// clock's window counts the read alone, its Cancel leaves the clock standing, and the save's own window then counts
// the save, which the recorder takes once it answers again.
TEST_F(TimePage, ASaveChosenWhileTheClockIsReadWaitsForThatReadAndCountsItsOwnWait)
{
    open();
    tick();
    radio("irigUtc").click();
    ASSERT_TRUE(button("save").isEnabled());
    sandbox().speedUpClock(20);
    recorder.planFault("TIMEGTIM", ReplyFault::Hang);
    const QString saveTitle = "Save IRIG Time Signal Properties to Bay 4";
    const QString saveCounted = "Sending the settings to the IED\n\nWaiting for the IED to answer, 4 s";
    const auto shown = [](const QString& title) {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [&title](const QWidget* window) {
            return window->isVisible() && window->windowTitle() == title;
        });
    };
    // The read waits inside the tick, so Save is clicked from within that wait.
    bool clickedDuringTick = false;
    bool bothShown = false;
    bool resumed = false;
    QStringList saveSeen;
    QTimer look;
    look.callOnTimeout([&] {
        if (!clickedDuringTick && page && page->isTickRunning()) {
            clickedDuringTick = true;
            button("save").click();
        }
        bothShown = bothShown || (shown(saveTitle) && shown("Reading the time from IED"));
        for (const QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == saveTitle)
                saveSeen << window->findChild<QLabel*>()->text(); // the window of a wait has one label
        // The recorder comes back once the save's own window has counted it.
        if (!resumed && test::WaitingUser::sawCountTo(saveSeen, saveCounted)) {
            resumed = true;
            recorder.resume();
        }
    });
    look.start(20);
    {
        test::WaitingUser clock("Reading the time from IED", "Getting Time\n\nWaiting for the IED to answer, 4 s");
        ASSERT_TRUE(QTest::qWaitFor([&] { return resumed && !page->isTickRunning() && !shown(saveTitle); }, 12000))
            << "clock: " << clock.seen.join('|').toStdString() << " save: " << saveSeen.join('|').toStdString();
        EXPECT_TRUE(clock.sawCountTo("Getting Time\n\nWaiting for the IED to answer, 4 s"))
            << clock.seen.join('|').toStdString();
    }
    look.stop();
    sandbox().speedUpClock(1);
    EXPECT_TRUE(clickedDuringTick);
    EXPECT_FALSE(bothShown) << "one window counts at a time";
    ASSERT_EQ(recorder.requestData("TIMESTCS").size(), 1);
    EXPECT_EQ(lastSent().hasLocal, 0);
    EXPECT_FALSE(button("save").isEnabled());
}

} // namespace
} // namespace zek::toolhall
