#include "toolkit/components/widgets/scrolling/y_viewport.h"

#include "toolkit/base/y_task.h"
#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/drawing/y_image_context.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace zek {

namespace {

constexpr int Schema = 1;
/// In logical units; a tall view never needs one huge image.
constexpr int StripHeight = 600;

} // namespace

/// Holds the strips; there are none unless they are current.
class YViewport::RenderTask : public YTask {
public:
    explicit RenderTask(YViewport& viewport) : m_viewport(viewport) {}

    int stripCount() const { return static_cast<int>(m_strips.size()); }
    void discardStrips() { m_strips.clear(); }

    /// `g` is in the viewport's coordinates.
    void drawStrips(YGraphics& g) const
    {
        for (const auto& strip : m_strips) {
            const YRect extents = strip->getExtents();
            if (g.contains(extents))
                strip->drawBits(g, extents.left, extents.top);
        }
    }

    void taskAdded() override { discardStrips(); }

    bool execute() override
    {
        const auto screen = m_viewport.YContainer::getGraphics(0);
        if (!screen || !m_viewport.isShowing() || !m_viewport.usesStrips())
            return true;

        const QScopedValueRollback painting(bPainting, true);
        const YRect view = m_viewport.m_viewRect;
        for (int top = 0; top < view.bottom; top += StripHeight) {
            const YRect extents(0, top, view.right, std::min(top + StripHeight, view.bottom));
            auto strip = std::make_unique<YImageContext>(*screen, extents);
            YGraphics g(strip->getGraphics());
            g -= m_viewport.getLocation();
            m_viewport.YContainer::paintAll(g);
            m_strips.push_back(std::move(strip));
        }
        return true;
    }

private:
    YViewport& m_viewport;
    std::vector<std::unique_ptr<YImageContext>> m_strips;
};

YViewport::YViewport(bool buffered) : m_renderTask(std::make_unique<RenderTask>(*this)), m_buffered(buffered)
{
    // `paintAll` clips instead: the strips need what lies outside the extents, and pictures must not show it.
    setClipping(false);
}

YViewport::~YViewport() = default;

bool YViewport::scrollTo(QPoint position)
{
    const QSize furthest = (getSize() - getClientRect().size()).boundedTo({0, 0});
    position = {std::clamp(position.x(), furthest.width(), 0), std::clamp(position.y(), furthest.height(), 0)};
    if (position == getViewPosition())
        return false;
    setOrigin(position);
    return true;
}

void YViewport::repaintScrolled()
{
    // Past this class's own `invalidateRect`, as the view has not changed.
    YContainer::invalidateRect(getExtents(), Redraw::Now);
    m_onlyScrolled = true;
}

void YViewport::setViewSize(QSize size)
{
    const YRect viewRect = size.isEmpty() ? YRect() : YRect(QPoint(), size);
    if (viewRect == m_viewRect)
        return;
    m_viewRect = viewRect;
    m_renderTask->discardStrips();
    scrollTo(getViewPosition());
    if (auto* pane = dynamic_cast<YScrollPane*>(getParent()))
        pane->updateScrollControls();
}

void YViewport::setViewBuffering(bool on)
{
    if (on == m_buffered)
        return;
    m_buffered = on;
    doLayout();
}

int YViewport::getReadyStripCount() const
{
    return m_renderTask->stripCount();
}

bool YViewport::usesStrips() const
{
    const bool canScroll = m_viewRect.width() > getSize().width() || m_viewRect.height() > getSize().height();
    return m_buffered && canScroll && YScrollPane::isFastDraw();
}

void YViewport::setBounds(const YRect& bounds)
{
    const QPoint position = getViewPosition();
    setOrigin({});
    YContainer::setBounds(bounds);
    scrollTo(position);
}

YRect YViewport::getClientRect() const
{
    return m_viewRect.isEmpty() ? getExtents() : m_viewRect;
}

void YViewport::componentRemoved(YComponent* /*component*/)
{
    setViewSize({0, 0});
}

void YViewport::doLayout()
{
    m_renderTask->discardStrips();
    YComponent* const view = getComponent(0);
    if (!view)
        return;

    QSize size = view->getPreferredSize();
    const QSize fitted = view->getMinimumSize().expandedTo(getSize());
    if (m_fitWidth)
        size.setWidth(fitted.width());
    if (m_fitHeight)
        size.setHeight(fitted.height());
    setViewSize(size);
    view->setBounds(getClientRect());
}

void YViewport::invalidateRect(const YRect& rect, Redraw when)
{
    if (!bPainting) {
        m_renderTask->discardStrips();
        m_onlyScrolled = false;
    }
    if (const YRect visible = rect.normalized().intersected(getExtents()); !visible.isEmpty())
        YContainer::invalidateRect(visible, when);
}

void YViewport::paintAll(YGraphics& g)
{
    if (isXORDraw() || !isShowing()) {
        YContainer::paintAll(g);
        return;
    }

    YGraphics window(g);
    window.clipRect(getBounds());
    const bool scrolling = g.getMedium() == YMedium::Screen && std::exchange(m_onlyScrolled, false) && usesStrips();
    if (scrolling && getReadyStripCount() > 0) {
        window += getLocation();
        paint(window);
        m_renderTask->drawStrips(window);
        return;
    }

    // Whatever else asked for this paint may have changed the view. New strips cost a paint of all of it, so they
    // are made only for a user who is scrolling.
    m_renderTask->discardStrips();
    YContainer::paintAll(window);
    if (scrolling)
        YTask::addTask(m_renderTask.get());
}

void YViewport::paint(YGraphics& g)
{
    g.fillRect(getExtents().united(m_viewRect), faceColor(getBackground()));
}

std::unique_ptr<YGraphics> YViewport::getGraphics(QWidget* window) const
{
    // What is drawn outside a paint is missing from the strips.
    m_renderTask->discardStrips();
    return clippedTo(YContainer::getGraphics(window), getExtents());
}

std::unique_ptr<YGraphics> YViewport::getGraphics(int view) const
{
    m_renderTask->discardStrips();
    return clippedTo(YContainer::getGraphics(view), getExtents());
}

void YViewport::copy(const YObject& other)
{
    YContainer::copy(other);
    m_renderTask->discardStrips();
    if (const auto* viewport = dynamic_cast<const YViewport*>(&other)) {
        m_viewRect = viewport->m_viewRect;
        m_fitWidth = viewport->m_fitWidth;
        m_fitHeight = viewport->m_fitHeight;
        m_buffered = viewport->m_buffered;
        scrollTo(viewport->getViewPosition());
    }
}

void YViewport::Serialize(Archive& archive)
{
    YContainer::Serialize(archive);
    archive.ioSchema(Schema);

    bool stripsReady = getReadyStripCount() > 0;
    bool fastDraw = YScrollPane::isFastDraw();
    QPoint position = getViewPosition();
    ioFlags(archive, {&m_fitWidth, &m_fitHeight, &m_buffered, &stripsReady, &fastDraw});
    ioPoint(archive, position);
    ioRect(archive, m_viewRect);

    if (archive.isLoading()) {
        YScrollPane::setFastDraw(fastDraw);
        m_renderTask->discardStrips();
        scrollTo(position);
    }
}

} // namespace zek
