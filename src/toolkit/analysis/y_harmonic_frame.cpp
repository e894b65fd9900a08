#include "toolkit/analysis/y_harmonic_frame.h"

#include "platform/core/text.h"
#include "toolkit/analysis/phase_text.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/scrolling/y_table_ext.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/bars/y_freq_graph.h"
#include "toolkit/graph/meters/y_default_meter.h"

namespace zek {
namespace {

/// Each version of the archive form added to the one before.
enum Schema { WithRegion = 1, WithReserved, WithMeter };

constexpr int magnitudeDigits = 3;

constexpr const char* spectrumName = "YFreqGraph";
constexpr const char* tableName = "YTable";
constexpr const char* spectrumTitlePath = "client.midclient.freqgraphtitle";
constexpr const char* meterPanelPath = "client.midclient.eastpanel";
constexpr const char* baseFrequencyPath = "client.midclient.eastpanel.basefq";
constexpr const char* magnitudeTitle = "Frequency Graph Magnitude";
constexpr const char* phaseTitle = "Frequency Graph Phase";

std::unique_ptr<YPanel> makeSpectrumPanel()
{
    auto spectrum = std::make_unique<YFreqGraph>();
    spectrum->create();
    spectrum->setName(spectrumName);
    spectrum->setBorder(false);
    spectrum->setXRangeUpdate(false);

    const int unit = YComponent::getUnitSize();
    auto panel = makePassivePanel("midclient", std::make_unique<YBorderLayout>(0, unit, 5 * unit, unit));
    panel->add(std::move(spectrum), "Center");
    panel->add(makePassiveLabel("freqgraphtitle", magnitudeTitle), "North");
    panel->add(makePassiveLabel("freqgraphunits", "Harmonics"), "South");
    panel->add(makePassivePanel("eastpanel", std::make_unique<YBorderLayout>(0, 0, 0, unit)), "East");
    return panel;
}

std::unique_ptr<YPanel> makeTablePanel(int rows, int curveCount)
{
    auto table = std::make_unique<YTableExt>(rows, 2 * curveCount + 1);
    table->create();
    table->setName(tableName);
    table->setHorizontalScrollPolicy(YScrollPane::NoBar);
    table->setHorizontalTracking(true);
    table->setVerticalTracking(true);

    const int unit = YComponent::getUnitSize();
    auto panel = makePassivePanel("lowclient", std::make_unique<YBorderLayout>(unit, 0, 2 * unit, 0));
    panel->add(std::move(table), "Center");
    return panel;
}

} // namespace

void YHarmonicFrame::create()
{
    const YLayoutBatch batch;
    YPanel* client = createParts("harmonicframe", "Harmonic Frame");
    client->add(makeSpectrumPanel(), "0, 55, 100, 80");
    client->add(makeTablePanel(m_tableRows, getMaximumCurves()), "0, 80, 100, 100");

    auto meter = std::make_unique<YDefaultMeter>();
    meter->create();
    setMeter(std::move(meter));
}

YFreqGraph* YHarmonicFrame::getFrequencyGraph() const
{
    const YContainer* panel = findContainer("client.midclient");
    if (!panel)
        throwError("Unable to find frequency graph.");
    return panel->find<YFreqGraph>(spectrumName);
}

YTableExt* YHarmonicFrame::getTable() const
{
    const YContainer* panel = findContainer("client.lowclient");
    if (!panel)
        throwError("Unable to find table.");
    return panel->find<YTableExt>(tableName);
}

YVector<YLabel> YHarmonicFrame::getTableColumnTitles() const
{
    return getTable() ? getTable()->getColumnTitles() : YVector<YLabel>();
}

YGraphMeter* YHarmonicFrame::getMeter() const
{
    const YContainer* panel = findContainer(meterPanelPath);
    return panel ? panel->getComponentsOf<YGraphMeter>()[0] : nullptr;
}

void YHarmonicFrame::setMeter(std::unique_ptr<YGraphMeter> meter)
{
    YContainer* panel = findContainer(meterPanelPath);
    if (!panel)
        return;
    panel->remove(getMeter()).reset();
    if (!meter) {
        meter = std::make_unique<YGraphMeter>();
        meter->create();
    }
    panel->add(std::move(meter), "Center");
}

void YHarmonicFrame::setFrequencyGraphTitle(const QString& text)
{
    setLabelText(*this, spectrumTitlePath, text);
}

QString YHarmonicFrame::getFrequencyGraphTitle() const
{
    const auto* title = find<YLabel>(spectrumTitlePath);
    return title ? title->getText() : QString();
}

void YHarmonicFrame::setMagnitudePlot(bool on)
{
    setPhasePlot(!on);
}

bool YHarmonicFrame::isMagnitudePlot() const
{
    return getFrequencyGraph() && getFrequencyGraph()->isMagnitudePlot();
}

void YHarmonicFrame::setPhasePlot(bool on)
{
    if (YFreqGraph* spectrum = getFrequencyGraph())
        spectrum->setPhasePlot(on);
}

bool YHarmonicFrame::isPhasePlot() const
{
    return getFrequencyGraph() && getFrequencyGraph()->isPhasePlot();
}

void YHarmonicFrame::showResults()
{
    if (!getFrequencyGraph())
        return;
    updateFreqComponent();
    updateHarmonicLabels();
}

void YHarmonicFrame::updateFreqComponent()
{
    YFreqGraph& spectrum = *getFrequencyGraph();
    spectrum.results().clear();
    spectrum.removeAll();
    for (const YCurve* curve : getCurveList()) {
        auto twin = cloneOf(*curve);
        twin->setVisible(false);
        spectrum.add(std::move(twin));
    }

    spectrum.results() = transformWindow(spectrum.getCurveList(), spectrum.isXAxisNorm(), spectrum.isYAxisNorm());
    if (spectrum.isXRangeUpdate() && spectrum.resetZoomX())
        spectrum.setXRangeUpdate(false);
    spectrum.resetZoomY();
}

void YHarmonicFrame::updateHarmonicLabels()
{
    redrawTable();
    const bool hasFrequency = areMarkersShown() && std::isfinite(getBaseFrequency());
    setLabelText(*this, baseFrequencyPath, hasFrequency ? format("Hz %.2f", getBaseFrequency()) : " ");

    YGraphMeter* meter = getMeter();
    if (!meter)
        return;
    const YVector<YCurve> curves = getCurveList();
    meter->setVisible(!curves.isEmpty() && areMarkersShown());
    if (meter->isVisible())
        meter->processData(curves, getMarkerXPosition(), getMarkerOPosition());
}

void YHarmonicFrame::redrawTable()
{
    YTableExt* table = getTable();
    if (!table)
        return;
    for (int order = 0; YLabel * cell : table->getColumn(0)) {
        cell->setText(QString::number(order++));
        cell->setHorizontalAlignment(YLabel::AlignCenter);
    }

    const YVector<YCurve> curves = getCurveList();
    const RecordList& results = getFrequencyGraph()->results();
    for (int column = 1; column < table->getColumnTitles().size(); ++column) {
        const int index = (column - 1) / 2;
        fillColumn(column, curves[index], index < std::ssize(results) ? results[index].get() : nullptr);
    }
    table->invalidate();
}

void YHarmonicFrame::fillColumn(int column, const YCurve* curve, const YRecord* result)
{
    const bool magnitudes = column % 2 == 1;
    YLabel* title = getTableColumnTitles()[column];
    title->setVisible(curve != nullptr);
    if (curve) {
        title->setText(magnitudes ? "Mag" : "Phase");
        title->setHorizontalAlignment(YLabel::AlignLeft);
        title->setImageColor(curve->getLineColor());
        title->setImageIndex(curve->isGlyphVisible() ? (column - 1) / 2 : YLabel::SolidSquare);
    }

    const int traceIndex = magnitudes ? YFreqGraph::MagnitudeTrace : YFreqGraph::PhaseTrace;
    const YRecord::Trace* trace = result ? result->getTrace(traceIndex) : nullptr;
    for (int order = 0; YLabel * cell : getTable()->getColumn(column)) {
        const double value = trace ? trace->samples.at(order++) : noValue;
        cell->setText(magnitudes ? magnitudeText(value) : toPhaseText(value));
        cell->setTextColor(curve ? curve->getLineColor() : colors::black);
    }
}

QString YHarmonicFrame::magnitudeText(double magnitude) const
{
    if (!std::isfinite(magnitude))
        return " ";
    const auto [low, high] = getFrequencyGraph()->getYRange();
    return isManualPrecision() ? YDouble::toLabelFixed(magnitude, getManualPrecision(), low, high)
                               : YDouble::toLabel(magnitude, magnitudeDigits, low, high);
}

bool YHarmonicFrame::onCommand(YEvent& event)
{
    if (dynamic_cast<YFreqGraph*>(event.source) && handleSpectrumAction(event))
        return true;
    const bool fromGraphs = dynamic_cast<YGraphFrame*>(event.source) != nullptr;
    return (fromGraphs && !event.isAction(YGraphAction::Update)) || YAnalysisFrame::onCommand(event);
}

bool YHarmonicFrame::handleSpectrumAction(const YEvent& event)
{
    if (event.isAction(YGraphAction::Update)) {
        queueAnalysis();
        return true;
    }
    if (event.isAction(YFreqGraph::displaySwitchAction)) {
        setFrequencyGraphTitle(isPhasePlot() ? phaseTitle : magnitudeTitle);
        invalidate();
        return true;
    }
    // Every analysis replaces the spectrum's copies of the curves, which is no news to the frame's owner.
    return event.isAction(YGraphAction::CurveAdded) || event.isAction(YGraphAction::CurveRemoved);
}

void YHarmonicFrame::copy(const YObject& other)
{
    YAnalysisFrame::copy(other);
    if (const auto* frame = dynamic_cast<const YHarmonicFrame*>(&other))
        m_reserved = frame->m_reserved;
}

void YHarmonicFrame::Serialize(Archive& archive)
{
    YAnalysisFrame::Serialize(archive);
    const int schema = archive.ioSchema(WithMeter);
    if (schema >= WithRegion)
        serializeRegion(archive);
    if (schema >= WithReserved)
        archive.io(m_reserved);
    if (schema < WithMeter)
        return;

    setMaximumCurves(ioValue(archive, getMaximumCurves()));
    // The meter is in the archive twice: among the children, and here.
    if (archive.isStoring())
        archive.writeObject(getMeter());
    else if (auto meter = archive.readObject<YGraphMeter>())
        setMeter(std::move(meter));
}

} // namespace zek
