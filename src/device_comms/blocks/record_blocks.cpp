#include "device_comms/blocks/record_blocks.h"

#include "platform/core/text.h"

namespace zek::linkwell {

QString sRcdIdentifier::fileName() const
{
    return format("%08X%04X", seconds, fraction);
}

} // namespace zek::linkwell
