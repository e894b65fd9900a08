// The R-X canvas: the curves of its trajectories and characteristics, and their scale.
#include "platform/core/text.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "viewer/impedance/impedance_canvas.h"
#include "viewer/impedance/options/impedance_option.h"
#include "viewer/shell/traces/channel.h"

#include <numeric>

namespace zek::sarvex {
namespace {

struct LoopCurves {
    Loop loop;
    const char* rName;
    const char* xName;
    /// That of the entries which stand for the loop.
    int row;
};

constexpr LoopCurves loopCurves[] = {
    {Loop::AB, "Rab", "Xab", 0},
    {Loop::BC, "Rbc", "Xbc", 1},
    {Loop::CA, "Rca", "Xca", 2},
    {Loop::AN, "Ran", "Xan", 0},
    {Loop::BN, "Rbn", "Xbn", 1},
    {Loop::CN, "Rcn", "Xcn", 2},
    {Loop::PositiveSequence, "Pos_R", "Pos_X", 0},
};

constexpr std::array zoneColors{QColor(255, 0, 0), QColor(0, 225, 0), QColor(0, 0, 255), QColor(0, 0, 0)};
constexpr QColor directionalColor(255, 125, 0);
constexpr QColor loadColor(255, 25, 125);
constexpr int directionalWidth = 2;
constexpr int loadWidth = 9;
constexpr int blinderCount = std::tuple_size_v<decltype(RelayCharacteristics::blinders)>;
/// In grid units; the title has half of it.
constexpr int legendWidth = 15;

/// It takes no row of the legend, where the entries stand for it.
class TrajectoryCurve : public YCurve {
    Y_OBJECT(TrajectoryCurve, YCurve)

public:
    QSize getMinimumSize() const override { return {0, 0}; }
    QSize getPreferredSize() const override { return {0, 0}; }
    void paint(YGraphics&) override {}
};

template <typename Curve = YCurve>
std::unique_ptr<YCurve> makeCurve(const QString& name, const SampleArray& domain, const SampleArray& ohms, double scale)
{
    auto curve = std::make_unique<Curve>();
    curve->setScale(scale);
    curve->setOwnSamples(name, domain, ohms);
    return curve;
}

YCurve* named(const YVector<YCurve>& curves, const QString& name)
{
    const auto found = std::ranges::find(curves, name, &YCurve::getName);
    return found == curves.end() ? nullptr : *found;
}

/// Not through the frame, which would put them on the toolkit's clipboard.
void removePair(const YVector<YCurve>& curves, const QString& rName, const QString& xName)
{
    for (YCurve* curve : {named(curves, rName), named(curves, xName)}) {
        if (curve)
            curve->getParent()->remove(curve).reset();
    }
}

} // namespace

// Trajectories

void CImpedanceCanvas::ShowTrajectory(Loop loop, bool show)
{
    const YLayoutBatch oneLayout;
    const LoopCurves& curves = *std::ranges::find(loopCurves, loop, &LoopCurves::loop);
    removePair(GetCurves(), curves.rName, curves.xName);

    const Trajectory trajectory = show && m_calculator ? m_calculator->trajectory(loop) : Trajectory{};
    if (!trajectory.r.isEmpty()) {
        const SampleArray& times = m_calculator->GetTime();
        std::unique_ptr<YCurve> r = makeCurve<TrajectoryCurve>(curves.rName, times, trajectory.r, m_scale);
        if (loop != Loop::PositiveSequence)
            r->setLineColor(phaseColor(curves.row));
        // The lists have room for the entries and all loops.
        plotFrame()->addXCurve(r.release());
        plotFrame()->addYCurve(makeCurve<TrajectoryCurve>(curves.xName, times, trajectory.x, m_scale).release());
    }
    restoreSelection();
    RefreshLegend();
}

YCurve* CImpedanceCanvas::trajectoryOfRow(int row) const
{
    const YVector<YCurve> shown = GetXCurves();
    for (const LoopCurves& curves : loopCurves) {
        if (YCurve* curve = named(shown, curves.rName); curve && curves.row == row)
            return curve;
    }
    return nullptr;
}

void CImpedanceCanvas::colourTrajectories()
{
    for (const LoopCurves& curves : loopCurves) {
        if (YCurve* curve = named(GetXCurves(), curves.rName))
            curve->setLineColor(phaseColor(curves.row), true);
    }
}

// Characteristics

void CImpedanceCanvas::showCharacteristic(const Style& style, bool show, const Outline& outline)
{
    const YLayoutBatch oneLayout;
    removePair(plotFrame()->getSecondaryCurveList(), style.rName, style.xName);

    const bool known = m_options && m_options->characteristics();
    PointList points = show && known ? outline(*m_options->characteristics()) : PointList{};
    if (!points.r.empty()) {
        std::vector<double> indexes(points.r.size());
        std::iota(indexes.begin(), indexes.end(), 0.0);
        const SampleArray domain(std::move(indexes));

        std::unique_ptr<YCurve> r = makeCurve(style.rName, domain, SampleArray(std::move(points.r)), m_scale);
        r->setLineColor(style.color);
        r->setLineWidth(style.width);
        plotFrame()->addSecondaryXCurve(r.release());
        plotFrame()->addSecondaryYCurve(
            makeCurve(style.xName, domain, SampleArray(std::move(points.x)), m_scale).release());
        restoreSelection();
    }
    RefreshLegend();
}

void CImpedanceCanvas::ShowMhoZone(int zone, bool show)
{
    const int number = zone + 1;
    showCharacteristic({format("Zone%d_R", number), format("Zone%d_X", number), zoneColors.at(zone), number}, show,
                       [zone](const RelayCharacteristics& relay) { return relay.zones.mho[zone]; });
}

void CImpedanceCanvas::ShowQuadZone(int zone, bool show)
{
    const int number = zone + 1;
    showCharacteristic({format("Quad%d_R", number), format("Quad%d_X", number), zoneColors.at(zone), number}, show,
                       [zone](const RelayCharacteristics& relay) { return quadOutline(relay.zones.quads[zone]); });
}

void CImpedanceCanvas::ShowDirectionalLine(bool show)
{
    showCharacteristic({"Dirn_R", "Dirn_X", directionalColor, directionalWidth}, show, directionalOutline);
}

void CImpedanceCanvas::ShowLineImpedance(bool show)
{
    showCharacteristic({"Line_R", "Line_X", colors::black, 1}, show, lineOutline);
}

void CImpedanceCanvas::ShowLoadImpedance(bool show)
{
    showCharacteristic({"Load_R", "Load_X", loadColor, loadWidth}, show, loadOutline);
}

void CImpedanceCanvas::ShowBlinders(bool show)
{
    for (int number = 1; number <= blinderCount; ++number) {
        showCharacteristic({format("Blind_R%d", number), format("Blind_X%d", number), colors::black, number}, show,
                           [number](const RelayCharacteristics& relay) { return blinderOutline(relay, number - 1); });
    }
}

// Scale and legend

bool CImpedanceCanvas::SetImpedanceScale(double scale)
{
    YVector<YCurve> curves = GetCurves();
    curves.append(plotFrame()->getSecondaryCurveList());
    if (!std::isfinite(scale) || curves.isEmpty())
        return false;
    m_scale = scale;
    for (YCurve* curve : curves) {
        if (!dynamic_cast<CChannel*>(curve) && curve->getScale() != scale)
            curve->setScale(scale);
    }
    return true;
}

void CImpedanceCanvas::ToggleLegends()
{
    PlotCanvas::ToggleLegends();
    RefreshLegend();
}

void CImpedanceCanvas::RefreshLegend()
{
    YPlotPanel& plot = *GetPlot();
    const int rows = plot.getSecondaryXAxisCurveList().size();
    plot.setSecondaryLegendVisible(LegendsOn() && rows > 0);
    plot.findComponent(u"secondarypane.sc_curvepanel")
        ->setSize(legendWidth * getUnitSize(), (rows + 1) * getUnitSize());
    refreshFrame();
}

} // namespace zek::sarvex
