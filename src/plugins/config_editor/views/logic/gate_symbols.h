// The drawn symbols of a logic function's gates and inverters.
#pragma once

#include <QRect>

class QPainter;

namespace zek::cfgedit {

/// The operation is a `cLogicCfg::Operation`; any other value draws a plain box. Uses the painter's pen.
void drawGate(QPainter& painter, const QRect& button, int operation);
/// A triangle with a bubble; an input that is not inverted is a plain line across.
void drawInverter(QPainter& painter, const QRect& button, bool inverted);

} // namespace zek::cfgedit
