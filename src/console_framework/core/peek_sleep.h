// A pause during which windows keep working.
#pragma once

namespace zek::keelson {

void PeekSleep(unsigned long milliseconds);

} // namespace zek::keelson
