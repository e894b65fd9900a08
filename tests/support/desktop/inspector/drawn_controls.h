// Describes the components that a canvas draws, which are no widgets.
#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace zek::test {

struct DrawnControl {
    QString type;
    QString name;
    QString text;
    /// In the widget's coordinates.
    QRect area;
};

/// Nothing for a widget that shows no canvas.
std::vector<DrawnControl> drawnControls(const QWidget& widget);

} // namespace zek::test
