// The utility manager's main view: one tab a settings page, chosen for the recorder.
#pragma once

#include "console_framework/ui/frames/tab_view.h"
#include "plugins/utilities/utility_tabs.h"

#include <QPointer>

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
    /// Gives every page, the active one first, its own save question before the utility manager closes. False when a
    /// page's save failed: that page is brought to the front and the rest are not asked.
    bool closePages();
    /// Gives every page, the active one first, its own save question before the console exits, while the link is
    /// live. A save that fails has told the user so, and the exit goes on.
    bool askToSaveBeforeExit(const std::function<bool()>& linkLive) override;
    /// The page was left for another tab and keeps values that it could not save: it comes to the front again once
    /// that tab is in front. Nothing happens when the page was hidden with the whole utility manager.
    void bringBack(keelson::PaneView* page);

protected:
    void AddAllTabs() override;
    void OnActivateTab(keelson::PaneView* view) override;

private:
    std::vector<QPointer<keelson::PaneView>> pagesActiveFirst();
    QPointer<keelson::PaneView> m_bringBack;
};

} // namespace zek::toolhall
