// The configuration file of a COMTRADE record.
#pragma once

#include "toolkit/graph/data/y_record.h"

#include <QString>

#include <optional>
#include <vector>

namespace zek::brevet {

enum class ComtradeRevision { Of1991 = 0, Of1996 = 1, Of1997 = 2, Of1999 = 3 };

struct ComtradeConfiguration {
    /// Throws `YException` at the first line that is missing or makes no sense.
    static ComtradeConfiguration parse(const QString& text);

    int analogCount() const { return int(channels.size()) - digitalCount; }
    /// The number of the last sample.
    int expectedSamples() const { return rates.empty() ? 0 : rates.back().end; }
    bool isBinary() const;

    QString station;
    QString id;
    QString revisionText;
    ComtradeRevision revision = ComtradeRevision::Of1991;
    /// Analog first, without samples. `scale` and `offset` are the file's a and b.
    std::vector<YRecord::Trace> channels;
    int digitalCount = 0;
    /// The number of the line that counts the channels.
    int countsLine = 0;
    /// The line as written, and its number; 0 when the line is empty.
    QString frequency;
    double lineFrequency = 0;
    std::vector<YRecord::SampleInfo> rates;
    QString firstSampleStamp;
    QString triggerStamp;
    QString fileType;
    double timeMultiplier = 1;
};

/// How far the time stamps stray from the times that the rates give.
struct StampDeviation {
    /// The largest distance, in samples of the rate at that sample; 0 unless some sample strays by more than one.
    double samples = 0;
    /// The same distance in seconds.
    double seconds = 0;
    /// The number of the first sample that strays by more than one sample; 0 for none.
    int firstSample = 0;
    /// Neither a rate nor the stamps time the samples: they all lie at one time.
    bool isUntimed = false;
};

/// Primary over secondary; the configuration refuses a term that is not above 0, and one left empty is 1.
double transformerRatio(const YRecord::Trace& channel);
/// What turns a channel's scaled number into its secondary value in the base unit.
double toSecondaryFactor(const YRecord::Trace& channel);

/// Seconds between two time stamps are the difference of both parts.
struct ComtradeStamp {
    std::int64_t seconds = 0;
    double fraction = 0;
};
/// Nothing for a text that is no date and time, or of a short year from 1999 on. A year in full is written after day
/// and month, a short one after month and day; the revision decides only for a year of another length.
std::optional<ComtradeStamp> parseStamp(const QString& text, ComtradeRevision revision, bool isOrderTurned = false);
/// A record's two stamps, read in one order of day and month.
struct ComtradeStamps {
    std::optional<ComtradeStamp> firstSample;
    std::optional<ComtradeStamp> trigger;
    /// The dates were read day first.
    bool isDayFirst = true;
    /// Both stamps give dates in either order, and the dates differ between the orders.
    bool readsBothWays = false;
    /// Of two such readings, only the one taken puts the trigger inside the record.
    bool isOrderTold = false;
};
/// Both stamps in the order that their years tell, or in the other where only that gives each a date: a day above
/// 12 shows how the writer ordered both. Where both orders give dates and the record lasts `duration` seconds, the
/// order that alone puts the trigger between the first sample and the last one is taken.
ComtradeStamps stampsOf(const ComtradeConfiguration& configuration, std::optional<double> duration = std::nullopt);
/// Says how dates that read both ways were read; empty for dates that read one way.
QString dateOrderRemark(const ComtradeStamps& stamps);

/// The numbers of a date and time line as written, before the revision orders day and month.
struct StampFields {
    int first = 0;
    int second = 0;
    int year = 0;
    int yearDigits = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    /// Of a second, to as many digits as the line gives.
    double fraction = 0;
};
struct StampReading {
    StampFields fields;
    /// Why the line is no date and time, after the words naming it; empty for one that is.
    QString reason;
};
StampReading readStampFields(const QString& text);

} // namespace zek::brevet
