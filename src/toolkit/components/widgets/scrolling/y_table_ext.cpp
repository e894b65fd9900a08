#include "toolkit/components/widgets/scrolling/y_table_ext.h"

#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/widget_support.h"

namespace zek {

namespace {

constexpr int Schema = 1;
constexpr const char* TableName = "table";

} // namespace

YTableExt::YTableExt(int rows, int columns, int verticalPolicy, int horizontalPolicy)
    : m_rows(rows), m_columns(columns), m_horizontalPolicy(horizontalPolicy), m_verticalPolicy(verticalPolicy)
{
}

void YTableExt::create()
{
    const YLayoutBatch batch;
    setName("YTableExt");
    setSize(gridSize(12, 12));
    setEnabled(false);
    setBorder(false);
    setLayout(std::make_unique<YBorderLayout>(0, getUnitSize(), 0, 0));

    auto table = std::make_unique<YTable>();
    table->setNumberofRows(m_rows);
    table->setNumberofCols(m_columns);
    table->setHorizontalScrollPolicy(m_horizontalPolicy);
    table->setVerticalScrollPolicy(m_verticalPolicy);
    table->create();
    table->setName(TableName);
    add(std::move(table), "Center");
    add(createTitleRow(), "North");
}

std::unique_ptr<YPanel> YTableExt::createTitleRow() const
{
    auto row = makePassivePanel("title", std::make_unique<YGridLayout>(1, 0));
    if (m_verticalPolicy != YScrollPane::NoBar) // Leaves the room above the scroll bar free.
        row->setLayout(std::make_unique<YBorderLayout>(0, 0, getUnitSize(), 0));

    YPanel* titles = row->add(makePassivePanel("titlebar", std::make_unique<YGridLayout>(1, 0)), "Center");
    for (int column = 0; column < m_columns; ++column)
        titles->add(makePassiveLabel({}));
    return row;
}

YTable* YTableExt::getTable() const
{
    return find<YTable>(TableName);
}

YLabel* YTableExt::getCell(int row, int column) const
{
    return getTable() ? getTable()->getCell(row, column) : nullptr;
}

YVector<YLabel> YTableExt::getRow(int row) const
{
    return getTable() ? getTable()->getRow(row) : YVector<YLabel>();
}

YVector<YLabel> YTableExt::getColumn(int column) const
{
    return getTable() ? getTable()->getColumn(column) : YVector<YLabel>();
}

YVector<YLabel> YTableExt::getColumnTitles() const
{
    const YContainer* titles = findContainer("title.titlebar");
    return titles ? titles->getComponentsOf<YLabel>() : YVector<YLabel>();
}

void YTableExt::setVerticalScrollPolicy(int policy)
{
    if (YTable* table = getTable())
        table->setVerticalScrollPolicy(policy);
}

void YTableExt::setHorizontalScrollPolicy(int policy)
{
    if (YTable* table = getTable())
        table->setHorizontalScrollPolicy(policy);
}

void YTableExt::setHorizontalTracking(bool on)
{
    if (YTable* table = getTable())
        table->setHorizontalTracking(on);
}

void YTableExt::setVerticalTracking(bool on)
{
    setVerticalScrollPolicy(on ? YScrollPane::ShowBar : YScrollPane::NoBar);
}

QSize YTableExt::getMinimumSize() const
{
    return gridSize(12, 7);
}

QSize YTableExt::getPreferredSize() const
{
    return gridSize(40, 33);
}

void YTableExt::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* table = dynamic_cast<const YTableExt*>(&other)) {
        m_rows = table->m_rows;
        m_columns = table->m_columns;
        m_horizontalPolicy = table->m_horizontalPolicy;
        m_verticalPolicy = table->m_verticalPolicy;
    }
}

void YTableExt::Serialize(Archive& archive)
{
    YPanel::Serialize(archive);
    if (archive.ioSchema(Schema) < Schema)
        return;
    archive.io(m_rows, m_columns);
    ioChoice(archive, m_horizontalPolicy, YScrollPane::HideBar);
    ioChoice(archive, m_verticalPolicy, YScrollPane::HideBar);
}

} // namespace zek
