// Names and cells edited in place as a user types them, key by key: the console keeps running, and a file or a
// configuration changes only as the user chose when the edit ended.
#include "e2e/console_steps.h"
#include "support/configuration/configuration_builder.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace zek::test {
namespace {

/// One line of a 36-channel recorder, with descriptions to find its cells by.
QByteArray describedLine()
{
    ConfigurationBuilder builder({.version = 203, .generation = voran::generation::r3With36Channels});
    builder.element("Line1");
    builder.analog("Va", "Bus Va");
    builder.analog("Vb", "Bus Vb");
    builder.analog("Vc", "Bus Vc");
    builder.digital("Breaker 52a");
    builder.configuration().identification.comments = "Line one";
    QByteArray bytes = builder.bytes();
    bytes.replace(0, 4, "NoCh");
    return bytes;
}

/// Opens the configurations of the recorder and saves its present settings in a file, which the list then shows.
QFileInfo getPresentSettings(Desktop& desktop, const SimRecorder& recorder)
{
    openConfigurations(desktop, recorder.address());
    desktop.click({.type = "item", .text = "Present Settings"});
    desktop.click({.name = "get"});
    desktop.waitUntil("a saved configuration", [] { return filesInHome("*.vrs").size() == 1; });
    const QFileInfo saved(filesInHome("*.vrs").front());
    desktop.waitFor({.type = "item", .text = saved.completeBaseName()});
    return saved;
}

/// The console on a recorder of the described line, with the recorder's present settings saved in a file.
struct ConsoleOnSavedSettings {
    SimRecorder recorder{{.arguments = {"--settings", sandbox().write("recorder/active.vcs", describedLine())}}};
    Desktop desktop;
    QProcess& program = desktop.start(console);
    const QFileInfo saved = getPresentSettings(desktop, recorder);
};

/// Starts the edit of a saved configuration's name with F2, types over it key by key and ends the edit with `end`.
void renameSaved(Desktop& desktop, const QString& shown, const QString& typed, const QString& end)
{
    desktop.click({.type = "item", .text = shown});
    desktop.press("F2");
    desktop.press("ctrl+a");
    // Delete and F5 are the editor's: nothing is deleted and nothing is listed again.
    desktop.type(typed + "x");
    desktop.press("BackSpace Home Delete F5");
    desktop.type(typed.left(1));
    desktop.press(end);
}

/// Double-clicks a cell, types over or after its text key by key and ends the edit with `end`.
void typeIntoCell(Desktop& desktop, const QString& cell, const QString& keys, const QString& typed, const QString& end)
{
    desktop.doubleClick({.type = "item", .text = cell});
    desktop.press(keys);
    desktop.type(typed);
    desktop.press(end);
}

/// Renames the selected file with F2 key by key, Delete and F5 among the keys, and ends with Esc: the editor takes
/// Delete and F5, so nothing is deleted or listed again, and the file keeps its name.
void renameAndEscape(Desktop& desktop, const QFileInfo& file)
{
    desktop.press("F2");
    desktop.type("stormx");
    desktop.press("BackSpace Home Delete F5 Escape");
    desktop.waitFor({.type = "item", .text = file.completeBaseName()});
    EXPECT_TRUE(QFile::exists(file.filePath()));
}

TEST(EditingInPlaceRoad, ARenameOrACellEndedWithEnterOrEscNeverEndsTheConsole)
{
    ConsoleOnSavedSettings road;
    auto& [recorder, desktop, program, saved] = road;
    const QString folder = saved.path();

    // A name that cannot be a file's is refused after the edit has closed, and Enter edits nothing.
    for (const QString bad : {"bad*name", "bad:name"}) {
        renameSaved(desktop, saved.completeBaseName(), bad, "Return");
        desktop.waitFor({.name = "qt_msgbox_label", .text = "A Configuration filename cannot contain*"});
        screenshot("rename-refused");
        desktop.press("Return");
        desktop.waitUntilGone({.name = "qt_msgbox_label"});
        EXPECT_EQ(program.state(), QProcess::Running);
        EXPECT_FALSE(desktop.shows({.type = "item", .text = "Identification"}));
        EXPECT_EQ(QDir(folder).entryList({"*.vrs"}), QStringList{saved.fileName()});
    }
    // Esc keeps the name; Enter with a good one renames the file, and still edits nothing.
    renameSaved(desktop, saved.completeBaseName(), "gone", "Escape");
    desktop.waitFor({.type = "item", .text = saved.completeBaseName()});
    EXPECT_EQ(QDir(folder).entryList({"*.vrs"}), QStringList{saved.fileName()});
    renameSaved(desktop, saved.completeBaseName(), "Line one kept", "Return");
    desktop.waitFor({.type = "item", .text = "Line one kept"});
    EXPECT_EQ(QDir(folder).entryList({"*.vrs"}), QStringList{"Line one kept.vrs"});
    EXPECT_FALSE(desktop.shows({.type = "item", .text = "Identification"}));
    screenshot("rename-kept");

    // The renamed file opens in the editor.
    desktop.click({.type = "item", .text = "Line one kept"});
    desktop.waitForEnabled({.name = "edit"});
    desktop.click({.name = "edit"});
    desktop.waitFor({.type = "item", .text = "Identification"});
    desktop.doubleClick({.type = "item", .text = "Line1", .inside = "configurationTree"});
    desktop.click({.type = "item", .text = "Analog Inputs"});
    desktop.waitFor({.type = "item", .text = "Bus Vc"});

    // A description takes twelve characters, typed at a user's pace; Esc puts the old one back.
    typeIntoCell(desktop, "Bus Vc", "ctrl+a", "West feeder 12 A", "Return");
    desktop.waitFor({.type = "item", .text = "West feeder "});
    screenshot("description-typed");
    typeIntoCell(desktop, "West feeder ", "ctrl+a", "Other", "Escape");
    desktop.waitFor({.type = "item", .text = "West feeder "});
    EXPECT_FALSE(desktop.shows({.type = "item", .text = "Other"}));
    EXPECT_EQ(program.state(), QProcess::Running);

    desktop.click({.type = "item", .text = "External Inputs"});
    typeIntoCell(desktop, "Breaker 52a", "End", " north", "Return");
    desktop.waitFor({.type = "item", .text = "Breaker 52a "});
    screenshot("external-input-typed");

    // A rename in the editor's tree, ended with Enter and with Esc.
    desktop.rightClick({.type = "item", .text = "Line1", .inside = "configurationTree"});
    desktop.click({.type = "menu item", .text = "Rename tree item"});
    desktop.press("ctrl+a");
    desktop.type("LineX");
    desktop.press("Return");
    desktop.waitFor({.type = "item", .text = "LineX", .inside = "configurationTree"});
    // The element's table on the right shows the new name at once.
    desktop.waitFor({.type = "item", .text = "LineX", .inside = "grid"});
    desktop.rightClick({.type = "item", .text = "LineX", .inside = "configurationTree"});
    desktop.click({.type = "menu item", .text = "Rename tree item"});
    desktop.press("ctrl+a");
    desktop.type("LineY");
    desktop.press("Escape");
    desktop.waitFor({.type = "item", .text = "LineX", .inside = "configurationTree"});
    EXPECT_FALSE(desktop.shows({.type = "item", .text = "LineY", .inside = "configurationTree"}));
    screenshot("element-renamed");

    // Saved in its file, the configuration holds what was kept.
    desktop.click({.name = "close", .text = "Save/Close"});
    desktop.waitFor({.name = "name", .text = "Line one kept", .window = "VORAN Close Configuration"});
    desktop.click({.name = "ok", .window = "VORAN Close Configuration"});
    desktop.waitFor({.name = "qt_msgbox_label", .text = "Replace existing file Line one kept?"});
    desktop.click({.text = "OK", .window = "Bridgedeck"});
    desktop.waitUntilGone({.type = "item", .text = "Identification"});
    const QByteArray kept = contentsOf(folder + "/Line one kept.vrs");
    EXPECT_TRUE(kept.contains("West feeder ")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("Breaker 52a "));
    EXPECT_TRUE(kept.contains("LineX"));
    EXPECT_FALSE(kept.contains("Other"));

    desktop.click({.name = "close"});
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

/// Opens the saved configuration in the editor on the analog inputs of its line.
void editAnalogInputs(Desktop& desktop, const QString& shown)
{
    desktop.click({.type = "item", .text = shown});
    desktop.waitForEnabled({.name = "edit"});
    desktop.click({.name = "edit"});
    desktop.waitFor({.type = "item", .text = "Identification"});
    desktop.doubleClick({.type = "item", .text = "Line1", .inside = "configurationTree"});
    desktop.click({.type = "item", .text = "Analog Inputs"});
}

/// Double-clicks a cell and types over its text, leaving its editor open for what comes next to end the edit.
void typeOverCell(Desktop& desktop, const QString& cell, const QString& typed)
{
    desktop.doubleClick({.type = "item", .text = cell});
    desktop.press("ctrl+a");
    desktop.type(typed);
}

/// Answers the editor's close: saved under its own name, over the file it came from.
void saveOverOnClose(Desktop& desktop, const QString& name)
{
    desktop.waitFor({.name = "name", .text = name, .window = "VORAN Close Configuration"});
    screenshot("close-asked");
    desktop.click({.name = "ok", .window = "VORAN Close Configuration"});
    desktop.waitFor({.name = "qt_msgbox_label", .text = "Replace existing file " + name + "?"});
    desktop.click({.text = "OK", .window = "Bridgedeck"});
}

TEST(EditingInPlaceRoad, WhatIsTypedIntoACellIsKeptWhenAClickOrTheWindowsCloseEndsTheEdit)
{
    ConsoleOnSavedSettings road;
    auto& [recorder, desktop, program, saved] = road;
    const QString name = saved.completeBaseName();

    // A click on another node of the tree, and back.
    editAnalogInputs(desktop, name);
    typeOverCell(desktop, "Bus Vb", "Bus B");
    desktop.click({.type = "item", .text = "External Inputs"});
    desktop.waitFor({.type = "item", .text = "Breaker 52a"});
    desktop.click({.type = "item", .text = "Analog Inputs"});
    desktop.waitFor({.type = "item", .text = "Bus B"});
    screenshot("kept-through-the-tree");

    // Save/Close clicked while a cell is being edited.
    typeOverCell(desktop, "Bus Va", "Bus A");
    desktop.click({.name = "close", .text = "Save/Close"});
    saveOverOnClose(desktop, name);
    desktop.waitUntilGone({.type = "item", .text = "Identification"});
    QByteArray kept = contentsOf(saved.filePath());
    EXPECT_TRUE(kept.contains("DESC=Bus A")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("DESC=Bus B"));

    // Close, while the configuration had no change but the one being typed, asks.
    editAnalogInputs(desktop, name);
    typeOverCell(desktop, "Bus Vc", "Bus C");
    desktop.click({.name = "close"});
    saveOverOnClose(desktop, name);
    desktop.waitUntilGone({.type = "item", .text = "Identification"});
    kept = contentsOf(saved.filePath());
    EXPECT_TRUE(kept.contains("DESC=Bus C")) << kept.toStdString();

    // The console's window closed while a cell is being edited asks too, and ends once answered.
    editAnalogInputs(desktop, name);
    typeOverCell(desktop, "Bus C", "Bus D");
    const Control main = desktop.waitFor({.type = "window", .text = "VORAN R3 Bridgedeck"});
    desktop.xdotool({"windowactivate", "--sync", QString::number(main.windowId)});
    desktop.press("alt+F4");
    saveOverOnClose(desktop, name);
    EXPECT_EQ(desktop.waitForExit(program), 0);
    kept = contentsOf(saved.filePath());
    EXPECT_TRUE(kept.contains("DESC=Bus D")) << kept.toStdString();
    EXPECT_FALSE(kept.contains("DESC=Bus C"));
}

TEST(EditingInPlaceRoad, ThePartOfAnAddressTypedForADeviceIsRefusedAndKeptToBeMended)
{
    SimRecorder recorder;
    Desktop desktop;
    QProcess& program = desktop.start(console);
    addRecorder(desktop, recorder.address());
    desktop.click({.name = "edit"});
    desktop.fill({.name = "ipAddress"}, "10.20.30");
    desktop.click({.name = "ok"});
    desktop.waitFor({.name = "qt_msgbox_label", .text = "Invalid IP Address entry*"});
    screenshot("part-of-an-address");
    desktop.press("Return");
    desktop.waitUntilGone({.name = "qt_msgbox_label"});
    desktop.waitFor({.name = "ipAddress", .text = "10.20.30"});
    desktop.fill({.name = "ipAddress"}, recorder.address());
    desktop.click({.name = "ok"});
    desktop.waitUntilGone({.name = "ipAddress"});
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});
    desktop.click({.text = "Disconnect"});
    desktop.waitForEnabled({.name = "connect"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

TEST(EditingInPlaceRoad, AContinuousRecordingIsRenamedKeyByKeyAndItsSummaryFollowsTheChoice)
{
    runProgram("make_records", {sandbox().path("samples")});
    sandbox().write("recorder/continuous.vrr", contentsOf(sandbox().path("samples/continuous.vrr")));
    SimRecorder recorder({.recordsFolder = sandbox().path("recorder")});
    const auto now = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    recorder.setContinuous(3, 600, now - 7200, now);
    Desktop desktop;
    QProcess& program = desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});
    desktop.doubleClick({.type = "item", .text = "Continuous Recording"});
    desktop.waitFor({.name = "status", .text = "ACTIVE"});
    desktop.click({.name = "get"});
    desktop.waitUntil("the recording to arrive", [] { return filesInHome("*.vrc").size() == 1; });
    const QFileInfo stored(filesInHome("*.vrc").front());
    desktop.waitForEnabled({.name = "get"});

    // Chosen in the list, a local recording shows its summary.
    desktop.click({.type = "item", .text = stored.completeBaseName()});
    desktop.waitFor({.name = "recordName", .text = stored.fileName()});
    screenshot("recording-summary");
    // Listed again with F5, the file stays selected and keeps its summary; chosen again, it still shows it.
    desktop.press("F5");
    desktop.click({.type = "item", .text = stored.completeBaseName()});
    desktop.waitFor({.name = "recordName", .text = stored.fileName()});

    renameAndEscape(desktop, stored);
    desktop.press("F2");
    desktop.type("stormx");
    desktop.press("BackSpace Delete Return");
    desktop.waitFor({.name = "recordName", .text = "storm.vrc"});
    EXPECT_TRUE(QFile::exists(stored.path() + "/storm.vrc"));
    EXPECT_EQ(program.state(), QProcess::Running);

    // Opened again without a link, the manager shows the summary of a local recording chosen at once.
    desktop.click({.name = "close"});
    desktop.waitUntilGone({.name = "erase"});
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.text = "Disconnect"});
    desktop.waitForEnabled({.name = "connect"});
    desktop.doubleClick({.type = "item", .text = "Continuous Recording"});
    desktop.click({.type = "item", .text = "storm"});
    screenshot("recording-summary-offline");
    desktop.waitFor({.name = "recordName", .text = "storm.vrc"});

    closePageAndExit(desktop, program, "erase");
}

