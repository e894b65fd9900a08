#include "platform/ui/grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace zek {

namespace {

/// Edits a cell with a drop list when its style has choices.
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

private:
    Grid& m_grid;
};

} // namespace

Grid::Grid(QWidget* parent) : Grid(std::make_unique<GridModel>(), parent) {}

Grid::Grid(std::unique_ptr<GridModel> cells, QWidget* parent) : QTableView(parent), m_cells(cells.release())
{
    constexpr int rowPadding = 8;
    m_cells->setParent(this);
    setModel(m_cells);
    setItemDelegate(new CellDelegate(*this));
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
}

} // namespace zek
