// The trend manager's window: the channels and dates, the summary and events, and the command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

namespace zek::drifter {

class cTrendMgrCommView;
class cTrendMgrLHSView;
class cTrendMgrRHSView;

/// Opened around a `cTrendMgrRHSView`. The left view handles the file commands, the right view the events' commands
/// and the command bar the two switches.
class cTrendMgrFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cTrendMgrFrame();

    // Null once the frame has closed.
    cTrendMgrLHSView* treeView() const;
    cTrendMgrRHSView* statusView() const;
    cTrendMgrCommView* commandBar() const;

    /// Sets the command bar's buttons by what the views allow.
    void updateCommands();

protected:
    /// Every command of the bar follows Close, which the bar enables last.
    void EnableClose(bool enable) override;
    keelson::ViewClass LeftHandViewRTClass() const override;
    int LeftHandViewSize() const override { return 330; }
    keelson::ViewClass CommandViewRTClass() const override;
    void createMenus(CommandRouter& router) override;
};

} // namespace zek::drifter
