// Waiting in the event loop, so that windows repaint and sockets are served meanwhile.
#pragma once

#include <chrono>
#include <functional>

namespace zek {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

enum class UserInput { Deliver, Hold };

/// Runs the calling thread's event loop until the condition holds (true) or the time is up (false). The condition is
/// tested after every event, and every few tens of milliseconds for causes that raise none.
bool waitUntil(const std::function<bool()>& condition, Milliseconds timeout, UserInput input = UserInput::Deliver);
void pause(Milliseconds duration, UserInput input = UserInput::Deliver);

constexpr Milliseconds noTimeout = Milliseconds::max();

/// How many waits are running on this thread, one inside the other.
int waitDepth();

/// A duration on the suite's clock, which ZEK_TIME_SCALE=N makes N times as fast for tests. Waits apply it
/// themselves; give it to a QTimer.
Milliseconds scaled(Milliseconds duration);
/// The other way round: how long a time that has passed is on the suite's clock, as a user is told it.
Milliseconds onSuiteClock(Milliseconds passed);

} // namespace zek
