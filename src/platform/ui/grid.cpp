#include "platform/ui/grid.h"

#include "platform/ui/in_place_edit.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

namespace zek {

namespace {

constexpr int rowPadding = 8;
constexpr int wholeZoom = 100;

/// Edits a cell with a drop list when its style has choices, and draws it at the grid's zoom. An edit's value reaches
/// the model once, when the edit ends, and after the editor has closed.
class CellDelegate : public InPlaceEditDelegate {
public:
    explicit CellDelegate(Grid& grid) : InPlaceEditDelegate(&grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList choices = m_grid.cells().choicesAt(index.row(), index.column());
        if (choices.isEmpty()) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            const int most = m_grid.editLength(index.row(), index.column());
            if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && most > 0)
                edit->setMaxLength(most);
            return editor;
        }

        auto* list = new QComboBox(parent);
        list->addItems(choices);
        // Without a current entry, merely opening a cell that holds none of the choices changes nothing.
        list->setCurrentIndex(-1);
        // A choice ends the edit, as Enter does.
        connect(list, &QComboBox::activated, list, [delegate = const_cast<CellDelegate*>(this), list] {
            emit delegate->commitData(list);
            emit delegate->closeEditor(list);
        });
        return list;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* list = qobject_cast<QComboBox*>(editor);
        if (!list || list->currentIndex() >= 0)
            InPlaceEditDelegate::setModelData(editor, model, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_grid.countPaintedCell(option.widget, index.row(), index.column());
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
    for (QTableView* pane : m_frozenPanes) {
        if (pane)
            pane->setFont(zoomedFont());
    }
    if (m_fitted) {
        resizeColumnsToContents();
        fitMergedTexts();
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

void Grid::fitMergedTexts()
{
    // The view sizes a column to its own cells only, so the text of a cell merged over several rows or columns is cut
    // unless the columns under it are made room for. A merge over rows may wrap its text into the rows' height.
    std::vector<GridMerge> merges = m_cells->merges();
    std::ranges::stable_sort(merges, {}, &GridMerge::columns);
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    for (const GridMerge& merge : merges) {
        const QString text = m_cells->data(m_cells->index(merge.row, merge.column), Qt::DisplayRole).toString();
        if (text.isEmpty() || merge.column + merge.columns > m_cells->columnCount())
            continue;
        QFont font = zoomedFont();
        font.setBold(m_cells->styleAt(merge.row, merge.column).bold);
        const QFontMetrics metrics(font);
        int height = 0;
        for (int row = merge.row; row < std::min(merge.row + merge.rows, m_cells->rowCount()); ++row)
            height += rowHeight(row);
        const int whole = metrics.horizontalAdvance(text);
        int needed = whole;
        if (wordWrap() && merge.rows > 1) {
            needed = 0;
            for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
                needed = std::max(needed, metrics.horizontalAdvance(word));
            constexpr int step = 4;
            const auto wrappedHeight = [&](int width) {
                return metrics
                    .boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2), Qt::TextWordWrap, text)
                    .height();
            };
            while (needed < whole && wrappedHeight(needed) > height - rowPadding / 2)
                needed = std::min(needed + step, whole);
        }
        int width = 0;
        for (int column = merge.column; column < merge.column + merge.columns; ++column)
            width += columnWidth(column);
        const int last = merge.column + merge.columns - 1;
        if (needed + margins > width)
            setColumnWidth(last, columnWidth(last) + needed + margins - width);
    }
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
    const auto apply = [this](QTableView& view) {
        view.clearSpans();
        for (const GridMerge& merge : m_cells->merges())
            view.setSpan(merge.row, merge.column, merge.rows, merge.columns);
    };
    apply(*this);
    for (QTableView* pane : m_frozenPanes) {
        if (pane)
            apply(*pane);
    }
}

int Grid::editLength(int row, int column) const
{
    return m_editLengthHook ? m_editLengthHook(row, column) : 0;
}

void Grid::setAcceptsTextDrops(bool accepts)
{
    setAcceptDrops(accepts);
    viewport()->setAcceptDrops(accepts);
    setDropIndicatorShown(accepts);
}

void Grid::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        QTableView::dragEnterEvent(event);
}

void Grid::dragMoveEvent(QDragMoveEvent* event)
{
    const QModelIndex target = indexAt(event->position().toPoint());
    if (event->mimeData()->hasText() && target.isValid() && target.flags().testFlag(Qt::ItemIsDropEnabled))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Grid::dropEvent(QDropEvent* event)
{
    const QModelIndex target = indexAt(event->position().toPoint());
    if (!event->mimeData()->hasText() || !target.isValid()) {
        event->ignore();
        return;
    }
    m_cells->storeText(target.row(), target.column(), event->mimeData()->text(), GridModel::Origin::Dropped);
    event->acceptProposedAction();
}

/// Shows the grid's own cells over a corner or an edge of it; editing works there as in the grid.
class Grid::FrozenPane : public QTableView {
public:
    FrozenPane(Grid& grid) : QTableView(&grid), m_grid(grid)
    {
        setModel(grid.model());
        setSelectionModel(grid.selectionModel());
        setItemDelegate(new CellDelegate(grid));
        setEditTriggers(grid.editTriggers());
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setFrameShape(NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        setStyleSheet("QTableView { border: none; }");
        setAutoScroll(false);
    }

    // A pane never scrolls by itself: the grid scrolls, and the pane follows it along its own axis.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override { m_grid.scrollTo(index, hint); }

protected:
    void wheelEvent(QWheelEvent* event) override { m_grid.wheelEvent(event); }

private:
    Grid& m_grid;
};

void Grid::countPaintedCell(const QWidget* view, int row, int column)
{
    const bool frozenRow = row < m_frozenRows;
    const bool frozenColumn = column < m_frozenColumns;
    // The grid itself shows the cells that no pane covers; pane 0 the frozen rows, 1 the columns, 2 the corner.
    const QWidget* seenIn = this;
    if (m_frozenPanes[0] && (frozenRow || frozenColumn))
        seenIn = m_frozenPanes[frozenRow && frozenColumn ? 2 : frozenRow ? 0 : 1];
    if (view == seenIn || (!view && seenIn == this))
        ++m_paintedCells;
}

void Grid::setFrozen(int rows, int columns)
{
    m_frozenRows = std::max(rows, 0);
    m_frozenColumns = std::max(columns, 0);
    if ((m_frozenRows > 0 || m_frozenColumns > 0) && !m_frozenPanes[0]) {
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerPixel);
        for (QTableView*& pane : m_frozenPanes)
            pane = new FrozenPane(*this);
        QTableView* top = m_frozenPanes[0];
        QTableView* left = m_frozenPanes[1];
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, top->horizontalScrollBar(), &QScrollBar::setValue);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, left->verticalScrollBar(), &QScrollBar::setValue);
        const auto sizeColumn = [this](int column, int, int width) {
            for (QTableView* pane : m_frozenPanes)
                pane->setColumnWidth(column, width);
            placeFrozenPanes();
        };
        const auto sizeRow = [this](int row, int, int height) {
            for (QTableView* pane : m_frozenPanes)
                pane->setRowHeight(row, height);
            placeFrozenPanes();
        };
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, sizeColumn);
        connect(verticalHeader(), &QHeaderView::sectionResized, this, sizeRow);
        applyMerges();
    }
    placeFrozenPanes();
}

