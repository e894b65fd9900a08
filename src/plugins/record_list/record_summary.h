// The texts that describe a record, read from its file or asked of the recorder.
#pragma once

#include "device_comms/blocks/record_blocks.h"

#include <optional>

namespace zek::stackroom {

struct sRcdSummary {
    QString type;
    QString name; ///< The path of a local file.
    QString unitId;
    QString triggerTime;
    QString version;
    QString priority;
};

/// The newest record version that the console shows: 11, unless a setting raises it.
int GetRecordVersionLimit();

/// In local time: "Sun Sep 09 2001  01:46:40 .001".
QString FormatRecordTime(std::uint32_t seconds, std::uint32_t microseconds);
/// Empty for type flags without a name.
QString GetTypeText(int version, std::uint16_t typeFlags);

std::optional<sRcdSummary> readSummary(const QString& path);
/// A record of a version that is not supported gets only its version text.
sRcdSummary describeRemote(const QString& name, const linkwell::RecordSummary& reported);

} // namespace zek::stackroom
