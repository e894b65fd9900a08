#include "plugins/config_editor/frame/config_frame.h"

#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/frame/command_view.h"
#include "plugins/config_editor/frame/config_open.h"
#include "plugins/config_editor/tree/tree_view.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "config_model/rules/user_settings.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/prompts.h"

#include <algorithm>

namespace zek::cfgedit {

namespace {
/// An editor whose configuration could not be read closes itself this soon after the error.
constexpr auto failedOpenDelay = std::chrono::milliseconds(60);
} // namespace

cVoranCfgFrame::cVoranCfgFrame()
{
    setWindowTitle("Config Edit");
    if (const keelson::cPlugInDocument* document = keelson::PaneView::GetDocument()) {
        m_openedFile = document->GetCurrentConfigFilename();
        m_openedFromRecorder = document->IsConfigFromIED();
        m_deviceName = document->GetCurrentIED();
        m_device = document->GetcIEDDef();
    }
    m_settingVersion = voran::SettingVersionLimit();
    style::registerCellStyles(m_styles, m_settingVersion);
    InitGridSections(60);
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(failedOpenDelay);
    connect(&m_closeTimer, &QTimer::timeout, this, [this] { Close(0); });
    addViewCommands();
    addObjectCommands();
    addEditCommands();
}

cVoranCfgFrame::~cVoranCfgFrame() = default;

bool cVoranCfgFrame::OnCreateClient(const keelson::ViewClass& mainView)
{
    setWindowTitle("Config Edit");
    return keelson::cCommandFrame::OnCreateClient(mainView);
}

keelson::ViewClass cVoranCfgFrame::LeftHandViewRTClass() const
{
    return keelson::viewClass<cVoranTreeView>();
}

keelson::ViewClass cVoranCfgFrame::CommandViewRTClass() const
{
    return keelson::viewClass<cVoranCfgCommand>();
}

voran::CVoranCfg* cVoranCfgFrame::GetpVoranCfg()
{
    if (!m_cfg) {
        // What the reading says is shown once the configuration is in place: the boxes serve events, and a view
        // that asks for the configuration meanwhile would read the file again, and be told again.
        std::vector<prompts::Message> told;
        OpenedConfiguration opened;
        {
            const prompts::Hold held;
            opened = openConfiguration(m_openedFile, m_openedFromRecorder, m_deviceName, m_device);
            told = held.messages();
        }
        m_cfg = std::move(opened.cfg);
        const bool read = m_cfg->readResult() == voran::eFilerError::None;
        if (read && m_cfg->identification.systemFrequency != m_sysFreq)
            InitGridSections(m_cfg->identification.systemFrequency);
        // The command bar also says whether the read was whole.
        SetItemChanged(read && opened.importedChanges ? change::value : 0);
        for (const prompts::Message& message : told)
            prompts::show(message);
        if (!read) {
            m_closeTimer.start();
            return m_cfg.get();
        }
    }
    if (m_cfg->readResult() == voran::eFilerError::None)
        SetSettingVersion(m_cfg->identification.settingsVersion);
    return m_cfg.get();
}

cGridSection* cVoranCfgFrame::FindGridSectionByClass(voran::eVoranCfgClass cfgClass) const
{
    if (cfgClass < 0 || cfgClass >= voran::classCount)
        return nullptr;
    return m_sections[std::size_t(cfgClass)].get();
}

cGridSection* cVoranCfgFrame::FindGridSectionFor(const voran::CFiler& object) const
{
    const int cfgClass = object.GetClass();
    if (cfgClass < 0 || cfgClass >= voran::classCount)
        return nullptr;
    return findGridSection(m_sections, voran::eVoranCfgClass(cfgClass));
}

void cVoranCfgFrame::InitGridSections(int hertz)
{
    if (hertz == m_sysFreq)
        return;
    fillGridSections(m_sections, hertz);
    setSystemFrequency(m_sections, hertz);
    m_sysFreq = hertz;
}

void cVoranCfgFrame::SetItemChanged(ChangeFlags bits)
{
    m_itemChanged |= bits;
    if (cVoranCfgCommand* bar = commandBar())
        bar->UpdateCloseText(m_itemChanged);
}

void cVoranCfgFrame::CmdEnableShowUnits(bool enable)
{
    m_showUnitsEnabled = enable;
    if (cVoranCfgCommand* bar = commandBar())
        bar->EnableShowUnits(enable);
}

void cVoranCfgFrame::CmdForcePrimaryUnits()
{
    m_primaryUnitsForced = true;
    if (cVoranCfgCommand* bar = commandBar())
        bar->ForcePrimaryUnits();
}

void cVoranCfgFrame::CmdForceSecondaryUnits()
{
    m_secondaryUnitsForced = true;
    if (cVoranCfgCommand* bar = commandBar())
        bar->ForceSecondaryUnits();
}

void cVoranCfgFrame::SetSettingVersion(int version)
{
    if (version != m_settingVersion)
        style::applySettingsVersion(m_styles, version);
    m_settingVersion = version;
}

EditorTree* cVoranCfgFrame::tree() const
{
    return treeView();
}

cVoranRHSView* cVoranCfgFrame::rhsView() const
{
    return qobject_cast<cVoranRHSView*>(GetRHSView());
}

cVoranTreeView* cVoranCfgFrame::treeView() const
{
    return qobject_cast<cVoranTreeView*>(GetLHSView());
}

cVoranCfgCommand* cVoranCfgFrame::commandBar() const
{
    return qobject_cast<cVoranCfgCommand*>(GetCommandView());
}

void cVoranCfgFrame::EnableViews(bool enable)
{
    cVoranRHSView* view = rhsView();
    if (view)
        view->storeBeforeLock();
    style::enableBase(m_styles, enable);
    cVoranTreeView* treeView = this->treeView();
    // A function that the view stored and that moved takes its new place in the trees before the lock.
    QPersistentModelIndex noted;
    if (treeView) {
        treeView->EnableTrees(enable);
        noted = treeView->fileReleased();
    }
    if (view)
        view->EnableControls(enable);
    m_locked = !enable;
    if (cVoranCfgCommand* bar = commandBar())
        bar->EnableControls(enable);
    if (treeView) {
        treeView->EnableTrees(enable);
        if (noted.isValid()) {
            treeView->reselect(noted);
            treeView->ReselectCurrent();
            // The view that shows the node again follows the lock too.
            if (cVoranRHSView* shown = rhsView())
                shown->EnableControls(enable);
        }
    }
}

void cVoranCfgFrame::Set(bool canContinue)
{
    m_canContinue = canContinue;
    m_relaunch = !canContinue;
}

void cVoranCfgFrame::requestClose()
{
    QTimer::singleShot(0, this, [this] { IssueCloseCommand(); });
}

bool cVoranCfgFrame::treeVisible() const
{
    return treeView() && GetLeftHandViewSize() >= visibleTreeWidth;
}

bool cVoranCfgFrame::HideTree()
{
    const bool hidden = GetLeftHandViewSize() < visibleTreeWidth;
    ShowLeftHandView(hidden);
    // A collapsed pane gets no resize of its own, so the buttons are told here.
    SetLHSSize(GetLeftHandViewSize());
    return hidden;
}

bool cVoranCfgFrame::CanSelectTree()
{
    EditorTree* editorTree = tree();
    return !editorTree || editorTree->ReleaseCurrent();
}

void cVoranCfgFrame::SelectTree()
{
    cVoranTreeView* view = treeView();
    if (!view || !CanSelectTree())
        return;
    const bool channelTree = view->SwitchTrees();
    if (cVoranCfgCommand* bar = commandBar())
        bar->setTreeSwitchText(channelTree ? "Sh&ow Element Tree" : "Sh&ow Channel Tree");
}

bool cVoranCfgFrame::LHSIsShowingEleTree() const
{
    const cVoranTreeView* view = treeView();
    return !view || view->showingElementTree();
}

void cVoranCfgFrame::FitTreeWidth(int width)
{
    const int fitted = std::max(LeftHandViewSize(), width);
    SetLeftHandViewSize(fitted);
    UpdateLHSSize(fitted);
}

void cVoranCfgFrame::SetLHSSize(int width)
{
    UpdateLHSSize(width);
    if (cVoranCfgCommand* bar = commandBar())
        bar->treeResized(width >= visibleTreeWidth);
}

void cVoranCfgFrame::UpdateLHSSize(int width)
{
    if (width >= visibleTreeWidth)
        keelson::cCommandFrame::UpdateLHSSize(width);
    // The divider dragged shut hides the tree without resizing it.
    if (cVoranCfgCommand* bar = commandBar())
        bar->treeResized(width >= visibleTreeWidth);
}

void cVoranCfgFrame::EnableClose(bool enable)
{
    m_closeAllowed = enable;
    if (cVoranCfgCommand* bar = commandBar())
        bar->setCloseAllowed(enable);
}

void cVoranCfgFrame::activationChanged(bool active)
{
    keelson::cCommandFrame::activationChanged(active);
    if (active && m_cfg && m_cfg->readResult() != voran::eFilerError::None)
        m_closeTimer.start();
}

} // namespace zek::cfgedit
