#include "plugins/record_manager/record_manager_fixture.h"

#include "autorun_server/auto_run_interface.h"
#include "console_framework/core/registry_names.h"
#include "platform/core/automation/automation_wire.h"
#include "platform/core/bytes.h"
#include "platform/core/registry/registry.h"
#include "plugins/record_manager/view_settings.h"
#include "support/lost_link.h"
#include "support/read_only_documents.h"
#include "support/waiting_user.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

namespace zek::stackroom {
namespace {

using test::ReplyFault;

/// Stands in for another program, and notes the calls of its one method.
struct StandIn : automation::Object {
    StandIn(const QString& method, std::vector<automation::Parameter> parameters, QVariantList& calls)
    {
        addMethod({1, method, std::move(parameters), [&calls](const QVariantList& inputs) {
                       calls << inputs.value(0);
                       return automation::Reply{0, {}};
                   }});
    }
};

RegistryKey settings()
{
    return RegistryKey::user(keelson::registry_names::settingsKey);
}

TEST_F(RecordManager, ListsUnderTheFilterAndRemembersIt)
{
    for (const cRcdTime& key : addRecords(60)) {
        if (key.seconds < baseSecond + 30)
            smallRecord(key).save(localPath(key));
    }
    open();
    EXPECT_EQ(rows("Local").size(), 25);
    EXPECT_EQ(tree().topLevelItem(0)->text(0), "Records from Bay 4");
    ASSERT_EQ(rows("On IED").size(), 25);
    EXPECT_TRUE(rows("On IED").front().endsWith("-2001-09-09-01:47:39.001*"));
    EXPECT_EQ(label("recordCount"), "60");
    EXPECT_EQ(label("storagePercent"), "12%");

    control<QComboBox>("filter").setCurrentText("All Records");
    EXPECT_EQ(rows("On IED").size(), 60);
    EXPECT_EQ(rows("Local").size(), 30);

    recorder.planReply("RCRDGIDS", QByteArray(8, '\xFF'));
    click("refresh");
    EXPECT_THAT(rows("Records from Bay 4"), ElementsAre("Unable to get remote record names", "2001-09-09"));
    EXPECT_EQ(label("recordCount"), "");

    click("fetchEvents");
    click("close");
    EXPECT_EQ(LoadViewSettings().filterIndex, 0);
    EXPECT_FALSE(LoadViewSettings().fetchEvents);
    settings().removeValue("FetchSummaries");
    EXPECT_EQ(LoadViewSettings().filterIndex, 1);
}

// "All Records" lists every record however many the recorder holds; a Cancel of the listing says how many of how many
// the tree shows. Polling with a short filter still lists at most the newest 10,000.
TEST_F(RecordManager, AllRecordsListsEveryRecordPastTenThousandAndACancelSaysHowManyAreListed)
{
    constexpr int held = 10'050;
    recorder.addFillerRecords(baseSecond, held, faultKey().fraction);
    open();
    const auto remoteCount = [this] {
        return std::ranges::count_if(tree().list().entries(),
                                     [](const cRcdMgrFile* entry) { return entry->isRemote(); });
    };
    control<QComboBox>("filter").setCurrentText("All Records");
    EXPECT_EQ(remoteCount(), held);
    EXPECT_EQ(label("recordCount"), "10050");
    EXPECT_FALSE(rows("Records from Bay 4").value(0).startsWith("Cancelled"));

    // The user cancels once half the records are listed.
    QTimer user;
    user.callOnTimeout([] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(shown);
            auto* bar = dialog ? dialog->findChild<QProgressBar*>("progress") : nullptr;
            if (dialog && dialog->isVisible() && bar && bar->maximum() == held && bar->value() >= held / 2)
                dialog->reject();
        }
    });
    user.start(1ms);
    click("refresh");
    user.stop();
    const qsizetype listed = remoteCount();
    EXPECT_GE(listed, held / 2);
    EXPECT_LT(listed, held);
    EXPECT_EQ(rows("Records from Bay 4").value(0), QString("Cancelled: %1 of %2 records listed").arg(listed).arg(held));

