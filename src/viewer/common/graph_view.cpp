// The graph view: its set-up, the hints that it answers, and its mouse and keys.
#include "viewer/common/graph_view.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "viewer/common/graph_tools_menu.h"
#include "viewer/common/titles.h"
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
constexpr double printScale = 0.825;
/// Of a context menu that the keyboard opens, from the view's corner.
constexpr QPoint menuKeyOffset(5, 5);

struct KeyCommand {
    int key;
    Command::Id command;
    Qt::KeyboardModifiers required = {};
    Qt::KeyboardModifiers excluded = {};
};

/// The first row that fits counts; any other key is the canvas's.
constexpr KeyCommand keyCommands[] = {
    {Qt::Key_M, Command::Markers, {}, Qt::ControlModifier},
    {Qt::Key_F2, Command::RenameTab, {}, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier},
    {Qt::Key_Delete, Command::DeleteView, Qt::AltModifier},
    {Qt::Key_P, Command::PrintGraphs, Qt::ControlModifier},
    {Qt::Key_G, Command::ShowGrid},
    {Qt::Key_C, Command::CrossHair, {}, Qt::ControlModifier},
    {Qt::Key_T, Command::Titles, Qt::ControlModifier},
    {Qt::Key_T, Command::ShowTicks},
    {Qt::Key_L, Command::ShowLegends},
    {Qt::Key_Z, Command::ShowTriggerMarker, {}, Qt::ControlModifier},
    {Qt::Key_K, Command::LockMarkers, {}, Qt::ControlModifier},
};

/// With Alt, all others belong to the menu bar.
bool isAltKeyOfView(int key)
{
    return key == Qt::Key_Delete || key == Qt::Key_R || key == Qt::Key_A;
}

} // namespace

GraphView::GraphView()
{
    setScaleToFit(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    handleTraceCommands();
    handleMeasureCommands();
    handleDisplayCommands();
    handleViewCommands();
}

GraphView::~GraphView()
{
    setCanvas(nullptr);
}

void GraphView::SetUpForActiveRecord()
{
    setScale(printScale);
    m_draggedTrace.reset();
    m_canvas = makeCanvas();
    m_canvas->create();
    setCanvas(m_canvas.get());

    if (const CBrevet* record = activeRecord()) {
        m_canvas->SetFrameTitle(plainTitleOf(*record));
        m_canvas->SetUnitMode(record->isRecorder() || showsPrimaryOnly() ? UnitMode::Primary : UnitMode::Alternative);
    }
    UpdateTitlePages();
    m_canvas->refreshViewTitle();
    m_canvas->SetPrecision(settings().precision);
}

void GraphView::UpdateTitlePages()
{
    if (CTitleOptionsPrpertySheet* sheet = theApp().templateManager().titleOptionsSheet())
        sheet->setGraphPageVisible(hasGraphTitles());
}

void GraphView::showEvent(QShowEvent* event)
{
    CBaseView::showEvent(event);
    theApp().templateManager().SetCurrentViewIndex(GetViewKind());
    UpdateTitlePages();
}

void GraphView::OnUpdate(View* sender, const Hint& hint)
{
    if (!m_canvas)
        return;
    switch (const auto id = hint.id<ViewHint>()) {
    case ViewHint::GraphTitlesChanged:
        m_canvas->RefreshGraphInfo();
        break;
    case ViewHint::ViewTitlesChanged:
        m_canvas->refreshViewTitle();
        break;
    case ViewHint::PrecisionChanged:
        m_canvas->SetPrecision(settings().precision);
        break;
    case ViewHint::PhaseColorsChanged:
        m_canvas->RefreshTraceColours();
        break;
    case ViewHint::ChannelChosen:
    case ViewHint::ChannelDragged:
        if (const auto* channel = hint.payload<CChannelRecInfo>())
            takeChannel(id, *channel);
        break;
    case ViewHint::DragAbandoned:
        m_draggedTrace.reset();
        break;
    case ViewHint::Relayout:
        CBaseView::OnUpdate(sender, hint);
        break;
    default:
        break;
    }
}

void GraphView::takeChannel(ViewHint hint, const CChannelRecInfo& channel)
{
    if (m_canvas->GetGraphCount() == 0)
        return;
    std::unique_ptr<CChannel> trace = m_canvas->CreateTrace(channel);
    if (hint == ViewHint::ChannelDragged)
        m_draggedTrace = std::move(trace);
    else
        m_canvas->AddTrace(std::move(trace));
}

bool GraphView::dispatchEvent(YEvent& event)
{
    if (m_draggedTrace && event.id == YEvent::MouseDown)
        m_draggedTrace.reset();
    if (!m_draggedTrace || !event.isMouseAction())
        return CBaseView::dispatchEvent(event);

    if (event.id == YEvent::MouseUp && m_canvas->dropTrace(std::move(m_draggedTrace), event.point()))
        setFocus();
    return true;
}

void GraphView::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(menuKeyOffset));
}

void GraphView::ShowContextMenu(QPoint point)
{
    if (!m_canvas)
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillGraphToolsMenu(*menu, *this);
    menu->popup(point);
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    // The components' own context menus are not offered.
    if (event->button() == Qt::LeftButton)
        CBaseView::mouseReleaseEvent(event);
}

void GraphView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_canvas || event->button() != Qt::LeftButton)
        return;
    const QPoint point = toLogical(event->position());
    if (const YComponent* component = m_canvas->findComponentAt(point)) {
        // Nor are their properties dialogs. To an offset control this is just the next click.
        if (dynamic_cast<YSpinControl*>(component->getParent()))
            CBaseView::mousePressEvent(event);
    } else if (YComponent::inFocus(m_canvas->axis())) {
        m_canvas->PlaceMarkersAt(point);
    }
}

void GraphView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!m_canvas || (modifiers.testFlag(Qt::AltModifier) && !isAltKeyOfView(key))) {
        event->ignore();
        return;
    }

    const auto* row = std::ranges::find_if(keyCommands, [&](const KeyCommand& candidate) {
        return candidate.key == key && (modifiers & candidate.required) == candidate.required &&
               !(modifiers & candidate.excluded);
    });
    if (row != std::end(keyCommands))
        runCommand(row->command);
    else
        reportExceptions([&] { m_canvas->HandleKey(key, modifiers); });
}

} // namespace zek::sarvex
