// A button of the logic schematic that its owner draws: a gate, an inverter or a piece of wire.
#pragma once

#include <QAbstractButton>

#include <functional>

namespace zek::cfgedit {

class SchematicButton : public QAbstractButton {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&, const QRect&)>;

    SchematicButton(QWidget* parent, Painter painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_painter;
};

} // namespace zek::cfgedit
