#include "plugins/config_editor/tree/tree_view.h"

#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/cell_form.h"
#include "plugins/config_editor/cells/grid_section.h"
#include "plugins/config_editor/cells/voran_grid_wnd.h"
#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/frame/editor_commands.h"
#include "plugins/config_editor/tree/asking_selection_model.h"
#include "plugins/config_editor/tree/tree_nodes.h"
#include "plugins/config_editor/views/base/view_table.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"

#include "config_model/functions/all_functions.h"
#include "config_model/rules/user_settings.h"
#include "config_model/voran_cfg.h"
#include "console_framework/ui/dialogs/delay_dlg.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/ui/in_place_edit.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zek::cfgedit {

namespace {

constexpr int maxLabelLength = 10;

/// Labels are edited in a box that takes at most ten characters; a new label is taken once the edit has ended.
class LabelDelegate : public InPlaceEditDelegate {
public:
    using InPlaceEditDelegate::InPlaceEditDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setObjectName("labelEditor");
            line->setMaxLength(maxLabelLength);
        }
        return editor;
    }
};

/// The width that shows the labels of a tree's first `levels` levels whole, with their indentation.
int labelsWidth(const QTreeView& view, int levels)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    const int iconSide = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(iconSide, iconSide);
    const int rootSteps = view.rootIsDecorated() ? 1 : 0;
    int widest = 0;
    const auto measure = [&](const auto& self, const QModelIndex& parent, int depth) -> void {
        if (depth >= levels)
            return;
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            const int label = view.itemDelegateForIndex(index)->sizeHint(option, index).width();
            widest = std::max(widest, view.indentation() * (depth + rootSteps) + label);
            self(self, index, depth + 1);
        }
    };
    measure(measure, {}, 0);
    return widest + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
}

} // namespace

cVoranTreeView::cVoranTreeView()
    : m_elementCaption(new QLabel("Element Tree", this)), m_channelCaption(new QLabel("Channel Tree", this)),
      m_settingsVersion(voran::SettingVersionLimit())
{
    setObjectName("configurationTree");
    m_elementCaption->setObjectName("elementCaption");
    m_channelCaption->setObjectName("channelCaption");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_elementCaption);
    layout->addWidget(m_channelCaption);
    makeTree(m_channel, "channelTree");
    makeTree(m_element, "elementTree");
    layout->addWidget(m_channel.view, 1);
    layout->addWidget(m_element.view, 1);
    m_channel.view->hide();
    m_channelCaption->hide();
}

cVoranTreeView::~cVoranTreeView() = default;

void cVoranTreeView::makeTree(Parts& tree, const QString& objectName)
{
    const Which which = &tree == &m_element ? Which::Element : Which::Channel;
    tree.view = new QTreeView(this);
    tree.view->setObjectName(objectName);
    tree.view->setHeaderHidden(true);
    // A label wider than the pane scrolls sideways rather than being cut short.
    tree.view->header()->setStretchLastSection(false);
    tree.view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree.view->setTextElideMode(Qt::ElideNone);
    tree.view->setUniformRowHeights(true);
    tree.view->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree.view->setItemDelegate(new LabelDelegate(tree.view));
    tree.view->setContextMenuPolicy(Qt::CustomContextMenu);
    tree.model = new QStandardItemModel(this);
    tree.view->setModel(tree.model);
    tree.selection = new AskingSelectionModel(
        tree.model, [this, which](const QModelIndex&) { return beforeSelectionChange(which); });
    tree.view->setSelectionModel(tree.selection);
    tree.view->installEventFilter(this);
    connect(tree.selection, &QItemSelectionModel::currentChanged, this,
            [this, which](const QModelIndex& index) { afterSelectionChange(which, index); });
    connect(tree.model, &QStandardItemModel::itemChanged, this, &cVoranTreeView::labelEdited);
    connect(tree.view, &QWidget::customContextMenuRequested, this, &cVoranTreeView::showContextMenu);
}

cVoranCfgFrame* cVoranTreeView::frame() const
{
    return qobject_cast<cVoranCfgFrame*>(GetParentFrame());
}

