// A small continuous recording, and a recorder that serves copies of it.
#pragma once

#include "support/records/record_builder.h"

#include <QDateTime>

namespace zek::longtape {

/// That moment in the test's time zone, which is UTC unless the test sets another.
inline std::uint32_t localSeconds(int year, int month, int day, int hour, int minute, int second = 0)
{
    return std::uint32_t(QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

inline test::RecordBuilder continuousRecord(std::uint32_t seconds)
{
    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Continuous);
    record.header.setIdentifier({seconds, 0});
    record.ident.unitId = "SUB12";
    record.ident.systemFrequency = 60;
    record.time = {.seconds = seconds, .microseconds = 0, .irigSync = 1};
    record.addAnalog(orsel::ChannelType::FaultAnalog, "VA", std::vector<std::int16_t>(200, 3), {1920, 0});
    return record;
}

} // namespace zek::longtape
