#include "plugins/config_editor/views/analog/ac_scale_dlg.h"
#include "plugins/config_editor/views/analog/cdr_channels.h"
#include "plugins/config_editor/views/analog/dc_scale_dlg.h"
#include "plugins/config_editor/views/analog/scale_rules.h"

#include "support/configuration/configuration_builder.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace zek::cfgedit {

using namespace voran;
namespace {

using test::control;
using test::sandbox;

/// Types into a field and leaves it, as the user would.
void typeInto(QDialog& dialog, const QString& name, const QString& text)
{
    auto& edit = control<QLineEdit>(dialog, name);
    edit.setText(text);
    emit edit.editingFinished();
}

struct ScaleDialogs : testing::Test {
    test::ConfigurationBuilder builder{{.version = 203}};
    CAnalogCfg& volts = builder.analog("Va");
    CAnalogCfg& dc = builder.analog("DC");
};

TEST(ScaleRules, NumbersKeepTheirValueAndFallBackToSevenDigits)
{
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    for (const Case& c : {Case{115.5, 3, "115.5"}, Case{120, 3, "120"}, Case{0.2, 3, "0.2"}, Case{13.8, 5, "13.8"},
                          Case{1000.25, 5, "1000.25"}, Case{700000, 3, "7e+05"}}) {
        EXPECT_EQ(scaleNumberText(c.value, c.digits), c.text) << c.value;
        EXPECT_EQ(static_cast<float>(scaleNumberFrom(scaleNumberText(c.value, c.digits))), static_cast<float>(c.value));
    }
    EXPECT_EQ(scaleNumberFrom("nan"), 0);
    EXPECT_EQ(scaleNumberFrom("0x10"), 0);
}

TEST(ScaleRules, LimitsFollowTheSecondaryUnit)
{
    EXPECT_EQ(acFullScaleClamp("mV").clamp(70), 70);
    EXPECT_EQ(acFullScaleClamp("mV").clamp(10), 70);
    EXPECT_EQ(acFullScaleClamp("V").clamp(1000), 700);
    EXPECT_EQ(acFullScaleClamp("V").clamp(0.1), 0.7);
    EXPECT_FALSE(acFullScaleCheck("A"));
    EXPECT_TRUE(acFullScaleCheck("mV")->contains(700000));
    EXPECT_TRUE(ValueRange({0.01, 10000}).contains(0.01f));
    EXPECT_FALSE(dcPointsApart(1.0, 1.02, 10));
    EXPECT_TRUE(dcPointsApart(1.0, 1.49, 10));
    EXPECT_EQ(dcSeparationMessage(10, "mA"),
              "Secondary Points must be separated by at least 2.5% of full scale, or 0.5 mA.");
}

TEST_F(ScaleDialogs, ACDefaultsComeFromTheModule)
{
    cScale scale = volts.scale;
    scale.pri1 = scale.pri2 = 0;
    scale.sec1 = 0;
    cModuleType module;
    module.DecodeString("120 V,*,F0,120,V,240,0,0");
    applyACDefaults(scale, volts, module);
    EXPECT_EQ(scale.sec1, 120);
    EXPECT_FLOAT_EQ(scale.pri1, 0.12f);
    EXPECT_FLOAT_EQ(scale.pri2, -0.12f);
    EXPECT_EQ(scale.secUnit, "V");
}

TEST_F(ScaleDialogs, DCDefaultsKeepAPointAtZero)
{
    cModuleType module = scalingModule(dc, dcStandInModule);
    cScale valid = dc.scale;
    valid.sec1 = 0;
    valid.sec2 = 20;
    applyDCDefaults(valid, dc, module);
    EXPECT_EQ(valid.sec1, 0);
    EXPECT_EQ(valid.sec2, 20);

    cScale empty = dc.scale;
    empty.sec1 = empty.sec2 = 0;
    applyDCDefaults(empty, dc, module);
    EXPECT_EQ(empty.sec1, module.GetMinValue());
    EXPECT_EQ(empty.sec2, module.GetMaxValue());
}

TEST_F(ScaleDialogs, ACDialogSetsThe69To13800Ratio)
{
    cScale scale = volts.scale;
    cACScaleDlg dialog(nullptr, volts, scale);
    typeInto(dialog, "primary", "13.8");
    typeInto(dialog, "nominalSecondary", "69");
    control<QComboBox>(dialog, "primaryUnit").setCurrentText("kV");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(scale.pri1, 13.8f);
    EXPECT_EQ(scale.sec1, 69);
    EXPECT_FLOAT_EQ(scale.pri2, -13.8f);
    EXPECT_EQ(scale.FormatRatioUnits(), "0.2 kV/V");
}

TEST_F(ScaleDialogs, ACDialogStoresWhatWasTypedNotItsShortForm)
{
    cScale scale = volts.scale;
    cACScaleDlg dialog(nullptr, volts, scale);
    typeInto(dialog, "nominalSecondary", "115.5");
    EXPECT_EQ(control<QLineEdit>(dialog, "nominalSecondary").text(), "115.5");
    dialog.accept();
    EXPECT_EQ(scale.sec1, 115.5f);
}

TEST_F(ScaleDialogs, ACDialogRefusesAPrimaryOutOfRangeAndChangesNothing)
{
    cScale scale = volts.scale;
    const cScale before = scale;
    cACScaleDlg dialog(nullptr, volts, scale);
    control<QLineEdit>(dialog, "primary").setText("20000");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(scale, before);
    EXPECT_THAT(sandbox().prompts.texts(), testing::ElementsAre("Please enter a number between 0.01 and 10000."));
}

TEST_F(ScaleDialogs, ProgrammableACFullScaleIsClampedAndPullsTheSecondaryDown)
{
    volts.moduleType.SetModuleType("430000");
    volts.scale.secUnit = "V";
    cScale scale = volts.scale;
    cACScaleDlg dialog(nullptr, volts, scale);
    typeInto(dialog, "fullScale", "1000");
    EXPECT_EQ(control<QLineEdit>(dialog, "fullScale").text(), "700");
    typeInto(dialog, "nominalSecondary", "650");
    typeInto(dialog, "nominalSecondary", "800");
    EXPECT_EQ(control<QLineEdit>(dialog, "nominalSecondary").text(), "650");
    typeInto(dialog, "fullScale", "600");
    EXPECT_EQ(control<QLineEdit>(dialog, "nominalSecondary").text(), "600");
}

TEST_F(ScaleDialogs, DCDialogWantsItsPointsApart)
{
    dc.scale.fullScale = 10;
    dc.scale.sec1 = 1;
    dc.scale.sec2 = 1.02f;
    cScale scale = dc.scale;
    cDCScaleDlg dialog(nullptr, dc, scale);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(sandbox().prompts.texts(),
                testing::ElementsAre("Secondary Points must be separated by at least 2.5% of full scale, or 0.5 mA."));

    typeInto(dialog, "secondary2", "9");
    typeInto(dialog, "primary2", "250.25");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(scale.sec2, 9);
    EXPECT_EQ(scale.pri2, 250.25f);
    EXPECT_EQ(scale.sec1, 1);
}

TEST_F(ScaleDialogs, DCPrimaryUnitLosesACharacterItCannotHold)
{
    dc.scale.priUnit = "psi";
    cScale scale = dc.scale;
    cDCScaleDlg dialog(nullptr, dc, scale);
    auto& unit = control<QComboBox>(dialog, "primaryUnit");
    unit.lineEdit()->setFocus();
    unit.lineEdit()->setCursorPosition(1);
    QTest::keyClicks(unit.lineEdit(), "%");
    EXPECT_EQ(unit.currentText(), "psi");
    EXPECT_EQ(sandbox().prompts.beeps, 1);
    QTest::keyClicks(unit.lineEdit(), "a");
    EXPECT_EQ(control<QLabel>(dialog, "primaryUnit2").text(), "pasi");
}

TEST_F(ScaleDialogs, AModuleKnownOnlyByItsTextKeepsTheSecondaryUnit)
{
    volts.moduleType.ConvertIn(volts, "ACME-99", 60);
    ASSERT_TRUE(volts.moduleType.isForeign());
    cScale scale = volts.scale;
    cACScaleDlg dialog(nullptr, volts, scale);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(scale.secUnit, "V");
    EXPECT_TRUE(scale.IsValid());
}

TEST_F(ScaleDialogs, ClosingWhileAFieldHasTheFocusIsSafe)
{
    cScale acScale = volts.scale;
    cScale dcScale = dc.scale;
    {
        cDCScaleDlg dcDialog(nullptr, dc, dcScale);
        dcDialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dcDialog));
        control<QLineEdit>(dcDialog, "primary1").setFocus();
        cACScaleDlg ac(nullptr, volts, acScale);
        ac.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ac));
        control<QLineEdit>(ac, "primary").setFocus();
        ASSERT_TRUE(control<QLineEdit>(ac, "primary").hasFocus());
    }
    EXPECT_EQ(acScale.pri1, volts.scale.pri1);
}

TEST(CDRChannels, RetentionAndRows)
{
    EXPECT_EQ(retentionDays(18, 10), 44);
    EXPECT_EQ(retentionDays(0, 10), 0);
    EXPECT_EQ(retentionDays(1, 6), 573);
    EXPECT_EQ(cdrRowLimit(36, 384), 9);
    EXPECT_EQ(cdrRowLimit(18, 256), 18);
    EXPECT_EQ(cdrRowLimit(36, 128), 36);
    EXPECT_THAT(cdrRateChoices(50), testing::ElementsAre("5", "10", "25", "50"));
}

} // namespace
} // namespace zek::cfgedit
