// The viewer's prompts: progress that has no caption is shown in the status bar, not in a window.
#pragma once

#include "platform/ui/qt_prompts.h"

namespace zek::sarvex {

class StatusBarPrompts : public QtPrompts {
public:
    std::unique_ptr<prompts::Progress> startProgress(const QString& caption, const QString& text,
                                                     bool cancellable) override;
};

} // namespace zek::sarvex
