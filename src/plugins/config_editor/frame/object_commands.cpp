// New, delete and rename of the configuration's objects, from the Config menu and the tree's menu.
#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/frame/editor_commands.h"
#include "plugins/config_editor/tree/tree_nodes.h"
#include "plugins/config_editor/tree/tree_view.h"
#include "plugins/config_editor/views/base/voran_rhs_view.h"
#include "plugins/config_editor/views/functions/phasor_view.h"

#include "config_model/functions/all_functions.h"
#include "config_model/voran_cfg.h"
#include "console_framework/ui/plug_in_document.h"
#include "platform/core/prompts.h"

#include <QApplication>
#include <QStandardItem>
#include <QTreeView>

namespace zek::cfgedit {

using enum EditorCommand;
using voran::eVoranCfgClass;
using Which = cVoranTreeView::Which;

namespace {

struct NewFunction {
    EditorCommand id;
    voran::TypeFlags flags;
};

constexpr std::array newFunctions{
    NewFunction{NewAnalogVabc, 0x70},
    NewFunction{NewAnalogVa, 0x10},
    NewFunction{NewAnalogVb, 0x20},
    NewFunction{NewAnalogVc, 0x40},
    NewFunction{NewAnalogIabc, 0x701},
    NewFunction{NewAnalogIa, 0x101},
    NewFunction{NewAnalogIb, 0x201},
    NewFunction{NewAnalogIc, 0x401},
    NewFunction{NewAnalogIn, 0x801},
    NewFunction{NewAnalogAcVoltage, 0x80},
    NewFunction{NewAnalogAcCurrent, 0x08000001},
    NewFunction{NewAnalogDc, 0x00400002},
    NewFunction{NewExternalInput, 0x02000007},
    NewFunction{NewSummationVabc, 0x7000},
    NewFunction{NewSummationVa, 0x1000},
    NewFunction{NewSummationVb, 0x2000},
    NewFunction{NewSummationVc, 0x4000},
    NewFunction{NewSummationIabc, 0x70001},
    NewFunction{NewSummationIa, 0x10001},
    NewFunction{NewSummationIb, 0x20001},
    NewFunction{NewSummationIc, 0x40001},
    NewFunction{NewSummationIn, 0x10000001},
    NewFunction{NewSummationAcVoltage, 0x8000},
    NewFunction{NewSummationAcCurrent, 0x80001},
    NewFunction{NewSequenceVoltage, 0x100003},
    NewFunction{NewSequenceCurrent, 0x200004},
    NewFunction{NewImpedance, 0x800005},
    NewFunction{NewWattsVars, 0x01000006},
    NewFunction{NewLogic, 0x20000008},
    NewFunction{NewFaultLocator, 0x40000009},
    NewFunction{NewPfDetector, 0x8000000A},
};

struct DeleteFunction {
    EditorCommand id;
    eVoranCfgClass cfgClass;
};

constexpr std::array deleteFunctions{
    DeleteFunction{DeleteAnalogInput, voran::AnalogInputClass},
    DeleteFunction{DeleteExternalInput, voran::ExternalInputClass},
    DeleteFunction{DeleteSummation, voran::SummationClass},
    DeleteFunction{DeleteSequence, voran::SequenceClass},
    DeleteFunction{DeleteImpedance, voran::ImpedanceClass},
    DeleteFunction{DeleteWattsVars, voran::WattsVarsClass},
    DeleteFunction{DeleteLogic, voran::LogicClass},
    DeleteFunction{DeleteFaultLocator, voran::FaultLocatorClass},
    DeleteFunction{DeletePfDetector, voran::PowerFactorClass},
};

constexpr int pmuVersion = 202;
constexpr int cdrVersion = 203;

} // namespace

voran::CFiler* cVoranCfgFrame::selectedObject() const
{
    const cVoranTreeView* view = treeView();
    return view ? node::objectOf(view->selectedNode()) : nullptr;
}

bool cVoranCfgFrame::OnUpdateNewFunction(eVoranCfgClass cfgClass) const
{
    const cVoranTreeView* view = treeView();
    return treeVisible() && m_cfg && m_cfg->IsClassSupported(cfgClass) && view->GetSelectedElement();
}

bool cVoranCfgFrame::OnUpdateDeletephasor(eVoranCfgClass cfgClass) const
{
    const cVoranTreeView* view = treeView();
    if (!treeVisible() || !view->selectedNode())
        return false;
    const auto* function = dynamic_cast<const voran::CPhasor*>(selectedObject());
    if (function && !isUnplacedShown(*function))
        return function->functionClass() == cfgClass;
    // A free slot's function that the view has not stored yet: judged by what the view holds.
    auto* phasorView = qobject_cast<cPhasorView*>(rhsView());
    const auto* replica = phasorView ? dynamic_cast<const voran::CPhasor*>(phasorView->GetpReplicaCfg()) : nullptr;
    return replica && replica->functionClass() == cfgClass && (replica->GetPhaseFlags() & ~voran::TypeFlags(0xF));
}

bool cVoranCfgFrame::isUnplacedShown(const voran::CPhasor& function) const
{
    const cVoranRHSView* rhs = rhsView();
    return !function.element() && rhs && rhs->object() == &function && qobject_cast<const cPhasorView*>(rhs);
}

bool cVoranCfgFrame::CheckPMUView() const
{
    const cVoranTreeView* view = treeView();
    return view && (const_cast<cVoranTreeView*>(view)->pmuNode(Which::Element) ||
                    const_cast<cVoranTreeView*>(view)->pmuNode(Which::Channel));
}

bool cVoranCfgFrame::CheckCDRView() const
{
    const cVoranTreeView* view = treeView();
    return view && (const_cast<cVoranTreeView*>(view)->cdrNode(Which::Element) ||
                    const_cast<cVoranTreeView*>(view)->cdrNode(Which::Channel));
}

voran::CPhasor* cVoranCfgFrame::CreateNewPhasor(voran::TypeFlags flags)
{
    cVoranTreeView* view = treeView();
    if (!view || !view->showingElementTree() || !m_cfg)
        return nullptr;
    voran::CElementName* element = view->GetSelectedElement();
    voran::cVoranDspCfg* group = element ? element->GetParent() : nullptr;
    if (!group)
        return nullptr;
    const eVoranCfgClass cfgClass = voran::CapacityRules::ClassFromFlags(flags);
    if (cfgClass < 0 || cfgClass >= voran::classCount)
        return nullptr;
    const voran::TypeFlags classMask = voran::CapacityRules::GetTypeMask(cfgClass);
    voran::CPhasor* first = nullptr;
    for (const voran::TypeFlags phase : voran::CapacityRules::phaseFlagsIn(flags & classMask)) {
        std::unique_ptr<voran::CFiler> made = voran::classTable[std::size_t(cfgClass)].create();
        auto* function = dynamic_cast<voran::CPhasor*>(made.get());
        if (!function)
            return first;
        made.release();
        std::unique_ptr<voran::CPhasor> owned(function);
        owned->SetParent_Element_Flags(group, element, phase);
        // Only the first phase is made whatever its name; a later one that another function already has is left out.
        if (first && group->FindPhasorByName(owned->GetName(), owned->GetPhaseFlags(), owned.get()))
            continue;
        voran::CPhasor& kept = group->Add(std::move(owned));
        view->AddFunction(kept);
        if (!first)
            first = &kept;
    }
    if (first) {
        SetItemChanged(change::value);
        view->AddFunctionAndSelect(*first);
        CmdEnableSave(true);
    }
    return first;
}

void cVoranCfgFrame::OnDeletephasor(eVoranCfgClass cfgClass)
{
    cVoranTreeView* view = treeView();
    if (!view || !view->selectedNode())
        return;
    auto* function = dynamic_cast<voran::CPhasor*>(selectedObject());
    if (!function)
        return;
    if (isUnplacedShown(*function)) {
        // Nothing of it is in the configuration yet: the view drops it, and the slot shows a fresh one.
        CmdEnableSave(false);
        view->ReselectFresh();
        return;
    }
    voran::cVoranDspCfg* group = function->GetParent();
    if (function->functionClass() != cfgClass || !group)
        return;
    CmdEnableSave(false);
    // The view lets go of it first, so that nothing shows a function that is gone.
    if (cVoranRHSView* rhs = rhsView(); rhs && rhs->object() == function) {
        ChangeFlags changed = 0;
        voran::CFiler* previous = nullptr;
        rhs->SetFiler(changed, previous, nullptr);
    }
    // Letting go may itself have destroyed a function that had no element.
    const auto& functions = group->functions();
    if (std::ranges::none_of(functions, [function](const auto& kept) { return kept.get() == function; })) {
        SetItemChanged(change::value);
        view->ReselectFresh();
        return;
    }
    view->RemoveFunctionAndSelect(*function);
    std::unique_ptr<voran::CPhasor> removed = group->Remove(*function);
    removed.reset();
    SetItemChanged(change::value);
    // The channel tree keeps the freed slot selected: it shows a fresh function, as choosing that slot does.
    if (node::datum(view->selectedNode()).empty())
        view->ReselectFresh();
    else
        view->refreshView();
}

void cVoranCfgFrame::addElement(bool insert)
{
    cVoranTreeView* view = treeView();
    if (!view || !view->showingElementTree())
        return;
    voran::CElementName* selected = insert ? view->GetSelectedElement() : nullptr;
    voran::cVoranDspCfg* group =
        insert ? (selected ? selected->GetParent() : nullptr) : view->GetSelectedChannelGroup();
    if (!group)
        return;
    auto element = std::make_unique<voran::CElementName>("NewElement", *group);
    if (element->GetName().isEmpty()) {
        prompts::show({.text = "Unable to create unique element name.",
                       .caption = "Creating Element ..",
                       .icon = prompts::Icon::Error});
        return;
    }
    voran::CElementName& added = insert ? group->Insert(std::move(element), selected) : group->Add(std::move(element));
    QStandardItem* item = view->addElementNode(added);
    SetItemChanged(change::value);
    if (item) {
        view->SelectNodes(item, nullptr);
        view->renameInPlace();
    }
}

void cVoranCfgFrame::deleteElement()
{
    cVoranTreeView* view = treeView();
    auto* element = dynamic_cast<voran::CElementName*>(selectedObject());
    if (!view || !view->showingElementTree() || !element || !element->GetParent())
        return;
    voran::cVoranDspCfg* group = element->GetParent();
    CmdEnableSave(false);
    if (cVoranRHSView* rhs = rhsView()) {
        ChangeFlags changed = 0;
        voran::CFiler* previous = nullptr;
        rhs->SetFiler(changed, previous, nullptr);
    }
    QStandardItem* next = view->RemoveElement(*element);
    std::unique_ptr<voran::CElementName> removed = group->Remove(*element);
    removed.reset();
    view->refreshClassLists(*group);
    view->SelectNodes(next, nullptr);
    SetItemChanged(change::value);
    view->refreshView();
}

void cVoranCfgFrame::newFrequency(int number)
{
    cVoranTreeView* view = treeView();
    voran::cVoranDspCfg* group = view ? view->GetSelectedChannelGroup() : nullptr;
    if (!group)
        return;
    voran::CPhasor* frequency = group->GetIndexedPhasorAddress(voran::FrequencyClass, number - 1);
    if (!frequency) {
        auto made = std::make_unique<voran::CFrequencyCfg>(group);
        made->SetParent_Element_Flags(group, nullptr, voran::type_mask::frequency);
        made->SetChannelNumber(number);
        frequency = &group->Add(std::move(made));
    }
    if (view->isMadeOnSight(frequency))
        view->keepMadeOnSight();
    view->AddFunctionAndSelect(*frequency);
    SetItemChanged(change::value);
}

void cVoranCfgFrame::deleteFrequency()
{
    cVoranTreeView* view = treeView();
    auto* frequency = dynamic_cast<voran::CFrequencyCfg*>(selectedObject());
    if (!view || !frequency || !frequency->GetParent())
        return;
    // What a look made, the configuration never had: taking it out again is no change either.
    const bool unasked = view->isMadeOnSight(frequency);
    view->forgetMadeOnSight();
    if (cVoranRHSView* rhs = rhsView()) {
        ChangeFlags changed = 0;
        voran::CFiler* previous = nullptr;
        rhs->SetFiler(changed, previous, nullptr);
    }
    view->RemoveFunctionAndSelect(*frequency);
    CmdEnableSave(false);
    std::unique_ptr<voran::CPhasor> removed = frequency->GetParent()->Remove(*frequency);
    if (!unasked)
        SetItemChanged(change::value);
    view->refreshView();
}

void cVoranCfgFrame::newMeterGroup()
{
    cVoranTreeView* view = treeView();
    if (!view || !m_cfg)
        return;
    voran::CMeterGroup& group = m_cfg->addMeterGroup("New Meter Group");
    view->AddMeterGroupAndSelect(group);
    SetItemChanged(change::value);
}

void cVoranCfgFrame::deleteMeterGroup()
{
    cVoranTreeView* view = treeView();
    auto* group = dynamic_cast<voran::CMeterGroup*>(selectedObject());
    if (!view || !group || !m_cfg)
        return;
    if (cVoranRHSView* rhs = rhsView()) {
        ChangeFlags changed = 0;
        voran::CFiler* previous = nullptr;
        rhs->SetFiler(changed, previous, nullptr);
    }
    std::array<QStandardItem*, 2> neighbours{};
    for (Which which : {Which::Channel, Which::Element}) {
        QStandardItem* parent = view->meterGroupsNode(which);
        if (QStandardItem* item = node::childWith(parent, group)) {
            const int row = item->row();
            neighbours[which == Which::Element ? 0 : 1] = row > 0 ? parent->child(row - 1) : parent;
            node::setDatum(item, {});
            view->deleteNode(item);
        }
    }
    std::unique_ptr<voran::CMeterGroup> removed = m_cfg->Remove(*group);
    CmdEnableSave(false);
    view->SelectNodes(neighbours[0], neighbours[1]);
    SetItemChanged(change::value);
}

void cVoranCfgFrame::newTrend()
{
    cVoranTreeView* view = treeView();
    if (!view || !m_cfg)
        return;
    // The trend that a look at the channel tree's Trend made becomes the user's.
    if (m_cfg->trend && view->isMadeOnSight(&*m_cfg->trend)) {
        view->keepMadeOnSight();
        view->AddTrendAndSelect(*m_cfg->trend);
        SetItemChanged(change::value);
        return;
    }
    if (m_cfg->trend)
        return;
    m_cfg->trend.emplace();
    view->AddTrendAndSelect(*m_cfg->trend);
    SetItemChanged(change::value);
}

void cVoranCfgFrame::deleteTrend()
{
    cVoranTreeView* view = treeView();
    if (!view || !m_cfg || !m_cfg->trend || selectedObject() != &*m_cfg->trend)
        return;
    const bool unasked = view->isMadeOnSight(&*m_cfg->trend);
    view->forgetMadeOnSight();
    if (cVoranRHSView* rhs = rhsView()) {
        ChangeFlags changed = 0;
        voran::CFiler* previous = nullptr;
        rhs->SetFiler(changed, previous, nullptr);
    }
    view->deleteNode(view->trendNode(Which::Element));
    if (QStandardItem* channelTrend = view->trendNode(Which::Channel))
        node::setDatum(channelTrend, {});
    m_cfg->trend.reset();
    CmdEnableSave(false);
    QTreeView* tree = view->currentTreeWidget();
    if (auto* model = tree->model(); model->rowCount() > 0)
        tree->setCurrentIndex(model->index(0, 0));
    if (!unasked)
        SetItemChanged(change::value);
}

void cVoranCfgFrame::releaseRightHandObject()
{
    if (cVoranRHSView* rhs = rhsView()) {
        ChangeFlags changed = 0;
        voran::CFiler* previous = nullptr;
        rhs->SetFiler(changed, previous, nullptr);
    }
}

void cVoranCfgFrame::definitionDeleted(cVoranTreeView& view)
{
    CmdEnableSave(false);
    SetItemChanged(change::value);
    QTreeView* tree = view.currentTreeWidget();
    if (auto* model = tree->model(); model->rowCount() > 0)
        tree->setCurrentIndex(model->index(0, 0));
}

void cVoranCfgFrame::newPmu()
{
    cVoranTreeView* view = treeView();
    if (!view || !m_cfg)
        return;
    voran::cVoranDspCfg& first = m_cfg->channelGroup(0);
    if (first.pmuPhasors.empty())
        first.AddPMU(voran::CPMU::perGroup);
    m_firstPmu = &first.pmuPhasors.front();
    voran::CPMUId id;
    id.name = "PMU";
    m_cfg->pmuIds.push_back(id);
    for (Which which : {Which::Element, Which::Channel})
        view->pmuNode(which) = view->InsertNode(which, "PMU", NodeObject::of(m_firstPmu), nullptr);
    view->SelectNodes(view->pmuNode(Which::Element), view->pmuNode(Which::Channel));
}

void cVoranCfgFrame::deletePmu()
{
    cVoranTreeView* view = treeView();
    if (!view || !m_cfg || !dynamic_cast<voran::CPMU*>(selectedObject()))
        return;
    releaseRightHandObject();
    for (Which which : {Which::Element, Which::Channel})
        view->deleteNode(view->pmuNode(which));
    for (voran::CPMU& phasor : m_cfg->channelGroup(0).pmuPhasors) {
        phasor.inputIndex = voran::CPMU::noInput;
        phasor.name = "<unassigned>";
    }
    m_cfg->pmuIds.clear();
    m_firstPmu = nullptr;
    definitionDeleted(*view);
}

void cVoranCfgFrame::newCdr()
{
    cVoranTreeView* view = treeView();
    if (!view || !m_cfg)
        return;
    voran::cVoranDspCfg& first = m_cfg->channelGroup(0);
    if (first.cdrChannels.empty())
        return;
    m_firstCdr = &first.cdrChannels.front();
    m_cfg->cdrIds.emplace_back();
    for (Which which : {Which::Element, Which::Channel})
        view->cdrNode(which) = view->InsertNode(which, "CDR", NodeObject::of(m_firstCdr), nullptr);
    view->SelectNodes(view->cdrNode(Which::Element), view->cdrNode(Which::Channel));
}

void cVoranCfgFrame::deleteCdr()
{
    cVoranTreeView* view = treeView();
    if (!view || !m_cfg || !dynamic_cast<voran::CCDR*>(selectedObject()))
        return;
    releaseRightHandObject();
    for (Which which : {Which::Element, Which::Channel})
        view->deleteNode(view->cdrNode(which));
    for (voran::CCDR& channel : m_cfg->channelGroup(0).cdrChannels)
        channel.inputIndex = voran::CCDR::noInput;
    m_cfg->cdrIds.clear();
    m_firstCdr = nullptr;
    definitionDeleted(*view);
}

bool cVoranCfgFrame::canDeleteSelected(QString& text) const
{
    const cVoranTreeView* view = treeView();
    // Delete acts on the tree's node only while the tree, not a field of the right-hand view, is being worked in.
    QWidget* focus = QApplication::focusWidget();
    if (!view || (focus && isAncestorOf(focus) && !view->isAncestorOf(focus)) || view->isEditingLabel())
        return false;
    const voran::CFiler* object = selectedObject();
    if (!object)
        return false;
    const int cfgClass = object->GetClass();
    constexpr std::array deletable{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 16};
    if (std::ranges::find(deletable, cfgClass) == deletable.end())
        return false;
    QString name = voran::classTable[std::size_t(cfgClass)].displayName;
    if (name.endsWith('s'))
        name.chop(1);
    text = QString("Delete %1\tdel").arg(name);
    return true;
}

void cVoranCfgFrame::deleteSelected()
{
    QString text;
    if (!canDeleteSelected(text))
        return;
    const voran::CFiler* object = selectedObject();
    switch (object->GetClass()) {
    case voran::ElementClass:
        deleteElement();
        break;
    case voran::FrequencyClass:
        deleteFrequency();
        break;
    case voran::MeterGroupClass:
        deleteMeterGroup();
        break;
    case voran::TrendClass:
        deleteTrend();
        break;
    default:
        OnDeletephasor(eVoranCfgClass(object->GetClass()));
    }
}

void cVoranCfgFrame::renameSelected()
{
    if (cVoranTreeView* view = treeView())
        view->renameInPlace();
}

void cVoranCfgFrame::addObjectCommands()
{
    for (const NewFunction& command : newFunctions) {
        const voran::TypeFlags flags = command.flags;
        handleIf(
            command.id, [this, flags] { CreateNewPhasor(flags); },
            [this, flags, id = command.id] {
                const eVoranCfgClass cfgClass = voran::CapacityRules::ClassFromFlags(flags);
                return OnUpdateNewFunction(cfgClass) && (id != NewAnalogDc || (m_cfg && m_cfg->IsDCSupported()));
            });
    }
    for (const DeleteFunction& command : deleteFunctions) {
        const eVoranCfgClass cfgClass = command.cfgClass;
        handleIf(
            command.id, [this, cfgClass] { OnDeletephasor(cfgClass); },
            [this, cfgClass] { return OnUpdateDeletephasor(cfgClass); });
    }
    const auto groupHasNoFrequency = [this](int number) {
        const cVoranTreeView* view = treeView();
        const voran::cVoranDspCfg* group = view ? view->GetSelectedChannelGroup() : nullptr;
        return treeVisible() && group && !group->GetIndexedPhasorAddress(voran::FrequencyClass, number - 1);
    };
    handleIf(
        NewFrequency1, [this] { newFrequency(1); }, [groupHasNoFrequency] { return groupHasNoFrequency(1); });
    handleIf(
        NewFrequency2, [this] { newFrequency(2); },
        [this, groupHasNoFrequency] {
            return m_cfg && m_cfg->iedGeneration() > voran::generation::r2TwoGroups && groupHasNoFrequency(2);
        });
    handleIf(
        AddElement, [this] { addElement(false); },
        [this] { return treeVisible() && treeView()->GetSelectedChannelGroup(); });
    handleIf(
        InsertElement, [this] { addElement(true); },
        [this] { return treeVisible() && treeView()->GetSelectedElement(); });
    handleIf(
        DeleteElement, [this] { deleteElement(); },
        [this] {
            return treeVisible() && LHSIsShowingEleTree() && dynamic_cast<voran::CElementName*>(selectedObject());
        });
    handleIf(
        DeleteFrequency, [this] { deleteFrequency(); },
        [this] { return treeVisible() && dynamic_cast<voran::CFrequencyCfg*>(selectedObject()); });
    handleIf(
        DeleteMeterGroup, [this] { deleteMeterGroup(); },
        [this] { return treeVisible() && dynamic_cast<voran::CMeterGroup*>(selectedObject()); });
    handleIf(
        DeleteTrend, [this] { deleteTrend(); },
        [this] { return treeVisible() && dynamic_cast<voran::cTrend*>(selectedObject()); });
    handleIf(
        DeletePmu, [this] { deletePmu(); },
        [this] { return treeVisible() && dynamic_cast<voran::CPMU*>(selectedObject()); });
    handleIf(
        DeleteCdr, [this] { deleteCdr(); },
        [this] { return treeVisible() && dynamic_cast<voran::CCDR*>(selectedObject()); });
    handleIf(
        NewMeterGroup, [this] { newMeterGroup(); },
        [this] {
            return treeVisible() && m_cfg &&
                   int(m_cfg->meterGroups().size()) < voran::CMeterGroup::maxGroupsAt(m_settingVersion);
        });
    handleIf(
        NewTrend, [this] { newTrend(); },
        [this] { return treeVisible() && m_cfg && !m_cfg->trend && m_cfg->IsClassSupported(voran::TrendClass); });
    handleIf(
        NewPmu, [this] { newPmu(); },
        [this] {
            const keelson::cPlugInDocument* document = keelson::PaneView::GetDocument();
            return treeVisible() && m_cfg && m_settingVersion > 201 && document &&
                   document->GetcIEDDef().hasPmuModule && !CheckPMUView() && m_cfg->IsClassSupported(voran::PMUClass);
        });
    handleIf(
        NewCdr, [this] { newCdr(); },
        [this] {
            return treeVisible() && m_cfg && m_settingVersion >= cdrVersion && !CheckCDRView() &&
                   m_cfg->IsClassSupported(voran::CDRClass);
        });
    handleIf(
        RenameTreeItem, [this] { renameSelected(); },
        [this] {
            const cVoranTreeView* view = treeView();
            const voran::CFiler* object = selectedObject();
            return treeVisible() && !view->isEditingLabel() && view->currentTreeWidget()->hasFocus() &&
                   (dynamic_cast<const voran::CElementName*>(object) ||
                    dynamic_cast<const voran::CMeterGroup*>(object));
        });
    handleIf(
        SwapChannelGroups, [] {}, [] { return false; });
    (void)pmuVersion;
}

} // namespace zek::cfgedit
