// The picture that is shown while the console starts.
#pragma once

#include <QWidget>

namespace zek::bridgedeck {

/// There is at most one. The first key or click anywhere in the program removes it and goes no further.
class CSplashWnd : public QWidget {
    Q_OBJECT

public:
    static void EnableSplash(bool enable);
    static void ShowSplash();
    static void HideSplash();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWnd();
};

} // namespace zek::bridgedeck
