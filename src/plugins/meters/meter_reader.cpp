#include "plugins/meters/meter_reader.h"

namespace zek::meters {

class MeterReader::BusyScope {
public:
    explicit BusyScope(MeterReader& reader) : m_reader(reader) { m_reader.m_busy = true; }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() { m_reader.m_busy = false; }

private:
    MeterReader& m_reader;
};

MeterReader::~MeterReader()
{
    m_shutDown = true;
    m_cache.reset();
}

std::optional<Result> MeterReader::connect()
{
    if (m_busy || m_shutDown)
        return linkwell::result::Failed;
    const BusyScope busy(*this);
    if (!m_service)
        m_service = std::make_shared<cIEDmeter>(m_deviceName);
    const std::shared_ptr<cIEDmeter> service = m_service;
    if (!service->IsConnected())
        return linkwell::result::NotConnected;
    if (!m_cache)
        m_cache = std::make_shared<cMeterCache>(m_recordsFolder);
    const std::shared_ptr<cMeterCache> cache = m_cache;
    int groupCount = 0;
    const Result result = cache->Initialize(*service, groupCount);
    if (m_shutDown || service != m_service || cache != m_cache)
        return linkwell::result::Failed;
    if (!result)
        m_groupCount = groupCount;
    return result ? std::optional(result) : std::nullopt;
}

void MeterReader::disconnect()
{
    m_cache.reset();
    m_service.reset();
    m_loadedGroup = -1;
}

void MeterReader::settingsChanging()
{
    m_cache.reset();
    if (m_service)
        m_service->InvalidateMeterDefs(true);
    m_loadedGroup = -1;
}

std::optional<sMeterGroupDef> MeterReader::group(int groupIndex)
{
    sMeterGroupDef definition;
    if (!m_service || !m_cache || m_cache->GetSingleMeterGroup(*m_service, groupIndex, definition))
        return std::nullopt;
    return definition;
}

ReadAnswer MeterReader::read(int groupIndex)
{
    if (m_busy)
        return {ReadOutcome::Busy};
    if (m_shutDown)
        return {ReadOutcome::ShutDown};
    const BusyScope busy(*this);
    if (groupIndex < 0 || groupIndex >= m_groupCount || !m_service || !m_cache)
        return {ReadOutcome::Failed};
    const std::optional<sMeterGroupDef> definition = group(groupIndex);
    if (!definition)
        return {ReadOutcome::Failed};

    const bool changed = groupIndex != m_loadedGroup;
    if (changed) {
        m_service->InvalidateMeterDefs(false);
        // Until the new list has been read, no group's values are live.
        m_loadedGroup = -1;
        for (const std::int16_t key : std::span(definition->keys).first(std::size_t(definition->slotsUsed))) {
            if (key >= 0)
                m_service->AddToReadingList(key);
        }
    }
    const std::shared_ptr<cIEDmeter> service = m_service;
    const Result result = service->UpdateReadingList();
    if (m_shutDown)
        return {ReadOutcome::ShutDown};
    if (service != m_service)
        return {ReadOutcome::Failed};
    if (result)
        return {ReadOutcome::Failed, result};
    if (!changed)
        return {ReadOutcome::Values};
    m_loadedGroup = groupIndex;
    return {ReadOutcome::Layout};
}

} // namespace zek::meters
