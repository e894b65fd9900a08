#include "console_framework/ui/controls/logic_symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace zek::keelson {

namespace {

constexpr double inputALevel = 0.3;
constexpr double inputBLevel = 0.7;
constexpr double outputLevel = 0.5;
constexpr double bubbleRadius = 4;
constexpr double labelMargin = 2;

/// Horizontal positions are thirtieths of the width of the gate's own rectangle.
struct Gate {
    const char* label;
    bool pointed; ///< The OR family's outline rather than the AND family's.
    bool doubleBack;
    double sideInset; ///< Fraction of the item's width.
    double back;
    double shoulder; ///< Where the straight top and bottom end.
    double tip;
    double output; ///< Beyond `tip` when a negation bubble lies between the two.
    double labelStart;
};

// In the order of LogicOperation.
constexpr std::array<Gate, 6> gates{{
    {"AND", false, false, 0.05, 5, 16, 26, 26, 5},
    {"NAND", false, false, 0.02, 3, 15, 25, 29, 3},
    {"OR", true, false, 0.05, 5, 12, 27.5, 27.5, 8},
    {"NOR", true, false, 0.02, 3, 12, 25, 29, 6},
    {"XOR", true, true, 0.05, 5, 12, 27.5, 27.5, 8},
    {"XNOR", true, true, 0.02, 3, 14, 25, 29, 5},
}};

/// Draws one symbol, and leaves the painter as it found it.
class SymbolPainter {
public:
    SymbolPainter(QPainter& painter, const QRect& item) : m_painter(painter), m_item(item)
    {
        m_painter.save();
        m_painter.setClipRect(item, Qt::IntersectClip);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setBrush(Qt::NoBrush);
    }
    SymbolPainter(const SymbolPainter&) = delete;
    ~SymbolPainter() { m_painter.restore(); }

    void drawGate(const Gate& gate)
    {
        const double insetX = m_item.width() * gate.sideInset;
        const double insetY = m_item.height() * 0.05;
        const QRectF inner = m_item.adjusted(insetX, insetY, -insetX, -insetY);
        const auto x = [&](double thirtieths) { return crisp(inner.left() + inner.width() * thirtieths / 30); };
        const double top = crisp(inner.top() + inner.height() * 2 / 20);
        const double middle = level(outputLevel);
        const double bottom = 2 * middle - top;

        QPainterPath body({x(gate.back), top});
        double inputEnd = x(gate.back);
        if (gate.pointed) {
            const double bulge = inner.width() * 2 / 30;
            const double bend = (x(gate.shoulder) + x(gate.tip)) / 2;
            body.quadTo(bend, top, x(gate.tip), middle);
            body.quadTo(bend, bottom, x(gate.back), bottom);
            body.quadTo(x(gate.back) + 2 * bulge, middle, x(gate.back), top);
            if (gate.doubleBack) {
                inputEnd = x(gate.back - 2);
                body.moveTo(inputEnd, top);
                body.quadTo(inputEnd + 2 * bulge, middle, inputEnd, bottom);
            }
            // The back is a parabola; the inputs meet it a little short of its deepest point.
            const double offCentre = (middle - level(inputALevel)) / (middle - top);
            inputEnd += bulge * (1 - offCentre * offCentre);
        } else {
            const double radius = x(gate.tip) - x(gate.shoulder);
            body.arcTo(QRectF(x(gate.shoulder) - radius, top, 2 * radius, bottom - top), 90, -180);
            body.lineTo(x(gate.back), bottom);
            body.closeSubpath();
        }
        m_painter.drawPath(body);

        const double radius = (x(gate.output) - x(gate.tip)) / 2;
        if (radius > 0)
            m_painter.drawEllipse(QPointF(x(gate.tip) + radius, middle), radius, radius);
        drawWire(m_item.left(), inputEnd, inputALevel);
        drawWire(m_item.left(), inputEnd, inputBLevel);
        drawWire(x(gate.output), m_item.right(), outputLevel);
        drawFitted({QPointF(x(gate.labelStart) + labelMargin, top), QPointF(x(gate.tip - 2), bottom)}, gate.label);
    }

