#include "platform/core/bytes.h"
#include "platform/core/crc.h"
#include "record_file/format/aiff_io.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <sys/resource.h>

namespace zek::orsel {
namespace {

using test::contentsOf;
using test::sandbox;

QString writeEmptyHeader()
{
    const QString path = sandbox().path("chunks");
    cAiffIO file(path, AiffMode::Write);
    EXPECT_EQ(file.Open(), RecordError::None);
    EXPECT_EQ(file.writeChunk(chunk_id::Header, QByteArray(506, '\0')), RecordError::None);
    return path;
}

void expectSealed(const QString& path)
{
    const QByteArray bytes = contentsOf(path);
    ByteReader reader(bytes);
    EXPECT_EQ(reader.u32(), crc16(bytes.mid(4)));
    EXPECT_EQ(reader.text(4), "AIFF");
    EXPECT_EQ(reader.u32(), bytes.size() - 12);
}

TEST(CheckWord, IsCrc16ArcWhereverTheBytesAreSplit)
{
    EXPECT_EQ(crc16("123456789"), 0xBB3D);
    const QByteArray text = QByteArray("The quick brown fox \xFF\x80").repeated(5);
    std::uint16_t bytewise = 0;
    for (const char& byte : text)
        bytewise = crc16(QByteArrayView(&byte, 1), bytewise);
    for (qsizetype split = 0; split <= text.size(); ++split)
        EXPECT_EQ(crc16(text.mid(split), crc16(text.left(split))), bytewise);
}

/// Long runs are folded with carry-less multiplication where the processor has it: every length, start and running sum
/// gives the sum of the plain bit-by-bit loop, folded or from the sliced tables.
TEST(CheckWord, FoldedAndSlicedSumsAreThoseOfThePlainLoop)
{
    const auto plain = [](QByteArrayView bytes, unsigned crc) {
        for (const char byte : bytes) {
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xA001 : crc >> 1;
        }
        return static_cast<std::uint16_t>(crc);
    };
    std::minstd_rand random(7);
    QByteArray bytes(5000, Qt::Uninitialized);
    std::ranges::generate(bytes, [&] { return char(random()); });
    for (const qsizetype length : {0, 15, 16, 63, 64, 255, 256, 257, 1023, 1024, 1040, 1101, 4096, 4999}) {
        for (const qsizetype start : {0, 1, 7}) {
            for (const std::uint16_t crc : {0x0000, 0x1234, 0xFFFF}) {
                const QByteArrayView run = QByteArrayView(bytes).sliced(start, std::min(length, 5000 - start));
                const std::uint16_t expected = plain(run, crc);
                EXPECT_EQ(crc16(run, crc), expected) << length << " from " << start << " after " << crc;
                EXPECT_EQ(slicedCrc16(run, crc), expected) << length << " from " << start << " after " << crc;
            }
        }
    }
    EXPECT_EQ(crc16(QByteArray(1 << 20, '\0')), 0);
    EXPECT_EQ(crc16(QByteArray(1 << 20, '\xFF')), plain(QByteArray(1 << 20, '\xFF'), 0));
}

TEST(ChunkFile, ClosingWritesLengthAndCheckWord)
{
    const QByteArray bytes = contentsOf(writeEmptyHeader());
    EXPECT_EQ(bytes.size(), 526);
    EXPECT_EQ(bytes.left(20), QByteArray::fromHex("93D20000 41494646 02020000 48445220 FA010000"));
}

TEST(ChunkFile, RefusesWhatIsNoGoodChunkFile)
{
    const QByteArray good = contentsOf(writeEmptyHeader());
    const QByteArray unchecked = QByteArray(4, '\0') + good.mid(4);
    const struct {
        QByteArray bytes;
        RecordError read;
        RecordError append;
    } cases[] = {
        {good.left(3), RecordError::BadCheckWord, RecordError::NotAChunkFile},
        {good + 'x', RecordError::BadCheckWord, RecordError::BadCheckWord},
        {unchecked, RecordError::None, RecordError::BadCheckWord},
        {QByteArray(unchecked).replace("AIFF", "RIFF"), RecordError::NotAChunkFile, RecordError::BadCheckWord},
    };
    for (const auto& [bytes, read, append] : cases) {
        const QString path = sandbox().write("case", bytes);
        EXPECT_EQ(cAiffIO(path, AiffMode::Read).Open(), read);
        EXPECT_EQ(cAiffIO(path, AiffMode::Append).Open(), append);
        EXPECT_EQ(contentsOf(path), bytes);
    }
    EXPECT_EQ(cAiffIO(sandbox().path("missing"), AiffMode::Append).Open(), RecordError::CannotOpen);
}

TEST(ChunkFile, SearchesKeepThePositionAndDistrustLengths)
{
    const QByteArray bytes = QByteArray::fromHex("00000000 41494646 00000000") + QByteArray("ONE \1\0\0\0a", 9) +
                             QByteArray("BIG \xFF\xFF\xFF\x7F", 8) + "short";
    cAiffIO file(sandbox().write("chunks", bytes), AiffMode::Read);
    ASSERT_EQ(file.Open(), RecordError::None);
    EXPECT_EQ(file.FindChunk(chunkId("BIG ")), RecordError::CannotRead);
    EXPECT_EQ(file.PeekChunkHeader().value().id, chunkId("ONE "));
    EXPECT_EQ(file.ReadChunk(chunkId("ONE ")), "a");
    EXPECT_FALSE(file.ReadChunk(chunkId("ONE ")));
    file.Rewind();
    EXPECT_EQ(file.FindChunk(chunkId("ONE ")), RecordError::None);
}

TEST(ChunkFile, IsSealedAfterEveryAppendEvenWithTwoAppenders)
{
    const QString path = writeEmptyHeader();
    cAiffIO first(path, AiffMode::Append);
    cAiffIO second(path, AiffMode::Append);
    ASSERT_EQ(first.Open(), RecordError::None);
    ASSERT_EQ(second.Open(), RecordError::None);
    for (cAiffIO* file : {&first, &first, &second, &first}) {
        ASSERT_EQ(file->writeChunk(chunk_id::Info, {{chunk_id::Data, QByteArray(70'001, 'x')}}), RecordError::None);
        expectSealed(path);
    }
    EXPECT_EQ(contentsOf(path).size(), 526 + 4 * 70'017);
}

TEST(ChunkFile, AnUnfinishedChunkIsNeverSealed)
{
    const QString path = writeEmptyHeader();
    const QByteArray before = contentsOf(path);
    for (const AiffMode mode : {AiffMode::Append, AiffMode::Write}) {
        cAiffIO file(path, mode);
        file.Open();
        file.BeginChunk(chunk_id::Info);
        file.WriteData("half");
        EXPECT_EQ(file.Close(), mode == AiffMode::Append ? RecordError::None : RecordError::CannotWrite);
        if (mode == AiffMode::Append) {
            EXPECT_EQ(contentsOf(path), before);
        }
    }
    EXPECT_EQ(contentsOf(path).left(12), QByteArray::fromHex("00000000 41494646 00000000"));
    EXPECT_EQ(cAiffIO("/dev/full", AiffMode::Write).Open(), RecordError::CannotWrite);
}

TEST(ChunkFile, AnAppendThatRunsOutOfRoomLeavesTheFileAsItWas)
{
    const QString path = writeEmptyHeader();
    const QByteArray before = contentsOf(path);
    cAiffIO file(path, AiffMode::Append);
    ASSERT_EQ(file.Open(), RecordError::None);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const RecordError result = file.writeChunk(chunk_id::Info, {{chunk_id::Data, QByteArray(5000, 'x')}});
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(result, RecordError::CannotWrite);
    EXPECT_EQ(contentsOf(path), before);
    EXPECT_EQ(file.writeChunk(chunk_id::Info, "room again"), RecordError::None);
    expectSealed(path);
}

} // namespace
} // namespace zek::orsel
