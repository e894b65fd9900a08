#include "toolkit/graph/bars/bar_style.h"

#include <cmath>

namespace zek {
namespace {

constexpr int lineWidth = 3;
/// A narrow column gets a thinner outline, so that it does not look filled.
constexpr int widthPerOutlineUnit = 8;

int limited(double coordinate, int low, int high)
{
    return static_cast<int>(std::clamp<double>(coordinate, low, high));
}

} // namespace

void BarStyle::draw(YGraphics& g, const YRect& area, double x, double foot, double top) const
{
    const double left = x + shift;
    if (!(left <= area.right && left + width >= area.left) || std::isnan(foot) || std::isnan(top))
        return;

    const int upper = limited(std::min(foot, top), area.top, area.bottom);
    const int lower = std::max(limited(std::max(foot, top), area.top, area.bottom), upper + 1);
    if (shape == Shape::Line) {
        const int start = limited(left, area.left, area.right) - lineWidth / 2;
        g.fillRect({start, upper, start + lineWidth, lower}, color);
        return;
    }

    const int start = limited(left + inset, area.left, area.right);
    const YRect column(start, upper, std::max(limited(left + width - inset, area.left, area.right), start + 1), lower);
    if (shape == Shape::Filled) {
        g.fillRect(column, color);
        return;
    }
    if (shape == Shape::Hatched)
        g.fillHatchedRect(column, color, hatchBackground, hatch);
    g.setColor(color, std::clamp(width / widthPerOutlineUnit, 1, lineWidth));
    g.drawRect(column);
}

} // namespace zek
