// The strip at the foot of the event list: Refresh, Erase, Print and Close.
#pragma once

#include "console_framework/ui/frames/pane_view.h"

class QPushButton;

namespace zek::annalist {

class cEventListFrame;

class cEventListCommView : public keelson::PaneView {
    Q_OBJECT

public:
    cEventListCommView();

    void OnUpdate(View* sender, const Hint& hint) override;
    /// Closes the frame, at once or as soon as Close is enabled again.
    void OnClose() override;

    /// Refresh and Erase follow the link; Print and Close stay.
    void EnableLinkButtons(bool on);
    /// While the list's view is busy only Close is left, and closing waits until the view is done.
    void SetViewComplete(bool complete);

private:
    cEventListFrame* frame() const;
    QPushButton* addButton(const char* name, const char* text);
    void updateButtons();

    QPushButton* m_refresh;
    QPushButton* m_erase;
    QPushButton* m_print;
    QPushButton* m_close;
    bool m_connected = true;
    bool m_viewComplete = true;
    bool m_closePending = false;
};

} // namespace zek::annalist
