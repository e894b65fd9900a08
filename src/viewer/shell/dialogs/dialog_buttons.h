// The row of buttons at the foot of the viewer's small dialogs.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

namespace zek::sarvex {

/// OK accepts the dialog; Cancel and Close reject it.
inline QDialogButtonBox* dialogButtons(QDialog* dialog,
                                       QDialogButtonBox::StandardButtons which = QDialogButtonBox::Ok |
                                                                                 QDialogButtonBox::Cancel)
{
    auto* buttons = new QDialogButtonBox(which);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace zek::sarvex
