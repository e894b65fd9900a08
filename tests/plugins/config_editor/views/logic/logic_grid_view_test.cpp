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
    cLogicGridView& open(cLogicCfg& function) { return editor.open<cLogicGridView>(function); }

    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    CAnalogCfg& volts = builder.analog("Va");
    cLogicCfg& logic = builder.logic(volts);
    fake::FakeEditor editor{builder.configuration()};
};

/// Picks the choice of that text from the popup that the next button opens.
void choose(QAbstractButton& button, const QString& choice)
{
    zek::test::ModalVisitor pick([&](QDialog& dialog) {
        auto& list = *dialog.findChild<QListWidget*>();
        list.setCurrentItem(list.findItems(choice, Qt::MatchExactly).value(0));
    });
    button.click();
}

TEST_F(LogicView, FiveClickedInputsOpenFourAndGatesAndTheChoicesAreSaved)
{
    logic.operations.fill(cLogicCfg::And);
    cLogicGridView& view = open(logic);
    LogicSchematic& schematic = view.schematic();
    EXPECT_EQ(schematic.operationText(0)->text(), "AND");
    EXPECT_EQ(schematic.inversionText(2)->text(), "NOINV");
    EXPECT_EQ(view.controlById(LogicSchematic::firstGateId), schematic.gateButton(0));

    for (int k = 0; k < std::ssize(schematic.segments()); ++k) {
        const int wire = schematic.segments()[k].wire;
        if (wire < 5 && (k == 0 || schematic.segments()[k - 1].wire != wire))
            schematic.wireButton(k)->click();
    }
    EXPECT_EQ(schematic.levels().level(14), 1);
    EXPECT_FALSE(editor.saveEnabled) << "the levels are only a test";

    choose(*schematic.inverterButton(2), "INV");
    EXPECT_EQ(schematic.inversionText(2)->text(), "INV");
    EXPECT_EQ(schematic.levels().level(14), 0);
    EXPECT_TRUE(editor.saveEnabled);
    choose(*schematic.gateButton(1), "OR");

    ChangeFlags changed = 0;
    ASSERT_TRUE(view.SaveData(changed));
    EXPECT_TRUE(logic.inputs[2].inverted);
    EXPECT_EQ(logic.operations[1], cLogicCfg::Or);
    const QString file = QString::fromLatin1(builder.bytes());
    EXPECT_TRUE(file.contains("NOTINP3=1")) << file.toStdString();
    EXPECT_TRUE(file.contains("OPER2=2"));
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
