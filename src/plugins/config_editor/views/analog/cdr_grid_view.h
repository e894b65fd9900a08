// The continuous disturbance recording view: AC analog inputs dragged from a tree into up to 36 numbered channels,
// the records a second, and how many days the recorder can keep.
#pragma once

#include "plugins/config_editor/cells/grid_host.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "config_model/group/cdr.h"

#include <map>

class QComboBox;
class QLabel;

namespace zek {
class Grid;
}

namespace zek::voran {
class CVoranCfg;
}

namespace zek::cfgedit {

class ChannelDragTree;

class cCDRGridView : public cVoranRHSView, public GridHost {
    Q_OBJECT

public:
    static constexpr int gridControl = 1003;
    static constexpr int treeControl = 1497;
    static constexpr int rateControl = 1566;
    static constexpr int retentionControl = 1564;

    cCDRGridView();
    ~cCDRGridView() override;

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SaveData(ChangeFlags& changed) override;
    bool IsModified() const override;
    void EnableControls(bool enable) override;
    voran::CFiler* GetpReplicaCfg() override { return &m_replica; }
    void storeBeforeLock() override { storeGridRows(); }

    // What the grid asks of its view.
    bool storesItsGrid() const override { return true; }
    void storeGrid(int row, int column, const QString& text) override;
    void updateData() override;
    bool isSetUp() const override { return m_setUp; }

    Grid& grid() const { return *m_grid; }
    ChannelDragTree& tree() const { return *m_tree; }
    QComboBox& rateChoice() const { return *m_rate; }
    QString retentionText() const;

private:
    void buildControls();
    void showDefinition();
    void loadGrid();
    /// Every row into its definition, the rate, and the rows beyond the recorder's limit unassigned.
    void storeGridRows();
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
    voran::CVoranCfg* m_configuration = nullptr;
    voran::CCDR m_replica;
    /// Only compared, never followed: the tree's node object of the definitions.
    const voran::CFiler* m_shown = nullptr;
    /// Rows given a channel by a drop or a choice since they were loaded: the channel index of the analog input.
    std::map<int, int> m_dropped;
    bool m_setUp = false;
};

} // namespace zek::cfgedit
