// The key by which a record on a recorder and its copies on the PC are known to be the same.
#pragma once

#include "device_comms/blocks/record_blocks.h"

namespace zek::stackroom {

inline constexpr char recordExtension[] = ".vrr";

/// The recorder's identifier of a record. All names are in local time, and none is ever parsed back.
struct cRcdTime : linkwell::sRcdIdentifier {
    /// For a record that carries no identifier.
    static cRcdTime fromTime(std::uint32_t seconds, std::uint32_t microseconds);

    /// -1, 0 or 1. The seconds count as signed.
    static int Compare(const cRcdTime& a, const cRcdTime& b);
    struct NewestFirst {
        bool operator()(const cRcdTime& a, const cRcdTime& b) const { return Compare(a, b) > 0; }
    };

    /// How a record on the recorder is listed: "SUB12-2001-09-09-01:46:40.001.vrr".
    QString FormatName(const QString& unitPrefix) const;
    /// The name of its copy on the PC: "2001-09-09-01.46.40.001F2.vrr".
    QString GetLocalName() const;
};

} // namespace zek::stackroom
