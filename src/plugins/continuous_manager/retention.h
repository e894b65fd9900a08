// The recorder's continuous-recording status as the status view shows it, and the period that a request asks for.
#pragma once

#include "device_comms/services/cdr.h"

#include <QStringList>

#include <optional>

namespace zek::longtape {

/// Older recorders keep no continuous recording.
inline constexpr int firstContinuousVersion = 204;
inline constexpr char managerCaption[] = "Continuous Disturbance Recording";
inline constexpr char continuousExtension[] = ".vrc";

/// A request as the user types it, in local time.
struct RequestFields {
    int year = 2008;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int minutes = 1; ///< The length.

    bool operator==(const RequestFields&) const = default;
};

struct StatusDisplay {
    /// Nothing leaves the text as it was, for a state that has no name.
    std::optional<QString> state;
    QString from;
    QString to;
    /// "1-4"; empty while no request can be made.
    QString range;
    /// The longest length that a request may have, in minutes; 0 while none can be made.
    int maxMinutes = 0;
    /// The latest period of the longest length.
    RequestFields defaults;

    bool allowsRequest() const { return maxMinutes > 0; }
};

/// `info` is what the recorder said, or its stand-in when it said nothing: disabled, without a period.
StatusDisplay describeStatus(int commVersion, bool connected, const linkwell::sCdrInfo& info);

/// What a request of the fields sends, or nothing when the start is no moment of the calendar or the period does not
/// lie within the retention period.
std::optional<linkwell::sICCdrRecRequest> requestFor(const RequestFields& fields, const linkwell::sCdrInfo& info);

/// The names under which the files of one request are kept: the start of each, the length asked for in minutes, and
/// a number when there are several.
QStringList localNames(const std::vector<linkwell::sICCdrData::File>& files, int minutes);

} // namespace zek::longtape
