// The progress window of an FTP job.
#pragma once

#include "console_framework/ui/dialogs/modeless_dialog.h"
#include "platform/core/wait.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zek::keelson {
class CLabel;
}

namespace zek::linkwell {

/// Once shown, the program's other windows take no input until it goes.
class cFtpProgressDlg : public keelson::ModelessDialog {
    Q_OBJECT

public:
    cFtpProgressDlg(const QString& title, int fileCount, QWidget* parent);

    /// Shows the window, and serves the events that show it. The job listens to `abortRequested` first: a Cancel
    /// or a close from the window manager may come in those events.
    using ModelessDialog::showNow;

    void setCurrentText(const QString& text);
    void setTotalText(const QString& text);
    /// `file` counts from 0.
    void setProgress(int file, int percent);
    /// How long the recorder has sent or taken nothing; a pause of a few seconds shows as waiting for it.
    void setSilence(Milliseconds silence);

    /// Asks for the job to be aborted; the window stays until it has been.
    void reject() override;

signals:
    void abortRequested();

private:
    QLabel* m_currentText;
    QProgressBar* m_currentBar;
    QLabel* m_waitText;
    keelson::CLabel* m_totalText;
    QProgressBar* m_totalBar;
    QPushButton* m_cancel;
};

} // namespace zek::linkwell
