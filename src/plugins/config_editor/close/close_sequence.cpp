#include "plugins/config_editor/close/close_sequence.h"

#include "plugins/config_editor/close/function_checks.h"

#include "config_model/voran_cfg.h"
#include "device_comms/blocks/settings_blocks.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"

#include <QFile>
#include <QFileInfo>

namespace zek::cfgedit {

namespace {

constexpr int maxPathLength = 251;
constexpr int firstPmuVersion = 202;
constexpr int firstCdrVersion = 203;

const QString incompatibleVersion = "Incompatible Config Version";

CloseResult keepEditing()
{
    return {CloseOutcome::KeepEditing, {}};
}

CloseResult close()
{
    return {CloseOutcome::Close, {}};
}

/// The generations whose recorders cannot go back to editing from the close dialogs.
bool isNewGeneration(const voran::CVoranCfg& cfg)
{
    return cfg.identification.numBanks > voran::generation::r2TwoGroups;
}

QString withoutExtension(const QString& name)
{
    if (name.size() > 4 && name.endsWith(".vrs", Qt::CaseInsensitive))
        return name.left(name.size() - 4);
    return name;
}

/// The model tells a failed write twice, as the file and as the configuration; the user hears it once. What it says
/// of a write that succeeds is shown as it was. A configuration read in part has been agreed to by now.
bool writeConfiguration(voran::CVoranCfg& cfg, const QString& path, int version)
{
    std::vector<prompts::Message> said;
    bool written = false;
    {
        const prompts::Hold held;
        written = bool(cfg.WriteCfgFile(path, version, voran::CVoranCfg::PartialWrite::Agreed));
        said = held.messages();
    }
    if (!written && !said.empty())
        said.erase(said.begin(), said.end() - 1);
    for (const prompts::Message& message : said)
        prompts::show(message);
    return written;
}

/// Why a send cannot go ahead.
enum class Refusal { None, QueryFailed, CloseEditor };

Refusal checkPmu(const voran::CVoranCfg& cfg, SendService& service)
{
    if (!service.isConnected() || cfg.GetSettingVersion() < firstPmuVersion || !cfg.channelGroup(0).IsPMUDefValid())
        return Refusal::None;
    const std::optional<bool> installed = service.pmuInstalled();
    if (!installed)
        return Refusal::QueryFailed;
    if (*installed)
        return Refusal::None;
    prompts::show({.text = "The Phasor Measurement Unit (PMU) feature is not installed on this recorder.\nCustomer "
                           "support can tell you how to obtain it.",
                   .caption = incompatibleVersion,
                   .icon = prompts::Icon::Error});
    return Refusal::CloseEditor;
}

Refusal checkContinuousRecording(const voran::CVoranCfg& cfg, SendService& service)
{
    if (!service.isConnected() || cfg.GetSettingVersion() < firstCdrVersion || !cfg.channelGroup(0).IsCDRValid())
        return Refusal::None;
    const std::optional<int> state = service.continuousRecordingState();
    if (!state)
        return Refusal::QueryFailed;
    using enum linkwell::sCdrInfo::State;
    if (*state == Disabled || *state == Active || *state == Alarm) {
        const prompts::Answer answer =
            prompts::show({.text = "Existing Continuous Disturbance Recording (CDR) data may be ERASED\n"
                                   "if any of the following changes are made to the configuration:\n"
                                   "1. CDR sample rate\n2. CDR channels \n3. Analog Input channel configuration\n"
                                   "Do you wish to continue",
                           .caption = "Warning on CDR data",
                           .icon = prompts::Icon::Information,
                           .buttons = prompts::Buttons::OkCancel});
        return answer == prompts::Answer::Ok ? Refusal::None : Refusal::CloseEditor;
    }
    prompts::show({.text = "The Continuous Disturbance Recording (CDR) feature is not installed on this recorder.\n"
                           "Customer support can provide it.",
                   .caption = incompatibleVersion,
                   .icon = prompts::Icon::Error});
    return Refusal::CloseEditor;
}

class RecorderForm {
public:
    RecorderForm(const CloseInputs& inputs, CloseUi& ui)
        : m_in(inputs), m_ui(ui), m_cfg(*inputs.cfg), m_gaps(inputs.cfg->readGaps())
    {
    }

