#include "plugins/config_editor/views/pmu/pmu_grid_view.h"

#include "plugins/config_editor/views/analog/channel_drag_tree.h"

#include "fake_editor.h"
#include "platform/ui/grid.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using zek::test::sandbox;

struct PMUView : testing::Test {
    PMUView()
    {
        const auto volts = builder.threePhase("V");
        auto& line = static_cast<CAnalogCfg&>(*volts[2]);
        line.scale.pri1 = 13.8f;
        line.scale.pri2 = -13.8f;
        line.scale.sec1 = 69;
        line.scale.sec2 = -69;
        builder.sequence(volts);
        builder.element("Line2").analog("DC");
        configuration().pmuIds.emplace_back();
    }

    cPMUGridView& open() { return editor.open<cPMUGridView>(configuration().channelGroup(0).pmuPhasors.front()); }

    /// Types a name into the name grid as the user's edit does.
    static void typeName(cPMUGridView& view, int row, const QString& name)
    {
        view.nameGrid().cells().setData(view.nameGrid().cells().index(row, 1), name, Qt::EditRole);
    }

    CVoranCfg& configuration() { return builder.configuration(); }
    /// The key's value in the written file's section of the phasor.
    QString written(const QString& section, const QString& key)
    {
        const QStringList lines = QString::fromLatin1(builder.bytes()).split("\r\n");
        const int start = lines.indexOf(section);
        for (int line = start + 1; start >= 0 && line < lines.size() && !lines[line].startsWith('['); ++line) {
            if (lines[line].startsWith(key + '='))
                return lines[line].mid(key.size() + 1);
        }
        return "(missing)";
    }

    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    fake::FakeEditor editor{configuration()};
};

TEST_F(PMUView, ADroppedInputWithALongNameIsWrittenWithItsScales)
{
    cPMUGridView& view = open();
    ASSERT_TRUE(view.phasorGrid().cells().storeText(1, 1, "Line1:Vc", GridModel::Origin::Dropped));
    typeName(view, 1, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(view.nameGrid().cells().value(1, 1), "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(editor.changed & change::value);

    ChangeFlags changed = 0;
    ASSERT_TRUE(view.SaveData(changed));
    EXPECT_EQ(written("[PHASOR1-1]", "NAME"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(written("[PHASOR1-1]", "INP_INDEX"), "2");
    EXPECT_EQ(written("[PHASOR1-1]", "INP_TYPE"), "0");
    EXPECT_EQ(written("[PHASOR1-1]", "PDC_SCALE"), "59559");
}

TEST_F(PMUView, ASequenceComponentIsTypedBySuffixAndTheTreeListsDC)
{
    cPMUGridView& view = open();
    QStringList leaves;
    for (QTreeWidgetItemIterator it(&view.tree()); *it; ++it) {
        if (!view.tree().dragTextOf(**it).isEmpty())
            leaves << view.tree().dragTextOf(**it);
    }
    EXPECT_THAT(leaves, testing::ElementsAre("Line1:Va", "Line1:Vb", "Line1:Vc", "Line1:Vseq:V1", "Line1:Vseq:V2",
                                             "Line1:Vseq:V0", "Line2:DC"));

    ASSERT_TRUE(view.phasorGrid().cells().storeText(4, 1, "Line1:Vseq:V1", GridModel::Origin::Dropped));
    typeName(view, 4, "Pos");
    const CPMU& row = configuration().channelGroup(0).pmuPhasors[3];
    EXPECT_EQ(row.inputType, CPMU::PositiveSequence);
    EXPECT_EQ(row.units, 0);
    EXPECT_EQ(row.inputIndex, 0);
    EXPECT_EQ(row.name, "Pos");
}

TEST_F(PMUView, ANameEditOfALoadedRowIsStoredAndAnEmptyNameRefused)
{
    CPMU& loaded = configuration().channelGroup(0).pmuPhasors[1];
    loaded.inputIndex = 0;
    loaded.inputType = CPMU::AnalogInput;
    loaded.name = "BusA";
    cPMUGridView& view = open();
    EXPECT_EQ(view.phasorGrid().cells().value(2, 1), "Line1:Va");
    EXPECT_EQ(editor.changed, 0);

    typeName(view, 2, "BusB");
    EXPECT_EQ(loaded.name, "BusB");
    EXPECT_TRUE(editor.changed & change::value);

    typeName(view, 2, "");
    EXPECT_THAT(sandbox().prompts.texts(), testing::ElementsAre("Phasor Name To Report must not be empty"));
    EXPECT_EQ(view.nameGrid().cells().value(2, 1), "BusB");
    EXPECT_EQ(loaded.name, "BusB");
}

TEST_F(PMUView, HeaderAndRateAreStoredAndMarkTheConfiguration)
{
    cPMUGridView& view = open();
    QTest::keyClicks(&view.headerEdit(), QString(100, 'h'));
    EXPECT_EQ(configuration().pmuIds.front().header, QString(80, 'h'));
    EXPECT_TRUE(editor.changed & change::value);
    view.rateChoice().setCurrentText("30");
    EXPECT_EQ(configuration().pmuIds.front().reportingRate, 30);
}

TEST_F(PMUView, UnassignedRowsHaveReadOnlyNamesAndClearTheirInput)
{
    CPMU& loaded = configuration().channelGroup(0).pmuPhasors[0];
    loaded.inputIndex = 1;
    cPMUGridView& view = open();
    EXPECT_TRUE(view.nameGrid().cells().styleAt(5, 1).readOnly);
    EXPECT_FALSE(view.nameGrid().cells().styleAt(1, 1).readOnly);
    ASSERT_TRUE(view.phasorGrid().cells().storeText(1, 1, "<unassigned>"));
    EXPECT_EQ(loaded.inputIndex, CPMU::noInput);
    EXPECT_EQ(view.nameGrid().cells().value(1, 1), "<unassigned>");
}

TEST_F(PMUView, WhileTheEditorIsLockedTheGridsTreeAndFieldsTakeNothing)
{
    cPMUGridView& view = open();
    view.EnableControls(false);
    for (QWidget* control : std::initializer_list<QWidget*>{&view.phasorGrid(), &view.nameGrid(), &view.tree(),
                                                            &view.headerEdit(), &view.rateChoice()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    view.EnableControls(true);
    EXPECT_TRUE(view.phasorGrid().isEnabled());
}

} // namespace
} // namespace zek::cfgedit
