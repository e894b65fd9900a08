#include "toolkit/components/layouts/y_layout.h"

#include "toolkit/components/core/y_container.h"

namespace zek {

QSize YLayout::minimumLayoutSize(const YContainer& container) const
{
    return container.getClientRect().size();
}

QSize YLayout::preferredLayoutSize(const YContainer& container) const
{
    return container.getClientRect().size();
}

QSize YLayout::linedUpSize(const YContainer& container, Qt::Orientation direction, QSize (YComponent::*sizeOf)() const)
{
    QSize sum(0, 0);
    QSize largest(0, 0);
    for (const YComponent* child : container.getComponentList()) {
        const QSize size = (child->*sizeOf)();
        sum += size;
        largest = largest.expandedTo(size);
    }
    return direction == Qt::Horizontal ? QSize(sum.width(), largest.height()) : QSize(largest.width(), sum.height());
}

void YLayout::copy(const YObject& other)
{
    if (const auto* layout = dynamic_cast<const YLayout*>(&other)) {
        m_horzGap = layout->m_horzGap;
        m_vertGap = layout->m_vertGap;
    }
}

void YLayout::Serialize(Archive& archive)
{
    archive.ioSchema(1);
    archive.io(m_horzGap, m_vertGap);
}

} // namespace zek
