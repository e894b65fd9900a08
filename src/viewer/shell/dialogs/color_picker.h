// A drop-down list of named colours.
#pragma once

#include <QComboBox>

namespace zek::sarvex {

class CColorPickerCB : public QComboBox {
    Q_OBJECT

public:
    explicit CColorPickerCB(QWidget* parent = nullptr);

    QColor selectedColor() const;
    /// A colour that is not in the list changes nothing.
    void selectColor(const QColor& color);
};

} // namespace zek::sarvex
