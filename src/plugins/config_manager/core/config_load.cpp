#include "plugins/config_manager/core/config_load.h"

#include "config_model/rules/capacity_rules.h"
#include "config_model/rules/settings_version.h"
#include "config_model/rules/user_settings.h"
#include "device_comms/blocks/settings_blocks.h"
#include "error_handler/bridgedeck_mishap.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zek::setkeeper {

namespace {

using prompts::Answer;
using prompts::Buttons;
using prompts::Icon;

/// From this communication version on, a recorder that does not tell its continuous recording may still hold some.
constexpr int commVersionWithCDRInfo = 204;
constexpr char incompatibleCaption[] = "Incompatible Config Version";
constexpr char uploadFailed[] = "New settings upload failed\n";
constexpr char inPlace[] = "New settings in place and being used\n";
constexpr char unansweredUnconfirmed[] =
    "The IED stopped answering before it confirmed the new settings: it may or may not have taken them.";
constexpr char cancelledUnconfirmed[] =
    "The wait for the IED was cancelled before it confirmed the new settings: it may or may "
    "not have taken them.";

bool agreed(const QString& text, const QString& caption = {}, Icon icon = Icon::Question)
{
    return prompts::show({.text = text, .caption = caption, .icon = icon, .buttons = Buttons::OkCancel}) == Answer::Ok;
}

void tell(const QString& text, Icon icon = Icon::None, const QString& caption = {})
{
    prompts::show({.text = text, .caption = caption, .icon = icon});
}

/// A question before the upload that the user stopped waiting for, or that the recorder left unanswered, ends the
/// load there with its cause. `asked` says what the recorder was asked.
std::optional<LoadOutcome> endedBeforeUpload(LoadTarget& target, const QString& asked)
{
    if (target.cancelledBeforeUpload()) {
        tell(QStringLiteral("The send was cancelled while the IED was %1: the new settings were not sent.").arg(asked),
             Icon::Warning);
        return LoadOutcome::Cancelled;
    }
    if (target.wentUnanswered()) {
        tell(QStringLiteral("The IED stopped answering when %1: the new settings were not sent.").arg(asked),
             Icon::Error);
        return LoadOutcome::Unanswered;
    }
    return std::nullopt;
}

/// Whether the load may go on as far as continuous recording is concerned.
std::optional<LoadOutcome> checkContinuousRecording(const cConfigMgrLocalConfig& entry, LoadTarget& target)
{
    std::optional<int> state = target.continuousRecordingState();
    if (!state)
        if (const auto ended = endedBeforeUpload(target, "asked about its Continuous Disturbance Recording (CDR)"))
            return ended;
    if (!state && target.commVersion() < commVersionWithCDRInfo)
        state = linkwell::sCdrInfo::NotDefined;
    if (state && (*state == linkwell::sCdrInfo::NotDefined || *state == linkwell::sCdrInfo::NotSupported)) {
        if (!entry.IsCDRDefined())
            return std::nullopt;
        tell("The Continuous Disturbance Recording (CDR) feature is not installed\non this VORAN unit. Please "
             "contact Osgrave Customer support for the CDR feature\n",
             Icon::Error);
        return LoadOutcome::UploadFailed;
    }
    const QString warning = QStringLiteral("Existing Continuous Disturbance Recording (CDR) data may be ERASED\n"
                                           "if any of the following changes are made to the configuration:\n"
                                           "1. CDR sample rate\n2. CDR channels \n"
                                           "3. Analog Input channel configuration\nDo you wish to continue");
    if (!agreed(warning, "Warning on CDR data", Icon::Information))
        return LoadOutcome::Cancelled;
    return std::nullopt;
}

/// The file that a load sends: the entry's own, or the private copy that a conversion of a file read in part wrote,
/// since such a file is never written over for a send.
class SentFile {
public:
    explicit SentFile(cConfigMgrLocalConfig& entry) : m_entry(entry) {}

    /// Under the entry's own name, in a folder of this load's that goes with it.
    QString copyPath() const
    {
        return m_folder.isValid() ? m_folder.filePath(QFileInfo(m_entry.path()).fileName()) : QString();
    }
    void convertedInto(const QString& path)
    {
        if (path != m_entry.path())
            m_copy.emplace(path);
    }
    cConfigMgrLocalConfig& file() { return m_copy ? *m_copy : m_entry; }
    const cConfigMgrLocalConfig& file() const { return m_copy ? *m_copy : m_entry; }

