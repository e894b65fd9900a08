// Paints the combo boxes, list entries and fields that show logic elements.
#pragma once

#include "console_framework/ui/controls/logic_symbols.h"

#include <QPalette>
#include <QRect>

namespace zek::keelson {

/// What a value stands for: a `LogicOperation`, or whether an input is inverted.
enum class eLogicType { Logic, Inverter };

/// One request to draw, from a paint handler or an item delegate.
struct DrawItem {
    QPainter& painter;
    QRect rect;
    QPalette palette;
    unsigned itemId = 0;
    bool focused = false;
    bool selected = false;
};

/// Every operation leaves the painter as it found it.
class cVoranDC {
public:
    /// A closed combo box that shows a symbol.
    static void DrawLogicCombo(const DrawItem& item, eLogicType type, unsigned value);
    /// A closed combo box of the same look that shows a text.
    static void DrawTextCombo(const DrawItem& item, const QString& text);
    /// An entry of the drop-down list; the item's id is the value.
    static void DrawLogicOption(const DrawItem& item, eLogicType type);
    /// A read-only field; the item's id is the value.
    static void DrawLogicSetting(const DrawItem& item, eLogicType type);
    static void DrawConnectingLine(const DrawItem& item, bool active);
};

} // namespace zek::keelson
