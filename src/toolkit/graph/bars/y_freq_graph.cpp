#include "toolkit/graph/bars/y_freq_graph.h"

#include "toolkit/drawing/y_clipboard.h"
#include "toolkit/graph/bars/bar_style.h"
#include "toolkit/graph/bars/y_freq_graph_dialog.h"
#include "toolkit/graph/data/sample_text.h"
#include "toolkit/graph/display_flags.h"
#include "toolkit/graph/panels/graph_menu.h"

namespace zek {
namespace {

constexpr int currentSchema = 1;
enum StoredOption { NormalizeXOption, NormalizeYOption, MagnitudeOption, PhaseOption };

/// The orders that show before there are results.
constexpr double initialOrders = 25.0;

struct KeyCommand {
    char character;
    int command;
};

constexpr KeyCommand keyCommands[] = {
    {'1', YFreqGraph::ShowMagnitude},       {'!', YFreqGraph::ShowMagnitude},       {'2', YFreqGraph::ShowPhase},
    {'@', YFreqGraph::ShowPhase},           {'G', YGraphCommand::ToggleGrid},       {'L', YGraphCommand::ToggleGlyphs},
    {'Q', YGraphCommand::ToggleXIntercept}, {'W', YGraphCommand::ToggleYIntercept}, {'R', YGraphCommand::ResetAll},
    {'X', YGraphCommand::ResetX},
};

const bool menuDefined =
    YMenus::define("YFreqGraph", {
                                     {"Graph &Properties...", YCommand::Properties},
                                     {},
                                     {"Copy Visible Data to Clipboard", YGraphCommand::CopyVisibleData},
                                     {"Copy All Data to Clipboard", YGraphCommand::CopyAllData},
                                     {},
                                     {"Display Magnitude Plot", YFreqGraph::ShowMagnitude},
                                     {"Display Phase Plot", YFreqGraph::ShowPhase},
                                     {},
                                     zoomMenu(),
                                     {"Preferences",
                                      0,
                                      {
                                          {"Grid Lines\tG", YGraphCommand::ToggleGrid},
                                          {"Tick Marks\tI", YGraphCommand::ToggleTicks},
                                          {"Show X Intercept\tQ", YGraphCommand::ToggleXIntercept},
                                          {"Show Y Intercept\tW", YGraphCommand::ToggleYIntercept},
                                      }},
                                     {},
                                     {"Copy Graph as Bitmap", YCommand::CopyAsBitmap},
                                     {"Copy Graph as Picture", YCommand::CopyAsPicture},
                                     {"Export Graph to Meta File...", YCommand::ExportPicture},
                                 });

void appendBin(QString& text, const YRecord& result, int bin)
{
    for (const int index : {YFreqGraph::MagnitudeTrace, YFreqGraph::PhaseTrace}) {
        const YRecord::Trace* trace = result.getTrace(index);
        text += u',';
        // An empty field keeps the later results under their own headings.
        if (trace && bin < trace->samples.size())
            appendSample(text, trace->samples.at(bin));
    }
}

} // namespace

YFreqGraph::YFreqGraph() : YBarGraphPanel(false)
{
    setStretch(CornerPads);
    setMenu(staticClass().name);
    setSize(22 * getUnitSize(), 10 * getUnitSize());
    setLegendMode(NoLegend);
    setDisplayMode(Offset);
    setDisplayOption(FilledColumns);
    setXRange(0.0, initialOrders);
    xRange().setUnitized(true);
    setYRange(0.0, 1.0);
}

void YFreqGraph::create()
{
    setName(staticClass().name);
    setLayout(nullptr);
}

void YFreqGraph::setPhasePlot(bool on)
{
    m_phasePlot = on;
    actionEvent(displaySwitchAction);
    resetZoomY();
    invalidate();
}

void YFreqGraph::setNormXAxis(bool on)
{
    setXRangeUpdate(std::exchange(m_normalizeX, on) != on);
}

void YFreqGraph::setNormYAxis(bool on)
{
    setYRangeUpdate(std::exchange(m_normalizeY, on) != on);
}

void YFreqGraph::toggleFlag(int flag)
{
    YBarGraphPanel::toggleFlag(flag);
    invalidate();
}

YRecord* YFreqGraph::getShownResult(int index) const
{
    YRecord* const result = index >= 0 && index < std::ssize(m_results) ? m_results[index].get() : nullptr;
    if (result)
        result->selectTrace(m_phasePlot ? PhaseTrace : MagnitudeTrace);
    return result;
}

YVector<YRecord> YFreqGraph::getShownResults() const
{
    YVector<YRecord> shown;
    const int count = getCurveList().size();
    for (int index = 0; index < count && getShownResult(index); ++index)
        shown.addElement(m_results[index].get());
    return shown;
}

YRecordProducer* YFreqGraph::getBarRecord(const YCurve& curve) const
{
    return getShownResult(getCurveList().indexOf(&curve));
}

double YFreqGraph::getSlotWidth(const YRecordProducer& /*record*/) const
{
    return getPlotRectangle().width() / getXRange().width();
}

BarStyle YFreqGraph::getBarStyle(const YCurve& curve, const YRecordProducer& record) const
{
    BarStyle style = YBarGraphPanel::getBarStyle(curve, record);
    style.inset = 1;
    return style;
}

Interval YFreqGraph::findXExtents() const
{
    Interval extents;
    for (const YRecord* result : getShownResults())
        extents.unite(result->getLimits());
    return extents;
}

Interval YFreqGraph::findYExtents() const
{
    Interval extents;
    for (const YRecord* result : getShownResults()) {
        const int first = result->findIndex(getXRange().low);
        const int last = result->findIndex(getXRange().high);
        if (first >= 0 && last >= 0)
            extents.unite(result->getValueExtents(first, last - first + 1));
    }
    return extents;
}

bool YFreqGraph::resetZoomY()
{
    return !isManualRangeY() && fitRange(yRange(), findYExtents());
}

bool YFreqGraph::copyData(double x1, double x2)
{
    const YRecord* leading = getShownResult(0);
    if (!leading)
        return false;

    QString text = "Harmonic";
    YVector<YRecord> columns;
    const YVector<YCurve> curves = getCurveList();
    for (int index = 0; index < curves.size(); ++index) {
        const YRecordProducer* source = curves[index]->getRecord();
        if (YRecord* result = getShownResult(index); result && source) {
            columns.addElement(result);
            text += QString(",%1_Magnitude,%1_Phase").arg(source->getTraceName());
        }
    }
    text += u'\n';

    const int last = leading->findIndex(x2);
    for (int bin = std::max(leading->findIndex(x1), 1); bin <= last; ++bin) {
        appendSample(text, leading->getDomainValue(bin));
        for (const YRecord* result : columns)
            appendBin(text, *result, bin);
        text += u'\n';
    }
    return YClipboard::setData(text);
}

void YFreqGraph::doLayout()
{
    const int unit = getUnitSize();
    setPlotRectangle(getClientRect().shrunk(YRect(3 * unit, unit / 2, unit / 2, unit)));
    // There is no legend, and its entries would lie on the plot.
    for (YCurve* curve : getCurveList())
        curve->setVisible(false);
}

void YFreqGraph::paint(YGraphics& g)
{
    fillPlot(g);
    if (isGridEnabled()) {
        drawXGrid(g);
        drawYGrid(g);
    }
    if (isXInterEnabled())
        drawXIntercept(g);
    if (isYInterEnabled())
        drawYIntercept(g);
    drawXAxis(g);
    drawYAxis(g);

    if (g.contains(getPlotRectangle())) {
        YGraphics clipped(g);
        clipped.clipRect(getPlotRectangle());
        drawCurves(clipped);
    }
}

bool YFreqGraph::processKeyEvent(YEvent& event)
{
    if (event.id == YEvent::Character) {
        const char character = QChar(static_cast<char16_t>(event.arg)).toUpper().toLatin1();
        const auto* found = std::ranges::find(keyCommands, character, &KeyCommand::character);
        if (found != std::end(keyCommands))
            return runOwnCommand(found->command);
    }
    return YBarGraphPanel::processKeyEvent(event);
}

bool YFreqGraph::onCommand(YEvent& event)
{
    return runOwnCommand(event.arg) || YBarGraphPanel::onCommand(event);
}

bool YFreqGraph::runOwnCommand(int command)
{
    switch (command) {
    case ShowMagnitude:
    case ShowPhase:
        setPhasePlot(command == ShowPhase);
        return true;
    case YGraphCommand::ResetAll:
        resetZoomY();
        resetZoomX();
        return true;
    case YGraphCommand::ResetX:
        resetZoomX();
        return true;
    default:
        return switchDisplayFlag(*this, command);
    }
}

bool YFreqGraph::properties(QWidget* parent)
{
    return YFreqGraphDialog(*this, parent).edit();
}

void YFreqGraph::copy(const YObject& other)
{
    YBarGraphPanel::copy(other);
    if (const auto* graph = dynamic_cast<const YFreqGraph*>(&other)) {
        m_normalizeX = graph->m_normalizeX;
        m_normalizeY = graph->m_normalizeY;
        m_phasePlot = graph->m_phasePlot;
    }
}

void YFreqGraph::Serialize(Archive& archive)
{
    YBarGraphPanel::Serialize(archive);
    if (archive.ioSchema(currentSchema) < currentSchema)
        return;
    YBitSet options;
    options.set(NormalizeXOption, m_normalizeX);
    options.set(NormalizeYOption, m_normalizeY);
    options.set(MagnitudeOption, !m_phasePlot);
    options.set(PhaseOption, m_phasePlot);
    options.serialize(archive);
    m_normalizeX = options[NormalizeXOption];
    m_normalizeY = options[NormalizeYOption];
    m_phasePlot = options[PhaseOption] && !options[MagnitudeOption];
}

} // namespace zek
