#include "plugins/utilities/tab_view.h"

#include "console_framework/core/ied_def.h"
#include "plugins/utilities/calibration_page.h"
#include "plugins/utilities/comm_port_page.h"
#include "plugins/utilities/comm_port_pmu_page.h"
#include "plugins/utilities/coop_page.h"
#include "plugins/utilities/identification_page.h"
#include "plugins/utilities/notify_page.h"
#include "plugins/utilities/password_page.h"
#include "plugins/utilities/recording_page.h"
#include "plugins/utilities/time_page.h"
#include "plugins/utilities/utility_frame.h"
#include "plugins/utilities/utility_page.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace zek::toolhall {

namespace {

/// The pages this program has; a page without one is not offered.
keelson::ViewClass pageClass(UtilityPage page)
{
    switch (page) {
    case UtilityPage::Identification:
        return keelson::viewClass<cIEDIdentificationView>();
    case UtilityPage::Time:
        return keelson::viewClass<cTimeControlView>();
    case UtilityPage::Communication:
        return keelson::viewClass<cCommPort2View>();
    case UtilityPage::CommunicationPmu:
        return keelson::viewClass<cCommPortPMUView>();
    case UtilityPage::Cooperative:
        return keelson::viewClass<cCoopView>();
    case UtilityPage::Recording:
        return keelson::viewClass<cRecordingSettingView>();
    case UtilityPage::Calibration:
        return keelson::viewClass<cCalibrationView>();
    case UtilityPage::Passwords:
        return keelson::viewClass<cPasswordView>();
    case UtilityPage::Notify:
        return keelson::viewClass<cNotifyView>();
    case UtilityPage::Notify2:
        return keelson::viewClass<cNotifyView2>();
    default:
        return {};
    }
}

} // namespace

cUtilityMgrRHSView::cUtilityMgrRHSView()
{
    setObjectName("utilityTabs");
}

std::vector<UtilityPage> cUtilityMgrRHSView::builtPages(int generation, int commVersion,
                                                        const keelson::cVersion* firmware)
{
    std::vector<UtilityPage> pages = utilityTabs(generation, commVersion, firmware);
    std::erase_if(pages, [](UtilityPage page) { return !pageClass(page); });
    return pages;
}

void cUtilityMgrRHSView::AddAllTabs()
{
    keelson::cPlugInDocument* document = GetDocument();
    if (!document)
        return;
    const int generation = document->GetcIEDDef().generation;
    for (UtilityPage page : builtPages(generation, document->GetCommVersion(), document->GetIEDVersion()))
        AddTab(pageClass(page), pageTitle(page));
    if (GetTabCount() > 0)
        ActivateTab(0);
}

bool cUtilityMgrRHSView::ShutDownComms()
{
    auto* time = qobject_cast<cTimeControlView*>(GetActiveTab());
    if (!time || !time->isTickRunning())
        return false;
    time->RequestShutDown();
    return true;
}

std::vector<QPointer<keelson::PaneView>> cUtilityMgrRHSView::pagesActiveFirst()
{
    std::vector<QPointer<keelson::PaneView>> pages{GetActiveTab()};
    for (int index = 0; index < GetTabCount(); ++index) {
        if (GetTab(index) != GetActiveTab())
            pages.emplace_back(GetTab(index));
    }
    return pages;
}

bool cUtilityMgrRHSView::askToSaveBeforeExit(const std::function<bool()>& linkLive)
{
    for (const auto& page : pagesActiveFirst()) {
        auto* settings = qobject_cast<cUtilityRHSView*>(page.data());
        if (settings && !settings->isDestroyed() && linkLive())
            settings->offerToSave();
    }
    return true;
}

bool cUtilityMgrRHSView::closePages()
{
    for (const auto& page : pagesActiveFirst()) {
        if (!page || page->isDestroyed())
            continue;
        page->OnClose();
        auto* settings = qobject_cast<cUtilityRHSView*>(page.data());
        if (settings && settings->takeCloseRefused()) {
            ActivateTab(settings);
            return false;
        }
    }
    return true;
}

void cUtilityMgrRHSView::bringBack(keelson::PaneView* page)
{
    if (page && page != GetActiveTab())
        m_bringBack = page;
}

void cUtilityMgrRHSView::OnActivateTab(keelson::PaneView* view)
{
    if (auto* frame = qobject_cast<cUtilityMgrFrame*>(GetParentFrame()))
        frame->OnActivateTab(qobject_cast<cUtilityRHSView*>(view));
    // Once the change of tab is over, since the page that was left may wait for the recorder meanwhile.
    const QPointer<keelson::PaneView> page = std::exchange(m_bringBack, nullptr);
    if (page && page != view)
        QMetaObject::invokeMethod(
            this,
            [this, page] {
                if (page && !page->isDestroyed())
                    ActivateTab(page);
            },
            Qt::QueuedConnection);
}

} // namespace zek::toolhall
