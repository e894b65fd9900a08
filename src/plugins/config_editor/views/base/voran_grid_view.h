// The generic table of the right-hand pane: the elements of a channel group, or all functions of one class, one
// object a row (or a column), edited in place.
#pragma once

#include "plugins/config_editor/cells/grid_host.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include <vector>

namespace zek::cfgedit {

class cVoranGridWnd;

class cVoranGridView : public cVoranRHSView, public GridHost {
    Q_OBJECT

public:
    static constexpr int gridControl = 1003;

    cVoranGridView();

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SetNode(ChangeFlags& changed, voran::CFiler*& previous, const NodeObject& node) override;
    void EnableControls(bool enable) override;

    /// Shows what the node stands for; nothing for the configuration.
    void ShowObject(const NodeObject& node);
    cVoranGridWnd& grid() const { return *m_grid; }
    /// The objects shown, in grid order.
    const std::vector<voran::CFiler*>& shownObjects() const { return m_shown; }

    // GridHost
    void OnGridCellChanged(const cGridElement* link, const QString& text) override;
    void itemChanged(unsigned bits) override;

private:
    void showList(cGridSection& section, const std::vector<voran::CFiler*>& objects, bool editable);

    cVoranGridWnd* m_grid;
    std::vector<voran::CFiler*> m_shown;
    bool m_editable = true;
};

} // namespace zek::cfgedit
