// The 892 bytes in which the registry keeps a device definition.
#pragma once

#include "console_framework/core/ied_def_data.h"

#include <QByteArray>

#include <optional>

namespace zek::keelson {

/// Everything but the name, which names the registry value.
QByteArray encodeDeviceRecord(const sIEDDef& device);
/// Nothing for another size or format version.
std::optional<sIEDDef> decodeDeviceRecord(const QByteArray& record);

} // namespace zek::keelson
