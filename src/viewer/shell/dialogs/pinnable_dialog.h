// A modeless dialog that goes away when the user turns to another window, unless it is pinned.
#pragma once

#include "platform/ui/form.h"

#include <QDialog>

class QToolButton;

namespace zek::sarvex {

/// With a parent it never ends by itself: it sends `notice`, and the parent applies its data or closes it.
class CPinnableDialog : public QDialog {
    Q_OBJECT

public:
    enum class Notice { Apply = 1, Close = 2 };

    explicit CPinnableDialog(QWidget* parent);

    /// Shows the dialog.
    bool Create(bool pinned);
    /// Hides it without a notice; it can be created again.
    bool Close();
    bool isOpen() const { return m_open; }

    bool isPinned() const;
    void setPinned(bool pinned);

    /// OK takes the form's data and sends `Apply`; Cancel, Escape and the window's close button send `Close`.
    void accept() override;
    void reject() override;

signals:
    /// Sent from the event loop, so that the receiver may destroy the dialog.
    void notice(zek::sarvex::CPinnableDialog::Notice what);

protected:
    /// The pin, for the derived dialog to put into its layout.
    QToolButton* pinButton() const { return m_pin; }
    bool event(QEvent* event) override;

    Form m_form;
    /// What the parent is told when the dialog, not pinned, stops being the active window.
    Notice m_deactivationNotice = Notice::Close;

private:
    void post(Notice what);

    QToolButton* m_pin;
    bool m_open = false;
};

} // namespace zek::sarvex
