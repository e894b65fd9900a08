// Every readout and analysis view against figures worked out here from the samples written, without the viewer's code.
#include "platform/core/text.h"
#include "toolkit/base/y_task.h"
#include "toolkit/graph/bars/y_freq_graph.h"
#include "toolkit/graph/panels/y_metered_graph.h"
#include "viewer/harmonics/harmonic_view.h"
#include "viewer/harmonics/sym_com_view.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/viewer_fixture.h"
#include "viewer/timeline/time_line_view.h"

#include <QRegularExpression>

#include <complex>
#include <functional>
#include <numbers>

namespace zek::sarvex {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;
using Phasor = std::complex<double>;
using testing::DoubleNear;
using testing::ElementsAre;

constexpr double frequency = 50;
constexpr int rate = 1200;
constexpr int perCycle = rate / 50;
constexpr double step = 1.0 / rate;
constexpr double countsPerUnit = 1e4;

/// A channel as written: the value that it reads at each instant at which a sample is taken.
struct Written {
    char phase;
    /// Microseconds by which each sample is taken after its time stamp.
    double skew = 0;
    std::function<double(double)> signal;
};

/// What the test wrote, as the file holds it.
struct Samples {
    std::vector<double> times;
    std::vector<std::vector<double>> values;
};

/// The RMS magnitude of order `order` of the window of one cycle from `start`, and its angle at the window's start.
Phasor harmonicOf(const std::vector<double>& values, int start, int order)
{
    Phasor sum;
    for (int i = 0; i < perCycle; ++i)
        sum += values[start + i] * std::polar(1.0, -2 * pi * order * i / perCycle);
    return sum * sqrt2 / double(perCycle);
}

double trueRmsOf(const std::vector<double>& values, int start)
{
    double sum = 0;
    for (int i = 0; i < perCycle; ++i)
        sum += values[start + i] * values[start + i];
    return std::sqrt(sum / perCycle);
}

/// The starts of the one-cycle windows whose samples all lie between the markers, worked out sample by sample.
std::vector<int> windowsInside(const Samples& samples, double from, double to)
{
    constexpr double onSample = 1e-9;
    std::vector<int> starts;
    for (int start = 0; start + perCycle <= int(samples.times.size()); ++start) {
        if (samples.times[start] >= from - onSample && samples.times[start + perCycle - 1] <= to + onSample)
            starts.push_back(start);
    }
    return starts;
}

struct Summary {
    double minimum = INFINITY;
    double maximum = -INFINITY;
    double mean = 0;
};

Summary summaryOf(const std::vector<int>& starts, const std::function<double(int)>& value)
{
    Summary summary;
    for (const int start : starts) {
        const double each = value(start);
        summary.minimum = std::min(summary.minimum, each);
        summary.maximum = std::max(summary.maximum, each);
        summary.mean += each / double(starts.size());
    }
    return summary;
}

/// The numbers of a readout, in their order.
std::vector<double> numbersIn(const QStringList& lines)
{
    static const QRegularExpression number(R"([-+]?\d+\.\d+)");
    std::vector<double> numbers;
    for (const QString& line : lines) {
        if (const auto match = number.match(line); match.hasMatch())
            numbers.push_back(match.captured().toDouble());
    }
    return numbers;
}

class MarkerFigures : public TemplateViewerTest {
protected:
    /// An ASCII record of `seconds` whose first sample is stamped `firstStamp`; the trigger comes 0.1 s later.
    QString write(const std::vector<Written>& channels, double seconds = 0.3,
                  const QString& firstStamp = "04/12/2014,10:00:00.000000",
                  const QString& triggerStamp = "04/12/2014,10:00:00.100000")
    {
        const int count = int(std::lround(seconds * rate)) + 1;
        QString configuration = format("Station,Device,1999\r\n%d,%dA,0D\r\n", channels.size(), channels.size());
        for (int number = 1; const Written& channel : channels) {
            configuration += format("%d,I%c,%c,,A,%g,0,%g,-99999999,99999999,1,1,S\r\n", number, channel.phase,
                                    channel.phase, 1 / countsPerUnit, channel.skew);
            ++number;
        }
        configuration += format("%g\r\n1\r\n%d,%d\r\n", frequency, rate, count);
        configuration += firstStamp + "\r\n" + triggerStamp + "\r\nASCII\r\n1\r\n";

        m_samples = {.times = {}, .values = std::vector<std::vector<double>>(channels.size())};
        QString data;
        for (int sample = 0; sample < count; ++sample) {
            const double time = sample * step;
            m_samples.times.push_back(time);
            data += format("%d,%d", sample + 1, std::lround(time * 1e6));
            for (std::size_t index = 0; index < channels.size(); ++index) {
                const long counts =
                    std::lround(channels[index].signal(time + channels[index].skew * 1e-6) * countsPerUnit);
                m_samples.values[index].push_back(double(counts) / countsPerUnit);
                data += format(",%d", counts);
            }
            data += "\r\n";
        }
        const QString stem = format("figures%d", ++m_written);
        test::sandbox().write(stem + ".dat", data.toLatin1());
        return test::sandbox().write(stem + ".cfg", configuration.toLatin1());
    }

