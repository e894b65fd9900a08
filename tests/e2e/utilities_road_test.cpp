// The utility manager as a user works it: the real console against a simulated recorder.
#include "e2e/console_steps.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include "console_framework/core/unit_ident.h"

#include <QProcess>

namespace zek::test {
namespace {

TEST(UtilitiesRoad, TheStationNameIsChangedAndThePagesShowTheRecordersSettings)
{
    SimRecorder recorder;
    Desktop desktop;
    QProcess& program = desktop.start(console);

    addRecorder(desktop, recorder.address());
    connectRecorder(desktop);

    desktop.doubleClick({.type = "item", .text = "Utilities"});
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

} // namespace
} // namespace zek::test
