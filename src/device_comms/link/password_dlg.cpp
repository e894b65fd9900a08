#include "device_comms/link/password_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zek::linkwell {

cPasswordDlg::cPasswordDlg(const QString& prompt, QWidget* parent)
    : ModalDialog(parent), m_password(new QLineEdit(this))
{
    setWindowTitle("Enter Password");
    auto* label = new QLabel(prompt, this);
    label->setObjectName("prompt");
    label->setBuddy(m_password);
    m_password->setObjectName("password");
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMinimumWidth(40 * fontMetrics().averageCharWidth());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label);
    layout->addWidget(m_password);
    layout->addWidget(buttons);
}

QString cPasswordDlg::password() const
{
    return m_password->text();
}

} // namespace zek::linkwell
