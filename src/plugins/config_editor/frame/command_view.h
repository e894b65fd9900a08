// The button bar along the foot of the configuration editor: the tree, the units and Close.
#pragma once

#include "plugins/config_editor/frame/change_flags.h"

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"

class QLabel;
class QPushButton;

namespace zek::cfgedit {

class cVoranCfgFrame;

class cVoranCfgCommand : public keelson::PaneView {
    Q_OBJECT

public:
    static constexpr char primaryText[] = "S&how Primary Units";
    static constexpr char secondaryText[] = "S&how Secondary Units";

    cVoranCfgCommand();

    void OnInitialUpdate() override;
    /// Presses Close: at once when the editor is not locked, else as soon as it is unlocked.
    void OnClose() override;
    keelson::cCloseButton* closeButton() override { return &m_close; }

    void EnableShowUnits(bool enable);
    void ForcePrimaryUnits();
    void ForceSecondaryUnits();
    /// "Save/Close" once the configuration must be saved.
    void UpdateCloseText(ChangeFlags modified);
    /// Locks or unlocks the buttons; a Close pressed meanwhile runs on unlocking.
    void EnableControls(bool enable);
    /// The frame's panes are idle, or not.
    void setCloseAllowed(bool allowed);
    void setTreeSwitchText(const QString& text);
    void setUnitsText(const QString& text);
    QString unitsText() const;
    void treeResized(bool visible);

private:
    cVoranCfgFrame* frame() const;
    void closeNow();
    void updateCloseEnabled();

    QPushButton* m_treeSwitch;
    QPushButton* m_treeButton;
    QPushButton* m_units;
    QPushButton* m_closeButton;
    /// Says so while the configuration was read only in part.
    QLabel* m_partNote;
    keelson::cCloseButton m_close;
    bool m_enabled = true;
    bool m_closeAllowed = false;
};

} // namespace zek::cfgedit
