// The view of a frequency function: its source input and interval, and its four detectors in a grid.
#pragma once

#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/grid_host.h"
#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "config_model/functions/frequency_cfg.h"

namespace zek::cfgedit {

class cVoranGridWnd;

/// Edits a working copy; its controls and grid reach the frequency function when the view saves.
class cFrequencyGridView : public cReplicaView<cVoranRHSView, voran::CFrequencyCfg>, public CellForm, public GridHost {
    Q_OBJECT

public:
    static constexpr int sourceControl = 1298;
    static constexpr int intervalControl = 1299;

    cFrequencyGridView();

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SaveData(ChangeFlags& changed) override;
    bool IsModified() const override;
    void EnableControls(bool enable) override;
    void RefreshControls();

    voran::CFrequencyCfg* frequency() const { return m_frequency; }
    cVoranGridWnd& grid() const { return *m_grid; }

    // The form as the cells see it.
    QWidget* control(int id) const override { return controlById(id); }
    voran::CFiler* cellContext() const override { return workingCopy(); }
    void itemChanged(unsigned bits) override;

    // The grid's news.
    void OnGridCellChanged(const cGridElement* link, const QString& text) override;
    void OnGridCellChanged(const cGridElement& cell, const QString& text) override { OnGridCellChanged(&cell, text); }

protected:
    bool holdsReplica() const override { return m_frequency != nullptr; }
    void resizeEvent(QResizeEvent* event) override;

private:
    voran::CFrequencyCfg* m_frequency = nullptr;
    bool m_formInitialised = false;
    cVoranGridWnd* m_grid;
};

} // namespace zek::cfgedit
