// The impedance options: reading the relay's settings, and applying the choices.
#include "viewer/impedance/options/impedance_option.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/views/base_view.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace zek::sarvex {
namespace {

constexpr auto emptyPathMessage = "File path or file name is empty, please select a valid K-DRV settings file\n"
                                  "to extract the \"Relay characteristics\" information";
constexpr auto invalidFileMessage = "Invalid settings file, please select a valid K-DRV settings file\n"
                                    "to extract the \"Relay characteristics\" information";
constexpr auto missingFileMessage = "Selected settings file does not exists";

} // namespace

CImpedanceOption::~CImpedanceOption() = default;

void CImpedanceOption::setFlag(std::uint32_t bit, bool on)
{
    m_options.flags = on ? m_options.flags | bit : m_options.flags & ~bit;
}

void CImpedanceOption::SetGroup(int group)
{
    m_group = group >= 1 && group <= RelayCharacteristics::groupCount ? group - 1 : 0;
}

// Reading

bool CImpedanceOption::isLineRelayRecord() const
{
    return m_record && m_record->GetProductType() == "KDRV";
}

void CImpedanceOption::setRecord(const CBrevet* record)
{
    if (record == m_record)
        return;
    const bool wasLineRelay = isLineRelayRecord();
    m_record = record;
    if (m_characteristics && (wasLineRelay || isLineRelayRecord())) {
        forgetSettings();
        emit relayReplaced();
    }
    if (!isLineRelayRecord())
        SetGroup(1);
    else if (const int group = record->GetActiveSettingsGroup();
             group >= 0 && group <= RelayCharacteristics::groupCount)
        SetGroup(group);
    if (isLineRelayRecord())
        RefreshFromActiveRecord();
    if (isOpen())
        UpdateControls();
}

void CImpedanceOption::forgetSettings()
{
    m_characteristics.reset();
    m_options.settingsPath.clear();
    m_lastAppliedPath.clear();
    m_path->clear();
}

void CImpedanceOption::open()
{
    if (!isOpen())
        Create(true);
    else if (isMinimized())
        showNormal();
    LoadFromActiveRecord();
    UpdateControls();
}

void CImpedanceOption::LoadFromActiveRecord()
{
    const QString storedPath = m_options.settingsPath;
    bool loaded = false;
    if (isLineRelayRecord()) {
        loaded = RefreshFromActiveRecord();
    } else if (m_optionsFromView && !storedPath.isEmpty()) {
        if (QFileInfo::exists(storedPath))
            loaded = ReadSettings(storedPath, m_group);
        else
            prompts::warn(missingFileMessage);
    }
    if (loaded)
        UpdateControls();
}

bool CImpedanceOption::RefreshFromActiveRecord()
{
    if (!m_recordSettingsFolder || !m_recordSettingsFolder->isValid())
        m_recordSettingsFolder = std::make_unique<QTemporaryDir>();

    const char* failure = "Unable to get the temporary directory path information to extract the K-DRV settings "
                          "information";
    if (m_recordSettingsFolder->isValid()) {
        const QString path = m_recordSettingsFolder->filePath("tempkdrv.kqs");
        QFile::remove(path);
        if (!m_record->GetSettings(path))
            failure = "Unable to extract the settings information from the current K-DRV record";
        else if (!QFileInfo::exists(path))
            failure = missingFileMessage;
        else
            return ReadSettings(path, m_group);
    }
    failRead(failure);
    return false;
}

bool CImpedanceOption::ReadSettings(const QString& path, int group)
{
    if (path.isEmpty()) {
        prompts::warn(emptyPathMessage);
        return false;
    }
    if (group < 0 || group >= RelayCharacteristics::groupCount) {
        prompts::warn("Invalid settings group, please contact customer service");
        return false;
    }

    CharacteristicsRead read = RelayCharacteristics::read(path, group, m_family);
    if (!read.isSettingsFile) {
        m_options.settingsPath.clear();
        m_path->clear();
        failRead(invalidFileMessage);
        return false;
    }
    // A document that refuses the file has said why. Either way what was read before stays, and stays drawn.
    if (read.characteristics)
        m_characteristics = std::move(read.characteristics);
    m_options.settingsPath = path;
    m_readFailed = false;
    updateEnabledStates();
    return true;
}

