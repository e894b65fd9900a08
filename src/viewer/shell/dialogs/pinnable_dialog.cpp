#include "viewer/shell/dialogs/pinnable_dialog.h"

#include "platform/ui/commands.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

namespace zek::sarvex {

CPinnableDialog::CPinnableDialog(QWidget* parent) : QDialog(parent), m_pin(named<QToolButton>("pin", this))
{
    m_pin->setCheckable(true);
    m_pin->setAutoRaise(true);
    m_pin->setToolTip("Keep this window open");
    const auto showPin = [this](bool pinned) {
        m_pin->setIcon(suiteIcon(pinned ? "pinned" : "unpinned"));
        setWindowIcon(m_pin->icon());
    };
    connect(m_pin, &QToolButton::toggled, this, showPin);
    showPin(false);
}

bool CPinnableDialog::Create(bool pinned)
{
    setPinned(pinned);
    m_open = true;
    show();
    return true;
}

bool CPinnableDialog::Close()
{
    m_open = false;
    hide();
    return true;
}

bool CPinnableDialog::isPinned() const
{
    return m_pin->isChecked();
}

void CPinnableDialog::setPinned(bool pinned)
{
    m_pin->setChecked(pinned);
}

void CPinnableDialog::accept()
{
    if (!m_form.commit())
        return;
    if (parentWidget()) {
        post(Notice::Apply);
    } else {
        m_open = false;
        QDialog::accept();
    }
}

void CPinnableDialog::reject()
{
    if (parentWidget()) {
        post(Notice::Close);
    } else {
        m_open = false;
        QDialog::reject();
    }
}

bool CPinnableDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && parentWidget()) {
        // Decided later, when it is known whether the window that took over is a box of this dialog's own.
        QTimer::singleShot(0, this, [this] {
            if (m_open && !isPinned() && !QApplication::activeModalWidget() && m_form.commit())
                post(m_deactivationNotice);
        });
    }
    return QDialog::event(event);
}

void CPinnableDialog::post(Notice what)
{
    QTimer::singleShot(0, this, [this, what] { emit notice(what); });
}

} // namespace zek::sarvex
