// The utility manager as a user works it: the real console against a simulated recorder.
#include "e2e/console_steps.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include "console_framework/core/unit_ident.h"
#include "platform/core/files.h"

#include <QProcess>

#include <functional>
#include <string>
#include <vector>

namespace zek::test {
namespace {

TEST(UtilitiesRoad, TheStationNameIsChangedAndThePagesShowTheRecordersSettings)
{
    SimRecorder recorder;
    Desktop desktop;
    QProcess& program = desktop.start(console);

    openUtilities(desktop, recorder.address());
    desktop.waitFor({.type = "tab", .text = "Unit Identification"});
    desktop.waitFor({.name = "stationName", .text = "Northfield"});
    desktop.waitFor({.name = "safeShutdown"});
    desktop.fill({.name = "stationName"}, "Southgate");
    desktop.click({.name = "save"});
    desktop.waitUntil("the new station name on the recorder", [&] {
        const QByteArrayList sent = recorder.requestData("CNFGSUID");
        return !sent.isEmpty() && keelson::sUnitIdent::fromBytes(sent.back()).stationName == "Southgate";
    });
    desktop.waitUntilGone({.text = "Save Settings to IED successful."});
    screenshot("utilities-identification");

    desktop.click({.type = "tab", .text = "Communication"});
    desktop.waitFor({.name = "port1Baud", .text = "38400"});
    screenshot("utilities-communication");

    recorder.setSynchronised(false);
    desktop.click({.type = "tab", .text = "Time"});
    desktop.waitFor({.name = "syncState", .text = "no sync."});
    desktop.click({.name = "manualSet"});
    desktop.waitFor({.name = "manualTime"});
    screenshot("utilities-manual-time");
    desktop.click({.name = "cancelSetting"});
    desktop.waitUntilGone({.name = "manualTime"});
    EXPECT_TRUE(recorder.requestData("TIMESTIM").isEmpty());
    desktop.click({.name = "displayUtc"});
    desktop.waitUntil("the display mode on the recorder", [&] { return !recorder.requestData("TIMESTCS").isEmpty(); });
    screenshot("utilities-time");

    desktop.click({.name = "saveToBaseMemory"});
    desktop.click({.text = "No"});

    // Close asks about edits that were not saved, and No leaves the recorder as it was.
    desktop.click({.type = "tab", .text = "Unit Identification"});
    desktop.waitFor({.name = "stationName", .text = "Southgate"});
    desktop.fill({.name = "stationName"}, "Eastgate");
    desktop.click({.name = "close"});
    desktop.waitFor({.text = "You have changed Unit Identification.*"});
    screenshot("utilities-close-question");
    desktop.click({.text = "No"});
    desktop.waitUntilGone({.type = "tab", .text = "Unit Identification"});
    EXPECT_EQ(keelson::sUnitIdent::fromBytes(recorder.requestData("CNFGSUID").back()).stationName, "Southgate");
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

/// A recorder that hangs on the save of that page, as set by `stop`, after `change` has edited it.
struct StalledSave {
    QString tab;
    std::function<void(Desktop&)> change;
    std::function<void(SimRecorder&)> stop;
    /// Whether the recorder holds the save up now.
    std::function<bool(SimRecorder&)> stalled = [](SimRecorder& recorder) { return recorder.isHanging(); };
};

const StalledSave identificationSave{"Unit Identification",
                                     [](Desktop& desktop) { desktop.fill({.name = "stationName"}, "Northfield East"); },
                                     // Carried out, and answered only once the recorder comes back.
                                     [](SimRecorder& recorder) { recorder.planFault("CNFGSUID", ReplyFault::Late); }};

const StalledSave passwordSave{
    "Passwords",
    [](Desktop& desktop) {
        desktop.waitFor({.name = "serviceGuarded"});
        desktop.click({.name = "changeGuarded"});
        desktop.fill({.name = "changePassword"}, "Secret42x");
    },
    [](SimRecorder& recorder) { recorder.planUploadFault("PASSWORD", DownloadFault::Hang); }};

/// Answers every box that comes, in order, with `answer` where it asks, until `done` holds of those told so far.
/// Gives the boxes' texts.
std::vector<std::string> answerBoxes(Desktop& desktop, const QString& answer,
                                     const std::function<bool(const std::vector<std::string>&)>& done)
{
    std::vector<std::string> told;
    desktop.waitUntil("the end of the boxes", [&] {
        if (done(told))
            return true;
        const std::vector<Control> boxes = desktop.findAll({.name = "qt_msgbox_label"});
        if (boxes.empty())
            return false;
        told.push_back(boxes.front().text.toStdString());
        desktop.click({.text = desktop.shows({.text = answer}) ? answer : "OK"});
        desktop.waitUntilGone({.name = "qt_msgbox_label", .text = boxes.front().text});
        return false;
    });
    return told;
}

void startStalledSave(Desktop& desktop, SimRecorder& recorder, const StalledSave& save,
                      const QString& name = "North Yard")
{
    openUtilities(desktop, recorder.address(), "VORAN R3 - 36 Channels", name);
    desktop.click({.type = "tab", .text = save.tab});
    save.change(desktop);
    save.stop(recorder);
    desktop.click({.name = "save"});
    desktop.waitUntil("the recorder to stop", [&] { return save.stalled(recorder); });
}

const std::string unconfirmed =
    "The IED stopped answering before it confirmed the change: it may or may not have taken it. Read it again once "
    "connected.";
const std::string reconnect = "The Connection to the IED was lost, do you wish to reconnect?";

// At the recorder's own pace: the server finds the link dead while the upload still waits for the recorder.
TEST(UtilitiesRoad, AnUploadThatTheRecorderLeavesUnansweredIsToldBeforeTheLostLinksQuestion)
{
    for (const QString answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer.toStdString());
        SimRecorder recorder;
        Desktop desktop;
        QProcess& program = desktop.start(console);
        startStalledSave(desktop, recorder, passwordSave, answer == "No" ? "North Yard" : "South Yard");
        if (answer == "Yes") {
            // The user who says Yes finds the recorder back.
            desktop.waitFor({.text = unconfirmed.c_str()});
            recorder.resume();
        }
        const std::vector<std::string> told =
            answerBoxes(desktop, answer, [](const std::vector<std::string>& so) { return so.size() == 2; });
        EXPECT_THAT(told, testing::ElementsAre(unconfirmed, reconnect));
        desktop.waitUntilGone({.name = "qt_msgbox_label"});
        if (answer == "No") {
            recorder.resume();
            desktop.waitFor({.name = "connectionStatus", .text = "Not Connected"});
        } else {
            // Connected again, the page reads the recorder and says whether it took the passwords.
            desktop.waitFor({.name = "connectionStatus", .text = "Connected"});
            const std::optional<QByteArray> file = readFile(recorder.localPath("/system/PASSWORD"));
            const bool taken = file && file->contains("Secret42x");
            desktop.doubleClick({.type = "item", .text = "Utilities"});
            desktop.click({.type = "tab", .text = "Passwords"});
            const std::vector<std::string> after =
                answerBoxes(desktop, "No", [](const std::vector<std::string>& so) { return so.size() == 1; });
            EXPECT_THAT(after, testing::ElementsAre(testing::StartsWith(taken ? "The IED has taken the change"
                                                                              : "The IED has not taken the change")));
            desktop.waitUntilGone({.name = "qt_msgbox_label"});
            desktop.click({.name = "close"});
            desktop.waitUntilGone({.type = "tab", .text = "Passwords"});
        }
        desktop.click({.type = "tab", .text = "Main Menu"});
        desktop.click({.name = "exit"});
        EXPECT_EQ(desktop.waitForExit(program), 0);
    }
}

/// Closes the main window, as its title bar does, while the save waits on a stalled recorder, then answers every
/// box. Gives their texts, once the console has ended.
std::vector<std::string> closeDuringAStalledSave(SimRecorder& recorder, const StalledSave& save, const QString& name)
{
    sandbox().speedUpClock(4);
    Desktop desktop;
    QProcess& program = desktop.start(console);
    startStalledSave(desktop, recorder, save, name);
    const Control main = desktop.waitFor({.type = "window", .text = "VORAN R3 Bridgedeck"});
    desktop.xdotool({"windowactivate", "--sync", QString::number(main.windowId)});
    desktop.press("alt+F4");
    const std::vector<std::string> told =
        answerBoxes(desktop, "No", [&](const auto&) { return program.state() == QProcess::NotRunning; });
    if (recorder.isHanging())
        recorder.resume();
    EXPECT_EQ(desktop.waitForExit(program), 0);
    return told;
}

TEST(UtilitiesRoad, ClosingTheConsoleDuringAStalledSaveLetsTheSaveTellItsEndAndThenExits)
{
    // Carried out and answered late, or never answered while the recorder answers everything else.
    StalledSave silent = identificationSave;
    silent.stop = [](SimRecorder& recorder) { recorder.planFault("CNFGSUID", ReplyFault::Silent); };
    silent.stalled = [](SimRecorder& recorder) { return !recorder.requestData("CNFGSUID").isEmpty(); };
    for (const auto& [save, name] : {std::pair{identificationSave, "North Yard"}, std::pair{silent, "South Yard"}}) {
        SCOPED_TRACE(name);
        SimRecorder recorder;
        // Neither a failure nor an offer to reconnect or to save again on the dead link.
        EXPECT_THAT(closeDuringAStalledSave(recorder, save, name), testing::ElementsAre(unconfirmed));
        EXPECT_EQ(keelson::sUnitIdent::fromBytes(recorder.requestData("CNFGSUID").back()).stationName,
                  "Northfield East");
    }
}

/// How a user ends the console: the main window's close, through the window manager, or the menu's Exit.
enum class ExitBy { WindowClose, MenuExit };

// Unsaved edits on a live link are asked about before the link goes, and the exit goes on whatever the answer.
TEST(UtilitiesRoad, AnExitOnALiveLinkAsksThePagesOwnSaveQuestionFirst)
{
    const struct {
        ExitBy exitBy;
        QString answer; ///< A button's text, or a key
        bool saved;
        QString name; ///< Of the recorder, which the sandbox keeps from one case to the next
    } cases[] = {{ExitBy::WindowClose, "Yes", true, "North Yard"},
                 {ExitBy::MenuExit, "Yes", true, "South Yard"},
                 {ExitBy::WindowClose, "No", false, "East Yard"},
                 {ExitBy::MenuExit, "Escape", false, "West Yard"}};
    for (const auto& [exitBy, answer, saved, name] : cases) {
        SCOPED_TRACE(answer.toStdString() + (exitBy == ExitBy::WindowClose ? " to a window close" : " to Exit"));
        SimRecorder recorder;
        Desktop desktop;
        QProcess& program = desktop.start(console);
        openUtilities(desktop, recorder.address(), "VORAN R3 - 36 Channels", name);
        desktop.waitFor({.name = "stationName", .text = "Northfield"});
        desktop.fill({.name = "stationName"}, "Northfield East");
        if (exitBy == ExitBy::WindowClose) {
            const Control main = desktop.waitFor({.type = "window", .text = "VORAN R3 Bridgedeck"});
            desktop.xdotool({"windowactivate", "--sync", QString::number(main.windowId)});
            desktop.press("alt+F4");
        } else {
            // The page stays in front: leaving it for the Main Menu's tab asks the same question by itself.
            desktop.chooseMenu({"File", "Exit"});
        }
        desktop.waitFor(
            {.text = "You have changed Unit Identification.  Would you like to save the changes to " + name + "?"});
        EXPECT_EQ(desktop.findAll({.name = "connectionStatus", .text = "Connected"}).size(), 1U);
        if (answer == "Escape")
            desktop.press("Escape");
        else
            desktop.click({.text = answer});
        const std::vector<std::string> told =
            answerBoxes(desktop, "OK", [&](const auto&) { return program.state() == QProcess::NotRunning; });
        EXPECT_THAT(told, testing::Each(testing::Not(testing::HasSubstr("Would you like to save"))));
        EXPECT_EQ(desktop.waitForExit(program), 0);
        const QByteArrayList sent = recorder.requestData("CNFGSUID");
        if (saved)
            EXPECT_THAT(sent,
                        testing::Contains(testing::ResultOf(
                            [](const QByteArray& data) { return keelson::sUnitIdent::fromBytes(data).stationName; },
                            QString("Northfield East"))));
        else
            EXPECT_TRUE(sent.isEmpty());
    }
}

} // namespace
} // namespace zek::test
