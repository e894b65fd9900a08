#include "platform/ui/grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace zek {

namespace {

constexpr int rowPadding = 8;
constexpr int wholeZoom = 100;

/// Edits a cell with a drop list when its style has choices, and draws it at the grid's zoom.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(Grid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList choices = m_grid.cells().styleAt(index.row(), index.column()).choices;
        if (choices.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);

        auto* list = new QComboBox(parent);
        list->addItems(choices);
        // Without a current entry, merely opening a cell that holds none of the choices changes nothing.
        list->setCurrentIndex(-1);
        connect(list, &QComboBox::activated, list,
                [delegate = m_grid.itemDelegate(), list] { emit delegate->commitData(list); });
        return list;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* list = qobject_cast<QComboBox*>(editor);
        if (!list || list->currentIndex() >= 0)
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_grid.countPaintedCell();
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QFont font = m_grid.font();
        if (m_grid.zoom() != wholeZoom)
            font.setPointSizeF(font.pointSizeF() * m_grid.zoom() / wholeZoom);
        font.setBold(m_grid.cells().styleAt(index.row(), index.column()).bold);
        option->font = font;
        option->fontMetrics = QFontMetrics(font);
    }

private:
    Grid& m_grid;
};

} // namespace

Grid::Grid(QWidget* parent) : Grid(std::make_unique<GridModel>(), parent) {}

Grid::Grid(std::unique_ptr<GridModel> cells, QWidget* parent) : QTableView(parent), m_cells(cells.release())
{
    m_cells->setParent(this);
    setModel(m_cells);
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    applyZoom();
    connect(m_cells, &GridModel::mergesChanged, this, &Grid::applyMerges);
    connect(m_cells, &GridModel::modelReset, this, &Grid::applyMerges);
}

QFont Grid::zoomedFont() const
{
    QFont zoomed = font();
    zoomed.setPointSizeF(zoomed.pointSizeF() * m_zoom / wholeZoom);
    return zoomed;
}

void Grid::setZoom(int percent)
{
    constexpr int least = 10;
    constexpr int most = 400;
    percent = std::clamp(percent, least, most);
    if (percent == m_zoom)
        return;
    const int before = m_zoom;
    m_zoom = percent;
    if (!m_fitted) {
        for (int column = 0; column < m_cells->columnCount(); ++column)
            setColumnWidth(column, columnWidth(column) * percent / before);
    }
    applyZoom();
    emit zoomChanged(percent);
}

void Grid::applyZoom()
{
    verticalHeader()->setDefaultSectionSize(QFontMetrics(zoomedFont()).height() + rowPadding);
    if (m_fitted) {
        resizeColumnsToContents();
        for (const auto& [column, pixels] : m_widened)
            setColumnWidth(column, columnWidth(column) + pixels);
    }
    viewport()->update();
}

void Grid::fitColumnsToContents()
{
    m_fitted = true;
    applyZoom();
}

void Grid::growColumnsToContents()
{
    for (int column = 0; column < m_cells->columnCount(); ++column) {
        const int needed = sizeHintForColumn(column);
        if (needed > columnWidth(column))
            setColumnWidth(column, needed);
    }
}

void Grid::widenColumn(int column, int pixels)
{
    m_widened.emplace_back(column, pixels);
    setColumnWidth(column, columnWidth(column) + pixels);
}

void Grid::setHeadersShown(bool columnTitles, bool rowNumbers)
{
    horizontalHeader()->setVisible(columnTitles);
    verticalHeader()->setVisible(rowNumbers);
}

void Grid::applyMerges()
{
    clearSpans();
    for (const GridMerge& merge : m_cells->merges())
        setSpan(merge.row, merge.column, merge.rows, merge.columns);
}

} // namespace zek
