// Stands in for the user at a modal dialog that the code under test is about to open.
#pragma once

#include <QApplication>
#include <QDialog>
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

} // namespace zek::test
