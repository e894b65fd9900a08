// The frame's menus and the commands of its View and Edit menus.
#include "plugins/config_editor/frame/command_view.h"
#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/frame/editor_commands.h"
#include "plugins/config_editor/tree/tree_view.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "console_framework/ui/frames/help_commands.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTreeView>

namespace zek::cfgedit {

using enum EditorCommand;

void cVoranCfgFrame::createMenus(CommandRouter& router)
{
    constexpr CommandId separator = CommandRouter::separator;
    router.add(editorCommands());
    router.populate(addMenu("&File"), {PrintSettings, PrintPreview, separator, PrintModbus, PrintModbusPreview,
                                       separator, PrintDnp, PrintDnpPreview});
    router.populate(addMenu("&Edit"), {EditCopy, EditPaste, EditDelete});
    router.populate(addMenu("&View"), {ShowElementTree, ShowChannelTree, ShowTree, separator, ShowPrimaryUnits,
                                       ShowSecondaryUnits, separator, CloseConfigEdit});
    populateObjectMenu(router, addMenu("&Config"), ObjectMenu::Config);
    keelson::populateHelpMenu(router, addMenu("&Help"));
}

bool cVoranCfgFrame::unitsButtonOffersPrimary() const
{
    const cVoranCfgCommand* bar = commandBar();
    return !bar || bar->unitsText() == cVoranCfgCommand::primaryText;
}

void cVoranCfgFrame::showUnits(bool primary)
{
    // The switch re-expresses the numbers shown: a typing that a field refused is no number, and is mended first.
    if (cVoranTreeView* tree = treeView(); tree && tree->holdsRefusedEdit())
        return;
    if (cVoranRHSView* view = rhsView())
        view->ShowUnits(primary);
    if (cVoranCfgCommand* bar = commandBar())
        bar->setUnitsText(primary ? cVoranCfgCommand::secondaryText : cVoranCfgCommand::primaryText);
}

void cVoranCfgFrame::toggleUnits()
{
    showUnits(unitsButtonOffersPrimary());
}

void cVoranCfgFrame::addViewCommands()
{
    handle(
        ShowElementTree,
        [this] {
            if (!LHSIsShowingEleTree())
                SelectTree();
        },
        [this](CommandState& state) {
            state.enabled = treeVisible();
            state.checked = LHSIsShowingEleTree();
        });
    handle(
        ShowChannelTree,
        [this] {
            if (!LHSIsShowingChanTree())
                SelectTree();
        },
        [this](CommandState& state) {
            state.enabled = treeVisible();
            state.checked = LHSIsShowingChanTree();
        });
    handle(
        ShowTree, [this] { HideTree(); }, [this](CommandState& state) { state.checked = treeVisible(); });
    handle(
        ShowPrimaryUnits,
        [this] {
            if (m_showUnitsEnabled && unitsButtonOffersPrimary())
                showUnits(true);
        },
        [this](CommandState& state) {
            state.enabled = m_showUnitsEnabled && unitsButtonOffersPrimary();
            state.checked = m_showUnitsEnabled && !unitsButtonOffersPrimary();
        });
    handle(
        ShowSecondaryUnits,
        [this] {
            if (m_showUnitsEnabled && !unitsButtonOffersPrimary())
                showUnits(false);
        },
        [this](CommandState& state) {
            state.enabled = m_showUnitsEnabled && !unitsButtonOffersPrimary();
            state.checked = m_showUnitsEnabled && unitsButtonOffersPrimary();
        });
    handle(CloseConfigEdit, [this] {
        if (CanSelectTree())
            Close();
    });
    handle(ToggleUnits, [this] { toggleUnits(); });
    handle(SwitchTrees, [this] {
        if (treeVisible())
            SelectTree();
    });
    handle(ToggleTree, [this] { HideTree(); });
}

void cVoranCfgFrame::addEditCommands()
{
    // The control being edited: a label of the tree, or a field of the right-hand view.
    const auto editedControl = [this]() -> QLineEdit* {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !isAncestorOf(focus))
            return nullptr;
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            return combo->lineEdit();
        return qobject_cast<QLineEdit*>(focus);
    };
    handleIf(
        EditCopy,
        [editedControl] {
            if (QLineEdit* line = editedControl())
                line->copy();
        },
        [editedControl] { return editedControl() != nullptr; });
    handleIf(
        EditPaste,
        [editedControl] {
            if (QLineEdit* line = editedControl())
                line->paste();
        },
        [editedControl] { return editedControl() != nullptr; });
    handle(
        EditDelete,
        [this, editedControl] {
            if (QLineEdit* line = editedControl())
                line->del();
            else
                deleteSelected();
        },
        [this, editedControl](CommandState& state) {
            QString text = "&Delete\tdel";
            state.enabled = editedControl() != nullptr || canDeleteSelected(text);
            state.text = text;
        });
}

} // namespace zek::cfgedit
