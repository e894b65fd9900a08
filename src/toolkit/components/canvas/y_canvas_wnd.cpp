#include "toolkit/components/canvas/y_canvas_wnd.h"

#include "toolkit/base/y_exception.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/layouts/y_grid_layout.h"

#include <QFocusEvent>
#include <QPainter>
#include <QtMath>

namespace zek {
namespace {

constexpr QSize initialSize(200, 200);
constexpr int slideStep = 5;
constexpr int slideEnd = 90;
constexpr std::chrono::milliseconds slidePause(10);

} // namespace

YCanvasWnd::YCanvasWnd(YCanvas* canvas) : YWindowGeometry(nullptr)
{
    setCanvas(canvas);
    m_slideTimer.setInterval(slidePause);
    connect(&m_slideTimer, &QTimer::timeout, this, &YCanvasWnd::slide);
}

YCanvasWnd::~YCanvasWnd()
{
    if (m_ownsCanvas)
        delete getCanvas();
}

void YCanvasWnd::create(QWidget* parent)
{
    setParent(parent, Qt::Tool | Qt::FramelessWindowHint);
    setGeometry({QPoint(), initialSize});
    if (std::exchange(m_ownsCanvas, true))
        return;
    auto canvas = std::make_unique<YCanvas>();
    canvas->setLayout(std::make_unique<YGridLayout>(0, 1));
    setCanvas(canvas.release());
    fitCanvasToClient();
}

void YCanvasWnd::copy(const QWidget& window)
{
    const auto* other = dynamic_cast<const YCanvasWnd*>(&window);
    if (!other || !other->getCanvas() || !getCanvas())
        return;
    getCanvas()->copy(*other->getCanvas());
    getCanvas()->doLayout();
    redrawAll();
}

void YCanvasWnd::slide()
{
    m_slideAngle += slideStep;
    if (m_slideAngle >= slideEnd)
        m_slideTimer.stop();
    update();
}

void YCanvasWnd::paintEvent(QPaintEvent*)
{
    const QImage& picture = getPicture();
    const int shown = roundToUnit(std::sin(qDegreesToRadians(m_slideAngle)) * height());
    QPainter painter(this);
    painter.fillRect(0, shown, width(), height() - shown, colors::window);
    painter.drawImage(0, shown - height(), picture);
}

void YCanvasWnd::resizeEvent(QResizeEvent*)
{
    fitCanvasToClient();
}

void YCanvasWnd::showEvent(QShowEvent*)
{
    if (m_popupMode) {
        m_slideAngle = 0;
        activateWindow();
        setFocus();
    }
    if (m_slideAngle < slideEnd) {
        m_slideTimer.start();
        slide();
    }
    tellCanvas(&YComponent::componentShown);
}

void YCanvasWnd::hideEvent(QHideEvent*)
{
    tellCanvas(&YComponent::componentHidden);
}

void YCanvasWnd::tellCanvas(void (YComponent::*notice)())
{
    if (YCanvas* canvas = getCanvas(); canvas && canvas->isVisible())
        reportExceptions([&] { (canvas->*notice)(); });
}

void YCanvasWnd::focusOutEvent(QFocusEvent* event)
{
    // Its own context menu does not dismiss the window.
    if (m_popupMode && event->reason() != Qt::PopupFocusReason)
        hide();
}

} // namespace zek
