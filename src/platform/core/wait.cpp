#include "platform/core/wait.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <thread>

namespace zek {
namespace {

constexpr Milliseconds pollInterval = 20ms;
thread_local int depth = 0;

} // namespace

bool waitUntil(const std::function<bool()>& condition, Milliseconds timeout, UserInput input)
{
    if (condition())
        return true;

    const QScopedValueRollback nested(depth, depth + 1);
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds limit = scaled(timeout);
    const auto timeLeft = [&] {
        return limit - std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start);
    };

    QEventLoop::ProcessEventsFlags flags = QEventLoop::WaitForMoreEvents;
    flags.setFlag(QEventLoop::ExcludeUserInputEvents, input == UserInput::Hold);
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    do {
        const Milliseconds slice = std::clamp(timeLeft(), 0ms, pollInterval);
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            wakeUp.start(slice);
            dispatcher->processEvents(flags);
        } else {
            std::this_thread::sleep_for(slice);
        }
        if (condition())
            return true;
    } while (timeLeft() > 0ms);
    return false;
}

void pause(Milliseconds duration, UserInput input)
{
    waitUntil([] { return false; }, duration, input);
}

int waitDepth()
{
    return depth;
}

namespace {

/// ZEK_TIME_SCALE when it is a whole number in digits from 1 on; 1 otherwise, with a warning, so that "0x10" or
/// "2x" does not shorten every wait by some factor that nobody wrote.
int timeScale()
{
    const QByteArray text = qgetenv("ZEK_TIME_SCALE");
    int scale = 1;
    if (text.isEmpty())
        return scale;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), scale);
    if (text.front() >= '1' && text.front() <= '9' && error == std::errc() && end == text.end())
        return scale;
    static QByteArrayList told;
    if (!told.contains(text)) {
        told.append(text);
        qWarning("ZEK_TIME_SCALE is \"%s\", which is no whole number from 1 on: waits keep their length",
                 text.constData());
    }
    return 1;
}

} // namespace

Milliseconds scaled(Milliseconds duration)
{
    if (duration == noTimeout || duration <= 0ms)
        return duration;
    return std::max(1ms, duration / timeScale());
}

Milliseconds onSuiteClock(Milliseconds passed)
{
    return passed * timeScale();
}

} // namespace zek
