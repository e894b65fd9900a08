// Stands in for the user who watches a window that counts a wait, and cancels it once the wait is long enough.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace zek::test {

/// Looks every 20 ms at the visible window of that title, keeps each text that its label shows, and presses its
/// Cancel once a text ends with `cancelAt`.
class WaitingUser {
public:
    WaitingUser(const QString& title, const QString& cancelAt)
    {
        m_timer.callOnTimeout([this, title, cancelAt] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible() || window->windowTitle() != title)
                    continue;
                const QString text = window->findChild<QLabel*>()->text();
                seen << text;
                if (text.endsWith(cancelAt))
                    window->findChild<QPushButton*>("cancel")->click();
            }
        });
        m_timer.start(20);
    }
    void stop() { m_timer.stop(); }

    QStringList seen;

private:
    QTimer m_timer;
};

} // namespace zek::test
