#include "toolkit/components/layouts/y_grid_layout.h"

#include "toolkit/components/core/y_container.h"
#include "toolkit/drawing/archive_io.h"

namespace zek {
namespace {

/// A length cut into equal cells with gaps between them.
struct Division {
    int start;
    int length;
    int count;
    int gap;

    int lowEdge(int cell) const { return edgeAfter(cell) + cell * gap; }
    int highEdge(int cell) const { return edgeAfter(cell + 1) + cell * gap; }
    int edgeAfter(int cells) const { return start + roundToUnit(cells * ((length - (count - 1.0) * gap) / count)); }
};

} // namespace

YGridLayout::YGridLayout(int rows, int columns, int horzGap, int vertGap)
    : YLayout(horzGap, vertGap), m_rows(rows), m_columns(columns)
{
}

void YGridLayout::setDragMode(int mode)
{
    if (mode == Fixed || mode == Movable)
        m_dragMode = static_cast<DragConstraint>(mode);
}

void YGridLayout::layoutContainer(YContainer& container)
{
    const int count = container.getComponentCount();
    if (count == 0 || !(isColumn() || isRow() || isGrid()))
        return;

    const YRect client = container.getClientRect();
    const QSize least = minimumLayoutSize(container);
    const Division across{client.left, isRow() ? std::max(client.width(), least.width()) : client.width(),
                          isRow() ? count : m_columns, getHorzGap()};
    const Division down{client.top, isColumn() ? std::max(client.height(), least.height()) : client.height(),
                        isColumn() ? count : m_rows, getVertGap()};
    for (int index = 0; YComponent* child = container.getComponent(index); ++index) {
        const int column = index % across.count;
        const int row = index / across.count;
        child->setBounds({across.lowEdge(column), down.lowEdge(row), across.highEdge(column), down.highEdge(row)});
        child->layoutAll();
    }
}

YLayout::DragConstraint YGridLayout::getDragConstraint() const
{
    return isGrid() ? Fixed : m_dragMode;
}

QSize YGridLayout::minimumLayoutSize(const YContainer& container) const
{
    if (!isColumn() && !isRow())
        return {0, 0};
    return linedUpSize(container, isRow() ? Qt::Horizontal : Qt::Vertical, &YComponent::getMinimumSize);
}

void YGridLayout::copy(const YObject& other)
{
    YLayout::copy(other);
    if (const auto* grid = dynamic_cast<const YGridLayout*>(&other)) {
        m_rows = grid->m_rows;
        m_columns = grid->m_columns;
    }
}

void YGridLayout::Serialize(Archive& archive)
{
    YLayout::Serialize(archive);
    archive.io(m_rows, m_columns);
    ioChoice(archive, m_dragMode, Movable);
}

} // namespace zek