void cVoranTreeView::OnInitialUpdate()
{
    cVoranCfgFrame* editor = frame();
    if (!editor)
        return;
    keelson::cDelayDlg wait("Voran Configuration Edit", "Reading Configuration File ...", this);
    voran::CVoranCfg* cfg = editor->GetpVoranCfg();
    if (!cfg || cfg->readResult() != voran::eFilerError::None)
        return;
    m_cfg = cfg;
    RefreshSupport(cfg->identification.settingsVersion);
    buildTrees();
    // Down to the nodes of the function classes, which hold the longest fixed labels.
    const QMargins margins = layout()->contentsMargins();
    editor->FitTreeWidth(std::max(labelsWidth(*m_element.view, 3), labelsWidth(*m_channel.view, 2)) + margins.left() +
                         margins.right());
    wait.EndDialog();
    if (m_element.identification)
        m_element.view->setCurrentIndex(m_element.identification->index());
}

QStandardItem* cVoranTreeView::selectedNode(Which tree) const
{
    const Parts& chosen = parts(tree);
    return chosen.model->itemFromIndex(chosen.selection->currentIndex());
}

QStandardItem* cVoranTreeView::selectedNode() const
{
    return selectedNode(m_current);
}

voran::cVoranDspCfg* cVoranTreeView::GetSelectedChannelGroup() const
{
    if (!showingElementTree())
        return nullptr;
    for (QStandardItem* item = selectedNode(); item; item = item->parent()) {
        if (auto* group = dynamic_cast<voran::cVoranDspCfg*>(node::objectOf(item)))
            return group;
    }
    return nullptr;
}

voran::CElementName* cVoranTreeView::GetSelectedElement() const
{
    if (!showingElementTree())
        return nullptr;
    for (QStandardItem* item = selectedNode(); item; item = item->parent()) {
        auto* element = dynamic_cast<voran::CElementName*>(node::objectOf(item));
        if (element && element != &frame()->DummyElement() && element->GetParent())
            return element;
    }
    return nullptr;
}

// Selection: before the node changes, the view gives up its object, storing its edits; it may refuse.

bool cVoranTreeView::beforeSelectionChange(Which /*tree*/)
{
    if (m_reselecting || m_labelling)
        return true;
    return ReleaseCurrent();
}

void cVoranTreeView::noteRelease(ChangeFlags changed, voran::CFiler* previous)
{
    // Only a stored function that moved needs its nodes again; a view may have destroyed what it gave up.
    m_changed |= changed;
    if (previous && (changed & change::refiling))
        m_previous = previous;
}

voran::CPhasor* cVoranTreeView::livingFunction(const voran::CFiler* object) const
{
    if (!object || !m_cfg)
        return nullptr;
    for (int index = 0; index < voran::maxChannelGroups; ++index) {
        for (const auto& function : m_cfg->channelGroup(index).functions()) {
            if (function.get() == object)
                return function.get();
        }
    }
    return nullptr;
}

void cVoranTreeView::commitPending()
{
    voran::CPhasor* function = livingFunction(m_previous);
    const bool moved = function && (m_changed & change::refiling);
    m_changed = 0;
    m_previous = nullptr;
    if (!moved)
        return;
    m_reselecting = true;
    removeFunction(*function, nullptr, nullptr);
    QStandardItem* channelNode = nullptr;
    QStandardItem* elementTreeNode = addFunction(*function, &channelNode);
    m_reselecting = false;
    if (QStandardItem* item = m_current == Which::Element ? elementTreeNode : channelNode)
        current().view->scrollTo(item->index());
}

void cVoranTreeView::afterSelectionChange(Which tree, const QModelIndex& index)
{
    if (tree != m_current || m_labelling)
        return;
    commitPending();
    showNode(current().model->itemFromIndex(index));
}

void cVoranTreeView::ReselectCurrent()
{
    // Giving the view its object back makes nothing: only the user's own choice of a free slot does.
    refreshView();
}

void cVoranTreeView::refreshView()
{
    commitPending();
    giveToView(node::datum(selectedNode()));
}

QPersistentModelIndex cVoranTreeView::fileReleased()
{
    if (!livingFunction(m_previous) || !(m_changed & change::refiling))
        return {};
    voran::CPhasor* function = livingFunction(m_previous);
    const QPersistentModelIndex noted = current().selection->currentIndex();
    commitPending();
    if (!noted.isValid()) {
        QStandardItem* moved =
            m_current == Which::Element ? functionNode(*function) : slotOf(*function, function->GetChannelNumber());
        if (moved)
            reselect(moved->index());
    }
    return noted;
}

