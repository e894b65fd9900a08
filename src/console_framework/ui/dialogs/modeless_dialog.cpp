#include "console_framework/ui/dialogs/modeless_dialog.h"

#include "platform/core/wait.h"

#include <QWindow>

namespace zek::keelson {

ModelessDialog::ModelessDialog(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(title);
}

void ModelessDialog::showNow()
{
    constexpr Milliseconds longestWaitForScreen = 200ms;
    show();
    waitUntil([this] { return windowHandle()->isExposed(); }, longestWaitForScreen, UserInput::Hold);
    repaint();
}

} // namespace zek::keelson
