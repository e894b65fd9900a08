// Prints the queued records without an operator, one every two and a half seconds, and then closes the viewer.
#pragma once

#include "platform/core/prompts.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace zek::sarvex {

class CMainFrame;

/// While the default printer is not ready, the records stay queued and the viewer waits. A record leaves the queue
/// once it is printed, or when it cannot be read; one that was opened but not printed stays, and ends the run. What
/// holds the run up or leaves a record unprinted, and every write of the run that fails, is told once to whoever reads
/// the run, before any box is shown.
class AutoMode : public QObject {
    Q_OBJECT

public:
    explicit AutoMode(CMainFrame& frame);

    void start();
    /// Switches auto mode off for everyone, and closes the viewer once nothing is being printed.
    void stop();
    /// Ends the ticks, and takes the record that was served last out of the queue.
    void finish();
    /// From the start message until the viewer closes: only then does the switch count.
    bool isRunning() const { return m_running; }

private:
    void tick();
    void closeUnlessBusy();
    /// False, once told, when the record stays queued.
    bool removeServedRecord();
    bool isBusy() const;
    /// Tells of a record or a write that failed; no later word withdraws it.
    void tell(const QString& text);
    /// The one way of the run to its scripts, and to standard error where they cannot be reached.
    void report(const QString& text);
    void showAfterwards(std::vector<prompts::Message> said);
    void endRun();

    CMainFrame& m_frame;
    QTimer m_ticks;
    QTimer m_closingPoll;
    /// Served, but still queued.
    QString m_servedPath;
    /// A message box that is shown while a record is served runs the timers.
    bool m_serving = false;
    bool m_running = false;
    /// The run has been told that it waits for the printer.
    bool m_toldWaiting = false;
    /// It has been told of a record, which the printer's return does not withdraw.
    bool m_toldOther = false;
};

} // namespace zek::sarvex
