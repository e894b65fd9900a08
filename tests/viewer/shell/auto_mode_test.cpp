#include "viewer/shell/auto_mode/auto_mode.h"
#include "viewer/shell/auto_mode/launch_manager.h"
#include "viewer/shell/document/document_automation.h"
#include "viewer/shell/shell_fixture.h"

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
    EXPECT_EQ(document().AddForAutoPrint(record.save(sandbox().path("bus.vrr")), "Bus"), 0);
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

TEST_F(UnattendedPrinting, ClientsGetNoWindowMeanwhile)
{
    DocumentAutomation object(document(), frame());
    EXPECT_EQ(object.invoke("Add", {queueRecord("A"), "A"}).result, 0);
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_EQ(object.invoke("ActivateGraph").result, -1);
    EXPECT_FALSE(frame().isVisible());
}

} // namespace
} // namespace zek::sarvex
