// Lets a window be placed with the same operations as a component.
#pragma once

#include "toolkit/drawing/y_rect.h"

namespace zek {

/// Adds them to the widget class `Window`. They count in screen coordinates.
template <typename Window>
class YWindowGeometry : public Window {
public:
    using Window::Window;

    void setLocation(QPoint location) { this->move(location); }
    void setLocation(int x, int y) { this->move(x, y); }
    QPoint getLocation() const { return this->pos(); }
    void setSize(QSize size) { this->resize(size); }
    void setSize(int width, int height) { this->resize(width, height); }
    QSize getSize() const { return this->size(); }
    void setBounds(const YRect& bounds) { this->setGeometry(bounds.toQRect()); }
    YRect getBounds() const { return YRect(this->geometry()); }
};

} // namespace zek
