// The strip at the foot of the utility manager: Close, Save, Cancel and the two recorder-level requests.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"
#include "plugins/utilities/utility_tabs.h"

class QPushButton;

namespace zek::toolhall {

class cUtilityMgrFrame;
class cUtilityRHSView;

/// Save and Cancel follow the active page's say, the connection and whether the frame may close (no view busy).
class cUtilityCommView : public keelson::PaneView {
    Q_OBJECT

public:
    cUtilityCommView();

    void OnInitialUpdate() override;
    void OnUpdate(View* sender, const Hint& hint) override;
    /// Closes the frame, at once or as soon as Close is enabled again.
    void OnClose() override;
    keelson::cCloseButton* closeButton() override { return &m_close; }

    void EnableCommands(bool connected);
    /// Shows the buttons that the page uses.
    void UpdateForPage(const cUtilityRHSView* page);
    void updateButtons();

    void OnSaveToBaseMemory();
    void OnSafeShutdown();

private:
    cUtilityMgrFrame* frame() const;
    QPushButton* addButton(const char* name, const char* text);
    /// Each page asks about its unsaved edits, then the frame closes.
    void closeUtilities();

    QPushButton* m_closeButton;
    QPushButton* m_save;
    QPushButton* m_getFromIED;
    QPushButton* m_saveToBaseMemory;
    QPushButton* m_safeShutdown;
    keelson::cCloseButton m_close;
    bool m_connected = true;
    bool m_closing = false;
};

} // namespace zek::toolhall
