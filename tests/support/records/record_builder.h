// Writes record files as the devices do, with the chunks that the record library itself only reads.
#pragma once

#include "record_file/format/channel_header.h"
#include "record_file/format/event_record.h"

#include <QByteArray>

#include <optional>
#include <span>
#include <vector>

namespace zek::test {

/// 2024-03-04 10:15:20 UTC, the time of a record unless a test sets another.
inline constexpr std::uint32_t SampleRecordSecond = 1'709'547'320;

struct Sampling {
    int rate = 5760; ///< Samples a second.
    int pretriggerCount = 0;
};

struct AnalogChannel {
    orsel::sRcdAnlgChanInfo header;
    std::vector<std::int16_t> samples;

    /// Chooses the scale so that the values fit with some headroom, and rounds them to samples.
    void setValues(std::span<const double> values);
};

struct DigitalChannel {
    orsel::sRcdDigChanInfo header;
    std::vector<std::int16_t> states;
};

struct TrendStretch {
    std::uint32_t startSecond = 0;
    AnalogChannel channel;
};

/// A record in memory, open to any change before it is written. `sample_records.h` has ready-made ones.
/// Counts and ranges in the headers are filled in on writing. `Compression::Raw` stores the samples as they are.
class RecordBuilder {
public:
    /// Any product but `Unknown` gets its name, and a serial number that holds it.
    RecordBuilder(orsel::Product product, orsel::RecordType type, int version = orsel::record_version::Latest);

    /// The channel gets the next number of its type, and a scale of 1. Like those below, the reference that is
    /// returned lasts until the next one is added.
    AnalogChannel& addAnalog(orsel::ChannelType type, const QString& name, std::vector<std::int16_t> samples,
                             Sampling sampling = {});
    DigitalChannel& addDigital(const QString& name, std::vector<std::int16_t> states, Sampling sampling = {});
    TrendStretch& addTrend(orsel::ChannelType type, const QString& name, std::uint32_t startSecond, int interval,
                           std::vector<std::int16_t> samples);
    /// An event that many seconds after the record's time; at 0 it is the trigger event.
    orsel::sRcdEvent& addEvent(double secondsAfterTrigger, const QString& logText, const QString& element = {});

    /// Writes the file and gives `path`. Throws `std::runtime_error` when it cannot.
    QString save(const QString& path) const;

    orsel::sRcdHeader header;
    orsel::sRcdIdent ident;
    orsel::sRcdTime time;
    std::vector<AnalogChannel> analogs;
    std::vector<DigitalChannel> digitals;
    std::vector<TrendStretch> trends;
    std::vector<std::uint32_t> times;     ///< The time channel of a trend log.
    std::vector<orsel::sRcdEvent> events; ///< Without any, the file has no event chunk.
    QByteArray settings;                  ///< Without any, the file has no settings chunk.
    bool processed = false;               ///< Whether the file has the marker of derived channels.
};

orsel::EventParameter integerParameter(std::int32_t value, const QString& format = QStringLiteral("%d"),
                                       orsel::Conversion conversion = orsel::Conversion::NO_CONV);
orsel::EventParameter floatParameter(float value, const QString& format = QStringLiteral("%.1f"));

} // namespace zek::test
