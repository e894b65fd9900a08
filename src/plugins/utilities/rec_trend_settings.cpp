#include "plugins/utilities/rec_trend_settings.h"

#include "config_model/filer/filer_section.h"

#include <array>

namespace zek::toolhall {

namespace {

using linkwell::sRecordingParams;
using linkwell::sStorageAlarm;

struct SpeedFields {
    int *rate, *enabled, *normal, *minimum, *maximum, *pre, *post, *ring, *mode;

    std::array<int*, 9> all() const { return {rate, enabled, normal, minimum, maximum, pre, post, ring, mode}; }
    bool isZero() const
    {
        return std::ranges::all_of(all(), [](const int* field) { return *field == 0; });
    }
    void from(const sRecordingParams& part) const
    {
        *rate = std::int16_t(part.sampleRate);
        *enabled = std::int16_t(part.enabled);
        *normal = std::int32_t(part.normalLength);
        *minimum = std::int32_t(part.minimumLength);
        *maximum = std::int32_t(part.maximumLength);
        *pre = std::int32_t(part.preTrigger);
        *post = std::int32_t(part.postTrigger);
        *ring = std::int32_t(part.ringBufferLength);
        *mode = std::int16_t(part.triggerMode);
    }
    void to(sRecordingParams& part) const
    {
        part = {std::uint16_t(*rate),    std::uint16_t(*enabled), std::uint32_t(*normal),
                std::uint32_t(*minimum), std::uint32_t(*maximum), std::uint32_t(*pre),
                std::uint32_t(*post),    std::uint32_t(*ring),    std::uint16_t(*mode)};
    }
};

struct StorageFields {
    int *full, *action, *contact, *recycle, *enabled, *limit;

