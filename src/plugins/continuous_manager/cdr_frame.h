// The continuous-recording manager's window: the local recordings, the recorder's status and the command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

namespace zek::longtape {

class cCDRMgrLHSView;
class cCDRMgrRHSView;

/// Opened around a `cCDRMgrRHSView`. The commands of its menus are handled by the left-hand view.
class cCDRMgrFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cCDRMgrFrame();

    // Null once the frame has closed.
    cCDRMgrLHSView* treeView() const;
    cCDRMgrRHSView* statusView() const;

    void UpdateRHS();

protected:
    keelson::ViewClass LeftHandViewRTClass() const override;
    int LeftHandViewSize() const override { return 420; }
    keelson::ViewClass CommandViewRTClass() const override;
    void createMenus(CommandRouter& router) override;
};

} // namespace zek::longtape
