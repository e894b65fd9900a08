// Reading trend files and linked trend records.
#include "record_file/codec/channel_coding.h"
#include "record_file/quorra.h"
#include "record_file/record_reader.h"
#include "record_file/trend/linked_trend.h"
#include "record_file/trend/trend_window.h"

#include <limits>

namespace zek::orsel {
namespace {

void addPoints(ChannelSamples& points, const TrendSlice& slice, const sRcdAnlgChanInfo& header, const Samples& stored)
{
    if (slice.gapAt) {
        points.times.push_back(toDays(*slice.gapAt));
        points.values.push_back(std::numeric_limits<double>::quiet_NaN());
    }
    for (std::int64_t index = slice.first; index < slice.first + slice.count; ++index) {
        points.times.push_back(toDays(slice.stretch.timeOf(index)));
        points.values.push_back(stored[static_cast<std::size_t>(index)] * header.scale + header.offset);
    }
}

} // namespace

std::optional<TrendChannelRange> cQuorra::ReadTrendChanInfo()
{
    return read([&] {
        const std::vector<sRcdTrendChanInfo> headers = reader().trendHeaders();
        if (headers.empty())
            throw RecordFailure{RecordError::ChannelNotFound};
        return TrendChannelRange{headers.front(), headers.back()};
    });
}

std::optional<sRcdTrendChanInfo> cQuorra::ReadCurrentTrendHeader(std::size_t& cursor)
{
    return read([&] {
        if (cursor < chunks().size() && chunks()[cursor].id == chunk_id::Header)
            ++cursor;
        if (cursor >= chunks().size())
            throw RecordFailure{RecordError::CannotRead};
        const std::optional<sRcdTrendChanInfo> header = reader().trendHeader(chunks()[cursor++]);
        if (!header)
            throw RecordFailure{RecordError::ChannelNotFound};
        return *header;
    });
}

std::vector<sRcdTrendChanInfo> cQuorra::trendHeadersOf(ChannelType type)
{
    std::vector<sRcdTrendChanInfo> headers;
    attempt([&] {
        switchTo(AiffMode::Read);
        for (const Chunk& chunk : reader().chunksOf(type)) {
            std::optional<sRcdTrendChanInfo> header = reader().trendHeader(chunk);
            if (!header)
                break;
            headers.push_back(std::move(*header));
        }
    });
    return headers;
}

std::optional<std::vector<sRcdEvent>> cQuorra::ReadTrendEvents()
{
    return read([&] {
        std::vector<sRcdEvent> events = reader().trendEvents();
        if (events.empty())
            throw RecordFailure{RecordError::ChunkNotFound};
        return events;
    });
}

int cQuorra::GetTrendData(const OleDate& from, const OleDate& to, ChannelType type, TrendSeries& series)
{
    attempt([&] {
        switchTo(AiffMode::Read);
        if (version() < record_version::LongNames || m_type != RecordType::Trend)
            throw RecordFailure{RecordError::InappropriateCall};

        TrendWindow window(localMillisecondsOf(from), localMillisecondsOf(to), localMillisecondsOf(series.last));
        RecordReader source = reader();
        for (const Chunk& chunk : source.chunksOf(type)) {
            const std::optional<sRcdTrendChanInfo> header = source.trendHeader(chunk);
            if (!header)
                break;
            const TrendStretch stretch = stretchOf(*header);
            if (const std::optional<TrendSlice> slice = window.take(stretch)) {
                const Samples stored = uncompressAnalog(header->channel, source.dataOf(chunk));
                addPoints(series.samples, *slice, header->channel, stored);
                series.last = OleDate(toDays(stretch.end()));
            }
            series.header = header->channel;
            series.header.sampleCount = static_cast<std::uint32_t>(series.samples.values.size());
        }
    });
    return 0;
}

int cQuorra::GetTrendData(const OleDate& from, const OleDate& to, ChunkId id, TrendSeries& series)
{
    const ChannelType type =
        id < ChannelTypeCount ? static_cast<ChannelType>(id) : channelTypeOf(id).value_or(ChannelType::None);
    return GetTrendData(from, to, type, series);
}

const LinkedTrend& cQuorra::linkedTrend()
{
    if (!m_linkedTrend)
        m_linkedTrend =
            std::make_unique<LinkedTrend>(m_callerTag, reader().memberFiles(), m_block.header.trendPeriod());
    return *m_linkedTrend;
}

bool cQuorra::ReadFileStrings()
{
    return read([&] { return !linkedTrend().groups().empty(); }).value_or(false);
}

std::optional<std::vector<sNamedTrendChanInfo>> cQuorra::GetNamedChanHdrs(std::optional<ChannelType> type)
{
    return read([&] {
        if (m_type != RecordType::LinkedTrend || version() < record_version::TypeBits)
            throw RecordFailure{RecordError::InappropriateCall};
        return linkedTrend().namedHeaders(type);
    });
}

std::optional<sNamedTrendChanInfo> cQuorra::GetNamedChanHdrs(ChannelType type, int number)
{
    return read([&] {
        if (m_type != RecordType::LinkedTrend || version() < record_version::TypeBits)
            throw RecordFailure{RecordError::InappropriateCall};
        return linkedTrend().group(type, number).namedHeader();
    });
}

} // namespace zek::orsel
