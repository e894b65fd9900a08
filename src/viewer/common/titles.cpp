#include "viewer/common/titles.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/common/traces.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/traces/zek_record.h"
#include "viewer/templates/template_manager.h"

namespace zek::sarvex {
namespace {

constexpr int informationLines = 3;

orsel::sRcdIdent identityOf(const CBrevet& record)
{
    return record.GetRecordId().value_or(orsel::sRcdIdent{});
}

QString viewItemText(const CBrevet& record, std::uint32_t item)
{
    switch (item) {
    case ViewTitleField::RecordName:
        return record.GetRecordShowName();
    case ViewTitleField::StationName:
        return identityOf(record).stationName;
    case ViewTitleField::Location:
        return identityOf(record).location;
    case ViewTitleField::TriggerTime:
        return record.GetTriggerTime();
    case ViewTitleField::UnitId:
        return identityOf(record).unitId;
    case ViewTitleField::ProductType:
        return identityOf(record).productName;
    case ViewTitleField::SerialNumber:
        return identityOf(record).serialNumber;
    case ViewTitleField::TriggerEvent:
        return record.GetTriggerEvent();
    case ViewTitleField::SystemFrequency:
        // With its fraction, as a COMTRADE record may give it (16.7 Hz).
        return format("%g Hz", record.lineFrequency());
    case ViewTitleField::Priority:
        return format("Priority = %d", record.GetRecordPriority());
    default:
        return {};
    }
}

QString sampleRateText(const ZEKRecord& channel)
{
    const CBrevet& record = *channel.GetBrevet();
    const int rate = record.getSampleRateInfo(channel.channelRef());
    if (rate < 0)
        return {};
    return format(record.isTrend() ? "%4d s/sample" : "%4d / s", rate);
}

/// A trend trace gives the time of its own first sample: the record of several days starts on the first day asked for.
QString triggerTimeOf(const YCurve& trace)
{
    const ZEKRecord& channel = *producerOf(&trace);
    const CBrevet& record = *channel.GetBrevet();
    if (record.isChannelTypeVORANTrend(channel.GetChannelType())) {
        if (QString start = firstSampleTimeOf(&trace); !start.isEmpty())
            return start;
    }
    return record.GetTriggerTime();
}

QString graphItemText(const YCurve& trace, std::uint32_t item)
{
    const ZEKRecord& channel = *producerOf(&trace);
    const CBrevet& record = *channel.GetBrevet();
    switch (item) {
    case GraphTitleField::TriggerTime:
        return triggerTimeOf(trace);
    case GraphTitleField::StationName:
        return record.GetStationName();
    case GraphTitleField::RecordName:
        return record.GetRecordShowName();
    case GraphTitleField::Location:
        return identityOf(record).location;
    case GraphTitleField::UnitId:
        return identityOf(record).unitId;
    case GraphTitleField::SampleRate:
        return sampleRateText(channel);
    default:
        return {};
    }
}

} // namespace

QString viewTitleOf(const CBrevet& record, std::uint32_t items)
{
    QStringList texts;
    for (const std::uint32_t item : orderedFields(items, theApp().templateManager().titleOptions().viewOrder))
        texts << viewItemText(record, item);
    texts.removeAll(QString());
    return texts.join(" : ");
}

QString plainTitleOf(const CBrevet& record)
{
    const QString& name = record.GetRecordShowName();
    return name.contains('.') ? name.left(name.lastIndexOf('.')) : name;
}

void ShowGraphInfo(YGraphPanel& graph, std::uint32_t items)
{
    auto* analog = dynamic_cast<YGraphPanelAnalog*>(&graph);
    if (!analog)
        return;

    std::array<QString, informationLines> lines;
    if (const YCurve* trace = graph.getActiveCurve(); recordOf(trace)) {
        for (const auto& [item, slot] : theApp().templateManager().titleOptions().graphOrder) {
            if ((items & item) != 0 && slot >= 0 && slot < informationLines)
                lines[slot] = graphItemText(*trace, item);
        }
    }
    for (int line = 0; line < informationLines; ++line)
        analog->setExtendedText(line, lines[line]);
    graph.invalidate();
}

} // namespace zek::sarvex
