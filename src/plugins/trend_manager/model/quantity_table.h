// The trend quantities that a channel name can end in, and the names of the channel types of a trend file.
#pragma once

#include <QString>

#include <optional>

namespace zek::drifter {

/// A quantity's place in the listing order and its short display name.
struct TrendQuantity {
    int index = -1;
    QString displayName;
};

/// Matched exactly, case and all: "Va_shl" gives index 3 and "VaHar".
std::optional<TrendQuantity> findQuantity(QStringView key);

/// The short name of a record channel type, such as "TRD Anlg DC" for 25; the number itself for a type beyond the
/// table.
QString channelTypeName(int type);

} // namespace zek::drifter
