#include "plugins/config_editor/views/logic/logic_grid_view.h"
#include "plugins/config_editor/views/logic/logic_schematic.h"

#include "../pmu/fake_editor.h"
#include "support/configuration/configuration_builder.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

#include <gmock/gmock.h>

namespace zek::cfgedit {
namespace {

using namespace voran;

struct LogicView : testing::Test {
    cLogicGridView& open(cLogicCfg& function)
    {
        cLogicGridView& view = editor.place(std::make_unique<cLogicGridView>());
        ChangeFlags changed = 0;
        CFiler* previous = nullptr;
        view.SetFiler(changed, previous, &function);
        return view;
    }

    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    CAnalogCfg& volts = builder.analog("Va");
    cLogicCfg& logic = builder.logic(volts);
    fake::FakeEditor editor{builder.configuration()};
};

TEST_F(LogicView, TheSchematicTestsTheFunctionAndAChoiceOffersToSave)
{
    cLogicGridView& view = open(logic);
    LogicSchematic& schematic = view.schematic();
    for (int input = 0; input < 5; ++input)
        schematic.inversionText(input)->setText("NOINV");
    for (int gate = 0; gate < 4; ++gate)
        schematic.operationText(gate)->setText("AND");
    view.RefreshControls();
    EXPECT_EQ(view.controlById(LogicSchematic::firstGateId), schematic.gateButton(0));

    for (int k = 0; k < std::ssize(schematic.segments()); ++k) {
        if (schematic.segments()[k].wire < 5 &&
            (k == 0 || schematic.segments()[k - 1].wire != schematic.segments()[k].wire))
            schematic.wireButton(k)->click();
    }
    EXPECT_EQ(schematic.levels().level(14), 1);
    EXPECT_FALSE(editor.saveEnabled);

    zek::test::ModalVisitor pick([](QDialog& dialog) { dialog.findChild<QListWidget*>()->setCurrentRow(0); });
    schematic.inverterButton(2)->click();
    EXPECT_EQ(schematic.inversionText(2)->text(), "INV");
    EXPECT_EQ(schematic.levels().level(14), 0);
    EXPECT_TRUE(editor.saveEnabled);
}

TEST_F(LogicView, AnUntouchedFunctionWithoutAnElementIsDroppedOnLeaving)
{
    auto& group = builder.configuration().channelGroup(0);
    auto& orphan = static_cast<cLogicCfg&>(group.Add(std::make_unique<cLogicCfg>()));
    orphan.SetChannelNumber(2);
    group.ModifyChannelNumber(orphan);
    ASSERT_EQ(group.function<cLogicCfg>(2), &orphan);
    cLogicGridView& view = open(orphan);

    ChangeFlags changed = 0;
    EXPECT_TRUE(view.SaveData(changed));
    EXPECT_EQ(group.function<cLogicCfg>(2), nullptr);
    EXPECT_EQ(view.object(), nullptr);
}

} // namespace
} // namespace zek::cfgedit
