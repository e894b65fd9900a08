#include "plugins/config_editor/close/send_or_save_dlg.h"

#include "plugins/config_editor/close/dialog_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::cfgedit {

cSendOrSaveDlg::cSendOrSaveDlg(QWidget* parent, bool canContinue) : QDialog(parent), m_canContinue(canContinue)
{
    setObjectName("sendOrSaveDialog");
    setWindowTitle(close_parts::caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(close_parts::wrappedLabel("Do you wish to send your new configuration to the IED?", this));
    auto* row = new QHBoxLayout;
    QPushButton* send = close_parts::addButton(row, this, "Yes, send now", "sendNow");
    send->setDefault(true);
    QPushButton* save = close_parts::addButton(row, this, "No, save in file", "saveInFile");
    QPushButton* keepEditing = close_parts::addButton(row, this, "No, continue editing", "continueEditing");
    QPushButton* abandon = close_parts::addButton(row, this, "No, abandon changes", "abandon");
    keepEditing->setEnabled(canContinue);
    connect(send, &QPushButton::clicked, this, [this] { finish(SendChoice::SendNow); });
    connect(save, &QPushButton::clicked, this, [this] { finish(SendChoice::SaveInFile); });
    connect(keepEditing, &QPushButton::clicked, this, [this] { finish(SendChoice::ContinueEditing); });
    connect(abandon, &QPushButton::clicked, this, [this] { finish(SendChoice::Abandon); });
    layout->addLayout(row);
}

void cSendOrSaveDlg::finish(SendChoice code)
{
    m_code = code;
    if (code == SendChoice::SendNow)
        QDialog::accept();
    else
        QDialog::reject();
}

void cSendOrSaveDlg::reject()
{
    // Escape and the close box go back to editing, where that is allowed.
    if (m_canContinue)
        finish(SendChoice::ContinueEditing);
}

} // namespace zek::cfgedit
