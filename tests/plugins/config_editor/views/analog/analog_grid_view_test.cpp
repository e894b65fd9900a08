#include "plugins/config_editor/views/analog/analog_grid_view.h"

#include "../pmu/fake_editor.h"
#include "plugins/config_editor/cells/control_text.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "support/configuration/configuration_builder.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using zek::test::control;
using zek::test::sandbox;

struct AnalogView : testing::Test {
    cAnalogGridView& open(CAnalogCfg& input) { return editor.open<cAnalogGridView>(input); }

    /// Sets the scale in its dialog to 13.8 kV primary for 69 V secondary.
    static void scaleTo138kV(cAnalogGridView& view)
    {
        zek::test::ModalVisitor visit([](QDialog& dialog) {
            control<QLineEdit>(dialog, "primary").setText("13.8");
            control<QLineEdit>(dialog, "nominalSecondary").setText("69");
            control<QComboBox>(dialog, "primaryUnit").setCurrentText("kV");
            dialog.accept();
        });
        view.setScaleButton().click();
    }

    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    CAnalogCfg& volts = builder.analog("Va");
    fake::FakeEditor editor{builder.configuration()};
};

TEST_F(AnalogView, SetScaleTakesTheDialogsScaleIntoTheWorkingCopy)
{
    cAnalogGridView& view = open(volts);
    scaleTo138kV(view);

    const auto& replica = static_cast<const CAnalogCfg&>(*view.GetpReplicaCfg());
    EXPECT_EQ(replica.scale.FormatRatioUnits(), "0.2 kV/V");
    EXPECT_TRUE(editor.saveEnabled);
    EXPECT_TRUE(editor.isModified()) << "the dialog's OK is the user's edit: Close reads Save/Close";
    EXPECT_TRUE(editor.showUnitsEnabled);
    EXPECT_GE(editor.secondaryForced, 1);
    EXPECT_NE(volts.scale.pri1, 13.8f) << "the model keeps its scale until the view saves";
}

TEST_F(AnalogView, ACancelledDialogChangesNothing)
{
    cAnalogGridView& view = open(volts);
    const cScale before = static_cast<const CAnalogCfg&>(*view.GetpReplicaCfg()).scale;
    zek::test::ModalVisitor visit([](QDialog& dialog) {
        control<QLineEdit>(dialog, "primary").setText("13.8");
        dialog.reject();
    });
    view.setScaleButton().click();
    EXPECT_EQ(static_cast<const CAnalogCfg&>(*view.GetpReplicaCfg()).scale, before);
    EXPECT_FALSE(editor.saveEnabled);
    EXPECT_FALSE(editor.isModified());
}

TEST_F(AnalogView, AnInputWithoutATypeCannotBeScaled)
{
    cVoranDspCfg& group = builder.configuration().channelGroup(0);
    auto& bare = static_cast<CAnalogCfg&>(group.Add(std::make_unique<CAnalogCfg>()));
    bare.SetChannelNumber(2);
    group.ModifyChannelNumber(bare);
    cAnalogGridView& view = open(bare);
    bool opened = false;
    zek::test::ModalVisitor visit([&](QDialog&) { opened = true; });
    view.setScaleButton().click();
    EXPECT_FALSE(opened);
    ASSERT_EQ(sandbox().prompts.messages.size(), 1);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "You must assign a Type and a Module before setting the Scale.");
    EXPECT_EQ(sandbox().prompts.messages[0].caption, "Set Scale");
}

} // namespace
} // namespace zek::cfgedit

namespace zek::cfgedit {
namespace {

/// The cell of the grid that shows the text; (-1, -1) for none.
std::pair<int, int> cellShowing(const GridModel& cells, const QString& text)
{
    for (int row = 0; row < cells.rowCount(); ++row) {
        for (int column = 0; column < cells.columnCount(); ++column) {
            if (cells.value(row, column) == text)
                return {row, column};
        }
    }
    return {-1, -1};
}

TEST_F(AnalogView, TheScaleShowsItsRatioAndALimitReadsInPrimaryUnitsButIsStoredSecondary)
{
    volts.levels.high.threshold = 75;
    cAnalogGridView& view = open(volts);
    scaleTo138kV(view);
    EXPECT_EQ(zek::cfgedit::controlText(view.controlById(cAnalogGridView::scaleControl)), "0.2 kV/V");

    const auto [row, column] = cellShowing(view.grid().cells(), "75");
    ASSERT_GE(row, 0);
    view.ShowUnits(true);
    EXPECT_EQ(view.grid().cells().value(row, column), "15");
    view.ShowUnits(false);

    ChangeFlags changed = 0;
    ASSERT_TRUE(view.SaveData(changed));
    EXPECT_EQ(volts.levels.high.threshold, 75);
    EXPECT_FLOAT_EQ(volts.scale.pri1, 13.8f);
    EXPECT_TRUE(editor.changed & change::value);
}

TEST_F(AnalogView, TheDefaultScaleOfAVoltageShowsItsNominalInWholeKilovoltsAndKeepsItOnSave)
{
    cAnalogGridView& view = open(volts);
    EXPECT_EQ(volts.scale.pri1, 0.069f);
    QWidget* nominal = view.controlById(1501);
    ASSERT_TRUE(nominal);
    view.ShowUnits(true);
    EXPECT_EQ(zek::cfgedit::controlText(nominal), "0.069");
    view.ShowUnits(false);
    EXPECT_EQ(zek::cfgedit::controlText(nominal), "69");

    ChangeFlags changed = 0;
    ASSERT_TRUE(view.SaveData(changed));
    EXPECT_EQ(volts.nominalValue, 69.0f);
}

} // namespace
} // namespace zek::cfgedit
