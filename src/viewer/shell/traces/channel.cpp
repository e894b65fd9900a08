#include "viewer/shell/traces/channel.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/graph/graph_constants.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/traces/trace_canvas.h"
#include "viewer/shell/traces/zek_record.h"

namespace zek::sarvex {
namespace {

QString timeSourceText(const CBrevet& record)
{
    switch (record.isIRIGBSyn()) {
    case 0:
        return "Unsynchronized";
    case 1:
        return "Synchronized";
    default:
        return record.isComtrade() ? "Not Available" : "Unknown";
    }
}

} // namespace

ZEKRecord* CChannel::channelProducer() const
{
    return dynamic_cast<ZEKRecord*>(getSourceRecord());
}

CBrevet* CChannel::GetBrevet() const
{
    return channelProducer() ? channelProducer()->GetBrevet() : nullptr;
}

void CChannel::recordUpdate()
{
    if (YRecordProducer* producer = getSourceRecord()) {
        producer->selectTrace(getChannel());
        if (const ZEKRecord* channel = channelProducer()) {
            channelType = channel->GetChannelType();
            channelNumber = channel->GetChannelNumber();
        }
        setText(producer->getTraceName());
        loadSamples();
        setTooltipText(toolTipText());
        UpdateToolTip(false);
    }
    invalidate();
    actionEvent(YGraphAction::Update);
}

QString CChannel::toolTipText() const
{
    const YRecordProducer& producer = *getSourceRecord();
    QString text = format("Device\t\t: %s\nRecord\t\t: %s\nChannel \t: %s\n", producer.getDevice(), producer.getName(),
                          producer.getTraceName());
    if (channelType != ChannelType::Digital) {
        // A channel without a single value has no extremes to show, rather than the largest double written out.
        const Interval extremes = producer.getValueExtents();
        text += format("Max\t\t: %+5.1f%s\n", extremes.high * getScale(), getUnits());
        text += format("Min\t\t: %+5.1f%s\n", extremes.low * getScale(), getUnits());
    }
    text += format("X-Offset \t: %5.3f s\nSamples\t: %d\n", getXOffset(), std::max(getSampleCount(), 0));
    if (!sampleRateText.isEmpty())
        text += format("Sample rate\t: %s%s\n", sampleRateText,
                       GetBrevet() && GetBrevet()->isTrend() ? "s /sample" : " /s");
    if (const CBrevet* record = GetBrevet())
        text += format("IRIG-B Input\t: %s\n", timeSourceText(*record));
    return text;
}

QColor CChannel::nextPaletteColor()
{
    static constexpr std::array<std::uint32_t, 8> palette{0x000000, 0x800000, 0x008000, 0x000080,
                                                          0x800080, 0xC080FF, 0x0000FF, 0x4080FF};
    static std::size_t next = 0;
    return fromColorRef(palette[next++ % palette.size()]);
}

void CChannel::UpdateTraceColors()
{
    const CBrevet* record = GetBrevet();
    if (!record || !settings().applyColorAll)
        return;

    // A negative code is a phase with its sign reversed.
    const int phase = std::abs(static_cast<std::int16_t>(record->GetPhase({channelType, channelNumber})));
    const auto colorOfPhase = [phase](PhaseColor phaseA) {
        return settings().color(PhaseColor(int(phaseA) + phase - int(orsel::Phase::A)));
    };
    if (phase < int(orsel::Phase::A) || phase > int(orsel::Phase::C))
        setLineColor(nextPaletteColor(), true);
    else if (getUnits().contains('a', Qt::CaseInsensitive))
        setLineColor(colorOfPhase(PhaseColor::IA), true);
    else if (getUnits().contains('v', Qt::CaseInsensitive))
        setLineColor(colorOfPhase(PhaseColor::VA), true);
}

void CChannel::copy(const YObject& other)
{
    YCurve::copy(other);
    if (const auto* channel = dynamic_cast<const CChannel*>(&other)) {
        const auto fieldsOf = [](auto& of) {
            return std::tie(of.channelType, of.sampleRateText, of.channelNumber, of.angleOffset, of.skew,
                            of.referenceNumber, of.referenceType, of.m_originalName);
        };
        fieldsOf(*this) = fieldsOf(*channel);
    }
    recordUpdate();
}

bool CChannel::UpdateToolTip(bool selected)
{
    auto* canvas = dynamic_cast<TrajectoryCanvas*>(getCanvas());
    if (canvas)
        canvas->UpdateTrajectoryTraces(*this, selected);
    return canvas != nullptr;
}

void CChannel::mouseMoved(YEvent& event)
{
    UpdateToolTip(false);
    YCurve::mouseMoved(event);
}

void CChannel::mouseReleased(YEvent& event)
{
    if (!getCanvas() || UpdateToolTip(true))
        return;
    auto* canvas = dynamic_cast<TriggerMarkerCanvas*>(getCanvas());
    if (canvas && canvas->IsTriggerEnabled()) {
        canvas->activateTrace(*this);
        canvas->UpdateTriggerMarker();
    }
    YCurve::mouseReleased(event);
}

} // namespace zek::sarvex