void cVoranTreeView::reselect(const QPersistentModelIndex& index)
{
    if (!index.isValid())
        return;
    m_reselecting = true;
    current().view->setCurrentIndex(index);
    m_reselecting = false;
}

void cVoranTreeView::ReselectFresh()
{
    if (!ReleaseCurrent())
        return;
    commitPending();
    // Taken after the release, which may have taken the view's function out of the trees.
    showNode(selectedNode());
}

bool cVoranTreeView::ReleaseCurrent()
{
    return leftUnlessRefused([this](cFilerView& view) {
        cVoranCfgFrame* editor = frame();
        // An edit that the view has not stored yet is stored by this release.
        const bool edited = editor->CmdIsSaveEnabled();
        ChangeFlags changed = 0;
        voran::CFiler* previous = nullptr;
        if (!view.SetFiler(changed, previous, nullptr))
            return false;
        noteRelease(changed, previous);
        settleMadeOnSight(previous, edited || changed != 0);
        return true;
    });
}

bool cVoranTreeView::leftUnlessRefused(const std::function<bool(cFilerView&)>& act)
{
    cVoranCfgFrame* editor = frame();
    auto* view = editor ? qobject_cast<cFilerView*>(editor->GetRHSView()) : nullptr;
    if (!view)
        return true;
    const QPointer<QWidget> typing = QApplication::focusWidget();
    if (holdsRefused(*view) || !act(*view))
        return false;
    if (typing && typing->isVisible() && !QApplication::focusWidget())
        typing->setFocus();
    return true;
}

bool cVoranTreeView::holdsRefused(cFilerView& view)
{
    // A field that is being typed into is left first, as a click elsewhere would leave it, so that a value it
    // cannot take is said, and kept for the user to mend, before a command or a close works on the view.
    const QPointer<QWidget> typing = QApplication::focusWidget();
    if (typing && view.isAncestorOf(typing) && !inPlaceEditorOf(typing))
        typing->clearFocus();
    // A cell that shows a typing its field refused keeps the view, as a refused control of a form does.
    for (cVoranGridWnd* grid : view.findChildren<cVoranGridWnd*>()) {
        if (grid->isVisible() && grid->HoldsRefused())
            return true;
    }
    auto* rhs = dynamic_cast<cVoranRHSView*>(&view);
    auto* form = dynamic_cast<CellForm*>(&view);
    voran::CFiler* model = rhs ? (rhs->GetpReplicaCfg() ? rhs->GetpReplicaCfg() : rhs->object()) : nullptr;
    return form && model && rhs->section() && rhs->section()->HoldsRefused(*model, *form);
}

bool cVoranTreeView::holdsRefusedEdit()
{
    return !leftUnlessRefused([](cFilerView&) { return true; });
}

void cVoranTreeView::settleMadeOnSight(const voran::CFiler* released, bool edited)
{
    if (!m_madeOnSight || released != m_madeOnSight)
        return;
    if (edited)
        keepMadeOnSight();
    else
        dropMadeOnSight();
}

void cVoranTreeView::keepMadeOnSight()
{
    if (!m_madeOnSight || !m_cfg)
        return;
    voran::CFiler* kept = std::exchange(m_madeOnSight, nullptr);
    // Only now is the trend the configuration's, and the element tree shows it.
    if (m_cfg->trend && kept == &*m_cfg->trend && !m_element.trend) {
        m_element.trend = node::makeItem("Trend", NodeObject::of(kept));
        m_element.model->appendRow(m_element.trend);
    }
}

void cVoranTreeView::dropMadeOnSight()
{
    voran::CFiler* made = std::exchange(m_madeOnSight, nullptr);
    if (!made || !m_cfg)
        return;
    if (m_cfg->trend && made == &*m_cfg->trend) {
        if (m_channel.trend)
            node::setDatum(m_channel.trend, {});
        m_cfg->trend.reset();
        return;
    }
    if (voran::CPhasor* function = livingFunction(made)) {
        m_labelling = true;
        removeFunction(*function, nullptr, nullptr);
        m_labelling = false;
        if (voran::cVoranDspCfg* group = function->GetParent())
            group->Remove(*function);
    }
}

