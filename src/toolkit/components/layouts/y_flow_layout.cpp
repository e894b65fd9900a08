#include "toolkit/components/layouts/y_flow_layout.h"

#include "toolkit/components/core/y_container.h"
#include "toolkit/drawing/archive_io.h"

namespace zek {

YFlowLayout::YFlowLayout(Orientation orientation, int horzGap, int vertGap)
    : YLayout(horzGap, vertGap), m_orientation(orientation)
{
}

void YFlowLayout::setDragMode(int mode)
{
    if (mode == Fixed || mode == Movable)
        m_dragMode = static_cast<DragConstraint>(mode);
}

void YFlowLayout::layoutContainer(YContainer& container)
{
    const YRect client = container.getClientRect();
    QPoint position = client.topLeft();
    for (YComponent* child : container.getComponentList()) {
        const QSize size = child->getSize();
        if (m_orientation == Row) {
            child->setBounds({position, QSize(size.width(), client.height())});
            position.rx() += size.width();
            child->setVisible(position.x() <= client.width());
        } else {
            child->setBounds({position, QSize(client.width(), size.height())});
            position.ry() += size.height();
            child->setVisible(position.y() <= client.height());
        }
    }
}

void YFlowLayout::copy(const YObject& other)
{
    YLayout::copy(other);
    if (const auto* flow = dynamic_cast<const YFlowLayout*>(&other))
        m_orientation = flow->m_orientation;
}

void YFlowLayout::Serialize(Archive& archive)
{
    YLayout::Serialize(archive);
    const int schema = archive.ioSchema(2);
    if (schema >= 1)
        ioChoice(archive, m_orientation, Column);
    if (schema >= 2)
        ioChoice(archive, m_dragMode, Movable);
}

} // namespace zek
