// The console's main window: the workbook of frames, the status bar and the close sequence.
#pragma once

#include "platform/ui/workbook.h"

#include <QTimer>

class QLabel;

namespace zek::bridgedeck {

class cSelectIEDChild;

class cBridgedeckFrame : public Workbook {
    Q_OBJECT

public:
    explicit cBridgedeckFrame(CommandTarget* application);

    /// The text about the current device.
    void SetStatusText(const QString& text);
    void SetConnectionText(const QString& text);
    /// Where the device services show what they are doing.
    QLabel* connectionPane() const { return m_connectionPane; }

    /// While this is off, requests to close the window are ignored.
    void EnableClose(bool enable) { m_closeEnabled = enable; }
    /// Starts the close sequence from the event loop.
    void requestClose();
    /// An exit has been asked and waits for a request that runs, or for the box that tells how it ended.
    bool isExitWaiting() const { return m_exitWaiting; }

protected:
    /// Once no request runs and no box is up, disconnects and asks the plug-ins' frames to close; the last of them
    /// to go repeats the request.
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    /// False when a frame keeps the console open.
    bool askToSaveBeforeExit(const cSelectIEDChild& deviceList);
    void createStatusBar();
    void restorePlacement();
    void savePlacement() const;

    QLabel* m_devicePane = nullptr;
    QLabel* m_connectionPane = nullptr;
    bool m_closeEnabled = true;
    bool m_exitWaiting = false;
    bool m_askingToSave = false;
    /// Tries the exit that waits again.
    QTimer m_exitRetry;
};

} // namespace zek::bridgedeck