    bool isZero() const
    {
        return std::ranges::all_of(std::array{full, action, contact, recycle, enabled, limit},
                                   [](const int* field) { return *field == 0; });
    }
    void from(std::uint16_t diskFull, std::uint16_t partAction, const sStorageAlarm& alarm) const
    {
        *full = std::int16_t(diskFull);
        *action = std::int16_t(partAction);
        *contact = std::int32_t(alarm.contact);
        *recycle = std::int32_t(alarm.recycle);
        *enabled = std::int32_t(alarm.enabled);
        *limit = std::int32_t(alarm.limit);
    }
    void to(std::uint16_t& diskFull, std::uint16_t& partAction, sStorageAlarm& alarm) const
    {
        diskFull = std::uint16_t(*full);
        partAction = std::uint16_t(*action);
        alarm = {std::uint32_t(*contact), std::uint32_t(*recycle), std::uint32_t(*enabled), std::uint32_t(*limit)};
    }
};

template <typename Self>
SpeedFields highSpeed(Self& s)
{
    return {&s.RECHSSAMPLERATE, &s.RECHSENB,      &s.RECHSNORMRECLEN, &s.RECHSMINRECLEN, &s.RECHSMAXRECLEN,
            &s.RECHSPRETRIG,    &s.RECHSPOSTTRIG, &s.RECHSRBLEN,      &s.RECHSTRIGMODE};
}
template <typename Self>
SpeedFields lowSpeed(Self& s)
{
    return {&s.RECLSSAMPLERATE, &s.RECLSENB,      &s.RECLSNORMRECLEN, &s.RECLSMINRECLEN, &s.RECLSMAXRECLEN,
            &s.RECLSPRETRIG,    &s.RECLSPOSTTRIG, &s.RECLSRBLEN,      &s.RECLSTRIGMODE};
}
template <typename Self>
StorageFields storage(Self& s)
{
    return {&s.RECDISKFULL, &s.RECRECACTION, &s.RECALMCONTACT, &s.RECSTOPRECYCLE, &s.RECALMENB, &s.RECALMLIM};
}
template <typename Self>
StorageFields trend(Self& s)
{
    return {&s.TRENDFULL, &s.TRENDACTION, &s.TRENDALMCONTACT, &s.TRENDSTOPRECYCLE, &s.TRENDALMENB, &s.TRENDALMLIM};
}

} // namespace

const voran::CFilerSection& cRecTrend::CreateFilerSection()
{
    using R = cRecTrend;
    static const voran::CFilerSection schema = voran::CFilerSection("RECTREND", RecTrendClass)
                                                   .LoadCfgType(&R::RECDISKFULL, "RECDISKFULL")
                                                   .LoadCfgType(&R::RECRECACTION, "RECRECACTION")
                                                   .LoadCfgType(&R::RECALMCONTACT, "RECALMCONTACT")
                                                   .LoadCfgType(&R::RECSTOPRECYCLE, "RECSTOPRECYCLE")
                                                   .LoadCfgType(&R::RECALMENB, "RECALMENB")
                                                   .LoadCfgType(&R::RECALMLIM, "RECALMLIM")
                                                   .LoadCfgType(&R::RECHSSAMPLERATE, "RECHSSAMPLERATE")
                                                   .LoadCfgType(&R::RECHSENB, "RECHSENB")
                                                   .LoadCfgType(&R::RECHSNORMRECLEN, "RECHSNORMRECLEN")
                                                   .LoadCfgType(&R::RECHSMINRECLEN, "RECHSMINRECLEN")
                                                   .LoadCfgType(&R::RECHSMAXRECLEN, "RECHSMAXRECLEN")
                                                   .LoadCfgType(&R::RECHSPRETRIG, "RECHSPRETRIG")
                                                   .LoadCfgType(&R::RECHSPOSTTRIG, "RECHSPOSTTRIG")
                                                   .LoadCfgType(&R::RECHSRBLEN, "RECHSRBLEN")
                                                   .LoadCfgType(&R::RECHSTRIGMODE, "RECHSTRIGMODE")
                                                   .LoadCfgType(&R::RECLSSAMPLERATE, "RECLSSAMPLERATE")
                                                   .LoadCfgType(&R::RECLSENB, "RECLSENB")
                                                   .LoadCfgType(&R::RECLSNORMRECLEN, "RECLSNORMRECLEN")
                                                   .LoadCfgType(&R::RECLSMINRECLEN, "RECLSMINRECLEN")
                                                   .LoadCfgType(&R::RECLSMAXRECLEN, "RECLSMAXRECLEN")
                                                   .LoadCfgType(&R::RECLSPRETRIG, "RECLSPRETRIG")
                                                   .LoadCfgType(&R::RECLSPOSTTRIG, "RECLSPOSTTRIG")
                                                   .LoadCfgType(&R::RECLSRBLEN, "RECLSRBLEN")
                                                   .LoadCfgType(&R::RECLSTRIGMODE, "RECLSTRIGMODE")
                                                   .LoadCfgType(&R::TRENDFULL, "TRENDFULL")
                                                   .LoadCfgType(&R::TRENDACTION, "TRENDACTION")
                                                   .LoadCfgType(&R::TRENDALMCONTACT, "TRENDALMCONTACT")
                                                   .LoadCfgType(&R::TRENDSTOPRECYCLE, "TRENDSTOPRECYCLE")
                                                   .LoadCfgType(&R::TRENDALMENB, "TRENDALMENB")
                                                   .LoadCfgType(&R::TRENDALMLIM, "TRENDALMLIM");
    return schema;
}

void cRecTrend::FromRecTrendParams(const linkwell::sICRecTrendParams& block)
{
    if (block.storageResult == 0)
        storage(*this).from(block.storage.diskFull, block.storage.action, block.storage.alarm);
    if (block.highSpeedResult == 0)
        highSpeed(*this).from(block.highSpeed);
    if (block.lowSpeedResult == 0)
        lowSpeed(*this).from(block.lowSpeed);
    if (block.trendResult == 0)
        trend(*this).from(block.trend.full, block.trend.action, block.trend.alarm);
}

linkwell::sICRecTrendParams cRecTrend::ToRecTrendParams(const linkwell::sICRecTrendParams& recorder) const
{
    linkwell::sICRecTrendParams block = recorder;
    block.storageResult = block.highSpeedResult = block.lowSpeedResult = block.trendResult = linkwell::result::Ok;
    auto& self = const_cast<cRecTrend&>(*this);
    if (!storage(self).isZero())
        storage(self).to(block.storage.diskFull, block.storage.action, block.storage.alarm);
    if (!highSpeed(self).isZero())
        highSpeed(self).to(block.highSpeed);
    if (!lowSpeed(self).isZero())
        lowSpeed(self).to(block.lowSpeed);
    if (!trend(self).isZero())
        trend(self).to(block.trend.full, block.trend.action, block.trend.alarm);
    return block;
}

} // namespace zek::toolhall
