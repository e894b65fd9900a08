#include "console_framework/ui/bridgedeck_doc_base.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/files.h"
#include "platform/ui/workbook.h"
#include "plugins/event_list/command_bar.h"
#include "plugins/event_list/event_commands.h"
#include "plugins/event_list/event_lines.h"
#include "plugins/event_list/event_list_frame.h"
#include "plugins/event_list/event_list_view.h"
#include "plugins/event_list/fetch_events.h"
#include "support/lost_link.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"
#include "support/waiting_user.h"
#include "support/window_looks.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>
#include <gmock/gmock.h>

namespace zek::annalist {
namespace {

using test::contentsOf;
using test::DownloadFault;
using test::ReplyFault;
using test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

QStringList numberedEvents(int count, const QString& text = "Digital input changed")
{
    QStringList events;
    for (int number = 1; number <= count; ++number)
        events << QString("%1  2008/08/14 17:%2  %3").arg(number, 5).arg(number % 60, 2, 10, QChar('0')).arg(text);
    return events;
}

/// An event list on a simulated recorder that holds 100 events, the last without a line end.
struct EventList : testing::Test {
    EventList()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.recordsFolder = sandbox().path("Bay 4/Records");
        recorder.setEvents(numberedEvents(100), false);
        workbook.resize(1000, 700);
        workbook.show();
    }

    void connect()
    {
        ASSERT_TRUE(connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr));
    }

    void open()
    {
        frame = static_cast<cEventListFrame*>(keelson::cBridgedeckWorksheet::open(
            std::make_unique<cEventListFrame>(), keelson::viewClass<cEventListView>(), workbook));
        ASSERT_TRUE(frame);
    }

    cEventListView& view() const { return *frame->eventView(); }
    const EventListModel& model() const { return view().model(); }
    EventLines& lines() const { return test::control<EventLines>(*frame, "events"); }
    QString heading() const { return test::control<QLabel>(*frame, "heading").text(); }
    QPushButton& button(const char* name) const { return test::control<QPushButton>(*frame, name); }
    QString eventFile() const { return joinPath(document.deviceFolder(), "TempEvent"); }
    bool isEnabled(Command command) const { return workbook.router().state(command).enabled; }
    QStringList enabledCommands() const
    {
        QStringList names;
        for (const auto& [command, name] : {std::pair(Command::Copy, "Copy"), std::pair(Command::Erase, "Erase"),
                                            std::pair(Command::Print, "Print"), std::pair(Command::Refresh, "Refresh")})
            if (isEnabled(command))
                names << name;
        return names;
    }
    void run(Command command) const { ASSERT_TRUE(workbook.router().run(command)) << int(command); }

    test::RunningSkiffer skiffer;
    test::SimRecorder recorder;
    keelson::cBridgedeckDocBase document;
    linkwell::cIEDConnection connection{"Bay 4"};
    Workbook workbook;
    QPointer<cEventListFrame> frame;
};

TEST_F(EventList, ShowsTheHeadingAboveTheEventsAndRefreshes)
{
    connect();
    open();
    EXPECT_EQ(frame->windowTitle(), "Events");
    EXPECT_EQ(heading(), "Events of Recorder 1");
    EXPECT_EQ(model().events(), numberedEvents(100));
    EXPECT_EQ(lines().model()->rowCount(), 100);
    EXPECT_TRUE(contentsOf(eventFile()).endsWith(numberedEvents(100).back().toLatin1()));
    EXPECT_THAT(enabledCommands(), ElementsAre("Copy", "Erase", "Print", "Refresh"));
    const QDateTime firstFetch = model().fetchTime();
    EXPECT_TRUE(firstFetch.isValid());

    recorder.setEvents(numberedEvents(101));
    button("refresh").click();
    EXPECT_EQ(model().events(), numberedEvents(101));
    EXPECT_GE(model().fetchTime(), firstFetch);
}

