#include "plugins/config_editor/close/save_config_dlg.h"
#include "plugins/config_editor/close/send_failed_dlg.h"
#include "plugins/config_editor/close/send_or_save_dlg.h"

#include "support/sandbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

namespace zek::cfgedit {
namespace {

using zek::test::sandbox;

/// Runs the dialog and, once it is up, acts on it as the user would.
void runWith(QDialog& dialog, const std::function<void(QDialog&)>& act)
{
    QTimer::singleShot(0, &dialog, [&] {
        act(dialog);
        // A dialog that the action leaves open is closed here, so that the test goes on.
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
    });
    dialog.exec();
}

void press(QDialog& dialog, const char* name)
{
    dialog.findChild<QPushButton*>(name)->click();
}

TEST(CloseDialogs, EachButtonOfTheSendDialogsKeepsItsCode)
{
    struct Button {
        const char* name;
        QString text;
    };
    const std::vector<std::pair<Button, SendChoice>> sendButtons{
        {{"sendNow", "Yes, send now"}, SendChoice::SendNow},
        {{"saveInFile", "No, save in file"}, SendChoice::SaveInFile},
        {{"continueEditing", "No, continue editing"}, SendChoice::ContinueEditing},
        {{"abandon", "No, abandon changes"}, SendChoice::Abandon}};
    for (const auto& [button, code] : sendButtons) {
        cSendOrSaveDlg dialog(nullptr, true);
        EXPECT_EQ(dialog.findChild<QPushButton*>(button.name)->text(), button.text);
        runWith(dialog, [&](QDialog& shown) { press(shown, button.name); });
        EXPECT_EQ(dialog.resultCode(), code) << button.name;
    }
    cSendOrSaveDlg newer(nullptr, false);
    EXPECT_FALSE(newer.findChild<QPushButton*>("continueEditing")->isEnabled());

    const std::vector<std::pair<Button, SendFailedChoice>> failedButtons{
        {{"retrySend", "Retry Send"}, SendFailedChoice::Retry},
        {{"saveInFile", "Yes, save in file"}, SendFailedChoice::SaveInFile},
        {{"abandon", "No, Abandon"}, SendFailedChoice::Abandon}};
    for (const auto& [button, code] : failedButtons) {
        cSendFailedDlg dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QPushButton*>(button.name)->text(), button.text);
        runWith(dialog, [&](QDialog& shown) { press(shown, button.name); });
        EXPECT_EQ(dialog.resultCode(), code) << button.name;
    }
    cSendFailedDlg escaped(nullptr);
    runWith(escaped, [](QDialog& shown) { shown.reject(); });
    EXPECT_EQ(escaped.resultCode(), SendFailedChoice::Abandon);
}

TEST(CloseDialogs, TheNameDialogAcceptsOnlyANameThatPassesItsChecks)
{
    const QString folder = sandbox().path();
    SaveRequest request{.initialName = "Station", .settingsVersion = 7, .folder = folder, .fromFile = true};

    cSaveConfigDlg dialog(nullptr, request, {"Other"}, {});
    runWith(dialog, [](QDialog& shown) {
        shown.findChild<QLineEdit*>("name")->setText("a/b");
        press(shown, "ok");
        EXPECT_TRUE(shown.isVisible()) << "a name with a slash is refused";
        shown.findChild<QLineEdit*>("name")->setText("Kept");
        press(shown, "ok");
    });
    EXPECT_EQ(dialog.result().code, SaveCode::Saved);
    EXPECT_EQ(dialog.result().path, folder + "/Kept.vrs");
    EXPECT_FALSE(QFile::exists(folder + "/Kept.vrs")) << "the dialog only checks; the write comes after";

    // Without the continue flag, Escape does nothing and only "Exit without Saving" leaves.
    cSaveConfigDlg fixed(nullptr, request, {}, {});
    runWith(fixed, [](QDialog& shown) {
        EXPECT_FALSE(shown.findChild<QPushButton*>("continueEditing")->isEnabled());
        shown.reject();
        EXPECT_TRUE(shown.isVisible());
        press(shown, "exitWithoutSaving");
    });
    EXPECT_EQ(fixed.result().code, SaveCode::ExitWithoutSaving);

    request.canContinue = true;
    cSaveConfigDlg editing(nullptr, request, {}, {});
    runWith(editing, [](QDialog& shown) { press(shown, "continueEditing"); });
    EXPECT_EQ(editing.result().code, SaveCode::ContinueEditing);
}

} // namespace
} // namespace zek::cfgedit
