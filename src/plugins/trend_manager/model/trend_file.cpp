#include "plugins/trend_manager/model/trend_file.h"

namespace zek::drifter {

FileKey FileKey::of(const linkwell::sTrendChanRcdId& id)
{
    return {std::uint64_t(id.seconds) << 32 | std::uint64_t(id.fraction) << 16 | std::uint16_t(id.trend),
            std::uint16_t(id.sequence << 8 | id.flags)};
}

void TrendFile::adoptLocal(const QString& path, const LocalHeader& header)
{
    localPath = path;
    localSize = header.size;
    if (!header.channelName.isEmpty())
        channelName = header.channelName;
    if (header.hasTimes) {
        start = header.start;
        end = header.end;
    }
}

} // namespace zek::drifter
