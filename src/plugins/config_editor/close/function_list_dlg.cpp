#include "plugins/config_editor/close/function_list_dlg.h"

#include "plugins/config_editor/close/dialog_parts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::cfgedit {

cFunctionListDlg::cFunctionListDlg(QWidget* parent, const QString& explanation, const QStringList& functions)
    : QDialog(parent)
{
    setObjectName("functionListDialog");
    setWindowTitle(close_parts::caption);
    auto* layout = new QVBoxLayout(this);
    QLabel* text = close_parts::wrappedLabel(explanation, this);
    text->setObjectName("explanation");
    layout->addWidget(text);
    auto* list = new QPlainTextEdit(functions.join("\r\n"), this);
    list->setObjectName("functions");
    list->setReadOnly(true);
    list->setMinimumSize(360, 140);
    layout->addWidget(list, 1);
    layout->addWidget(
        close_parts::wrappedLabel("You may return to the configuration process by selecting Cancel.", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace zek::cfgedit
