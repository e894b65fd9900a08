#include "record_file/codec/channel_coding.h"

#include "record_file/record_error.h"

#include <QtEndian>

#include <algorithm>

namespace zek::orsel {
namespace {

/// A word of the run-length code holds the state in its top bit and the length of the run below it.
constexpr int StateShift = 15;
constexpr std::uint16_t LongestRun = 0x7FFF;

template <class Word>
QByteArray bytesOf(std::span<const Word> words)
{
    QByteArray bytes(static_cast<qsizetype>(words.size_bytes()), Qt::Uninitialized);
    if (!words.empty())
        qToLittleEndian<Word>(words.data(), static_cast<qsizetype>(words.size()), bytes.data());
    return bytes;
}

template <class Word>
std::vector<Word> wordsOf(QByteArrayView bytes, std::size_t count)
{
    if (static_cast<std::size_t>(bytes.size()) / sizeof(Word) < count)
        throw RecordFailure{RecordError::CannotDecompress};
    std::vector<Word> words(count);
    if (count > 0)
        qFromLittleEndian<Word>(bytes.data(), static_cast<qsizetype>(count), words.data());
    return words;
}

void enterRange(sRcdAnlgChanInfo& header, SampleSpan samples)
{
    if (samples.empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    header.minimum = lowest * header.scale + header.offset;
    header.maximum = highest * header.scale + header.offset;
}

QByteArray compressWith(const cSampleCodec& codec, Compression storedCode, sRcdAnlgChanInfo& header, SampleSpan samples)
{
    if (samples.size() < header.sampleCount)
        throw RecordFailure{RecordError::MissingArgument};
    samples = samples.first(header.sampleCount);

    const std::optional<QByteArray> stream = codec.Compress(samples);
    QByteArray stored = stream ? *stream : rawBytes(samples);
    header.compression = stream ? storedCode : Compression::Incompressible;
    header.storedByteCount = static_cast<std::uint32_t>(stored.size());
    header.rawByteCount = static_cast<std::uint32_t>(samples.size_bytes());
    enterRange(header, samples);
    return stored;
}

Samples uncompressWith(const cSampleCodec& codec, QByteArrayView stream, std::size_t sampleCount,
                       std::size_t expectedBytes)
{
    std::optional<Samples> samples = codec.Uncompress(stream, sampleCount);
    if (!samples)
        throw RecordFailure{RecordError::CannotDecompress};
    if (samples->size() * sizeof(std::int16_t) != expectedBytes || samples->size() < sampleCount)
        throw RecordFailure{RecordError::SizeMismatch};
    samples->resize(sampleCount);
    return std::move(*samples);
}

} // namespace

QByteArray rawBytes(SampleSpan samples)
{
    return bytesOf(samples);
}

QByteArray compressAnalog(sRcdAnlgChanInfo& header, SampleSpan samples)
{
    switch (header.compression) {
    case Compression::RequestFirstDifference:
        return compressWith(cDiffCodec(), Compression::FirstDifference, header, samples);
    case Compression::RequestSecondDifference:
        return compressWith(cDiff2Codec(), Compression::SecondDifference, header, samples);
    case Compression::FirstDifference:
    case Compression::SecondDifference:
        if (samples.size_bytes() < header.storedByteCount)
            throw RecordFailure{RecordError::MissingArgument};
        return rawBytes(samples).left(header.storedByteCount);
    default:
        throw RecordFailure{RecordError::BadCompressionCode};
    }
}

Samples uncompressAnalog(const sRcdAnlgChanInfo& header, QByteArrayView stored)
{
    if (header.compression == Compression::FirstDifference)
        return uncompressWith(cDiffCodec(), stored, header.sampleCount, header.rawByteCount);
    if (header.compression == Compression::SecondDifference)
        return uncompressWith(cDiff2Codec(), stored, header.sampleCount, header.sampleCount * sizeof(std::int16_t));
    if (header.compression != Compression::Incompressible && header.storedByteCount != header.rawByteCount)
        throw RecordFailure{RecordError::BadCompressionCode};
    return wordsOf<std::int16_t>(stored, header.sampleCount);
}

QByteArray compressDigital(sRcdDigChanInfo& header, SampleSpan samples)
{
    std::vector<std::uint16_t> words;
    int state = samples.empty() ? 0 : samples.front() & 1;
    int run = 0;
    const auto endRun = [&] {
        words.push_back(static_cast<std::uint16_t>(run == 0 ? 0 : state << StateShift | run));
        run = 0;
    };

    for (const std::int16_t sample : samples) {
        if ((sample & 1) != state) {
            endRun(); // Straight after a longest run this leaves an empty word, as the devices do.
            state = sample & 1;
        }
        if (++run == LongestRun)
            endRun();
    }
    if (run > 0)
        endRun();

    QByteArray stored = bytesOf<std::uint16_t>(words);
    header.compression = Compression::RunLength;
    header.sampleCount = static_cast<std::uint32_t>(samples.size());
    header.storedByteCount = static_cast<std::uint32_t>(stored.size());
    header.rawByteCount = static_cast<std::uint32_t>(samples.size_bytes());
    return stored;
}

Samples uncompressDigital(const sRcdDigChanInfo& header, QByteArrayView stored)
{
    if (header.compression != Compression::RunLength)
        return wordsOf<std::int16_t>(stored, header.sampleCount);

    Samples samples;
    const std::size_t wordCount = static_cast<std::size_t>(stored.size()) / sizeof(std::uint16_t);
    for (const std::uint16_t word : wordsOf<std::uint16_t>(stored, wordCount)) {
        if (samples.size() >= header.sampleCount)
            break;
        samples.resize(samples.size() + (word & LongestRun), static_cast<std::int16_t>(word >> StateShift));
    }
    if (samples.size() != header.sampleCount)
        throw RecordFailure{RecordError::CannotDecompress};
    return samples;
}

QByteArray storeTimes(sRcdTimeChanInfo& header, std::span<const std::uint32_t> times)
{
    header.compression = Compression::RawTime;
    header.sampleCount = static_cast<std::uint32_t>(times.size());
    header.rawByteCount = static_cast<std::uint32_t>(times.size_bytes());
    header.storedByteCount = header.rawByteCount;
    return bytesOf(times);
}

std::vector<double> loadTimes(const sRcdTimeChanInfo& header, QByteArrayView stored)
{
    const std::vector<std::uint32_t> times = wordsOf<std::uint32_t>(stored, header.sampleCount);
    return {times.begin(), times.end()};
}

} // namespace zek::orsel
