// Prompts that record what the user would have seen and answer from a script.
#pragma once

#include "platform/core/prompts.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace zek::test {

/// A prompt with no answer queued is closed without a choice: Ok, Cancel or No.
class ScriptedPrompts : public prompts::Backend {
public:
    std::deque<prompts::Answer> answers; ///< for boxes with more than one button
    std::deque<int> choices;
    std::deque<QString> paths;
    /// Runs while a box is up.
    std::function<void(const prompts::Message&)> onMessage;
    bool cancelProgress = false;

    std::vector<prompts::Message> messages;
    std::vector<prompts::FileRequest> fileRequests;
    QStringList progressTexts;
    int beeps = 0;

    /// The texts of `messages`.
    QStringList texts() const;

    prompts::Answer show(const prompts::Message& message) override;
    std::optional<int> choose(const QString& caption, const QString& text, const QStringList& options,
                              int initial) override;
    QString askPath(const prompts::FileRequest& request) override;
    std::unique_ptr<prompts::Progress> startProgress(const QString& caption, const QString& text,
                                                     bool cancellable) override;
    void beep() override;

private:
    class RecordedProgress;

    mutable std::recursive_mutex m_mutex;
};

} // namespace zek::test
