// What an export writes: the chosen channels of one group on their common time axis, and the user's settings.
#pragma once

#include "record_file/format/channel_header.h"

#include <QStringList>

#include <vector>

namespace zek::portico {

/// The unit of size limits and estimates.
constexpr std::int64_t KILO = 1024;

enum class GroupKind { HighSpeed, HighSpeedDerived, LowSpeed, SecondHighSpeed };

/// The channels of a record that share a sample rate.
struct ChannelGroup {
    int rate = 0;
    GroupKind kind = GroupKind::HighSpeed;
    QString label;

    /// "High Speed (5760/sec)"
    QString text() const { return QStringLiteral("%1 (%2/sec)").arg(label).arg(rate); }
};

struct ExportSettings {
    QString path;
    QString stationName;
    QString identification;
    QString headerText; ///< lines end in a line feed
    int version = 0;    ///< an index into the writer's versions
    int format = 0;     ///< an index into the writer's formats
    /// Negative start times are shifted to begin at zero.
    bool offsetToZero = false;
    std::optional<ChannelGroup> group;
    QStringList exportList;
};

struct Trace {
    QString name;
    std::vector<double> samples;

    /// 0 past the end.
    double at(std::size_t index) const { return index < samples.size() ? samples[index] : 0; }
};

struct AnalogTrace : Trace {
    orsel::sRcdAnlgChanInfo header;
};

struct DigitalTrace : Trace {
    bool isSet(std::size_t index) const { return at(index) > 0 || at(index) < 0; }
};

struct ExportData {
    std::vector<double> times;
    /// The times of trend channels are days, not seconds.
    bool timesAreDays = false;
    int sampleRate = 0;
    std::vector<AnalogTrace> analog;
    std::vector<DigitalTrace> digital;

    std::int64_t sampleCount() const { return std::ssize(times); }
    std::int64_t columnCount() const { return std::ssize(analog) + std::ssize(digital); }
    /// What to add to every time.
    double timeOffset(bool offsetToZero) const
    {
        return offsetToZero && !times.empty() && times[0] < 0 ? -times[0] : 0;
    }
};

} // namespace zek::portico
