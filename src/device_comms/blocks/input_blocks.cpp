#include "device_comms/blocks/input_blocks.h"

#include "platform/core/bytes.h"

namespace zek::linkwell {

QString sMeterChanDef::stateText(bool set) const
{
    constexpr int textWidth = 9;
    ByteReader reader(QByteArrayView(detail.data(), std::ssize(detail)));
    reader.skip(set ? 0 : textWidth);
    return reader.text(textWidth);
}

float sMeterChanDef::offset() const
{
    return ByteReader(QByteArrayView(detail.data(), std::ssize(detail))).f32();
}

} // namespace zek::linkwell
