// A modeless window that collects lines of debugging text.
#pragma once

#include "toolkit/components/dialogs/y_dialog.h"

namespace zek {

class YTextWindow : public YDialog {
public:
    static constexpr int TextId = 100;

    explicit YTextWindow(QWidget* parent = nullptr);

    void println(const QString& text);
};

} // namespace zek
