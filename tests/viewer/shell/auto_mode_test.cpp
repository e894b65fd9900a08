#include "viewer/shell/auto_mode/auto_mode.h"
#include "viewer/shell/auto_mode/launch_manager.h"
#include "viewer/shell/document/document_automation.h"
#include "viewer/shell/shell_fixture.h"

#include "autorun_server/auto_run_interface.h"
#include "platform/core/registry/registry.h"
#include "support/full_disk.h"

#include <gmock/gmock.h>

namespace zek::sarvex {
namespace {

using test::sandbox;

class UnattendedPrinting : public ShellFixture {
protected:
    void SetUp() override
    {
        sandbox().speedUpClock(50);
        writeOption("AutoRun", true);
        ShellFixture::SetUp();
    }

    static QString queueRecord(const QString& name)
    {
        const QString path = test::faultRecord().save(sandbox().path(name + ".vrr"));
        WriteQueueEntry(path, name);
        return path;
    }
    static QStringList queue() { return viewerKey().child("AutoSessionFiles").valueNames(); }
    bool closes()
    {
        return waitUntil([this] { return !frame().isVisible(); }, 3000s);
    }
};

TEST_F(UnattendedPrinting, PrintsEveryTabOfEachRecordSkipsBadOnesAndCloses)
{
    queueRecord("First");
    WriteQueueEntry(sandbox().path("missing.vrr"), "Missing");
    WriteQueueEntry(sandbox().write("bad.cfg", "no record"), "Bad");
    queueRecord("Second");
    frame().autoMode().start();
    ASSERT_TRUE(closes());

    const QStringList jobs = sandbox().printouts();
    ASSERT_GT(tabs().GetTabCount(), 0);
    ASSERT_EQ(jobs.size(), 2 * tabs().GetTabCount());
    EXPECT_TRUE(test::pdfText(jobs.first()).contains("First"));
    EXPECT_TRUE(test::pdfText(jobs.last()).contains("Second"));
    EXPECT_EQ(queue(), QStringList());
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(UnattendedPrinting, AViewThatARecordDoesNotSupportRaisesNoBox)
{
    auto record = test::faultRecord({orsel::Product::Hdrv});
    record.settings = "[ID]\r\nSETTINGS_VERS=1\r\n";
    std::vector<prompts::Message> said;
    EXPECT_EQ(document().AddForAutoPrint(record.save(sandbox().path("bus.vrr")), "Bus", said), 0);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(messages(), QStringList());
    EXPECT_FALSE(sandbox().printouts().isEmpty());
}

TEST_F(UnattendedPrinting, WaitsForThePrinter)
{
    const QString folder = sandbox().path("offline");
    sandbox().setEnv("ZEK_PRINT_DIR", folder.toUtf8());
    const QString path = queueRecord("A");
    frame().autoMode().start();
    pause(10s);
    EXPECT_EQ(queue(), QStringList{path});
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_TRUE(
        readFile(autorun::logPath()).value_or("").contains("the print folder " + folder.toUtf8() + " does not exist"));

    QDir().mkpath(folder);
    ASSERT_TRUE(closes());
    EXPECT_FALSE(QDir(folder).isEmpty());
}

TEST_F(UnattendedPrinting, AStopWaitsForTheRecordInHandAndLeavesOnlyTheOthersQueued)
{
    queueRecord("First");
    const QString second = queueRecord("Second");
    QObject::connect(&tree(), &CTreePaneView::recordsChanged, [this] {
        // As under a message box: the timers run while the record is being served.
        pause(10s);
        frame().autoMode().stop();
        pause(5s);
        EXPECT_TRUE(frame().isVisible());
    });
    frame().autoMode().start();
    ASSERT_TRUE(closes());

    EXPECT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_FALSE(sandbox().printouts().isEmpty());
    EXPECT_EQ(queue(), QStringList{second});
    EXPECT_FALSE(readOption("AutoRun"));
}

/// What the run tells a script: the notes of an answer about it, which says that work was left undone.
QStringList toldToAScript()
{
    const automation::Reply answer = automation::create(autorun::IAutoRun::progId)->invoke("GetRecordCount");
    EXPECT_EQ(answer.incomplete, !answer.notes.isEmpty());
    return answer.notes;
}

TEST_F(UnattendedPrinting, APrintThatTheDiskCannotHoldIsToldAndKeepsItsRecordQueued)
{
    const QString first = queueRecord("First");
    queueRecord("Second");
    // Where somebody may see the viewer, the box waits for a click: the run is told before it opens.
    QStringList toldBeforeTheBox;
    sandbox().prompts.onMessage = [&](const prompts::Message&) {
        toldBeforeTheBox.append(QString::fromUtf8(readFile(autorun::logPath()).value_or(QByteArray())));
    };
    {
        // Room for the settings, not for a printout.
        const test::FullDisk full(8 * 1024);
        frame().autoMode().start();
        ASSERT_TRUE(closes());
    }
    sandbox().prompts.onMessage = nullptr;
    ASSERT_EQ(toldBeforeTheBox.size(), 1);
    EXPECT_TRUE(toldBeforeTheBox.first().contains("The record " + first + " was not printed"));
    EXPECT_EQ(queue().size(), 2);
    EXPECT_EQ(sandbox().printouts(), QStringList()) << "a file that is not whole is nobody's printout";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_THAT(messages().first().toStdString(), testing::HasSubstr("was not written whole"));
    ASSERT_EQ(toldToAScript().size(), 1);
    EXPECT_THAT(toldToAScript().first().toStdString(),
                testing::StartsWith(("The record " + first + " was not printed, and stays queued: ").toStdString()));
    EXPECT_TRUE(readFile(autorun::logPath()).value_or("").contains("was not written whole"));
}

TEST_F(UnattendedPrinting, ARecordWhoseSecondViewCannotBeWrittenLeavesNoViewToBePrintedTwice)
{
    const auto copyOfTheRecord = [](const QString& folder) {
        QDir().mkpath(sandbox().path(folder));
        return test::faultRecord().save(sandbox().path(folder + "/Fault.vrr"));
    };
    std::vector<prompts::Message> said;
    ASSERT_EQ(document().AddForAutoPrint(copyOfTheRecord("whole"), "Fault", said), 0);
    const QStringList whole = sandbox().printouts();
    ASSERT_GT(whole.size(), 1);
    for (const QString& job : whole)
        QFile::remove(job);
    // The second view's printout cannot be written, as on a disk that fills after the first.
    ASSERT_TRUE(QDir().mkdir(whole[1]));

    EXPECT_EQ(document().AddForAutoPrint(copyOfTheRecord("later"), "Fault", said), CSarvexDoc::notPrinted);
    EXPECT_EQ(sandbox().printouts(), QStringList()) << "the record is printed whole once there is room, and only then";
    ASSERT_EQ(said.size(), 1U);
    EXPECT_THAT(said.front().text.toStdString(),
                testing::HasSubstr(("The views of the record printed before were removed, so that it comes out "
                                    "whole once there is room: " +
                                    whole[0] + ".")
                                       .toStdString()));
}

TEST_F(UnattendedPrinting, ARecordThatCannotBeReadLeavesTheQueueWithAWordToTheRun)
{
    const QString missing = sandbox().path("missing.vrr");
    WriteQueueEntry(missing, "Missing");
    frame().autoMode().start();
    ASSERT_TRUE(closes());
    EXPECT_EQ(queue(), QStringList());
    EXPECT_EQ(toldToAScript(), QStringList{"The record " + missing + " does not exist, and leaves the queue."});
}

TEST_F(UnattendedPrinting, AQueueThatCannotBeWrittenIsToldAndPrintsNothingTwice)
{
    const QString first = queueRecord("First");
    queueRecord("Second");
    // Another program's settings make the file larger than what the disk still takes; a printout is smaller.
    RegistryKey(RegistryRoot::CurrentUser, "Software\\Other").setText("Notes", QString(600 * 1024, 'x'));
    QStringList told;
    {
        const test::FullDisk full(400 * 1024);
        const automation::Reply added = DocumentAutomation(document(), frame()).invoke("AddRecord", {first + ".copy"});
        EXPECT_EQ(added.result, -1);
        EXPECT_TRUE(added.incomplete) << "a queue that cannot be written is work left undone";
        frame().autoMode().start();
        ASSERT_TRUE(closes());
        told = toldToAScript();
    }
    EXPECT_EQ(sandbox().printouts().size(), tabs().GetTabCount()) << "the first record, once";
    EXPECT_EQ(queue().size(), 2);
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told.first().toStdString(),
                testing::StartsWith(("The record " + first + " was printed, but stays queued").toStdString()));
    EXPECT_TRUE(readFile(autorun::logPath()).value_or("").contains("was printed, but stays queued"));
}

TEST_F(UnattendedPrinting, TheSwitchAloneStartsNoRunAndAClientGetsItsRecordShown)
{
    DocumentAutomation object(document(), frame());
    EXPECT_EQ(object.invoke("ActivateGraph").result, 0);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(object.invoke("Add", {sandbox().path("missing.vrr"), "A"}).result, -1);
    EXPECT_EQ(object.invoke("Add", {test::faultRecord().save(sandbox().path("A.vrr")), "A"}).result, 0);
    EXPECT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_THAT(messages().join('|').toStdString(), testing::Not(testing::HasSubstr("Automatic printing")));
    EXPECT_FALSE(frame().autoMode().isRunning());
}

TEST_F(UnattendedPrinting, ClientsGetNoWindowMeanwhile)
{
    DocumentAutomation object(document(), frame());
    frame().autoMode().start();
    const automation::Reply refused = object.invoke("Add", {queueRecord("A"), "A"});
    EXPECT_EQ(refused.result, -1) << "nothing was opened";
    // The script that asked is told why, and that the work is left undone.
    EXPECT_TRUE(refused.incomplete);
    EXPECT_THAT(refused.notes.join('|').toStdString(), testing::HasSubstr("Automatic printing is on: the record"));
    // Counted before the run's own tick, which opens the queued record to print it, may come on a slow machine.
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    // The caller is not held by the box, which somebody may see later.
    EXPECT_EQ(messages(), QStringList());
    ASSERT_TRUE(waitUntil([this] { return !messages().isEmpty(); }, 2s));
    EXPECT_THAT(messages().join('|').toStdString(), testing::HasSubstr("Automatic printing is on: the record"));
    EXPECT_EQ(object.invoke("ActivateGraph").result, -1);
    EXPECT_FALSE(frame().isVisible());
}

} // namespace
} // namespace zek::sarvex
