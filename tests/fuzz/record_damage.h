// Damages a record file inside its chunks, so that the damage is met deep inside the reader rather than at the door.
#pragma once

#include "fuzz/mutator.h"

namespace zek::test {

/// Damages one chunk or more and keeps the lengths around each true; the check word is true or 0, since any other
/// would end the reading at once.
QByteArray damageRecord(const QByteArray& record, Mutator& mutator);

} // namespace zek::test
