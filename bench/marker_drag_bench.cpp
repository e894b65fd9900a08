// One step of a marker drag must cost the same on a long record as on a short one.
#include "targets.h"

#include "support/records/record_builder.h"
#include "support/sandbox.h"
#include "toolkit/base/y_task.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/templates/template_manager.h"
#include "viewer/timeline/time_line_view.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using namespace zek;
using namespace zek::sarvex;

constexpr int analogCount = 36;
constexpr int digitalCount = 32;
constexpr int graphCount = 9;
constexpr int frequency = 60;
constexpr test::Sampling sampling{.rate = 96 * frequency, .pretriggerCount = 12 * 96};

QString writeRecord(int sampleCount)
{
    std::vector<std::int16_t> wave(sampleCount);
    for (int index = 0; index < sampleCount; ++index)
        wave[index] = std::int16_t(20'000 * std::sin(2 * std::numbers::pi * frequency * index / sampling.rate));

    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Fault);
    record.ident.systemFrequency = frequency;
    record.processed = true;
    for (int number = 0; number < analogCount; ++number)
        record.addAnalog(ChannelType::FaultAnalog, QString("Input %1").arg(number), wave, sampling);
    for (int number = 0; number < digitalCount; ++number)
        record.addDigital(QString("Contact %1").arg(number), std::vector<std::int16_t>(sampleCount), sampling);
    return record.save(test::sandbox().path("drag.vrr"));
}

/// The whole record is in view, with the markers locked three cycles apart.
CTimeLineView& showRmsGraphs(CSarvexApp& app)
{
    app.templateManager().NewTemplate();
    auto& view = dynamic_cast<CTimeLineView&>(*app.templateManager().AddTabView(ViewKind::Timeline, "RMS"));
    TimeLineCanvas& canvas = *view.canvas();
    canvas.EnsureGraphCount(graphCount);
    for (int number = 0; number < graphCount; ++number) {
        canvas.SetActiveGraphIndex(number);
        canvas.AddTrace(canvas.CreateTrace({view.activeRecord(), ChannelType::FaultAnalog, number}));
        view.runCommand(Command::FundamentalRms);
    }
    const double middle = canvas.GetXExtents().high / 2;
    canvas.SetMarkerXPosition(middle);
    canvas.SetMarkerOPosition(middle + 3.0 / frequency);
    canvas.ToggleMarkerLock();
    return view;
}

void sendMouse(QWidget& view, QEvent::Type type, QPoint point)
{
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, view.mapToGlobal(point), changed, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

void dragMarker(benchmark::State& state, int sampleCount)
{
    CSarvexApp app;
    app.frame().resize(1600, 1200);
    app.frame().show();
    app.document().Add(writeRecord(sampleCount), "drag.vrr");
    QCoreApplication::processEvents();
    CTimeLineView& view = showRmsGraphs(app);
    QCoreApplication::processEvents();

    const TimeLineCanvas& canvas = *view.canvas();
    const YGraphAxis& axis = *canvas.axis();
    const double start = canvas.GetMarkerPositions().x;
    const QPoint flag = axis.getLocationOnCanvas() + axis.getPlotRectangle().topLeft() +
                        QPoint(axis.toLogicalX(start) - 3, YComponent::getUnitSize() / 2);
    sendMouse(view, QEvent::MouseButtonPress, flag);

    constexpr int sweep = 100;
    int step = 0;
    for (auto _ : state) {
        sendMouse(view, QEvent::MouseMove, flag + QPoint(step++ % sweep, 0));
        YTask::executeTasks();
        QCoreApplication::processEvents();
    }
    if (canvas.GetActiveGraph()->getMarkerXPosition() == start)
        state.SkipWithError("the marker did not move");
    sendMouse(view, QEvent::MouseButtonRelease, flag);
}

BENCHMARK_CAPTURE(dragMarker, short, 5'760)->Name("marker_drag/short")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dragMarker, long, 172'800)->Name("marker_drag/long")->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("marker_drag/long", "marker_drag/short", 1.5);

} // namespace
