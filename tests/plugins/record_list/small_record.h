// The smallest record that lists, combines and has something to summarise.
#pragma once

#include "plugins/record_list/record_key.h"
#include "support/records/record_builder.h"

namespace zek::stackroom {

/// Sunday 2001-09-09 01:46:40 UTC.
inline constexpr std::uint32_t baseSecond = 1'000'000'000;

/// A fault record of 1 ms past that many seconds after `baseSecond`.
inline cRcdTime faultKey(int secondsLater = 0)
{
    return {{baseSecond + secondsLater, 0x0044}};
}

inline test::RecordBuilder smallRecord(const cRcdTime& key, int sampleRate = 5760)
{
    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Fault);
    record.header.setIdentifier({key.seconds, key.fraction});
    record.header.priority = 3;
    record.ident.unitId = "SUB12";
    record.ident.systemFrequency = 60;
    record.time = {.seconds = key.seconds, .microseconds = std::uint32_t(key.milliseconds() * 1000), .irigSync = 1};
    record.addAnalog(orsel::ChannelType::FaultAnalog, "VA", std::vector<std::int16_t>(400, 7), {sampleRate, 0});
    record.addEvent(0, "Trigger");
    record.processed = true;
    return record;
}

} // namespace zek::stackroom
