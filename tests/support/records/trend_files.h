// The trend and trend-event files that a recorder serves, named by the ten bytes that identify them.
#pragma once

#include "record_file/format/channel_header.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace zek::test {

class RecordBuilder;

/// The ten bytes that name a trend or trend-event file; an index of -1 is the events of a day.
struct TrendFileId {
    std::uint32_t seconds = 0;
    std::uint16_t signature = 0;
    std::int16_t index = 0;
    std::uint8_t folder = 0;
    std::uint8_t flags = 0;
};

/// Gives the record the identifier of that file, and the trend option that its flags carry.
void nameTrendRecord(RecordBuilder& record, const TrendFileId& id);
/// The bytes of the record as a file.
QByteArray builtContents(const RecordBuilder& record);

/// A day of one channel's trend from its first second, a sample a minute, named by its identifier; or only its first
/// minutes. The unit chooses the quantity: a load current in A, a line voltage in kV, or a frequency in Hz.
QByteArray trendContents(const TrendFileId& id, const QString& channelName, orsel::Unit unit = orsel::Unit::Amperes,
                         int minutes = 24 * 60);
/// A day's trend events, each that many seconds after its start, named by its identifier.
QByteArray eventContents(const TrendFileId& id, const std::vector<std::pair<double, QString>>& events);

} // namespace zek::test
