#include "toolkit/components/canvas/y_canvas_host.h"

#include "platform/ui/commands.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/core/y_menus.h"
#include "toolkit/components/widgets/y_tool_tip.h"
#include "toolkit/drawing/y_surface.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>

namespace zek {
namespace {

using Handler = bool (YComponent::*)(YEvent&);

/// Past the routing of its ancestors, so the point is moved here.
bool handTo(YComponent& component, Handler handler, YEvent& event)
{
    event.translate(-component.getLocationOnCanvas());
    return (component.*handler)(event);
}

/// An event whose handler threw counts as handled.
bool guarded(const std::function<bool()>& handler)
{
    bool handled = true;
    reportExceptions([&] { handled = handler(); });
    return handled;
}

} // namespace

YCanvasHost::YCanvasHost(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    (new YToolTip(this))->create();
}

YCanvasHost::~YCanvasHost()
{
    if (m_canvas)
        m_canvas->removeObserver(this);
}

void YCanvasHost::setCanvas(YCanvas* canvas)
{
    if (canvas == m_canvas || (canvas && !YCanvas::isValid(canvas)))
        return;
    if (m_canvas)
        m_canvas->removeObserver(this);
    m_canvas = canvas;
    if (m_canvas)
        m_canvas->addObserver(this);
    canvasChanged();
}

void YCanvasHost::fitCanvasToClient()
{
    if (!m_canvas)
        return;
    redrawAll();
    m_canvas->setSize(size());
    reportExceptions([this] {
        m_canvas->componentResized();
        m_canvas->layoutAll();
    });
}

QPoint YCanvasHost::toLogical(QPointF point) const
{
    return getMapping().inverted().map(point).toPoint();
}

// The picture

void YCanvasHost::redraw(const YRect& rect, YComponent::Redraw when)
{
    const QRect area = getMapping().mapRect(QRectF(rect.toQRect())).toAlignedRect() & this->rect();
    m_stale += area;
    if (when == YComponent::Redraw::Now)
        m_overdue += area;
    update(area);
}

void YCanvasHost::redrawAll()
{
    m_stale = rect();
    update();
}

std::unique_ptr<YGraphics> YCanvasHost::createGraphics()
{
    ensurePicture();
    if (isVisible())
        render(m_overdue);

    std::shared_ptr<YSurface> surface = openSurface(rect());
    surface->onDrawn([host = QPointer(this)](const YRect& drawn) {
        if (host)
            host->update(host->getMapping().mapRect(QRectF(drawn.toQRect())).toAlignedRect());
    });
    return std::make_unique<YGraphics>(std::move(surface));
}

void YCanvasHost::ensurePicture()
{
    const double ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize().expandedTo({1, 1});
    if (m_picture && m_picture->size() == pixels && m_picture->devicePixelRatio() == ratio)
        return;
    m_picture = std::make_shared<QImage>(pixels, QImage::Format_RGB32);
    m_picture->setDevicePixelRatio(ratio);
    m_picture->fill(colors::white);
    m_stale = rect();
}

std::shared_ptr<YSurface> YCanvasHost::openSurface(const QRegion& area)
{
    const double ratio = m_picture->devicePixelRatio();
    const QTransform toPixels = QTransform::fromScale(ratio, ratio);
    QRegion pixels;
    for (const QRect& part : area)
        pixels += toPixels.mapRect(QRectF(part)).toAlignedRect();
    return std::make_shared<YSurface>(m_picture, getMapping() * toPixels, pixels);
}

void YCanvasHost::render(QRegion area)
{
    // While a paint or a print is under way the canvas is not as the screen should show it.
    if (area.isEmpty() || YComponent::bPainting)
        return;
    m_stale -= area;
    m_overdue -= area;

    const QScopedValueRollback painting(YComponent::bPainting, true);
    try {
        YGraphics g(openSurface(area));
        OnEraseBkgnd(g);
        OnDraw(g);
    } catch (...) {
        // No dialog may open inside a paint.
        QTimer::singleShot(
            0, this, [error = std::current_exception()] { reportExceptions([&] { std::rethrow_exception(error); }); });
    }
}

const QImage& YCanvasHost::getPicture()
{
    ensurePicture();
    render(m_stale);
    return *m_picture;
}

void YCanvasHost::OnEraseBkgnd(YGraphics& g)
{
    g.fillRect(g.getClipBounds(), colors::white);
}

void YCanvasHost::OnDraw(YGraphics& g)
{
    if (m_canvas)
        m_canvas->paintAll(g);
}

void YCanvasHost::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!YComponent::bPainting)
        m_picture.reset();
}

void YCanvasHost::paintEvent(QPaintEvent*)
{
    const QImage& picture = getPicture();
    QPainter(this).drawImage(0, 0, picture);
}

// Input

YComponent* YCanvasHost::ownOrNull(YComponent* component) const
{
    return component && m_canvas && (component == m_canvas || m_canvas->isDescendent(component)) ? component : nullptr;
}

bool YCanvasHost::dispatchEvent(YEvent& event)
{
    return m_canvas && guarded([&] { return route(event); });
}

