#include "plugins/meters/meter_cache.h"

#include "console_framework/core/folders.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"

#include <QFile>
#include <QFileInfo>

namespace zek::meters {

namespace {

void warn(const QString& text, const QString& caption)
{
    prompts::show({.text = text, .caption = caption, .icon = prompts::Icon::Warning});
}

} // namespace

cMeterCache::cMeterCache(const QString& recordsFolder, const QString& fileName)
{
    if (!recordsFolder.trimmed().isEmpty())
        m_path = joinPath(recordsFolder, fileName);
}

cMeterCache::~cMeterCache()
{
    WrapUp();
}

Result cMeterCache::Initialize(cIEDmeter& service, int& groupCount)
{
    m_state = State::Unused;
    if (!service.IsConnected())
        return linkwell::result::Ok;
    int count = 0;
    if (const Result failure = service.GetMeterGroupDefs(count))
        return failure;
    groupCount = count;

    // Without a folder, beyond the file's room, or without the identity that tells one recorder's settings from
    // another's, the file could serve the wrong names: the definitions then come from the recorder.
    if (m_path.isEmpty() || count > cache_layout::mostGroups || service.GetSettingsInfo(m_identity)) {
        service.InvalidateMeterDefs(true);
        return linkwell::result::Ok;
    }

    const std::optional<QByteArray> file = QFileInfo::exists(m_path) ? readFile(m_path) : std::nullopt;
    if (!file) {
        rebuild(service, count);
        return linkwell::result::Ok;
    }
    const CacheReading reading = readCacheFile(*file, m_identity, service.GetpMeterGroups());
    if (reading.verdict == CacheVerdict::Accepted) {
        service.InvalidateMeterDefs(true);
        for (const CachedChannel& channel : reading.channels) {
            cIEDmeter::AddChannelInfoItem(channel.key, channel.definition());
            m_readRecords.emplace(channel.key, channel.record);
        }
        m_recordsRead = int(reading.channels.size());
        m_groups.assign(service.GetpMeterGroups().begin(), service.GetpMeterGroups().end());
        m_state = State::Loaded;
        return linkwell::result::Ok;
    }
    if (reading.verdict == CacheVerdict::Corrupted)
        warn("Cache File Corrupted", "Reading Cache File");
    dropFile();
    rebuild(service, count);
    return linkwell::result::Ok;
}

void cMeterCache::rebuild(cIEDmeter& service, int groupCount)
{
    service.InvalidateMeterDefs(true);
    m_readRecords.clear();
    m_recordsRead = 0;
    m_groups.assign(std::size_t(groupCount), std::nullopt);
    m_state = State::Rebuilding;
}

void cMeterCache::dropFile() const
{
    QFile::remove(m_path);
}

Result cMeterCache::GetSingleMeterGroup(cIEDmeter& service, int index, sMeterGroupDef& group)
{
    const bool held = index >= 0 && index < std::ssize(m_groups) && m_groups[std::size_t(index)];
    if (m_state == State::Loaded && held) {
        group = *m_groups[std::size_t(index)];
        return linkwell::result::Ok;
    }
    if (const Result failure = service.GetSingleMeterGroup(index, group))
        return failure;
    if (m_state == State::Rebuilding && index >= 0 && index < std::ssize(m_groups))
        m_groups[std::size_t(index)] = group;
    return linkwell::result::Ok;
}

std::vector<CachedChannel> cMeterCache::channelsToWrite() const
{
    std::vector<CachedChannel> channels;
    for (const auto& [key, item] : cIEDmeter::channelInfo()) {
        const auto read = m_readRecords.find(key);
        if (read != m_readRecords.end() && CachedChannel{key, read->second}.definition() == item.definition)
            channels.push_back({key, read->second});
        else
            channels.push_back(CachedChannel::from(key, item.definition));
    }
    return channels;
}

void cMeterCache::WrapUp()
{
    const bool grown = cIEDmeter::GetChannelInfoCount() > m_recordsRead;
    const bool needed = m_state == State::Rebuilding || (m_state == State::Loaded && grown);
    const State before = m_state;
    m_state = State::Unused;
    if (!needed)
        return;

    constexpr char caption[] = "Writing Cache File";
    if (keelson::MKDIR_EX(QFileInfo(m_path).path()) != 0) {
        warn("Cache update did not start.", caption);
        return;
    }
    const QByteArray file = writeCacheFile({m_identity, m_groups, channelsToWrite()});
    if (!replaceFile(m_path, file)) {
        warn("Cache update did not complete.", caption);
        if (before == State::Rebuilding)
            dropFile();
    }
}

} // namespace zek::meters
