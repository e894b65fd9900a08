#include "toolkit/components/widgets/indicators/y_gauge.h"

#include "toolkit/base/values/y_double.h"
#include "toolkit/components/widgets/widget_support.h"

#include <array>
#include <cmath>

namespace zek {

namespace {

constexpr int Schema = 1;
constexpr double CautionFrom = 10.0 / 17.0;
constexpr double HazardFrom = 5.0 / 6.0;
constexpr int MinorTicksToADivision = 5;
/// Far more than can be told apart; a higher count in an archive is damage.
constexpr int MostDivisions = 1024;
constexpr double Tenth = 0.1;
/// A position this near a tenth counts as that tenth.
constexpr double Tolerance = 1e-6;

} // namespace

YGauge::YGauge(int orientation) : YSlider(orientation)
{
    setName("YGauge");
}

YRect YGauge::turned(const YRect& rect) const
{
    return isVertical() ? YRect(rect.top, rect.left, rect.bottom, rect.right) : rect;
}

void YGauge::doLayout()
{
    const YRect whole = turned(getExtents());
    setTrack(turned(whole.shrunk(m_tickMargin, whole.height() / 3)));
}

YRect YGauge::getThumbRect() const
{
    const YRect bar = turned(getTrack());
    const double middle = m_tickMargin + bar.width() * (isVertical() ? 1.0 - getPosition() : getPosition());
    const int quarter = m_tickMargin / 4;
    const YRect pointer(YDouble::truncate(middle - quarter - 0.5), bar.top, YDouble::truncate(middle + quarter + 0.5),
                        bar.bottom);
    return turned(pointer.translated(0, m_scaleEdge == BottomOrRight ? -bar.height() / 2 : bar.height() / 2));
}

void YGauge::offsetAperture(double tenths)
{
    if (tenths == 0.0)
        return;
    const double below = std::floor((getPosition() + Tolerance) * 10) * Tenth;
    const bool onlyRound = tenths < 0.0 && !isSnap() && std::abs(getPosition() - below) > Tolerance;
    setPosition(onlyRound ? below : below + tenths * Tenth);
}

void YGauge::paint(YGraphics& g)
{
    g.fillRect(getExtents(), colors::buttonFace);
    drawZone(g, 0.0, m_goColor);
    drawZone(g, CautionFrom, m_cautionColor);
    drawZone(g, HazardFrom, m_hazardColor);
    drawScale(g);
    drawThumb(g);
}

void YGauge::drawZone(YGraphics& g, double from, const QColor& color) const
{
    YRect zone = getTrack();
    if (isVertical())
        zone.bottom -= YDouble::truncate(zone.height() * from);
    else
        zone.left += YDouble::truncate(zone.width() * from);
    g.fillRect(zone, color);
}

void YGauge::drawScale(YGraphics& g) const
{
    const YRect bar = turned(getTrack());
    const int edge = m_scaleEdge == BottomOrRight ? bar.bottom : bar.top;
    g.setColor(m_scaleColor);
    g.fillRect(turned(YRect(bar.left, edge - 1, bar.right, edge + 1)));
    if (m_divisions < 1)
        return;

    drawTicks(g, m_divisions, bar.top, bar.bottom);
    drawTicks(g, MinorTicksToADivision * m_divisions, edge, bar.center().y());
    drawNumbers(g, m_scaleEdge == BottomOrRight ? edge + m_tickMargin / 2 : edge - m_tickMargin / 2);
}

void YGauge::drawTicks(YGraphics& g, int count, int from, int to) const
{
    const double last = turned(getTrack()).width() - 1;
    for (int tick = 0; tick <= count; ++tick) {
        const int place = m_tickMargin + YDouble::truncate(last * tick / count);
        g.drawLine(turned(QPoint(place, from)), turned(QPoint(place, to)));
    }
}

void YGauge::drawNumbers(YGraphics& g, int across) const
{
    const double length = turned(getTrack()).width();
    for (int tick = 0; tick <= m_divisions; ++tick) {
        const int place = YDouble::truncate(m_tickMargin + length * tick / m_divisions - 0.5);
        const int number = YDouble::truncate(toValue(isVertical() ? m_divisions - tick : tick));
        g.drawString(QString::number(number), turned(QPoint(place, across)), Qt::AlignCenter);
    }
}

void YGauge::drawThumb(YGraphics& g) const
{
    const YRect bar = turned(getTrack());
    const YRect pointer = turned(getThumbRect());
    const bool fromAbove = m_scaleEdge == BottomOrRight;
    const int tip = fromAbove ? pointer.bottom : pointer.top;
    const int shoulder = fromAbove ? bar.top : bar.bottom;
    const int back = fromAbove ? pointer.top : pointer.bottom;

    std::array<QPoint, 5> outline = {{{pointer.center().x(), tip},
                                      {pointer.left, shoulder},
                                      {pointer.left, back},
                                      {pointer.right, back},
                                      {pointer.right, shoulder}}};
    for (QPoint& corner : outline)
        corner = turned(corner);
    g.setColor(m_pointerColor);
    g.fillPolygon(outline);
}

void YGauge::copy(const YObject& other)
{
    YSlider::copy(other);
    if (const auto* gauge = dynamic_cast<const YGauge*>(&other)) {
        m_divisions = gauge->m_divisions;
        m_scaleEdge = gauge->m_scaleEdge;
    }
}

void YGauge::Serialize(Archive& archive)
{
    YSlider::Serialize(archive);
    if (archive.ioSchema(Schema) < Schema)
        return;
    ioChoice(archive, m_divisions, MostDivisions);
    ioChoice(archive, m_scaleEdge, TopOrLeft);
}

} // namespace zek
