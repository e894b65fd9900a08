#include "plugins/config_editor/views/analog/channel_drag_tree.h"

#include <QMimeData>

namespace zek::cfgedit {

ChannelDragTree::ChannelDragTree(Image draggable, QWidget* parent) : QTreeWidget(parent), m_draggable(draggable)
{
    setHeaderHidden(true);
    setIndentation(10);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::LinkAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize({16, 16});
}

QIcon ChannelDragTree::iconOf(Image image)
{
    switch (image) {
    case GroupImage:
        return QIcon(":/config_editor/icons/tree-group.svg");
    case ElementImage:
        return QIcon(":/config_editor/icons/tree-element.svg");
    case QuantityImage:
        return QIcon(":/config_editor/icons/tree-quantity.svg");
    case ChannelImage:
        return QIcon(":/config_editor/icons/tree-channel.svg");
    case ClassImage:
        return QIcon(":/config_editor/icons/tree-class.svg");
    }
    return {};
}

QTreeWidgetItem* ChannelDragTree::addItem(QTreeWidgetItem* parent, const QString& label, Image image,
                                          const QString& dragText)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, label);
    item->setIcon(0, iconOf(image));
    item->setData(0, imageRole, int(image));
    item->setData(0, dragTextRole, dragText);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (image == m_draggable && !dragText.isEmpty())
        flags |= Qt::ItemIsDragEnabled;
    item->setFlags(flags);
    return item;
}

QTreeWidgetItem* ChannelDragTree::findOrAdd(QTreeWidgetItem* parent, const QString& label, Image image)
{
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int index = 0; index < count; ++index) {
        QTreeWidgetItem* child = parent ? parent->child(index) : topLevelItem(index);
        if (child->text(0) == label && child->data(0, imageRole).toInt() == image)
            return child;
    }
    return addItem(parent, label, image);
}

QString ChannelDragTree::dragTextOf(const QTreeWidgetItem& item) const
{
    if (item.data(0, imageRole).toInt() != m_draggable)
        return {};
    return item.data(0, dragTextRole).toString();
}

QStringList ChannelDragTree::mimeTypes() const
{
    return {"text/plain"};
}

QMimeData* ChannelDragTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    if (items.size() != 1 || dragTextOf(*items.front()).isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(dragTextOf(*items.front()));
    return data;
}

} // namespace zek::cfgedit
