// The utility manager's main view: one tab a settings page, chosen for the recorder.
#pragma once

#include "console_framework/ui/frames/tab_view.h"
#include "plugins/utilities/utility_tabs.h"

namespace zek::toolhall {

class cUtilityMgrRHSView : public keelson::cTabView {
    Q_OBJECT

public:
    cUtilityMgrRHSView();

    /// The pages that the recorder gets, in tab order, of those that this program has.
    static std::vector<UtilityPage> builtPages(int generation, int commVersion, const keelson::cVersion* firmware);

    /// Asks the time page, when it is the active tab and its clock is reading the recorder, to close the utility
    /// manager as soon as that read ends. True when the close has to wait for it.
    bool ShutDownComms();
    /// Gives every page, the active one first, its own save question before the utility manager closes.
    void closePages();

protected:
    void AddAllTabs() override;
    void OnActivateTab(keelson::PaneView* view) override;
};

} // namespace zek::toolhall
