// What happens when the user leaves the editor: the checks, the choice of send or save, the write, the send with its
// retries and the save under a name.
#pragma once

#include "plugins/config_editor/close/close_ui.h"
#include "plugins/config_editor/close/save_target.h"
#include "plugins/config_editor/close/send_service.h"

namespace zek::cfgedit {

struct CloseInputs {
    /// Null when the editor has no configuration.
    voran::CVoranCfg* cfg = nullptr;
    /// As the editor was opened: a later launch may have changed what the console holds.
    bool fromRecorder = false;
    QString path;
    bool modified = false;
    bool canContinue = true;
    /// Where the device's configurations are kept.
    QString configFolder;
    /// The recorder that the editor was opened for, and whether it is still the console's current one: a send goes
    /// to no other.
    QString device;
    std::function<bool()> deviceIsCurrent;
    SendServiceFactory makeService;
    ConfirmConversion confirmConversion;
    /// Hint that settings are about to be loaded; sent before a send and again after it was taken.
    std::function<void()> settingsSending;
    /// The recorder takes a new sample rate, so the console must learn of it.
    std::function<void()> sampleRateChanged;
};

enum class CloseOutcome { KeepEditing, Close };

struct CloseResult {
    CloseOutcome outcome = CloseOutcome::KeepEditing;
    /// Set when a configuration from a file was written: the console's current configuration file from now on.
    QString writtenPath;
};

/// Every question goes through `ui` or the prompts. Writing never changes the model, so going back to editing keeps
/// every edit.
CloseResult runCloseSequence(const CloseInputs& inputs, CloseUi& ui);

} // namespace zek::cfgedit
