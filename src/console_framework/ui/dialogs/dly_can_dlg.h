// A please-wait box with a message log and a Cancel button.
#pragma once

#include "console_framework/ui/dialogs/modeless_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zek::keelson {

/// Shown from construction until `EndDialog` or destruction.
class cDlyCanDlg : public ModelessDialog {
    Q_OBJECT

public:
    cDlyCanDlg(const QString& title, const QString& message, QWidget* parent = nullptr);

    void ChangeText(const QString& message);
    /// Appends a line to the log.
    void AddMessage(const QString& line);
    /// Shows the Cancel button; until then the wait cannot be cancelled.
    void EnableCancel();
    /// Only notes the wish; the box stays until the caller has wound its work up.
    void OnCancel();
    bool isCancelled() const { return m_cancelled; }

    void reject() override;

private:
    QLabel* m_message;
    QPlainTextEdit* m_log;
    QPushButton* m_cancel;
    bool m_cancelled = false;
};

} // namespace zek::keelson
