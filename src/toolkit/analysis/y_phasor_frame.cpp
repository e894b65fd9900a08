#include "toolkit/analysis/y_phasor_frame.h"

#include "toolkit/base/values/y_double.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/transforms/nfft.h"

namespace zek {
namespace {

/// Each version of the archive form added to the one before.
enum Schema { WithRegion = 1, WithMaximumCurves };

struct PanelNames {
    const char* title;
    /// Follows the letter of the phase.
    char16_t suffix;
};

constexpr std::array<PanelNames, YPhasorFrame::PanelCount> panelNames{
    {{"Phase", u' '}, {"PosSeq", u'+'}, {"NegSeq", u'-'}, {"ZeroSeq", u'0'}}};
constexpr int resultTraceCount = 2;

QString panelName(int index)
{
    return "phasor" + QString::number(index);
}

/// Null unless the transform gave magnitudes and phases up to that element for the curve.
const YRecord* resultWith(int element, const RecordList& results, int curve)
{
    const YRecord* result = curve < std::ssize(results) ? results[curve].get() : nullptr;
    if (!result || result->getTraceCount() != resultTraceCount)
        return nullptr;
    const int size =
        std::min(result->getTrace(NFFT::Magnitude)->samples.size(), result->getTrace(NFFT::Phase)->samples.size());
    return element < size ? result : nullptr;
}

QString phaseName(const YRecord& result, QChar inOrder)
{
    const QString& named = result.getTrace(NFFT::Magnitude)->phase;
    return named.isEmpty() ? inOrder : named;
}

void fillPanel(YPhasorPanel& panel, int element, const RecordList& results, const YVector<YCurve>& curves)
{
    char16_t letter = u'A';
    for (int phasor = 0; phasor < YPhasorPanel::iMaxSize; ++phasor) {
        const YRecord* result = curves[phasor] ? resultWith(element, results, phasor) : nullptr;
        panel.setMagnitude(result ? result->getTrace(NFFT::Magnitude)->samples.at(element) : noValue, phasor);
        panel.setPhase(result ? result->getTrace(NFFT::Phase)->samples.at(element) : noValue, phasor);
        panel.setTraceLabel(result ? phaseName(*result, letter++) + panelNames[element].suffix : " ", phasor);
        if (result)
            panel.setColor(curves[phasor]->getLineColor(), phasor);
    }
}

double largestMagnitude(const YPhasorPanel& panel)
{
    double largest = YDouble::MIN_VALUE;
    for (const double magnitude : panel.getMagnitude()) {
        if (std::isfinite(magnitude))
            largest = std::max(largest, magnitude);
    }
    return largest;
}

} // namespace

void YPhasorFrame::create()
{
    const YLayoutBatch batch;
    const int unit = getUnitSize();
    YPanel* client = createParts("phasorframe", "Phasor Frame");
    YPanel* results = client->add(makePassivePanel("subclient", std::make_unique<YBorderLayout>(unit, unit, unit, 0)),
                                  "0, 55, 100, 100");
    YPanel* row = results->add(makePassivePanel("centerpanel", std::make_unique<YGridLayout>(1, 0)), "Center");
    for (int index = 0; index < PanelCount; ++index) {
        auto panel = std::make_unique<YPhasorPanel>();
        panel->create();
        panel->setName(panelName(index));
        panel->setEnabled(false);
        panel->setBorder(false);
        panel->setNumbersEnabled(false);
        panel->setDegreesEnabled(true);
        row->add(std::move(panel));
    }
}

YVector<YPhasorPanel> YPhasorFrame::getPhasorPanelList() const
{
    YVector<YPhasorPanel> panels;
    const YContainer* row = findContainer("client.subclient.centerpanel");
    for (int index = 0; row && index < row->getComponentCount(); ++index) {
        if (auto* panel = row->find<YPhasorPanel>(panelName(index)))
            panels.addElement(panel);
    }
    return panels;
}

void YPhasorFrame::showResults()
{
    const YVector<YCurve> curves = getCurveList();
    const RecordList results = curves.size() == getMaximumCurves() ? transformWindow(curves, true, true) : RecordList();

    const YVector<YPhasorPanel> panels = getPhasorPanelList();
    for (int element = 0; element < std::min<int>(panels.size(), PanelCount); ++element) {
        YPhasorPanel& panel = *panels[element];
        panel.setTitle(panelNames[element].title + (element == PhasePanel ? m_phaseRotation : QString()));
        fillPanel(panel, element, results, curves);
        panel.setRange(largestMagnitude(*panels[PhasePanel]));
        panel.updatePhasorLabels();
    }
}

void YPhasorFrame::enableManualPrecision(bool on)
{
    YAnalysisFrame::enableManualPrecision(on);
    for (YPhasorPanel* panel : getPhasorPanelList())
        panel->enableManualPrecision(on);
}

void YPhasorFrame::setManualPrecision(int digits)
{
    YAnalysisFrame::setManualPrecision(digits);
    for (YPhasorPanel* panel : getPhasorPanelList())
        panel->setManualPrecision(digits);
}

void YPhasorFrame::Serialize(Archive& archive)
{
    YAnalysisFrame::Serialize(archive);
    const int schema = archive.ioSchema(WithMaximumCurves);
    if (schema >= WithRegion)
        serializeRegion(archive);
    if (schema >= WithMaximumCurves)
        setMaximumCurves(ioValue(archive, getMaximumCurves()));
}

} // namespace zek
