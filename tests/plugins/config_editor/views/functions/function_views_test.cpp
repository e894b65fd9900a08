#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/print/stub_editor.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/views/functions/digital_grid_view.h"
#include "plugins/config_editor/views/functions/fault_loc_view.h"
#include "plugins/config_editor/views/functions/pf_det_view.h"
#include "plugins/config_editor/views/functions/recording_tree.h"
#include "plugins/config_editor/views/functions/sequence_grid_view.h"
#include "plugins/config_editor/views/functions/summation_grid_view.h"
#include "plugins/config_editor/views/sections/watts_vars_grid_view.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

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

} // namespace
} // namespace zek::cfgedit
