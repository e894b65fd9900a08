// The close sequence's dialogs and recorder, answering from a script and keeping what they were asked.
#pragma once

#include "plugins/config_editor/close/close_sequence.h"

#include <deque>
#include <vector>

namespace zek::cfgedit::scripted {

/// A name typed into the name dialog, or one of its buttons.
struct TypedName {
    QString name;
    SaveCode button = SaveCode::Saved;
};

class ScriptedCloseUi : public CloseUi {
public:
    std::deque<bool> functionAnswers;
    std::deque<SendChoice> sendChoices;
    std::deque<SendFailedChoice> failedChoices;
    std::deque<bool> discards;
    std::deque<TypedName> names;
    std::deque<bool> conversionAnswers;

    std::vector<QStringList> functionLists;
    std::vector<bool> sendContinueOffered;
    int failedSendDialogs = 0;
    int discardQuestions = 0;
    std::vector<SaveRequest> saveRequests;
    std::vector<QStringList> conversionWarnings;

    bool confirmFunctions(const QString& explanation, const QStringList& functions) override;
    SendChoice askSendOrSave(bool canContinue) override;
    SendFailedChoice askAfterFailedSend() override;
    bool confirmDiscard() override;
    /// Types names until one passes the dialog's checks or a button is pressed.
    SaveResult askSaveName(const SaveRequest& request) override;
    ConfirmConversion confirmConversion();
};

struct FakeRecorder {
    bool connected = true;
    std::optional<bool> pmu = true;
    std::optional<int> cdrState = 3;
    /// One per send; a send with none left is taken.
    std::deque<SendResult> putResults;

    int services = 0;
    QStringList sentFiles; ///< the contents of each file sent
    int hints = 0;
    int sampleRateNotices = 0;

    SendServiceFactory factory();
};

} // namespace zek::cfgedit::scripted