TEST_F(EventList, EachEntryOfTheFileMenuShowsAnIcon)
{
    connect();
    open();
    const auto menus = frame->findChildren<QMenu*>();
    const auto file = std::ranges::find(menus, QString("&File"), &QMenu::title);
    ASSERT_NE(file, menus.end());
    QStringList blank;
    for (const QAction* entry : (*file)->actions()) {
        if (!entry->isSeparator() && !test::showsAPicture(entry->icon()))
            blank << entry->text();
    }
    EXPECT_THAT(blank, IsEmpty());
}

TEST_F(EventList, EraseFetchesTheListFirstAndErasesOnlyWhenThatWorked)
{
    connect();
    open();
    recorder.forgetTraffic();
    sandbox().prompts.answers = {prompts::Answer::No};
    button("erase").click();
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("Are you sure you want to erase ALL events?"));
    EXPECT_EQ(sandbox().prompts.messages.back().defaultAnswer, prompts::Answer::No);
    EXPECT_THAT(recorder.requestCodes(), IsEmpty());
    EXPECT_EQ(model().events().size(), 100);

    // An event recorded after the last fetch reaches the file and the screen before the recorder forgets it.
    recorder.setEvents(numberedEvents(101));
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {prompts::Answer::Yes};
    run(Command::Erase);
    EXPECT_THAT(recorder.requestCodes(), ElementsAre("EVNTCETF", "EVNTERAS"));
    EXPECT_THAT(recorder.events(), IsEmpty());
    EXPECT_EQ(model().events(), numberedEvents(101));
    EXPECT_TRUE(contentsOf(eventFile()).contains(numberedEvents(101).back().toLatin1()));
    // The next fetch replaces the list file with what the recorder holds now; the erased list stays in its own.
    const QStringList kept = QDir(document.deviceFolder()).entryList({"Erased events *.txt"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString keptPath = QDir(document.deviceFolder()).filePath(kept.front());
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Are you sure you want to erase ALL events?",
                            "The events were erased from the IED.\n\nThe list shown is kept in:\n" + keptPath));

    // A second erase, over the list still shown, finds nothing to erase: it keeps no empty file, and asks the
    // recorder for nothing but the list.
    recorder.forgetTraffic();
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {prompts::Answer::Yes};
    run(Command::Erase);
    EXPECT_THAT(recorder.requestCodes(), ElementsAre("EVNTCETF"));
    EXPECT_EQ(QDir(document.deviceFolder()).entryList({"Erased events *.txt"}, QDir::Files), kept);
    EXPECT_EQ(sandbox().prompts.texts().last(), "The IED holds no events: nothing was erased.");
    EXPECT_THAT(model().events(), IsEmpty());
    EXPECT_FALSE(contentsOf(eventFile()).contains(numberedEvents(101).back().toLatin1()));
    EXPECT_EQ(readEventFile(keptPath)->events, numberedEvents(101));

    // A fetch that fails erases nothing, and says so.
    recorder.setEvents(numberedEvents(3));
    recorder.forgetTraffic();
    recorder.planDownloadFault("events.txt", DownloadFault::Cut, 30);
    sandbox().prompts.messages.clear();
    sandbox().prompts.answers = {prompts::Answer::Yes};
    button("erase").click();
    EXPECT_THAT(recorder.requestCodes(), ElementsAre("EVNTCETF"));
    EXPECT_EQ(recorder.events(), numberedEvents(3));
    EXPECT_THAT(model().events(), IsEmpty());
    EXPECT_EQ(sandbox().prompts.texts().last(),
              "The event list could not be fetched from the IED, so no events were erased.");
}