    CloseResult run()
    {
        const CloseResult result = decide();
        // The working file written for a send holds the recorder's settings no more than the editor does: what the
        // read left out is still to be asked about when editing goes on.
        if (result.outcome == CloseOutcome::KeepEditing)
            m_cfg.keepReadGaps(m_gaps);
        return result;
    }

private:
    CloseResult decide()
    {
        for (;;) {
            const SendChoice choice = m_ui.askSendOrSave(!isNewGeneration(m_cfg));
            if (choice == SendChoice::ContinueEditing)
                return keepEditing();
            if (choice == SendChoice::Abandon) {
                if (isNewGeneration(m_cfg) || m_ui.confirmDiscard())
                    return close();
                return keepEditing();
            }
            // A configuration read in part goes nowhere unless the user agrees, in the words of what is done.
            if (!agreed(choice == SendChoice::SendNow ? Step::Send : Step::Save))
                return keepEditing();
            const int rateAtLoad = m_cfg.sampleRateAtLoad();
            // Nothing may be sent or copied but what this write produced.
            if (!writeConfiguration(m_cfg, m_in.path, m_cfg.identification.settingsVersion))
                return keepEditing();
            m_rateChanged = m_cfg.sampleRateAtWrite() != rateAtLoad;
            if (choice != SendChoice::SendNow)
                return saveInFile();
            if (std::optional<CloseResult> ended = send())
                return *ended;
            // The user cancelled the upload: the question comes again, with nothing claimed to have failed.
        }
    }

    enum class Step { Send, Save, SaveAfterFailedSend };

    /// Each step that sends or writes what was read in part is asked about once, in its own words. The gaps are
    /// those of the read: the working file written for the send no longer holds what the reader left out, but a
    /// copy of it saved elsewhere would not either.
    bool agreed(Step step)
    {
        bool& agreedAlready = step == Step::Send ? m_sendAgreed : m_saveAgreed;
        if (agreedAlready)
            return true;
        using voran::CVoranCfg;
        switch (step) {
        case Step::Send:
            agreedAlready = CVoranCfg::confirmPartial(m_gaps, "Sending it now gives the recorder",
                                                      "Send it all the same?", "Send Configuration");
            break;
        case Step::Save:
            agreedAlready = CVoranCfg::confirmPartial(m_gaps, "Saving it now writes", "Save it all the same?",
                                                      "Save Configuration");
            break;
        case Step::SaveAfterFailedSend:
            agreedAlready = CVoranCfg::confirmPartial(m_gaps, "Saving it in a file writes",
                                                      "Save it in a file all the same?", "Save Configuration");
            break;
        }
        return agreedAlready;
    }

    /// Nothing when the user cancelled the upload.
    std::optional<CloseResult> send()
    {
        for (;;) {
            if (!deviceIsCurrent())
                return keepEditing();
            const std::unique_ptr<SendService> service = m_in.makeService();
            // The recorder's options are asked once; a retry only sends again.
            Refusal refusal = Refusal::None;
            if (!m_optionsChecked) {
                refusal = checkPmu(m_cfg, *service);
                if (refusal == Refusal::None)
                    refusal = checkContinuousRecording(m_cfg, *m_in.makeService());
                if (refusal == Refusal::CloseEditor)
                    return close();
                // Only a recorder that could be asked has been asked.
                m_optionsChecked = refusal == Refusal::None && service->isConnected();
            }
            if (refusal == Refusal::None) {
                const SendResult sent = trySend(*service);
                if (sent == SendResult::Sent)
                    return close();
                if (sent == SendResult::Cancelled)
                    return std::nullopt;
            }
            switch (askAfterFailure()) {
            case SendFailedChoice::Retry:
                continue;
            case SendFailedChoice::SaveInFile:
                return saveInFile();
            case SendFailedChoice::Abandon:
                removeTemporary();
                return close();
            }
        }
    }

    /// Says so when the console has gone over to another recorder since the editor opened.
    bool deviceIsCurrent() const
    {
        if (!m_in.deviceIsCurrent || m_in.deviceIsCurrent())
            return true;
        prompts::show({.text = QString("This configuration belongs to %1, which is no longer the recorder the "
                                       "console works with. It has not been sent: it stays in the editor.")
                                   .arg(m_in.device),
                       .caption = "Send Configuration",
                       .icon = prompts::Icon::Warning});
        return false;
    }

