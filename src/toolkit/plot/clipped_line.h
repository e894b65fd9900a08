// Draws a smooth line through any number of points, cut to a rectangle.
#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>
#include <vector>

namespace zek {

class YGraphics;

/// The part of the segment that lies in the rectangle; an end that lies inside is kept exactly.
std::optional<QLineF> clipSegment(const QLineF& segment, const QRectF& area);

/// It draws with the context's pen, the last piece when it dies. Points closer together than the medium can show are
/// merged.
class ClippedLine {
public:
    ClippedLine(YGraphics& g, const QRectF& area);
    ~ClippedLine() { endPiece(); }

    ClippedLine(const ClippedLine&) = delete;
    ClippedLine& operator=(const ClippedLine&) = delete;

    /// A point that is not finite leaves a gap.
    void lineTo(QPointF point);

private:
    void extendPiece(QPointF point);
    void endPiece();

    YGraphics& m_graphics;
    QRectF m_area;
    double m_resolution;
    std::optional<QPointF> m_previous;
    /// The unbroken run that is still to be drawn, and its true end, which may have been too close to be taken.
    std::vector<QPointF> m_piece;
    QPointF m_pieceEnd;
};

} // namespace zek
