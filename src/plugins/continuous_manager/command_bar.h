// The strip at the foot of the continuous-recording manager, which holds Close.
#pragma once

#include "console_framework/ui/frames/close_button.h"
#include "console_framework/ui/frames/pane_view.h"

namespace zek::longtape {

class cCDRMgrFrame;

class cCDRMgrCommView : public keelson::PaneView {
    Q_OBJECT

public:
    cCDRMgrCommView();

    /// Connection hints reach the status view through the frame.
    void OnUpdate(View* sender, const Hint& hint) override;
    /// Closes the frame, at once or as soon as Close is enabled again.
    void OnClose() override;
    keelson::cCloseButton* closeButton() override { return &m_close; }

private:
    cCDRMgrFrame* frame() const;

    QPushButton* m_closeButton;
    keelson::cCloseButton m_close;
};

} // namespace zek::longtape