TEST_F(EventList, AnEraseThatGetsNoAnswerIsToldAsDoneOrNotOnceTheListIsFetchedAfterTheNextConnect)
{
    sandbox().speedUpClock(20);
    // Silent: never carried out. Late: carried out, and answered only after the link's time-out.
    for (const ReplyFault fault : {ReplyFault::Silent, ReplyFault::Late}) {
        const bool erased = fault == ReplyFault::Late;
        SCOPED_TRACE(erased ? "Late" : "Silent");
        recorder.setEvents(numberedEvents(5));
        connect();
        open();
        ASSERT_EQ(model().events(), numberedEvents(5));
        recorder.planFault("EVNTERAS", fault);
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {prompts::Answer::Yes};
        run(Command::Erase);
        ASSERT_FALSE(sandbox().prompts.texts().isEmpty());
        EXPECT_TRUE(sandbox().prompts.texts().last().startsWith(
            "The IED stopped answering before it confirmed the erase: it may or may not have erased its events."));

        // The lost link's clean-up closes the list; the recorder comes back, with an event logged since.
        ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
        if (erased)
            recorder.resume();
        EXPECT_EQ(recorder.events().size(), erased ? 0 : 5);
        recorder.setEvents(recorder.events() + numberedEvents(1, "Logged since"));
        sandbox().prompts.messages.clear();
        connect();
        open();
        EXPECT_THAT(sandbox().prompts.texts(),
                    ElementsAre(erased ? "The erase that the IED did not confirm before the link was lost was carried "
                                         "out: the IED no longer holds the erased events."
                                       : "The erase that the IED did not confirm before the link was lost was not "
                                         "carried out: the IED still holds 5 of the 5 events that were to be erased."));
        // Told once only.
        sandbox().prompts.messages.clear();
        run(Command::Refresh);
        EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        connection.Disconnect();
    }
}

// An erase that the recorder keeps waiting is counted in a window whose Cancel leaves the link serving; the erase is
// in doubt, and the next fetch, a Refresh on the same link, tells what the recorder did.
TEST_F(EventList, ACancelledWaitForAnEraseIsToldAsInDoubtAndReadBackByTheNextFetch)
{
    // Late: carried out, and answered only once the recorder resumes. Silent: never carried out.
    for (const ReplyFault fault : {ReplyFault::Late, ReplyFault::Silent}) {
        const bool erased = fault == ReplyFault::Late;
        SCOPED_TRACE(erased ? "Late" : "Silent");
        recorder.setEvents(numberedEvents(5));
        connect();
        open();
        int unanswered = 0;
        linkwell::cCommBase::SetUnansweredHandler([&] { ++unanswered; });
        const auto noHandler = qScopeGuard([] { linkwell::cCommBase::SetUnansweredHandler({}); });
        recorder.planFault("EVNTERAS", fault);
        sandbox().prompts.messages.clear();
        sandbox().prompts.answers = {prompts::Answer::Yes};
        sandbox().speedUpClock(20);
        test::WaitingUser user("Please Wait", "Waiting for the IED to answer, 4 s");
        run(Command::Erase);
        user.stop();
        sandbox().speedUpClock(1);
        EXPECT_TRUE(user.sawCountTo("Erasing events from IED\n\nWaiting for the IED to answer, 3 s"))
            << user.seen.join('|').toStdString();
        ASSERT_FALSE(sandbox().prompts.texts().isEmpty());
        EXPECT_TRUE(sandbox().prompts.texts().last().startsWith(
            "The wait for the IED to confirm the erase was cancelled: it may or may not have erased its events. The "
            "list says which once it is fetched again."))
            << sandbox().prompts.texts().last().toStdString();
        EXPECT_EQ(unanswered, 0) << "a cancel is no lost link";

        if (erased)
            recorder.resume();
        EXPECT_EQ(recorder.events().size(), erased ? 0 : 5);
        sandbox().prompts.messages.clear();
        run(Command::Refresh);
        ASSERT_EQ(sandbox().prompts.messages.size(), 1U) << sandbox().prompts.texts().join('|').toStdString();
        EXPECT_EQ(sandbox().prompts.messages[0].text,
                  erased ? "The erase that the IED did not confirm before the wait for it was cancelled was carried "
                           "out: the IED no longer holds the erased events."
                         : "The erase that the IED did not confirm before the wait for it was cancelled was not "
                           "carried out: the IED still holds 5 of the 5 events that were to be erased.");
        EXPECT_EQ(sandbox().prompts.messages[0].icon, erased ? prompts::Icon::Information : prompts::Icon::Warning);
        frame->IssueCloseCommand();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame || frame->isClosed(); }, 3000));
        connection.Disconnect();
    }
}

