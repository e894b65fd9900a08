#include "autorun_server/auto_run.h"
#include "platform/core/automation/automation_server.h"
#include "platform/core/registry/registry.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::autorun {
namespace {

const QString viewerKey = "Software\\ZEK\\Sarvex";
const QString queueKey = viewerKey + "\\AutoSessionFiles";

QString automate(const QStringList& call)
{
    return test::runProgram("automate", QStringList{IAutoRun::progId} + call).output;
}

TEST(AutoRun, TheQueueIsSharedBetweenProcesses)
{
    CAutoRun server;
    short count = 9;
    EXPECT_EQ(server.GetRecordCount(count), failure);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(server.AddRecordToRegistry("", "nameless"), failure);

    for (const auto& [path, name] : {std::pair{"/b.vrr", "1"}, {"/a.vrr", "2"}, {"/b.vrr", "3"}})
        ASSERT_EQ(server.AddRecordToRegistry(path, name), success);
    RegistryKey::user(queueKey).setText("", "nameless");
    EXPECT_EQ(automate({"10"}), "0\n2\n");
    EXPECT_EQ(automate({"9"}), "0\n/b.vrr\n3\n");
    EXPECT_EQ(automate({"8", "/b.vrr"}) + automate({"8", "/not queued"}), "0\n0\n");

    QString path;
    EXPECT_EQ(server.GetRecordFromRegistry(path), success);
    EXPECT_EQ(server.DeleteRecordFromRegistry(path), success);
    EXPECT_EQ(server.GetRecordFromRegistry(path), failure);
    EXPECT_EQ(path, "/a.vrr");
}

TEST(AutoRun, TheSwitchIsTrueInAnyCaseAndNothingElse)
{
    CAutoRun server;
    bool enabled = true;
    EXPECT_EQ(server.isAutoMode(enabled), failure);
    EXPECT_FALSE(enabled);
    server.EnableAutoRun(true);
    EXPECT_EQ(RegistryKey::user(viewerKey).text("AutoRun"), "TRUE");
    for (const QString text : {"true", "YES"}) {
        RegistryKey::user(viewerKey).setText("AutoRun", text);
        EXPECT_EQ(server.isAutoMode(enabled), success);
        EXPECT_EQ(enabled, text == "true");
    }
}

TEST(AutoRun, OnlyAUserWithoutAQueueGetsTheMachines)
{
    RegistryKey::machine(queueKey).setText("/first.vrr", "");
    RegistryKey::machine(viewerKey).setText("AutoRun", "TRUE");
    const CAutoRun first;
    RegistryKey::machine(queueKey).setText("/second.vrr", "");
    const CAutoRun second;
    EXPECT_EQ(RegistryKey::user(queueKey).valueNames(), QStringList{"/first.vrr"});
    EXPECT_EQ(RegistryKey::user(viewerKey).text("AutoRun"), "TRUE");
}

TEST(AutoRun, SignalsARunningViewerAndReportsOneThatDoesNotStart)
{
    test::sandbox().speedUpClock(100);
    for (const char* program : {"/no/such/viewer", "/bin/true"}) {
        RegistryKey(RegistryRoot::ClassesRoot, viewerPathKey).setText("", program);
        EXPECT_EQ(CAutoRun().StartAutoRun(), failure) << program;
    }
    EXPECT_EQ(CAutoRun().StopAutoRun(), failure);

    struct Viewer : automation::Object {
        automation::Reply dispatch(const QVariant& method, const QVariantList&) override
        {
            received.append(method.toString());
            return {};
        }
        QStringList received;
    } viewer;
    automation::Server server(viewerProgId);
    server.serve(viewer);
    EXPECT_EQ(CAutoRun().StartAutoRun(), success);
    EXPECT_EQ(CAutoRun().StopAutoRun(), success);
    waitUntil([&] { return viewer.received.size() == 2; }, 3000s);
    EXPECT_EQ(viewer.received, QStringList({startAutoModeMessage, stopAutoModeMessage}));
}

} // namespace
} // namespace zek::autorun
