#include "plugins/config_editor/views/sections/id_view.h"

#include "plugins/config_editor/cells/control_text.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/functions/field_update.h"
#include "plugins/config_editor/views/functions/form_parts.h"

#include "config_model/rules/settings_version.h"
#include "config_model/ui/confirm_version_dlg.h"
#include "config_model/voran_cfg.h"
#include "console_framework/core/registry_names.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/prompts.h"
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
/// Rates above this leave out channels.
constexpr int ratesWithAllChannels = 128;
constexpr int digitalInputsAtHighRates = 32;

} // namespace

cIdView::Confirmation cIdView::confirmConversion = [](QWidget* parent, const QStringList& warnings) {
    cConfirmVersionDlg dialog(parent, warnings);
    return dialog.exec() == QDialog::Accepted;
};

QStringList cIdView::sampleRateWarnings(int rate, int analogChannels)
{
    const QStringList closing{"and their associated configuration (derived channels, triggers, recordings etc.)",
                              "will be omitted.", "Do you want to continue?"};
    if (rate == highSampleRate && analogChannels == analogChannelsPerBank)
        return QStringList{
                   QString("Only %1 digital inputs are allowed for this sample rate.").arg(digitalInputsAtHighRates),
                   QString("All digital inputs which are assigned to channels %1 and above")
                       .arg(digitalInputsAtHighRates + 1)} +
               closing;
    const int analogs = rate == highSampleRate ? analogChannelsPerBank : CVoranCfg::NO_ANALOG_FOR_384;
    return QStringList{QString("Only %1 analog and %2 digital inputs are allowed for this sample rate.")
                           .arg(analogs)
                           .arg(digitalInputsAtHighRates),
                       QString("All analog inputs which are assigned to channels %1 and above").arg(analogs + 1),
                       QString("and digital inputs which are assigned to channels %1 and above")
                           .arg(digitalInputsAtHighRates + 1)} +
           closing;
}

bool cIdView::canEditSystemFrequency()
{
    const RegistryKey settings = RegistryKey::user(keelson::registry_names::settingsKey);
    return settings.number(keelson::registry_names::canEditSysFreq).value_or(0) == 1;
}

cIdView::cIdView() : cSectionFormView(IdentificationClass)
{
    auto* layout = new QGridLayout(this);
    int row = 0;
    layout->addWidget(parts::title("VORAN Device Configuration"), row++, 0, 1, 3);
    const auto line = [&](const QString& caption, QWidget* control, const QString& unit = {}) {
        layout->addWidget(parts::caption(caption), row, 0);
        layout->addWidget(control, row, 1);
        if (!unit.isEmpty())
            layout->addWidget(parts::caption(unit), row, 2);
        ++row;
    };
    line("Unit ID", parts::valueLabel(1369, true));
    line("Settings File", parts::valueLabel(1366, true));
    line("Settings Version", parts::comboBox(*this, settingsVersionControl, false));
    line("Last Modified", parts::valueLabel(1364, true));
    line("Serial Number", parts::valueLabel(1365, true));
    line("Configuration", parts::valueLabel(1370, true));
    if (canEditSystemFrequency())
        line("System Frequency", parts::comboBox(*this, systemFrequencyControl, false), "Hz");
    else
        line("System Frequency", parts::valueLabel(systemFrequencyControl, true), "Hz");
    line("Sample Rate", parts::comboBox(*this, sampleRateControl, true), "Samples / Cycle");
    layout->addWidget(parts::caption("Comments: (max. 80 characters)"), row++, 0, 1, 3);
    layout->addWidget(parts::edit(*this, commentsControl, 80), row++, 0, 1, 3);
    layout->setColumnStretch(1, 1);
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

void cIdView::CopyFilerToReplica()
{
    // The whole identification, the sample rate included, so that a refused rate never shows or saves another.
    if (const auto* identification = dynamic_cast<const CIdCfg*>(object()))
        m_replica = *identification;
}

void cIdView::RefreshControls()
{
    cSectionFormView::RefreshControls();
    const keelson::cPlugInDocument* document = GetDocument();
    if (QWidget* version = controlById(settingsVersionControl))
        version->setEnabled(!(document && document->IsConfigFromIED()));
    const EditorHost* host = editor();
    fixSampleRate(host && host->GetSettingVersion() <= lastFixedRateVersion);
}

void cIdView::OnFieldKillFocus(int controlId)
{
    EditorHost* host = editor();
    const auto* identification = dynamic_cast<const CIdCfg*>(object());
    CVoranCfg* configuration = host ? host->GetpVoranCfg() : nullptr;
    if (!identification || !section() || !configuration)
        return;
    ChangeFlags bits = updateField(*this, *this, *section(), m_replica, controlId, nullptr);
    const bool isRate = controlId == sampleRateControl;
    // Choosing 96 always counts, so that it can be written even where the file said so already.
    if (isRate && settings_version::isR3(host->GetSettingVersion()) && controlText(controlById(controlId)) == "96") {
        bits |= change::value;
        host->CmdEnableSave(true);
    }
    if (!(bits & change::versionOrRate))
        return;

    QStringList warnings;
    bool channelsLeftOut = false;
    if (isRate) {
        if (m_replica.sampleRate > ratesWithAllChannels) {
            warnings = sampleRateWarnings(m_replica.sampleRate, configuration->GetMaxChannelSupported());
            channelsLeftOut = true;
        }
    } else {
        warnings = configuration->PreDumpScan(m_replica.settingsVersion);
    }

    bool accepted = true;
    bool closeEditor = false;
    if (!warnings.isEmpty() && warnings.first() == CVoranCfg::downwardConversionError) {
        prompts::warn("This version of Bridgedeck does not support setting file conversion\nfrom VORAN R3 to older "
                      "VORAN R2 setting file due to incompatible\nhardware configuration",
                      "Invalid setting conversion");
        accepted = false;
    } else if (!warnings.isEmpty()) {
        accepted = confirmConversion(this, warnings);
        if (accepted) {
            // Version 201 has no PMU inputs in the first channel group.
            if (m_replica.settingsVersion == settings_version::firstR3 &&
                configuration->ownSettingsVersion() > settings_version::firstR3) {
                for (CPMU& pmu : configuration->channelGroup(0).pmuPhasors)
                    pmu.inputIndex = CPMU::noInput;
            }
            if (settings_version::isR3(m_replica.settingsVersion)) {
                if (QWidget* rate = controlById(sampleRateControl))
                    rate->setEnabled(true);
                closeEditor = !isRate || channelsLeftOut;
            }
        }
    }
    if (!accepted) {
        // Both the field and the version or rate that the editor works with go back.
        restoreField(controlId);
        return;
    }
    if (!isRate) {
        const int version = m_replica.settingsVersion;
        if (host->tree())
            host->tree()->RefreshSupport(version);
        host->SetSettingVersion(version);
        fixSampleRate(!settings_version::isR3(version));
    }
    if (closeEditor) {
        host->Set(false);
        host->requestClose();
    }
}

void cIdView::restoreField(int controlId)
{
    const auto* identification = dynamic_cast<const CIdCfg*>(object());
    cGridEntry* entry = section() ? section()->FindByControl(controlId) : nullptr;
    if (!identification || !entry)
        return;
    m_replica.settingsVersion = identification->settingsVersion;
    m_replica.sampleRate = identification->sampleRate;
    QString text;
    unsigned state = 0;
    entry->GetText(m_replica, text, state);
    setControlText(controlById(controlId), text);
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
