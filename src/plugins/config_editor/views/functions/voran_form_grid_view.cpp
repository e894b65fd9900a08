#include "plugins/config_editor/views/functions/voran_form_grid_view.h"

#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/reference/grid_ref_element_name.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/editor_host.h"
#include "plugins/config_editor/frame/editor_tree.h"
#include "plugins/config_editor/views/sections/grid_styling.h"

#include "config_model/voran_cfg.h"
#include "platform/core/prompts.h"
#include "platform/ui/grid_model.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <set>

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr char elementMember[] = "ELEMENT";

/// What the user types into the channel box is at most 10 characters long; the box still shows the whole
/// "<undefined>" of a function without a channel.
class ChannelTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& /*position*/) const override
    {
        return text.size() <= cVoranFormGridView::channelLength || text == undefinedChannel ? Acceptable : Invalid;
    }

private:
    static constexpr char undefinedChannel[] = "<undefined>";
};
} // namespace

cVoranFormGridView::cVoranFormGridView(bool withGrid)
{
    if (withGrid) {
        m_grid = new cVoranGridWnd(this);
        // The section writes its own captions into the grid.
        m_grid->setHeadersShown(false, false);
    }
}

cVoranFormGridView::~cVoranFormGridView() = default;

void cVoranFormGridView::buildForm(const QString& title, const std::vector<FormRow>& rows, const QString& gridCaption)
{
    buildFunctionForm(*this, title, rows, m_grid, gridCaption);
    layoutElementAndChannel();
}

CFiler* cVoranFormGridView::cellContext() const
{
    return const_cast<cVoranFormGridView*>(this)->GetpReplicaCfg();
}

void cVoranFormGridView::itemChanged(unsigned bits)
{
    if (EditorHost* host = editor())
        host->SetItemChanged(bits);
}

void cVoranFormGridView::OnFieldKillFocus(int controlId)
{
    // The form's controls, Save and the tree follow the base's update; the block cells below are this view's own.
    cVoranRHSView::OnFieldKillFocus(controlId);
    CFiler* replica = object() ? GetpReplicaCfg() : nullptr;
    cGridEntry* entry = section() ? section()->FindByControl(controlId) : nullptr;
    if (!replica || !entry)
        return;
    if (m_grid) {
        std::set<const cGridEntry*> refreshed{entry};
        refreshLinkedCells(*entry, *replica, refreshed);
    }
    updateShowUnits();
}

void cVoranFormGridView::refreshMembers(const QStringList& members)
{
    CFiler* replica = GetpReplicaCfg();
    if (!section() || !replica)
        return;
    std::set<const cGridEntry*> refreshed;
    for (const auto& entry : section()->entries()) {
        if (!members.contains(entry->member().key()))
            continue;
        int row = 0;
        int column = 0;
        if (section()->LocateEntry(*entry, *this, row, column))
            UpdateLinkedEntry(*entry, *replica);
        else if (m_grid && (row != 0 || column != 0) && refreshed.insert(entry.get()).second)
            section()->fillCell(*replica, *entry, m_grid->cells(), row, column);
        if (m_grid)
            refreshLinkedCells(*entry, *replica, refreshed);
    }
}

void cVoranFormGridView::refreshLinkedCells(const cGridEntry& entry, CFiler& replica,
                                            std::set<const cGridEntry*>& refreshed)
{
    GridModel& cells = m_grid->cells();
    for (cGridEntry* linked : entry.linkedEntries()) {
        if (!refreshed.insert(linked).second)
            continue;
        int row = 0;
        int column = 0;
        // Entries shown in a control were refreshed with the control; only block cells are left.
        if (section()->LocateEntry(*linked, *this, row, column) || (row == 0 && column == 0))
            continue;
        const QString before = cells.value(row, column);
        section()->fillCell(replica, *linked, cells, row, column);
        if (cells.value(row, column) != before)
            refreshLinkedCells(*linked, replica, refreshed);
    }
}

void cVoranFormGridView::OnGridCellChanged(const cGridElement* /*link*/, const QString& /*text*/)
{
    if (EditorHost* host = editor())
        host->CmdEnableSave(true);
}

bool cVoranFormGridView::showingChannelTree() const
{
    const EditorHost* host = editor();
    return !(host && host->tree() && host->tree()->showingElementTree());
}

