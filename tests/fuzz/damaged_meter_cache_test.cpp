#include "fuzz/driver.h"
#include "plugins/meters/cache_file.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

using namespace meters;

TEST(Damaged, MeterCache)
{
    sMeterGroupDef group{.name = "Line1", .slotsUsed = 2, .type = sMeterGroupDef::Analog};
    group.keys.fill(sMeterGroupDef::emptySlot);
    group.keys[0] = 0;
    group.keys[1] = 1;
    const sICSettingsInfo identity{"2024-01-15 08:00:00", "Load 0"};
    const std::vector<sMeterGroupDef> groups{group, group};
    const QByteArray sound = writeCacheFile({identity,
                                             {group, group},
                                             {CachedChannel::from(0, {.key = 0, .kind = 1, .name = "Line1:Va:Mag"}),
                                              CachedChannel::from(1, {.key = 1, .kind = 3, .name = "52a"})}});
    ASSERT_EQ(readCacheFile(sound, identity, groups).verdict, CacheVerdict::Accepted);
    fuzz([&](Mutator& mutator) {
        const QByteArray file = mutator.pick(QByteArrayList{sound, mutator.damageBinary(sound)});
        const CacheReading reading = readCacheFile(mutator.damageBinary(file), identity, groups);
        for (const CachedChannel& channel : reading.channels) {
            ASSERT_EQ(channel.record.size(), cache_layout::channelRecordSize);
            channel.definition();
        }
    });
}

} // namespace
} // namespace zek::test