TEST(EditingInPlaceRoad, AFetchedRecordIsRenamedKeyByKeyInTheRecordsTree)
{
    runProgram("make_records", {sandbox().path("samples")});
    sandbox().write("recorder/fault.vrr", contentsOf(sandbox().path("samples/fault.vrr")));
    SimRecorder recorder({.recordsFolder = sandbox().path("recorder")});
    Desktop desktop;
    QProcess& program = desktop.start(console);
    addRecorder(desktop, recorder.address(), "VORAN R3 - 18 Channels");
    desktop.click({.name = "connect"});
    desktop.waitForEnabled({.text = "Disconnect"});
    const QFileInfo fetched = fetchTheRecord(desktop);
    ASSERT_FALSE(fetched.fileName().isEmpty());
    desktop.click({.type = "item", .text = fetched.completeBaseName()});
    desktop.waitForEnabled({.name = "rename"});

    renameAndEscape(desktop, fetched);
    // A name that cannot be a file's is refused after the editor has closed.
    desktop.press("F2");
    desktop.type("bad*name");
    desktop.press("Return");
    desktop.waitFor({.name = "qt_msgbox_label", .text = "A Recording filename cannot contain*"});
    screenshot("record-rename-refused");
    desktop.press("Return");
    desktop.waitUntilGone({.name = "qt_msgbox_label"});
    EXPECT_TRUE(QFile::exists(fetched.filePath()));
    desktop.click({.type = "item", .text = fetched.completeBaseName()});
    desktop.press("F2");
    desktop.type("storm");
    desktop.press("Return");
    desktop.waitFor({.type = "item", .text = "storm"});
    EXPECT_TRUE(QFile::exists(fetched.path() + "/storm.vrr"));
    EXPECT_FALSE(QFile::exists(fetched.filePath()));
    screenshot("record-renamed");
    EXPECT_EQ(program.state(), QProcess::Running);

    closePageAndExit(desktop, program, "saveAs");
}

} // namespace
} // namespace zek::test
