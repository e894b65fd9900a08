#include "plugins/config_editor/views/sections/storage_alarms_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/functions/form_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zek::cfgedit {

using namespace voran;
namespace parts = form_parts;

namespace {

const ViewRegistration registration(StorageAlarmsClass, viewEntry<cStorageAlarmsView>());

// The recording contact's explanation and group, which follow the contact box's state.
constexpr int recordingGroup = 1547;
constexpr int recordingText = 1546;
constexpr int recordingCaption = 1548;

QGroupBox* contactGroup(cStorageAlarmsView& view, int groupId, const QString& title, int textId, const QString& text,
                        int captionId, int contactId)
{
    auto* group = parts::identified(new QGroupBox(title), groupId);
    auto* layout = new QGridLayout(group);
    auto* explanation = parts::identified(new QLabel(text), textId);
    explanation->setWordWrap(true);
    layout->addWidget(explanation, 0, 0, 1, 2);
    layout->addWidget(parts::identified(new QLabel("Contact:"), captionId), 1, 0);
    layout->addWidget(parts::comboBox(view, contactId, false), 1, 1);
    layout->setColumnStretch(1, 1);
    return group;
}

} // namespace

cStorageAlarmsView::cStorageAlarmsView() : cReplicaView(StorageAlarmsClass)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parts::title("VORAN Storage Alarms Configuration"));
    layout->addWidget(contactGroup(*this, recordingGroup, "Recorder Nearly Full Output Contact", recordingText,
                                   "Recorder activates this contact when a percentage of the recording space is "
                                   "used up.",
                                   recordingCaption, recordingContact));
    layout->addWidget(contactGroup(*this, 1549, "Trends Nearly Full Output Contact", 1543,
                                   "Recorder activates this contact when a number of days of trend data have "
                                   "accumulated.",
                                   1545, trendContact));
    layout->addStretch(1);
}

void cStorageAlarmsView::OnInitialUpdate()
{
    cSectionFormView::OnInitialUpdate();
    showGivenObject();
}

void cStorageAlarmsView::RefreshControls()
{
    cSectionFormView::RefreshControls();
    const QWidget* contact = controlById(recordingContact);
    // Its own state: the group that holds it may have been greyed with it before.
    const bool enabled = contact && !contact->testAttribute(Qt::WA_ForceDisabled);
    for (const int id : {recordingCaption, recordingText, recordingGroup}) {
        if (QWidget* control = controlById(id))
            control->setEnabled(enabled);
    }
}

} // namespace zek::cfgedit