void cVoranFormGridView::showSwitched(int id, bool asBox)
{
    auto* box = findChild<QComboBox*>(QString("box%1").arg(id));
    auto* label = findChild<QLabel*>(QString("label%1").arg(id));
    if (!box || !label)
        return;
    QWidget* shown = asBox ? static_cast<QWidget*>(box) : label;
    QWidget* hidden = asBox ? static_cast<QWidget*>(label) : box;
    const QString text = controlText(id);
    hidden->setProperty(controlIdProperty, 0);
    hidden->hide();
    shown->setProperty(controlIdProperty, id);
    shown->show();
    if (asBox)
        box->setCurrentText(text);
    else
        label->setText(text);
}

bool cVoranFormGridView::layoutElementAndChannel()
{
    const bool channelTree = showingChannelTree();
    if (m_laidOut && channelTree == m_laidOutForChannelTree)
        return false;
    // In the channel tree the slot gives the channel and the element is chosen; in the element tree the other way.
    showSwitched(elementControl, channelTree);
    showSwitched(channelControl, !channelTree);
    if (auto* channel = findChild<QComboBox*>(QString("box%1").arg(channelControl));
        channel && !channel->lineEdit()->validator())
        channel->lineEdit()->setValidator(new ChannelTextValidator(channel->lineEdit()));
    m_laidOutForChannelTree = channelTree;
    m_laidOut = true;
    return true;
}

void cVoranFormGridView::AfterSave()
{
    auto* box = qobject_cast<QComboBox*>(controlById(elementControl));
    const CPhasor* shown = function();
    if (!box || !shown)
        return;
    const QString name = shown->element() ? shown->GetElementName() : QString();
    if (box->findText(name, Qt::MatchExactly) < 0)
        box->addItem(name);
}

void cVoranFormGridView::OnInitialUpdate()
{
    cPhasorView::OnInitialUpdate();
    EditorHost* host = editor();
    if (m_grid && host)
        shareEditorStyles(*m_grid, *host);
    if (auto* description = qobject_cast<QLineEdit*>(controlById(descriptionControl)))
        description->setMaxLength(descriptionLength);
    setInitialised();
    layoutElementAndChannel();
    if (object())
        RefreshControls();
    updateShowUnits();
    const CPhasor* shown = function();
    if (configuration() && shown)
        EnableControls(configuration()->IsClassSupported(shown->functionClass()));
    if (host)
        host->CmdEnableSave(false);
}

void cVoranFormGridView::updateShowUnits()
{
    EditorHost* host = editor();
    if (!host)
        return;
    const auto* replica = dynamic_cast<const CPhasor*>(GetpReplicaCfg());
    host->CmdEnableShowUnits(replica && object() && replica->GetpScale().has_value());
}

bool cVoranFormGridView::SetFiler(ChangeFlags& changed, CFiler*& previous, CFiler* newObject)
{
    changed = 0;
    previous = object();
    if (newObject && newObject == object()) {
        // The other tree may show the same function: its element or its channel is chosen now.
        if (isInitialised() && layoutElementAndChannel())
            RefreshControls();
        return true;
    }
    // Where the user was in the grid; the next function is shown with the same cell current.
    const QModelIndex keptCell = m_grid ? m_grid->currentIndex() : QModelIndex();
    const int keptRow = keptCell.isValid() ? keptCell.row() : -1;
    const int keptColumn = keptCell.isValid() ? keptCell.column() : -1;
    SyncUnits();
    if (DiscardIncomplete() && !SaveData(changed))
        return false;
    // A function that was dropped is no longer there to report.
    previous = object();

    setObject(newObject);
    // Laid out first, so that the element box is filled with its choices.
    if (isInitialised())
        layoutElementAndChannel();
    if (newObject) {
        if (EditorHost* host = editor())
            setSection(host->FindGridSectionByClass(eVoranCfgClass(newObject->GetClass())));
        SyncUnits();
        CopyFilerToReplica();
        if (isInitialised()) {
            RefreshControls();
            restoreCurrentCell(keptRow, keptColumn);
        }
    }
    // With nothing shown there are no values to show in other units.
    updateShowUnits();
    if (EditorHost* host = editor())
        host->CmdEnableSave(false);
    return true;
}

