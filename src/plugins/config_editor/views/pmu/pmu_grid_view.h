// The PMU view: up to twelve phasors dragged from a tree of the configuration's inputs, the names they are reported
// under, the reporting rate and the header frame text.
#pragma once

#include "plugins/config_editor/views/base/channel_grid_view.h"
#include "plugins/config_editor/views/base/replica_view.h"

#include "config_model/group/pmu.h"

#include <map>

class QComboBox;
class QLineEdit;

namespace zek::cfgedit {

class ChannelDragTree;
class cNameGridWnd;

class cPMUGridView : public cReplicaView<cChannelGridView, voran::CPMU> {
    Q_OBJECT

public:
    static constexpr int phasorGridControl = 1003;
    static constexpr int nameGridControl = 1562;
    static constexpr int treeControl = 1497;
    static constexpr int headerControl = 1553;
    static constexpr int rateControl = 1555;

    cPMUGridView();
    ~cPMUGridView() override;

    void OnInitialUpdate() override;
    void EnableControls(bool enable) override;

    // What the name grid asks of its view.
    void storeGrid(int row, int column, const QString& text) override;
    void updateData() override;
    QString previousName(int row) const override;

    Grid& phasorGrid() const { return *m_phasors; }
    Grid& nameGrid() const;
    ChannelDragTree& tree() const { return *m_tree; }
    QComboBox& rateChoice() const { return *m_rate; }
    QLineEdit& headerEdit() const { return *m_header; }

protected:
    void storeRows() override;
    void leaveDefinitions(ChangeFlags changed) override;
    bool canShowDefinition() const override { return true; }
    void showDefinition() override;

private:
    /// A function dropped into a row, kept by its place so that nothing follows a function that has gone.
    struct Dropped {
        voran::eVoranCfgClass functionClass;
        int index;
    };

    void buildControls();
    void loadGrid();
    void showRateAndHeader();
    void storeRateAndHeader();
    /// The user's own edit of a name, the header or the rate.
    void noteEdit();
    void storeName(int row);
    void lockNames();
    voran::CPMU* definitionOfRow(int row) const;
    std::map<QString, Dropped> candidates() const;

    Grid* m_phasors = nullptr;
    cNameGridWnd* m_names = nullptr;
    ChannelDragTree* m_tree = nullptr;
    QLineEdit* m_header = nullptr;
    QComboBox* m_rate = nullptr;
    std::map<int, QString> m_rowTexts;
    std::map<int, Dropped> m_dropped;
    bool m_headerEdited = false;
    bool m_loading = false;
};

} // namespace zek::cfgedit
