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
    const std::vector<std::pair<const char*, SendChoice>> sendButtons{{"sendNow", SendChoice::SendNow},
                                                                      {"saveInFile", SendChoice::SaveInFile},
                                                                      {"continueEditing", SendChoice::ContinueEditing},
                                                                      {"abandon", SendChoice::Abandon}};
    for (const auto& [name, code] : sendButtons) {
        cSendOrSaveDlg dialog(nullptr, true);
        runWith(dialog, [name](QDialog& shown) { press(shown, name); });
        EXPECT_EQ(dialog.resultCode(), code) << name;
    }
    cSendOrSaveDlg newer(nullptr, false);
    EXPECT_FALSE(newer.findChild<QPushButton*>("continueEditing")->isEnabled());

    const std::vector<std::pair<const char*, SendFailedChoice>> failedButtons{
        {"retrySend", SendFailedChoice::Retry},
        {"saveInFile", SendFailedChoice::SaveInFile},
        {"abandon", SendFailedChoice::Abandon}};
    for (const auto& [name, code] : failedButtons) {
        cSendFailedDlg dialog(nullptr);
        runWith(dialog, [name](QDialog& shown) { press(shown, name); });
        EXPECT_EQ(dialog.resultCode(), code) << name;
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
