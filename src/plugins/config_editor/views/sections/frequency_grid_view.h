// The view of a frequency function: its source input and interval, and its four detectors in a grid.
#pragma once

#include "plugins/config_editor/views/base/replica_view.h"
#include "plugins/config_editor/views/base/section_grid_view.h"
#include "plugins/config_editor/views/functions/function_controls.h"

#include "config_model/functions/frequency_cfg.h"

namespace zek::cfgedit {

class cVoranGridWnd;

/// Edits a working copy; its controls and grid reach the frequency function when the view saves.
class cFrequencyGridView : public cReplicaView<cSectionGridView, voran::CFrequencyCfg> {
    Q_OBJECT

public:
    static constexpr int sourceControl = controls::frequency::source;
    static constexpr int intervalControl = controls::frequency::rateOfChangeInterval;

    cFrequencyGridView();

    void OnInitialUpdate() override;
    bool SetFiler(ChangeFlags& changed, voran::CFiler*& previous, voran::CFiler* object) override;
    bool SaveData(ChangeFlags& changed) override;
    void EnableControls(bool enable) override;
    void RefreshControls();

    voran::CFrequencyCfg* frequency() const { return m_frequency; }
    cVoranGridWnd& grid() const { return *m_grid; }

    // The form as the cells see it.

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
