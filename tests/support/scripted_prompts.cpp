#include "support/scripted_prompts.h"

namespace zek::test {
namespace {

template <typename T>
std::optional<T> takeNext(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    const T next = queue.front();
    queue.pop_front();
    return next;
}

} // namespace

class ScriptedPrompts::RecordedProgress : public prompts::Progress {
public:
    explicit RecordedProgress(ScriptedPrompts& script) : m_script(script) {}

    void setText(const QString& text) override
    {
        const std::lock_guard lock(m_script.m_mutex);
        m_script.progressTexts.append(text);
    }
    bool isCancelled() const override { return m_script.cancelProgress; }

private:
    ScriptedPrompts& m_script;
};

QStringList ScriptedPrompts::texts() const
{
    const std::lock_guard lock(m_mutex);
    QStringList all;
    for (const prompts::Message& message : messages)
        all.append(message.text);
    return all;
}

prompts::Answer ScriptedPrompts::show(const prompts::Message& message)
{
    const std::lock_guard lock(m_mutex);
    messages.push_back(message);
    if (onMessage)
        onMessage(message);
    if (message.buttons == prompts::Buttons::Ok)
        return prompts::Answer::Ok;
    return takeNext(answers).value_or(prompts::escapeAnswer(message.buttons));
}

std::optional<int> ScriptedPrompts::choose(const QString& caption, const QString& text, const QStringList& options, int)
{
    const std::lock_guard lock(m_mutex);
    messages.push_back({text, caption, prompts::Icon::Question, prompts::Buttons::OkCancel, options.join('\n')});
    return takeNext(choices);
}

QString ScriptedPrompts::askPath(const prompts::FileRequest& request)
{
    const std::lock_guard lock(m_mutex);
    fileRequests.push_back(request);
    return takeNext(paths).value_or(QString());
}

std::unique_ptr<prompts::Progress> ScriptedPrompts::startProgress(const QString&, const QString& text, bool)
{
    auto progress = std::make_unique<RecordedProgress>(*this);
    progress->setText(text);
    return progress;
}

void ScriptedPrompts::beep()
{
    const std::lock_guard lock(m_mutex);
    ++beeps;
}

} // namespace zek::test