    control<QComboBox>("filter").setCurrentText("Latest 25 Records");
    // The switch itself lists again, both ways.
    click("autopoll");
    EXPECT_EQ(remoteCount(), 10'000);
    EXPECT_EQ(label("recordCount"), "10050 (the newest 10000 listed)");
    click("refresh");
    EXPECT_EQ(remoteCount(), 10'000);
    EXPECT_EQ(label("recordCount"), "10050 (the newest 10000 listed)");
    click("autopoll");
    EXPECT_EQ(remoteCount(), 25);
    EXPECT_EQ(label("recordCount"), "10050");
}

// The listing's Cancel also ends a page that the recorder keeps waiting, at the first page or the last, without
// taking the link for lost; the tree says how far it got, and the next listing, once the recorder has answered the
// cancelled page late, lists every record.
TEST_F(RecordManager, ACancelDuringAPageThatKeepsTheListingWaitingEndsItAndTheNextListingIsWhole)
{
    constexpr int held = 120;
    addRecords(held);
    open();
    control<QComboBox>("filter").setCurrentText("All Records");
    ASSERT_EQ(rows("On IED").size(), held);
    const std::pair<int, QString> cases[] = {{0, "Cancelled: no record listed"},
                                             {2, "Cancelled: 100 of 120 records listed"}};
    for (const auto& [pagesFirst, told] : cases) {
        SCOPED_TRACE(told.toStdString());
        for (int page = 0; page < pagesFirst; ++page)
            recorder.planFault("RCRDGIDS", ReplyFault::Delay, 0);
        recorder.planFault("RCRDGIDS", ReplyFault::Late);
        const int unanswered = linkwell::cCommBase::UnansweredCount();
        sandbox().speedUpClock(20);
        QTimer user;
        user.callOnTimeout([this] {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(shown);
                // The page that keeps it waiting is counted in the listing's own window.
                const auto* text = dialog ? dialog->findChild<QLabel*>() : nullptr;
                if (dialog && dialog->isVisible() && dialog->findChild<QProgressBar*>("progress") && text &&
                    test::WaitingUser::isDue(text->text(),
                                             "Reading Records on IED\n\nWaiting for the IED to answer, 3 s") &&
                    recorder.isHanging())
                    dialog->reject();
            }
        });
        user.start(50);
        click("refresh");
        user.stop();
        sandbox().speedUpClock(1);
        EXPECT_EQ(rows("Records from Bay 4").value(0), told);
        EXPECT_EQ(rows("On IED").size(), pagesFirst * 50);
        EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";

        recorder.resume();
        click("refresh");
        EXPECT_EQ(rows("On IED").size(), held);
        EXPECT_FALSE(rows("Records from Bay 4").value(0).startsWith("Cancelled"));
    }
}

// A listing that fills a page logs that the recorder has no more, and a file that is no record logs that it has no
// time: neither stops for a log that cannot be written.
TEST_F(RecordManager, ListsBothSidesWhenTheLogCannotBeWritten)
{
    const std::vector<cRcdTime> keys = addRecords(50);
    for (const int index : {0, 1})
        smallRecord(keys[index]).save(localPath(keys[index]));
    ASSERT_TRUE(replaceFile(joinPath(document.deviceFolder(), "broken.vrr"), "no record"));
    const test::ReadOnlyDocuments documents;

    open();
    EXPECT_EQ(label("recordCount"), "50");
    EXPECT_EQ(rows("On IED").size(), 25);
    EXPECT_EQ(rows("Local").size(), 2);
    click("refresh");
    EXPECT_EQ(label("recordCount"), "50");
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre(documents.notice()));
}

TEST_F(RecordManager, WorksOnLocalFilesOffline)
{
    for (const int second : {0, 1})
        smallRecord(faultKey(second)).save(localPath(faultKey(second)));
    QVariantList exported;
    const automation::ClassRegistration exporter("ZEKOutbinder.IExport", [&] {
        return std::make_unique<StandIn>("Export", std::vector<automation::Parameter>{{"path"}}, exported);
    });
    openOffline();
    EXPECT_THAT(rows("Records from Bay 4"), ElementsAre("Not connected to IED", "2001-09-09"));
    EXPECT_THAT(enabledButtons(), ElementsAre("refresh"));
    EXPECT_FALSE(control<QWidget>("triggerFault").isEnabled());

    select("Local", {1});
    EXPECT_THAT(enabledButtons(), ElementsAre("delete", "export", "graph", "refresh", "rename", "saveAs"));
    EXPECT_EQ(label("triggerTime"), "Sun Sep 09 2001  01:46:40 .001");
    EXPECT_EQ(label("unitId") + label("recordType") + label("recordPriority"), "SUB12Fault3");
    click("export");
    EXPECT_THAT(exported, ElementsAre(localPath(faultKey())));

    click("rename");
    auto* editor = tree().findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText("Line 7 trip");
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(label("recordName"), "Line 7 trip.vrr");
    // Listed again, the record stays selected and keeps its summary.
    click("refresh");
    settle();
    EXPECT_EQ(label("recordName"), "Line 7 trip.vrr");

    select("Local", {1, 0});
    EXPECT_EQ(label("recordName"), "Multiple records selected");
    click("graph");
    EXPECT_THAT(document.graphed, ElementsAre(sandbox().path("Records/Line 7 trip.vrr"), localPath(faultKey(1))));
    click("delete");
    EXPECT_THAT(localFiles(), IsEmpty());
    EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
}

