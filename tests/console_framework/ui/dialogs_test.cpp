#include "console_framework/core/peek_sleep.h"
#include "console_framework/ui/dialogs/dly_can_dlg.h"
#include "console_framework/ui/dialogs/option_exclusive_dlg.h"
#include "console_framework/ui/dialogs/progress_dlg.h"
#include "console_framework/ui/dialogs/verify_dlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace zek::keelson {
namespace {

void clickSoon(QDialog& dialog, const char* button)
{
    QTimer::singleShot(0, dialog.findChild<QAbstractButton*>(button), &QAbstractButton::click);
}

TEST(Dialogs, AQuestionGivesTheNumberOfItsButton)
{
    cVerifyDlg question("Remove it?", "Delete", "Keep");
    EXPECT_EQ(question.windowTitle(), "Acknowledge Request");
    clickSoon(question, "ok");
    EXPECT_EQ(question.DoModal(), 1);
    clickSoon(question, "cancel");
    EXPECT_EQ(question.DoModal(), 2);
}

TEST(Dialogs, OnlyOkStoresTheChosenOption)
{
    cOptionExclusiveDlg choice;
    choice.SetOption1Text("First");
    choice.SetOption2Text("Second");
    EXPECT_TRUE(choice.SetDefaultOption(1));
    EXPECT_FALSE(choice.SetDefaultOption(4));
    for (const auto& [button, stored] : {std::pair("cancel", 0), std::pair("ok", 1)}) {
        clickSoon(choice, button);
        choice.DoModal();
        EXPECT_EQ(choice.GetSelectedOption(), stored);
    }
}

TEST(Dialogs, CancellingAWaitLeavesItsBoxUp)
{
    cDlyCanDlg box("Connecting", "Please wait");
    box.close();
    EXPECT_FALSE(box.isCancelled());

    auto* log = box.findChild<QPlainTextEdit*>();
    box.AddMessage("Dialling \r\n");
    log->moveCursor(QTextCursor::Start);
    box.AddMessage("Connected");
    EXPECT_EQ(log->toPlainText(), "Dialling\nConnected\n");

    box.EnableCancel();
    clickSoon(box, "cancel");
    PeekSleep(20);
    EXPECT_TRUE(box.isCancelled());
    EXPECT_TRUE(box.isVisible());
}

TEST(Dialogs, CancellingProgressEndsBoxAndWaitCursor)
{
    cProgressDlg box(nullptr, "Record Manager", "Reading", 10);
    EXPECT_TRUE(QGuiApplication::overrideCursor());
    box.findChild<QPushButton*>("cancel")->click();
    EXPECT_TRUE(box.isCancelled());
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

// A window that later counts the wait under a long activity grows to show all of it, rather than clipping it.
TEST(Dialogs, ProgressThatTellsMoreLaterShowsAllOfIt)
{
    cProgressDlg box(nullptr, "Trend Manager", "Creating Today's trend files for requested channels - please wait", 0);
    QApplication::processEvents();
    box.SetActivity(
        "Creating Today's trend files for requested channels - please wait\n\nWaiting for the IED to answer, 3 s");
    QApplication::processEvents();
    const auto* label = box.findChild<QLabel*>();
    ASSERT_TRUE(label);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GE(box.height(), box.layout()->totalHeightForWidth(box.width()));
}

} // namespace
} // namespace zek::keelson
