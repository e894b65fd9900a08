// What the widgets share in measuring, drawing and archiving.
#pragma once

#include "toolkit/drawing/archive_io.h"
#include "toolkit/drawing/y_graphics.h"

#include <initializer_list>

namespace zek {

class YContainer;

/// A size given in grid units.
QSize gridSize(int columns, int rows);
/// Sets the bounds of the child of that name, if there is one.
void placeChild(YContainer& container, const QString& name, const YRect& bounds);

/// The fill of a widget in the present drawing style; `plain` is its own colour, which only the plain style uses.
QColor faceColor(const QColor& plain);
/// The frame of a widget in the present drawing style, likewise.
void drawStyledFrame(YGraphics& g, const YRect& rect, const QColor& plain);
/// The frame of a button or a thumb, which has a relief in the plain style too.
void drawControlFrame(YGraphics& g, const YRect& rect, bool raised = true);

/// Passes null through.
std::unique_ptr<YGraphics> clippedTo(std::unique_ptr<YGraphics> g, const YRect& rect);

/// Stores the value and gives it back, or gives the loaded one: for fields that their setter must check.
template <typename Value>
Value ioValue(Archive& archive, Value value)
{
    archive.io(value);
    return value;
}

/// Stores or loads the text in the form of a `YString`.
void ioAsYString(Archive& archive, QString& text);
/// Stores or loads the flags as bits 0, 1, 2... of a `YBitSet`.
void ioFlags(Archive& archive, std::initializer_list<bool*> flags);

} // namespace zek
