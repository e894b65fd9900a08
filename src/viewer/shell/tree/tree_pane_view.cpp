// The channel tree's records: adding, listing, activating and deleting them.
#include "viewer/shell/tree/tree_pane_view.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/frame/main_tool_bar.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/tree/channel_drag.h"
#include "viewer/shell/tree/channel_listing.h"
#include "viewer/shell/tree/tree_nodes.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/template_manager.h"

#include <QScopedValueRollback>

namespace zek::sarvex {
namespace {

bool isUsable(const RecordNode* node)
{
    return node && !TreeControl::isGreyed(*node);
}

/// The icons keep their colours on a pale selection.
QPalette withPaleSelection(QPalette palette)
{
    palette.setColor(QPalette::Highlight, QColor(0xd6, 0xe4, 0xfd));
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    return palette;
}

} // namespace

CTreePaneView::CTreePaneView(CSarvexDoc& document, CMainFrame& frame) : m_document(document), m_frame(frame)
{
    setObjectName("channelTree");
    setAccessibleName("Channel list");
    setFrameShape(NoFrame);
    setIndentation(14);
    setIconSize({nodeIconSize, nodeIconSize});
    setPalette(withPaleSelection(palette()));
    setEditTriggers(NoEditTriggers);
    document.AddView(this);

    connect(this, &QTreeWidget::itemExpanded, this, &CTreePaneView::nodeExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
        if (auto* node = dynamic_cast<RecordNode*>(item))
            node->showOpen(false);
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        const auto* node = dynamic_cast<RecordNode*>(item);
        m_document.SetSelectedBrevet(isUsable(node) ? &node->record() : nullptr);
    });

    const auto hasUsableRecord = [this] { return isUsable(selectedRecordNode()); };
    handleIf(
        Command::ApplyTemplate, [this] { ApplyTemplate(); }, hasUsableRecord);
    handleIf(
        Command::SetActiveRecord, [this] { SetActiveRecord(*selectedRecordNode()); }, hasUsableRecord);
    handleIf(
        Command::DeleteRecord, [this] { deleteRecord(*selectedRecordNode()); },
        [this] { return selectedRecordNode() != nullptr; });
    handleIf(
        Command::CalculateDerivedChannels, [this] { calculateDerivedChannels(); },
        [this] { return canCalculateDerivedChannels(); });
}

CTreePaneView::~CTreePaneView()
{
    disconnect(this);
}

void CTreePaneView::OnUpdate(View*, const Hint& hint)
{
    CBrevet* const* record = hint.payload<CBrevet*>();
    if (hint.id<ViewHint>() == ViewHint::RecordOpened && record && *record)
        AddRecordNode(**record);
    else if (hint.id<ViewHint>() == ViewHint::ApplyTemplate)
        ApplyTemplate();
}

RecordNode* CTreePaneView::GetRecordNode(QTreeWidgetItem* node)
{
    while (node && node->parent())
        node = node->parent();
    return dynamic_cast<RecordNode*>(node);
}

RecordNode* CTreePaneView::selectedRecordNode() const
{
    return dynamic_cast<RecordNode*>(currentItem());
}

CBrevet* CTreePaneView::selectRecord(const QString& path)
{
    for (int index = 0; index < topLevelItemCount(); ++index) {
        RecordNode* node = GetRecordNode(topLevelItem(index));
        if (isUsable(node) && node->record().GetOriginalRecPath() == path) {
            setCurrentItem(node);
            return &node->record();
        }
    }
    return nullptr;
}

CBrevet* CTreePaneView::FindRecordByIEDName(const QString& name) const
{
    for (int index = 0; index < topLevelItemCount() && !name.isEmpty(); ++index) {
        const RecordNode* node = GetRecordNode(topLevelItem(index));
        if (isUsable(node) && equalsIgnoreCase(node->record().GetIEDName(), name))
            return &node->record();
    }
    return nullptr;
}

void CTreePaneView::AddRecordNode(CBrevet& record)
{
    if (!record.isRecordOK())
        return;

    // Another program may hand over a record of its own while a node waits for its refill.
    RecordNode* node = m_refilledNode;
    if (node && node->record().GetOriginalRecPath() == record.GetOriginalRecPath()) {
        node->setExpanded(false);
        node->setRecord(record);
    } else {
        node = new RecordNode(record);
        addTopLevelItem(node);
        ClearRecordBold();
        setBold(*node, true);
    }
    setCurrentItem(node);
    m_document.SetSelectedBrevet(&record);
    emit recordsChanged();

    const QString product = record.GetProductType();
    if (product == "KDRV")
        m_document.UpdateAllViews(nullptr, ViewHint::LineRelayAdded);
    else if (product == "SDRV" || product == "HDRV")
        record.ReadSettingsFileInfo();
}