    /// Why the conversion's file could not be written, for the line under "Unable to convert Settings File".
    void failedToWrite(const ConvertedFile& converted)
    {
        if (!converted.failure.isEmpty())
            m_failure = (converted.failure.startsWith(m_entry.path()) ? "Could not write the converted file "
                                                                      : "Could not write the converted copy ") +
                        converted.failure;
        else if (!m_folder.isValid())
            m_failure = QStringLiteral("Could not make a folder for the converted copy in %1: %2")
                            .arg(QDir::tempPath(), m_folder.errorString());
    }
    const QString& failure() const { return m_failure; }

private:
    cConfigMgrLocalConfig& m_entry;
    QTemporaryDir m_folder;
    std::optional<cConfigMgrLocalConfig> m_copy;
    QString m_failure;
};

/// Up to the send: the checks, the questions and the conversion.
std::optional<LoadOutcome> prepare(cConfigMgrLocalConfig& entry, SentFile& sent, LoadTarget& target,
                                   const ConfirmLosses& confirm)
{
    const int generation = target.generation();
    const int frequency = target.systemFrequency();
    const int version = target.settingsVersion();
    const int limit = voran::SettingVersionLimit();
    const QString name = entry.displayName();

    if (entry.systemFrequency() != frequency) {
        tell(QStringLiteral("The IED indicates it is configured for %1 Hz;\nYour Setting File \"%2\" is configured "
                            "for %3 Hz.\nA Setting File with mismatched System Frequency cannot be loaded to your IED.")
                 .arg(frequency)
                 .arg(name)
                 .arg(entry.systemFrequency()),
             Icon::Warning);
        return LoadOutcome::Cancelled;
    }

    bool convert = false;
    if (entry.settingsVersion() <= 200 && entry.generation() != generation) {
        if (!agreed(QStringLiteral("The IED indicates it contains %1 Channel Group(s);\nSetting File \"%2\" is "
                                   "configured for %3 Channel Group(s).\nDo you wish to convert it?")
                        .arg(generation)
                        .arg(name)
                        .arg(entry.generation())))
            return LoadOutcome::Cancelled;
        convert = true;
    }
    if (entry.settingsVersion() != version) {
        if (entry.settingsVersion() > limit || version > limit)
            return LoadOutcome::Unsupported;
        if (!agreed(QStringLiteral("The IED requires a Settings Version of %1;\nSetting File \"%2\" has a Setting "
                                   "Version of %3.\nDo you wish to convert it?")
                        .arg(version)
                        .arg(name)
                        .arg(entry.settingsVersion())))
            return LoadOutcome::Cancelled;
        convert = true;
    }
    if (convert) {
        if (version > limit)
            return LoadOutcome::Unsupported;
        ConvertedFile converted;
        switch (
            entry.ConvertToVersion(version, generation, confirm, ConvertPurpose::Send, sent.copyPath(), &converted)) {
        case ConvertResult::Done:
            sent.convertedInto(converted.path);
            break;
        case ConvertResult::Declined:
            return LoadOutcome::Cancelled;
        case ConvertResult::CannotWrite:
            sent.failedToWrite(converted);
            return LoadOutcome::ConversionFailed;
        default:
            return LoadOutcome::ConversionFailed;
        }
    } else if (!entry.confirmSendAsItStands()) {
        return LoadOutcome::Cancelled;
    }
    if (sent.file().settingsVersion() >= voran::settings_version::withCDR)
        return checkContinuousRecording(sent.file(), target);
    return std::nullopt;
}

QString uploadFailure(const cConfigMgrLocalConfig& entry, LoadTarget& target)
{
    if (entry.settingsVersion() <= 200)
        return uploadFailed;
    const int generation = target.generation();
    if (generation == entry.generation())
        return uploadFailed;
    if (generation == voran::generation::r2OneGroup || generation == voran::generation::r3With36Channels)
        return "New settings upload failed:\nSetting file is configured for 18 channel recorder\nbut the IED "
               "indicates that it is configured as 36 channel recorder";
    if (generation == voran::generation::r3With18Channels)
        return "New settings upload failed:\nSetting file is configured for 36 channel recorder\nbut the IED "
               "indicates that it is configured as 18 channel recorder";
    return uploadFailed;
}

void report(LoadOutcome outcome, const cConfigMgrLocalConfig& entry, const SentFile& sent, LoadTarget& target)
{
    switch (outcome) {
    case LoadOutcome::UploadFailed:
        tell(uploadFailure(sent.file(), target));
        break;
    case LoadOutcome::Unsupported:
        tell(QStringLiteral("Your IED requires a Setting Version of %2 and setting file\n\"%1\" requires a settings "
                            "version of %3.  This version of\nBridgedeck cannot support one or both of the "
                            "foregoing\nsettings versions.  Contact Tarnwick to request an update\n(Latest "
                            "Supported %4).")
                 .arg(entry.displayName())
                 .arg(target.settingsVersion())
                 .arg(entry.settingsVersion())
                 .arg(voran::SettingVersionLimit()),
             Icon::Error, incompatibleCaption);
        break;
    case LoadOutcome::ConversionFailed:
        tell(sent.failure().isEmpty() ? QStringLiteral("Unable to convert Settings File")
                                      : "Unable to convert Settings File\n" + sent.failure(),
             Icon::Error, "Adjusting Settings File");
        break;
    case LoadOutcome::Loaded:
    case LoadOutcome::Cancelled:
    case LoadOutcome::Unanswered: // told where it happened
        break;
    }
}

} // namespace

