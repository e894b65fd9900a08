#include "plugins/config_editor/views/logic/schematic_button.h"

#include <QPainter>

namespace zek::cfgedit {

SchematicButton::SchematicButton(QWidget* parent, Painter painter)
    : QAbstractButton(parent), m_painter(std::move(painter))
{
    setFocusPolicy(Qt::TabFocus);
}

void SchematicButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_painter(painter, rect());
}

} // namespace zek::cfgedit