    void overlay(const QString& path, const std::vector<int>& channels)
    {
        open(path);
        m_canvas = dynamic_cast<CTimeLineView&>(*manager().AddTabView(ViewKind::Overlay, "Overlay")).canvas();
        for (const int number : channels)
            m_canvas->AddTrace(m_canvas->CreateTrace({document().GetActiveBrevet(), ChannelType::FaultAnalog, number}));
        m_canvas->ToggleMarkers();
    }

    QStringList readoutBetween(double markerX, double markerO) const
    {
        auto& graph = dynamic_cast<YMeteredGraph&>(*m_canvas->GetActiveGraph());
        graph.getMeter()->processData(graph.getCurveList(), markerX, markerO);
        QStringList texts;
        for (const YLabel* line : graph.getMeter()->getComponentsOf<YLabel>())
            texts.append(line->getText());
        return texts;
    }

    Samples m_samples;
    TimeLineCanvas* m_canvas = nullptr;
    int m_written = 0;
};

/// A wave that grows through the record, so that the first window has the least value and the last the greatest.
double growing(double time)
{
    return (5 + 30 * time) * sqrt2 * std::cos(2 * pi * frequency * time + 0.3) +
           (1 + 10 * time) * std::cos(3 * 2 * pi * frequency * time);
}

/// Markers on samples, between them and outside the record, with the windows that lie wholly between them.
struct Markers {
    const char* name;
    double x;
    double o;
};
constexpr Markers markerCases[] = {
    {"on samples", 40 * step, 100 * step},
    {"between samples", 40.4 * step, 99.6 * step},
    {"O before X", 211.7 * step, 150.2 * step},
    {"a cycle apart on samples", 50 * step, 74 * step},
    {"a cycle apart between samples", 50.5 * step, 74.5 * step},
    {"less than a cycle", 50.5 * step, 73.9 * step},
    {"X outside the record", -0.01, 60 * step},
};

TEST_F(MarkerFigures, EveryMeterTakesEachCycleThatLiesWhollyBetweenTheMarkers)
{
    overlay(write({{'A', 0, growing}, {'B', 0, growing}, {'C', 0, [](double) { return 0.0; }}}), {0});
    const std::vector<double>& values = m_samples.values[0];

    const auto expect = [&](Command::Id command, const Markers& markers,
                            const std::function<std::vector<double>(const std::vector<int>&)>& figures) {
        ASSERT_TRUE(run(command));
        const QStringList readout = readoutBetween(markers.x, markers.o);
        const std::vector<int> starts =
            markers.x < 0 ? std::vector<int>()
                          : windowsInside(m_samples, std::min(markers.x, markers.o), std::max(markers.x, markers.o));
        if (starts.empty()) {
            EXPECT_EQ(readout, QStringList(readout.size(), "...")) << markers.name;
            return;
        }
        EXPECT_THAT(numbersIn(readout), testing::Pointwise(DoubleNear(0.0011), figures(starts)))
            << markers.name << ": " << readout.join(" | ").toStdString();
    };

    for (const Markers& markers : markerCases) {
        expect(Command::FundamentalRms, markers, [&](const std::vector<int>& starts) {
            const Summary rms = summaryOf(starts, [&](int start) { return std::abs(harmonicOf(values, start, 1)); });
            return std::vector{rms.minimum, rms.maximum, rms.mean};
        });
        expect(Command::TrueRms, markers, [&](const std::vector<int>& starts) {
            const Summary rms = summaryOf(starts, [&](int start) { return trueRmsOf(values, start); });
            return std::vector{rms.minimum, rms.maximum, rms.mean};
        });
        expect(Command::Harmonics, markers, [&](const std::vector<int>& starts) {
            // Half the samples of a cycle are the orders that a cycle of 24 tells apart.
            std::vector<double> orders{0};
            for (int order = 1; order <= perCycle / 2; ++order)
                orders.push_back(
                    summaryOf(starts, [&](int start) { return std::abs(harmonicOf(values, start, order)); }).mean);
            std::vector<double> shares;
            double distortion = 0;
            for (int order = 2; order <= perCycle / 2; ++order) {
                if (order <= 5)
                    shares.push_back(orders[order] / orders[1] * 100);
                distortion += orders[order] * orders[order];
            }
            shares.push_back(std::sqrt(distortion) / orders[1] * 100);
            return shares;
        });
    }
}

TEST_F(MarkerFigures, TheSequenceMeterTakesEachCycleBetweenTheMarkers)
{
    overlay(write({{'A', 0, growing}, {'B', 0, growing}, {'C', 0, [](double) { return 0.0; }}}), {0, 1, 2});
    ASSERT_TRUE(run(Command::SymmetricalComponents));
    const Phasor a = std::polar(1.0, 2 * pi / 3);
    for (const Markers& markers : markerCases) {
        const QStringList readout = readoutBetween(markers.x, markers.o);
        std::vector<int> starts =
            markers.x < 0 ? std::vector<int>()
                          : windowsInside(m_samples, std::min(markers.x, markers.o), std::max(markers.x, markers.o));
        if (starts.empty() && markers.x >= 0) {
            // A span shorter than a cycle is widened to the cycle from its first sample.
            starts = {windowsInside(m_samples, std::min(markers.x, markers.o), INFINITY).front()};
        }
        if (starts.empty()) {
            EXPECT_EQ(readout, QStringList(4, "...")) << markers.name;
            continue;
        }
        // Each phase is the mean magnitude of its windows at the angle of their sum.
        std::array<Phasor, 3> phases;
        for (int phase = 0; phase < 3; ++phase) {
            Phasor total;
            double magnitude = 0;
            for (const int start : starts) {
                const Phasor each = harmonicOf(m_samples.values[phase], start, 1);
                total += each;
                magnitude += std::abs(each) / double(starts.size());
            }
            phases[phase] = std::polar(magnitude, std::arg(total));
        }
        const double positive = std::abs(phases[0] + a * phases[1] + a * a * phases[2]) / 3;
        const double negative = std::abs(phases[0] + a * a * phases[1] + a * phases[2]) / 3;
        const double zero = std::abs(phases[0] + phases[1] + phases[2]) / 3;
        EXPECT_THAT(numbersIn(readout), testing::Pointwise(DoubleNear(0.0011), {positive, negative, zero}))
            << markers.name << ": " << readout.join(" | ").toStdString();
    }
}

/// Three balanced currents, each sampled late by its own skew, as one maker's inputs are.
std::vector<Written> skewedPhases(double magnitude = 10)
{
    std::vector<Written> phases;
    for (const auto& [phase, skew, degrees] :
         {std::tuple{'A', 261.0, 65.0}, {'B', 277.0, -55.0}, {'C', 306.0, -175.0}}) {
        phases.push_back({phase, skew, [=](double time) {
                              return magnitude * sqrt2 * std::cos(2 * pi * frequency * time + degrees * pi / 180);
                          }});
    }
    return phases;
}

class SkewedViews : public MarkerFigures {
protected:
    void show(const char* viewName, std::initializer_list<int> channels)
    {
        m_app->frame().CreateViewByName(viewName);
        run(Command::Secondary);
        for (const int number : channels) {
            view().OnUpdate(nullptr, {ViewHint::ChannelChosen,
                                      CChannelRecInfo(view().activeRecord(), ChannelType::FaultAnalog, number)});
        }
        run(Command::Markers);
    }
    AnalysisView& view() const { return dynamic_cast<AnalysisView&>(*tabs().GetActiveView()); }
    void placeMarkers(double x, double o) const
    {
        view().graphCanvas()->SetMarkerXPosition(x);
        view().graphCanvas()->SetMarkerOPosition(o);
    }
    YPhasorPanel& phasors(YPhasorFrame::Panel panel) const
    {
        YTask::executeTasks();
        return *dynamic_cast<CYSymComView&>(view()).canvas()->phasorFrame()->getPhasorGraph(panel);
    }
};

TEST_F(SkewedViews, TheDeclaredSkewOfAComtradeChannelIsTakenOutOfEveryAngle)
{
    open(write(skewedPhases()));
    show("Symcom", {0, 1, 2});
    for (const Markers& markers : markerCases) {
        placeMarkers(markers.x, markers.o);
        // Angles count from phase A, whose signal is at 65 degrees once its skew is out.
        EXPECT_THAT(phasors(YPhasorFrame::PhasePanel).getPhase(),
                    ElementsAre(DoubleNear(0, 0.01), DoubleNear(-120, 0.01), DoubleNear(120, 0.01)))
            << markers.name;
        EXPECT_THAT(phasors(YPhasorFrame::PhasePanel).getMagnitude(), testing::Each(DoubleNear(10, 0.001)));
        EXPECT_THAT(phasors(YPhasorFrame::PositiveSequencePanel).getMagnitude(), testing::Each(DoubleNear(10, 0.001)));
        EXPECT_THAT(phasors(YPhasorFrame::NegativeSequencePanel).getMagnitude(), testing::Each(DoubleNear(0, 0.001)))
            << markers.name;
    }

    // The harmonic view counts its angles from the first trace too.
    show("Harmonic", {0, 1, 2});
    for (const Markers& markers : markerCases) {
        placeMarkers(markers.x, markers.o);
        YTask::executeTasks();
        const RecordList& results =
            dynamic_cast<CYHarmonicView&>(view()).canvas()->harmonicFrame()->getFrequencyGraph()->results();
        ASSERT_EQ(results.size(), 3u);
        std::vector<double> fundamentals;
        for (const auto& result : results)
            fundamentals.push_back(result->getTrace(YFreqGraph::PhaseTrace)->samples.at(1));
        EXPECT_THAT(fundamentals, ElementsAre(DoubleNear(0, 0.01), DoubleNear(-120, 0.01), DoubleNear(120, 0.01)))
            << markers.name;
    }
}

TEST_F(SkewedViews, ASkewedPhaseShowsNoSequenceThatIsNotInTheSignal)
{
    std::vector<Written> phases = skewedPhases();
    phases[0].skew = 231;
    phases[1].skew = phases[2].skew = 0;
    open(write(phases));
    show("Symcom", {0, 1, 2});
    placeMarkers(0.1, 0.2);
    EXPECT_NEAR(phasors(YPhasorFrame::NegativeSequencePanel).getMagnitude(0), 0, 0.001);
}

TEST_F(MarkerFigures, TheSequenceReadoutTakesEachPhasesSkewOut)
{
    std::vector<Written> phases = skewedPhases();
    phases[0].skew = 231;
    phases[1].skew = phases[2].skew = 0;
    overlay(write(phases), {0, 1, 2});
    ASSERT_TRUE(run(Command::SymmetricalComponents));
    for (const Markers& markers : {markerCases[0], markerCases[1], markerCases[2]})
        EXPECT_THAT(numbersIn(readoutBetween(markers.x, markers.o)), ElementsAre(10.0, 0.0, 0.0)) << markers.name;

    // Turned the other way round, the same currents are all negative sequence.
    ASSERT_TRUE(run(Command::RotationAcb));
    EXPECT_THAT(numbersIn(readoutBetween(0.1, 0.2)), ElementsAre(0.0, 10.0, 0.0));
}

TEST_F(MarkerFigures, EachMarkerTimeGoesWithItsOwnDate)
{
    overlay(write({{'A', 0, growing}}, 0.3, "04/12/2014,23:59:59.900000", "05/12/2014,00:00:00.000000"), {0});
    ASSERT_TRUE(run(Command::AbsoluteTime));
    EXPECT_EQ(readoutBetween(0.0995, 0.2),
              QStringList({"04/12/2014", "Time(X) :", "23:59:59.9992", "05/12/2014 Time(O) :", "00:00:00.1000",
                           "Diff (X ~ O) :", "00:00:00.1008"}));
    EXPECT_EQ(readoutBetween(0.15, 0.25).first(), "05/12/2014");
    EXPECT_EQ(readoutBetween(0.15, 0.25)[3], "Time(O) :");
    EXPECT_EQ(readoutBetween(0.05, 0.09)[0], "04/12/2014");
}

} // namespace
} // namespace zek::sarvex
