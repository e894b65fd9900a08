#include "config_model/ui/confirm_version_dlg.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zek::voran {
namespace {

TEST(ConfirmVersionDialog, ListsTheWarningsAndGoesOnOnlyForContinue)
{
    cConfirmVersionDlg dialog(
        nullptr, {"Versions 1,2, and 3 Setting Files do not support more than 8 Meter Groups.", "<b>Meters 9</b>"});
    const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttons");
    dialog.show();

    EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>("warnings")->toPlainText().endsWith("Groups.\n<b>Meters 9</b>"));
    buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
} // namespace zek::voran
