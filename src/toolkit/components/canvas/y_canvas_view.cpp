// Showing and zooming a canvas; printing has a file of its own.
#include "toolkit/components/canvas/y_canvas_view.h"

#include "toolkit/drawing/y_image_context.h"

#include <QScrollBar>

namespace zek {
namespace {

constexpr int screenPixelsPerInch = 96;
constexpr double largestBufferedScale = 1.5;
constexpr int scrollStep = 20;
constexpr int shadowDepth = 3;
constexpr int shadowOffset = 4;

/// Pixels to a unit along an edge of the canvas; the edge always takes a whole number of them.
double zoomAlong(int length, double scale)
{
    const double pixels = std::trunc(length * screenPixelsPerInch / YComponent::iLUPI * scale);
    return pixels > 0 ? pixels / length : 1;
}

void setUp(QScrollBar& bar, bool needed, const QRect& geometry, int content, int room)
{
    bar.setGeometry(geometry);
    bar.setRange(0, needed ? content - room : 0);
    bar.setPageStep(room);
    bar.setVisible(needed);
}

} // namespace

YCanvasView::YCanvasView(YCanvas* canvas, QWidget* parent)
    : YCanvasHost(parent), m_horizontalBar(new QScrollBar(Qt::Horizontal, this)),
      m_verticalBar(new QScrollBar(Qt::Vertical, this))
{
    for (QScrollBar* bar : {m_horizontalBar, m_verticalBar}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        bar->setSingleStep(scrollStep);
        connect(bar, &QScrollBar::valueChanged, this, &YCanvasView::redrawAll);
    }
    for (int command = YCommand::FirstZoomPreset; command <= YCommand::LastZoomPreset; ++command)
        handle(command, [this, command] { selectZoomPreset(command - YCommand::FirstZoomPreset); });
    handle(YCommand::ZoomIn, [this] { selectZoomPreset(m_zoomPreset + 1); });
    handle(YCommand::ZoomOut, [this] { selectZoomPreset(m_zoomPreset - 1); });
    setCanvas(canvas);
}

void YCanvasView::setScaleToFit(bool on)
{
    m_scaleToFit = on;
    canvasChanged();
}

void YCanvasView::setScale(double scale)
{
    if (!(scale >= fZoom.front() && scale <= fZoom.back()))
        return;
    m_scale = scale;
    canvasChanged();
}

void YCanvasView::selectZoomPreset(int preset)
{
    if (preset < 0 || preset >= std::ssize(fZoom))
        return;
    m_zoomPreset = preset;
    setScale(fZoom[preset]);
}

bool YCanvasView::OnCommand(int command)
{
    const bool zooms = command == YCommand::ZoomIn || command == YCommand::ZoomOut ||
                       (command >= YCommand::FirstZoomPreset && command <= YCommand::LastZoomPreset);
    return zooms ? runCommand(command) : YCanvasHost::OnCommand(command);
}

void YCanvasView::OnUpdate(View*, const Hint& hint)
{
    if (YCanvas* const* canvas = hint.payload<YCanvas*>())
        setCanvas(*canvas);
    updateView();
}

void YCanvasView::canvasChanged()
{
    // A view that has never been given a size must not force its provisional one on the canvas.
    if (isVisible() || !testAttribute(Qt::WA_PendingResizeEvent))
        updateView();
    else
        redrawAll();
}

void YCanvasView::resizeEvent(QResizeEvent*)
{
    updateView();
}

void YCanvasView::updateView()
{
    if (m_scaleToFit)
        fitCanvasToClient();
    updateScrollBars();
    redrawAll();
}

void YCanvasView::updateScrollBars()
{
    QSize content(0, 0);
    if (const YCanvas* canvas = getCanvas(); canvas && !m_scaleToFit) {
        const QPoint margins = 2 * canvas->getLocation() + QPoint(1, 1);
        content = getMapping().mapRect(QRect(QPoint(), canvas->getSize() + QSize(margins.x(), margins.y()))).size();
    }

    // One bar takes room and may so call for the other.
    const int thickness = m_verticalBar->sizeHint().width();
    const bool tooWide = content.width() > width() - (content.height() > height() ? thickness : 0);
    const bool tooHigh = content.height() > height() - (tooWide ? thickness : 0);
    const QSize room(width() - (tooHigh ? thickness : 0), height() - (tooWide ? thickness : 0));
    setUp(*m_horizontalBar, tooWide, {0, room.height(), room.width(), thickness}, content.width(), room.width());
    setUp(*m_verticalBar, tooHigh, {room.width(), 0, thickness, height()}, content.height(), room.height());
}

QTransform YCanvasView::getMapping() const
{
    if (m_scaleToFit || !getCanvas())
        return {};
    const QSize size = getCanvas()->getSize();
    return QTransform::fromTranslate(-m_horizontalBar->value(), -m_verticalBar->value())
        .scale(zoomAlong(size.width(), m_scale), zoomAlong(size.height(), m_scale));
}

void YCanvasView::OnEraseBkgnd(YGraphics& g)
{
    const YRect exposed = g.getClipBounds();
    if (!getCanvas()) {
        g.fillRect(exposed, colors::midGray);
        return;
    }
    const YRect page = getCanvas()->getBounds();
    if (page.intersected(exposed) != exposed) {
        g.fillRect(exposed, colors::workspace);
        // A black frame one unit outside the page, and a black shadow under it and to its right that starts a
        // little in from the frame's corners.
        const YRect frame = page.grown(1);
        g.fillRect(frame, colors::black);
        g.fillRect({frame.left + shadowOffset, frame.bottom, frame.right + shadowDepth, frame.bottom + shadowDepth},
                   colors::black);
        g.fillRect({frame.right, frame.top + shadowOffset, frame.right + shadowDepth, frame.bottom + shadowDepth},
                   colors::black);
    }
    g.fillRect(page, colors::white);
}

void YCanvasView::OnDraw(YGraphics& g)
{
    YCanvas* canvas = getCanvas();
    if (!canvas || !canvas->isShowing())
        return;
    YGraphics page(g);
    page.clipRect(canvas->getBounds());
    if (YComponent::bDoubleBuffered && m_scale <= largestBufferedScale)
        canvas->paintAll(YBufferedContext(page, false).getGraphics());
    else
        canvas->paintAll(page);
}

} // namespace zek
