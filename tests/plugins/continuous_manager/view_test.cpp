#include "console_framework/core/update_hints.h"
#include "console_framework/ui/dialogs/modal_dialog.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/services/ied_connection.h"
#include "platform/core/bytes.h"
#include "platform/ui/in_place_edit.h"
#include "platform/ui/workbook.h"
#include "plugins/continuous_manager/cdr_frame.h"
#include "plugins/continuous_manager/continuous_record.h"
#include "plugins/continuous_manager/status_view.h"
#include "plugins/continuous_manager/tree_view.h"
#include "plugins/record_list/graphing_document.h"
#include "support/modal_visitor.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"
#include "support/waiting_user.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gmock/gmock.h>

namespace zek::longtape {
namespace {

using test::contentsOf;
using test::ReplyFault;
using test::sandbox;
using testing::ElementsAre;
using testing::IsEmpty;

const std::uint32_t tenOClock = localSeconds(2008, 8, 14, 10, 0);
constexpr int keep = keelson::SecondButton;

/// The continuous-recording manager's window, offline or on a simulated recorder; the user confirms every question
/// that comes in a window of its own, unless `answer` says otherwise.
struct ContinuousManager : testing::Test {
    ContinuousManager()
    {
        document.mCurrentIED.name = "Bay 4";
        document.mCurrentIED.recordsFolder = sandbox().path("Records");
        QDir().mkpath(folder());
        workbook.resize(1000, 700);
        workbook.show();
        m_user.callOnTimeout([this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->findChild<QLabel*>("currentText"))
                return;
            if (beforeAnswer)
                std::exchange(beforeAnswer, nullptr)();
            dialog->done(answer);
        });
        m_user.start(2ms);
    }

    QString folder() const { return document.deviceFolder(); }

    void connect(int commVersion = 204)
    {
        recorder.emplace(test::RecorderOptions{.commVersion = commVersion, .recordsFolder = models()});
        recorder->setContinuous(3, 3600, tenOClock + 30, tenOClock + 345);
        ASSERT_TRUE(linkwell::connectAndIdentify(connection, document, recorder->address()));
    }
    void open()
    {
        frame = static_cast<cCDRMgrFrame*>(
            cCDRMgrFrame::open(std::make_unique<cCDRMgrFrame>(), keelson::viewClass<cCDRMgrRHSView>(), workbook));
        settle();
    }
    static QString models()
    {
        const QString models = sandbox().path("models");
        QDir().mkpath(models);
        continuousRecord(1).save(models + "/continuous.vrr");
        return models;
    }
    QString save(const QString& name, std::uint32_t seconds) const
    {
        return continuousRecord(seconds).save(joinPath(folder(), name));
    }

