#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/control_text.h"
#include "plugins/config_editor/cells/grid_entry.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/sections/section_controls.h"

#include "config_model/ui/confirm_version_dlg.h"
#include "config_model/voran_cfg.h"
#include "platform/core/prompts.h"

#include <QComboBox>
#include <QVariant>

namespace zek::cfgedit {

cVoranRHSView::cVoranRHSView() = default;

bool cVoranRHSView::SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* /*object*/)
{
    changed = 0;
    previous = m_object;
    return false;
}

void cVoranRHSView::setSection(cGridSection* section)
{
    m_section = section;
    if (!section)
        return;
    for (const int id : missingControls(*section))
        qCritical("%s has no control %d for its binding: the field is neither shown nor stored",
                  metaObject()->className(), id);
}

std::vector<int> cVoranRHSView::missingControls(const cGridSection& section) const
{
    // A form looks its controls up in its own way; any other view by their numbers.
    if (const auto* form = dynamic_cast<const CellForm*>(this))
        return section.missingControls([form](int id) { return form->control(id); });
    return section.missingControls([this](int id) { return controlById(id); });
}

bool cVoranRHSView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    return false;
}

bool cVoranRHSView::IsModified() const
{
    const EditorHost* host = editor();
    return m_object && host && host->CmdIsSaveEnabled();
}

ChangeFlags cVoranRHSView::UpdateLinkedEntry(cGridEntry& entry, voran::CFiler& replica)
{
    auto* form = dynamic_cast<CellForm*>(this);
    QWidget* control = form ? entry.ShowInControl(*form, replica) : nullptr;
    if (!control)
        return 0;
    QString text = controlText(control);
    unsigned state = 0;
    entry.Refresh(replica, text, state);
    setControlText(control, text);
    if (state & change::notApplicable)
        control->setEnabled(false);
    else if (state & change::applicable)
        control->setEnabled(true);
    ChangeFlags bits = state;
    if (state & change::value) {
        for (cGridEntry* linked : entry.linkedEntries())
            bits |= UpdateLinkedEntry(*linked, replica);
    }
    return bits;
}

QWidget* cVoranRHSView::controlById(int id) const
{
    if (id == 0)
        return nullptr;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->property(controlIdProperty).toInt() == id)
            return child;
    }
    return nullptr;
}

namespace {

constexpr int settingsVersionControl = controls::identification::settingsVersion;
constexpr int sampleRateControl = controls::identification::sampleRate;
constexpr int lastOlderVersion = 200;
/// The rate that older recorders always record at, the third of the list.
constexpr int fixedRateIndex = 2;
constexpr int digitalInputsAtHighRates = 32;

/// What a high sample rate drops, for the user to accept; empty for the rates that drop nothing.
QStringList highRateWarnings(int rate, int analogChannels, int analogAt384)
{
    if (rate != voran::highSampleRate && rate != voran::highestSampleRate)
        return {};
    const QStringList closing{"and their associated configuration (derived channels, triggers, recordings etc.)",
                              "will be omitted.", "Do you want to continue?"};
    if (rate == voran::highSampleRate && analogChannels <= voran::analogChannelsPerBank)
        return QStringList{
                   QString("Only %1 digital inputs are allowed for this sample rate.").arg(digitalInputsAtHighRates),
                   QString("All digital inputs which are assigned to channels %1 and above")
                       .arg(digitalInputsAtHighRates + 1)} +
               closing;
    const int analogs = rate == voran::highSampleRate ? voran::analogChannelsPerBank : analogAt384;
    return QStringList{QString("Only %1 analog and %2 digital inputs are allowed for this sample rate.")
                           .arg(analogs)
                           .arg(digitalInputsAtHighRates),
                       QString("All analog inputs which are assigned to channels %1 and above").arg(analogs + 1),
                       QString("and digital inputs which are assigned to channels %1 and above")
                           .arg(digitalInputsAtHighRates + 1)} +
           closing;
}

} // namespace