// A poll that comes while a record's name is typed waits: the list is not filled again under the editor, and the
// name is stored when the edit ends; the polls go on after it.
TEST_F(RecordManager, APollDuringARenameWaitsAndTheTypedNameIsStoredWhenTheEditEnds)
{
    smallRecord(faultKey()).save(localPath(faultKey()));
    settings().setNumber("AutopollSeconds", 10);
    open();
    sandbox().speedUpClock(50);
    click("autopoll");
    sandbox().speedUpClock(1);
    select("Local", {0});
    click("rename");
    const QPointer editor = tree().findChild<QLineEdit*>();
    ASSERT_TRUE(editor && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "Line 7 trip");
    recorder.forgetTraffic();
    // Several periods of 200 ms.
    QTest::qWait(900);
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->text(), "Line 7 trip");
    EXPECT_TRUE(recorder.requests().empty()) << "the poll listed the recorder under the editor";

    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_TRUE(QFileInfo::exists(sandbox().path("Records/Line 7 trip.vrr")));
    EXPECT_FALSE(QFileInfo::exists(localPath(faultKey())));
    EXPECT_TRUE(waitUntil([&] { return !recorder.requests().empty(); }, 5s)) << "the polls stopped";
    click("autopoll");
    EXPECT_THAT(localFiles(), ElementsAre("Line 7 trip.vrr"));
}

TEST_F(RecordManager, ShowsRemoteSummariesUpToTheSupportedVersion)
{
    addRecords(1);
    QByteArray tooNew = bytesOf(smallRecord(faultKey(9)));
    constexpr int versionOffset = 22;
    tooNew[versionOffset] = 12;
    recorder.addRecord(faultKey(9).seconds, faultKey(9).fraction, tooNew);
    open();

    click("fetchSummaries");
    click("fetchEvents");
    recorder.forgetTraffic();
    select("On IED", {1});
    EXPECT_EQ(label("recordName"), "<Get Remote Summaries is currently disabled>");
    EXPECT_THAT(recorder.requestData("RCRDGSUM") + recorder.requestData("RCRDGREV"), IsEmpty());

    click("fetchSummaries");
    click("fetchEvents");
    EXPECT_EQ(label("recordVersion") + label("unitId") + label("recordType"), "11SUB12Fault");
    EXPECT_EQ(control<QPlainTextEdit>("events").toPlainText(), "01:2001-09-09 01:46:40 .001 -- Trigger");
    EXPECT_THAT(enabledButtons(), ElementsAre("delete", "get", "getAndDelete", "graph", "refresh"));

    select("On IED", {0});
    ASSERT_EQ(sandbox().prompts.messages.size(), 1U);
    EXPECT_TRUE(sandbox().prompts.texts().front().endsWith("(RcdVersion 12, Supported 11). "));
    EXPECT_EQ(label("recordVersion"), "");
}

TEST_F(RecordManager, ASelectionHoldsRecordsOfOneKind)
{
    addRecords(2);
    smallRecord(faultKey()).save(localPath(faultKey()));
    open();
    select("On IED", {0, 1});
    EXPECT_THAT(enabledButtons(), ElementsAre("delete", "refresh"));

    tree().setCurrentItem(tree().FindTreeItem(*tree().list().findLocal(localPath(faultKey()))), 0,
                          QItemSelectionModel::Select);
    settle();
    ASSERT_EQ(tree().selectedRecords().size(), 1U);
    EXPECT_FALSE(tree().selectedRecords().front()->isRemote());
}

