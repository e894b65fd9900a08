// Finds and decodes the chunks of an open record. Every failure throws `RecordFailure`.
#pragma once

#include "record_file/format/channel_header.h"
#include "record_file/format/event_record.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace zek::orsel {

class cAiffIO;
class ChunkIndex;

/// Borrows the file, its index and its header for the length of one operation.
class RecordReader {
public:
    RecordReader(cAiffIO& file, ChunkIndex& index, const HeaderBlock& block);

    /// The record type word; before version 4 it depends on the product, and even on the sample rate.
    RecordType recordType();
    std::optional<sRcdInfo> info();

    std::span<const Chunk> chunksOf(ChannelType type) const;
    std::vector<sRcdAnlgChanInfo> analogHeaders(ChannelType type);
    sRcdAnlgChanInfo analogHeader(ChannelType type, int number);
    std::vector<sRcdDigChanInfo> digitalHeaders();
    std::vector<sRcdTimeChanInfo> timeHeaders();

    ChannelSamples analogChannel(ChannelType type, int number) { return analogCodes(type, number).decoded(); }
    ChannelSamples digitalChannel(int number) { return digitalCodes(number).decoded(); }
    ChannelCodes analogCodes(ChannelType type, int number);
    ChannelCodes digitalCodes(int number);
    std::vector<double> timeChannel();

    std::vector<sRcdEvent> events();
    std::vector<sRcdEvent> trendEvents();
    QByteArray settings();
    /// The paths in the file list of a linked trend record.
    QStringList memberFiles();

    /// Nothing when the chunk is no trend channel or its header has the wrong size.
    std::optional<sRcdTrendChanInfo> trendHeader(const Chunk& chunk);
    /// The headers of the file's trend channel, up to the first that is unreadable or has another name.
    std::vector<sRcdTrendChanInfo> trendHeaders();
    QByteArray dataOf(const Chunk& chunk);

private:
    int version() const { return m_block.header.version; }
    const QByteArray& headerOf(const Chunk& chunk);
    int numberOf(const Chunk& chunk);
    bool numbersFrequencyAs14(ChannelType type) const;
    const Chunk& findChannel(ChannelType type, int number);
    std::vector<double> analogTimes(const sRcdAnlgChanInfo& header);
    std::optional<EvenTimes> analogEvenTimes(const sRcdAnlgChanInfo& header);
    std::optional<std::int16_t> noDataMarker(ChunkId id) const;

    cAiffIO& m_file;
    ChunkIndex& m_index;
    const HeaderBlock& m_block;
};

/// How an old header's type bits are read: 1 is a disturbance and 2 a trend log.
namespace old_type_bits {
inline constexpr std::uint16_t Disturbance = 1;
inline constexpr std::uint16_t TrendLog = 2;
} // namespace old_type_bits

} // namespace zek::orsel
