// Reading and setting the text of the controls that form views bind to cells.
#pragma once

#include <QStringList>

#include <optional>

class QWidget;

namespace zek::cfgedit {

/// A check box reads "1" or "0"; a combo box its edit text, or its current item's.
QString controlText(const QWidget* control);
/// Also forgets a refusal of what the user had typed there.
void setControlText(QWidget* control, const QString& text);
/// A control whose text the user types, rather than chooses.
bool isTyped(const QWidget* control);
/// What the user typed into `control` that its field refused, while the control still shows it; empty otherwise.
std::optional<QString> refusedText(const QWidget* control);
void markRefused(QWidget* control, const QString& typed);
void forgetRefused(QWidget* control);
/// Refills a combo box and selects the line equal to `text`; false when no line is.
bool fillChoices(QWidget* control, const QStringList& choices, const QString& text);
void limitLength(QWidget* control, int maximum);

} // namespace zek::cfgedit
