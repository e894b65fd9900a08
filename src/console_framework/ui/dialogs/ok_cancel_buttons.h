// The OK and Cancel row at the foot of the console's dialogs.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace zek::keelson {

/// OK accepts the dialog and Cancel rejects it; the buttons are named "ok" and "cancel".
inline QDialogButtonBox* okCancelButtons(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace zek::keelson
