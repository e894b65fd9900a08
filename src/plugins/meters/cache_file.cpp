#include "plugins/meters/cache_file.h"

#include "device_comms/blocks/wire_layouts.h"

#include <set>

namespace zek::meters {

namespace {

using namespace cache_layout;

QByteArray groupRecord(const sMeterGroupDef& group)
{
    return linkwell::encode(group);
}

bool sameGroup(QByteArrayView record, const sMeterGroupDef& group)
{
    ByteReader reader(record);
    return groupRecord(linkwell::decode<sMeterGroupDef>(reader)) == groupRecord(group);
}

bool isTerminator(QByteArrayView record)
{
    return record.first(2) == QByteArrayView("\xFF\xFF", 2) &&
           std::ranges::all_of(record.sliced(2), [](char byte) { return byte == 0; });
}

} // namespace

sMeterChanDef CachedChannel::definition() const
{
    return linkwell::decode<sMeterChanDef>(record);
}

CachedChannel CachedChannel::from(std::int16_t key, const sMeterChanDef& definition)
{
    return {key, linkwell::encode(definition)};
}

CacheReading readCacheFile(QByteArrayView file, const sICSettingsInfo& identity,
                           const std::vector<sMeterGroupDef>& groups)
{
    ByteReader reader(file);
    const std::uint32_t tag = reader.u32();
    const std::uint32_t fileVersion = reader.u32();
    const std::uint32_t groupSize = reader.u32();
    const std::uint32_t channelSize = reader.u32();
    const std::uint32_t most = reader.u32();
    const QString date = reader.text(identityTextSize);
    const QString comment = reader.text(identityTextSize);
    const std::uint16_t groupCount = reader.u16();
    if (!reader.ok())
        return {CacheVerdict::Corrupted, {}};
    if (tag != headerTag || fileVersion != version || groupSize != groupRecordSize ||
        channelSize != channelRecordSize || most != std::uint32_t(mostGroups) || groupCount > mostGroups)
        return {};
    if (groupCount != groups.size() || date != identity.date || comment != identity.comment)
        return {};

    const QByteArrayView records = reader.bytes(qsizetype(groupCount) * groupRecordSize);
    if (!reader.ok())
        return {};
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (!sameGroup(records.sliced(qsizetype(index) * groupRecordSize, groupRecordSize), groups[index]))
            return {};
    }

    CacheReading reading{CacheVerdict::Accepted, {}};
    std::set<std::int16_t> keys;
    for (;;) {
        const QByteArrayView record = reader.bytes(channelRecordSize);
        if (record.isEmpty())
            return {CacheVerdict::Corrupted, {}};
        const auto key = std::int16_t(ByteReader(record).u16());
        if (std::uint16_t(key) == terminatorKey)
            return isTerminator(record) ? reading : CacheReading{CacheVerdict::Corrupted, {}};
        if (!keys.insert(key).second)
            return {CacheVerdict::Corrupted, {}};
        reading.channels.push_back({key, record.toByteArray()});
    }
}

QByteArray writeCacheFile(const CacheContents& contents)
{
    ByteWriter writer;
    writer.u32(headerTag).u32(version).u32(groupRecordSize).u32(channelRecordSize).u32(mostGroups);
    writer.text(contents.identity.date, identityTextSize).text(contents.identity.comment, identityTextSize);
    writer.u16(std::uint16_t(contents.groups.size()));
    for (const std::optional<sMeterGroupDef>& group : contents.groups)
        writer.bytes(group ? groupRecord(*group) : QByteArray(groupRecordSize, '\0'));
    for (const CachedChannel& channel : contents.channels)
        writer.bytes(channel.record.leftJustified(channelRecordSize, '\0', true));
    writer.u16(terminatorKey).zeros(channelRecordSize - 2);
    return writer.take();
}

} // namespace zek::meters
