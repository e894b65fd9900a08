// The two lossless difference codecs of analog channels.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zek::orsel {

using Samples = std::vector<std::int16_t>;
using SampleSpan = std::span<const std::int16_t>;

/// A stream is a sequence of segments: raw samples to start from, a width, differences of that width and an escape
/// (only the top bit set). A segment of width 0 ends the stream. All arithmetic is modulo 65536.
class cSampleCodec {
public:
    virtual ~cSampleCodec() = default;

    /// Nothing when the channel is too short or the stream would be longer than the samples.
    virtual std::optional<QByteArray> Compress(SampleSpan samples) const = 0;

    /// Nothing when the stream is malformed, ends early or holds more than one sample beyond `expectedCount`.
    virtual std::optional<Samples> Uncompress(QByteArrayView stream, std::size_t expectedCount) const = 0;

    /// The width that holds `difference` and leaves the escape free.
    static int BitsFor(int difference);
};

/// Stores each sample as its difference from the one before.
class cDiffCodec final : public cSampleCodec {
public:
    std::optional<QByteArray> Compress(SampleSpan samples) const override;
    std::optional<Samples> Uncompress(QByteArrayView stream, std::size_t expectedCount) const override;
};

/// Stores each sample as its difference from the straight line through the two before.
class cDiff2Codec final : public cSampleCodec {
public:
    std::optional<QByteArray> Compress(SampleSpan samples) const override;
    std::optional<Samples> Uncompress(QByteArrayView stream, std::size_t expectedCount) const override;
};

} // namespace zek::orsel
