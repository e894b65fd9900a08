#include "viewer/timeline/readout.h"

#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/meters/harm_meter.h"
#include "viewer/meters/rms_meter.h"
#include "viewer/meters/sym_com_meter.h"
#include "viewer/timeline/time_line_meter.h"
#include "viewer/timeline/time_meter.h"

namespace zek::sarvex {
namespace {

std::unique_ptr<YGraphMeter> constructMeter(Readout readout)
{
    switch (readout) {
    case Readout::FundamentalRms:
        return std::make_unique<CRMSMeter>(CRMSMeter::Kind::Fundamental);
    case Readout::TrueRms:
        return std::make_unique<CRMSMeter>(CRMSMeter::Kind::True);
    case Readout::Harmonics:
        return std::make_unique<CHarmMeter>();
    case Readout::AbsoluteTime:
        return std::make_unique<CTimeMeter>();
    case Readout::SymmetricalComponents:
        return std::make_unique<CSymComMeter>();
    case Readout::Values:
        break;
    }
    return std::make_unique<CTimeLineMeter>();
}

} // namespace

YGraphMeter* meterOf(const YGraphPanel* graph)
{
    const auto* analog = dynamic_cast<const YGraphPanelAnalog*>(graph);
    return analog ? analog->getMeter() : nullptr;
}

Readout readoutOf(const YGraphPanel* graph)
{
    const YGraphMeter* meter = meterOf(graph);
    if (const auto* rms = dynamic_cast<const CRMSMeter*>(meter))
        return rms->kind() == CRMSMeter::Kind::True ? Readout::TrueRms : Readout::FundamentalRms;
    if (dynamic_cast<const CHarmMeter*>(meter))
        return Readout::Harmonics;
    if (dynamic_cast<const CTimeMeter*>(meter))
        return Readout::AbsoluteTime;
    if (dynamic_cast<const CSymComMeter*>(meter))
        return Readout::SymmetricalComponents;
    return Readout::Values;
}

std::unique_ptr<YGraphMeter> makeMeter(Readout readout)
{
    std::unique_ptr<YGraphMeter> meter = constructMeter(readout);
    meter->create();
    return meter;
}

} // namespace zek::sarvex
