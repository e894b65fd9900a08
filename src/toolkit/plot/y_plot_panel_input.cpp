// How the plot answers its menu, the actions of its curves, keys and the mouse.
#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/widgets/controls/y_slider.h"
#include "toolkit/plot/plot_options_dialog.h"
#include "toolkit/plot/y_plot_panel.h"

namespace zek {
namespace {

const YMenus::Items zoomMenu = {
    {"Zoom In\t+", YGraphCommand::ZoomIn},
    {"Zoom Out\t-", YGraphCommand::ZoomOut},
    {},
    {"Previous\tP", YGraphCommand::UndoZoom},
    {"Next\tN", YGraphCommand::RedoZoom},
    {},
    {"X Extents\tX", YGraphCommand::ResetX},
    {"Y Extents\tY", YGraphCommand::ResetY},
    {"Reset All\tR", YGraphCommand::ResetAll},
};

const YMenus::Items preferencesMenu = {
    {"Grid Lines\tG", YGraphCommand::ToggleGrid},
    {"Tick Marks\tI", YGraphCommand::ToggleTicks},
    {"Curve Glyphs\tL", YGraphCommand::ToggleGlyphs},
    {"Show Markers\tM", YGraphCommand::ToggleMarkers},
    {"Show X Intercept\tQ", YGraphCommand::ToggleXIntercept},
    {"Show Y Intercept\tW", YGraphCommand::ToggleYIntercept},
    {"Show Cross Hair\tC", YGraphCommand::ToggleCrossHair},
};

const YMenus::Items plotMenu = {
    {"Graph &Properties...", YCommand::Properties},
    {},
    {"&Paste Curve", YCommand::Paste},
    {"Paste Curve to X-Axis", YPlotCommand::PasteToXAxis},
    {"Paste Curve to Y-Axis", YPlotCommand::PasteToYAxis},
    {},
    {"Copy Visible Data to Clipboard", YGraphCommand::CopyVisibleData},
    {"Copy All Data to Clipboard", YGraphCommand::CopyAllData},
    {},
    {"Zoom", 0, zoomMenu},
    {},
    {"Preferences", 0, preferencesMenu},
    {},
    {"Copy Graph as Bitmap", YCommand::CopyAsBitmap},
    {"Copy Graph as Picture", YCommand::CopyAsPicture},
    {},
    {"Export Graph to Meta File...", YCommand::ExportPicture},
};

[[maybe_unused]] const bool menuDefined = YMenus::define("YPlotPanel", plotMenu);

} // namespace

bool YPlotPanel::onCommand(YEvent& event)
{
    const YPointer self(this);
    const bool handled = event.arg == 0 ? handleAction(event) : runPlotCommand(event.arg);
    return handled || !self || YGraphPanel::onCommand(event);
}

bool YPlotPanel::runPlotCommand(int command)
{
    switch (command) {
    case YGraphCommand::ResetAll:
        resetZoomX();
        resetZoomY();
        return true;
    case YGraphCommand::ZoomIn:
        zoomIn();
        adoptRanges();
        return true;
    case YGraphCommand::ZoomOut:
        zoomOut();
        adoptRanges();
        return true;
    case YGraphCommand::ToggleCrossHair:
        setCrossHairEnabled(!isCrossHairEnabled());
        return true;
    case ZoomSliderId:
        applySliderZoom();
        return true;
    case YPlotCommand::PasteToXAxis:
        return pasteTo(Axis::X);
    case YPlotCommand::PasteToYAxis:
        return pasteTo(Axis::Y);
    default:
        return false;
    }
}

bool YPlotPanel::pasteTo(Axis axis)
{
    YCurveListPanel* target = list(Pane::Primary, axis);
    if (target && dynamic_cast<YCurve*>(getClip()))
        pasteClip(target, true);
    return target != nullptr;
}

bool YPlotPanel::handleAction(const YEvent& event)
{
    if (event.isAction(YGraphAction::CurveAdded))
        curveAdded(Pane::Primary);
    else if (event.isAction(YPlotAction::SecondaryCurveAdded))
        curveAdded(Pane::Secondary);
    else if (event.isAction(YGraphAction::CurveRemoved))
        curveRemoved();
    else if (auto* curve = dynamic_cast<YCurve*>(event.source))
        return handleCurveAction(*curve, event);
    return false;
}

bool YPlotPanel::handleCurveAction(YCurve& curve, const YEvent& event)
{
    if (event.isAction(YGraphAction::ColorChange)) {
        for (const CurvePair& pair : {pairOf(Pane::Primary, &curve), pairOf(Pane::Secondary, &curve)}) {
            if (pair.isComplete())
                (pair.x == &curve ? pair.y : pair.x)->setLineColor(curve.getLineColor());
        }
        invalidate();
    } else if (event.isAction(YPlotAction::MoveToXAxis)) {
        moveCurvetoXList(&curve);
    } else if (event.isAction(YPlotAction::MoveToYAxis)) {
        moveCurvetoYList(&curve);
    } else if (event.isAction(YGraphAction::ClipRange) || event.isAction(YGraphAction::ClipAll)) {
        const Interval span = event.isAction(YGraphAction::ClipAll) ? curve.getXExtents() : getApertureWindow();
        curve.copyData(span.low, span.high);
    } else {
        if (event.isAction(YGraphAction::Activate))
            focusCurve(&curve);
        return false;
    }
    return true;
}

bool YPlotPanel::processKeyEvent(YEvent& event)
{
    if (event.id == YEvent::KeyDown && (event.arg == YKey::Tab || event.arg == YKey::Space))
        return focusNextPair();
    if (event.id == YEvent::Character) {
        switch (QChar::toUpper(event.arg)) {
        case '+':
            return runPlotCommand(YGraphCommand::ZoomIn);
        case '-':
            return runPlotCommand(YGraphCommand::ZoomOut);
        case 'Z':
            resetZoomZ();
            return true;
        default:
            break;
        }
    }
    return YGraphPanel::processKeyEvent(event);
}

YGraphPanel::Tracker YPlotPanel::getTrackerFor(const YEvent& press) const
{
    if (press.isControlDown())
        return Tracker::XOnly;
    return press.isShiftDown() ? Tracker::YOnly : Tracker::Both;
}

void YPlotPanel::mouseReleased(YEvent& event)
{
    findDropZone(event.point());
    YGraphPanel::mouseReleased(event);
}

void YPlotPanel::findDropZone(QPoint point)
{
    const int unit = getUnitSize();
    const auto isOnTitle = [&](Axis axis) {
        const YLabel* title = listTitleLabel(Pane::Primary, axis);
        if (!title || !isTitlebarVisible())
            return false;
        const QPoint offset = title->getLocationOnCanvas() - getLocationOnCanvas();
        return title->getClientRect().translated(offset).grown(0, unit).contains(point);
    };
    setXDropZone(isOnTitle(Axis::X));
    setYDropZone(isOnTitle(Axis::Y));
    if (isXDropZone() || isYDropZone())
        return;

    // The margins that hold the labels of the axes.
    const YRect client = getClientRect();
    setYDropZone(YRect(client.left, client.top, client.left + 2 * unit, client.bottom - unit).contains(point));
    setXDropZone(YRect(client.left, client.bottom - unit, client.right, client.bottom).contains(point));
}

bool YPlotPanel::properties(QWidget* parent)
{
    return PlotOptionsDialog(*this, parent).edit();
}

} // namespace zek
