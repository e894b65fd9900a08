#include "viewer/common/traces.h"

#include "platform/core/text.h"
#include "record_file/format/units.h"
#include "record_info/brevet.h"
#include "record_info/settings/settings_service.h"
#include "toolkit/base/values/y_date.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/traces/zek_record.h"

#include <algorithm>
#include <cmath>

namespace zek::sarvex {
namespace {

using orsel::Unit;

constexpr std::array voltageQuantities{Unit::Volts, Unit::Millivolts, Unit::Kilovolts, Unit::Megavolts};
constexpr std::array currentQuantities{Unit::Amperes, Unit::Milliamperes, Unit::PerUnit, Unit::Kiloamperes};

constexpr std::array voltageColors{PhaseColor::VA, PhaseColor::VB, PhaseColor::VC};
constexpr std::array currentColors{PhaseColor::IA, PhaseColor::IB, PhaseColor::IC};

void colorByPhase(CChannel& trace, const CBrevet& record, int number, ChannelType type)
{
    const int phase = std::abs(static_cast<std::int16_t>(record.GetPhase({type, number})));
    if (phase < int(orsel::Phase::A) || phase > int(orsel::Phase::C)) {
        trace.setLineColor(CChannel::nextPaletteColor(), true);
        return;
    }

    const auto quantity = static_cast<Unit>(record.GetChannelQuantity({type, number}));
    const int index = phase - int(orsel::Phase::A);
    if (std::ranges::count(voltageQuantities, quantity) > 0)
        trace.setLineColor(settings().color(voltageColors[index]), true);
    else if (std::ranges::count(currentQuantities, quantity) > 0)
        trace.setLineColor(settings().color(currentColors[index]), true);
}

/// A recorder's configuration names the two states of each digital input.
void nameStates(CChannel& trace, const CBrevet& record, int number, ChannelType type)
{
    if (!record.isRecorder() || !record.settingsService())
        return;
    const int id = record.GetChanIdFromRecord({type, number});
    const auto states = record.settingsService()->voranService().getDigitalState(id < 0 ? number : id);
    if (!states.active.isEmpty())
        trace.setAboveThresholdString(states.active);
    if (!states.inactive.isEmpty())
        trace.setBelowThresholdString(states.inactive);
}

void applyUnitsOf(const ZEKRecord& producer, YCurve& trace, UnitMode mode)
{
    const CBrevet& record = *producer.GetBrevet();
    const brevet::ChannelRef channel = producer.channelRef();

    double scale = 1;
    QString unit;
    if (mode == UnitMode::Primary) {
        scale = record.GetChannelScaleFactor(channel);
        unit = record.shownUnit(channel);
        NormaliseUnit(scale, unit);
    } else {
        unit = record.GetAltChannelUnit(channel);
    }
    trace.setUnits(unit);
    trace.setScale(scale);
}

} // namespace

void NormaliseUnit(double& scale, QString& unit)
{
    // The one prefixed unit that graphs show as it is recorded.
    if (unit == "kVA")
        return;
    const orsel::BaseUnit base = orsel::GetAlternateUnit(unit);
    scale *= base.factor;
    unit = base.text;
}

ZEKRecord* producerOf(const YCurve* trace)
{
    return trace ? dynamic_cast<ZEKRecord*>(trace->getSourceRecord()) : nullptr;
}

CBrevet* recordOf(const YCurve* trace)
{
    const ZEKRecord* producer = producerOf(trace);
    return producer ? producer->GetBrevet() : nullptr;
}

QString firstSampleTimeOf(const YCurve* trace)
{
    const ZEKRecord* producer = producerOf(trace);
    const SampleArray times = producer ? producer->getXData() : SampleArray();
    if (times.isEmpty() || !std::isfinite(times.at(0)))
        return {};
    // Rounded to the microsecond before the second is cut, so that 0.9999996 s is the next second.
    constexpr double microsecondsPerSecond = 1e6;
    const double rounded = std::round(times.at(0) * microsecondsPerSecond) / microsecondsPerSecond;
    const double whole = std::floor(rounded);
    const YDate date(whole);
    if (!date.isValid())
        return {};
    const int microseconds = std::clamp(int(std::lround((rounded - whole) * microsecondsPerSecond)), 0, 999'999);
    return date.toString("%Y/%b/%d %H:%M:%S") + format(".%06d", microseconds);
}

std::unique_ptr<CChannel> makeTrace(ZEKRecord& producer, UnitMode mode)
{
    const CBrevet& record = *producer.GetBrevet();
    const int number = producer.GetChannelNumber();
    const ChannelType type = producer.GetChannelType();

    auto trace = std::make_unique<CChannel>();
    trace->channelType = type;
    trace->setHorizontalAlignment(YLabel::AlignLeft);
    if (const int rate = record.getSampleRateInfo({type, number}); rate != -1)
        trace->sampleRateText = QString::number(rate);
    if (type == ChannelType::Digital || type == ChannelType::SwingDerivedEvent) {
        trace->setAnalogState(false);
        nameStates(*trace, record, number, type);
    }
    applyUnitsOf(producer, *trace, mode);
    colorByPhase(*trace, record, number, type);

    // Last, so that the samples are scaled once.
    trace->setProducer(&producer);
    return trace;
}

void applyUnits(YCurve& trace, UnitMode mode)
{
    if (!recordOf(&trace))
        return;
    applyUnitsOf(*producerOf(&trace), trace, mode);
    trace.recordUpdate();
}

} // namespace zek::sarvex
