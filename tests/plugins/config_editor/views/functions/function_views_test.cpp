#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/print/stub_editor.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/views/functions/digital_grid_view.h"
#include "plugins/config_editor/views/functions/fault_loc_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"
#include "plugins/config_editor/views/functions/pf_det_view.h"
#include "plugins/config_editor/views/functions/recording_tree.h"
#include "plugins/config_editor/views/functions/sequence_grid_view.h"
#include "plugins/config_editor/views/functions/summation_grid_view.h"
#include "plugins/config_editor/views/sections/channel_group_view.h"
#include "plugins/config_editor/views/sections/impedance_grid_view.h"
#include "plugins/config_editor/views/sections/watts_vars_grid_view.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using testing::ElementsAre;
using testing::IsEmpty;
using zek::test::sandbox;

/// An editor whose sections are the real binding tables.
struct FunctionViews : testing::Test {
    FunctionViews()
    {
        fillGridSections(sections, 60);
        for (int cfgClass = 0; cfgClass < classCount; ++cfgClass)
            editor.sections[eVoranCfgClass(cfgClass)] = sections[std::size_t(cfgClass)].get();
        editor.settingVersion = 7;
    }

    template <typename View>
    View& open(CFiler* object)
    {
        auto* view = new View;
        view->setParent(&editor);
        view->OnInitialUpdate();
        show(*view, object);
        return *view;
    }
    static bool show(cVoranRHSView& view, CFiler* object)
    {
        ChangeFlags changed = 0;
        CFiler* previous = nullptr;
        return view.SetFiler(changed, previous, object);
    }
    /// A function of the class in a free slot of channel group 1, placed under no element, as the tree makes it.
    template <typename Function>
    Function& newFunction(int channel)
    {
        cVoranDspCfg& group = builder.configuration().channelGroup(0);
        auto function = std::make_unique<Function>();
        function->SetParent_Element_Flags(&group, nullptr, 0);
        function->SetChannelNumber(channel);
        return static_cast<Function&>(group.Add(std::move(function)));
    }
    void type(cVoranRHSView& view, int control, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(view.controlById(control));
        ASSERT_TRUE(edit) << control;
        edit->setText(text);
        editor.saveEnabled = true;
        view.OnFieldKillFocus(control);
    }

    zek::test::ConfigurationBuilder builder{{.version = 7}};
    GridSections sections;
    test::StubEditor editor{builder.configuration()};
};

TEST_F(FunctionViews, ARefusedFaultLocatorSaveLeavesTheLocatorAsItWas)
{
    cFaultLocCfg& locator = newFunction<cFaultLocCfg>(2);
    auto& view = open<cFaultLocView>(&locator);
    type(view, 1413, "12.5");
    ChangeFlags changed = 0;
    EXPECT_FALSE(view.SaveData(changed));
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("Unable to Save Fault Locator 2: an Element must be specified"));
    EXPECT_EQ(locator.length, 0.0f);
    EXPECT_EQ(view.object(), &locator);
}

TEST_F(FunctionViews, AnUntouchedNewFaultLocatorWithoutElementIsDroppedSilently)
{
    const cVoranDspCfg& group = builder.configuration().channelGroup(0);
    cFaultLocCfg& locator = newFunction<cFaultLocCfg>(2);
    auto& view = open<cFaultLocView>(&locator);
    EXPECT_TRUE(show(view, nullptr));
    EXPECT_EQ(group.GetIndexedPhasorAddress(FaultLocatorClass, 1), nullptr);
    EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
}

TEST_F(FunctionViews, ASequenceFunctionWithoutTypeIsKeptWithTheMessage)
{
    CSequenceCfg& sequence = newFunction<CSequenceCfg>(4);
    auto& view = open<cSequenceGridView>(&sequence);
    type(view, cPhasorView::descriptionControl, "Bus");
    EXPECT_FALSE(show(view, nullptr));
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Unable to Save Sequence Function 4: both Element and Type must be specified"));
    EXPECT_EQ(view.object(), &sequence);
}

