#include "plugins/config_editor/close/function_list_dlg.h"

#include "console_framework/ui/dialogs/ok_cancel_buttons.h"
#include "plugins/config_editor/close/dialog_parts.h"

#include <QLabel>
#include <QPlainTextEdit>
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
    layout->addWidget(keelson::okCancelButtons(this));
}

} // namespace zek::cfgedit