void cVoranFormGridView::restoreCurrentCell(int row, int column)
{
    if (!m_grid || row < 0 || column < 0)
        return;
    const GridModel& cells = m_grid->cells();
    // Never onto the captions that stay in view; within the rows and columns the new function has.
    row = std::min(std::max(row, m_grid->frozenRows()), cells.rowCount() - 1);
    column = std::min(std::max(column, m_grid->frozenColumns()), cells.columnCount() - 1);
    if (row < 0 || column < 0)
        return;
    m_grid->setCurrentIndex(cells.index(row, column));
}

bool cVoranFormGridView::SaveData(ChangeFlags& changed)
{
    changed = 0;
    CFiler* shownObject = object();
    EditorHost* host = editor();
    if (!shownObject || !section())
        return false;
    if (host) {
        if (shownObject->GetClass() == FaultLocatorClass)
            host->CmdForcePrimaryUnits();
        else
            host->CmdForceSecondaryUnits();
    }

    auto* shown = dynamic_cast<CPhasor*>(shownObject);
    auto* replica = dynamic_cast<CPhasor*>(GetpReplicaCfg());
    if (shown && replica && shown->GetParent()) {
        if (shown->GetParent()->FindPhasorByName(replica->GetName(), replica->GetPhaseFlags(), shown)) {
            prompts::warn(editorText(duplicateNameMessage).arg(shown->GetName()));
            return false;
        }
    }

    unsigned result = 0;
    const bool taken = m_grid ? section()->SaveFormGrid(*shownObject, *this, m_grid->cells(), result)
                              : section()->SaveForm(*shownObject, *this, result);
    if (!taken)
        return false;
    changed = result;

    if (shown && (changed & change::refiling)) {
        if (changed & change::element) {
            if (auto* element = dynamic_cast<cGridrefElementName*>(section()->FindByMember(elementMember));
                element && replica)
                element->CommitElement(shown, *replica);
        }
        if (changed & (change::element | change::typeOrName))
            shown->UpdateType();
        if ((changed & change::channel) && shown->GetParent())
            shown->GetParent()->ModifyChannelNumber(*shown);
    }
    if (host) {
        host->SetItemChanged(changed);
        host->CmdEnableSave(false);
    }
    return true;
}

bool cVoranFormGridView::ElementSave(ChangeFlags& changed)
{
    return placeAndSave(changed, [this] { return CheckElement(); });
}

bool cVoranFormGridView::ElementAndTypeSave(ChangeFlags& changed, int typeControl)
{
    return placeAndSave(changed, [this, typeControl] { return CheckElementAndType(typeControl); });
}

bool cVoranFormGridView::placeAndSave(ChangeFlags& changed, const std::function<bool()>& canPlace)
{
    changed = 0;
    const bool channelTree = showingChannelTree();
    if (channelTree && !canPlace())
        return false;
    if (!cVoranFormGridView::SaveData(changed))
        return false;
    if (channelTree)
        AfterSave();
    return true;
}

void cVoranFormGridView::ShowUnits(bool primary)
{
    if (!section())
        return;
    const int mode = primary ? PrimaryUnits : SecondaryUnits;
    section()->SetUnitsMode(mode);
    if (CFiler* replica = object() ? GetpReplicaCfg() : nullptr) {
        if (m_grid)
            section()->ConvertFormGridUnits(*replica, *this, m_grid->cells(), mode);
        else
            section()->ConvertFormUnits(*replica, *this, mode);
    }
    afterUnitsShown(primary);
    if (m_grid)
        m_grid->fitColumnsToContents();
}

void cVoranFormGridView::EnableControls(bool enable)
{
    if (!section())
        return;
    if (m_grid) {
        section()->EnableFormControls(*this, enable);
        style::enableBase(m_grid->cells().styles(), enable);
        m_grid->viewport()->update();
    } else {
        section()->EnableControls(*this, enable);
    }
}

void cVoranFormGridView::RefreshControls()
{
    CFiler* replica = GetpReplicaCfg();
    if (!section() || !replica)
        return;
    if (m_grid) {
        m_grid->cells().setSize(0, 0);
        section()->LoadFormGrid(*replica, *this, m_grid->cells());
        m_grid->setRowHeight(0, 2 * m_grid->verticalHeader()->defaultSectionSize());
        m_grid->fitColumnsToContents();
        m_grid->viewport()->update();
    } else {
        section()->LoadForm(*replica, *this);
    }
}

void cVoranFormGridView::resizeEvent(QResizeEvent* event)
{
    cPhasorView::resizeEvent(event);
    if (m_grid)
        m_grid->fitColumnsToContents();
}

} // namespace zek::cfgedit
