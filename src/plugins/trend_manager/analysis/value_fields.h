// A grid of captions and bold values, as the analysis windows show their fields.
#pragma once

#include <QGridLayout>
#include <QLabel>

namespace zek::drifter {

/// Adds a caption and a bold, selectable value at `row` of `column` pairs; gives the value.
QLabel* addValueField(QGridLayout& grid, int row, int column, const QString& caption, const QString& objectName);

} // namespace zek::drifter