void CImpedanceOption::failRead(const QString& message)
{
    m_readFailed = true;
    updateEnabledStates();
    prompts::warn(message);
}

void CImpedanceOption::OnBrowse()
{
    const QString path = prompts::askPath({.caption = "Open",
                                           .initialPath = m_path->text(),
                                           .filter = "Template Files(*.kqs)",
                                           .defaultExtension = "kqs"});
    if (path.isEmpty())
        return;
    if (!equalsIgnoreCase(QFileInfo(path).suffix(), u"kqs")) {
        prompts::warn("The file must have \".kqs\" extension");
    } else if (ReadSettings(path, m_group)) {
        m_fileBrowsed = true;
        UpdateControls();
    }
}

void CImpedanceOption::OnLaunch()
{
    const QString path = m_path->text();
    if (path.isEmpty())
        prompts::warn("File name is empty, please select a valid settings file");
    else if (!QFileInfo::exists(path))
        prompts::warn(format("The file in the path  \"%s\"  does not exists", path));
    else if (CMainFrame* frame = mainFrame())
        frame->LaunchSettingsFile(path);
}

// Applying

void CImpedanceOption::accept()
{
    const prompts::WaitCursor waitCursor;
    const QString path = m_path->text();
    if (path.isEmpty()) {
        if (m_canvasKind != CanvasKind::None) {
            forgetSettings();
            emit lineParametersChanged();
            Apply();
        } else if (!m_optionsFromView) {
            prompts::warn(emptyPathMessage);
        }
        return;
    }

    if (!ReadSettings(path, m_group))
        return;
    // Only the ground loops depend on the line, which the file may have changed under its old name.
    if (m_family == ZoneFamily::Ground || m_fileBrowsed || !equalsIgnoreCase(path, m_lastAppliedPath))
        emit lineParametersChanged();
    m_fileBrowsed = false;
    Apply();
    m_lastAppliedPath = path;
}

void CImpedanceOption::Apply()
{
    const YLayoutBatch oneLayout;
    const auto take = [this](std::uint32_t bit, const QAbstractButton* control) {
        setFlag(bit, control->isChecked());
        announce(int(ImpedanceHint::OptionsChanged));
    };

    updateEnabledStates();
    // A file that was typed in, not browsed for, may offer other shapes than the lists hold.
    fitShapeLists();
    setFlag(ImpedanceFlag::SettingsLoaded, m_characteristics.has_value());
    setFlag(ImpedanceFlag::Version7Settings, m_characteristics && m_characteristics->hasVersion7Shapes());
    setFlag(ImpedanceFlag::FromRecord, m_fromRecord->isChecked());
    take(ImpedanceFlag::FromFile, m_fromFile);

    for (const OptionElement& element : optionElements) {
        // Settings without the directional element leave its choice as it is, for the next settings that have one;
        // the line of earlier settings goes all the same.
        if (element.bit == ImpedanceFlag::Directional &&
            !(m_characteristics && m_characteristics->hasVersion7Shapes())) {
            announce(int(ImpedanceHint::OptionsChanged));
            announce(element.offHint());
            continue;
        }
        QCheckBox* control = box(element.bit);
        // A characteristic that is not available keeps its tick, for the next settings that have it.
        if (element.loop && !control->isEnabled())
            control->setChecked(false);
        take(element.bit, control);
        announce(control->isChecked() && control->isEnabled() ? element.onHint : element.offHint());
    }
    take(ImpedanceFlag::PhasePhase, m_phasePhase);
    take(ImpedanceFlag::PhaseGround, m_phaseGround);
}

void CImpedanceOption::announce(int hint)
{
    if (Document* document = m_view.document())
        document->UpdateAllViews(nullptr, {hint, this});
}

} // namespace zek::sarvex
