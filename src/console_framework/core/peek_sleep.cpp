#include "console_framework/core/peek_sleep.h"

#include "platform/core/wait.h"

namespace zek::keelson {

void PeekSleep(unsigned long milliseconds)
{
    pause(Milliseconds(milliseconds));
}

} // namespace zek::keelson