    SendResult trySend(SendService& service)
    {
        notifySending();
        if (!service.isConnected())
            return SendResult::Failed;
        if (const SendResult sent = service.putSettingsFile(m_in.path); sent != SendResult::Sent)
            return sent;
        notifySending();
        const prompts::WaitCursor wait;
        if (m_rateChanged) {
            if (m_in.sampleRateChanged)
                m_in.sampleRateChanged();
        } else {
            prompts::show({.text = "New settings loaded\n", .icon = prompts::Icon::Information});
        }
        return SendResult::Sent;
    }

    /// Abandon only once the user has confirmed it, and a save in a file of what was read in part only once the
    /// user has agreed to that write too: No comes back to these choices, with nothing written.
    SendFailedChoice askAfterFailure()
    {
        for (;;) {
            const SendFailedChoice choice = m_ui.askAfterFailedSend();
            if (choice == SendFailedChoice::Abandon && !m_ui.confirmDiscard())
                continue;
            if (choice == SendFailedChoice::SaveInFile && !agreed(Step::SaveAfterFailedSend))
                continue;
            return choice;
        }
    }

    CloseResult saveInFile()
    {
        const SaveRequest request{.initialName = {},
                                  .settingsVersion = m_cfg.identification.settingsVersion,
                                  .folder = m_in.configFolder,
                                  .maxLength = maxPathLength - int(m_in.configFolder.size()),
                                  .fromFile = false,
                                  .canContinue = false,
                                  .cfg = &m_cfg};
        for (;;) {
            const SaveResult saved = m_ui.askSaveName(request);
            if (saved.code != SaveCode::Saved) {
                if (m_ui.confirmDiscard()) {
                    removeTemporary();
                    return close();
                }
                continue;
            }
            // The temporary file may itself have been chosen: then it is the saved file.
            if (QFileInfo(saved.path).absoluteFilePath() == QFileInfo(m_in.path).absoluteFilePath())
                return close();
            const Status copied = copyFile(m_in.path, saved.path, Overwrite::Yes);
            if (copied) {
                removeTemporary();
                // The console then names the copy, not the temporary file that is gone, should the editor be
                // opened again on what it wrote.
                return {CloseOutcome::Close, saved.path};
            }
            prompts::show({.text = QStringLiteral("Failed to create file\n%1: %2").arg(saved.path, copied.error),
                           .caption = "Config File Save",
                           .icon = prompts::Icon::Error});
        }
    }

    void removeTemporary() const { QFile::remove(m_in.path); }

    void notifySending() const
    {
        if (m_in.settingsSending)
            m_in.settingsSending();
    }

    const CloseInputs& m_in;
    CloseUi& m_ui;
    voran::CVoranCfg& m_cfg;
    const voran::CVoranCfg::ReadGaps m_gaps;
    bool m_sendAgreed = false;
    bool m_saveAgreed = false;
    bool m_rateChanged = false;
    bool m_optionsChecked = false;
};

CloseResult fileForm(const CloseInputs& in, CloseUi& ui)
{
    voran::CVoranCfg& cfg = *in.cfg;
    const QFileInfo file(in.path);
    const QString folder = file.path();
    const bool canContinue = in.canContinue && !isNewGeneration(cfg);
    const SaveRequest request{.initialName = withoutExtension(file.fileName()),
                              .settingsVersion = cfg.identification.settingsVersion,
                              .folder = folder,
                              .maxLength = maxPathLength - int(folder.size()),
                              .fromFile = true,
                              .canContinue = canContinue,
                              .cfg = &cfg};
    const SaveResult saved = ui.askSaveName(request);
    if (saved.code == SaveCode::ContinueEditing)
        return keepEditing();
    if (saved.code == SaveCode::Saved) {
        if (saved.path.isEmpty())
            return close();
        const int version = cfg.identification.settingsVersion;
        if (!cfg.confirmWrite() || !writeConfiguration(cfg, saved.path, version)) {
            cfg.identification.settingsVersion = version;
            return keepEditing();
        }
        return {CloseOutcome::Close, saved.path};
    }
    if (canContinue && !ui.confirmDiscard())
        return keepEditing();
    return close();
}

} // namespace

CloseResult runCloseSequence(const CloseInputs& inputs, CloseUi& ui)
{
    if (!inputs.cfg)
        return close();
    for (const FunctionCheck& check : checkFunctions(*inputs.cfg)) {
        if (!ui.confirmFunctions(check.explanation, check.functions))
            return keepEditing();
    }
    if (!inputs.modified)
        return close();
    if (inputs.fromRecorder)
        return RecorderForm(inputs, ui).run();
    return fileForm(inputs, ui);
}

} // namespace zek::cfgedit