bool isSupportedVersion(int version)
{
    return voran::settings_version::isR2(version) ||
           (version >= voran::settings_version::firstR3 && version <= voran::SettingVersionLimit());
}

bool loadAllowed(int fileVersion, int recorderVersion)
{
    const int firstR3 = voran::settings_version::firstR3;
    return (fileVersion < firstR3) == (recorderVersion < firstR3);
}

bool checkEditable(int version)
{
    if (isSupportedVersion(version))
        return true;
    tell(QStringLiteral("This version of Bridgedeck cannot edit a configuration\nfile with a settings version of %1."
                        "  Contact Tarnwick to request\nan update (Latest Supported %2). ")
             .arg(version)
             .arg(voran::SettingVersionLimit()),
         Icon::Error, incompatibleCaption);
    return false;
}

LoadOutcome loadToIED(cConfigMgrLocalConfig& entry, LoadTarget& target, const ConfirmLosses& confirm,
                      std::optional<QByteArray>* sentBytes)
{
    if (!target.isConnected())
        return LoadOutcome::Cancelled;
    SentFile sent(entry);
    LoadOutcome outcome = prepare(entry, sent, target, confirm).value_or(LoadOutcome::Loaded);
    const std::optional<int> oldRate = outcome == LoadOutcome::Loaded ? target.sampleRate() : std::nullopt;
    if (outcome == LoadOutcome::Loaded && !oldRate)
        outcome = endedBeforeUpload(target, "asked for its settings").value_or(LoadOutcome::UploadFailed);
    if (outcome == LoadOutcome::Loaded) {
        target.settingsSending();
        const linkwell::Result result = target.putSettingsFile(sent.file().path());
        if (sentBytes)
            *sentBytes = readFile(sent.file().path());
        if (result == linkwell::result::Cancelled && target.cancelledAfterUpload()) {
            tell(QString(cancelledUnconfirmed) + " The configuration manager reads them back when it next opens or "
                                                 "the IED is connected again.",
                 Icon::Warning);
            outcome = LoadOutcome::Unanswered;
        } else if (result == linkwell::result::Cancelled) {
            outcome = LoadOutcome::Cancelled;
        } else if (result != linkwell::result::Ok && target.wentUnanswered()) {
            tell(QString(unansweredUnconfirmed) +
                     " The configuration manager reads them back once the IED is connected "
                     "again.",
                 Icon::Warning);
            outcome = LoadOutcome::Unanswered;
        } else if (result != linkwell::result::Ok) {
            outcome = LoadOutcome::UploadFailed;
        } else {
            const prompts::WaitCursor waiting;
            target.settingsSending();
            HandleSampleRate(*oldRate, sent.file().ReadSampleRate(), target);
        }
    }
    report(outcome, entry, sent, target);
    return outcome;
}

void HandleSampleRate(int oldRate, int newRate, LoadTarget& target)
{
    if (oldRate == newRate)
        tell(inPlace, Icon::Information);
    else
        target.sampleRateChanged();
}

bool sendOnStart(const QString& path, LoadTarget& target, const std::function<bool(const QString&)>& ask)
{
    if (!cConfigMgrLocalConfig(path).confirmSendAsItStands())
        return false;
    linkwell::Result sent = target.putSettingsFile(path);
    // An upload that the user cancelled is not sent again unasked, and is no failure to log; nor is one that the
    // recorder may have taken.
    const auto inDoubt = [&target] { return target.wentUnanswered() || target.cancelledAfterUpload(); };
    if (sent != linkwell::result::Ok && sent != linkwell::result::Cancelled && !inDoubt())
        sent = target.putSettingsFile(path);
    if (sent == linkwell::result::Ok) {
        tell(inPlace, Icon::Information);
        return false;
    }
    // Logged only: the question below says the same.
    if (sent != linkwell::result::Cancelled && !inDoubt())
        mishap::cBridgedeckMishap(mishap::ConfigurationModule, mishap::config_error::CannotSend, /*log*/ true,
                                  /*throws*/ false, /*display*/ false);
    const QString failure = target.cancelledAfterUpload() ? QString(cancelledUnconfirmed) + "\nShould they"
                            : target.wentUnanswered()     ? QString(unansweredUnconfirmed) + "\nShould they"
                                                          : QString("Could not send configuration to IED\nShould it");
    return ask(failure + " be saved to the database as " + path +
               "\nTHIS WILL REPLACE ANY SETTING FILE WITH THE SAME NAME");
}

} // namespace zek::setkeeper
