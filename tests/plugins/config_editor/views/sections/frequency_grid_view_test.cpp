#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/print/stub_editor.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/views/sections/frequency_grid_view.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using testing::ElementsAre;
using testing::IsEmpty;
using zek::test::sandbox;

struct FrequencyView : testing::Test {
    FrequencyView()
    {
        fillGridSections(sections, 60);
        editor.sections[FrequencyClass] = sections[FrequencyClass].get();
        editor.settingVersion = 7;
        view = new cFrequencyGridView;
        view->setParent(&editor);
        view->OnInitialUpdate();
    }
    bool show(CFiler* object)
    {
        ChangeFlags changed = 0;
        CFiler* previous = nullptr;
        return view->SetFiler(changed, previous, object);
    }

    zek::test::ConfigurationBuilder builder{{.version = 7}};
    GridSections sections;
    test::StubEditor editor{builder.configuration()};
    cFrequencyGridView* view;
};

TEST_F(FrequencyView, WithoutAnACInputItSaysWhereTheSourceWillComeFrom)
{
    cVoranDspCfg& group = builder.configuration().channelGroup(0);
    auto made = std::make_unique<CFrequencyCfg>(&group);
    made->SetChannelNumber(1);
    CPhasor& frequency = group.Add(std::move(made));
    ASSERT_TRUE(show(&frequency));
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("No AC channels are defined yet.  Once you have defined\nthe channel you wish to use as an "
                            "input to the Frequency \nfunction, its name will appear in the selection list."));
}

TEST_F(FrequencyView, AChosenSourceReachesTheFunctionWhenTheViewSaves)
{
    CPhasor& volts = builder.analog("Va");
    auto& frequency = builder.frequency(builder.analog("Vb"));
    ASSERT_TRUE(show(&frequency));
    EXPECT_THAT(sandbox().prompts.texts(), IsEmpty());
    auto* source = qobject_cast<QComboBox*>(view->controlById(cFrequencyGridView::sourceControl));
    ASSERT_TRUE(source);
    const int index = source->findText(volts.GetName());
    ASSERT_GE(index, 0);
    source->setCurrentIndex(index);
    editor.saveEnabled = true;
    ASSERT_TRUE(show(nullptr));
    EXPECT_EQ(frequency.input.function, &volts);
}

} // namespace
} // namespace zek::cfgedit