NodeObject cVoranTreeView::createForEmptyNode(QStandardItem* item)
{
    QStandardItem* parent = item->parent();
    QStandardItem* grandparent = parent ? parent->parent() : nullptr;
    // A free channel slot of the channel tree makes a function of its class in that place.
    if (m_current == Which::Channel && parent && grandparent && parent->data(node::SlotClassRole).isValid()) {
        auto* group = dynamic_cast<voran::cVoranDspCfg*>(node::objectOf(grandparent));
        const auto cfgClass = voran::eVoranCfgClass(parent->data(node::SlotClassRole).toInt());
        const int slot = item->data(node::SlotIndexRole).toInt();
        if (!group || !m_cfg->IsClassSupported(cfgClass))
            return {};
        if (cfgClass == voran::FrequencyClass) {
            if (group->GetIndexedPhasorAddress(voran::FrequencyClass, slot))
                return {};
            auto frequency = std::make_unique<voran::CFrequencyCfg>(group);
            frequency->SetParent_Element_Flags(group, nullptr, voran::type_mask::frequency);
            frequency->SetChannelNumber(slot + 1);
            voran::CPhasor& placed = group->Add(std::move(frequency));
            m_labelling = true;
            addFunction(placed, nullptr);
            m_labelling = false;
            // Looking at the slot changes nothing: the frequency counts once its view stores an edit.
            m_madeOnSight = &placed;
            return NodeObject::of(&placed);
        }
        std::unique_ptr<voran::CFiler> made = voran::classTable[std::size_t(cfgClass)].create();
        auto* function = dynamic_cast<voran::CPhasor*>(made.get());
        if (!function)
            return {};
        made.release();
        std::unique_ptr<voran::CPhasor> owned(function);
        owned->SetParent_Element_Flags(group, nullptr, 0);
        owned->SetChannelNumber(slot + 1);
        if (cfgClass != voran::AnalogInputClass && cfgClass != voran::SummationClass &&
            cfgClass != voran::SequenceClass)
            owned->SetTypesEntry(voran::CapacityRules::LookupType(owned->GetTypeMask()));
        voran::CPhasor& placed = group->Add(std::move(owned));
        m_labelling = true;
        addFunction(placed, nullptr);
        // The slot is named once the view has given the function an element and a type.
        item->setText(slotLabel(*group, cfgClass, slot));
        m_labelling = false;
        return NodeObject::of(&placed);
    }
    // The channel tree's Trend stands for a trend that the configuration does not have yet. Looking at it changes
    // nothing the user made: the trend is kept, and shown in the element tree, once its view stores an edit.
    if (!parent && item == m_channel.trend && m_cfg->IsClassSupported(voran::TrendClass) && !m_cfg->trend) {
        m_cfg->trend.emplace();
        m_madeOnSight = &*m_cfg->trend;
        node::setDatum(m_channel.trend, NodeObject::of(&*m_cfg->trend));
        return NodeObject::of(&*m_cfg->trend);
    }
    return {};
}

void cVoranTreeView::showNode(QStandardItem* item)
{
    cVoranCfgFrame* editor = frame();
    if (!item || !editor || !m_cfg)
        return;
    NodeObject object = node::datum(item);
    if (object.empty())
        object = createForEmptyNode(item);
    giveToView(object);
}

void cVoranTreeView::giveToView(const NodeObject& object)
{
    cVoranCfgFrame* editor = frame();
    const ViewEntry* entry = nullptr;
    bool table = true;
    if (object.object && object.object->GetClass() != voran::ElementClass) {
        entry = viewFor(voran::eVoranCfgClass(object.object->GetClass()));
        table = entry == nullptr;
    }
    if (table)
        entry = tableView();
    if (!entry) {
        return;
    }
    keelson::PaneView* present = editor->GetRHSView();
    if (!present || !entry->isInstance(*present) || table) {
        if (!present || !entry->isInstance(*present))
            editor->ReplaceRHSView(entry->make);
    }
    auto* view = qobject_cast<cFilerView*>(editor->GetRHSView());
    if (!view) {
        prompts::show({.text = table ? "Windows failed to display VoranGridView" : "Windows failed to display View",
                       .icon = prompts::Icon::Error});
        return;
    }
    ChangeFlags changed = 0;
    voran::CFiler* previous = nullptr;
    view->SetNode(changed, previous, object);
    m_changed |= changed;
}