bool YCanvasHost::route(YEvent& event)
{
    if (YComponent* capture = ownOrNull(YComponent::getCapture()))
        return handTo(*capture, &YComponent::dispatchEvent, event);
    if (event.id == YEvent::Character || event.id == YEvent::KeyDown) {
        YComponent* focus = ownOrNull(YComponent::getFocus());
        return handTo(focus ? *focus : *m_canvas, &YComponent::processKeyEvent, event);
    }
    YComponent::setMenuTarget(nullptr);
    return m_canvas->deliverEvent(event);
}

void YCanvasHost::dispatchMouse(YEvent::Id id, const QMouseEvent& mouse)
{
    const int modifiers = YEvent::modifiersOf(mouse.modifiers(), mouse.buttons());
    YEvent event = YEvent::mouse(id, toLogical(mouse.position()), modifiers, this);
    if (id != YEvent::None)
        dispatchEvent(event);
}

void YCanvasHost::mousePressEvent(QMouseEvent* event)
{
    dispatchMouse(event->button() == Qt::LeftButton ? YEvent::MouseDown : YEvent::None, *event);
}

void YCanvasHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    dispatchMouse(event->button() == Qt::LeftButton ? YEvent::DoubleClick : YEvent::None, *event);
}

void YCanvasHost::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        dispatchMouse(event->button() == Qt::RightButton ? YEvent::ContextMenu : YEvent::None, *event);
        return;
    }
    dispatchMouse(YEvent::MouseUp, *event);
    // Also when the handler threw.
    YComponent::releaseCapture();
}

void YCanvasHost::mouseMoveEvent(QMouseEvent* event)
{
    // A cursor lasts while its component goes on setting it, or holds the capture.
    const QPointer self(this);
    setAttribute(Qt::WA_SetCursor, false);
    dispatchMouse(event->buttons().testFlag(Qt::LeftButton) ? YEvent::MouseDrag : YEvent::MouseMove, *event);
    if (!self || testAttribute(Qt::WA_SetCursor) || cursor().shape() == Qt::ArrowCursor)
        return;
    if (YComponent::getCapture())
        setAttribute(Qt::WA_SetCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void YCanvasHost::wheelEvent(QWheelEvent* event)
{
    YEvent::ptLast = toLogical(event->position());
    YEvent turn = YEvent::wheel(event->angleDelta().y(), YEvent::modifiersOf(event->modifiers()), this);
    event->setAccepted(dispatchEvent(turn));
}

void YCanvasHost::keyPressEvent(QKeyEvent* event)
{
    const QPointer self(this);
    YEvent key = YEvent::keyOf(*event, this);
    bool handled = key.id != YEvent::None && dispatchEvent(key);

    YEvent character = YEvent::characterOf(*event, this);
    if (self && character.id != YEvent::None) {
        // The focused component has the first say, even while another holds the capture.
        YEvent offer(character);
        YComponent* focus = ownOrNull(YComponent::getFocus());
        const bool taken = focus && guarded([&] { return handTo(*focus, &YComponent::processKeyEvent, offer); });
        handled |= taken || dispatchEvent(character);
    }
    event->setAccepted(handled);
}

// Commands and timers

void YCanvasHost::showContextMenu(std::unique_ptr<QMenu> menu)
{
    if (m_menu)
        m_menu->deleteLater();
    m_menu = menu.release();
    m_menu->setParent(this, m_menu->windowFlags());
    showCommandStates(*m_menu);

    const YPointer target(YComponent::getMenuTarget());
    connect(m_menu, &QMenu::triggered, this, [this, target, point = YEvent::ptLast](const QAction* entry) {
        const int command = YMenus::commandOf(*entry);
        YComponent::setMenuTarget(command != 0 ? target.get() : nullptr);
        YEvent::ptLast = point;
        if (YComponent::getMenuTarget())
            OnCommand(command);
    });
    m_menu->popup(toScreen(YEvent::ptLast));
}

void YCanvasHost::showCommandStates(QMenu& menu) const
{
    const CommandRouter* router = CommandRouter::of(this);
    if (!router)
        return;
    for (QAction* entry : menu.findChildren<QAction*>()) {
        const int command = YMenus::commandOf(*entry);
        if (command == 0 || !router->action(command))
            continue;
        const CommandState state = router->state(command);
        entry->setEnabled(entry->isEnabled() && state.enabled);
        entry->setText(state.text.value_or(entry->text()));
        if (state.checked) {
            entry->setCheckable(true);
            entry->setChecked(*state.checked);
        }
    }
}

bool YCanvasHost::OnCommand(int command)
{
    YComponent* target = ownOrNull(std::exchange(YComponent::pMenuTarget, nullptr));
    YEvent event = YEvent::command(command, this);
    return guarded([&] {
        if (target ? handTo(*target, &YComponent::dispatchEvent, event) : m_canvas && m_canvas->deliverEvent(event))
            return true;
        CommandRouter* router = CommandRouter::of(this);
        return router && router->run(command);
    });
}

void YCanvasHost::SetTimer(int id, std::chrono::milliseconds period)
{
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { reportExceptions([&] { OnTimer(id); }); });
    }
    timer->start(period);
}

void YCanvasHost::KillTimer(int id)
{
    if (const auto timer = m_timers.find(id); timer != m_timers.end())
        timer->second->stop();
}

void YCanvasHost::OnTimer(int id)
{
    YEvent event(YEvent::Timer, id, 0, this);
    if (m_canvas)
        m_canvas->processEvent(event);
}

} // namespace zek
