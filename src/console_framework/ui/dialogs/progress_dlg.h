// A progress box with a Cancel button.
#pragma once

#include "console_framework/ui/dialogs/modeless_dialog.h"

class QLabel;
class QProgressBar;

namespace zek::keelson {

/// Shown, with the wait cursor, from construction until `EndDialog`, Cancel or destruction.
class cProgressDlg : public ModelessDialog {
    Q_OBJECT

public:
    cProgressDlg(QWidget* parent, const QString& caption, const QString& activity, int range);
    ~cProgressDlg() override;

    void SetRange(int maximum);
    /// Processes no events; Cancel answers only while the caller does.
    void SetProgress(int position);
    void SetActivity(const QString& activity);
    bool isCancelled() const { return m_cancelled; }

    void reject() override;
    void setVisible(bool visible) override;

private:
    void setWaitCursor(bool on);

    QLabel* m_activity;
    QProgressBar* m_bar;
    bool m_cancelled = false;
    bool m_waitCursor = false;
};

} // namespace zek::keelson
