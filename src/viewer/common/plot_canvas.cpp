#include "viewer/common/plot_canvas.h"

#include "platform/core/text.h"
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/widgets/controls/y_slider.h"
#include "viewer/common/titles.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/titles/graph_title.h"
#include "viewer/templates/template_manager.h"

namespace zek::sarvex {
namespace {

/// A canvas is named by how many of its class there are.
std::vector<const PlotCanvas*> liveCanvases;

struct KeyAction {
    int key;
    Qt::KeyboardModifier modifier;
    void (PlotCanvas::*action)();
    bool needsMarkers = false;
};

constexpr KeyAction keyActions[] = {
    {Qt::Key_Left, Qt::NoModifier, &PlotCanvas::MoveXMarkerLeft, true},
    {Qt::Key_Right, Qt::NoModifier, &PlotCanvas::MoveXMarkerRight, true},
    {Qt::Key_Left, Qt::ControlModifier, &PlotCanvas::MoveOMarkerLeft, true},
    {Qt::Key_Right, Qt::ControlModifier, &PlotCanvas::MoveOMarkerRight, true},
    {Qt::Key_Left, Qt::ShiftModifier, &PlotCanvas::MoveWindowLeft},
    {Qt::Key_Right, Qt::ShiftModifier, &PlotCanvas::MoveWindowRight},
    {Qt::Key_D, Qt::ControlModifier, &PlotCanvas::CopyTraceData},
    {Qt::Key_M, Qt::ControlModifier, &PlotCanvas::SaveMetafile},
    {Qt::Key_R, Qt::ControlModifier, &PlotCanvas::ResetZoom},
    {Qt::Key_T, Qt::ControlModifier, &PlotCanvas::EditTitleLabel},
};

} // namespace

PlotCanvas::PlotCanvas(CSarvexDoc* document) : m_document(document)
{
    setName("Untitled");
    setGrid(getUnitSize());
    setSize(8 * iLUPI, 21 * iLUPI / 2);
    liveCanvases.push_back(this);
}

PlotCanvas::~PlotCanvas()
{
    std::erase(liveCanvases, this);
}

void PlotCanvas::create()
{
    const auto isOfMyClass = [this](const PlotCanvas* other) { return typeid(*other) == typeid(*this); };
    setName(format("%s %d", getName(), std::ranges::count_if(liveCanvases, isOfMyClass)));
    setLayout(nullptr);

    auto frame = std::make_unique<YPlotFrame>(YPlotType::XY);
    frame->setShowCurveIcons(false);
    frame->create();
    frame->setApertureControlLabel("Width (s)    ");
    frame->setTimeDomainControlLabel("Time Window (s)");
    frame->setAuxLabel2("Position (s)");
    add(std::move(frame));

    YPlotPanel& plot = *GetPlot();
    plot.setAutoColoring(false);
    plot.setTitlebarVisible(false);
    plot.setCurveClientScrollbarVisible(false);
    refreshTitle();
    SetReadoutPrecision(settings().precision);
}

void PlotCanvas::doLayout()
{
    if (YPlotFrame* frame = plotFrame()) {
        frame->setBounds({QPoint(), getSize().expandedTo(frame->getMinimumSize())});
        frame->invalidate();
    }
}

void PlotCanvas::refreshFrame()
{
    YLayoutBatch::layout(*plotFrame());
    plotFrame()->invalidate();
}

// Zoom

void PlotCanvas::ResetZoom()
{
    plotFrame()->resetZoom();
    refreshFrame();
}

void PlotCanvas::SetZoomRanges(const Interval& x, const Interval& y)
{
    const auto hasWidth = [](const Interval& limits) { return limits.isFinite() && limits.width() > 0; };
    if (!hasWidth(x) || !hasWidth(y))
        return;
    YPlotPanel& plot = *GetPlot();
    plot.setXRange(x.low, x.high);
    plot.setYRange(y.low, y.high);
    plot.setZoomRanges(plot.xRange(), plot.yRange());
    refreshFrame();
}

void PlotCanvas::beginPrint()
{
    YPlotPanel& plot = *GetPlot();
    m_zoomRanges = plot.getZoomRanges();
    m_zoomSliderPosition = plot.getZoom();
    plot.setZoomRanges(plot.xRange(), plot.yRange());
}

void PlotCanvas::endPrint()
{
    GetPlot()->setZoomRanges(m_zoomRanges.x, m_zoomRanges.y);
    GetPlot()->find<YSlider>("Slider2")->setPosition(m_zoomSliderPosition);
}

// Title

void PlotCanvas::SetTitle(const QString& title)
{
    plotFrame()->setTitle(title);
    plotFrame()->invalidate();
}

QString PlotCanvas::BuildTitleText(std::uint32_t items)
{
    const CBrevet* record = m_document ? m_document->GetActiveBrevet() : nullptr;
    SetTitle(record ? viewTitleOf(*record, items) : QString());
    return GetTitle();
}

void PlotCanvas::refreshTitle()
{
    const TemplateManager& templates = theApp().templateManager();
    if (templates.GetTitleFromFields())
        BuildTitleText(templates.GetViewTitleOptions());
    else
        SetTitle(templates.GetTitleText());
}

void PlotCanvas::EditTitleLabel()
{
    const YPointer label(plotFrame()->find<YLabel>("label_1"));
    if (!label)
        return;
    CGraphTitle dialog(label->getText(), getView(0));
    if (dialog.exec() == QDialog::Accepted && label) {
        label->setText(dialog.text());
        label->invalidate();
    }
}

// Markers and time window

void PlotCanvas::stepMarkers(double xStep, double oStep)
{
    const auto [x, o] = GetMarkerPositions();
    SetMarkerPositions(x + xStep, o + oStep);
}

YPlotFrame::Aperture PlotCanvas::GetAperture() const
{
    return plotFrame()->getAperture().value();
}

void PlotCanvas::SetAperture(double width, double position)
{
    plotFrame()->setAperture(position, width);
    plotFrame()->updateMarkerLabels();
}

void PlotCanvas::MoveWindowLeft()
{
    if (const auto [start, width] = GetAperture(); width < 1 && start > 0)
        SetAperture(width, std::max(start - windowStep, 0.0));
}

void PlotCanvas::MoveWindowRight()
{
    if (const auto [start, width] = GetAperture(); start + width < 1)
        SetAperture(width, std::min(start + windowStep, 1 - width));
}

void PlotCanvas::NarrowWindow()
{
    if (const auto [start, width] = GetAperture(); width > 0)
        SetAperture(std::max(width - windowStep, 0.0), start);
}

void PlotCanvas::WidenWindow()
{
    if (const auto [start, width] = GetAperture(); width < 1)
        SetAperture(width + windowStep, start);
}

// Display

void PlotCanvas::ToggleLegends()
{
    plotFrame()->toggleFlag(YGraphFlag::Glyphs);
    refreshFrame();
}

void PlotCanvas::SetReadoutPrecision(int digits)
{
    plotFrame()->enableManualPrecision(true);
    plotFrame()->setManualPrecision(digits);
    plotFrame()->updateMarkerLabels();
}

// Copies and keys

void PlotCanvas::CopyPicture()
{
    plotFrame()->sendEvent(YEvent::command(YCommand::CopyAsPicture, getView(0)));
}

void PlotCanvas::SaveMetafile()
{
    plotFrame()->sendEvent(YEvent::command(YCommand::ExportPicture, getView(0)));
}

void PlotCanvas::OnKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool onKeypad = modifiers.testFlag(Qt::KeypadModifier);
    if (onKeypad && key == Qt::Key_Plus)
        WidenWindow();
    else if (onKeypad && key == Qt::Key_Minus)
        NarrowWindow();

    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    const auto* row = std::ranges::find_if(
        keyActions, [&](const KeyAction& candidate) { return candidate.key == key && held == candidate.modifier; });
    if (row != std::end(keyActions) && (MarkersOn() || !row->needsMarkers))
        (this->*row->action)();
}

} // namespace zek::sarvex
