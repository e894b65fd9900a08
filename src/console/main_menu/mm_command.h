// The main menu's command strip, with the Exit button.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"

class QPushButton;

namespace zek::bridgedeck {

class cMMCommand : public keelson::PaneView {
    Q_OBJECT

public:
    cMMCommand();

    /// Closes the console. While Exit is disabled the request is kept, and carried out when it is enabled again.
    void OnExit();
    void enableExit(bool enable);

private:
    QPushButton* m_exitButton;
    keelson::cCloseButton m_exit;
};

} // namespace zek::bridgedeck
