#include "scripted_close_ui.h"

#include <QFile>

namespace zek::cfgedit::scripted {

namespace {

template <typename Value>
Value takeNext(std::deque<Value>& queue, Value otherwise)
{
    if (queue.empty())
        return otherwise;
    Value next = queue.front();
    queue.pop_front();
    return next;
}

class FakeService : public SendService {
public:
    explicit FakeService(FakeRecorder& recorder) : m_recorder(recorder) { ++recorder.services; }

    bool isConnected() override { return m_recorder.connected; }
    std::optional<bool> pmuInstalled() override { return m_recorder.pmu; }
    std::optional<int> continuousRecordingState() override { return m_recorder.cdrState; }
    SendResult putSettingsFile(const QString& path) override
    {
        QFile file(path);
        m_recorder.sentFiles << (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString());
        return takeNext(m_recorder.putResults, SendResult::Sent);
    }

private:
    FakeRecorder& m_recorder;
};

} // namespace

bool ScriptedCloseUi::confirmFunctions(const QString&, const QStringList& functions)
{
    functionLists.push_back(functions);
    return takeNext(functionAnswers, true);
}

SendChoice ScriptedCloseUi::askSendOrSave(bool canContinue)
{
    sendContinueOffered.push_back(canContinue);
    return takeNext(sendChoices, SendChoice::ContinueEditing);
}

SendFailedChoice ScriptedCloseUi::askAfterFailedSend()
{
    ++failedSendDialogs;
    return takeNext(failedChoices, SendFailedChoice::Abandon);
}

bool ScriptedCloseUi::confirmDiscard()
{
    ++discardQuestions;
    return takeNext(discards, true);
}

SaveResult ScriptedCloseUi::askSaveName(const SaveRequest& request)
{
    saveRequests.push_back(request);
    while (!names.empty()) {
        const TypedName typed = names.front();
        names.pop_front();
        if (typed.button != SaveCode::Saved)
            return {typed.button, {}};
        if (const auto path = checkSaveTarget(request, typed.name, confirmConversion()))
            return {SaveCode::Saved, *path};
    }
    return {SaveCode::ExitWithoutSaving, {}};
}

ConfirmConversion ScriptedCloseUi::confirmConversion()
{
    return [this](const QStringList& warnings) {
        conversionWarnings.push_back(warnings);
        return takeNext(conversionAnswers, true);
    };
}

SendServiceFactory FakeRecorder::factory()
{
    return [this] { return std::make_unique<FakeService>(*this); };
}

} // namespace zek::cfgedit::scripted
