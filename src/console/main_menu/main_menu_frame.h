// The first page of the workbook: the tree of managers, the device list and the Exit button.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

namespace zek::bridgedeck {

class cBridgedeckFrame;
class cMainMenuLHSView;
class cMMCommand;
class cSelectIEDChild;

class cMainMenuFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cMainMenuFrame();

    /// The frame in which one of its three views lies.
    static cMainMenuFrame& of(const keelson::PaneView& view);

    cBridgedeckFrame& mainWindow() const;
    cMainMenuLHSView& managerTree() const;
    cSelectIEDChild& deviceList() const;
    cMMCommand& commandBar() const;

    /// Presses Exit.
    void IssueCloseCommand() override;

protected:
    /// Both the Exit button and the main window's own close.
    void EnableClose(bool enable) override;
    keelson::ViewClass LeftHandViewRTClass() const override;
    int LeftHandViewSize() const override { return 170; }
    keelson::ViewClass CommandViewRTClass() const override;
    void createMenus(CommandRouter& router) override;
};

} // namespace zek::bridgedeck