// A remote record's summary and events that the recorder keeps waiting are each counted in the link's window, whose
// Cancel tells nothing, leaves the link serving and marks them as not read; after resuming they are read.
TEST_F(RecordManager, ASummaryAndEventsThatTheRecorderKeepsWaitingAreCountedAndACancelMarksThemNotRead)
{
    addRecords(2);
    open();
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    const QString notRead = "<Not read: the wait for the IED was cancelled>";
    struct Case {
        const char* code;
        const char* stage;
        int row;
    };
    // A record each, as what has been read is kept with its record.
    for (const Case& each :
         {Case{"RCRDGSUM", "Getting Record Info", 0}, Case{"RCRDGREV", "Getting Record Events", 1}}) {
        SCOPED_TRACE(each.code);
        sandbox().prompts.messages.clear();
        tree().clearSelection();
        recorder.planFault(each.code, ReplyFault::Hang);
        sandbox().speedUpClock(20);
        test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        select("On IED", {each.row});
        user.stop();
        sandbox().speedUpClock(1);
        EXPECT_TRUE(user.sawCountTo(QString(each.stage) + "\n\nWaiting for the IED to answer, 4 s"))
            << user.seen.join('|').toStdString();
        EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
        EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
        if (std::string(each.code) == "RCRDGSUM") {
            // The name is the listing's, which the Cancel leaves.
            EXPECT_EQ(label("recordName"), tree().selectedRecords().front()->GetDisplayName());
            EXPECT_EQ(label("recordType"), notRead);
        }
        EXPECT_EQ(control<QPlainTextEdit>("events").toPlainText(), notRead);
        recorder.resume();
    }
    for (const int row : {0, 1}) {
        tree().clearSelection();
        select("On IED", {row});
        EXPECT_NE(label("recordName"), notRead);
        EXPECT_NE(label("recordType"), "");
        EXPECT_TRUE(control<QPlainTextEdit>("events").toPlainText().endsWith("-- Trigger"))
            << control<QPlainTextEdit>("events").toPlainText().toStdString();
    }
}

TEST_F(RecordManager, ADoubleClickOutlastsASlowSummaryAndFetchesOnce)
{
    const cRcdTime key = addRecords(1).front();
    open();
    recorder.planFault("RCRDGSUM", ReplyFault::Delay, 300);
    QTimer user;
    user.callOnTimeout([&] {
        if (frame->treeView()->isBusy()) {
            user.stop();
            QTest::keyClick(&tree(), Qt::Key_Return);
        }
    });
    user.start();
    select("On IED", {0});
    EXPECT_THAT(document.graphed, ElementsAre(localPath(key)));

    recorder.forgetTraffic();
    click("graph");
    EXPECT_EQ(document.graphed.size(), 2);
    EXPECT_THAT(recorder.ftpCommands(), IsEmpty());
}

// A delete that the recorder keeps waiting is counted in a window whose Cancel leaves the link serving: the delete is
// in doubt, the list stays as it was, and the next listing tells what the recorder did, with the information icon
// only when it deleted them all.
TEST_F(RecordManager, ACancelledWaitForADeleteIsToldAsInDoubtAndReadBackByTheNextListing)
{
    struct Case {
        int records;
        QString readBack;
        prompts::Icon icon;
    };
    const Case cases[] = {
        {1, "carried out: the IED no longer holds the 1 record(s).", prompts::Icon::Information},
        // The first is deleted and answered late; the second is not asked for after the Cancel.
        {2, "carried out in part: the IED still holds 1 of the 2 record(s), shown in the list.",
         prompts::Icon::Warning},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.records);
        addRecords(each.records);
        open();
        selectRemote();
        ASSERT_EQ(rows("On IED").size(), each.records);
        recorder.planFault("RCRDERSL", ReplyFault::Late);
        sandbox().prompts.messages.clear();
        const int unanswered = linkwell::cCommBase::UnansweredCount();
        const QStringList seen = clickAndCancelTheWait("delete", "Please Wait");
        EXPECT_TRUE(
            zek::test::WaitingUser::sawCountTo(seen, "Deleting Records on IED\n\nWaiting for the IED to answer, 3 s"))
            << seen.join('|').toStdString();
        EXPECT_THAT(sandbox().prompts.texts(),
                    ElementsAre("The wait for the IED to confirm the delete was cancelled: it may or may not have "
                                "deleted the records. The list says which once it is read again."));
        EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";
        EXPECT_EQ(rows("On IED").size(), each.records) << "the list waits for the recorder";

        recorder.resume();
        sandbox().prompts.messages.clear();
        click("refresh");
        ASSERT_EQ(sandbox().prompts.messages.size(), 1U) << qPrintable(sandbox().prompts.texts().join('\n'));
        EXPECT_EQ(sandbox().prompts.messages[0].text,
                  "The delete that the IED did not confirm before the wait for it was cancelled was " + each.readBack);
        EXPECT_EQ(sandbox().prompts.messages[0].icon, each.icon);
        EXPECT_EQ(rows("On IED").size(), each.records - 1);
        frame->IssueCloseCommand();
        ASSERT_TRUE(waitUntil([this] { return !frame || frame->isClosed(); }, 5s));
        connection.Disconnect();
    }
}

