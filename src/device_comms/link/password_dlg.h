// The prompt for an access level's password.
#pragma once

#include "console_framework/ui/dialogs/modal_dialog.h"

class QLineEdit;

namespace zek::linkwell {

class cPasswordDlg : public keelson::ModalDialog {
    Q_OBJECT

public:
    cPasswordDlg(const QString& prompt, QWidget* parent);

    QString password() const;

private:
    QLineEdit* m_password;
};

} // namespace zek::linkwell
