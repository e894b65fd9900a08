// The main menu's command strip, with the Exit button.
#pragma once

#include "console_framework/ui/frames/pane_view.h"

class QPushButton;

namespace zek::bridgedeck {

class cMMCommand : public keelson::PaneView {
    Q_OBJECT

public:
    cMMCommand();

    /// Closes the console. While the console may not close, as when it connects, the request is kept and carried out
    /// as soon as it may; the button stays usable meanwhile, and is greyed once it has been pressed.
    void OnExit();
    void enableExit(bool enable);

private:
    void exit();

    QPushButton* m_exitButton;
    bool m_exitAllowed = true;
    bool m_exitPending = false;
};

} // namespace zek::bridgedeck
