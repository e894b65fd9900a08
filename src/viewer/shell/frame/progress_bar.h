// The progress of a long operation, shown in a pane of the status bar for as long as the object lives.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressBar;

namespace zek::sarvex {

class StatusBar;

/// Without a main window it does nothing. It paints without running the event loop, and only a few times a second.
class CProgressBar {
public:
    CProgressBar() = default;
    CProgressBar(const QString& message, int sizePercent, int maximum, int pane = 0);
    CProgressBar(const CProgressBar&) = delete;
    ~CProgressBar();

    /// The bar takes `sizePercent` of what the message leaves of the pane.
    bool CreateInPane(const QString& message, int sizePercent, int maximum, int pane = 0);
    bool SetLimits(int lower, int upper, int step = 1);
    void SetText(const QString& message);
    void SetPos(int position);
    void SetStep(int step) { m_step = step; }
    void StepIt() { SetPos(m_position + m_step); }
    /// Hides the bar until its position changes again.
    void RestorePane();

private:
    void Layout();

    QPointer<StatusBar> m_statusBar;
    QPointer<QProgressBar> m_bar;
    QString m_message;
    QString m_previousText;
    int m_sizePercent = 100;
    int m_pane = 0;
    int m_position = 0;
    int m_step = 1;
    QElapsedTimer m_sincePaint;
};

} // namespace zek::sarvex
