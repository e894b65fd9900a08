#include "toolkit/components/widgets/y_tool_tip.h"

#include "toolkit/base/y_exception.h"
#include "toolkit/components/canvas/y_canvas.h"
#include "toolkit/components/canvas/y_canvas_observer.h"
#include "toolkit/drawing/y_graphics.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QtMath>

#include <ranges>

namespace zek {

namespace {

constexpr int RestDelayMs = 750;
constexpr int GrowStepMs = 10;
constexpr int GrowStepDegrees = 5;
constexpr int FullyGrownDegrees = 90;
constexpr QPoint PointerOffset(16, 16);
constexpr int MarginX = 6;
constexpr int MarginY = 2;

int enhancedStripHeight()
{
    return 2 * YComponent::getUnitSize();
}

/// Adds tabs to the lines of the form "name, tabs, value" until their values line up, whatever the font.
QString withAlignedValues(const QString& text)
{
    const auto valueIndent = [](const QString& line) {
        const QString name = line.left(line.lastIndexOf('\t') + 1);
        return YGraphics::computeTextBounds(name + ':', YGraphics::defaultFont()).width();
    };
    QStringList lines = text.split('\n');
    const auto hasOneValue = [](const QString& line) { return line.split('\t', Qt::SkipEmptyParts).size() == 2; };
    int widest = 0;
    for (const QString& line : lines | std::views::filter(hasOneValue))
        widest = std::max(widest, valueIndent(line));
    for (QString& line : lines | std::views::filter(hasOneValue)) {
        while (valueIndent(line) < widest)
            line.insert(line.lastIndexOf('\t'), '\t');
    }
    return lines.join('\n');
}

/// Beside the pointer, on its other side where the screen ends.
QPoint placeBeside(QPoint pointer, QSize size)
{
    QPoint corner = pointer + PointerOffset;
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        const QRect room = screen->availableGeometry();
        if (corner.x() + size.width() > room.right())
            corner.setX(std::max(room.left(), pointer.x() - PointerOffset.x() - size.width()));
        if (corner.y() + size.height() > room.bottom())
            corner.setY(std::max(room.top(), pointer.y() - PointerOffset.y() - size.height()));
    }
    return corner;
}

} // namespace

YToolTip::YToolTip(QWidget* window, YCanvas* canvas)
    : YWindowGeometry(window, Qt::ToolTip | Qt::WindowTransparentForInput), m_canvas(canvas)
{
    setObjectName("toolTip");
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(RestDelayMs);
    m_growTimer.setInterval(GrowStepMs);
    connect(&m_restTimer, &QTimer::timeout, this, [this] { reportExceptions([this] { ask(); }); });
    connect(&m_growTimer, &QTimer::timeout, this, &YToolTip::grow);
}

void YToolTip::create()
{
    if (parentWidget())
        parentWidget()->installEventFilter(this);
}

bool YToolTip::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        pointerMoved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        m_pointer.reset();
        dismiss();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        dismiss();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
        // What lies under the resting pointer may have changed.
        if (m_pointer)
            m_restTimer.start();
        break;
    default:
        break;
    }
    return false;
}

void YToolTip::pointerMoved(QPoint position)
{
    if (position == m_pointer)
        return;
    m_pointer = position;
    dismiss();
    m_restTimer.start();
}

void YToolTip::dismiss()
{
    m_restTimer.stop();
    m_growTimer.stop();
    m_text.clear();
    hide();
}

bool YToolTip::mayShow() const
{
    const bool mouseIsTaken = YComponent::getCapture() || QWidget::mouseGrabber() ||
                              QApplication::activePopupWidget() || QApplication::mouseButtons() != Qt::NoButton;
    return bEnabled && m_pointer && !mouseIsTaken && parentWidget()->hasFocus();
}

YCanvas* YToolTip::canvasToAsk() const
{
    const auto* observer = dynamic_cast<const YCanvasObserver*>(parentWidget());
    YCanvas* const canvas = observer ? observer->getCanvas() : m_canvas;
    return YCanvas::isValid(canvas) ? canvas : nullptr;
}

void YToolTip::ask()
{
    YCanvas* const canvas = canvasToAsk();
    if (!canvas || !mayShow())
        return;

    YComponent::sToolTip.clear();
    YComponent::pToolTipTarget = nullptr;
    const int modifiers = YEvent::modifiersOf(QApplication::keyboardModifiers() & Qt::ControlModifier);
    YEvent query(YEvent::ToolTip, 0, modifiers, parentWidget());
    canvas->deliverEvent(query);

    pComponent = YComponent::pToolTipTarget;
    bEnhanced = pComponent != nullptr;
    if (YComponent::sToolTip.isEmpty())
        dismiss();
    else if (YComponent::sToolTip != m_text)
        showText(YComponent::sToolTip);
}

void YToolTip::showText(const QString& text)
{
    m_text = text;
    m_fullSize =
        YGraphics::computeTextBounds(withAlignedValues(text), YGraphics::defaultFont()).grown(MarginX, MarginY).size();
    if (bEnhanced)
        m_fullSize.rheight() += enhancedStripHeight();

    move(placeBeside(*m_pointer, m_fullSize));
    m_growAngle = bAnimated ? 0 : FullyGrownDegrees;
    m_growTimer.start();
    grow();
    show();
}

void YToolTip::grow()
{
    m_growAngle = std::min(m_growAngle + GrowStepDegrees, FullyGrownDegrees);
    if (m_growAngle == FullyGrownDegrees)
        m_growTimer.stop();
    resize(m_fullSize * std::sin(qDegreesToRadians(m_growAngle)));
    update();
}

void YToolTip::paintEvent(QPaintEvent* /*event*/)
{
    if (m_fullSize.isEmpty())
        return;
    QPainter painter(this);
    painter.scale(static_cast<double>(width()) / m_fullSize.width(),
                  static_cast<double>(height()) / m_fullSize.height());
    YGraphics g(painter);
    paint(g);
}

void YToolTip::paint(YGraphics& g) const
{
    const YRect box(QPoint(), m_fullSize);
    g.fillRect(box, colors::toolTipBackground);
    g.draw3DRect(box, true);
    g.setColor(colors::toolTipText);
    g.drawParagraph(withAlignedValues(m_text), {MarginX, MarginY, box.right, box.bottom});
    if (!bEnhanced || !pComponent)
        return;

    const YRect strip = YRect(0, box.bottom - enhancedStripHeight(), box.right, box.bottom).shrunk(4, 2);
    g.fillRect(strip, colors::white);
    g.setColor(colors::lightGray);
    g.drawRect(strip);
    g.clipRect(strip.shrunk(1));
    pComponent->drawEnhancedToolTip(g, strip.shrunk(1));
}

} // namespace zek
