#include "toolkit/components/layouts/y_grid_bag_layout.h"

#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/core/y_container.h"

namespace zek {
namespace {

enum Field { Left, Top, Right, Bottom, FieldCount };

} // namespace

YGridBagLayout::YGridBagLayout(int columns, int rows) : m_columns(std::max(columns, 1)), m_rows(std::max(rows, 1)) {}

void YGridBagLayout::layoutContainer(YContainer& container)
{
    const YRect extents = container.getExtents();
    const double cellWidth = static_cast<double>(extents.width()) / m_columns;
    const double cellHeight = static_cast<double>(extents.height()) / m_rows;
    for (int index = 0; index < m_constraints.getPropertyCount(); ++index) {
        YComponent* child = container.findComponent(m_constraints.getKey(index));
        const QStringList fields = m_constraints.getProperty(index).split(u',');
        if (!child || fields.size() != FieldCount)
            continue;
        const auto edge = [&](Field field, double cell) { return roundToUnit(leadingDouble(fields[field]) * cell); };
        const YRect bounds(edge(Left, cellWidth), edge(Top, cellHeight), edge(Right, cellWidth),
                           edge(Bottom, cellHeight));
        child->setBounds(bounds.normalized());
    }
}

void YGridBagLayout::addLayoutComponent(YComponent& child, const QString& constraint)
{
    const QString title = format("%s Error", child.getClassName());
    if (child.getName().isEmpty())
        throw YException(title, "Layout component must have a name");
    if (m_constraints.getKeyIndex(child.getName()) >= 0)
        throw YException(title, format("Duplicate component name -> '%s'", child.getName()));
    if (constraint.count(u',') != FieldCount - 1)
        throw YException(title, format("Invalid constraint -> '%s'", constraint));
    m_constraints.addProperty(child.getName(), constraint);
}

void YGridBagLayout::removeLayoutComponent(YComponent& child)
{
    m_constraints.removeProperty(child.getName());
}

void YGridBagLayout::copy(const YObject& other)
{
    YLayout::copy(other);
    if (const auto* bag = dynamic_cast<const YGridBagLayout*>(&other)) {
        m_columns = bag->m_columns;
        m_rows = bag->m_rows;
        m_constraints = bag->m_constraints;
    }
}

void YGridBagLayout::Serialize(Archive& archive)
{
    YLayout::Serialize(archive);
    archive.ioSchema(1);
    m_constraints.serialize(archive);
}

} // namespace zek
