#include "plugins/utilities/recording_rules.h"

#include "config_model/rules/capacity_rules.h"

#include <algorithm>
#include <cmath>

namespace zek::toolhall {

namespace {

constexpr double slack = 0.0000001;
constexpr int sampleTolerance = 2;

bool near(std::uint32_t a, std::uint32_t b)
{
    return std::abs(std::int64_t(a) - std::int64_t(b)) < sampleTolerance;
}

} // namespace

void RecordingRate::follow(std::uint16_t highSpeedRate)
{
    if (frequency != 0)
        samplesPerCycle = highSpeedRate / frequency;
}

double RecordingRate::toSeconds(std::uint32_t samples) const
{
    return perSecond() > 0 ? samples / perSecond() : 0;
}

std::uint32_t RecordingRate::toSamples(double seconds) const
{
    const double samples = std::round(seconds * perSecond()); // std::round goes half away from zero
    return samples > 0 ? std::uint32_t(samples) : 0;
}

double Range::clamp(double value) const
{
    return std::clamp(value, minimum, std::max(minimum, maximum));
}

bool Range::holds(double value, bool exactMinimum) const
{
    return value >= minimum - (exactMinimum ? 0 : slack) && value <= maximum + slack;
}

Range RecordingLimits::preTrigger(const RecordingSeconds& seconds) const
{
    if (m_duration)
        return {0, 1};
    return {0, std::min<double>(seconds.length, 1.0)};
}

Range RecordingLimits::length() const
{
    if (m_duration)
        return {0, m_long ? 15.0 : 2.0};
    return {0.2, m_long ? 15.0 : 5.0};
}

Range RecordingLimits::maximum(const RecordingSeconds& seconds) const
{
    const double top = m_long ? 30 : 10;
    if (m_duration)
        return {std::max<double>(1.0, seconds.preTrigger + seconds.length), top};
    return {seconds.length, top};
}

Range RecordingLimits::lowNormal() const
{
    return {10, m_long ? 900.0 : 120.0};
}

Range RecordingLimits::lowPreTrigger(const RecordingSeconds& seconds) const
{
    return {0, std::min<double>(seconds.lowNormal, m_long ? 900.0 : 120.0)};
}

Range RecordingLimits::lowMaximum(const RecordingSeconds& seconds) const
{
    return {seconds.lowNormal, m_long ? 1800.0 : 180.0};
}

RecordingSeconds secondsOf(const linkwell::sICRecTrendParams& block, const RecordingRate& rate)
{
    const bool duration = block.highSpeed.triggerMode == 1;
    const auto seconds = [&rate](std::uint32_t samples) { return float(rate.toSeconds(samples)); };
    return {.preTrigger = seconds(block.highSpeed.preTrigger),
            .length = seconds(duration ? block.highSpeed.postTrigger : block.highSpeed.normalLength),
            .maximum = seconds(block.highSpeed.maximumLength),
            .lowPreTrigger = seconds(block.lowSpeed.preTrigger),
            .lowNormal = seconds(block.lowSpeed.normalLength),
            .lowMaximum = seconds(block.lowSpeed.maximumLength)};
}

void storeSeconds(const RecordingSeconds& seconds, const RecordingRate& rate, linkwell::sICRecTrendParams& block)
{
    if (!rate.isKnown())
        return;
    linkwell::sRecordingParams& high = block.highSpeed;
    high.preTrigger = rate.toSamples(seconds.preTrigger);
    (high.triggerMode == 1 ? high.postTrigger : high.normalLength) = rate.toSamples(seconds.length);
    high.maximumLength = rate.toSamples(seconds.maximum);
    block.lowSpeed.normalLength = rate.toSamples(seconds.lowNormal);
    block.lowSpeed.preTrigger = rate.toSamples(seconds.lowPreTrigger);
    block.lowSpeed.maximumLength = rate.toSamples(seconds.lowMaximum);
}

bool recordingDiffers(const linkwell::sICRecTrendParams& edits, const linkwell::sICRecTrendParams& recorder)
{
    const auto& a = edits;
    const auto& b = recorder;
    if (a.storage.alarm.enabled != b.storage.alarm.enabled || a.storage.alarm.limit != b.storage.alarm.limit ||
        a.storage.alarm.recycle != b.storage.alarm.recycle || a.highSpeed.triggerMode != b.highSpeed.triggerMode ||
        a.lowSpeed.triggerMode != b.lowSpeed.triggerMode || a.trend.alarm.enabled != b.trend.alarm.enabled ||
        a.trend.alarm.limit != b.trend.alarm.limit || a.trend.alarm.recycle != b.trend.alarm.recycle)
        return true;
    for (auto group : {&linkwell::sICRecTrendParams::highSpeed, &linkwell::sICRecTrendParams::lowSpeed}) {
        const linkwell::sRecordingParams& x = a.*group;
        const linkwell::sRecordingParams& y = b.*group;
        if (!near(x.normalLength, y.normalLength) || !near(x.maximumLength, y.maximumLength) ||
            !near(x.preTrigger, y.preTrigger) || !near(x.postTrigger, y.postTrigger))
            return true;
    }
    return false;
}

QString storageStatus(std::uint16_t active, std::uint16_t full, std::uint32_t recycle, const char* idle)
{
    if (full != 0 && recycle == 0)
        return "STOPPED";
    return active != 0 ? "ACTIVE" : idle;
}

QString contactText(std::uint32_t index)
{
    const auto& contacts = voran::CapacityRules::AlarmIndexToValue;
    // The table ends at its first -1; an index past that is no contact that this program knows.
    const auto end = std::ranges::find(contacts, -1);
    if (index >= std::uint32_t(end - contacts.begin()) || contacts[index] == 0)
        return "--";
    return QString::number(contacts[index]);
}

} // namespace zek::toolhall