bool cVoranTreeView::SwitchTrees()
{
    // The node of the same object, or of the same role, is selected in the tree that comes to the front.
    QStandardItem* item = selectedNode();
    const Which leaving = m_current;
    const Which coming = leaving == Which::Element ? Which::Channel : Which::Element;
    m_current = coming;
    QStandardItem* partner = counterpartIn(coming, item);
    m_current = leaving;
    if (partner) {
        m_reselecting = true;
        parts(coming).view->setCurrentIndex(partner->index());
        m_reselecting = false;
    }
    m_current = coming;
    m_elementCaption->setVisible(coming == Which::Element);
    m_channelCaption->setVisible(coming == Which::Channel);
    parts(coming).view->show();
    parts(leaving).view->hide();
    // Showing a tree makes nothing: a free slot that it had selected stays free.
    refreshView();
    return coming == Which::Channel;
}

QStandardItem* cVoranTreeView::counterpartIn(Which tree, QStandardItem* item)
{
    const Parts& from = parts(tree == Which::Element ? Which::Channel : Which::Element);
    const Parts& to = parts(tree);
    for (; item; item = item->parent()) {
        if (item == from.identification)
            return to.identification;
        if (item == from.limits)
            return to.limits;
        if (item == from.storageAlarms)
            return to.storageAlarms;
        if (item == from.meterGroups)
            return to.meterGroups;
        if (item == from.trend)
            return to.trend;
        if (item == from.pmu || item == from.cdr)
            return nullptr;
        for (std::size_t index = 0; index < m_groups.size(); ++index) {
            const GroupBlock& block = m_groups[index];
            if (item == block.elementNode || item == block.channelNode)
                return tree == Which::Element ? block.elementNode : block.channelNode;
        }
        voran::CFiler* object = node::objectOf(item);
        if (auto* group = dynamic_cast<voran::CMeterGroup*>(object))
            return node::childWith(to.meterGroups, group);
        if (auto* function = dynamic_cast<voran::CPhasor*>(object); function && function->IsValidChannel()) {
            if (tree == Which::Element)
                return functionNode(*function);
            return slotOf(*function, function->GetChannelNumber());
        }
    }
    return nullptr;
}

void cVoranTreeView::SelectNodes(QStandardItem* elementTreeNode, QStandardItem* channelNode)
{
    QStandardItem* item = m_current == Which::Element ? elementTreeNode : channelNode;
    if (!item)
        return;
    current().view->scrollTo(item->index());
    current().view->setCurrentIndex(item->index());
}

void cVoranTreeView::EnableTrees(bool enable)
{
    m_element.view->setEnabled(enable);
    m_channel.view->setEnabled(enable);
}

// Keys, context menu and renaming.

bool cVoranTreeView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != m_element.view && watched != m_channel.view) ||
        isEditingInPlace(*static_cast<QTreeView*>(watched)))
        return cFilerView::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Minus) {
        if (QStandardItem* item = selectedNode(); item && item->parent())
            current().view->setCurrentIndex(item->parent()->index());
        return true;
    }
    if (key->key() == Qt::Key_Delete) {
        deletePressed();
        return true;
    }
    return cFilerView::eventFilter(watched, event);
}

void cVoranTreeView::deletePressed()
{
    cVoranCfgFrame* editor = frame();
    QStandardItem* item = selectedNode();
    if (!editor || !item)
        return;
    voran::CFiler* object = node::objectOf(item);
    if (auto* function = dynamic_cast<voran::CPhasor*>(object)) {
        if (function->functionClass() == voran::FrequencyClass)
            editor->runCommand(EditorCommand::DeleteFrequency);
        else
            editor->OnDeletephasor(function->functionClass());
        return;
    }
    if (dynamic_cast<voran::CElementName*>(object))
        editor->runCommand(EditorCommand::DeleteElement);
    else if (dynamic_cast<voran::CMeterGroup*>(object))
        editor->runCommand(EditorCommand::DeleteMeterGroup);
    else if (dynamic_cast<voran::cTrend*>(object))
        editor->runCommand(EditorCommand::DeleteTrend);
    else
        prompts::beep();
}

