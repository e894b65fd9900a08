#include "record_file/codec/sample_codec.h"

#include "record_file/codec/bit_stream.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace zek::orsel {
namespace {

constexpr int SampleBits = 16;
constexpr int WidthBits = 5;
/// A segment's width is estimated from this many differences.
constexpr std::size_t LookAhead = 5;
/// A segment ends after `NarrowingRun` differences in a row that each waste more than `ToleratedWaste` bits.
constexpr int ToleratedWaste = 2;
constexpr int NarrowingRun = 5;

// In the templates below, `Order` is 1 for first and 2 for second differences. It is also the number of raw samples
// that open a segment.

template <int Order>
constexpr int SegmentHeaderBits = Order* SampleBits + WidthBits;

template <int Order>
int differenceAt(SampleSpan samples, std::size_t index)
{
    if constexpr (Order == 1)
        return samples[index] - samples[index - 1];
    else
        return samples[index] - 2 * samples[index - 1] + samples[index - 2];
}

/// The width for the next few differences from `first` on. Those that only fit by wrapping round are left out.
template <int Order>
int MaxDeltaWidth(SampleSpan samples, std::size_t first)
{
    int largest = 0;
    for (std::size_t index = first; index < std::min(first + LookAhead, samples.size()); ++index) {
        const int magnitude = std::abs(differenceAt<Order>(samples, index));
        if (magnitude <= std::numeric_limits<std::int16_t>::max())
            largest = std::max(largest, magnitude);
    }
    return cSampleCodec::BitsFor(largest);
}

template <int Order>
class SegmentWriter {
public:
    explicit SegmentWriter(std::size_t sampleCount) : m_rawBits(static_cast<std::int64_t>(sampleCount) * SampleBits) {}

    void beginSegment(SampleSpan rawSamples, int width)
    {
        if (m_width != 0)
            m_stream.PutBits(m_width, escape());
        for (const std::int16_t sample : rawSamples)
            m_stream.PutBits(SampleBits, sample);
        m_stream.PutBits(WidthBits, width);
        m_width = width;
        m_wastefulRun = 0;
    }

    /// False, with nothing written, when the difference calls for a segment of another width.
    bool putDifference(int difference)
    {
        const auto wrapped = static_cast<std::int16_t>(difference);
        if (std::abs(wrapped) >= escape() || NeedNarrowing(wrapped))
            return false;
        m_stream.PutBits(m_width, wrapped);
        return true;
    }

    /// The bits that may still be written if the finished stream is to be no longer than the raw samples.
    std::int64_t budgetLeft() const { return m_rawBits - m_width - SegmentHeaderBits<Order> - m_stream.position(); }

    std::optional<QByteArray> finish()
    {
        if (budgetLeft() < 0)
            return std::nullopt;
        constexpr std::int16_t zeros[Order] = {};
        beginSegment(zeros, 0);
        return m_stream.bytes();
    }

private:
    int escape() const { return 1 << (m_width - 1); }

    bool NeedNarrowing(int difference)
    {
        m_wastefulRun = m_width - cSampleCodec::BitsFor(difference) > ToleratedWaste ? m_wastefulRun + 1 : 0;
        return m_wastefulRun >= NarrowingRun;
    }

    BitWriter m_stream;
    std::int64_t m_rawBits;
    int m_width = 0;
    int m_wastefulRun = 0;
};

/// `signBit` is the top bit of the field's width.
std::uint32_t SignExtend(std::uint32_t field, std::uint32_t signBit)
{
    return (field ^ signBit) - signBit;
}

template <int Order>
std::optional<Samples> decode(QByteArrayView stream, std::size_t expectedCount)
{
    // A sample takes at least one bit, so a false count cannot ask for much more memory than the file has bytes.
    const std::size_t capacity = std::min(expectedCount, static_cast<std::size_t>(stream.size()) * 8) + 1;
    Samples samples(capacity);
    std::size_t count = 0;

    BitReader reader(stream);
    while (reader.hasBits(SegmentHeaderBits<Order>)) {
        const std::uint32_t first = reader.GetBits(SampleBits);
        std::uint32_t value = Order == 2 ? reader.GetBits(SampleBits) : first;
        std::uint32_t slope = value - first;
        const auto width = static_cast<int>(reader.GetBits(WidthBits));
        if (width == 0) {
            samples.resize(count);
            return samples;
        }
        if (width > SampleBits || count + Order > capacity)
            return std::nullopt;
        if constexpr (Order == 2)
            samples[count++] = static_cast<std::int16_t>(first);
        samples[count++] = static_cast<std::int16_t>(value);

        const std::uint32_t escape = 1U << (width - 1);
        for (;;) {
            if (!reader.hasBits(width))
                return std::nullopt;
            const std::uint32_t field = reader.GetBits(width);
            if (field == escape)
                break;
            if (count == capacity)
                return std::nullopt;
            slope = (Order == 2 ? slope : 0) + SignExtend(field, escape);
            value += slope;
            samples[count++] = static_cast<std::int16_t>(value);
        }

        // A device that opens a segment on its last sample has to make up a second one.
        if (Order == 2 && count > expectedCount) {
            samples.resize(count - 1);
            return samples;
        }
    }
    return std::nullopt;
}

} // namespace

int cSampleCodec::BitsFor(int difference)
{
    const auto magnitude = static_cast<unsigned>(std::max(std::abs(difference), 1));
    return static_cast<int>(std::bit_width(magnitude)) + 1;
}

std::optional<QByteArray> cDiffCodec::Compress(SampleSpan samples) const
{
    constexpr std::size_t MinimumCount = 5;
    if (samples.size() < MinimumCount)
        return std::nullopt;

    SegmentWriter<1> writer(samples.size());
    writer.beginSegment(samples.first(1), MaxDeltaWidth<1>(samples, 1));
    for (std::size_t index = 1; index < samples.size(); ++index) {
        if (writer.budgetLeft() <= 0)
            return std::nullopt;
        if (!writer.putDifference(differenceAt<1>(samples, index)))
            writer.beginSegment(samples.subspan(index, 1), MaxDeltaWidth<1>(samples, index));
    }
    return writer.finish();
}

std::optional<Samples> cDiffCodec::Uncompress(QByteArrayView stream, std::size_t expectedCount) const
{
    return decode<1>(stream, expectedCount);
}

std::optional<QByteArray> cDiff2Codec::Compress(SampleSpan samples) const
{
    constexpr std::size_t MinimumCount = 8;
    if (samples.size() < MinimumCount)
        return std::nullopt;

    // A segment that opens here is sized for the last sample, which could not open one of its own.
    const std::size_t forcedBreak = samples.size() - 3;

    SegmentWriter<2> writer(samples.size());
    writer.beginSegment(samples.first(2), MaxDeltaWidth<2>(samples, 2));
    for (std::size_t index = 2; index < samples.size();) {
        if (writer.budgetLeft() <= 0)
            return std::nullopt;
        if (index != forcedBreak && writer.putDifference(differenceAt<2>(samples, index))) {
            ++index;
            continue;
        }
        if (index + 2 > samples.size())
            return std::nullopt;
        writer.beginSegment(samples.subspan(index, 2), MaxDeltaWidth<2>(samples, index + 2));
        index += 2;
    }
    return writer.finish();
}

std::optional<Samples> cDiff2Codec::Uncompress(QByteArrayView stream, std::size_t expectedCount) const
{
    return decode<2>(stream, expectedCount);
}

} // namespace zek::orsel
