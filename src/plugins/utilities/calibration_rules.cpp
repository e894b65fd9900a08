#include "plugins/utilities/calibration_rules.h"

#include <algorithm>
#include <cmath>

namespace zek::toolhall {

namespace {

constexpr float slack = 0.001f;
constexpr float minimumGainSignal = 0.1f;

QString rangeText(float applied, float low, float high)
{
    return QString::asprintf("Applied Signal (%6.2f) is out of range, must be between %6.2f and %6.2f", applied, low,
                             high);
}

QString readingText(float reading, float low, float high)
{
    return QString::asprintf("Uncalibrated reading was %6.2f, must be within the range %6.2f to %6.2f.", reading, low,
                             high);
}

bool finite(float value)
{
    return std::isfinite(value);
}

SignalLimits limitsOf(const sHwAnlgChanDef& channel)
{
    SignalLimits limits{.kind = channel.kind, .units = channel.units, .nominal = channel.nominalLevel};
    const float range = channel.range;
    if (channel.kind == sHwAnlgChanDef::Ac) {
        limits.maximum = channel.nominalLevel + 0.2f * range;
        limits.minimum = 0.1f * channel.nominalLevel;
        return limits;
    }
    const float half = range / 2;
    limits.maximum = std::min(channel.nominalLevel + half, range);
    limits.minimum = std::max(channel.nominalLevel - half, -range);
    limits.nominal2 = channel.secondLevel;
    limits.maximum2 = std::min(channel.secondLevel + half, range);
    limits.minimum2 = std::max(channel.secondLevel - half, -range);
    return limits;
}

} // namespace

Selection selectionLimits(const std::vector<const sHwAnlgChanDef*>& selected)
{
    Selection selection;
    if (selected.empty() || !selected.front())
        return selection;
    SignalLimits& limits = selection.limits = limitsOf(*selected.front());
    for (std::size_t place = 1; place < selected.size(); ++place) {
        const sHwAnlgChanDef* channel = selected[place];
        if (!channel || channel->kind != limits.kind || channel->units != limits.units) {
            selection.deselected.push_back(int(place));
            continue;
        }
        if (channel->kind != sHwAnlgChanDef::Ac && channel->kind != sHwAnlgChanDef::Dc)
            continue;
        const SignalLimits own = limitsOf(*channel);
        limits.maximum = std::min(limits.maximum, own.maximum);
        limits.nominal = std::min(limits.nominal, own.nominal);
        limits.minimum = std::max(limits.minimum, own.minimum);
        if (channel->kind == sHwAnlgChanDef::Dc) {
            limits.maximum2 = std::min(limits.maximum2, own.maximum2);
            limits.nominal2 = std::min(limits.nominal2, own.nominal2);
            limits.minimum2 = std::max(limits.minimum2, own.minimum2);
        }
    }
    return selection;
}

QString CalCheck::readingTexts() const
{
    if (!gainText.isEmpty() && !offsetText.isEmpty())
        return gainText + "  " + offsetText;
    return gainText.isEmpty() ? offsetText : gainText;
}

CalCheck calibrateAc(const sHwAnlgChanDef& channel, float applied, float a, float b, const sCalValue& present)
{
    CalCheck check;
    const float range = channel.range;
    const float low = 0.1f * channel.nominalLevel;
    const float high = channel.nominalLevel + 0.2f * range;
    if (!finite(applied) || applied < low - slack || applied > high + slack) {
        check.rangeText = rangeText(applied, low, high);
        return check;
    }
    const float reading = range * a;
    const float offset = range * b;
    const bool withGain = applied >= minimumGainSignal;
    if (withGain && (!finite(reading) || reading < 0.8f * applied || reading > 1.2f * applied))
        check.gainText = readingText(reading, 0.8f * applied, 1.2f * applied);
    check.gainOk = withGain && check.gainText.isEmpty();
    if (!finite(offset) || offset > 0.2f * range || offset < -0.2f * range)
        check.offsetText = QString::asprintf("Offset reading (%+6.2f) is out of range (%+6.2f to %+6.2f).", offset,
                                             -0.2f * range, 0.2f * range);
    check.offsetOk = check.offsetText.isEmpty();
    if (check.failed())
        return check;

    // Without enough signal for a gain the channel keeps the one it has, and only its offset is corrected.
    const float g = withGain ? applied / reading : present.gain / channel.baseGain;
    const sCalValue value{.gain = withGain ? channel.baseGain * g : present.gain, .offset = -g * offset};
    if (!finite(value.gain) || !finite(value.offset)) {
        check.gainOk = false;
        check.gainText = readingText(reading, 0.8f * applied, 1.2f * applied);
        return check;
    }
    check.value = value;
    return check;
}

DcPoint checkDcPoint(const sHwAnlgChanDef& channel, float applied, float b)
{
    DcPoint point;
    const float range = channel.range;
    if (channel.kind == sHwAnlgChanDef::Dc &&
        (!finite(applied) || applied < -range - slack || applied > range + slack)) {
        point.rangeText = rangeText(applied, -range, range);
        return point;
    }
    point.reading = range * b;
    const float window = (std::abs(applied) + range) / 2;
    if (!finite(point.reading) || point.reading < applied - window || point.reading > applied + window)
        point.readingText = readingText(point.reading, applied - window, applied + window);
    return point;
}

CalCheck twoPointCal(const sHwAnlgChanDef& channel, float applied1, float reading1, float applied2, float reading2)
{
    CalCheck check;
    const float range = channel.range;
    const float crossing = (reading2 * applied1 - reading1 * applied2) / (applied1 - applied2);
    const float gain = (applied1 - applied2) / (reading1 - reading2);
    const float offset = -gain * crossing;
    // Equal levels or equal readings give no line: neither value is finite, and both checks fail.
    if (!finite(offset) || offset > 0.5f * range || offset < -0.5f * range)
        check.offsetText = QString::asprintf("Calculated Offset (%+6.2f) is out of range (%+6.2f to %+6.2f).", offset,
                                             -0.5f * range, 0.5f * range);
    if (!finite(gain) || gain > 1.5f || gain < 0.5f)
        check.gainText = QString::asprintf("Gain reading (%+6.2f) is out of range (%+6.2f to %+6.2f).", gain, 0.5, 1.5);
    check.gainOk = check.gainText.isEmpty();
    check.offsetOk = check.offsetText.isEmpty();
    if (!check.failed())
        check.value = sCalValue{.gain = channel.baseGain * gain, .offset = offset};
    return check;
}

int channelCount(int names, int definitions, int channelGroups, int samplesPerCycle)
{
    int count = names;
    if (channelGroups == 3)
        count = 18;
    else if (channelGroups == 4)
        count = 36;
    if (samplesPerCycle == 256)
        count = 18;
    else if (samplesPerCycle == 384)
        count = 9;
    return std::min(count, definitions);
}

} // namespace zek::toolhall