void cVoranRHSView::OnFieldKillFocus(int controlId)
{
    EditorHost* host = editor();
    auto* form = dynamic_cast<CellForm*>(this);
    voran::CFiler* replica = GetpReplicaCfg();
    cGridEntry* entry = section() ? section()->FindByControl(controlId) : nullptr;
    voran::CVoranCfg* cfg = host ? host->GetpVoranCfg() : nullptr;
    if (!host || !form || !m_object || !replica || !entry || !cfg)
        return;
    QWidget* control = controlById(controlId);
    const int versionBefore = cfg->GetSettingVersion();
    const int rateBefore = cfg->sampleRateAtLoad();
    ChangeFlags bits = entry->UpdateFromControl(*form, *replica);

    if (controlId == sampleRateControl && (bits & change::accepted) && cfg->GetSettingVersion() > lastOlderVersion) {
        const int rate = controlText(control).toInt();
        cfg->setWorkingSampleRate(rate);
        // Choosing the usual rate always counts, so that Save stores it.
        if (rate == voran::defaultSampleRate)
            bits |= change::value;
    }
    // A field that holds what it refused is an edit still to be mended: the view is not left without a word.
    if ((bits & change::value) || refusedText(control))
        host->CmdEnableSave(true);

    bool closeEditor = false;
    if (bits & change::versionOrRate) {
        QStringList warnings;
        bool channelWarning = false;
        const int chosen = controlText(control).toInt();
        if (controlId == sampleRateControl) {
            warnings = highRateWarnings(chosen, cfg->analogChannelCount(), voran::CapacityRules::NO_ANALOG_FOR_384);
            channelWarning = !warnings.isEmpty();
        } else {
            warnings = cfg->PreDumpScan(chosen);
            cfg->setWorkingVersion(chosen);
        }
        bool restore = false;
        if (!warnings.isEmpty() && warnings.first() == voran::CVoranCfg::downwardConversionError) {
            prompts::show({.text = "This version of Bridgedeck does not support setting file conversion\nfrom VORAN R3 "
                                   "to older VORAN R2 setting file due to incompatible\nhardware configuration",
                           .caption = "Invalid setting conversion",
                           .icon = prompts::Icon::Error});
            restore = true;
        } else if (!warnings.isEmpty()) {
            if (voran::cConfirmVersionDlg(this, warnings).exec() == QDialog::Accepted) {
                if (controlId != sampleRateControl && chosen == 201 && cfg->ownSettingsVersion() > 201) {
                    for (voran::CPMU& phasor : cfg->channelGroup(0).pmuPhasors)
                        phasor.inputIndex = voran::CPMU::noInput;
                }
                if (cfg->GetSettingVersion() > lastOlderVersion) {
                    if (QWidget* rate = controlById(sampleRateControl))
                        rate->setEnabled(true);
                    closeEditor = controlId != sampleRateControl || channelWarning;
                }
            } else {
                restore = true;
            }
        }
        if (restore) {
            // The field, the control and the rules go back to what they were.
            QString text;
            unsigned state = 0;
            entry->GetText(*m_object, text, state);
            entry->SetText(*replica, text, replica);
            setControlText(control, text);
            cfg->setWorkingVersion(versionBefore);
            cfg->setWorkingSampleRate(rateBefore);
            bits &= ~change::versionOrRate;
        }
        if ((bits & change::versionOrRate) && controlId == settingsVersionControl) {
            if (EditorTree* tree = host->tree())
                tree->RefreshSupport(chosen);
            host->SetSettingVersion(chosen);
            if (auto* rate = qobject_cast<QComboBox*>(controlById(sampleRateControl))) {
                const bool newer = chosen > lastOlderVersion;
                if (!newer && rate->count() > fixedRateIndex) {
                    rate->setCurrentIndex(fixedRateIndex);
                    OnFieldKillFocus(sampleRateControl);
                }
                rate->setEnabled(newer);
            }
        }
    }
    if (bits & change::accepted) {
        if (bits & change::analogType)
            entry->ShowInControl(*form, *replica);
        auto* function = dynamic_cast<voran::CPhasor*>(m_object);
        auto* edited = dynamic_cast<voran::CPhasor*>(replica);
        if (function && edited && host->tree()) {
            if (bits & change::typeOrName)
                host->tree()->UpdateFunctionLabel(*function, *edited);
            if (bits & change::element)
                host->tree()->UpdateChannelLabel(*function, *edited);
        }
    }
    if (closeEditor) {
        // The configuration is written at the new version, and the editor opened again on it.
        host->Set(false);
        host->requestClose();
    }
}

void cVoranRHSView::OnFieldEdited()
{
    if (EditorHost* host = editor())
        host->CmdEnableSave(true);
}

} // namespace zek::cfgedit
