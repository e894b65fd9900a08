// A please-wait box whose bar advances step by step.
#pragma once

#include "console_framework/ui/dialogs/modeless_dialog.h"

class QProgressBar;

namespace zek::linkwell {

/// Shown for as long as it lives; the program's other windows take no input meanwhile.
class cStepWaitDlg : public keelson::ModelessDialog {
    Q_OBJECT

public:
    cStepWaitDlg(const QString& text, int steps, QWidget* parent);

    void Step();

    /// The user cannot dismiss the box.
    void reject() override {}

private:
    QProgressBar* m_bar;
};

} // namespace zek::linkwell
