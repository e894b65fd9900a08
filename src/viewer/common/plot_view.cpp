#include "viewer/common/plot_view.h"

#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/widgets/annotations/y_line.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "viewer/common/graph_tools_menu.h"
#include "viewer/shell/commands.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/titles/title_options_sheet.h"
#include "viewer/templates/template_manager.h"

#include <QKeyEvent>
#include <QMenu>

namespace zek::sarvex {
namespace {

/// Printed pages hold a little more than the screen would at their size.
constexpr double printScale = 0.845;
/// Of a context menu that the keyboard opens, from the view's corner.
constexpr QPoint menuKeyOffset(5, 5);

constexpr YRect lineBounds(100, 100, 200, 200);
constexpr int lineWidth = 2;
constexpr QColor movableLineColor = fromColorRef(0x800080);
constexpr QColor fixedLineColor = fromColorRef(0xA4A0A0);

/// Any other key is the canvas's.
std::optional<Command::Id> commandOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (alt && key == Qt::Key_Delete)
        return Command::DeleteView;
    if (alt && key == Qt::Key_A)
        return Command::DeleteAllTraces;
    if (alt)
        return std::nullopt;
    if (key == Qt::Key_M && !control)
        return Command::Markers;
    if (key == Qt::Key_C && !control)
        return Command::CrossHair;
    if (key == Qt::Key_P && control)
        return Command::PrintGraphs;
    if (key == Qt::Key_L)
        return Command::ShowLegends;
    if (key == Qt::Key_F2 && modifiers == Qt::NoModifier)
        return Command::RenameTab;
    return std::nullopt;
}

/// A plot has no information box for the graph titles.
void hideGraphTitlePage()
{
    if (CTitleOptionsPrpertySheet* sheet = theApp().templateManager().titleOptionsSheet())
        sheet->setGraphPageVisible(false);
}

void showTitleOptions(const PlotCanvas& canvas)
{
    theApp().templateManager().ShowTitleOptions(canvas.GetTitle());
    hideGraphTitlePage();
}

Interval storedRange(const std::vector<double>& limits)
{
    return limits.size() < 2 ? Interval{} : Interval{limits[0], limits[1]};
}

} // namespace

PlotView::PlotView()
{
    if (const QString style = viewerKey().text("Style").value_or(QString()); !style.isEmpty())
        YComponent::setStyle(leadingInt(style));
    setContextMenuPolicy(Qt::DefaultContextMenu);

    handleOnPlot(Command::Markers, &PlotCanvas::ToggleMarkers, {}, &PlotCanvas::MarkersOn);
    handleOnPlot(Command::ShowLegends, &PlotCanvas::ToggleLegends, {}, &PlotCanvas::LegendsOn);
    handleOnPlot(
        Command::CrossHair, [this](PlotCanvas&) { toggleCrossHair(); }, {},
        [this](const PlotCanvas&) { return m_crossHair; });
    handleOnPlot(
        Command::Line, [this](PlotCanvas&) { toggleLine(); }, {},
        [this](const PlotCanvas&) { return m_lineMeasurement; });
    handleOnPlot(Command::ResetZoom, &PlotCanvas::ResetZoom);
    handleOnPlot(Command::Titles, showTitleOptions);
    handleOnPlot(Command::ChangeViewTitle, &PlotCanvas::EditTitleLabel);
    handleOnPlot(Command::CopyToClipboard, &PlotCanvas::CopyPicture);
    handleOnPlot(Command::SaveAsMetaFile, &PlotCanvas::SaveMetafile);
    handleOnPlot(Command::CopyTraceData, &PlotCanvas::CopyTraceData);
    handle(Command::ScaleIndicator, {}, [this](CommandState& state) {
        state.text = valueScale() == ValueScale::Primary ? "Scale: Primary" : "Scale: Secondary";
    });
}

PlotView::~PlotView()
{
    setCanvas(nullptr);
}

void PlotView::handleOnPlot(CommandId id, CanvasAction action, CanvasTest isEnabled, CanvasTest isChecked)
{
    const auto passes = [this](const CanvasTest& test) { return m_canvas && (!test || test(*m_canvas)); };
    const auto update = [=](CommandState& state) {
        state.enabled = passes(isEnabled);
        state.checked = isChecked ? std::optional(passes(isChecked)) : std::nullopt;
    };
    handle(
        id, [this, action] { action(*m_canvas); }, update);
}

void PlotView::SetUpForActiveRecord()
{
    setScale(printScale);
    m_canvas = makeCanvas();
    m_canvas->create();
    setCanvas(m_canvas.get());

    auto line = std::make_unique<YLine>();
    line->setBounds(lineBounds);
    line->setAnnotationWidth(lineWidth);
    m_line = line.get();
    m_canvas->GetPlot()->addAnnotation(std::move(line));
    updateAnnotation();
    hideGraphTitlePage();
}

