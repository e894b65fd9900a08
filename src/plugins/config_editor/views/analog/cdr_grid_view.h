// The continuous disturbance recording view: AC analog inputs dragged from a tree into up to 36 numbered channels,
// the records a second, and how many days the recorder can keep.
#pragma once

#include "plugins/config_editor/views/base/channel_grid_view.h"
#include "plugins/config_editor/views/base/replica_view.h"

#include "config_model/group/cdr.h"

#include <map>

class QComboBox;
class QLabel;

namespace zek::cfgedit {

class ChannelDragTree;

class cCDRGridView : public cReplicaView<cChannelGridView, voran::CCDR> {
    Q_OBJECT

public:
    static constexpr int gridControl = 1003;
    static constexpr int treeControl = 1497;
    static constexpr int rateControl = 1566;
    static constexpr int retentionControl = 1564;

    cCDRGridView();
    ~cCDRGridView() override;

    void OnInitialUpdate() override;
    void EnableControls(bool enable) override;

    // What the grid asks of its view.
    void storeGrid(int row, int column, const QString& text) override;
    void updateData() override;

    Grid& grid() const { return *m_grid; }
    ChannelDragTree& tree() const { return *m_tree; }
    QComboBox& rateChoice() const { return *m_rate; }
    QString retentionText() const;

protected:
    /// Every row into its definition, the rate, and the rows beyond the recorder's limit unassigned.
    void storeRows() override;
    void leaveDefinitions(ChangeFlags changed) override;
    bool canShowDefinition() const override;
    void showDefinition() override;

private:
    void buildControls();
    void loadGrid();
    void storeRate();
    void updateRetention();
    int rowLimit() const;
    voran::CCDR* definitionOfRow(int row) const;
    /// The analog inputs that a row may record, by the names that the tree drags.
    std::map<QString, int> candidates() const;
    void reportChange();

    Grid* m_grid = nullptr;
    ChannelDragTree* m_tree = nullptr;
    QComboBox* m_rate = nullptr;
    QLabel* m_retention = nullptr;
    /// Rows given a channel by a drop or a choice since they were loaded: the channel index of the analog input.
    std::map<int, int> m_dropped;
};

} // namespace zek::cfgedit
