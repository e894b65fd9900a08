#include "console/main_menu/main_menu_lhs_view.h"

#include "console/bridgedeck_frame.h"
#include "console/commands.h"
#include "console/devices/select_ied_child.h"
#include "console/links/comm_versions.h"
#include "console/main_menu/main_menu_frame.h"
#include "console/system_doc.h"
#include "console_framework/ui/dialogs/verify_dlg.h"
#include "platform/core/prompts.h"
#include "platform/ui/form.h"
#include "platform/ui/tree_control.h"

#include <QVBoxLayout>

namespace zek::bridgedeck {

using namespace keelson;

namespace {

constexpr int rowHeight = 30;
constexpr int indentation = 8;

bool isOffered(PlugIn plugIn, int model, bool connected)
{
    if (plugIn == PlugIn::RecordMgr)
        return true;
    if (model == CooperativeGroup)
        return connected && plugIn == PlugIn::UtilityMgr;
    if (plugIn == PlugIn::TrendMgr || plugIn == PlugIn::ConfigMgr)
        return true;
    if (plugIn != PlugIn::CDRMgr)
        return connected;
    if (connected)
        return cSystemDoc::get().GetCommVersion() >= comm_version::FirstR3;
    return model != R2With18Channels && model != R2With36Channels;
}

} // namespace

cMainMenuLHSView::cMainMenuLHSView()
{
    auto* tree = named<TreeControl>("managers");
    tree->setFrameShape(QFrame::NoFrame);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setIndentation(indentation);
    connect(tree, &TreeControl::itemOpened, this, &cMainMenuLHSView::openItem);

    auto* root = new QTreeWidgetItem(tree, QStringList(productTitle));
    root->setSizeHint(0, {0, rowHeight});
    TreeControl::setBold(*root, true);
    for (const Manager& manager : managers()) {
        if (!cSystemDoc::get().hasPlugIn(manager.plugIn))
            continue;
        auto* item = new QTreeWidgetItem(root, QStringList(manager.command.text));
        item->setIcon(0, suiteIcon(manager.command.icon));
        item->setStatusTip(0, manager.command.prompt);
        m_items[manager.plugIn] = item;
    }
    root->setExpanded(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(tree);
}

void cMainMenuLHSView::OnInitialUpdate()
{
    cSystemDoc::SetMainMenuFrame(GetParentFrame());
    RefreshTree(false);
}

void cMainMenuLHSView::RefreshTree(bool connected)
{
    const int model = cSystemDoc::get().GetcIEDDef().generation;
    for (const auto& [plugIn, item] : m_items)
        TreeControl::setGreyed(*item, !isOffered(plugIn, model, connected));
}

void cMainMenuLHSView::openItem(const QTreeWidgetItem* item)
{
    const auto found = std::ranges::find_if(m_items, [item](const auto& entry) { return entry.second == item; });
    if (found != m_items.end() && !TreeControl::isGreyed(*item))
        launch(found->first);
}

void cMainMenuLHSView::launch(PlugIn plugIn)
{
    cSystemDoc& document = cSystemDoc::get();
    const cMainMenuFrame& frame = cMainMenuFrame::of(*this);
    if (document.GetCurrentIED().isEmpty()) {
        cVerifyDlg("You must select an IED first", "Woops", {}, window()).DoModal();
        frame.mainWindow().SetStatusText("Please select an IED");
        return;
    }

    const cSelectIEDChild::Busy busy(frame.deviceList());
    const prompts::WaitCursor waitCursor;
    if (plugIn == PlugIn::ConfigMgr)
        document.LaunchConfigMgr(0);
    else
        document.launch(plugIn);
    frame.deviceList().showCurrentDevice();
}

} // namespace zek::bridgedeck
