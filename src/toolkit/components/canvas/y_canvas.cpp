#include "toolkit/components/canvas/y_canvas.h"

#include "toolkit/base/values/y_integer.h"
#include "toolkit/components/canvas/y_canvas_observer.h"
#include "toolkit/components/dialogs/y_worksheet_dialog.h"
#include "toolkit/components/layouts/y_bag_layout.h"
#include "toolkit/drawing/y_graphics.h"

namespace zek {
namespace {

constexpr QSize pageInches(8, 6);
constexpr int defaultGrid = 8;
constexpr int finestDottedGrid = 8;
constexpr unsigned gridDotsBit = 0;
constexpr QColor gridDotColor(0xA0, 0xA0, 0xA0);
constexpr YLimits resolutions{8, 1024};

std::set<const YCanvas*>& liveCanvases()
{
    static std::set<const YCanvas*> canvases;
    return canvases;
}

} // namespace

YCanvas::YCanvas()
{
    setClipping(false);
    setSize(pageInches * iLUPI);
    setGrid(defaultGrid);
    setForeground(colors::midGray);
    setMenu(QStringLiteral("YCanvas"));
    setLayout(std::make_unique<YBagLayout>());
    liveCanvases().insert(this);
}

YCanvas::~YCanvas()
{
    liveCanvases().erase(this);
    if (liveCanvases().empty()) {
        clearClip();
        clearDrag();
    }
    for (YCanvasObserver* observer : std::exchange(m_observers, {}))
        observer->setCanvas(nullptr);
}

void YCanvas::Serialize(Archive& archive)
{
    YVector<YComponent> linked;
    if (archive.isStoring())
        enumListeners(linked);

    YContainer::Serialize(archive);
    archive.ioSchema(1);
    m_flags.serialize(archive);

    if (archive.isLoading()) {
        enumHashTable(linked);
        applyHashTable(linked);
    }
}

void YCanvas::enumListeners(YVector<YComponent>& listeners)
{
    // Never used twice, as one archive may hold several canvases.
    static std::uint32_t lastKey = 0;

    YVector<YComponent> all;
    YContainer::enumListeners(all);
    for (YComponent* listener : all) {
        if (listener == this || isDescendent(listener)) {
            listener->m_linkKey = ++lastKey;
            listeners.mergeElement(listener);
        }
    }
}

bool YCanvas::isValid(const YCanvas* canvas)
{
    return liveCanvases().contains(canvas);
}

void YCanvas::setDPI(int x, int y)
{
    for (const int resolution : {x, y}) {
        if (resolutions.contains(resolution))
            iLUPI = resolution;
    }
}

void YCanvas::addObserver(YCanvasObserver* observer)
{
    if (observer && m_observers.mergeElement(observer) && getViewCount() == 1)
        layoutAll();
}

void YCanvas::removeObserver(YCanvasObserver* observer)
{
    m_observers.removeElement(observer);
}

QWidget* YCanvas::getView(int index) const
{
    YCanvasObserver* observer = m_observers[index];
    return observer ? observer->getWindow() : nullptr;
}

YCanvasObserver* YCanvas::findObserver(const QWidget* window) const
{
    const auto observer = std::ranges::find(m_observers, window, &YCanvasObserver::getWindow);
    return observer == m_observers.end() ? nullptr : *observer;
}

void YCanvas::refresh()
{
    for (YCanvasObserver* observer : m_observers)
        observer->redrawAll();
}

void YCanvas::setGridDots(bool on)
{
    m_flags.set(gridDotsBit, on);
}

bool YCanvas::hasGridDots() const
{
    return m_flags[gridDotsBit];
}

void YCanvas::setOrientation(Orientation orientation)
{
    if (std::exchange(m_orientation, orientation) != orientation)
        setSize(getSize().transposed());
}

QPoint YCanvas::getLocationOnScreen() const
{
    return m_observers.isEmpty() ? getLocation() : m_observers[0]->toScreen(getLocation());
}

void YCanvas::invalidateRect(const YRect& rect, Redraw when)
{
    if (bPainting)
        return;
    for (YCanvasObserver* observer : m_observers)
        observer->redraw(rect.normalized().grown(1).translated(getLocation()), when);
}

void YCanvas::paint(YGraphics& g)
{
    if (g.isPrinting())
        return;
    g.fillRect(getExtents(), colors::white);
    if (hasGridDots() && getGrid() >= finestDottedGrid)
        drawGridDots(g);
}

void YCanvas::drawGridDots(YGraphics& g) const
{
    const int grid = getGrid();
    const YRect page = getExtents();
    const YRect dotted(page.left + grid, page.top + grid, page.right - grid + 1, page.bottom - grid + 1);
    const YRect area = dotted.intersected(g.getClipBounds());
    for (int y = page.top + YInteger::ceil(area.top - page.top, grid); y < area.bottom; y += grid) {
        for (int x = page.left + YInteger::ceil(area.left - page.left, grid); x < area.right; x += grid)
            g.drawPixel(x, y, gridDotColor);
    }
}

std::unique_ptr<YGraphics> YCanvas::getGraphics(QWidget* window) const
{
    YCanvasObserver* observer = findObserver(window);
    if (!observer)
        return nullptr;
    std::unique_ptr<YGraphics> g = observer->createGraphics();
    *g += getLocation();
    return g;
}

bool YCanvas::onCommand(YEvent& event)
{
    if (event.arg != YCommand::Paste)
        return YContainer::onCommand(event);

    if (YComponent* pasted = pasteClip(this, true)) {
        if (getLayout()->getDragConstraint() != YLayout::Fixed)
            pasted->setLocation(YInteger::nearest(event.x, getGrid()), YInteger::nearest(event.y, getGrid()));
        pasted->invalidate();
        setModified(true);
    }
    return true;
}

bool YCanvas::processMouseEvent(YEvent& event)
{
    if (event.id == YEvent::MouseDown) {
        m_tracker = YRect(event.point(), QSize(0, 0));
        setCapture(this);
        return true;
    }
    if (event.id != YEvent::MouseUp)
        return YContainer::processMouseEvent(event);

    if (isCaptured(this))
        drawRectTracker(event.window);
    m_tracker = {};
    releaseCapture();
    if (getDrag())
        mouseReleased(event);
    return true;
}

bool YCanvas::processMouseMotionEvent(YEvent& event)
{
    if (event.id != YEvent::MouseDrag || getDrag())
        return YContainer::processMouseMotionEvent(event);

    if (isCaptured(this)) {
        drawRectTracker(event.window);
        m_tracker.right = event.x;
        m_tracker.bottom = event.y;
        drawRectTracker(event.window);
    }
    return true;
}

void YCanvas::drawRectTracker(QWidget* window) const
{
    if (const std::unique_ptr<YGraphics> g = getGraphics(window)) {
        g->setMode(YGraphics::Mode::Invert);
        g->drawRect(m_tracker);
    }
}

bool YCanvas::properties(QWidget* parent)
{
    const YPointer self(this);
    if (YWorksheetDialog(parent, *this).DoModal() && self) {
        layoutAll();
        refresh();
    }
    return true;
}

} // namespace zek
