#include "toolkit/components/widgets/scrolling/y_table.h"

#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/scrolling/y_scroll_client_panel.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/components/widgets/y_list_panel.h"

namespace zek {

namespace {

constexpr int Schema = 1;

std::unique_ptr<YListPanel> createColumn(int rows)
{
    auto column = std::make_unique<YListPanel>();
    column->create();
    column->setInsets({1, 0, 1, 0});
    for (int row = 0; row < rows; ++row) {
        YTableLabel* cell = column->add(std::make_unique<YTableLabel>());
        cell->setEnabled(false);
        cell->setBorder(false);
        cell->setUserBackground(true);
        cell->setHorizontalAlignment(YLabel::AlignLeft);
    }
    return column;
}

} // namespace

QSize YTableLabel::getMinimumSize() const
{
    return {getUnitSize() * 2 / 3, getUnitSize() * 3 / 4};
}

void YTable::create()
{
    const YLayoutBatch batch;
    removeAll();
    YScrollPane::create();
    setName("YTable");

    auto cells = std::make_unique<YScrollClientPanel>();
    cells->create();
    cells->setName("viewportclient");
    cells->setLayout(std::make_unique<YGridLayout>(1, 0));
    for (int column = 0; column < m_columns; ++column)
        cells->add(createColumn(m_rows));
    setViewportView(std::move(cells));
}

YContainer* YTable::getColumnPanel(int column) const
{
    const auto* cells = dynamic_cast<const YContainer*>(getViewportView());
    return cells && column < m_columns ? dynamic_cast<YContainer*>(cells->getComponent(column)) : nullptr;
}

YLabel* YTable::getCell(int row, int column) const
{
    const YContainer* panel = getColumnPanel(column);
    return panel && row < m_rows ? dynamic_cast<YLabel*>(panel->getComponent(row)) : nullptr;
}

YVector<YLabel> YTable::getRow(int row) const
{
    YVector<YLabel> cells;
    for (int column = 0; getColumnPanel(column); ++column) {
        if (YLabel* cell = getCell(row, column))
            cells.addElement(cell);
    }
    return cells;
}

YVector<YLabel> YTable::getColumn(int column) const
{
    const YContainer* panel = getColumnPanel(column);
    return panel ? panel->getComponentsOf<YLabel>() : YVector<YLabel>();
}

QSize YTable::getMinimumSize() const
{
    return gridSize(12, 6);
}

QSize YTable::getPreferredSize() const
{
    return gridSize(40, 32);
}

bool YTable::deliverEvent(YEvent& event)
{
    const YScrollbar* bar = getVerticalScrollbar();
    if (event.id != YEvent::MouseWheel || !bar || getVerticalScrollPolicy() != ShowBar)
        return YScrollPane::deliverEvent(event);
    bar->getSlider()->mouseWheel(event);
    return true;
}

void YTable::copy(const YObject& other)
{
    YScrollPane::copy(other);
    if (const auto* table = dynamic_cast<const YTable*>(&other)) {
        m_rows = table->m_rows;
        m_columns = table->m_columns;
    }
}

void YTable::Serialize(Archive& archive)
{
    YScrollPane::Serialize(archive);
    if (archive.ioSchema(Schema) >= Schema)
        archive.io(m_rows, m_columns);
}

} // namespace zek