TEST_F(RecordManager, TriggersAndDeletesOnTheRecorder)
{
    addRecords(2);
    open();
    click("triggerSwing");
    EXPECT_EQ(label("recordCount"), "3");
    EXPECT_EQ(label("recordType"), "Swing");

    selectRemote();
    recorder.planFault("RCRDERSL", ReplyFault::Refuse);
    click("delete");
    EXPECT_EQ(recorder.records().size(), 1);
    EXPECT_EQ(rows("On IED").size(), 1);

    // A recorder that does not answer is told of too, and is no refusal: it may have deleted them.
    selectRemote();
    recorder.planFault("RCRDERSL", ReplyFault::Silent);
    sandbox().speedUpClock(100);
    click("delete");
    sandbox().speedUpClock(1);
    recorder.planFault("RCRDSTRT", ReplyFault::Reset);
    click("triggerFault");
    // The list read after the failed trigger fails too, and tells nothing of the delete.
    EXPECT_THAT(rows("Records from Bay 4"), ElementsAre("Unable to get remote record names"));
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("IED returned FALSE",
                            "The IED stopped answering before it confirmed the delete: it may or may not have deleted "
                            "the records. The list says which once it is read again.",
                            "Unable to create the Fault recording on the IED.\nSocket receive failed"));
    // The list of the next connect shows that the recorder kept the record.
    ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
    sandbox().prompts.messages.clear();
    open();
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("The delete that the IED did not confirm before the link was lost was not carried out: "
                            "the IED still holds 1 of the 1 record(s), shown in the list."));
}

TEST_F(RecordManager, ADeleteThatGetsNoAnswerIsToldAsDoneOrNotOnceTheRecordsAreListedAfterTheNextConnect)
{
    addRecords(1);
    // Silent: never carried out. Late: carried out, and answered only after the link's time-out.
    for (const ReplyFault fault : {ReplyFault::Silent, ReplyFault::Late}) {
        const bool deleted = fault == ReplyFault::Late;
        SCOPED_TRACE(deleted ? "Late" : "Silent");
        open();
        ASSERT_EQ(rows("On IED").size(), 1);
        selectRemote();
        recorder.planFault("RCRDERSL", fault);
        sandbox().prompts.messages.clear();
        sandbox().speedUpClock(100);
        click("delete");
        sandbox().speedUpClock(1);
        EXPECT_TRUE(sandbox().prompts.texts().contains(
            "The IED stopped answering before it confirmed the delete: it may or may not have deleted the records. "
            "The list says which once it is read again."))
            << qPrintable(sandbox().prompts.texts().join('\n'));

        // The lost link's clean-up closes the window; the recorder comes back.
        ASSERT_TRUE(zek::test::cleanUpLostLink(document, frame, connection));
        if (deleted)
            recorder.resume();
        EXPECT_EQ(recorder.records().size(), deleted ? 0U : 1U);
        sandbox().prompts.messages.clear();
        open();
        EXPECT_THAT(sandbox().prompts.texts(),
                    ElementsAre(deleted ? "The delete that the IED did not confirm before the link was lost was "
                                          "carried out: the IED no longer holds the 1 record(s)."
                                        : "The delete that the IED did not confirm before the link was lost was not "
                                          "carried out: the IED still holds 1 of the 1 record(s), shown in the list."));
        // Told once only.
        sandbox().prompts.messages.clear();
        click("refresh");
        EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
        frame->IssueCloseCommand();
        ASSERT_TRUE(waitUntil([this] { return !frame || frame->isClosed(); }, 5s));
        connection.Disconnect();
    }
}

