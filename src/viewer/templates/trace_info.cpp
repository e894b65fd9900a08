#include "viewer/templates/trace_info.h"

#include <utility>

namespace zek::sarvex {

ZEK_DEFINE_CLASS(TraceInfo, 2, true);

void TraceInfo::Serialize(Archive& archive)
{
    const int schema = archive.objectSchema();

    auto storedType = static_cast<std::int32_t>(channelType);
    archive.io(channelName, channelNumber, storedType);
    // A number that does not fit must not wrap around to the type of some other channel.
    channelType = std::in_range<std::uint16_t>(storedType) ? orsel::ChannelType(storedType) : orsel::ChannelType::None;

    archive.io(m_reserved[0], m_reserved[1], m_reserved[2], color, m_reserved4, m_reserved5);
    if (schema >= 1) {
        archive.io(recordIndex);
    }
    if (schema >= 2) {
        archive.io(xOffset, m_reservedDouble, lineColor);
    }
}

} // namespace zek::sarvex
