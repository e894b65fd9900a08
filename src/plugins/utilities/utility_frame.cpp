#include "plugins/utilities/utility_frame.h"

#include "plugins/utilities/comm_port.h"
#include "plugins/utilities/command_bar.h"
#include "plugins/utilities/tab_view.h"
#include "plugins/utilities/utility_page.h"

#include <QShortcut>

namespace zek::toolhall {

cUtilityMgrFrame::cUtilityMgrFrame()
{
    setWindowTitle("Utilities");
    // The identification page's own Cancel, which has no button.
    new QShortcut(Qt::Key_Escape, this, this, &cUtilityMgrFrame::OnSettingsCancel, Qt::WidgetWithChildrenShortcut);
}

cUtilityMgrFrame::~cUtilityMgrFrame() = default;

cCommPort* cUtilityMgrFrame::GetCommPortSettings()
{
    if (!m_commPort) {
        keelson::cPlugInDocument* document = keelson::PaneView::GetDocument();
        auto ports = std::make_unique<cCommPort>();
        if (!document || ports->ReadFromIED(*document) != linkwell::result::Ok)
            return nullptr;
        m_commPort = std::move(ports);
    }
    return m_commPort.get();
}

cUtilityMgrRHSView* cUtilityMgrFrame::tabView() const
{
    return qobject_cast<cUtilityMgrRHSView*>(GetRHSView());
}

cUtilityCommView* cUtilityMgrFrame::commandBar() const
{
    return qobject_cast<cUtilityCommView*>(GetCommandView());
}

cUtilityRHSView* cUtilityMgrFrame::activePage() const
{
    return m_activePage;
}

void cUtilityMgrFrame::CmdEnableSave(bool on)
{
    m_saveEnabled = on;
    if (cUtilityCommView* bar = commandBar())
        bar->updateButtons();
}

void cUtilityMgrFrame::CmdEnableCancel(bool on)
{
    m_cancelEnabled = on;
    if (cUtilityCommView* bar = commandBar())
        bar->updateButtons();
}

void cUtilityMgrFrame::CmdEnableGetFromIED(bool on)
{
    m_getFromIEDEnabled = on;
    if (cUtilityCommView* bar = commandBar())
        bar->updateButtons();
}

void cUtilityMgrFrame::OnSettingsSave()
{
    if (m_saveEnabled && allViewsComplete() && m_activePage)
        m_activePage->SaveToIED();
}

void cUtilityMgrFrame::OnSettingsCancel()
{
    if (m_cancelEnabled && allViewsComplete() && m_activePage && m_activePage->page() == UtilityPage::Identification)
        m_activePage->CancelChanges();
}

void cUtilityMgrFrame::OnSettingsRestorefromied()
{
    if (!m_getFromIEDEnabled || !allViewsComplete() || !m_activePage)
        return;
    if (m_activePage->page() == UtilityPage::Identification)
        m_activePage->CancelChanges();
    else if (pageRereads(m_activePage->page()))
        m_activePage->RestoreFromIED();
}

void cUtilityMgrFrame::OnActivateTab(cUtilityRHSView* page)
{
    m_activePage = page;
    if (cUtilityCommView* bar = commandBar())
        bar->UpdateForPage(page);
}

void cUtilityMgrFrame::EnableClose(bool enable)
{
    // While a page is busy the user can neither switch tabs nor use the commands.
    if (cUtilityMgrRHSView* tabs = tabView())
        tabs->tabWindow().tabControl().setEnabled(enable);
    keelson::cCommandFrame::EnableClose(enable);
}

keelson::ViewClass cUtilityMgrFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cUtilityCommView>();
}

} // namespace zek::toolhall
