// The archive forms of points, rectangles, colours and enumerated values.
#pragma once

#include "platform/core/archive.h"
#include "toolkit/drawing/colors.h"
#include "toolkit/drawing/y_rect.h"

namespace zek {

inline void ioPoint(Archive& archive, QPoint& point)
{
    archive.io(point.rx(), point.ry());
}

inline void ioRect(Archive& archive, YRect& rect)
{
    archive.io(rect.left, rect.top, rect.right, rect.bottom);
}

inline void ioColor(Archive& archive, QColor& color)
{
    std::uint32_t stored = toColorRef(color);
    archive.io(stored);
    if (archive.isLoading())
        color = fromColorRef(stored);
}

/// A 32-bit value from 0 to `last`; loading any other leaves `value` as it is.
template <typename Choice>
void ioChoice(Archive& archive, Choice& value, std::type_identity_t<Choice> last)
{
    auto stored = static_cast<std::int32_t>(value);
    archive.io(stored);
    if (stored >= 0 && stored <= static_cast<std::int32_t>(last))
        value = static_cast<Choice>(stored);
}

} // namespace zek
