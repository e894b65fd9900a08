// The record manager's window: the record tree, the summary and the command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

namespace zek::stackroom {

class cRcdMgrCommView;
class cRcdMgrLHSView;
class cRcdMgrRHSView;

/// Opened around a `cRcdMgrRHSView`. The commands of its menus are handled by the left-hand view.
class cRcdMgrFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cRcdMgrFrame();

    // Null once the frame has closed.
    cRcdMgrLHSView* treeView() const;
    cRcdMgrRHSView* summaryView() const;
    cRcdMgrCommView* commandBar() const;

protected:
    keelson::ViewClass LeftHandViewRTClass() const override;
    int LeftHandViewSize() const override { return 420; }
    keelson::ViewClass CommandViewRTClass() const override;
    void createMenus(CommandRouter& router) override;
};

} // namespace zek::stackroom
