// How a recorder names, lists and summarises its disturbance records.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <vector>

namespace zek::linkwell {

enum class RecordKind : std::uint16_t { Other = 0, HighSpeed = 1, LowSpeed = 2, Combined = 3 };

struct sRcdIdentifier {
    std::uint32_t seconds = 0; ///< Since 1970, UTC; 0 is no record.
    std::uint16_t fraction = 0;

    int milliseconds() const { return fraction >> 6; }
    RecordKind kind() const { return RecordKind(fraction >> 2 & 3); }
    /// 0 for the master of a cooperative group, 1 to 3 for its other members.
    int member() const { return fraction & 3; }
    /// The name of the record's file on the recorder.
    QString fileName() const;

    auto operator<=>(const sRcdIdentifier&) const = default;
};

struct sIEDTime {
    std::uint32_t seconds = 0; ///< Since 1970, UTC.
    std::uint32_t microseconds = 0;
    std::uint32_t reserved = 0;
    std::uint16_t reservedWord = 0;
};

/// One page of the recorder's list of records.
struct RecordPage {
    static constexpr float unknownStorageLevel = -1.0F;

    std::vector<sRcdIdentifier> ids;
    int remaining = 0;                        ///< Records that follow this page.
    float storageLevel = unknownStorageLevel; ///< Percent; older recorders do not report it.
};

struct RecordSummary {
    QString name;
    sIEDTime time;
    std::uint16_t type = 0;
    std::uint16_t version = 0;
    std::uint16_t priority = 0;
};

} // namespace zek::linkwell