TEST_F(FunctionViews, AStoredEditReachesTheFunction)
{
    CDigitalCfg& input = builder.digital("Breaker");
    auto& view = open<cDigitalGridView>(&input);
    type(view, cPhasorView::descriptionControl, "Isolator");
    EXPECT_TRUE(show(view, nullptr));
    EXPECT_EQ(input.GetDescription(), "Isolator");
    EXPECT_TRUE(editor.changed & change::value);
}

TEST_F(FunctionViews, EachViewShowsItsOwnUnits)
{
    const auto volts = builder.threePhase("V");
    const auto amps = builder.threePhase("I");
    CWattsVarsCfg& power = builder.wattsVars(*volts[0], *amps[0]);
    struct Case {
        cVoranRHSView* view;
        std::optional<bool> primary;
    };
    editor.primaryUnits = true;
    for (const Case& test : std::initializer_list<Case>{{&open<cFaultLocView>(nullptr), true},
                                                        {&open<cPFDetView>(nullptr), false},
                                                        {&open<cSequenceGridView>(nullptr), false},
                                                        {&open<cSummationGridView>(nullptr), false},
                                                        {&open<cDigitalGridView>(nullptr), std::nullopt}}) {
        editor.primaryUnits = !test.primary.value_or(false);
        const bool before = editor.primaryUnits;
        test.view->SyncUnits();
        EXPECT_EQ(editor.primaryUnits, test.primary.value_or(before)) << test.view->metaObject()->className();
    }

    auto& view = open<cWattsVarsGridView>(&power);
    const auto unitOf = [&](int row) { return view.grid().cells().value(row, cWattsVarsGridView::unitColumn); };
    EXPECT_EQ(unitOf(1), "W");
    EXPECT_EQ(unitOf(9), "VAR");
    view.ShowUnits(true);
    EXPECT_EQ(unitOf(8), "MW");
    EXPECT_EQ(unitOf(12), "MVAR");
    view.ShowUnits(false);
    EXPECT_EQ(unitOf(8), "W");
}

TEST_F(FunctionViews, APowerFactorDetectorWithNothingToWatchSaysSoOncePerObject)
{
    cPFDetCfg& detector = newFunction<cPFDetCfg>(1);
    auto& view = open<cPFDetView>(&detector);
    EXPECT_EQ(sandbox().prompts.texts().size(), 1);
    EXPECT_TRUE(sandbox().prompts.texts().first().startsWith("No Watts/Vars channels are defined yet."));
    show(view, &detector);
    EXPECT_EQ(sandbox().prompts.texts().size(), 1);
}

TEST_F(FunctionViews, TheElementIsChosenInTheChannelTreeAndTheChannelInTheElementTree)
{
    test::RecordingTree tree;
    tree.elementTree = true;
    editor.editorTree = &tree;
    CDigitalCfg& input = builder.digital("Breaker");
    auto& view = open<cDigitalGridView>(&input);
    EXPECT_TRUE(qobject_cast<QLabel*>(view.controlById(cPhasorView::elementControl)));
    EXPECT_TRUE(qobject_cast<QComboBox*>(view.controlById(cPhasorView::channelControl)));

    // The other tree shows the same input.
    tree.elementTree = false;
    EXPECT_TRUE(show(view, &input));
    auto* element = qobject_cast<QComboBox*>(view.controlById(cPhasorView::elementControl));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->currentText(), "Line1");
    EXPECT_TRUE(qobject_cast<QLabel*>(view.controlById(cPhasorView::channelControl)));
    EXPECT_EQ(qobject_cast<QLabel*>(view.controlById(cPhasorView::channelControl))->text(), "1");
}

