// Stands in for a user who acts on a window in the very events that show it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace zek::test {

/// Calls `act` with each dialog that `picks` chooses, from the events that show it, before whoever showed it has
/// gone on: a user may be that quick, and a busy machine makes anyone so.
class OnShow : public QObject {
public:
    OnShow(std::function<bool(const QDialog&)> picks, std::function<void(QDialog&)> act)
        : m_picks(std::move(picks)), m_act(std::move(act))
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~OnShow() override { QApplication::instance()->removeEventFilter(this); }
    OnShow(const OnShow&) = delete;
    OnShow& operator=(const OnShow&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && m_picks(*dialog))
            QTimer::singleShot(0, this, [this, shown = QPointer(dialog)] {
                if (shown)
                    m_act(*shown);
            });
        return false;
    }

private:
    std::function<bool(const QDialog&)> m_picks;
    std::function<void(QDialog&)> m_act;
};

} // namespace zek::test
