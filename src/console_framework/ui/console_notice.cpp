#include "console_framework/ui/console_notice.h"

#include <QApplication>
#include <QMainWindow>

namespace zek::keelson {

QWidget* mainWindow()
{
    QWidget* hidden = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(window) || window->parent())
            continue;
        if (window->isVisible())
            return window;
        hidden = window;
    }
    return hidden;
}

void postConsoleNotice(ConsoleNotice notice)
{
    if (QWidget* window = mainWindow())
        QCoreApplication::postEvent(window, new ConsoleNoticeEvent(notice));
}

} // namespace zek::keelson