TEST_F(FunctionViews, ADelayThatTheFieldCannotTakeIsSaidAndKeptUntilItIsMended)
{
    CDigitalCfg& input = builder.digital("Breaker");
    CDigitalCfg& other = builder.digital("Isolator");
    auto& view = open<cDigitalGridView>(&input);
    auto* delay = qobject_cast<QLineEdit*>(view.controlById(controls::digital::delay));
    ASSERT_TRUE(delay);
    const QString kept = delay->text();
    const auto& said = sandbox().prompts.messages;
    const QString refusal =
        QString("Delay cannot take \"-5\"; it holds %1 until a value that it takes is typed.").arg(kept);

    delay->setText("-5");
    view.OnFieldKillFocus(controls::digital::delay);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].text, refusal);
    EXPECT_EQ(delay->text(), "-5");
    EXPECT_TRUE(editor.saveEnabled);

    // The click that left the field moves to another input: refused without a second box. Saving later says it again.
    EXPECT_FALSE(show(view, &other));
    EXPECT_EQ(said.size(), 1u);
    QCoreApplication::processEvents();
    ChangeFlags changed = 0;
    EXPECT_FALSE(view.SaveData(changed));
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1].text, refusal);
    EXPECT_EQ(view.object(), &input);
    EXPECT_EQ(delay->text(), "-5");

    // Mended, it is taken without a word, and stored when the view moves on.
    delay->setText("25");
    view.OnFieldKillFocus(controls::digital::delay);
    EXPECT_EQ(said.size(), 2u);
    EXPECT_TRUE(show(view, &other));
    EXPECT_TRUE(show(view, &input));
    EXPECT_EQ(delay->text(), "25");
}

TEST_F(FunctionViews, ANewElementNameFilesTheFunctionUnderANewElementOnSave)
{
    CDigitalCfg& input = builder.digital("Breaker");
    auto& view = open<cDigitalGridView>(&input);
    auto* element = qobject_cast<QComboBox*>(view.controlById(cPhasorView::elementControl));
    ASSERT_TRUE(element);
    element->setCurrentText("Bus");
    editor.saveEnabled = true;
    view.OnFieldKillFocus(cPhasorView::elementControl);
    // Nothing is filed before the save.
    EXPECT_EQ(input.GetElementName(), "Line1");

    ASSERT_TRUE(show(view, nullptr));
    EXPECT_EQ(input.GetElementName(), "Bus");
    const cVoranDspCfg& group = builder.configuration().channelGroup(0);
    EXPECT_TRUE(group.VerifyElementNamed("Bus"));
    EXPECT_TRUE(editor.changed & change::element);
}

TEST_F(FunctionViews, ChoosingAnInputRefreshesTheUnitsInTheDetectorGrid)
{
    const auto amps = builder.threePhase("I");
    CSummationCfg& sum = newFunction<CSummationCfg>(2);
    auto& view = open<cSummationGridView>(&sum);
    const auto cellsReading = [&](const QString& unit) {
        const GridModel& cells = view.grid().cells();
        int count = 0;
        for (int row = 0; row < cells.rowCount(); ++row)
            for (int column = 0; column < cells.columnCount(); ++column)
                count += cells.value(row, column) == unit;
        return count;
    };
    ASSERT_EQ(cellsReading("A"), 0);

    auto* input = qobject_cast<QComboBox*>(view.controlById(1014));
    ASSERT_TRUE(input);
    input->setCurrentText(amps[0]->GetName());
    view.OnFieldSelChange(1014);
    // The four level detectors show the input's secondary unit.
    EXPECT_EQ(cellsReading("A"), 4);
    // Only the working copy has the input until the view saves.
    EXPECT_EQ(sum.inputs[0].source.function, nullptr);
}

TEST_F(FunctionViews, TheGridKeepsItsCurrentCellWhenTheNextFunctionIsShown)
{
    const auto volts = builder.threePhase("V");
    const auto amps = builder.threePhase("I");
    CWattsVarsCfg& first = builder.wattsVars(*volts[0], *amps[0]);
    CWattsVarsCfg& second = builder.wattsVars(*volts[1], *amps[1]);
    auto& view = open<cWattsVarsGridView>(&first);
    const GridModel& cells = view.grid().cells();
    ASSERT_GT(cells.rowCount(), 5);
    view.grid().setCurrentIndex(cells.index(5, 2));
    ASSERT_TRUE(show(view, &second));
    EXPECT_EQ(view.grid().currentIndex().row(), 5);
    EXPECT_EQ(view.grid().currentIndex().column(), 2);
}

