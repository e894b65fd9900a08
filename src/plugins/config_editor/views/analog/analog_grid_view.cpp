#include "plugins/config_editor/views/analog/analog_grid_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/views/analog/ac_scale_dlg.h"
#include "plugins/config_editor/views/analog/dc_scale_dlg.h"
#include "plugins/config_editor/views/analog/scale_rules.h"
#include "plugins/config_editor/views/base/view_table.h"

#include "platform/core/prompts.h"

#include <QGridLayout>
#include <QPushButton>

namespace zek::cfgedit {

using namespace voran;

namespace {

const ViewRegistration registration(AnalogInputClass, viewEntry<cAnalogGridView>());

/// The grid of fields that the form builder lays out under the title.
QGridLayout* fieldsOf(QWidget& view)
{
    QLayout* layout = view.layout();
    for (int index = 0; layout && index < layout->count(); ++index) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout->itemAt(index)->layout()))
            return grid;
    }
    return nullptr;
}

} // namespace

cAnalogGridView::cAnalogGridView()
{
    setObjectName("analogView");
    buildForm("VORAN Analog Input Configuration",
              {
                  {"Element:", FormRow::Switched, elementControl},
                  {"Type:", FormRow::List, typeControl},
                  {"Description:", FormRow::Edit, descriptionControl},
                  {"Channel:", FormRow::Switched, channelControl},
                  {"Module:", FormRow::List, controls::analog::module},
                  {"Scale:", FormRow::BoldLabel, scaleControl},
                  {"Primary Unit:", FormRow::BoldLabel, primaryUnitControl},
                  {"Secondary Unit:", FormRow::Label, secondaryUnitControl},
                  {"Angle Offset:", FormRow::Edit, controls::analog::angleOffset, "deg", 0, true},
                  {"Rate of Change Interval:", FormRow::EditableList, controls::analog::rateOfChangeInterval, "s"},
                  {"Harmonic Number:", FormRow::List, controls::analog::harmonicNumber},
                  {"Nominal Value:", FormRow::Edit, controls::analog::nominalValue},
                  {"Unit:", FormRow::Label, controls::analog::nominalUnit},
              },
              "Detectors");

    m_setScale = new QPushButton("View/Set Scale");
    m_setScale->setObjectName("setScale");
    m_setScale->setProperty(controlIdProperty, setScaleControl);
    connect(m_setScale, &QPushButton::clicked, this, &cAnalogGridView::setScale);
    if (QGridLayout* fields = fieldsOf(*this)) {
        // Beside the scale that it sets.
        QWidget* scale = controlById(scaleControl);
        int row = 0, column = 0, rows = 0, columns = 0;
        const int index = scale ? fields->indexOf(scale) : -1;
        if (index >= 0) {
            fields->getItemPosition(index, &row, &column, &rows, &columns);
            fields->addWidget(m_setScale, row, column + 1);
        }
    }
}

cAnalogGridView::~cAnalogGridView()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->disconnect(this);
}

void cAnalogGridView::OnInitialUpdate()
{
    if (EditorHost* host = editor())
        setSection(host->FindGridSectionByClass(AnalogInputClass));
    cVoranFormGridView::OnInitialUpdate();
}

void cAnalogGridView::SyncUnits()
{
    if (EditorHost* host = editor())
        host->CmdForceSecondaryUnits();
}

void cAnalogGridView::setScale()
{
    SyncUnits();
    cScale scale = m_replica.scale;
    if (!m_replica.type() || m_replica.moduleType.GetModuleType().isEmpty()) {
        prompts::show({.text = "You must assign a Type and a Module before setting the Scale.",
                       .caption = "Set Scale",
                       .icon = prompts::Icon::Error});
        return;
    }

    std::unique_ptr<QDialog> dialog;
    if (isACInput(m_replica))
        dialog = std::make_unique<cACScaleDlg>(this, m_replica, scale);
    else
        dialog = std::make_unique<cDCScaleDlg>(this, m_replica, scale);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog.reset();
    if (!accepted)
        return;

    EditorHost* host = editor();
    if (m_replica.scale.CopyFrom(scale) && host) {
        // A new scale is the user's own edit, as a typed value is: Close now reads "Save/Close".
        host->CmdEnableSave(true);
        host->SetItemChanged(change::value);
    }
    // The scale, its units and every value shown in its units follow the new scale.
    refreshMembers({"SCALE", "PRI_UNIT", "SEC_UNIT"});
    if (host)
        host->CmdEnableShowUnits(m_replica.scale.IsValid());
}

bool cAnalogGridView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    const bool channelTree = showingChannelTree();
    if (channelTree && !CheckElementAndType(typeControl))
        return false;
    // The scale travels with the working copy.
    auto* shown = dynamic_cast<CAnalogCfg*>(object());
    const bool scaleDiffers = shown && shown->scale != m_replica.scale;
    if (!cVoranFormGridView::SaveData(changed))
        return false;
    if (shown && (shown->scale.CopyFrom(m_replica.scale) || scaleDiffers)) {
        changed |= change::value;
        if (EditorHost* host = editor())
            host->SetItemChanged(changed);
    }
    if (channelTree)
        AfterSave();
    return true;
}

} // namespace zek::cfgedit
