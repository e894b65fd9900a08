// What the dialogs of the close sequence share: their caption, their buttons and their wrapped texts.
#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace zek::cfgedit::close_parts {

inline const QString caption = "VORAN Close Configuration";

/// A button of the dialog that Enter does not press, added to the row and known by its object name.
QPushButton* addButton(QBoxLayout* row, QDialog* dialog, const QString& text, const QString& name);
QLabel* wrappedLabel(const QString& text, QWidget* parent);

} // namespace zek::cfgedit::close_parts
