// The view of the trend definition: its scan interval and alarm contact, the tree of quantities that can be trended,
// and the grid of the sixty trended quantities, into which quantities are dragged from the tree.
#pragma once

#include "plugins/config_editor/views/sections/section_controls.h"

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/base/section_grid_view.h"

#include "config_model/sections/trend.h"

namespace zek::cfgedit {

class cVoranGridWnd;
class QuantityTree;

/// Edits a working copy; its controls and grid reach the trend when the view saves.
class cTrendView : public cReplicaView<cSectionGridView, voran::cTrend> {
    Q_OBJECT

public:
    static constexpr int intervalControl = controls::trend::interval;
    static constexpr int treeControl = controls::trend::quantityTree;
    static constexpr int alarmControl = controls::trend::alarmContact;
    static constexpr int eventsControl = controls::trend::events;

    cTrendView();

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SaveData(ChangeFlags& changed) override;
    void EnableControls(bool enable) override;
    void RefreshControls();

    voran::cTrend* trend() const { return m_trend; }
    cVoranGridWnd& grid() const { return *m_grid; }
    QuantityTree& quantities() const { return *m_tree; }

    /// The masks of the working copy change with each quantity chosen, and with them what the tree offers.
    void OnGridCellChanged(const cGridElement* link, const QString& text) override;
    void OnGridCellChanged(const cGridElement& cell, const QString& text) override { OnGridCellChanged(&cell, text); }

protected:
    bool holdsReplica() const override { return m_trend != nullptr; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildQuantityTree();
    void fitColumns();

    voran::CVoranCfg* m_configuration = nullptr;
    voran::cTrend* m_trend = nullptr;
    bool m_formInitialised = false;
    QuantityTree* m_tree;
    cVoranGridWnd* m_grid;
};

} // namespace zek::cfgedit
