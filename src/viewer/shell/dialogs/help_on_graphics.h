// The list of the graph views' hot keys.
#pragma once

#include <QDialog>

namespace zek::sarvex {

class CHelpOnGraphics : public QDialog {
    Q_OBJECT

public:
    explicit CHelpOnGraphics(QWidget* parent);
};

} // namespace zek::sarvex
