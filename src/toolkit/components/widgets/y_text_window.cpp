#include "toolkit/components/widgets/y_text_window.h"

#include <QPlainTextEdit>

namespace zek {

YTextWindow::YTextWindow(QWidget* parent) : YDialog("Debug", parent)
{
    addTextEdit(TextId, {})->setReadOnly(true);
    setItemVisible(CancelId, false);
    setModal(false);
    show();
}

void YTextWindow::println(const QString& text)
{
    if (auto* edit = item<QPlainTextEdit>(TextId)) {
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(text + '\n');
    }
}

} // namespace zek
