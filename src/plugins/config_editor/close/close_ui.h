// The dialogs of the close sequence, so that the sequence runs the same under a test's script and on screen.
#pragma once

#include <QStringList>

namespace zek::voran {
class CVoranCfg;
}

namespace zek::cfgedit {

// Result codes of the dialogs, which each keeps before it ends.
enum class SendChoice { SaveInFile = 0, ContinueEditing = 1, Abandon = 2, SendNow = 3 };
enum class SendFailedChoice { SaveInFile = 0, Abandon = 2, Retry = 3 };
enum class SaveCode { Saved = 0, ContinueEditing = 1, ExitWithoutSaving = 2 };

/// What the name dialog is opened with.
struct SaveRequest {
    QString initialName;
    int settingsVersion = 0;
    QString folder;
    int maxLength = 0;
    /// The configuration came from a file rather than the recorder.
    bool fromFile = false;
    bool canContinue = false;
    const voran::CVoranCfg* cfg = nullptr;
};

struct SaveResult {
    SaveCode code = SaveCode::ExitWithoutSaving;
    /// Once saved: the file to write, already checked (`SaveTarget`).
    QString path;
};

class CloseUi {
public:
    virtual ~CloseUi() = default;

    /// The list of functions with its explanation; true for OK.
    virtual bool confirmFunctions(const QString& explanation, const QStringList& functions) = 0;
    virtual SendChoice askSendOrSave(bool canContinue) = 0;
    virtual SendFailedChoice askAfterFailedSend() = 0;
    /// True to discard every change, false to go on.
    virtual bool confirmDiscard() = 0;
    virtual SaveResult askSaveName(const SaveRequest& request) = 0;
};

} // namespace zek::cfgedit
