// The event list's window: the list above its command bar.
#pragma once

#include "console_framework/ui/frames/command_frame.h"

namespace zek::annalist {

class cEventListView;

/// Opened around a `cEventListView`, without a left-hand pane. The commands of its menus are handled by the view,
/// Print Setup by the frame itself.
class cEventListFrame : public keelson::cCommandFrame {
    Q_OBJECT

public:
    cEventListFrame();

    // Null once the frame has closed.
    cEventListView* eventView() const;

protected:
    keelson::ViewClass CommandViewRTClass() const override;
    void createMenus(CommandRouter& router) override;
};

} // namespace zek::annalist
