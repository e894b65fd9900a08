// The recording, calibration, notification and password pages of the utility manager, as a user works them.
#include "e2e/console_steps.h"
#include "support/desktop/desktop.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include "platform/core/bytes.h"
#include "platform/core/files.h"

#include <QProcess>

namespace zek::test {
namespace {

std::uint32_t word(const QByteArray& block, int offset)
{
    const QByteArray bytes = block.mid(offset, 4);
    return ByteReader(bytes).u32();
}

TEST(UtilityPagesRoad, RecordingCalibrationNotifyAndPasswordsAreWorkedFromTheConsole)
{
    SimRecorder recorder({.servicePassword = "deep"});
    recorder.setInputs({{.name = "Line 1:Va", .range = 150, .nominal = 100, .baseGain = 0.8},
                        {.name = "Line 1:Vb", .range = 150, .nominal = 100},
                        {.name = "Battery", .kind = SimInput::dc, .range = 10, .nominal = 4, .second = -4}});
    Desktop desktop;
    QProcess& program = desktop.start("Bridgedeck");

    openUtilities(desktop, recorder.address());
    desktop.waitFor({.type = "tab", .text = "Unit Identification"});

    // Recording: seconds in, samples out.
    desktop.click({.type = "tab", .text = "Recording"});
    desktop.waitFor({.name = "highSpeedRate", .text = "5760"});
    desktop.fill({.name = "preTrigger", .inside = "recordingPage"}, "0.5");
    desktop.press("Tab");
    desktop.fill({.name = "lowNormalLength"}, "10");
    desktop.press("Tab");
    screenshot("utilities-recording");
    desktop.click({.name = "save"});
    desktop.waitUntil("the lengths on the recorder", [&] {
        const QByteArrayList sent = recorder.requestData("CNFGSRTP");
        return !sent.isEmpty() && word(sent.back(), 44) == 2880 && word(sent.back(), 62) == 57600;
    });
    desktop.waitUntilGone({.text = "Save Settings to IED successful."});

    // Calibration: one AC input, sent on Save.
    desktop.click({.type = "tab", .text = "Analog Input Calibration"});
    desktop.click({.type = "item", .text = "Line 1:Va"});
    desktop.waitFor({.name = "appliedSignal", .text = "100"});
    recorder.setUncalibratedReading(0, 101.0 / 150, 1.5 / 150);
    desktop.click({.name = "calibrate"});
    desktop.waitFor({.type = "item", .text = "GAIN OK"});
    screenshot("utilities-calibration");
    desktop.click({.name = "save"});
    // Loading a calibration takes the SERVICE level.
    desktop.fill({.name = "password"}, "deep");
    desktop.press("Return");
    desktop.waitUntil("the table on the recorder", [&] { return !recorder.requestData("CALBSCAL").isEmpty(); });
    desktop.waitUntilGone({.text = "Save Settings to IED successful."});

    // Two inputs, the first of which fails: the user goes on with the second.
    recorder.setUncalibratedReading(0, 121.0 / 150, 0);
    desktop.click({.type = "item", .text = "Line 1:Va"});
    desktop.press("shift+Down");
    desktop.click({.name = "calibrate"});
    desktop.waitFor({.name = "calibrationErrorDialog"});
    screenshot("utilities-calibration-error");
    desktop.click({.name = "continue"});
    desktop.waitFor({.type = "item", .text = "GAIN NO"});
    desktop.click({.type = "item", .text = "Battery"});
    desktop.waitFor({.name = "appliedSignal2", .text = "-4"});
    screenshot("utilities-calibration-dc");

    desktop.click({.type = "tab", .text = "Notify"});
    desktop.click({.text = "No"}); // the second input's new values go
    desktop.waitFor({.name = "phoneNumber", .text = "555 0100"});
    desktop.fill({.name = "maxAttempts"}, "5");
    desktop.press("Tab");
    screenshot("utilities-notify");
    desktop.click({.name = "save"});
    desktop.waitUntil("the notification on the recorder", [&] {
        const QByteArrayList sent = recorder.requestData("CNFGSNFI");
        return !sent.isEmpty() && sent.back().size() == 68 && word(sent.back(), 56) == 5;
    });
    // The recorder is read back before the confirmation comes, and the save ends with it.
    desktop.waitFor({.text = "Save Settings to IED successful."});
    desktop.waitUntilGone({.text = "Save Settings to IED successful."});

    // Passwords: only the CHANGE level gets one.
    desktop.click({.type = "tab", .text = "Passwords"});
    desktop.waitFor({.name = "serviceGuarded"});
    desktop.click({.name = "changeGuarded"});
    desktop.fill({.name = "changePassword"}, "NewChange");
    screenshot("utilities-passwords");
    desktop.click({.name = "save"});
    desktop.waitUntil("the new password file", [&] {
        const std::optional<QByteArray> file = readFile(recorder.localPath("/system/PASSWORD"));
        return file && file->mid(21, 9) == "NewChange";
    });

    desktop.click({.name = "close"});
    desktop.waitUntilGone({.type = "tab", .text = "Unit Identification"});
    desktop.click({.type = "tab", .text = "Main Menu"});
    desktop.click({.name = "exit"});
    EXPECT_EQ(desktop.waitForExit(program), 0);
}

} // namespace
} // namespace zek::test
