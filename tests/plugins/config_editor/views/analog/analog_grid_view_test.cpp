#include "plugins/config_editor/views/analog/analog_grid_view.h"

#include "../pmu/fake_editor.h"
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
    cAnalogGridView& open(CAnalogCfg& input)
    {
        cAnalogGridView& view = editor.place(std::make_unique<cAnalogGridView>());
        ChangeFlags changed = 0;
        CFiler* previous = nullptr;
        view.SetFiler(changed, previous, &input);
        return view;
    }

    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    CAnalogCfg& volts = builder.analog("Va");
    fake::FakeEditor editor{builder.configuration()};
};

TEST_F(AnalogView, SetScaleTakesTheDialogsScaleIntoTheWorkingCopy)
{
    cAnalogGridView& view = open(volts);
    zek::test::ModalVisitor visit([](QDialog& dialog) {
        control<QLineEdit>(dialog, "primary").setText("13.8");
        control<QLineEdit>(dialog, "nominalSecondary").setText("69");
        control<QComboBox>(dialog, "primaryUnit").setCurrentText("kV");
        dialog.accept();
    });
    view.setScaleButton().click();

    const auto& replica = static_cast<const CAnalogCfg&>(*view.GetpReplicaCfg());
    EXPECT_EQ(replica.scale.FormatRatioUnits(), "0.2 kV/V");
    EXPECT_TRUE(editor.saveEnabled);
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
}

TEST_F(AnalogView, AnInputWithoutAModuleCannotBeScaled)
{
    volts.moduleType.Initialize();
    cAnalogGridView& view = open(volts);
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