TEST_F(FunctionViews, ANameThatAnotherFunctionOfTheGroupHasIsRefused)
{
    builder.digital("Breaker");
    CDigitalCfg& isolator = builder.digital("Isolator");
    auto& view = open<cDigitalGridView>(&isolator);
    type(view, cPhasorView::descriptionControl, "Breaker");
    EXPECT_FALSE(show(view, nullptr));
    ASSERT_EQ(sandbox().prompts.texts().size(), 1);
    EXPECT_TRUE(sandbox().prompts.texts().first().startsWith("Unable to rename Line1:EI:Isolator: you\nhave given it "
                                                             "the same name as another function"))
        << sandbox().prompts.texts().first().toStdString();
    EXPECT_EQ(view.object(), &isolator);
    EXPECT_EQ(isolator.GetDescription(), "Isolator");

    // Any other name is taken.
    type(view, cPhasorView::descriptionControl, "Earth");
    EXPECT_TRUE(show(view, nullptr));
    EXPECT_EQ(isolator.GetDescription(), "Earth");
}

TEST_F(FunctionViews, TheChannelBoxShowsUndefinedWholeAndTakesTenTypedCharacters)
{
    test::RecordingTree tree;
    tree.elementTree = true;
    editor.editorTree = &tree;
    // A function that the Config menu made under an element, before it was given a channel.
    CElementName* line = builder.digital("Breaker").element();
    ASSERT_TRUE(line);
    cVoranDspCfg& group = builder.configuration().channelGroup(0);
    auto made = std::make_unique<CWattsVarsCfg>();
    made->SetParent_Element_Flags(&group, line, 0);
    CPhasor& power = group.Add(std::move(made));
    auto& view = open<cWattsVarsGridView>(&power);
    auto* channel = qobject_cast<QComboBox*>(view.controlById(cPhasorView::channelControl));
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->currentText(), "<undefined>");

    QLineEdit& edit = *channel->lineEdit();
    edit.clear();
    QTest::keyClicks(&edit, "123456789012");
    EXPECT_EQ(edit.text(), "1234567890");
}

TEST_F(FunctionViews, TheChannelGroupTableEndsWithTheFreeSlotsOfEachClass)
{
    builder.analog("Va");
    builder.analog("Vb");
    cVoranDspCfg& group = builder.configuration().channelGroup(0);
    auto& view = open<cChannelGroupView>(&group);
    const GridModel& cells = view.grid().cells();
    const int last = cells.rowCount() - 1;
    ASSERT_GT(last, 2);
    EXPECT_EQ(cells.value(last, 1), "Unassigned:");
    const auto columnOf = [&](const QString& caption) {
        for (int column = 0; column < cells.columnCount(); ++column)
            if (cells.value(1, column) == caption)
                return column;
        return -1;
    };
    const int analogs = columnOf("Analogs");
    ASSERT_GE(analogs, 0);
    const int places = group.GetDspFunctionCount(AnalogInputClass);
    EXPECT_EQ(cells.value(last, analogs), QString::number(places - 2));
    EXPECT_EQ(cells.value(last - 1, analogs), "2");
    EXPECT_FALSE(cells.flags(cells.index(last, analogs)) & Qt::ItemIsEditable);
    // Showing the group changed nothing of it.
    EXPECT_FALSE(editor.saveEnabled);
    EXPECT_TRUE(show(view, nullptr));
    EXPECT_EQ(editor.changed & change::value, 0u);
}

TEST_F(FunctionViews, ImpedanceAndWattsVarsFunctionsNeedAnElementInTheChannelTree)
{
    CImpedanceCfg& impedance = newFunction<CImpedanceCfg>(2);
    auto& impedanceView = open<cImpedanceGridView>(&impedance);
    type(impedanceView, cPhasorView::descriptionControl, "Far");
    EXPECT_FALSE(show(impedanceView, nullptr));
    EXPECT_EQ(impedanceView.object(), &impedance);

    CWattsVarsCfg& power = newFunction<CWattsVarsCfg>(3);
    auto& powerView = open<cWattsVarsGridView>(&power);
    type(powerView, cPhasorView::descriptionControl, "Feed");
    EXPECT_FALSE(show(powerView, nullptr));
    EXPECT_EQ(powerView.object(), &power);
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Unable to Save Impedance Function 2: an Element must be specified",
                            "Unable to Save Watts/Vars Function 3: an Element must be specified"));
}

} // namespace
} // namespace zek::cfgedit
