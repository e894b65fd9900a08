#include "console_framework/core/registry_names.h"
#include "platform/core/registry/registry.h"
#include "plugins/config_editor/cells/choice/grid_i_setting_version.h"
#include "plugins/config_editor/cells/choice/grid_sample_rate.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/print/stub_editor.h"
#include "plugins/config_editor/tables/binding_tables.h"
#include "plugins/config_editor/views/sections/id_view.h"
#include "support/configuration/configuration_builder.h"
#include "support/modal_visitor.h"
#include "support/sandbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;
using testing::ElementsAre;
using testing::IsEmpty;
using zek::test::sandbox;

struct IdView : testing::Test {
    IdView() : section(IdentificationClass, "", "", {})
    {
        section.add<cGridiSettingVersion>(0, 12119, "ComboBox",
                                          MemberRef::field("SETTINGS_VERS", &CIdCfg::settingsVersion),
                                          cIdView::settingsVersionControl, 0, 203);
        section.add<cGridSampleRate>(0, 12120, "ComboBox", MemberRef::field("SAMPLE_RATE", &CIdCfg::sampleRate),
                                     cIdView::sampleRateControl, 0);
        editor.sections[IdentificationClass] = &section;
        editor.settingVersion = 203;
        view = new cIdView;
        view->setParent(&editor);
        view->OnInitialUpdate();
    }

    void choose(int control, const QString& text)
    {
        auto* box = qobject_cast<QComboBox*>(view->controlById(control));
        ASSERT_TRUE(box);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        view->OnFieldSelChange(control);
    }
    QString shown(int control) const { return qobject_cast<QComboBox*>(view->controlById(control))->currentText(); }

    zek::test::ConfigurationBuilder builder{{.version = 203, .generation = generation::r3With18Channels}};
    cGridSection section;
    test::StubEditor editor{builder.configuration()};
    std::vector<QStringList> confirmed;
    /// Reads the conversion warnings, and accepts or cancels them.
    zek::test::ModalVisitor visitor{[this](QDialog& dialog) {
        confirmed.push_back(zek::test::control<QPlainTextEdit>(dialog, "warnings").toPlainText().split('\n'));
        if (accept)
            dialog.accept();
    }};
    bool accept = false;
    cIdView* view;
};

TEST_F(IdView, AnR2VersionForAnR3FileIsRefusedAndTheVersionStays)
{
    EXPECT_EQ(shown(cIdView::settingsVersionControl), "203");
    choose(cIdView::settingsVersionControl, "7");
    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("This version of Bridgedeck does not support setting file conversion\nfrom VORAN R3 to "
                            "older VORAN R2 setting file due to incompatible\nhardware configuration"));
    EXPECT_EQ(shown(cIdView::settingsVersionControl), "203");
    EXPECT_EQ(view->replica().settingsVersion, 203);
    EXPECT_EQ(editor.settingVersion, 203);
    EXPECT_EQ(editor.closeRequests, 0);
}

TEST_F(IdView, AHighSampleRateWarnsOfTheChannelsLeftOutAndCancelKeepsTheRate)
{
    choose(cIdView::sampleRateControl, "256");
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].first(), "Only 32 digital inputs are allowed for this sample rate.");
    EXPECT_EQ(view->replica().sampleRate, 96);
    EXPECT_EQ(shown(cIdView::sampleRateControl), "96");

    choose(cIdView::sampleRateControl, "384");
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_EQ(confirmed[1].first(), "Only 9 analog and 32 digital inputs are allowed for this sample rate.");
    EXPECT_EQ(editor.closeRequests, 0);
}

TEST_F(IdView, AConfirmedRateClosesTheEditorToReopenItOnTheWrittenFile)
{
    accept = true;
    choose(cIdView::sampleRateControl, "256");
    EXPECT_EQ(view->replica().sampleRate, 256);
    EXPECT_FALSE(editor.mayContinue);
    EXPECT_EQ(editor.closeRequests, 1);
}

TEST_F(IdView, Choosing96AlwaysOffersToSave)
{
    choose(cIdView::sampleRateControl, "96");
    EXPECT_TRUE(editor.saveEnabled);
    EXPECT_THAT(confirmed, IsEmpty());
}

TEST(IdViewPermissions, TheFrequencyIsChangedOnlyWithThePermissionAndTheVersionNotForAFileFromTheRecorder)
{
    zek::test::ConfigurationBuilder builder({.version = 203, .generation = generation::r3With18Channels});
    test::StubEditor editor(builder.configuration());
    editor.fromRecorder = true;
    editor.settingVersion = 203;
    const auto open = [&] {
        auto* view = new cIdView;
        view->setParent(&editor);
        view->OnInitialUpdate();
        return view;
    };
    const cIdView* withoutPermission = open();
    EXPECT_TRUE(qobject_cast<QLabel*>(withoutPermission->controlById(cIdView::systemFrequencyControl)));
    EXPECT_FALSE(withoutPermission->controlById(cIdView::settingsVersionControl)->isEnabled());

    RegistryKey::user(keelson::registry_names::settingsKey).setNumber(keelson::registry_names::canEditSysFreq, 1);
    EXPECT_TRUE(qobject_cast<QComboBox*>(open()->controlById(cIdView::systemFrequencyControl)));
}

TEST(IdViewSave, ANewSystemFrequencyReachesTheSections)
{
    RegistryKey::user(keelson::registry_names::settingsKey).setNumber(keelson::registry_names::canEditSysFreq, 1);
    zek::test::ConfigurationBuilder builder({.version = 7});
    GridSections sections;
    fillGridSections(sections, 60);
    test::StubEditor editor(builder.configuration());
    editor.sections[IdentificationClass] = sections[IdentificationClass].get();
    editor.settingVersion = 7;
    auto* view = new cIdView;
    view->setParent(&editor);
    view->OnInitialUpdate();
    auto* frequency = qobject_cast<QComboBox*>(view->controlById(cIdView::systemFrequencyControl));
    ASSERT_TRUE(frequency);
    frequency->setCurrentIndex(frequency->findText("50"));
    view->OnFieldSelChange(cIdView::systemFrequencyControl);
    ChangeFlags changed = 0;
    ASSERT_TRUE(view->SaveData(changed));
    EXPECT_EQ(builder.configuration().identification.systemFrequency, 50);
    EXPECT_EQ(editor.sectionsFrequency, 50);
}

} // namespace
} // namespace zek::cfgedit
