// Describes everything that this program has on the screen.
#pragma once

#include <QJsonArray>

namespace zek::test {

/// One object for each widget, and for each item of a view, menu, menu bar or tab bar, with the fields of Control.
QJsonArray visibleControls();

} // namespace zek::test