TEST_F(RecordManager, ARefusedTriggerIsToldOnceAndKeepsTheLink)
{
    addRecords(2);
    open();
    const QStringList listed = rows("On IED");
    // The console's link and the window's service. Skiffer's trial connection and the window's short-lived services
    // have ended by now, but the recorder notices that a moment later.
    constexpr int linked = 2;
    ASSERT_TRUE(waitUntil([&] { return recorder.connectionCount() == linked; }, 10s));
    const int made = recorder.connectionsMade();
    // A recorder that answers but does not make the record: the identifier is empty and the result word is 0.
    recorder.planReply("RCRDSTRT", ByteWriter().u32(0).u16(0).i16(0).take());
    click("triggerFault");
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Unable to create the Fault recording on the IED.\nIED returned FALSE"));
    EXPECT_EQ(recorder.records().size(), 2);
    EXPECT_EQ(rows("On IED"), listed);

    EXPECT_TRUE(connection.IsConnected());
    EXPECT_TRUE(control<QWidget>("triggerFault").isEnabled());
    click("triggerFault");
    EXPECT_EQ(label("recordCount"), "3");
    EXPECT_EQ(sandbox().prompts.messages.size(), 1U);
    EXPECT_EQ(recorder.connectionCount(), linked);
    EXPECT_EQ(recorder.connectionsMade(), made);
}

// A recording that the recorder is slow to confirm is counted in a window with a Cancel, which leaves the link serving
// and is no failure: the recorder may have made it, and the next listing shows it.
TEST_F(RecordManager, ACancelledWaitForATriggerIsNoFailureAndTheNextListingShowsTheRecording)
{
    addRecords(2);
    open();
    recorder.planFault("RCRDSTRT", ReplyFault::Late);
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    const QStringList seen = clickAndCancelTheWait("triggerFault", "Record Manager");
    EXPECT_TRUE(zek::test::WaitingUser::sawCountTo(
        seen, "Creating Fault recording on IED - please wait\n\nWaiting for the IED to answer, 3 s"))
        << seen.join('|').toStdString();
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("The wait for the IED to confirm the Fault recording was cancelled: it may or may not have "
                            "made it. The list shows it once it is read again."));
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";

    recorder.resume();
    click("refresh");
    EXPECT_EQ(rows("On IED").size(), 3);
    EXPECT_EQ(label("recordCount"), "3");
}

// A fetch that the link fails under has lost the window's service before the console hears of it: the buttons and the
// menu agree that nothing can be triggered.
TEST_F(RecordManager, TheTriggersGoWithALinkThatAFetchHasLost)
{
    const std::vector<cRcdTime> keys = addRecords(1);
    open();
    const auto triggers = {"triggerFault", "triggerSwing", "triggerBoth"};
    CommandRouter& router = *CommandRouter::of(frame);
    for (const char* name : triggers)
        EXPECT_TRUE(control<QWidget>(name).isEnabled()) << name;
    EXPECT_TRUE(router.state(Command::TriggerFault).enabled);

    selectRemote();
    recorder.planDownloadFault(keys.front().fileName(), test::DownloadFault::Reset, 100);
    click("get");
    ASSERT_EQ(failures.size(), 1U);
    for (const char* name : triggers)
        EXPECT_FALSE(control<QWidget>(name).isEnabled()) << name;
    for (const Command command : {Command::TriggerFault, Command::TriggerSwing, Command::TriggerBoth})
        EXPECT_FALSE(router.state(command).enabled);
}

TEST_F(RecordManager, ADisconnectAndACloseWaitForTheRunningOperation)
{
    addRecords(2);
    open();
    recorder.planFault("RCRDGIDS", ReplyFault::Delay, 300);
    bool closedEarly = true;
    QTimer::singleShot(0ms, &tree(), [&] {
        connection.Disconnect();
        frame->IssueCloseCommand();
        closedEarly = frame->isClosed();
    });
    click("refresh");
    EXPECT_FALSE(closedEarly);
    EXPECT_THAT(workbook.worksheets(), IsEmpty());
}

