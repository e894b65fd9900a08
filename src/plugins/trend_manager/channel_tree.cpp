#include "plugins/trend_manager/channel_tree.h"

#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include <set>

namespace zek::drifter {

namespace {

constexpr int ChannelRole = Qt::UserRole;

} // namespace

ChannelTree::ChannelTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("channels");
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(false);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ChannelTree::onSelectionChanged);
}

const TrendChannel* ChannelTree::channelOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<const TrendChannel*>(item->data(0, ChannelRole).value<quintptr>()) : nullptr;
}

void ChannelTree::showChannels(const std::vector<const TrendChannel*>& channels)
{
    const std::vector<const TrendChannel*> selected = selectedChannels();
    std::set<QString> closed;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = topLevelItem(index);
        if (!channelOf(item) && !item->isExpanded())
            closed.insert(item->text(0));
    }
    {
        const QSignalBlocker blocker(this);
        clear();
        QTreeWidgetItem* group = nullptr;
        for (const TrendChannel* channel : channels) {
            QTreeWidgetItem* item = nullptr;
            if (channel->typeIndex() == -1) {
                item = new QTreeWidgetItem(this, {channel->itemText()});
            } else {
                if (!group || group->text(0) != channel->prefix()) {
                    group = new QTreeWidgetItem(this, {channel->prefix()});
                    group->setFlags(Qt::ItemIsEnabled);
                }
                item = new QTreeWidgetItem(group, {channel->itemText()});
            }
            item->setData(0, ChannelRole, QVariant::fromValue(reinterpret_cast<quintptr>(channel)));
        }
        for (int index = 0; index < topLevelItemCount(); ++index) {
            QTreeWidgetItem* item = topLevelItem(index);
            item->setExpanded(!closed.contains(item->text(0)));
        }
    }
    selectChannels(selected);
}

std::vector<const TrendChannel*> ChannelTree::selectedChannels() const
{
    std::vector<const TrendChannel*> channels;
    for (QTreeWidgetItemIterator item(const_cast<ChannelTree*>(this), QTreeWidgetItemIterator::Selected); *item;
         ++item) {
        if (const TrendChannel* channel = channelOf(*item))
            channels.push_back(channel);
    }
    return channels;
}

void ChannelTree::selectChannels(const std::vector<const TrendChannel*>& channels)
{
    {
        const QSignalBlocker blocker(this);
        const std::set<const TrendChannel*> wanted(channels.begin(), channels.end());
        for (QTreeWidgetItemIterator item(this); *item; ++item)
            (*item)->setSelected(wanted.contains(channelOf(*item)));
    }
    emit channelsSelected();
}

void ChannelTree::onSelectionChanged()
{
    if (m_guard)
        return;
    m_guard = true;
    for (QTreeWidgetItem* item : selectedItems()) {
        if (!channelOf(item))
            item->setSelected(false);
    }
    m_guard = false;
    emit channelsSelected();
}

} // namespace zek::drifter
