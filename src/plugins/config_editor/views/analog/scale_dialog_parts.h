// Pieces that both scaling dialogs are built from.
#pragma once

#include "config_model/functions/analog_cfg.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace zek::cfgedit {

struct ValueRange;

/// A bold label, named for tests.
QLabel* boldLabel(const QString& objectName, const QString& text = {});
/// A right-aligned number edit, named for tests.
QLineEdit* numberEdit(const QString& objectName);
/// Offers the units of the function's type and selects `current`, or the first when none is equal.
void fillUnitChoices(QComboBox& combo, const voran::CAnalogCfg& function, const QString& current);
/// Tells the user that the field's number is out of range and gives it the focus; false then.
bool checkRange(QLineEdit& edit, double value, const std::optional<ValueRange>& range);

} // namespace zek::cfgedit
