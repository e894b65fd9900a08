// Prompts as Qt windows. A call from another thread is carried out on the GUI thread, and waits for it.
#pragma once

#include "platform/core/prompts.h"

class QWidget;

namespace zek {

class QtPrompts : public prompts::Backend {
public:
    prompts::Answer show(const prompts::Message& message) override;
    std::optional<int> choose(const QString& caption, const QString& text, const QStringList& options,
                              int initial) override;
    QString askPath(const prompts::FileRequest& request) override;
    std::unique_ptr<prompts::Progress> startProgress(const QString& caption, const QString& text,
                                                     bool cancellable) override;
    void setWaiting(bool waiting) override;
    void beep() override;
};

/// The window over which a dialog without a natural parent belongs; null when none is shown.
QWidget* dialogParent();

} // namespace zek
