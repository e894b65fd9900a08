#include "platform/ui/tree_control.h"

#include "platform/ui/in_place_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zek {

namespace {
// Far from the roles that users of the tree count up from Qt::UserRole.
constexpr int greyedRole = Qt::UserRole + 1000;
} // namespace

class TreeControl::Delegate : public InPlaceEditDelegate {
public:
    explicit Delegate(TreeControl& tree) : InPlaceEditDelegate(&tree), m_tree(tree) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // The handler may show a box or refill the tree, which the editor must not witness.
        storeWhenEditEnds(m_tree, *editor,
                          [tree = &m_tree, item = QPersistentModelIndex(index),
                           text = static_cast<QLineEdit*>(editor)->text()] { tree->rename(item, text); });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new QLineEdit(parent);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(greyedRole).toBool())
            return;
        option->palette.setBrush(QPalette::Text, option->palette.brush(QPalette::Disabled, QPalette::Text));
        if (!option->icon.isNull())
            option->icon = option->icon.pixmap(option->decorationSize, m_tree.devicePixelRatio(), QIcon::Disabled);
    }

private:
    TreeControl& m_tree;
};

TreeControl::TreeControl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(SelectedClicked | EditKeyPressed);
    setItemDelegate(new Delegate(*this));
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TreeControl::itemOpened);
}

QList<QTreeWidgetItem*> TreeControl::selectedInOrder() const
{
    QList<QTreeWidgetItem*> items = selectedItems();
    std::ranges::stable_sort(
        items, {}, [this](const QTreeWidgetItem* item) { return m_selectionStamps.value(item, m_nextStamp); });
    return items;
}

QTreeWidgetItem* TreeControl::firstSelected() const
{
    return selectedInOrder().value(0);
}

void TreeControl::setGreyed(QTreeWidgetItem& item, bool greyed)
{
    item.setData(0, greyedRole, greyed);
}

bool TreeControl::isGreyed(const QTreeWidgetItem& item)
{
    return item.data(0, greyedRole).toBool();
}

void TreeControl::setBold(QTreeWidgetItem& item, bool bold)
{
    QFont font = item.font(0);
    font.setBold(bold);
    item.setFont(0, font);
}

bool TreeControl::isBold(const QTreeWidgetItem& item)
{
    return item.font(0).bold();
}

bool startsIncrementalSearch(const QKeyEvent& key)
{
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() && key.key() != Qt::Key_Space &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

void TreeControl::keyboardSearch(const QString& search)
{
    if (maySelect(nullptr))
        QTreeWidget::keyboardSearch(search);
}

void TreeControl::selectAll()
{
    if (maySelect(nullptr))
        QTreeWidget::selectAll();
}

void TreeControl::mousePressEvent(QMouseEvent* event)
{
    m_pressRefused = refusesClick(*event);
    if (!m_pressRefused)
        QTreeWidget::mousePressEvent(event);
}

void TreeControl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // Unless it drags items away, moving with a button held selects the items it passes.
    m_pressRefused = m_pressRefused || (!dragEnabled() && refusesClick(*event));
    if (!m_pressRefused)
        QTreeWidget::mouseMoveEvent(event);
}

void TreeControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressRefused)
        setState(NoState);
    else
        QTreeWidget::mouseReleaseEvent(event);
}

void TreeControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_pressRefused)
        QTreeWidget::mouseDoubleClickEvent(event);
}

void TreeControl::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && !isEditingInPlace(*this) && currentItem()) {
        emit itemOpened(currentItem());
        return;
    }
    if (event->key() == Qt::Key_Space && !maySelect(currentItem()))
        return;
    QTreeWidget::keyPressEvent(event);
}

QModelIndex TreeControl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTreeWidget::moveCursor(action, modifiers);
    if (target.isValid() && target != currentIndex() && !maySelect(itemFromIndex(target)))
        return currentIndex();
    return target;
}

void TreeControl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!selectionModel()->hasSelection())
        m_selectionStamps.clear();
    for (const QModelIndex& index : selected.indexes())
        m_selectionStamps.insert(itemFromIndex(index), m_nextStamp++);
    QTreeWidget::selectionChanged(selected, deselected);
}

bool TreeControl::maySelect(QTreeWidgetItem* target) const
{
    return !m_selectionGuard || m_selectionGuard(target);
}

bool TreeControl::refusesClick(const QMouseEvent& event) const
{
    if (!m_selectionGuard)
        return false;
    QTreeWidgetItem* item = itemAt(event.pos());
    if (item) {
        const int left = visualRect(indexFromItem(item)).left();
        const bool onBranchMark =
            item->childCount() > 0 && event.pos().x() < left && event.pos().x() >= left - indentation();
        const bool changesNothing =
            item->isSelected() && event.modifiers() == Qt::NoModifier && selectedItems().size() == 1;
        if (onBranchMark || changesNothing)
            return false;
    }
    return !maySelect(item);
}

void TreeControl::rename(const QPersistentModelIndex& index, const QString& text)
{
    if (!index.isValid())
        return;
    const bool accepted = !m_renameHandler || m_renameHandler(*itemFromIndex(index), text);
    if (accepted && index.isValid())
        itemFromIndex(index)->setText(index.column(), text);
}

} // namespace zek
