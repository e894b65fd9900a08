// Reads the data files of a COMTRADE record, a block at a time, into one column of codes or states for each channel.
#pragma once

#include "platform/core/prompts.h"
#include "record_info/comtrade/comtrade_column.h"
#include "record_info/comtrade/comtrade_configuration.h"

#include <span>
#include <string_view>

class QIODevice;

namespace zek::brevet {

class ComtradeSamples {
public:
    /// Reserves no more than data files of that many bytes can hold.
    ComtradeSamples(const ComtradeConfiguration& configuration, qint64 dataBytes, prompts::Progress& progress);

    /// Both go on where the previous file ended, and stop at the last sample. They throw `YException`.
    void readASCII(QIODevice& file);
    void readBinary(QIODevice& file);

    int count() const { return m_evenTimes.isEmpty() ? int(m_times.size()) : m_evenTimes.size(); }
    /// With a rate above 0 for every span, the rates time the samples, each span's after the one before, and the time
    /// stamps only count as a check: some recorders write stamps of a counter that wraps. Without, the stamps do.
    StampDeviation timeByRates(std::span<const YRecord::SampleInfo> rates);
    /// Gives the samples away: seconds, and secondary values in base units with NaN for a missing one.
    void moveInto(YRecord& record);

private:
    /// Each sample's time from the first, and the rate that times it.
    struct Timing {
        std::vector<double> times;
        std::vector<double> rateAt;
    };
    /// Which rate times the step from the last sample of one rate to the first of the next.
    enum class StepIntoRate { AtNewRate, AtRateBefore };
    static Timing timingOf(std::span<const YRecord::SampleInfo> rates, int sampleCount, StepIntoRate step);
    /// The largest distance of a stamp from its time, in samples.
    double strayingOf(const Timing& timing) const;

    qsizetype binaryRowSize() const;
    /// Throws unless every stamp is there and none goes back, as stamps must be that time the samples alone.
    void requireClock() const;

    /// The rows that `text` holds whole, up to the last sample; `isLastBlock` where nothing follows in the file.
    void addTextRows(std::string_view text, bool isLastBlock);
    void parseTextRows(const std::vector<std::string_view>& rows);
    /// The time stamp's ticks and the channels' fields after the first, `stride` apart.
    void parseTextRow(std::string_view row, int index, std::span<double> fields, std::size_t stride) const;
    void addBinaryRows(const char* rows, int rowCount);
    /// Reads binary stamps as signed where only that makes them rise from a first one below 0.
    void takeStampsOfSignedWriters();

    prompts::Progress& m_progress;
    int m_lastSample = 0;
    /// The number of the first binary row: 1, or 0 for the recorders that count from there.
    int m_firstNumber = 1;
    bool m_hasBinaryStamps = false;
    double m_secondsPerTick;
    /// The times when one rate gives them all: they take no memory.
    SampleArray m_evenTimes;
    int m_analogCount = 0;
    std::vector<double> m_times;
    std::vector<ComtradeColumn> m_channels;
    /// The analog fields of a text row that stand for a missing sample.
    std::vector<double> m_missingFields;
    /// The fields of a block of text rows, kept for the next block.
    std::vector<double> m_fields;
};

} // namespace zek::brevet
