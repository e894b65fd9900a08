#include "plugins/config_editor/print/stub_editor.h"
#include "plugins/config_editor/views/functions/form_parts.h"
#include "plugins/config_editor/views/functions/phasor_view.h"
#include "plugins/config_editor/views/functions/recording_tree.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using testing::ElementsAre;
using testing::IsEmpty;
using zek::test::sandbox;

/// A function form with an element box and a type box.
struct FunctionView : cPhasorView {
    static constexpr int typeControl = 1177;

    FunctionView()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(element = form_parts::comboBox(*this, elementControl, true));
        layout->addWidget(type = form_parts::comboBox(*this, typeControl, true));
    }
    void show(CPhasor* function) { setObject(function); }

    QComboBox* element;
    QComboBox* type;
};

struct PhasorView : testing::Test {
    PhasorView()
    {
        editor.editorTree = &tree;
        view = new FunctionView;
        view->setParent(&editor);
        view->OnInitialUpdate();
    }

    /// A sequence function of the group that no element holds, as the tree makes one for a free slot.
    CPhasor& newSequenceFunction()
    {
        cVoranDspCfg& group = builder.configuration().channelGroup(0);
        auto function = std::make_unique<CSequenceCfg>();
        function->SetParent_Element_Flags(&group, nullptr, 0);
        function->SetChannelNumber(3);
        return group.Add(std::move(function));
    }

    zek::test::ConfigurationBuilder builder{{.version = 7}};
    test::RecordingTree tree;
    test::StubEditor editor{builder.configuration()};
    FunctionView* view;
};

TEST_F(PhasorView, RefusesToSaveWithoutElementOrTypeNamingTheClassAndChannel)
{
    CPhasor& function = newSequenceFunction();
    view->show(&function);
    view->element->setCurrentText("Line1");
    EXPECT_FALSE(view->CheckElementAndType(FunctionView::typeControl));
    EXPECT_TRUE(view->CheckElement());
    view->element->setCurrentText("");
    EXPECT_FALSE(view->CheckElement());
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Unable to Save Sequence Function 3: both Element and Type must be specified",
                            "Unable to Save Sequence Function 3: an Element must be specified"));
    view->element->setCurrentText("Line1");
    view->type->setCurrentText(":V1:");
    EXPECT_TRUE(view->CheckElementAndType(FunctionView::typeControl));
}

TEST_F(PhasorView, AFunctionThatNeverGotAnElementIsDestroyedWhenNothingIsToBeSaved)
{
    const cVoranDspCfg& group = builder.configuration().channelGroup(0);
    CPhasor& function = newSequenceFunction();
    view->show(&function);
    EXPECT_FALSE(view->DiscardIncomplete());
    EXPECT_THAT(tree.removed, ElementsAre(&function));
    EXPECT_EQ(view->object(), nullptr);
    EXPECT_EQ(group.GetIndexedPhasorAddress(SequenceClass, 2), nullptr);
}

TEST_F(PhasorView, AFunctionWithEditsOrAnElementIsKept)
{
    CPhasor& placed = builder.analog("Va");
    view->show(&placed);
    EXPECT_FALSE(view->DiscardIncomplete());

    CPhasor& unplaced = newSequenceFunction();
    view->show(&unplaced);
    editor.saveEnabled = true;
    EXPECT_TRUE(view->DiscardIncomplete());
    EXPECT_THAT(tree.removed, IsEmpty());
    EXPECT_EQ(view->object(), &unplaced);
}

} // namespace
} // namespace zek::cfgedit
