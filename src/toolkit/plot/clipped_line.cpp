#include "toolkit/plot/clipped_line.h"

#include "toolkit/drawing/y_graphics.h"

#include <QPainter>

#include <cmath>

namespace zek {
namespace {

/// Filling the outline of a wide line that keeps crossing itself takes quadratic time, so it is drawn in pieces.
constexpr std::size_t longestPiece = 128;
/// In device pixels on a screen, in logical units elsewhere, where the picture may be enlarged.
constexpr double screenResolution = 1.0;
constexpr double vectorResolution = 0.2;

} // namespace

std::optional<QLineF> clipSegment(const QLineF& segment, const QRectF& area)
{
    // The shares of the segment's length at which it enters and leaves.
    double enter = 0.0;
    double leave = 1.0;
    const auto narrow = [&](double start, double delta, double low, double high) {
        if (delta == 0.0)
            return start >= low && start <= high;
        const double atLow = (low - start) / delta;
        const double atHigh = (high - start) / delta;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return std::isfinite(delta) && enter <= leave;
    };
    if (!narrow(segment.x1(), segment.dx(), area.left(), area.right()) ||
        !narrow(segment.y1(), segment.dy(), area.top(), area.bottom()))
        return std::nullopt;

    // Rounding can leave the cut of a very long segment outside.
    const auto cutAt = [&](double share) {
        const QPointF point = segment.pointAt(share);
        return QPointF(std::clamp(point.x(), area.left(), area.right()),
                       std::clamp(point.y(), area.top(), area.bottom()));
    };
    return QLineF(enter > 0.0 ? cutAt(enter) : segment.p1(), leave < 1.0 ? cutAt(leave) : segment.p2());
}

ClippedLine::ClippedLine(YGraphics& g, const QRectF& area)
    : m_graphics(g), m_area(area),
      m_resolution(g.getMedium() == YMedium::Screen ? screenResolution / g.pixelsPerUnit() : vectorResolution)
{
}

void ClippedLine::lineTo(QPointF point)
{
    const bool finite = std::isfinite(point.x()) && std::isfinite(point.y());
    const auto from = std::exchange(m_previous, finite ? std::optional(point) : std::nullopt);
    const auto visible = from && finite ? clipSegment({*from, point}, m_area) : std::nullopt;
    if (!visible) {
        endPiece();
        return;
    }
    if (visible->p1() != m_pieceEnd || m_piece.size() >= longestPiece)
        endPiece();
    if (m_piece.empty())
        m_piece.push_back(visible->p1());
    extendPiece(visible->p2());
}

void ClippedLine::extendPiece(QPointF point)
{
    m_pieceEnd = point;
    if ((point - m_piece.back()).manhattanLength() >= m_resolution)
        m_piece.push_back(point);
}

void ClippedLine::endPiece()
{
    if (m_piece.empty())
        return;
    if (m_piece.back() != m_pieceEnd)
        m_piece.push_back(m_pieceEnd);

    QPainter& painter = m_graphics.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // To the middle of the units, where the grid lines run.
    painter.translate(0.5, 0.5);
    if (m_piece.size() == 1) {
        QPen dot = painter.pen();
        dot.setCapStyle(Qt::RoundCap);
        painter.setPen(dot);
        painter.drawPoint(m_piece.front());
    } else {
        painter.drawPolyline(m_piece.data(), static_cast<int>(m_piece.size()));
    }
    painter.restore();
    m_piece.clear();
}

} // namespace zek