void PlotView::showEvent(QShowEvent* event)
{
    CBaseView::showEvent(event);
    hideGraphTitlePage();
    theApp().templateManager().SetCurrentViewIndex(GetViewKind());
}

void PlotView::OnUpdate(View* sender, const Hint& hint)
{
    const auto id = hint.id<ViewHint>();
    if (!m_canvas)
        return;
    if (id == ViewHint::PhaseColorsChanged)
        m_canvas->ApplyPhaseColours();
    else if (id == ViewHint::PrecisionChanged)
        m_canvas->SetReadoutPrecision(settings().precision);
    else if (id == ViewHint::ViewTitlesChanged)
        m_canvas->refreshTitle();
    else if (id == ViewHint::Relayout)
        CBaseView::OnUpdate(sender, hint);
}

// The cross hair and the line

void PlotView::toggleCrossHair()
{
    m_crossHair = !m_crossHair;
    m_canvas->GetPlot()->setCrossHairEnabled(m_crossHair);
    updateAnnotation();
    crossHairToggled();
}

void PlotView::toggleLine()
{
    m_lineMeasurement = !m_lineMeasurement;
    updateAnnotation();
    if (m_lineMeasurement && m_line)
        YComponent::setFocus(m_line);
}

/// Both want the mouse, and the cross hair wins.
void PlotView::updateAnnotation()
{
    YPlotPanel& plot = *m_canvas->GetPlot();
    if (m_line)
        m_line->setAnnotationColor(m_crossHair ? fixedLineColor : movableLineColor);
    plot.setAnnotationPaneVisible(m_lineMeasurement);
    plot.setAnnotationPaneActive(m_lineMeasurement && !m_crossHair);
    plot.invalidate();
}

// Templates

int PlotView::recordIndex(std::vector<CBrevet*>& records, CBrevet* record)
{
    const auto index = std::ranges::find(records, record) - records.begin();
    if (index == std::ssize(records))
        records.push_back(record);
    return static_cast<int>(index);
}

void PlotView::StoreInViewInfo(ViewInfo& info, std::vector<CBrevet*>& /*records*/)
{
    if (!m_canvas)
        return;
    info.RemoveAll();
    info.canvasState = GetViewKind();
    info.frameTitle = m_canvas->GetTitle();
    info.viewKind = valueScale();
    info.active = isVisible();
    info.triggerShown = false;
    info.markersShown = m_canvas->MarkersOn();
    info.markerX = m_canvas->GetMarkerPositions().x;
    info.markerO = m_canvas->GetMarkerPositions().o;
    info.rangeA = {m_canvas->GetXRange().low, m_canvas->GetXRange().high};
    info.rangeB = {m_canvas->GetYRange().low, m_canvas->GetYRange().high};
    // Where other views keep their time range, a plot keeps its window: the width first.
    info.xMin = m_canvas->GetAperture().width;
    info.xMax = m_canvas->GetAperture().start;

    theApp().templateManager().storeTitleOptions(info);
    if (m_canvas->LegendsOn())
        info.viewTitleOptions |= ViewInfo::legendsShownBit;
}

void PlotView::restoreDisplay(const ViewInfo& info, const CBrevet* record)
{
    m_canvas->SetTitle(info.frameTitle);
    if (record)
        theApp().templateManager().restoreTitleOptions(info);
    if ((info.viewTitleOptions & ViewInfo::legendsShownBit) != 0 && !m_canvas->LegendsOn())
        m_canvas->ToggleLegends();

    m_canvas->SetZoomRanges(storedRange(info.rangeA), storedRange(info.rangeB));
    if (constexpr Interval whole{0, 1}; whole.contains(info.xMin) && whole.contains(info.xMax))
        m_canvas->SetAperture(info.xMin, info.xMax);
    // After the window, within which the markers are held.
    if (info.markersShown) {
        if (!m_canvas->MarkersOn())
            m_canvas->ToggleMarkers();
        m_canvas->SetMarkerPositions(info.markerX, info.markerO);
    }
}

// Mouse and keys. The components' own context menus and properties dialogs are not offered.

void PlotView::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    fillGraphToolsMenu(*menu, *this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(menuKeyOffset));
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        CBaseView::mousePressEvent(event);
}

void PlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        CBaseView::mouseReleaseEvent(event);
}

void PlotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // To the spin control this is just the next click.
    const YComponent* component = m_canvas ? m_canvas->findComponentAt(toLogical(event->position())) : nullptr;
    if (component && dynamic_cast<YSpinControl*>(component->getParent()))
        mousePressEvent(event);
}

void PlotView::keyPressEvent(QKeyEvent* event)
{
    if (const auto command = commandOfKey(event->key(), event->modifiers()))
        runCommand(*command);
    else if (m_canvas && !event->modifiers().testFlag(Qt::AltModifier))
        reportExceptions([&] { m_canvas->OnKey(event->key(), event->modifiers()); });
    else
        event->ignore();
}

} // namespace zek::sarvex
