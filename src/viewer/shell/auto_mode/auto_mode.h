// Prints the queued records without an operator, one every two and a half seconds, and then closes the viewer.
#pragma once

#include <QObject>
#include <QTimer>

namespace zek::sarvex {

class CMainFrame;

/// While the default printer is not ready, the records stay queued and the viewer waits. A record leaves the queue
/// once it is printed, or when it cannot be read; one that was opened but not printed stays, and ends the run. What
/// holds the run up or leaves a record unprinted is told once to whoever reads the run.
class AutoMode : public QObject {
    Q_OBJECT

public:
    explicit AutoMode(CMainFrame& frame);

    void start();
    /// Switches auto mode off for everyone, and closes the viewer once nothing is being printed.
    void stop();
    /// Ends the ticks, and takes the record that was served last out of the queue.
    void finish();

private:
    void tick();
    void closeUnlessBusy();
    void removeServedRecord();
    bool isBusy() const;
    void tell(const QString& text);

    CMainFrame& m_frame;
    QTimer m_ticks;
    QTimer m_closingPoll;
    /// Served, but still queued.
    QString m_servedPath;
    /// A message box that is shown while a record is served runs the timers.
    bool m_serving = false;
    /// The run has been told that it waits for the printer.
    bool m_toldWaiting = false;
    /// It has been told of a record, which the printer's return does not withdraw.
    bool m_toldOther = false;
};

} // namespace zek::sarvex
