#include "record_file/codec/bit_stream.h"
#include "record_file/codec/channel_coding.h"
#include "record_file/record_error.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zek::orsel {
namespace {

sRcdAnlgChanInfo headerFor(const Samples& samples, Compression code)
{
    sRcdAnlgChanInfo header;
    header.compression = code;
    header.scale = 1;
    header.sampleCount = static_cast<std::uint32_t>(samples.size());
    return header;
}

RecordError failureOf(auto operation)
{
    try {
        operation();
    } catch (const RecordFailure& failure) {
        return failure.error;
    }
    return RecordError::None;
}

QByteArray streamOf(std::initializer_list<std::pair<int, int>> widthsAndValues)
{
    BitWriter writer;
    for (const auto& [width, value] : widthsAndValues)
        writer.PutBits(width, value);
    return writer.bytes();
}

TEST(Codec, WritesKnownStreams)
{
    EXPECT_EQ(cDiffCodec().Compress(Samples{100, 101, 103, 102, 100, 97, 96, 96}),
              QByteArray::fromHex("640023BA7B10000000"));
    EXPECT_EQ(cDiffCodec().Compress(Samples(1000, 7)).value().size(), 256);
    // The break before the last three samples is made although nothing calls for it.
    EXPECT_EQ(cDiff2Codec().Compress(Samples(12, 5)), streamOf({{16, 5},
                                                                {16, 5},
                                                                {5, 2},
                                                                {14, 0},
                                                                {2, 2},
                                                                {16, 5},
                                                                {16, 5},
                                                                {5, 2},
                                                                {2, 0},
                                                                {2, 2},
                                                                {16, 0},
                                                                {16, 0},
                                                                {5, 0}}));
}

TEST(Codec, StoresRawWhatDoesNotShrinkWithItsWholeRange)
{
    for (const Samples& samples : {Samples{4, -3, 2, 9}, Samples{0, 30000, -20000, 9000, -31000, 5, -32768, 32767}}) {
        sRcdAnlgChanInfo header = headerFor(samples, Compression::RequestFirstDifference);
        EXPECT_EQ(compressAnalog(header, samples), rawBytes(samples));
        EXPECT_EQ(header.compression, Compression::Incompressible);
        EXPECT_EQ(header.minimum, std::ranges::min(samples));
        EXPECT_EQ(header.maximum, samples.back());
    }
}

TEST(Codec, LosesNothingOfNoisyWavesWithJumps)
{
    std::mt19937 random(1);
    int compressed = 0;
    for (int round = 0; round < 2000; ++round) {
        Samples samples(1 + random() % 120);
        const unsigned noise = 1U << (random() % 13);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const unsigned jump = random() % 25 == 0 ? 0x8000 : 0;
            samples[i] = static_cast<std::int16_t>(std::lround(3000 * std::sin(i / 15.0)) + random() % noise + jump);
        }
        for (const Compression code : {Compression::RequestFirstDifference, Compression::RequestSecondDifference}) {
            sRcdAnlgChanInfo header = headerFor(samples, code);
            const QByteArray stored = compressAnalog(header, samples);
            ASSERT_LE(header.storedByteCount, header.rawByteCount);
            ASSERT_EQ(uncompressAnalog(header, stored), samples);
            compressed += header.compression != Compression::Incompressible;
        }
    }
    EXPECT_GT(compressed, 2000);
}

TEST(Codec, DropsTheSurplusSampleOfADevicesLastSegment)
{
    const QByteArray stream = streamOf({{16, 1}, {16, 2}, {5, 2}, {2, 2}, {16, 3}, {16, 99}, {5, 2}, {2, 2}});
    EXPECT_EQ(cDiff2Codec().Uncompress(stream, 3), (Samples{1, 2, 3}));
}

TEST(Codec, RefusesDamagedData)
{
    const Samples samples(100, 1);
    sRcdAnlgChanInfo header = headerFor(samples, Compression::RequestFirstDifference);
    const QByteArray stream = compressAnalog(header, samples);
    const auto decoding = [&](const QByteArray& bytes) { return failureOf([&] { uncompressAnalog(header, bytes); }); };

    for (qsizetype length = 0; length < stream.size(); ++length)
        EXPECT_EQ(decoding(stream.left(length)), RecordError::CannotDecompress);
    EXPECT_EQ(decoding(streamOf({{16, 1}, {5, 17}}) + stream), RecordError::CannotDecompress);
    header.sampleCount = 0x7FFF'FFFF;
    EXPECT_EQ(decoding(stream), RecordError::SizeMismatch);
    header.compression = Compression::Incompressible;
    EXPECT_EQ(decoding(stream), RecordError::CannotDecompress);
    header.compression = Compression::Raw;
    EXPECT_EQ(decoding(stream), RecordError::BadCompressionCode);
}

TEST(RunLength, SplitsLongRunsAndChecksTheTotal)
{
    Samples states(32767, 1);
    states.resize(32767 + 40000, 0);
    sRcdDigChanInfo header;
    const QByteArray words = compressDigital(header, states);
    EXPECT_EQ(words, QByteArray::fromHex("FFFF 0000 FF7F 411C"));
    EXPECT_EQ(uncompressDigital(header, words), states);
    EXPECT_EQ(failureOf([&] { uncompressDigital(header, words.chopped(2)); }), RecordError::CannotDecompress);
    --header.sampleCount;
    EXPECT_EQ(failureOf([&] { uncompressDigital(header, words); }), RecordError::CannotDecompress);
}

} // namespace
} // namespace zek::orsel
