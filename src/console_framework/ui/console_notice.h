// The notices that the device services and the plug-ins post to the console's main window.
#pragma once

#include <QEvent>

class QWidget;

namespace zek::keelson {

enum class ConsoleNotice {
    LinkLost = 5,
    DisconnectBeforeExit = 6,
    // After each of these the recorder reboots.
    SampleRateChanged = 7,
    UtilitiesChanged = 8,
    CooperativeModeChanged = 9,
};

class ConsoleNoticeEvent : public QEvent {
public:
    static constexpr Type eventType = Type(User + 101);

    explicit ConsoleNoticeEvent(ConsoleNotice what) : QEvent(eventType), notice(what) {}

    const ConsoleNotice notice;
};

/// The program's main window; null while there is none.
QWidget* mainWindow();
/// The main window gets the notice from the event loop. Without a main window it is dropped.
void postConsoleNotice(ConsoleNotice notice);

} // namespace zek::keelson
