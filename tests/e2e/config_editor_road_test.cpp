// The configuration editor as a user works it: opened from the configuration manager of the real console, an edit
// made, and the configuration sent back to a simulated recorder.
#include "e2e/console_steps.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QProcess>

namespace zek::test {
namespace {

TEST(ConfigEditorRoad, TheRecordersConfigurationIsEditedAndSentBack)
{
    const QString settings = sandbox().write("recorder/active.vcs", feederSettings);
    SimRecorder recorder({.arguments = {"--settings", settings}});
    Desktop desktop;
    QProcess& program = desktop.start(console);

    openConfigurations(desktop, recorder.address());
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.waitForEnabled({.name = "edit"});
    desktop.click({.name = "edit"});

    // The editor opens on the recorder's configuration, and the configuration manager makes way for it.
    desktop.waitFor({.type = "item", .text = "Identification"});
    desktop.waitFor({.type = "item", .text = "Channel Group 1"});
    desktop.waitFor({.name = "close", .text = "Close"});
    screenshot("config-editor");

    desktop.click({.type = "item", .text = "Meter Groups"});
    desktop.chooseMenu({"Config", "New Meter Group"});
    desktop.waitFor({.type = "item", .text = "New Meter Group"});
    desktop.waitFor({.name = "close", .text = "Save/Close"});
    screenshot("config-editor-edited");

    // The channel tree lists every channel of the group, free or taken.
    desktop.click({.name = "treeSwitch"});
    desktop.waitFor({.name = "channelCaption", .text = "Channel Tree"});
    desktop.waitFor({.type = "item", .text = "Analog Inputs"});
    desktop.waitFor({.name = "treeSwitch", .text = "Show Element Tree"});
    screenshot("config-editor-channels");

    desktop.click({.name = "close", .text = "Save/Close"});
    desktop.waitFor({.name = "sendNow"});
    screenshot("config-editor-send");
    desktop.click({.name = "sendNow"});
    desktop.waitFor({.text = "New settings loaded*"});
    desktop.press("Return");
    desktop.waitUntil("the recorder has the edited configuration",
                      [&] { return contentsOf(recorder.localPath("/system/active.vcs")).contains("New Meter Group"); });
    // The configuration manager comes back once the editor has closed.
    desktop.waitFor({.type = "item", .text = "Present Settings"});
    desktop.waitUntilGone({.type = "item", .text = "Identification"});

    // Edited again, it is saved under a name in the recorder's configurations folder instead.
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.waitForEnabled({.name = "edit"});
    desktop.click({.name = "edit"});
    desktop.waitFor({.type = "item", .text = "Identification"});
    desktop.click({.type = "item", .text = "Meter Groups"});
    desktop.chooseMenu({"Config", "New Meter Group"});
    desktop.waitFor({.name = "close", .text = "Save/Close"});
    desktop.click({.name = "close", .text = "Save/Close"});
    desktop.click({.name = "saveInFile"});
    desktop.waitFor({.name = "existing"});
    screenshot("config-editor-save");
    desktop.fill({.name = "name"}, "Feeder 4 edited");
    desktop.click({.name = "ok", .window = "VORAN Close Configuration"});
    desktop.waitFor({.type = "item", .text = "Feeder 4 edited"});
    desktop.waitUntilGone({.type = "item", .text = "Identification"});

    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

TEST(ConfigEditorRoad, ANewConfigurationFromTheManagerGetsAnInputInAFreeSlot)
{
    SimRecorder recorder;
    Desktop desktop;
    QProcess& program = desktop.start(console);

    addRecorder(desktop, recorder.address());
    desktop.doubleClick({.type = "item", .text = "Configuration"});
    desktop.waitForEnabled({.name = "new"});
    desktop.click({.name = "new"});
    desktop.waitFor({.type = "item", .text = "Identification"});
    desktop.waitFor({.name = "close", .text = "Close"});

    // A free analog slot of the channel tree shows a new input's form; an element and a type file it.
    desktop.click({.name = "treeSwitch"});
    desktop.waitFor({.name = "channelCaption", .text = "Channel Tree"});
    desktop.doubleClick({.type = "item", .text = "Analog Inputs"});
    desktop.click({.type = "item", .text = "3"});
    desktop.waitFor({.name = "analogView"});
    screenshot("config-editor-new-input");
    desktop.fill({.name = "box1009"}, "Line1");
    desktop.press("Tab");
    desktop.choose({.name = "control1168"}, "Va");
    desktop.click({.type = "item", .text = "Identification"});
    desktop.waitFor({.type = "item", .text = "3: Line1:Va"});
    desktop.waitFor({.name = "close", .text = "Save/Close"});
    screenshot("config-editor-new-input-filed");

    // Without a scale the close warns that the input would be dropped; Cancel goes back to editing.
    desktop.click({.name = "close", .text = "Save/Close"});
    desktop.waitFor({.name = "functions", .text = "Line1:Va*"});
    screenshot("config-editor-close-warning");
    desktop.click({.name = "cancel"});
    desktop.waitForEnabled({.name = "close", .text = "Save/Close"});

    desktop.click({.name = "close", .text = "Save/Close"});
    desktop.waitFor({.name = "functions"});
    desktop.click({.name = "ok", .window = "VORAN Close Configuration"});
    // A newer recorder's configuration cannot go back to editing, so leaving asks nothing more.
    screenshot("config-editor-new-name");
    desktop.click({.name = "exitWithoutSaving"});
    desktop.waitUntilGone({.type = "item", .text = "Identification"});
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

} // namespace
} // namespace zek::test
