// The strip at the foot of the event list: Refresh, Erase, Print and Close.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"

namespace zek::annalist {

class cEventListFrame;

/// While the list's view is busy only a put-off Close is left; Refresh and Erase also wait for the link.
class cEventListCommView : public keelson::PaneView {
    Q_OBJECT

public:
    cEventListCommView();

    void OnUpdate(View* sender, const Hint& hint) override;
    /// Closes the frame, at once or as soon as Close is enabled again.
    void OnClose() override;
    keelson::cCloseButton* closeButton() override { return &m_close; }

private:
    cEventListFrame* frame() const;
    QPushButton* addButton(const char* name, const char* text);
    void updateButtons();

    QPushButton* m_refresh;
    QPushButton* m_erase;
    QPushButton* m_print;
    QPushButton* m_closeButton;
    keelson::cCloseButton m_close;
    /// Refresh and Erase are on from the start, whatever the link.
    bool m_connected = true;
};

} // namespace zek::annalist
