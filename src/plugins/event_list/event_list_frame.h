// The event list's window: the list above its command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

namespace zek::annalist {

class cEventListCommView;
class cEventListView;

/// Opened around a `cEventListView`, without a left-hand pane.
class cEventListFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cEventListFrame();

    // Null once the frame has closed.
    cEventListView* eventView() const;
    cEventListCommView* commandBar() const;

    /// The frame can close only while its view has no operation running.
    void NotifyViewComplete(const keelson::PaneView* view, bool complete);
    void EnableCommandBar(bool on);

    void CloseView(keelson::PaneView* view) override;
    void IssueCloseCommand() override;

protected:
    keelson::ViewClass CommandViewRTClass() const override;
    void createMenus(CommandRouter& router) override;
};

} // namespace zek::annalist
