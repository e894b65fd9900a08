// Stands in for the user who watches a window that counts a wait, and cancels it once the wait is long enough.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace zek::test {

/// Looks every 20 ms at the visible window of that title, keeps each text that its label shows, and presses its
/// Cancel once a text ends with `cancelAt`, or with a later count of seconds: on a busy machine the window may skip
/// one.
class WaitingUser {
public:
    WaitingUser(const QString& title, const QString& cancelAt)
    {
        m_timer.callOnTimeout([this, title, cancelAt] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible() || window->windowTitle() != title)
                    continue;
                // A transfer's window counts the wait under its progress.
                auto* label = window->findChild<QLabel*>("waitText");
                const QString text = (label ? label : window->findChild<QLabel*>())->text();
                seen << text;
                if (isDue(text, cancelAt)) {
                    window->findChild<QPushButton*>("cancel")->click();
                    ++cancels;
                }
            }
        });
        m_timer.start(20);
    }
    void stop() { m_timer.stop(); }

    /// Whether the window counted at least as far as `text` says: on a busy machine it may skip the count itself.
    bool sawCountTo(const QString& text) const { return sawCountTo(seen, text); }
    static bool sawCountTo(const QStringList& seen, const QString& text)
    {
        return std::ranges::any_of(seen, [&](const QString& shown) { return isDue(shown, text); });
    }

    QStringList seen;
    /// How many times the user pressed Cancel.
    int cancels = 0;

    /// Whether a window's text has counted as far as `cancelAt`, or further.
    static bool isDue(const QString& text, const QString& cancelAt)
    {
        if (text.endsWith(cancelAt))
            return true;
        const int due = countOf(cancelAt);
        return due >= 0 && countOf(text) >= due &&
               QString(text).remove(counted).endsWith(QString(cancelAt).remove(counted));
    }

private:
    static inline const QRegularExpression counted{", (\\d+) s$"};
    /// The seconds that a text ends with, or -1.
    static int countOf(const QString& text)
    {
        const QRegularExpressionMatch match = counted.match(text);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    QTimer m_timer;
};

} // namespace zek::test
