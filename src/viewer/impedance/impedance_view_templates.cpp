// The R-X view: storing it into a template's description, and building it from one.
#include "toolkit/components/core/y_layout_batch.h"
#include "viewer/impedance/impedance_view.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/traces/channel.h"
#include "viewer/templates/template_manager.h"

#include <QScopeGuard>

namespace zek::sarvex {
namespace {

/// Each recorder numbers its channels in its own way; relays of one product all do alike.
bool standsFor(const CBrevet& record, const Template& source, int recordIndex)
{
    if (recordIndex < 0 || recordIndex >= source.iedNames.size())
        return false;
    return record.GetIEDName() == source.iedNames[recordIndex] || (!record.isRecorder() && source.IsSingleIED());
}

/// False also for the entries that had no channel.
bool hasChannel(const CBrevet& record, const TraceInfo& trace)
{
    return static_cast<std::int16_t>(trace.channelType) > 0 && trace.channelNumber >= 0 &&
           trace.channelNumber < record.GetNoOfChannels(trace.channelType);
}

} // namespace

void CImpedanceView::StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& records)
{
    if (!impedanceCanvas())
        return;
    PlotView::StoreInViewInfo(info, records);
    CBrevet* record = impedanceCanvas()->record();

    GraphInfo& graph = info.graphs.emplace_back();
    if (!record || record->GetProductType() != "KDRV")
        graph.name = m_options.settingsPath;
    graph.meterFlags = m_options.flags;
    for (int zone = 0; zone < kdrv::ZoneCount; ++zone) {
        graph.meterFlags &= ~ImpedanceFlag::quad(zone);
        if (m_optionDialog->zoneShapes[zone] == ZoneShape::Quad)
            graph.meterFlags |= ImpedanceFlag::quad(zone);
    }

    for (const YCurve* curve : impedanceCanvas()->GetCurves()) {
        if (const auto* entry = dynamic_cast<const CChannel*>(curve)) {
            TraceInfo& trace = graph.traces.emplace_back();
            trace.recordIndex = recordIndex(records, record);
            trace.channelNumber = entry->channelNumber;
            trace.channelType = entry->channelType;
        }
    }
    // An empty view holds a placeholder, so that the template still names the record's device.
    if (graph.traces.empty() && activeRecord())
        graph.traces.emplace_back().recordIndex = recordIndex(records, activeRecord());
}

void CImpedanceView::BuildFromViewInfo(const ViewInfo& info, CBrevet* record)
{
    if (!impedanceCanvas())
        return;
    const auto setBuilding = [this](bool building) {
        m_buildingTemplate = building;
        impedanceCanvas()->setFromTemplate(building);
        m_optionDialog->setOptionsFromView(building);
    };
    setBuilding(true);
    const auto built = qScopeGuard([&] { setBuilding(false); });
    const YLayoutBatch oneLayout;

    for (const GraphInfo& graph : info.graphs) {
        m_options = {graph.meterFlags, graph.name};
        for (int zone = 0; zone < kdrv::ZoneCount; ++zone) {
            if ((graph.meterFlags & ImpedanceFlag::quad(zone)) != 0)
                m_optionDialog->zoneShapes[zone] = ZoneShape::Quad;
        }
        if (record)
            addStoredChannels(graph, *record);
    }
    showOptions();
    m_optionDialog->accept();

    if (info.viewKind == ValueScale::Primary || info.viewKind == ValueScale::Secondary)
        useScale(info.viewKind);
    restoreDisplay(info, record);
}

void CImpedanceView::addStoredChannels(const GraphInfo& graph, CBrevet& record)
{
    const Template& source = *theApp().templateManager().GetCurrentTemplate();
    std::vector<CChannelRecInfo> channels;
    for (const TraceInfo& trace : graph.traces) {
        if (!standsFor(record, source, trace.recordIndex))
            continue;
        if (record.templateSlot < 0)
            record.templateSlot = trace.recordIndex;
        if (hasChannel(record, trace))
            channels.emplace_back(&record, trace.channelType, trace.channelNumber);
    }
    // Only now, as another template may become current during a message.
    for (const CChannelRecInfo& channel : channels)
        impedanceCanvas()->AddChannel(channel);
}

} // namespace zek::sarvex
