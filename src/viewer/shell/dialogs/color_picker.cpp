#include "viewer/shell/dialogs/color_picker.h"

#include "viewer/shell/named_colors.h"

#include <QPainter>

namespace zek::sarvex {
namespace {

constexpr QSize swatchSize(32, 14);

QIcon swatch(const QColor& color)
{
    QPixmap picture(swatchSize);
    picture.fill(color.darker(150));
    QPainter(&picture).fillRect(picture.rect().adjusted(1, 1, -1, -1), color);

    QIcon icon(picture);
    // Or the highlight would tint it.
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

} // namespace

CColorPickerCB::CColorPickerCB(QWidget* parent) : QComboBox(parent)
{
    setIconSize(swatchSize);
    for (const NamedColor& entry : namedColors)
        addItem(swatch(entry.color), entry.name, entry.color);
}

QColor CColorPickerCB::selectedColor() const
{
    return currentIndex() < 0 ? QColor(Qt::black) : currentData().value<QColor>();
}

void CColorPickerCB::selectColor(const QColor& color)
{
    if (const int index = findData(color); index >= 0)
        setCurrentIndex(index);
}

} // namespace zek::sarvex