TEST_F(EventList, ARefreshThatTheRecorderKeepsWaitingShowsAWindowThatCountsAndCancels)
{
    connect();
    open();
    int unanswered = 0;
    linkwell::cCommBase::SetUnansweredHandler([&] { ++unanswered; });
    const auto noHandler = qScopeGuard([] { linkwell::cCommBase::SetUnansweredHandler({}); });
    sandbox().speedUpClock(4);
    recorder.planFault("EVNTCETF", test::ReplyFault::Silent);
    test::WaitingUser user("Event List", "Waiting for the IED to answer, 4 s");
    QElapsedTimer clock;
    clock.start();
    run(Command::Refresh);
    // Well before the link's 20 s, on the test's clock.
    EXPECT_LT(clock.elapsed(), 12'000 / 4);
    user.stop();
    EXPECT_TRUE(user.sawCountTo("Getting the event list from the IED\n\nWaiting for the IED to answer, 3 s"))
        << user.seen.join('|').toStdString();
    EXPECT_EQ(unanswered, 0) << "a cancel is no lost link";
    // The list shown before stays.
    EXPECT_EQ(model().events().size(), 100);
}

TEST_F(EventList, EnterAtTheEraseQuestionErasesNothing)
{
    connect();
    open();
    recorder.forgetTraffic();
    const test::RealPrompts windows;
    bool asked = false;
    const test::ModalVisitor user([&](QDialog& dialog) {
        asked = true;
        test::pressEnter(dialog);
    });
    button("erase").click();
    EXPECT_TRUE(asked);
    EXPECT_THAT(recorder.requestCodes(), IsEmpty());
    EXPECT_EQ(recorder.events().size(), 100);
}

TEST_F(EventList, CopiesTheLinesUnwrappedWithCrLf)
{
    const QString longEvent = "Breaker 52-1 opened " + QString("after a long description ").repeated(12);
    recorder.setEvents({"first", longEvent, "last"}, false);
    connect();
    workbook.resize(400, 500);
    open();
    QCoreApplication::processEvents();
    const QStringList rows = lines().shownRows();
    EXPECT_GT(rows.size(), 3);
    EXPECT_EQ(rows.front(), "first");
    EXPECT_EQ(rows.mid(1, rows.size() - 2).join(""), longEvent);

    QGuiApplication::clipboard()->clear();
    run(Command::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\r\n" + longEvent + "\r\nlast");
}

TEST_F(EventList, AFailedRefreshLeavesTheListTheFileAndTheTime)
{
    connect();
    open();
    const QByteArray file = contentsOf(eventFile());
    const QDateTime fetched = model().fetchTime();
    recorder.setEvents(numberedEvents(3));

    recorder.planDownloadFault("events.txt", DownloadFault::Cut, 30);
    run(Command::Refresh);
    recorder.planReply("EVNTCETF", {});
    run(Command::Refresh);
    EXPECT_EQ(model().events(), numberedEvents(100));
    EXPECT_EQ(model().fetchTime(), fetched);
    EXPECT_EQ(contentsOf(eventFile()), file);

    // Once the link is down, only the menu's Refresh is left, and it fetches nothing.
    document.UpdateAllViews(nullptr, keelson::HintDisconnected);
    EXPECT_FALSE(button("refresh").isEnabled());
    EXPECT_FALSE(button("erase").isEnabled());
    EXPECT_TRUE(button("close").isEnabled());
    EXPECT_FALSE(lines().isEnabled());
    run(Command::Refresh);
    EXPECT_EQ(model().events(), numberedEvents(100));

    document.UpdateAllViews(nullptr, keelson::HintConnected);
    button("refresh").click();
    EXPECT_EQ(model().events(), numberedEvents(3));
}

TEST_F(EventList, PrintsEveryLineOnceUnderTheTimeOfTheFetch)
{
    connect();
    open();
    const QDateTime fetched = model().fetchTime();
    run(Command::Print);
    ASSERT_EQ(sandbox().printouts().size(), 1);
    const QStringList pages = test::pdfText(sandbox().printouts().front()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    const QString header = "Event List for Bay 4, time " + QLocale::c().toString(fetched, "yyyy MMM dd HH:mm:ss");
    QStringList printed;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        EXPECT_TRUE(pages[page].contains(header)) << pages[page].toStdString();
        EXPECT_TRUE(pages[page].contains(QString("Page %1").arg(page + 1)));
        for (const QString& line : pages[page].split('\n')) {
            if (line.contains("Digital input changed"))
                printed << line.simplified();
        }
    }
    QStringList expected = numberedEvents(100);
    for (QString& line : expected)
        line = line.simplified();
    EXPECT_EQ(printed, expected);
}

TEST_F(EventList, ARowWiderThanThePaperContinuesOnTheNextRow)
{
    // A wide window holds more of a line in a row than a page does at the printed size.
    QStringList words;
    for (int number = 1; number <= 25; ++number)
        words << QString("word%1").arg(number);
    const QString longEvent = "Breaker opened: " + words.join(' ');
    recorder.setEvents({longEvent, "last"}, false);
    workbook.resize(1900, 700);
    connect();
    open();
    QCoreApplication::processEvents();
    ASSERT_EQ(lines().shownRows().first(), longEvent);

    run(Command::Print);
    ASSERT_EQ(sandbox().printouts().size(), 1);
    const QString printed = test::pdfText(sandbox().printouts().front()).simplified();
    EXPECT_TRUE(printed.contains(longEvent + " last")) << printed.toStdString();
}

TEST_F(EventList, ClosesOnlyWhenTheFetchUnderwayHasEnded)
{
    connect();
    open();
    recorder.planFault("EVNTCETF", ReplyFault::Delay, 600);
    QTimer::singleShot(150, &workbook, [this] {
        EXPECT_FALSE(button("refresh").isEnabled() || button("print").isEnabled() || button("close").isEnabled());
        EXPECT_THAT(enabledCommands(), IsEmpty());
        document.UpdateAllViews(nullptr, keelson::HintDisconnected);
        frame->IssueCloseCommand();
        EXPECT_TRUE(frame && !frame->isClosed());
    });
    run(Command::Refresh);
    EXPECT_TRUE(!frame || frame->isClosed());
}

TEST_F(EventList, TheMenusKeepTheirAltKeys)
{
    connect();
    open();
    // The bar's buttons take no Alt key of their own, which would clash with a menu's, as Erase with Edit.
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    for (const auto& [key, title] :
         {std::pair(Qt::Key_F, "&File"), std::pair(Qt::Key_E, "&Edit"), std::pair(Qt::Key_V, "&View")}) {
        button("print").setFocus();
        QTest::keyClick(&button("print"), key, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << title;
        EXPECT_EQ(menu->title(), title);
        menu->close();
    }
}

TEST_F(EventList, StartsWithAnEmptyListWhenNotConnected)
{
    open();
    EXPECT_THAT(model().events(), IsEmpty());
    EXPECT_EQ(heading(), "");
    EXPECT_FALSE(QFileInfo::exists(eventFile()));
    EXPECT_THAT(enabledCommands(), ElementsAre("Refresh"));
    button("close").click();
    EXPECT_TRUE(!frame || frame->isClosed());
}

} // namespace
} // namespace zek::annalist
