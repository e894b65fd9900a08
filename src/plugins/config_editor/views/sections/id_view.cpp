#include "plugins/config_editor/views/sections/id_view.h"

#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/functions/form_parts.h"

#include "config_model/voran_cfg.h"
#include "console_framework/core/registry_names.h"
#include "platform/core/registry/registry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace zek::cfgedit {

using namespace voran;
namespace parts = form_parts;

namespace {

const ViewRegistration registration(IdentificationClass, viewEntry<cIdView>());

/// The rate that every recorder can sample at: the third entry of the rate box.
constexpr int fixedRateEntry = 2;

} // namespace

bool cIdView::canEditSystemFrequency()
{
    const RegistryKey settings = RegistryKey::user(keelson::registry_names::settingsKey);
    return settings.number(keelson::registry_names::canEditSysFreq).value_or(0) == 1;
}

cIdView::cIdView() : cReplicaView(IdentificationClass)
{
    auto* layout = new QGridLayout(this);
    int row = 0;
    layout->addWidget(parts::title("VORAN Device Configuration"), row++, 0, 1, 4);
    const auto line = [&](const QString& caption, QWidget* control, const QString& unit = {}) {
        layout->addWidget(parts::caption(caption), row, 0);
        layout->addWidget(control, row, 1);
        if (!unit.isEmpty())
            layout->addWidget(parts::caption(unit), row, 2);
        ++row;
    };
    line("Unit ID", parts::valueLabel(controls::identification::deviceName, true));
    line("Settings File", parts::valueLabel(controls::identification::source, true));
    line("Settings Version", parts::comboBox(*this, settingsVersionControl, false));
    line("Last Modified", parts::valueLabel(controls::identification::setDate, true));
    line("Serial Number", parts::valueLabel(controls::identification::serialNumber, true));
    line("Configuration", parts::valueLabel(controls::identification::generation, true));
    if (canEditSystemFrequency())
        line("System Frequency", parts::comboBox(*this, systemFrequencyControl, false), "Hz");
    else
        line("System Frequency", parts::valueLabel(systemFrequencyControl, true), "Hz");
    line("Sample Rate", parts::comboBox(*this, sampleRateControl, true), "Samples / Cycle");
    layout->addWidget(parts::caption("Comments: (max. 80 characters)"), row++, 0, 1, 4);
    layout->addWidget(parts::edit(*this, commentsControl, 80), row++, 0, 1, 4);
    // The fields keep a readable width; what is left stays to the right.
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(row, 1);
}

void cIdView::OnInitialUpdate()
{
    cSectionFormView::OnInitialUpdate();
    EditorHost* host = editor();
    setInitialised();
    if (host)
        host->CmdEnableSave(false);
    CVoranCfg* configuration = host ? host->GetpVoranCfg() : nullptr;
    if (configuration && configuration->readResult() == eFilerError::None) {
        ChangeFlags changed = 0;
        CFiler* previous = nullptr;
        SetFiler(changed, previous, &configuration->identification);
    }
}

void cIdView::RefreshControls()
{
    cSectionFormView::RefreshControls();
    const EditorHost* host = editor();
    // As the editor was opened: a later launch may have changed the document's flag.
    if (QWidget* version = controlById(settingsVersionControl))
        version->setEnabled(!(host && host->openedFromRecorder()));
    fixSampleRate(host && host->GetSettingVersion() <= lastFixedRateVersion);
}

void cIdView::fixSampleRate(bool fixed)
{
    auto* rate = qobject_cast<QComboBox*>(controlById(sampleRateControl));
    if (!rate)
        return;
    if (fixed && rate->count() > fixedRateEntry)
        rate->setCurrentIndex(fixedRateEntry);
    rate->setEnabled(!fixed);
}

bool cIdView::SaveData(ChangeFlags& changed)
{
    if (!cSectionFormView::SaveData(changed))
        return false;
    EditorHost* host = editor();
    CVoranCfg* configuration = host ? host->GetpVoranCfg() : nullptr;
    const auto* identification = dynamic_cast<const CIdCfg*>(object());
    if (!configuration || !identification)
        return true;
    const int banks = identification->numBanks;
    if (configuration->UpdateIedGen(banks) && host->tree())
        host->tree()->ShowChannelGroupCount(banks);
    if (identification->systemFrequency != host->systemFrequency())
        host->InitGridSections(identification->systemFrequency);
    return true;
}

void cIdView::EnableControls(bool enable)
{
    cSectionFormView::EnableControls(enable);
    EditorHost* host = editor();
    if (host && host->GetpVoranCfg() && host->GetSettingVersion() <= lastFixedRateVersion)
        fixSampleRate(true);
}

} // namespace zek::cfgedit
