// The solid arrow on a button.
#pragma once

#include "toolkit/drawing/y_rect.h"

namespace zek {

class YGraphics;

class YArrowGlyph {
public:
    enum Direction { Left, Right, Up, Down };

    explicit YArrowGlyph(Direction direction) : m_direction(direction) {}

    void draw(YGraphics& g, const YRect& rect) const;

private:
    Direction m_direction;
};

} // namespace zek