    void drawSelector(double inputLevel, bool inverts, const char* label)
    {
        const double bendX = m_item.left() + m_item.width() / 4;
        drawWire(m_item.left(), bendX, inputLevel);
        m_painter.drawLine(QPointF(bendX, level(inputLevel)), QPointF(m_item.center().x(), level(outputLevel)));
        if (inverts) {
            const double bubbleLeft = m_item.left() + m_item.width() * 0.75 - bubbleRadius;
            drawWire(m_item.center().x(), bubbleLeft, outputLevel);
            drawBubbleAndOutput(bubbleLeft);
        } else {
            drawWire(m_item.center().x(), m_item.right(), outputLevel);
        }
        drawCornerLabel(label);
    }

    void drawPlaceholder()
    {
        constexpr double inset = 10.5;
        m_painter.drawRect(m_item.adjusted(inset, inset, -inset, -inset));
        m_painter.drawText(m_item, Qt::AlignCenter, "?");
    }

    void drawInverter()
    {
        const double base = crisp(m_item.left() + m_item.width() * 0.05);
        const double tip = m_item.left() + m_item.width() * 0.55 - bubbleRadius;
        m_painter.drawPolygon(QPolygonF({{base, level(0.15)}, {tip, level(outputLevel)}, {base, level(0.85)}}));
        drawWire(m_item.left(), base, outputLevel);
        drawBubbleAndOutput(tip);
        drawCornerLabel("INV");
    }

    void drawPassThrough()
    {
        drawWire(m_item.left(), m_item.right(), outputLevel);
        drawCornerLabel("NOINV");
    }

private:
    /// The middle of a pixel, where a smoothed line stays one pixel wide.
    static double crisp(double position) { return std::floor(position) + 0.5; }
    double level(double fraction) const { return crisp(m_item.top() + m_item.height() * fraction); }

    void drawWire(double left, double right, double fraction)
    {
        m_painter.drawLine(QPointF(left, level(fraction)), QPointF(right, level(fraction)));
    }

    void drawBubbleAndOutput(double left)
    {
        m_painter.drawEllipse(QPointF(left + bubbleRadius, level(outputLevel)), bubbleRadius, bubbleRadius);
        drawWire(left + 2 * bubbleRadius, m_item.right(), outputLevel);
    }

    void drawCornerLabel(const QString& label)
    {
        const QRectF corner(QPointF(m_item.left(), level(outputLevel) + bubbleRadius),
                            m_item.bottomRight() - QPointF(labelMargin, labelMargin));
        drawFitted(corner, label, Qt::AlignRight | Qt::AlignBottom);
    }

    /// Shrinks the font when the label would not fit.
    void drawFitted(const QRectF& area, const QString& label,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
    {
        constexpr int smallestFont = 7;
        const QFontMetricsF metrics(m_painter.font());
        const double scale =
            std::min(area.width() / metrics.horizontalAdvance(label), area.height() / metrics.height());
        if (scale < 1) {
            QFont font = m_painter.font();
            font.setPixelSize(std::max(smallestFont, static_cast<int>(QFontInfo(font).pixelSize() * scale)));
            m_painter.setFont(font);
        }
        m_painter.drawText(area, alignment.toInt() | Qt::TextDontClip, label);
    }

    QPainter& m_painter;
    QRectF m_item;
};

} // namespace

void drawLogicSymbol(QPainter& painter, const QRect& item, unsigned operation)
{
    SymbolPainter symbol(painter, item);
    switch (operation) {
    case LogicSelectA:
        return symbol.drawSelector(inputALevel, false, "A");
    case LogicSelectB:
        return symbol.drawSelector(inputBLevel, false, "B");
    case LogicInvertA:
        return symbol.drawSelector(inputALevel, true, "NOTA");
    case LogicInvertB:
        return symbol.drawSelector(inputBLevel, true, "NOTB");
    default:
        return operation < gates.size() ? symbol.drawGate(gates[operation]) : symbol.drawPlaceholder();
    }
}

void drawInverterSymbol(QPainter& painter, const QRect& item, bool inverts)
{
    SymbolPainter symbol(painter, item);
    if (inverts)
        symbol.drawInverter();
    else
        symbol.drawPassThrough();
}

} // namespace zek::keelson