void cVoranTreeView::showContextMenu(const QPoint& position)
{
    CommandRouter* router = CommandRouter::of(this);
    if (!router)
        return;
    QMenu menu(this);
    populateObjectMenu(*router, &menu, ObjectMenu::Tree);
    router->updateActions();
    QTreeView* tree = current().view;
    const QPoint at = position.isNull() ? QPoint(5, 5) : position;
    menu.exec(tree->viewport()->mapToGlobal(at));
}

bool cVoranTreeView::isEditingLabel() const
{
    return isEditingInPlace(*parts(m_current).view);
}

void cVoranTreeView::renameInPlace()
{
    QStandardItem* item = selectedNode();
    if (!item)
        return;
    voran::CFiler* object = node::objectOf(item);
    auto* element = dynamic_cast<voran::CElementName*>(object);
    auto* group = dynamic_cast<voran::CMeterGroup*>(object);
    if (element && element->GetName().compare("Frequency", Qt::CaseInsensitive) == 0)
        return;
    if (!element && !group)
        return;
    m_labelling = true;
    item->setEditable(true);
    if (group)
        item->setText(group->name);
    m_labelling = false;
    current().view->edit(item->index());
}

void cVoranTreeView::labelEdited(QStandardItem* item)
{
    if (m_labelling || !item || !frame())
        return;
    voran::CFiler* object = node::objectOf(item);
    const QString typed = item->text().left(maxLabelLength);
    const auto refuse = [&](const QString& message, const QString& oldName) {
        prompts::show({.text = message, .icon = prompts::Icon::Warning});
        m_labelling = true;
        item->setText(oldName);
        m_labelling = false;
    };
    // The model also reports changes of a node's look; only a new label is a rename.
    if (auto* element = dynamic_cast<voran::CElementName*>(object); element && item->text() == element->GetName())
        return;
    if (auto* group = dynamic_cast<voran::CMeterGroup*>(object); group && item->text() == group->name)
        return;
    // The file keeps names in the Western character set: another character would be written as "?", and two such
    // names would become one.
    if (!typed.isEmpty() && !fitsAnsi(typed)) {
        const voran::CFiler* named = object;
        const auto* element = dynamic_cast<const voran::CElementName*>(named);
        const auto* meterGroup = dynamic_cast<const voran::CMeterGroup*>(named);
        if (element || meterGroup) {
            refuse(unwritableNameMessage(typed), element ? element->GetName() : meterGroup->name);
            return;
        }
    }
    if (auto* element = dynamic_cast<voran::CElementName*>(object)) {
        const QString candidate = typed.isEmpty() ? element->GetName() : typed;
        if (!typed.isEmpty())
            frame()->SetItemChanged(change::value);
        voran::cVoranDspCfg* group = element->GetParent();
        if (group && group->VerifyElementNamed(candidate, element)) {
            refuse(QString("An element named\"%1\" already exists; please choose another name.").arg(candidate),
                   element->GetName());
            return;
        }
        element->SetName(candidate);
        m_labelling = true;
        item->setText(candidate);
        m_labelling = false;
        // The functions' labels carry the element's name.
        if (group) {
            for (const auto& function : group->functions()) {
                if (function->element() == element)
                    UpdateChannelLabel(*function, *function);
            }
        }
    } else if (auto* meterGroup = dynamic_cast<voran::CMeterGroup*>(object)) {
        const QString candidate = typed.isEmpty() ? meterGroup->name : typed;
        if (!typed.isEmpty())
            frame()->SetItemChanged(change::value);
        if (m_cfg->VerifyMeterGroupNamed(candidate, meterGroup)) {
            refuse(QString("A Meter Group named\"%1\" already exists; please choose another name.").arg(candidate),
                   meterGroup->name);
            return;
        }
        meterGroup->name = candidate;
        m_labelling = true;
        for (Parts* tree : {&m_element, &m_channel}) {
            if (QStandardItem* other = node::childWith(tree->meterGroups, meterGroup))
                other->setText(candidate);
        }
        m_labelling = false;
    }
    // The view on the right shows the name too: it is shown afresh, as when its node is chosen again.
    if (item == selectedNode())
        ReselectFresh();
}

void cVoranTreeView::resizeEvent(QResizeEvent* event)
{
    cFilerView::resizeEvent(event);
    if (cVoranCfgFrame* editor = frame())
        editor->SetLHSSize(width());
}

} // namespace zek::cfgedit
