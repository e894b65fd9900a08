// The tree of trended channels: those of unknown quantity at the root, the others in a group for each function.
#pragma once

#include "plugins/trend_manager/model/trend_channel.h"

#include <QTreeWidget>

#include <memory>
#include <vector>

namespace zek::drifter {

class ChannelTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit ChannelTree(QWidget* parent = nullptr);

    /// Shows these channels, which come in the order of `TrendChannel::compare`, and keeps the selection of those
    /// that stay and the groups that the user closed.
    void showChannels(const std::vector<const TrendChannel*>& channels);
    /// Of the selected items, in the order of the tree.
    std::vector<const TrendChannel*> selectedChannels() const;
    void selectChannels(const std::vector<const TrendChannel*>& channels);
    static const TrendChannel* channelOf(const QTreeWidgetItem* item);

signals:
    /// The selection has changed; group nodes are never selected.
    void channelsSelected();

private:
    void onSelectionChanged();

    bool m_guard = false;
};

} // namespace zek::drifter
