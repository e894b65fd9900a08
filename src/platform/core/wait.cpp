#include "platform/core/wait.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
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

Milliseconds scaled(Milliseconds duration)
{
    if (duration == noTimeout || duration <= 0ms)
        return duration;
    return std::max(1ms, duration / std::max(1, qEnvironmentVariableIntValue("ZEK_TIME_SCALE")));
}

Milliseconds onSuiteClock(Milliseconds passed)
{
    return passed * std::max(1, qEnvironmentVariableIntValue("ZEK_TIME_SCALE"));
}

} // namespace zek
