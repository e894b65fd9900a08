#include "plugins/config_editor/cells/choice/grid_alarm.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/print/stub_editor.h"
#include "plugins/config_editor/views/sections/storage_alarms_view.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;

struct StorageAlarmsView : testing::Test {
    StorageAlarmsView() : section(StorageAlarmsClass, "", "", {})
    {
        section.add<cGridAlarm>(0, 12192, "ABAlmCombo", MemberRef::field("REC_ALM", &cStorageAlarms::recordAlarm),
                                cStorageAlarmsView::recordingContact, 0);
        section.add<cGridAlarm>(0, 12193, "ABAlmCombo", MemberRef::field("TREND_ALM", &cStorageAlarms::trendAlarm),
                                cStorageAlarmsView::trendContact, 0);
        editor.sections[StorageAlarmsClass] = &section;
        view = new cStorageAlarmsView;
        view->setParent(&editor);
        view->OnInitialUpdate();
        show(&builder.configuration().storageAlarms);
    }

    void show(CFiler* object)
    {
        ChangeFlags changed = 0;
        CFiler* previous = nullptr;
        ASSERT_TRUE(view->SetFiler(changed, previous, object));
    }
    QComboBox& box(int id) const { return *qobject_cast<QComboBox*>(view->controlById(id)); }

    zek::test::ConfigurationBuilder builder{{.version = 7}};
    cGridSection section;
    test::StubEditor editor{builder.configuration()};
    cStorageAlarmsView* view;
};

TEST_F(StorageAlarmsView, AChosenContactReachesTheModelWhenTheViewGivesItUp)
{
    QComboBox& trend = box(cStorageAlarmsView::trendContact);
    ASSERT_GE(trend.count(), 2);
    EXPECT_EQ(builder.configuration().storageAlarms.trendAlarm, 0u);
    trend.setCurrentIndex(1);
    editor.saveEnabled = true;
    show(nullptr);
    EXPECT_NE(builder.configuration().storageAlarms.trendAlarm, 0u);
    EXPECT_FALSE(editor.saveEnabled);
}

TEST_F(StorageAlarmsView, GreyingTheRecordingContactGreysItsExplanationOnly)
{
    box(cStorageAlarmsView::recordingContact).setEnabled(false);
    view->RefreshControls();
    for (const int id : {1546, 1547, 1548})
        EXPECT_FALSE(view->controlById(id)->isEnabled()) << id;
    for (const int id : {1543, 1545, 1549})
        EXPECT_TRUE(view->controlById(id)->isEnabled()) << id;
    box(cStorageAlarmsView::recordingContact).setEnabled(true);
    view->RefreshControls();
    EXPECT_TRUE(view->controlById(1546)->isEnabled());
}

} // namespace
} // namespace zek::cfgedit
