#include "plugins/meters/cache_file.h"

#include "platform/core/bytes.h"

#include <gmock/gmock.h>

namespace zek::meters {
namespace {

using namespace cache_layout;

sMeterGroupDef group(const QString& name, std::int16_t type, std::int16_t key)
{
    sMeterGroupDef definition{.name = name, .slotsUsed = 1, .type = type};
    definition.keys.fill(sMeterGroupDef::emptySlot);
    definition.keys[0] = key;
    return definition;
}

const sICSettingsInfo identity{"2024-01-15 08:00:00", "Load 0"};
const std::vector<sMeterGroupDef> groups{group("Line1", sMeterGroupDef::Analog, 3),
                                         group("Power", sMeterGroupDef::Generic, 9)};

CacheContents contents()
{
    CachedChannel three = CachedChannel::from(3, {.key = 3, .kind = 1, .ratio = 2, .name = "Line1:Va:Mag"});
    three.record[15] = '\x5A'; // a byte that nobody reads
    return {identity, {groups[0], groups[1]}, {three, CachedChannel::from(9, {.key = 9, .name = "Bus:W/V:P"})}};
}

TEST(MeterCacheFile, HasItsLayoutToTheByte)
{
    const QByteArray file = writeCacheFile(contents());
    ASSERT_EQ(file.size(), 184 + 160 * 2 + 68 * 3);
    ByteReader reader(file);
    EXPECT_EQ(reader.u32(), 162u);
    EXPECT_EQ(reader.u32(), 2u);
    EXPECT_EQ(reader.u32(), 160u);
    EXPECT_EQ(reader.u32(), 68u);
    EXPECT_EQ(reader.u32(), 12u);
    EXPECT_EQ(reader.text(81), identity.date);
    EXPECT_EQ(reader.text(81), identity.comment);
    EXPECT_EQ(reader.u16(), 2);
    EXPECT_EQ(reader.text(12), "Line1");
    EXPECT_EQ(reader.i16(), 1);
    EXPECT_EQ(reader.u16(), 3);
    EXPECT_EQ(reader.i16(), 3);
    reader.seek(184 + 320);
    EXPECT_EQ(reader.u16(), 3);
    reader.seek(file.size() - 68);
    EXPECT_EQ(reader.u16(), 0xFFFF);
    EXPECT_EQ(file.right(66), QByteArray(66, '\0'));

    const CacheReading reading = readCacheFile(file, identity, groups);
    ASSERT_EQ(reading.verdict, CacheVerdict::Accepted);
    ASSERT_EQ(reading.channels.size(), 2u);
    EXPECT_EQ(reading.channels[0].record, contents().channels[0].record);
    EXPECT_EQ(reading.channels[0].definition().name, "Line1:Va:Mag");
    EXPECT_EQ(reading.channels[1].key, 9);

    CacheContents uncollected = contents();
    uncollected.groups[1].reset();
    EXPECT_EQ(writeCacheFile(uncollected).mid(184 + 160, 160), QByteArray(160, '\0'));
}

TEST(MeterCacheFile, TellsAStaleFileFromADamagedOne)
{
    const QByteArray good = writeCacheFile(contents());
    const auto with = [&](qsizetype offset, QByteArrayView bytes) {
        QByteArray file = good;
        file.replace(offset, bytes.size(), bytes.toByteArray());
        return file;
    };
    const qsizetype terminator = good.size() - 68;
    QByteArray duplicate = good;
    duplicate.insert(terminator, good.mid(184 + 320, 68));
    QByteArray manyGroups = with(182, QByteArray("\x0D\x00", 2));
    manyGroups.truncate(184); // too many groups is refused before their records are read

    const struct {
        const char* what;
        QByteArray file;
        CacheVerdict verdict;
    } cases[] = {
        {"short header", good.left(183), CacheVerdict::Corrupted},
        {"other tag", with(0, QByteArray("\xA3", 1)), CacheVerdict::Mismatch},
        {"other version", with(4, QByteArray("\x03", 1)), CacheVerdict::Mismatch},
        {"more groups than fit", manyGroups, CacheVerdict::Mismatch},
        {"other group count", with(182, QByteArray("\x01", 1)), CacheVerdict::Mismatch},
        {"older settings", with(101, "Load 1"), CacheVerdict::Mismatch},
        {"short group records", good.left(184 + 200), CacheVerdict::Mismatch},
        {"other groups", with(184, "Line2"), CacheVerdict::Mismatch},
        {"no terminator", good.left(terminator), CacheVerdict::Corrupted},
        {"cut terminator", good.left(good.size() - 1), CacheVerdict::Corrupted},
        {"dirty terminator", with(good.size() - 1, "\x01"), CacheVerdict::Corrupted},
        {"key twice", duplicate, CacheVerdict::Corrupted},
    };
    for (const auto& [what, file, verdict] : cases)
        EXPECT_EQ(readCacheFile(file, identity, groups).verdict, verdict) << what;
}

} // namespace
} // namespace zek::meters
