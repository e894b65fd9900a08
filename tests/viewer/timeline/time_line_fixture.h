// Short ways to put channels on a time-line view and to read it.
#pragma once

#include "record_info/brevet.h"
#include "support/records/sample_records.h"
#include "toolkit/graph/meters/y_graph_meter.h"
#include "toolkit/graph/panels/y_graph_panel_analog.h"
#include "viewer/running_viewer.h"
#include "viewer/templates/template_manager.h"
#include "viewer/timeline/time_line_view.h"

#include <numeric>

namespace zek::sarvex {

class TimeLineTest : public RunningViewerTest {
protected:
    TimeLineTest() : RunningViewerTest(laptopWindow) { restart(); }

    /// Makes it the active record, without the views that come with it.
    CBrevet* openPath(const QString& path)
    {
        document().Add(path, path.section('/', -1));
        QCoreApplication::processEvents();
        manager().NewTemplate();
        return document().GetActiveBrevet();
    }
    CBrevet* open(const test::RecordBuilder& record, const QString& name = "fault.vrr")
    {
        return openPath(record.save(test::sandbox().path(name)));
    }

    void addView(ViewKind kind = ViewKind::Timeline)
    {
        view = dynamic_cast<CTimeLineView*>(manager().AddTabView(kind, "Test"));
        QCoreApplication::processEvents();
    }
    TimeLineCanvas& canvas() const { return *view->canvas(); }
    YGraphPanel& graph(int index) const { return *canvas().GetGraphList()[index]; }

    /// As a click in the channel tree does, for the active record.
    void choose(int number, ChannelType type = ChannelType::FaultAnalog)
    {
        const CChannelRecInfo channel(document().GetActiveBrevet(), type, number);
        view->OnUpdate(nullptr, {ViewHint::ChannelChosen, channel});
    }

    void placeMarkers(double x, double o)
    {
        if (!canvas().AreMarkersShown())
            canvas().ToggleMarkers();
        canvas().SetMarkerXPosition(x);
        canvas().SetMarkerOPosition(o);
    }

    /// The lines of the active graph's meter.
    QStringList readout() const
    {
        QStringList lines;
        for (const YLabel* label : meterOf(canvas().GetActiveGraph())->getComponentsOf<YLabel>())
            lines << label->getText();
        return lines;
    }

    /// The names of the traces of each graph, joined by '+'.
    QStringList layout() const
    {
        QStringList graphs;
        for (const YGraphPanel* shown : canvas().GetGraphList()) {
            QStringList names;
            for (const YCurve* trace : shown->getCurveList())
                names << trace->getText();
            graphs << names.join('+');
        }
        return graphs;
    }

    bool isEnabled(CommandId command) const { return view->commandState(command)->enabled; }
    bool isChecked(CommandId command) const { return view->commandState(command)->checked.value_or(false); }

    CTimeLineView* view = nullptr;
};

/// A recorder's record of one second at 1000 samples a second from the trigger on, whose channels "C0", "C1", ... hold
/// their sample numbers, with the digital inputs "D0", "D1", ...
inline test::RecordBuilder rampRecord(int analogCount, int digitalCount = 0)
{
    constexpr test::Sampling sampling{.rate = 1000};
    std::vector<std::int16_t> ramp(sampling.rate + 1);
    std::iota(ramp.begin(), ramp.end(), 0);

    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Fault);
    record.ident.systemFrequency = 50;
    record.processed = true;
    for (int number = 0; number < analogCount; ++number)
        record.addAnalog(ChannelType::FaultAnalog, QString("C%1").arg(number), ramp, sampling);
    for (int number = 0; number < digitalCount; ++number)
        record.addDigital(QString("D%1").arg(number), std::vector<std::int16_t>(ramp.size(), 1), sampling);
    return record;
}

} // namespace zek::sarvex
