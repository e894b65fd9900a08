// A please-wait box.
#pragma once

#include "console_framework/ui/dialogs/modeless_dialog.h"

class QLabel;

namespace zek::keelson {

/// Shown from construction until `EndDialog` or destruction.
class cDelayDlg : public ModelessDialog {
    Q_OBJECT

public:
    cDelayDlg();
    cDelayDlg(const QString& title, const QString& message, QWidget* parent = nullptr);

    void ChangeText(const QString& message);

    /// The user cannot dismiss the box.
    void reject() override {}

private:
    QLabel* m_message;
};

} // namespace zek::keelson
