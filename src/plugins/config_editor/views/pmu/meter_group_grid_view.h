// The meter group view: a group's name and its metered quantities, dragged from a tree of every function's meters.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/base/section_grid_view.h"
#include "plugins/config_editor/views/sections/section_controls.h"

#include "config_model/sections/meter_group.h"

class QLineEdit;

namespace zek::cfgedit {

class ChannelDragTree;
class cVoranGridWnd;

class cMeterGroupGridView : public cReplicaView<cSectionGridView, voran::CMeterGroup> {
    Q_OBJECT

public:
    static constexpr int gridControl = 1003;
    static constexpr int treeControl = 1497;
    static constexpr int nameControl = controls::definition::name;

    cMeterGroupGridView();
    ~cMeterGroupGridView() override;

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SaveData(ChangeFlags& changed) override;
    void EnableControls(bool enable) override;

    // GridHost: an accepted cell makes Save possible.
    void OnGridCellChanged(const cGridElement* link, const QString& text) override;

    cVoranGridWnd& grid() const { return *m_grid; }
    ChannelDragTree& tree() const { return *m_tree; }

protected:
    /// The columns follow the grid's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMeterGroup();
    void fitColumns();

    cVoranGridWnd* m_grid = nullptr;
    ChannelDragTree* m_tree = nullptr;
    QLineEdit* m_name = nullptr;
    /// The model's group; the tree gives it and takes the view's object before deleting it.
    voran::CMeterGroup* m_shown = nullptr;
    bool m_setUp = false;
};

} // namespace zek::cfgedit
