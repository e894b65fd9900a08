#include "console_framework/ui/controls/filtered_edit.h"

#include <QApplication>
#include <QKeyEvent>

namespace zek::keelson {

FilteredEdit::FilteredEdit(int maximumLength, QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(maximumLength);
}

void FilteredEdit::DDX_Text(Exchange direction, QString& value)
{
    if (direction == Exchange::Save)
        value = text();
    else
        setText(value);
}

void FilteredEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool isShortcut = event->modifiers().testFlag(Qt::ControlModifier);
    if (!typed.isEmpty() && typed.front().isPrint() && !isShortcut) {
        const QString before = text().left(hasSelectedText() ? selectionStart() : cursorPosition());
        if (maxLength() == 0 || !accepts(typed.front(), before)) {
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zek::keelson
