// The configuration manager as a user works it: the real console against a simulated recorder.
#include "e2e/console_steps.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QProcess>

namespace zek::test {
namespace {

TEST(ConfigRoad, TheRecordersConfigurationIsFetchedAndListed)
{
    const QString settings = sandbox().write("recorder/active.vcs", feederSettings);
    SimRecorder recorder({.arguments = {"--settings", settings}});
    Desktop desktop;
    QProcess& program = desktop.start(console);

    openConfigurations(desktop, recorder.address());
    desktop.waitFor({.type = "item", .text = "Configurations for North Yard"});
    desktop.waitFor({.type = "item", .text = "Feeder 4 after repair"});
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.click({.name = "get"});
    desktop.waitUntil("a saved configuration", [] { return filesInHome("*.vrs").size() == 1; });
    const QString saved = filesInHome("*.vrs").front();
    const QString savedName = QFileInfo(saved).completeBaseName();
    EXPECT_TRUE(saved.contains("/North Yard/")) << saved.toStdString();
    EXPECT_EQ(contentsOf(saved), feederSettings);
    desktop.waitFor({.type = "item", .text = savedName});
    desktop.waitForEnabled({.name = "load"});
    screenshot("config-manager");

    desktop.rightClick({.type = "item", .text = savedName});
    desktop.waitFor({.text = "Copy From"});
    screenshot("config-manager-menu");
    desktop.press("Escape");

    QByteArray imported = feederSettings;
    imported.replace("Feeder 4 after repair", "From the bay computer");
    const QString source = sandbox().write("media/CONFIG.VRS", imported);
    desktop.click({.name = "import"});
    desktop.fill({.name = "fileNameEdit"}, source);
    desktop.press("Return");
    desktop.waitFor({.name = "name", .text = "CONFIG"});
    screenshot("config-import");
    desktop.click({.name = "ok", .window = "VORAN Import Configuration"});
    desktop.waitFor({.type = "item", .text = "CONFIG"});
    desktop.waitFor({.type = "item", .text = "From the bay computer"});

    desktop.click({.name = "copyFrom"});
    desktop.click({.type = "item", .text = "North Yard", .window = "Copy Configuration file to North Yard ..."});
    desktop.click({.type = "item", .text = "CONFIG.vrs"});
    desktop.waitForEnabled({.name = "copy"});
    screenshot("config-copy-from");
    desktop.click({.name = "copy"});
    desktop.waitFor({.type = "item", .text = "CONFIG - Copy"});

    desktop.click({.name = "close"});
    desktop.waitUntilGone({.type = "item", .text = "Present Settings"});

    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

} // namespace
} // namespace zek::test
