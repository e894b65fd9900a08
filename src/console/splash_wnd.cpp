#include "console/splash_wnd.h"

#include "console/commands.h"
#include "platform/core/wait.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

namespace zek::bridgedeck {

namespace {

constexpr QSize pictureSize(519, 429);

bool splashEnabled = false;
QPointer<CSplashWnd> splash;

} // namespace

CSplashWnd::CSplashWnd() : QWidget(nullptr, Qt::SplashScreen)
{
    setObjectName("splash");
    setFixedSize(pictureSize);
    move(screen()->geometry().center() - rect().center());
    qApp->installEventFilter(this);
}

void CSplashWnd::EnableSplash(bool enable)
{
    splashEnabled = enable;
}

void CSplashWnd::ShowSplash()
{
    constexpr Milliseconds longestWaitForScreen = 200ms;
    if (!splashEnabled || splash)
        return;
    splash = new CSplashWnd;
    splash->show();
    waitUntil([] { return !splash || splash->windowHandle()->isExposed(); }, longestWaitForScreen);
}

void CSplashWnd::HideSplash()
{
    if (CSplashWnd* window = std::exchange(splash, nullptr)) {
        qApp->removeEventFilter(window);
        window->hide();
        window->deleteLater();
    }
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    constexpr QRect iconPlace(40, 40, 72, 72);
    constexpr QPoint titlePlace(40, 356);
    constexpr QPoint subtitlePlace(40, 388);
    constexpr int titleHeight = 30;
    constexpr int subtitleHeight = 15;

    QPainter painter(this);
    QSvgRenderer(QStringLiteral(":/icons/console-splash.svg")).render(&painter, rect());
    suiteIcon("console-application").paint(&painter, iconPlace);

    const auto write = [&](QPoint place, int height, QFont::Weight weight, const QString& text) {
        QFont lettering = font();
        lettering.setPixelSize(height);
        lettering.setWeight(weight);
        painter.setFont(lettering);
        painter.drawText(place, text);
    };
    painter.setPen(Qt::white);
    write(titlePlace, titleHeight, QFont::DemiBold, productTitle);
    write(subtitlePlace, subtitleHeight, QFont::Normal, "The console for VORAN disturbance recorders");
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::NonClientAreaMouseButtonPress)
        return false;
    HideSplash();
    return true;
}

} // namespace zek::bridgedeck
