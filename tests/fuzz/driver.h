// Feeds a reader one damaged input after the other, and names the input at which it crashes, hangs or grabs memory.
#pragma once

#include "fuzz/mutator.h"

#include <functional>

namespace zek::test {

/// Calls `feed` once for each input, which it makes with the mutator alone: an input's number is its seed.
/// ZEK_FUZZ_FIRST and ZEK_FUZZ_COUNT choose the numbers; without them it is a short run from 0.
/// An exception that leaves `feed` fails the test.
void fuzz(const std::function<void(Mutator&)>& feed);

} // namespace zek::test