    template <typename Control>
    Control& control(const char* name) const
    {
        return test::control<Control>(*frame, name);
    }
    QString text(const char* name) const { return control<QLineEdit>(name).text(); }
    RecordTree& tree() const { return frame->treeView()->tree(); }
    /// Everything in the tree, the root first.
    QStringList rows() const
    {
        QStringList texts;
        for (QTreeWidgetItemIterator item(&tree()); *item; ++item)
            texts << (*item)->text(0);
        return texts;
    }
    QStringList enabledButtons() const
    {
        QStringList names;
        for (const QPushButton* button : frame->treeView()->findChildren<QPushButton*>()) {
            if (button->isEnabled())
                names << button->objectName();
        }
        names.sort();
        return names;
    }
    void click(const char* button) const
    {
        ASSERT_TRUE(control<QAbstractButton>(button).isEnabled()) << button;
        control<QAbstractButton>(button).click();
        settle();
    }
    void selectLocal(const std::vector<int>& rows) const
    {
        RecordTree::Entries entries;
        const auto all = tree().list().entries();
        for (const int row : rows)
            entries.push_back(all.at(std::size_t(row)));
        tree().selectRecords(entries);
        settle();
    }
    void type(const char* field, const QString& value) const { control<QLineEdit>(field).setText(value); }
    void renameTo(const QString& name) const
    {
        click("rename");
        auto* editor = tree().findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(name);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    int statusReads() { return int(recorder->requestData("CDRDGINF").size()); }
    static void settle()
    {
        QTimer last;
        last.setSingleShot(true);
        last.start();
        waitUntil([&] { return !last.isActive(); }, noTimeout);
        QCoreApplication::sendPostedEvents();
    }

    test::RunningSkiffer skiffer;
    mutable std::optional<test::SimRecorder> recorder;
    stackroom::GraphingDocument document;
    linkwell::cIEDConnection connection{"Bay 4"};
    Workbook workbook;
    QPointer<cCDRMgrFrame> frame;
    int answer = keelson::FirstButton;
    /// Runs once, at the next question.
    std::function<void()> beforeAnswer;

private:
    QTimer m_user;
};

TEST_F(ContinuousManager, ListsTheLocalRecordingsByTheTimeInsideThem)
{
    save("2008-08-14-10.01.L004.vrc", tenOClock + 60);
    save("a.b.vrc", tenOClock - 3600);
    // The name says another day than the contents.
    save("2008-08-14-11.00.L010.vrc", tenOClock - 86'400);
    const QString garbage = sandbox().write("Records/garbage.vrc", "no recording at all");
    answer = keep;
    open();
    EXPECT_THAT(rows(), ElementsAre("Records from Bay 4", "2008-08-14", "Local", "2008-08-14-10.01.L004", "a.b",
                                    "2008-08-13", "Local", "2008-08-14-11.00.L010"));
    EXPECT_EQ(contentsOf(garbage), "no recording at all");
    EXPECT_EQ(text("status"), "NOT CONNECTED");

    answer = keelson::FirstButton;
    workbook.router().run(Command::Refresh);
    settle();
    EXPECT_FALSE(QFile::exists(garbage));
    EXPECT_EQ(rows().size(), 8);
}

TEST_F(ContinuousManager, WorksOnTheSelectedFiles)
{
    save("one.vrc", tenOClock);
    save("two.vrc", tenOClock - 86'400);
    open();
    selectLocal({0, 1});
    EXPECT_THAT(enabledButtons(), ElementsAre("delete", "graph"));
    click("graph");
    EXPECT_THAT(document.graphed, ElementsAre(joinPath(folder(), "one.vrc"), joinPath(folder(), "two.vrc")));

    selectLocal({0});
    EXPECT_THAT(enabledButtons(), ElementsAre("delete", "export", "graph", "rename", "saveAs"));
    EXPECT_EQ(text("recordName") + '|' + text("recordType"), "one.vrc|Continuous Disturbance Record");
    renameTo("x:y");
    EXPECT_THAT(
        sandbox().prompts.texts(),
        ElementsAre("A Recording filename cannot contain any of the following characters:\n\t\\ / : * ? \" < > |"));
    EXPECT_TRUE(QFile::exists(joinPath(folder(), "one.vrc")));
    // F1 renames as F2 does.
    QTest::keyClick(&tree(), Qt::Key_F1);
    auto* editor = tree().findChild<QLineEdit*>();
    ASSERT_TRUE(editor && editor->isVisible());
    editor->setText("storm");
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_TRUE(QFile::exists(joinPath(folder(), "storm.vrc")));
    EXPECT_EQ(text("recordName"), "storm.vrc");
    EXPECT_THAT(rows(),
                ElementsAre("Records from Bay 4", "2008-08-14", "Local", "storm", "2008-08-13", "Local", "two"));

    selectLocal({1});
    click("delete");
    EXPECT_THAT(rows(), ElementsAre("Records from Bay 4", "2008-08-14", "Local", "storm"));
    EXPECT_FALSE(QFile::exists(joinPath(folder(), "two.vrc")));
}

TEST_F(ContinuousManager, TheSummaryFollowsTheSelectionAcrossARefresh)
{
    save("one.vrc", tenOClock);
    const QString two = save("two.vrc", tenOClock - 86'400);
    open();
    selectLocal({0});
    ASSERT_EQ(text("recordName"), "one.vrc");
    // The file stays selected, and its summary with it.
    workbook.router().run(Command::Refresh);
    settle();
    EXPECT_EQ(text("recordName"), "one.vrc");
    // Written anew while selected, it is read again and still shown.
    save("one.vrc", tenOClock + 60);
    workbook.router().run(Command::Refresh);
    settle();
    EXPECT_EQ(text("recordName") + '|' + text("recordType"), "one.vrc|Continuous Disturbance Record");
    // Deleted by another program while selected, it takes its summary with it.
    selectLocal({1});
    ASSERT_EQ(text("recordName"), "two.vrc");
    ASSERT_TRUE(QFile::remove(two));
    workbook.router().run(Command::Refresh);
    settle();
    EXPECT_EQ(text("recordName"), "");
}

TEST_F(ContinuousManager, AButtonChosenWhileANameIsTypedWorksOnTheRenamedFile)
{
    save("one.vrc", tenOClock);
    save("two.vrc", tenOClock - 86'400);
    open();
    workbook.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workbook));
    for (const auto& [button, typed] : {std::pair("graph", "storm"), std::pair("delete", "gone")}) {
        SCOPED_TRACE(button);
        selectLocal({0});
        click("rename");
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        // The buttons take no focus, so the click alone would leave the editor open.
        QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton);
        settle();
        EXPECT_FALSE(isEditingInPlace(tree()));
    }
    EXPECT_THAT(document.graphed, ElementsAre(joinPath(folder(), "storm.vrc")));
    EXPECT_THAT(QDir(folder()).entryList(QDir::Files), ElementsAre("two.vrc"));
    EXPECT_THAT(rows(), ElementsAre("Records from Bay 4", "2008-08-13", "Local", "two"));
}

TEST_F(ContinuousManager, AFileKeepsOnlyFilesSelectedWithItAndAnythingElseStandsAlone)
{
    save("one.vrc", tenOClock);
    save("two.vrc", tenOClock - 86'400);
    open();
    const auto itemNamed = [&](const QString& text) {
        return tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    const auto selectedTexts = [&] {
        QStringList texts;
        for (const QTreeWidgetItem* item : tree().selectedItems())
            texts << item->text(0);
        texts.sort();
        return texts;
    };
    const auto ctrlClick = [&](QTreeWidgetItem* item) {
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, Qt::ControlModifier, tree().visualItemRect(item).center());
        settle();
    };
    selectLocal({0});
    ctrlClick(itemNamed("2008-08-13"));
    EXPECT_THAT(selectedTexts(), ElementsAre("2008-08-13"));
    EXPECT_THAT(enabledButtons(), IsEmpty());

    ctrlClick(itemNamed("one"));
    EXPECT_THAT(selectedTexts(), ElementsAre("one"));
    EXPECT_THAT(enabledButtons(), ElementsAre("delete", "export", "graph", "rename", "saveAs"));
    ctrlClick(itemNamed("two"));
    EXPECT_THAT(selectedTexts(), ElementsAre("one", "two"));

    // A typed character starts no search that would move the selection.
    QTest::keyClicks(&tree(), "2R");
    EXPECT_THAT(selectedTexts(), ElementsAre("one", "two"));
}

TEST_F(ContinuousManager, ACloseWaitsForTheTreesQuestion)
{
    save("one.vrc", tenOClock);
    open();
    selectLocal({0});
    bool closedEarly = true;
    beforeAnswer = [&] {
        frame->IssueCloseCommand();
        closedEarly = frame->isClosed();
    };
    click("delete");
    EXPECT_FALSE(closedEarly);
    EXPECT_FALSE(QFile::exists(joinPath(folder(), "one.vrc")));
    settle();
    EXPECT_THAT(workbook.worksheets(), IsEmpty());
}

TEST_F(ContinuousManager, ShowsTheRetentionPeriodAndKeepsWhatTheUserTyped)
{
    sandbox().speedUpClock(100);
    connect();
    open();
    EXPECT_EQ(text("status"), "ACTIVE");
    EXPECT_EQ(text("retentionFrom"), "2008/08/14/10:01");
    EXPECT_EQ(text("retentionTo"), "2008/08/14/10:05");
    EXPECT_EQ(text("lengthRange"), "1-4");
    const QStringList fields = {text("year"), text("month"),  text("day"),
                                text("hour"), text("minute"), text("minutes")};
    EXPECT_THAT(fields, ElementsAre("2008", "8", "14", "10", "1", "4"));
    EXPECT_TRUE(control<QPushButton>("get").isEnabled());

    type("minutes", "3");
    const int reads = statusReads();
    waitUntil([&] { return statusReads() > reads; }, 120s);
    settle();
    EXPECT_GT(statusReads(), reads);
    EXPECT_EQ(text("minutes"), "3");
}

TEST_F(ContinuousManager, ShowsALostConnection)
{
    connect();
    open();
    connection.Disconnect();
    waitUntil([&] { return text("status") == "NOT CONNECTED"; }, 3s);
    EXPECT_EQ(text("status"), "NOT CONNECTED");
    EXPECT_FALSE(control<QPushButton>("get").isEnabled());
}

// The status poll that the recorder keeps waiting is counted in the link's window; its Cancel leaves the status shown
// before, greyed as not read, with the link serving, and the next poll reads it again.
TEST_F(ContinuousManager, AStatusPollThatTheRecorderKeepsWaitingIsCountedAndACancelMarksItNotRead)
{
    sandbox().speedUpClock(20);
    connect();
    open();
    ASSERT_EQ(text("status"), "ACTIVE");
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    recorder->planFault("CDRDGINF", test::ReplyFault::Hang);
    {
        zek::test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        ASSERT_TRUE(waitUntil(
            [&] {
                return user.sawCountTo("Getting CDR Info\n\nWaiting for the IED to answer, 4 s") &&
                       !control<QLineEdit>("status").isEnabled();
            },
            60s))
            << user.seen.join('|').toStdString();
    }
    EXPECT_EQ(text("status"), "ACTIVE");
    EXPECT_EQ(control<QLineEdit>("status").toolTip(), "Not read: the wait for the IED was cancelled");
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";

    recorder->resume();
    EXPECT_TRUE(waitUntil([&] { return control<QLineEdit>("status").isEnabled(); }, 65s));
    EXPECT_EQ(text("status"), "ACTIVE");
}

// The poll that joins the link waits for the recorder's login in "Checking for Connection"; its Cancel tells nothing of
// the link, which still serves: the status is not read, not "NOT CONNECTED", and the next poll reads it.
TEST_F(ContinuousManager, ACancelOfThePollsCheckForTheConnectionMarksTheStatusNotRead)
{
    sandbox().speedUpClock(20);
    connect();
    const int unanswered = linkwell::cCommBase::UnansweredCount();
    recorder->planFault("SYSTLGIN", test::ReplyFault::Hang);
    {
        zek::test::WaitingUser user("Bay 4", "Waiting for the IED to answer, 4 s");
        open();
        ASSERT_TRUE(waitUntil(
            [&] {
                return user.sawCountTo("Checking for Connection\n\nWaiting for the IED to answer, 4 s") &&
                       !control<QLineEdit>("status").toolTip().isEmpty();
            },
            60s))
            << user.seen.join('|').toStdString();
    }
    EXPECT_NE(text("status"), "NOT CONNECTED");
    EXPECT_EQ(control<QLineEdit>("status").toolTip(), "Not read: the wait for the IED was cancelled");
    EXPECT_EQ(linkwell::cCommBase::UnansweredCount(), unanswered) << "a cancel is no lost link";

    recorder->resume();
    EXPECT_TRUE(waitUntil([&] { return text("status") == "ACTIVE"; }, 65s));
    EXPECT_TRUE(control<QLineEdit>("status").isEnabled());
}

TEST_F(ContinuousManager, StopsForNewSettingsAndPollsOnlyWhileShown)
{
    sandbox().speedUpClock(100);
    connect();
    open();
    ASSERT_TRUE(control<QPushButton>("get").isEnabled());
    document.UpdateAllViews(nullptr, keelson::HintLoadingSettings);
    settle();
    EXPECT_FALSE(control<QPushButton>("erase").isEnabled());
    EXPECT_FALSE(control<QLineEdit>("minute").isEnabled());

    frame->ShowWorksheet(false);
    const int reads = statusReads();
    waitUntil([] { return false; }, 65s);
    EXPECT_EQ(statusReads(), reads);
    frame->ShowWorksheet(true);
    waitUntil([&] { return statusReads() > reads; }, 65s);
    settle();
    EXPECT_EQ(statusReads(), reads + 1);
    // The next poll decides again what may be asked.
    EXPECT_TRUE(control<QPushButton>("get").isEnabled());
}

TEST_F(ContinuousManager, OlderRecordersKeepNoContinuousRecording)
{
    connect(203);
    open();
    EXPECT_EQ(text("status"), "NOT SUPPORTED");
    EXPECT_EQ(text("retentionFrom") + text("retentionTo"), "<unavailable><unavailable>");
    EXPECT_FALSE(control<QPushButton>("get").isEnabled());
    EXPECT_FALSE(control<QLineEdit>("year").isEnabled());
}

TEST_F(ContinuousManager, GetsAPeriodIntoTheFolderAndTheTree)
{
    connect();
    open();
    click("get");
    EXPECT_THAT(recorder->requestData("CDRDGDAT"), ElementsAre(ByteWriter().u32(tenOClock + 60).u32(240).take()));
    const QString stored = joinPath(folder(), "2008-08-14-10.01.L004.vrc");
    const QString made = QString::number(tenOClock + 60, 16).toUpper().rightJustified(8, '0') + "_1.vrr";
    EXPECT_EQ(contentsOf(stored), contentsOf(recorder->localPath("/continuous/" + made)));
    EXPECT_THAT(rows(), ElementsAre("Records from Bay 4", "2008-08-14", "Local", "2008-08-14-10.01.L004"));
    EXPECT_EQ(text("recordName"), "2008-08-14-10.01.L004.vrc");

    type("month", "13");
    click("get");
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("Please enter an integer between 1 and 12."));
    sandbox().prompts.messages.clear();
    type("month", "8");
    type("minute", "2");
    click("get");
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("The entered Start Date is outside the Retention Period; cannot create record."));
    EXPECT_EQ(recorder->requestData("CDRDGDAT").size(), 1);
}

TEST_F(ContinuousManager, ABusyRecorderGivesTheInputsBackAndACloseWaits)
{
    connect();
    open();
    recorder->planReply("CDRDGDAT", ByteWriter().i16(-2).take());
    bool closedEarly = true;
    bool closeWasEnabled = true;
    sandbox().prompts.onMessage = [&](const prompts::Message&) {
        closeWasEnabled = control<QPushButton>("close").isEnabled();
        frame->IssueCloseCommand();
        closedEarly = frame->isClosed();
    };
    click("get");
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("VORAN is busy. Please wait and try again."));
    EXPECT_FALSE(closeWasEnabled);
    EXPECT_FALSE(closedEarly);
    settle();
    EXPECT_THAT(workbook.worksheets(), IsEmpty());
}

TEST_F(ContinuousManager, ABusyRecorderGivesTheInputsBack)
{
    connect();
    open();
    recorder->planReply("CDRDGDAT", ByteWriter().i16(-2).take());
    click("get");
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("VORAN is busy. Please wait and try again."));
    EXPECT_TRUE(control<QPushButton>("get").isEnabled());
    EXPECT_TRUE(control<QLineEdit>("minutes").isEnabled());
}

TEST_F(ContinuousManager, ErasesOnYesAndReadsTheStatusSoonAfter)
{
    connect();
    open();
    sandbox().prompts.answers = {prompts::Answer::Yes};
    recorder->planFault("CDRDEDAT", ReplyFault::Refuse);
    click("erase");
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("All accumulated continuous disturbance data will be erased. Proceed?",
                            "VORAN is unable to erase the data."));

    sandbox().prompts.answers = {prompts::Answer::No};
    click("erase");
    EXPECT_EQ(recorder->requestData("CDRDEDAT").size(), 1);

    sandbox().prompts.answers = {prompts::Answer::Yes};
    click("erase");
    EXPECT_EQ(recorder->requestData("CDRDEDAT").size(), 2);
    // Half a second, not the thirty of the usual poll.
    const int reads = statusReads();
    waitUntil([&] { return statusReads() > reads; }, 3s);
    EXPECT_EQ(statusReads(), reads + 1);
    settle();
    EXPECT_FALSE(control<QPushButton>("get").isEnabled());
}

} // namespace
} // namespace zek::longtape
