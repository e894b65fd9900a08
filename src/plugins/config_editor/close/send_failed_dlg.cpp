#include "plugins/config_editor/close/send_failed_dlg.h"

#include "plugins/config_editor/close/dialog_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::cfgedit {

cSendFailedDlg::cSendFailedDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("sendFailedDialog");
    setWindowTitle(close_parts::caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        close_parts::wrappedLabel("An error has occurred in sending your configuration to the IED.  Would you like "
                                  "to save it to your hard drive instead?",
                                  this));
    auto* row = new QHBoxLayout;
    QPushButton* retry = close_parts::addButton(row, this, "Retry Send", "retrySend");
    QPushButton* save = close_parts::addButton(row, this, "Yes, save in file", "saveInFile");
    QPushButton* abandon = close_parts::addButton(row, this, "No, Abandon", "abandon");
    save->setDefault(true);
    connect(retry, &QPushButton::clicked, this, [this] { finish(SendFailedChoice::Retry); });
    connect(save, &QPushButton::clicked, this, [this] { finish(SendFailedChoice::SaveInFile); });
    connect(abandon, &QPushButton::clicked, this, [this] { finish(SendFailedChoice::Abandon); });
    layout->addLayout(row);
    // As a message box: the size of what it holds, so the window gets no resize grips under the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void cSendFailedDlg::finish(SendFailedChoice code)
{
    m_code = code;
    if (code == SendFailedChoice::SaveInFile)
        QDialog::accept();
    else
        QDialog::reject();
}

void cSendFailedDlg::reject()
{
    finish(SendFailedChoice::Abandon);
}

} // namespace zek::cfgedit
