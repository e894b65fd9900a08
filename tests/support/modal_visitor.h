// Stands in for the user at a modal dialog that the code under test is about to open.
#pragma once

#include "platform/core/prompts.h"
#include "platform/ui/qt_prompts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <functional>

namespace zek::test {

/// Visits each dialog that opens while it lives. A dialog that the visit leaves open is cancelled.
class ModalVisitor {
public:
    explicit ModalVisitor(std::function<void(QDialog&)> visit)
    {
        m_timer.callOnTimeout([visit] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                visit(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        m_timer.start(1);
    }

private:
    QTimer m_timer;
};

/// The control of that object name, which must exist.
template <typename Control>
Control& control(const QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        qFatal("no control is named %s", qPrintable(name));
    return *found;
}

/// Types a name into a file dialog's name field, as a user does, with no file of the list chosen. The dialog's own
/// `selectFile` leaves the field as it is once the field has the focus, and its completion may choose a listed file
/// whose name starts with the text: which of them happens depends on how busy the machine is.
inline void typeFileName(QFileDialog& dialog, const QString& name)
{
    for (auto* list : dialog.findChildren<QAbstractItemView*>())
        list->clearSelection();
    auto& field = control<QLineEdit>(dialog, QStringLiteral("fileNameEdit"));
    const QSignalBlocker noCompletion(field);
    field.setText(name);
}

/// What a user's Enter does in the dialog: it presses the default button.
inline void pressEnter(QDialog& dialog)
{
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
}

/// Shows messages and questions as the program's real windows for as long as it lives.
class RealPrompts {
public:
    RealPrompts() : m_before(prompts::install(&m_windows)) {}
    RealPrompts(const RealPrompts&) = delete;
    ~RealPrompts() { prompts::install(m_before); }

private:
    QtPrompts m_windows;
    prompts::Backend* m_before;
};

} // namespace zek::test
