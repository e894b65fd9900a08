// What a template remembers of one trace: the channel that it shows, and how.
#pragma once

#include "platform/core/archive.h"
#include "record_file/format/channel_type.h"

#include <array>

namespace zek::sarvex {

class TraceInfo : public Serializable {
public:
    ZEK_DECLARE_CLASS()

    void Serialize(Archive& archive) override;

    QString channelName;
    /// The position of the record's IED name in `Template::iedNames`. A file may hold any value here.
    int recordIndex = 0;
    /// The channel's position among those of its type.
    int channelNumber = 0;
    /// `None` in the placeholder that stands for an empty graph.
    orsel::ChannelType channelType = orsel::ChannelType::None;
    /// The curve's colour index.
    int color = 0;
    /// In seconds.
    double xOffset = 0.0;
    /// See `fromColorRef`.
    std::uint32_t lineColor = 0;

    /// Not stored: a view has been built with this trace since the template was loaded.
    mutable bool mark = false;

private:
    std::array<std::int32_t, 3> m_reserved{};
    std::int16_t m_reserved4 = 1;
    std::int32_t m_reserved5 = 0;
    double m_reservedDouble = 0.0;
};

} // namespace zek::sarvex
