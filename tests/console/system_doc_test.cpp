#include "console/console_fixture.h"
#include "platform/core/automation/automation.h"
#include "platform/core/registry/registry.h"

#include <functional>
#include <utility>

namespace zek::bridgedeck {
namespace {

using testing::ElementsAre;

struct ViewerLog {
    QStringList calls;
    bool installed = true;
    bool running = false;
    /// As a viewer in a night's print run answers.
    short activated = 0;
    bool answers = true;
    /// As a click on another Graph while the viewer is awaited.
    std::function<void()> whileAwaited;
};

class LoggingViewer : public automation::Object {
public:
    explicit LoggingViewer(ViewerLog& log) : m_log(log)
    {
        if (!log.installed)
            throw automation::Error("not installed");
        log.running = true;
    }

private:
    automation::Reply dispatch(const QVariant& method, const QVariantList& inputs) override
    {
        if (!m_log.running)
            throw automation::Error("closed");
        if (const auto click = std::exchange(m_log.whileAwaited, {}))
            click();
        if (!m_log.answers)
            throw automation::NoAnswer("silent");
        m_log.calls.append((QStringList(method.toString()) + QVariant(inputs).toStringList()).join(' '));
        return {method.toInt() == 2 ? m_log.activated : 0};
    }

    ViewerLog& m_log;
};

TEST_F(Console, ALaunchRaisesAFrameThatIsOpenAndKeepsItsArguments)
{
    defineDevice("North");
    start();
    document().LaunchVoranConfigView("a.vrs", true);
    document().LaunchConfigMgr(1);
    document().LaunchConfigMgr(0);
    document().LaunchVoranConfigView("b.vrs", false);
    EXPECT_EQ(window().worksheets().size(), 3);
    EXPECT_EQ(window().activeWorksheet(), frameOf(PlugIn::ConfigView));
    EXPECT_TRUE(document().IsConfigFromIED());
    EXPECT_EQ(document().mLaunchMode, 1);

    frameOf(PlugIn::ConfigView)->IssueCloseCommand();
    ASSERT_TRUE(runUntil([&] { return !document().IsRunningVoranConfigView(); }));
    document().LaunchVoranConfigView("c.vrs", false);
    EXPECT_TRUE(frameOf(PlugIn::ConfigView));
    EXPECT_FALSE(document().IsConfigFromIED());
}

TEST_F(Console, TheViewerIsSetUpOnceAndAgainAfterItWasClosed)
{
    ViewerLog viewer{.installed = false};
    const automation::ClassRegistration registration("Sarvex.Document",
                                                     [&] { return std::make_unique<LoggingViewer>(viewer); });
    start();
    EXPECT_FALSE(document().LaunchGraph("a.vrr", "A"));

    viewer.installed = true;
    EXPECT_TRUE(document().LaunchGraph("a.vrr", "A"));
    EXPECT_TRUE(document().LaunchGraph("b.vrr", "B"));
    viewer.running = false;
    EXPECT_TRUE(document().LaunchGraph("c.vrr", "C"));
    app.reset();
    EXPECT_THAT(viewer.calls, ElementsAre("2", "5 user-guide.md", "104 a.vrr A", "104 b.vrr B", "2", "5 user-guide.md",
                                          "104 c.vrr C", "3"));
    EXPECT_THAT(takeMessages(), ElementsAre("Please check whether the Sarvex application is registered !!"));
}

TEST_F(Console, GraphSaysTrulyWhyAViewerShowsNoRecord)
{
    ViewerLog viewer;
    const automation::ClassRegistration registration("Sarvex.Document",
                                                     [&] { return std::make_unique<LoggingViewer>(viewer); });
    start();
    viewer.activated = -1;
    EXPECT_FALSE(document().LaunchGraph("a.vrr", "A"));
    RegistryKey::user("Software\\ZEK\\Sarvex").setText("AutoRun", "TRUE");
    EXPECT_FALSE(document().LaunchGraph("a.vrr", "A"));
    viewer.answers = false;
    EXPECT_FALSE(document().LaunchGraph("a.vrr", "A"));
    EXPECT_THAT(viewer.calls, ElementsAre("2", "2")) << "nothing more is asked of a viewer that shows nothing";
    const QStringList told = takeMessages();
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[0], "Sarvex could not show its window.");
    EXPECT_THAT(told[1].toStdString(), testing::StartsWith("Sarvex is printing the queued records automatically"));
    EXPECT_THAT(told[1].toStdString(), testing::HasSubstr("StopAutoRun"));
    EXPECT_EQ(told[2], "Sarvex is running, but does not answer. Close it, and choose Graph again.");
}

TEST_F(Console, AGraphChosenWhileTheViewerIsAwaitedIsShownAfterTheOneAwaitedAndToldWithIt)
{
    ViewerLog viewer;
    const automation::ClassRegistration registration("Sarvex.Document",
                                                     [&] { return std::make_unique<LoggingViewer>(viewer); });
    start();
    bool nestedResult = false;
    viewer.whileAwaited = [&] { nestedResult = document().LaunchGraph("b.vrr", "B"); };
    EXPECT_TRUE(document().LaunchGraph("a.vrr", "A"));
    EXPECT_TRUE(nestedResult);
    EXPECT_THAT(viewer.calls, ElementsAre("2", "5 user-guide.md", "104 a.vrr A", "104 b.vrr B"))
        << "one viewer, set up once, and the records in the order chosen";

    // A viewer that has stopped is told of once, not again for each record chosen while it was awaited.
    viewer.answers = false;
    viewer.whileAwaited = [&] { document().LaunchGraph("c.vrr", "C"); };
    EXPECT_FALSE(document().LaunchGraph("d.vrr", "D"));
    EXPECT_THAT(takeMessages(),
                ElementsAre("Sarvex is running, but does not answer. Close it, and choose Graph again."));
}

TEST(SystemDoc, NamesRecordTypesAndListsTrendFiles)
{
    cSystemDoc document({});
    EXPECT_EQ(document.GetRecordType(4, 0x13), "Fault and Swing");
    EXPECT_EQ(document.GetRecordType(3, 2), "Trend");
    EXPECT_EQ(document.GetRecordType(2, 3), "");

    document.mCurrentIED.recordsFolder = sandbox().path("records");
    const QString trend = sandbox().write("records/a.VRT", "");
    const QString events = sandbox().write("records/a.vre", "");
    EXPECT_THAT(document.GetTrendList(), ElementsAre(trend));
    EXPECT_THAT(document.GetEventList(), ElementsAre(events));
}

} // namespace
} // namespace zek::bridgedeck
