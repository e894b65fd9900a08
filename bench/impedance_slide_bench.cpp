// Moving the R-X view's time window must cost by what is in the window, not by the length of the record.
#include "targets.h"

#include "support/sandbox.h"
#include "viewer/impedance/impedance_view.h"
#include "viewer/impedance/wave_records.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/templates/template_manager.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace zek;
using namespace zek::sarvex;

constexpr int cycle = 96;
constexpr int windowPoints = 3 * cycle;

/// The currents swing twice a second, so that every window holds a stretch of line.
QString writeRecord(int pointCount)
{
    constexpr int rate = 60 * cycle;
    const auto swinging = [](int sample) {
        SixPhasors phasors = balancedLoad();
        for (int input = 3; input < 6; ++input)
            phasors[input] *= 1.0 + phasor(0.1 * input, 720.0 * sample / rate);
        return phasors;
    };
    return waveRecord(swinging, {.sampleCount = pointCount + cycle, .rate = rate})
        .save(test::sandbox().path("slide.vrr"));
}

void slideWindow(benchmark::State& state, int pointCount)
{
    CSarvexApp app;
    app.frame().resize(1366, 768);
    app.frame().show();
    app.document().Add(writeRecord(pointCount), "slide.vrr");
    QCoreApplication::processEvents();
    app.templateManager().NewTemplate();
    auto& view = dynamic_cast<CImpedanceView&>(*app.frame().CreateImpedanceView());
    CImpedanceCanvas& canvas = *view.impedanceCanvas();
    for (int number = 0; number < 6; ++number)
        canvas.AddChannel({view.activeRecord(), ChannelType::FaultAnalog, number});
    for (const Loop loop : {Loop::AN, Loop::BN, Loop::CN})
        canvas.ShowTrajectory(loop, true);
    canvas.ToggleMarkers();
    if (canvas.GetCurves().size() != 18)
        state.SkipWithError("the six trajectories are not on show");

    constexpr int sweep = 90;
    int step = 0;
    for (auto _ : state) {
        canvas.SetAperture(double(windowPoints) / pointCount, 0.01 * (step++ % sweep));
        QCoreApplication::processEvents();
    }
}

BENCHMARK_CAPTURE(slideWindow, short, 5'760)->Name("impedance_slide/short")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slideWindow, long, 172'800)->Name("impedance_slide/long")->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("impedance_slide/long", "impedance_slide/short", 2);

} // namespace
