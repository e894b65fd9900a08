#include "platform/core/wait.h"
#include "viewer/shell/dialogs/pinnable_dialog.h"
#include "viewer/shell/dialogs/vertical_scale.h"
#include "viewer/shell/shell_fixture.h"
#include "viewer/shell/titles/title_options.h"
#include "viewer/shell/titles/title_options_sheet.h"
#include "viewer/shell/titles/title_pages.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zek::sarvex {
namespace {

void press(const QWidget& parent, const QString& name)
{
    parent.findChild<QAbstractButton*>(name)->click();
}

void moveFields(const QWidget& page, const QString& list, const QString& button, const std::vector<int>& rows)
{
    for (const int row : rows) {
        page.findChild<QListWidget*>(list)->setCurrentRow(row);
        press(page, button);
    }
}

TEST(TitleSheet, GraphTitlesKeepTheChannelNameAndThreeMoreFields)
{
    using namespace GraphTitleField;
    TitleOptions options;
    Document document;
    const HintLog log(document);
    CTitleOptionsPrpertySheet sheet(options, document, nullptr, CTitleOptionsPrpertySheet::GraphTitlePage);
    sheet.show();
    const QWidget& page = *sheet.findChild<CGraphTitleOptions*>();

    moveFields(page, "chosen", "remove", {0, 1, 1});
    moveFields(page, "options", "add", {0, 4, 7, 6, 3});
    EXPECT_EQ(options.graphFields, TitleOptions().graphFields);
    press(sheet, "apply");
    EXPECT_EQ(options.graphFields, Location | EquipmentId | SampleRate);
    EXPECT_EQ(options.graphOrder, (TitleOrder{{Location, 0}, {EquipmentId, 1}, {SampleRate, 2}}));
    EXPECT_EQ(log.count(ViewHint::GraphTitlesChanged), 1);
}

TEST(TitleSheet, AViewTitleIsTypedOrMadeOfFields)
{
    using namespace ViewTitleField;
    TitleOptions options;
    Document document;
    const HintLog log(document);
    CTitleOptionsPrpertySheet sheet(options, document, nullptr);
    sheet.show();
    const QWidget& page = *sheet.findChild<CViewTitleOptions*>();

    moveFields(page, "options", "add", {3, 1, 2, 9});
    press(sheet, "apply");
    const std::vector<std::uint32_t> five{RecordName, TriggerEvent, TriggerTime, StationName, Location};
    EXPECT_EQ(orderedFields(options.viewFields, options.viewOrder), five);

    press(page, "simple");
    EXPECT_FALSE(options.fromFields);
    sheet.SetTitleText("Line 7");
    press(sheet, "apply");
    EXPECT_EQ(options.text, "Line 7");
    EXPECT_EQ(orderedFields(options.viewFields, options.viewOrder), five);
    EXPECT_EQ(log.count(ViewHint::ViewTitlesChanged), 2);
}

TEST(PinnableDialog, LeavesItsEndToTheParentAndStaysWhilePinned)
{
    using Notice = CPinnableDialog::Notice;
    QWidget parent;
    CPinnableDialog dialog(&parent);
    std::vector<Notice> notices;
    QObject::connect(&dialog, &CPinnableDialog::notice, [&](Notice what) { notices.push_back(what); });
    const auto deactivate = [&] {
        QEvent event(QEvent::WindowDeactivate);
        QApplication::sendEvent(&dialog, &event);
        pause(20ms);
    };

    dialog.Create(true);
    deactivate();
    dialog.accept();
    press(dialog, "pin");
    deactivate();
    EXPECT_TRUE(waitUntil([&] { return notices.size() >= 2; }, 10s));
    EXPECT_EQ(notices, (std::vector{Notice::Apply, Notice::Close}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(VerticalScaleDialog, TakesAManualRangeWithinItsLimits)
{
    CVertcalScale dialog(nullptr, -1, 1, 0, true);
    auto* maximum = dialog.findChild<QLineEdit*>("maximum");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(maximum->isEnabled());

    press(dialog, "manual");
    maximum->setText("1e17");
    ok->click();
    EXPECT_EQ(dialog.maximum, 1);
    maximum->setText("250");
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.maximum, 250);
    EXPECT_FALSE(dialog.automatic);
}

TEST(VerticalScaleDialog, RefusesARangeWhoseMinimumIsNotBelowItsMaximum)
{
    CVertcalScale dialog(nullptr, -100, 125, 0, false);
    auto* maximum = dialog.findChild<QLineEdit*>("maximum");
    auto* minimum = dialog.findChild<QLineEdit*>("minimum");
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);

    for (const auto& [low, high] : {std::pair{"100", "50"}, std::pair{"50", "50"}}) {
        minimum->setText(low);
        maximum->setText(high);
        ok->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << low << " to " << high;
        EXPECT_EQ(dialog.minimum, -100);
        EXPECT_EQ(dialog.maximum, 125);
    }
    EXPECT_EQ(test::sandbox().prompts.texts(), QStringList(2, "Ymin must be less than Ymax"));

    maximum->setText("150");
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.minimum, 50);
    EXPECT_EQ(dialog.maximum, 150);

    // Automatic scaling takes no range from the edits, whatever they hold.
    CVertcalScale automatic(nullptr, -1, 1, 0, true);
    automatic.findChild<QLineEdit*>("minimum")->setText("5");
    automatic.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(automatic.result(), QDialog::Accepted);
}

} // namespace
} // namespace zek::sarvex
