// What a user sees of a window's frame: its icon, and whether the desktop gives it a resize handle.
#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

namespace zek::test {

/// False for a null icon and for one whose picture is wholly transparent, as that of a missing SVG is.
inline bool showsAPicture(const QIcon& icon)
{
    const QImage picture = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

/// A shown window whose smallest and largest sizes are one, which the window manager draws without a resize handle.
inline bool keepsItsSize(const QWidget& window)
{
    return window.minimumSize() == window.maximumSize();
}

} // namespace zek::test