TEST_F(RecordManager, LeavesAPrintRunThatItDidNotStartAlone)
{
    const auto queue = automation::create<autorun::IAutoRun>(autorun::IAutoRun::progId);
    const auto isAutomatic = [&queue] {
        bool on = false;
        queue->isAutoMode(on);
        return on;
    };
    // A script's run: the page that opens, polls and closes meanwhile has nothing of its own to switch off.
    queue->EnableAutoRun(true);
    addRecords(1);
    open();
    click("autopoll");
    click("autopoll");
    frame->IssueCloseCommand();
    EXPECT_TRUE(isAutomatic());

    // Its own run it ends, when polling stops and when the page closes.
    queue->EnableAutoRun(false);
    open();
    click("autopoll");
    click("autoprint");
    EXPECT_TRUE(isAutomatic());
    click("autopoll");
    EXPECT_FALSE(isAutomatic());
    click("autopoll");
    click("autoprint");
    frame->IssueCloseCommand();
    EXPECT_FALSE(isAutomatic());
}

TEST_F(RecordManager, AutopollFetchesOneRecordAPeriodAndQueuesItForPrinting)
{
    QVariantList viewerCalls;
    const automation::ClassRegistration viewer(autorun::viewerProgId, [&] {
        return std::make_unique<StandIn>(autorun::startAutoModeMessage, std::vector<automation::Parameter>{},
                                         viewerCalls);
    });
    settings().setNumber("AutopollSeconds", 5);
    EXPECT_EQ(autopollPeriod(), 10s);
    const auto keys = addRecords(3);
    open();
    // Only the period is shortened; the transfers keep their time limits.
    sandbox().speedUpClock(25);
    click("autopoll");
    sandbox().speedUpClock(1);
    click("autoprint");

    const auto queue = automation::create<autorun::IAutoRun>(autorun::IAutoRun::progId);
    for (const cRcdTime& key : keys) {
        const qsizetype before = localFiles().size();
        ASSERT_TRUE(waitUntil([&] { return localFiles().size() > before; }, 60s))
            << qPrintable(sandbox().prompts.texts().join('\n'));
        ASSERT_EQ(localFiles().size(), before + 1);
        QString path;
        QString showName;
        queue->GetRecordNameAndShowName(path, showName);
        EXPECT_EQ(path, localPath(key));
        EXPECT_EQ(showName + ".vrr", key.GetLocalName());
        queue->DeleteRecordFromRegistry(path);
        EXPECT_FALSE(enabledButtons().contains("graph"));
    }

    connection.Disconnect();
    bool isAutomatic = true;
    queue->isAutoMode(isAutomatic);
    EXPECT_FALSE(isAutomatic || control<QCheckBox>("autopoll").isChecked());
}

TEST_F(RecordManager, AViewerThatDoesNotAnswerIsToldOfOnceAndTheRecordsStayQueued)
{
    // A viewer that has been stopped: the kernel takes the connection, and nothing answers.
    QLocalServer stopped;
    ASSERT_TRUE(stopped.listen(automation::wire::socketPath(autorun::viewerProgId)));
    settings().setNumber("AutopollSeconds", 10);
    const auto keys = addRecords(2);
    open();
    sandbox().speedUpClock(15);
    click("autopoll");
    click("autoprint");

    const auto queue = automation::create<autorun::IAutoRun>(autorun::IAutoRun::progId);
    const auto queued = [&] {
        short count = 0;
        queue->GetRecordCount(count);
        return count;
    };
    // Each poll's call to the viewer waits its while, and gives up.
    std::vector<QLocalSocket*> calls;
    const auto twoCallsEnded = [&] {
        while (QLocalSocket* call = stopped.nextPendingConnection())
            calls.push_back(call);
        return calls.size() >= 2 && std::ranges::all_of(calls, [](const QLocalSocket* call) {
                   return call->state() == QLocalSocket::UnconnectedState;
               });
    };
    ASSERT_TRUE(waitUntil(twoCallsEnded, 600s)) << qPrintable(sandbox().prompts.texts().join('\n'));
    EXPECT_EQ(queued(), 2);
    EXPECT_EQ(localFiles().size(), 2);
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre(QString("The printing of %1 was not started. The server of Sarvex.Document is running, "
                                    "but does not answer.")
                                .arg(QFileInfo(localPath(keys.front())).completeBaseName())));
}

} // namespace
} // namespace zek::stackroom