void Grid::placeFrozenPanes()
{
    if (!m_frozenPanes[0])
        return;
    const int rows = std::min(m_frozenRows, m_cells->rowCount());
    const int columns = std::min(m_frozenColumns, m_cells->columnCount());
    int height = 0;
    for (int row = 0; row < rows; ++row)
        height += rowHeight(row);
    int width = 0;
    for (int column = 0; column < columns; ++column)
        width += columnWidth(column);
    const QRect area = viewport()->geometry();
    const std::array<QRect, 3> places{QRect(area.left(), area.top(), area.width(), height),
                                      QRect(area.left(), area.top(), width, area.height()),
                                      QRect(area.left(), area.top(), width, height)};
    for (std::size_t which = 0; which < m_frozenPanes.size(); ++which) {
        QTableView* pane = m_frozenPanes[which];
        const bool shown = places[which].width() > 0 && places[which].height() > 0;
        pane->setVisible(shown);
        if (!shown)
            continue;
        pane->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        for (int column = 0; column < m_cells->columnCount(); ++column)
            pane->setColumnWidth(column, columnWidth(column));
        for (int row = 0; row < m_cells->rowCount(); ++row)
            pane->setRowHeight(row, rowHeight(row));
        pane->setGeometry(places[which]);
        pane->horizontalScrollBar()->setValue(which == 0 ? horizontalScrollBar()->value() : 0);
        pane->verticalScrollBar()->setValue(which == 1 ? verticalScrollBar()->value() : 0);
        pane->raise();
    }
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeFrozenPanes();
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    placeFrozenPanes();
}

} // namespace zek
