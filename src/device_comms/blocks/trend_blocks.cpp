#include "device_comms/blocks/trend_blocks.h"

#include "platform/core/text.h"

namespace zek::linkwell {

QString sTrendDirId::folderName() const
{
    return format("%08Xdir%02d", stamp, int(number));
}

QString sTrendChanRcdId::fileName() const
{
    const QString channel = isEventFile() ? "FFFF" : format("%04d", trend);
    return format("%08X%04X%s%02d%02X", seconds, fraction, channel, int(sequence), int(flags));
}

QString sTrendChanRcdId::localFileName() const
{
    return fileName() + (isEventFile() ? ".vre" : ".vrt");
}

} // namespace zek::linkwell
