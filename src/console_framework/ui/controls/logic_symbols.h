// The gate symbols of a recorder's logic elements.
#pragma once

class QPainter;
class QRect;

namespace zek::keelson {

enum LogicOperation : unsigned {
    LogicAnd,
    LogicNand,
    LogicOr,
    LogicNor,
    LogicXor,
    LogicXnor,
    LogicSelectA,
    LogicSelectB,
    LogicInvertA,
    LogicInvertB,
};

/// Draws with the painter's pen and font. The inputs enter `item` at 30 % and 70 % of its height and
/// the output leaves at 50 %. A value that is no `LogicOperation` gives a box with a question mark.
void drawLogicSymbol(QPainter& painter, const QRect& item, unsigned operation);

/// An inverter, or the plain line that stands for none.
void drawInverterSymbol(QPainter& painter, const QRect& item, bool inverts);

} // namespace zek::keelson
