// A rectangle of logical units whose right and bottom edges lie just outside it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace zek {

/// The edges are free: a line annotation keeps its direction as a negative width or height.
struct YRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr YRect() = default;
    constexpr YRect(int leftEdge, int topEdge, int rightEdge, int bottomEdge)
        : left(leftEdge), top(topEdge), right(rightEdge), bottom(bottomEdge)
    {
    }
    constexpr YRect(QPoint corner, QSize size)
        : YRect(corner.x(), corner.y(), corner.x() + size.width(), corner.y() + size.height())
    {
    }
    constexpr explicit YRect(const QRect& rect) : YRect(rect.topLeft(), rect.size()) {}

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr QSize size() const { return {width(), height()}; }
    constexpr QPoint topLeft() const { return {left, top}; }
    constexpr QPoint bottomRight() const { return {right, bottom}; }
    constexpr QPoint center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr QRect toQRect() const { return {left, top, width(), height()}; }

    constexpr bool contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }
    constexpr bool intersects(const YRect& other) const { return !intersected(other).isEmpty(); }

    [[nodiscard]] constexpr YRect translated(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr YRect translated(QPoint offset) const { return translated(offset.x(), offset.y()); }
    [[nodiscard]] constexpr YRect grown(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    [[nodiscard]] constexpr YRect grown(int margin) const { return grown(margin, margin); }
    [[nodiscard]] constexpr YRect shrunk(int dx, int dy) const { return grown(-dx, -dy); }
    [[nodiscard]] constexpr YRect shrunk(int margin) const { return grown(-margin); }
    /// Moves each edge inward by the like-named member of `insets`.
    [[nodiscard]] constexpr YRect shrunk(const YRect& insets) const
    {
        return {left + insets.left, top + insets.top, right - insets.right, bottom - insets.bottom};
    }
    [[nodiscard]] constexpr YRect normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    /// All zero when the two do not overlap.
    [[nodiscard]] constexpr YRect intersected(const YRect& other) const
    {
        const YRect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom));
        return common.isEmpty() ? YRect() : common;
    }
    [[nodiscard]] constexpr YRect united(const YRect& other) const
    {
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const YRect&, const YRect&) = default;
};

/// The toolkit's pixel rounding: adds a half and truncates toward zero, also below zero.
/// Huge values and NaN are held to a range in which sums of coordinates cannot overflow.
constexpr int roundToUnit(double value)
{
    constexpr int limit = 1 << 28;
    if (!(value > -limit)) {
        return -limit;
    }
    return value < limit ? static_cast<int>(value + 0.5) : limit;
}

} // namespace zek
