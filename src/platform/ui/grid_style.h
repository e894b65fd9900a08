// The look and the editor of one grid cell.
#pragma once

#include <QColor>
#include <QStringList>

#include <optional>

namespace zek {

struct GridStyle {
    QColor textColor{}; ///< Invalid for the palette's colour, like `backColor`.
    QColor backColor{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    bool readOnly = false;
    QStringList choices{};         ///< When not empty, the cell is edited with a drop list.
    std::optional<int> decimals{}; ///< A number is shown with this many decimals.
    /// Text in the background colour on the text colour, as a set state or a selection stands out.
    bool reversed = false;
    /// Shown as a check box, set unless the value is empty or begins with "0"; toggling stores "1" or "0".
    bool checkBox = false;
};

/// What one cell changes of its named style.
struct GridCellLook {
    std::optional<bool> readOnly{};
    std::optional<QColor> backColor{};
    std::optional<Qt::Alignment> alignment{};
    std::optional<QStringList> choices{};

    bool operator==(const GridCellLook&) const = default;
    void applyTo(GridStyle& style) const;
};

} // namespace zek