void CTreePaneView::nodeExpanded(QTreeWidgetItem* item)
{
    auto* node = dynamic_cast<RecordNode*>(item);
    if (!isUsable(node))
        return;
    node->showOpen(true);

    CBrevet& record = node->record();
    if (!record.GetRecordOpenedFlag()) {
        record.SetRecordFlag(true);
        // Built apart from the tree, which then lays itself out once.
        QTreeWidgetItem groups;
        const bool listed = FillRecordNode(record, groups, m_document);
        node->removeChildren();
        if (!listed) {
            setBold(*node, false);
            setGreyed(*node, true);
            // Such a record answers no query.
            if (m_document.GetActiveBrevet() == &record)
                m_document.SetActiveBrevet(nullptr);
            if (m_document.GetSelectedBrevet() == &record)
                m_document.SetSelectedBrevet(nullptr);
            return;
        }
        node->addChildren(groups.takeChildren());
    }
    m_document.SetActiveBrevet(&record);
}

void CTreePaneView::ClearRecordBold()
{
    for (int index = 0; index < topLevelItemCount(); ++index)
        setBold(*topLevelItem(index), false);
}

void CTreePaneView::makeActive(RecordNode& node)
{
    m_document.SetActiveBrevet(&node.record());
    ClearRecordBold();
    setBold(node, true);
    m_document.NoteRecordIED(node.record());
}

void CTreePaneView::ApplyTemplate()
{
    RecordNode* node = GetRecordNode(currentItem());
    if (!isUsable(node))
        return;
    setCurrentItem(node);
    calculateChannelsThatTemplateNeeds();
    node->setExpanded(true);
    if (!isUsable(node))
        return;

    if (isBold(*node))
        ApplyTemplateToRecord(*node);
    else
        ActivateRecordNode(*node);
}

void CTreePaneView::ActivateRecordNode(RecordNode& node)
{
    calculateChannelsThatTemplateNeeds();
    if (!isUsable(&node))
        return;

    const QString ied = node.record().GetIEDName();
    if (equalsIgnoreCase(m_document.GetCurrentTemplate()->FindIEDName(ied), ied)) {
        ApplyTemplateToRecord(node);
    } else {
        SetActiveRecord(node);
        m_frame.GetMainToolBar()->ApplySelectedTemplate();
    }
}

void CTreePaneView::ApplyTemplateToRecord(RecordNode& node)
{
    makeActive(node);
    TemplateManager& templates = theApp().templateManager();
    if (templates.GetCurrentTemplateName() == Template::defaultName)
        templates.CreateTemplateFromRecord(&node.record());
    else
        templates.CreateViewsFromTemplate();
    m_frame.RefreshLayout();
    m_frame.postUpdateTemplateCombo();
    m_frame.ActivateTreePane();
    emit templateApplied();
}

void CTreePaneView::SetActiveRecord(RecordNode& node)
{
    makeActive(node);
    m_document.chooseTemplateFor(node.record());
    m_frame.RefreshLayout();
    m_frame.updateTemplateCombo();
    m_frame.ActivateTreePane();
}

void CTreePaneView::deleteRecord(RecordNode& node)
{
    CChannelRecInfo deleted;
    if (isUsable(&node))
        deleted.text = node.record().GetIEDName();
    const CBrevet& record = node.record();
    const bool wasActive = m_document.GetActiveBrevet() == &record;
    m_document.RemoveOpenedPath(record.GetOriginalRecPath());
    delete takeTopLevelItem(indexOfTopLevelItem(&node));
    // No view goes on showing a record that is no longer open, nor acts on it.
    m_document.forgetRecord(record);
    m_frame.GetTabbedWnd()->closeViewsOf(record, wasActive);
    // The status bar must not go on naming a record that has gone.
    showSelectedRecord();
    m_document.UpdateAllViews(this, {ViewHint::RecordDeleted, deleted});
    emit recordsChanged();
}

bool CTreePaneView::canCalculateDerivedChannels() const
{
    const RecordNode* node = selectedRecordNode();
    return isUsable(node) && node->record().isRecorder() && !node->record().IsDerivedChannelCalculated();
}

void CTreePaneView::calculateChannelsThatTemplateNeeds()
{
    if (m_document.GetCurrentTemplate()->UsesListedChannel())
        runCommand(Command::CalculateDerivedChannels);
}

void CTreePaneView::calculateDerivedChannels()
{
    RecordNode* node = selectedRecordNode();
    TemplateManager& templates = theApp().templateManager();
    const QString templateName = templates.GetCurrentTemplateName();
    {
        // The views may show the record as it is, so a new one takes its place in the node.
        const QScopedValueRollback refill(m_refilledNode, node);
        m_document.ReopenRecord(node->record().GetOriginalRecPath(), node->record().GetRecordShowName());
    }

    m_document.SetDerived(true);
    node->setExpanded(false);
    node->setExpanded(true);
    m_document.SetDerived(false);

    // Opening a record has chosen another template.
    if (!equalsIgnoreCase(templateName, Template::defaultName))
        templates.LoadTemplate(templateName);
}

} // namespace zek::sarvex
