// Building the two trees from the configuration, and keeping their nodes in step with it.
#include "plugins/config_editor/frame/config_frame.h"
#include "plugins/config_editor/tree/tree_nodes.h"
#include "plugins/config_editor/tree/tree_view.h"

#include "config_model/functions/all_functions.h"
#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"

#include <QStandardItemModel>

#include <QTreeView>
#include <limits>

namespace zek::cfgedit {

using voran::eVoranCfgClass;

namespace {

/// The classes that have a node of their own under a channel group of the channel tree, in their order there.
constexpr std::array channelClasses{voran::AnalogInputClass, voran::ExternalInputClass, voran::SummationClass,
                                    voran::SequenceClass,    voran::ImpedanceClass,     voran::WattsVarsClass,
                                    voran::FrequencyClass,   voran::LogicClass,         voran::FaultLocatorClass,
                                    voran::PowerFactorClass};

/// Every class of function but frequency.
constexpr voran::TypeFlags allButFrequency = 0xFBFFFFF0;

QString className(eVoranCfgClass cfgClass)
{
    return voran::classTable[std::size_t(cfgClass)].displayName;
}

voran::ClistPhasor listOf(voran::CElementName& element, eVoranCfgClass cfgClass)
{
    return element.GetListBaseAddress(cfgClass);
}

} // namespace

bool cVoranTreeView::isSupported(eVoranCfgClass cfgClass, int version) const
{
    return voran::CapacityRules::IsClassSupported(cfgClass, version);
}

bool cVoranTreeView::functionDisabled(const voran::CPhasor& function, int version) const
{
    if (!isSupported(function.functionClass(), version))
        return true;
    const voran::TypeFlags own = function.GetPhaseFlags() & ~voran::type_mask::kindBits;
    return own != 0 && (own & ~function.GetTypeMask(version)) != 0;
}

void cVoranTreeView::clearTrees()
{
    for (Parts* tree : {&m_element, &m_channel}) {
        tree->model->clear();
        tree->identification = tree->limits = tree->storageAlarms = tree->meterGroups = nullptr;
        tree->trend = tree->pmu = tree->cdr = nullptr;
    }
    m_groups = {};
}

void cVoranTreeView::buildTrees()
{
    m_labelling = true;
    clearTrees();
    voran::CVoranCfg& cfg = *m_cfg;
    for (Parts* tree : {&m_element, &m_channel}) {
        tree->identification = node::makeItem("Identification", NodeObject::of(&cfg.identification));
        tree->model->appendRow(tree->identification);
        tree->limits = node::makeItem("Limits", NodeObject::of(&cfg.limits));
        tree->identification->appendRow(tree->limits);
        tree->storageAlarms = node::makeItem("Storage Alarms", NodeObject::of(&cfg.storageAlarms));
        tree->identification->appendRow(tree->storageAlarms);
    }
    const int generation = cfg.iedGeneration();
    if (voran::generation::exists(generation)) {
        for (int index = 0; index < voran::CapacityRules::DspsByGen(generation); ++index)
            buildChannelGroup(index);
        for (Parts* tree : {&m_element, &m_channel}) {
            tree->meterGroups = node::makeItem("Meter Groups", NodeObject::whole(&cfg));
            tree->model->appendRow(tree->meterGroups);
            for (const auto& group : cfg.meterGroups())
                tree->meterGroups->appendRow(node::makeItem(group->name, NodeObject::of(group.get())));
        }
    }
    voran::CFiler* trend = cfg.trend ? &*cfg.trend : nullptr;
    if (cfg.IsClassSupported(voran::TrendClass)) {
        m_channel.trend = node::makeItem("Trend", NodeObject::of(trend));
        m_channel.model->appendRow(m_channel.trend);
    }
    if (trend) {
        m_element.trend = node::makeItem("Trend", NodeObject::of(trend));
        m_element.model->appendRow(m_element.trend);
    }
    voran::cVoranDspCfg& first = cfg.channelGroup(0);
    if (first.IsPMUDefValid() && !first.pmuPhasors.empty()) {
        for (Which which : {Which::Element, Which::Channel}) {
            if (which == Which::Channel && !cfg.IsClassSupported(voran::PMUClass))
                continue;
            parts(which).pmu = node::makeItem("PMU", NodeObject::of(&first.pmuPhasors.front()));
            parts(which).model->appendRow(parts(which).pmu);
        }
    }
    if (first.IsCDRValid() && !first.cdrChannels.empty()) {
        for (Which which : {Which::Element, Which::Channel}) {
            if (which == Which::Channel && !cfg.IsClassSupported(voran::CDRClass))
                continue;
            parts(which).cdr = node::makeItem("CDR", NodeObject::of(&first.cdrChannels.front()));
            parts(which).model->appendRow(parts(which).cdr);
        }
    }
    m_labelling = false;
    for (Parts* tree : {&m_element, &m_channel})
        tree->view->expandToDepth(0);
}

QString cVoranTreeView::slotLabel(const voran::cVoranDspCfg& group, eVoranCfgClass cfgClass, int slot) const
{
    const int count = group.GetDspFunctionCount(cfgClass);
    // Older recorders number their one frequency of the second group as the first.
    if (cfgClass == voran::FrequencyClass && m_cfg->GetSettingVersion() <= 200 && group.GetDspIndex() == 1)
        return QString::number(slot + 1);
    return QString::number(group.GetDspIndex() * count + slot + 1);
}

void cVoranTreeView::buildChannelGroup(int index)
{
    voran::cVoranDspCfg& group = m_cfg->channelGroup(index);
    GroupBlock& block = m_groups[std::size_t(index)];
    const QString label = QString("Channel Group %1").arg(index + 1);
    if (!block.channelNode) {
        block.channelNode = node::makeItem(label, NodeObject::of(&group));
        m_channel.model->appendRow(block.channelNode);
    }
    voran::CElementName& firstElement = group.elements().empty() ? frame()->DummyElement() : *group.elements().front();
    for (const eVoranCfgClass cfgClass : channelClasses) {
        const bool disabled = !m_cfg->IsClassSupported(cfgClass);
        const NodeObject datum = cfgClass == voran::FrequencyClass ? NodeObject::whole(m_cfg)
                                                                   : NodeObject::of(listOf(firstElement, cfgClass));
        QStandardItem* classNode = node::makeItem(className(cfgClass), datum);
        classNode->setData(int(cfgClass), node::SlotClassRole);
        node::setDisabled(classNode, disabled);
        block.channelNode->appendRow(classNode);
        block.classNodes[std::size_t(cfgClass)] = classNode;
        auto& slotNodes = block.slotNodes[std::size_t(cfgClass)];
        slotNodes.clear();
        const int count = std::min(group.GetDspFunctionCount(cfgClass), cfgClass == voran::FrequencyClass
                                                                            ? voran::cVoranDspCfg::frequencySlots
                                                                            : std::numeric_limits<int>::max());
        for (int slot = 0; slot < count; ++slot) {
            QStandardItem* slotNode = node::makeItem(slotLabel(group, cfgClass, slot));
            slotNode->setData(slot, node::SlotIndexRole);
            node::setDisabled(slotNode, disabled);
            classNode->appendRow(slotNode);
            slotNodes.push_back(slotNode);
        }
    }
    if (!block.elementNode) {
        block.elementNode = node::makeItem(label, NodeObject::of(&group));
        m_element.model->appendRow(block.elementNode);
    }
    for (const auto& element : group.elements())
        addElementNode(*element);
    for (voran::CPhasor* function : voran::cPhasorScan(group, voran::E_PHSCAN_MODE::AllElements, voran::type_mask::all))
        addFunction(*function, nullptr);
}

void cVoranTreeView::ShowChannelGroupCount(int iedGen)
{
    if (!m_cfg)
        return;
    const bool two = voran::CapacityRules::DspsByGen(iedGen) > 1;
    GroupBlock& second = m_groups[1];
    if (two && !second.channelNode) {
        buildChannelGroup(1);
        // The group's nodes stand after the first group's.
        for (Parts* tree : {&m_channel, &m_element}) {
            QStandardItem* groupNode = tree == &m_channel ? second.channelNode : second.elementNode;
            const int row = groupNode->row();
            const int target = (tree == &m_channel ? m_groups[0].channelNode : m_groups[0].elementNode)->row() + 1;
            if (row != target) {
                QList<QStandardItem*> taken = tree->model->takeRow(row);
                tree->model->insertRow(target, taken);
            }
        }
        return;
    }
    for (Parts* tree : {&m_channel, &m_element}) {
        QStandardItem* groupNode = tree == &m_channel ? second.channelNode : second.elementNode;
        if (groupNode)
            tree->view->setRowHidden(groupNode->row(), QModelIndex(), !two);
    }
}

QStandardItem* cVoranTreeView::elementNode(const voran::CElementName& element) const
{
    for (const GroupBlock& block : m_groups) {
        if (QStandardItem* found = node::childWith(block.elementNode, &element))
            return found;
    }
    return nullptr;
}

void cVoranTreeView::refreshClassLists(voran::cVoranDspCfg& group)
{
    GroupBlock& block = m_groups[std::size_t(group.GetDspIndex())];
    voran::CElementName& first = group.elements().empty() ? frame()->DummyElement() : *group.elements().front();
    for (const eVoranCfgClass cfgClass : channelClasses) {
        if (cfgClass != voran::FrequencyClass && block.classNodes[std::size_t(cfgClass)])
            node::setDatum(block.classNodes[std::size_t(cfgClass)], NodeObject::of(listOf(first, cfgClass)));
    }
}

QStandardItem* cVoranTreeView::addElementNode(voran::CElementName& element, QStandardItem* /*before*/)
{
    voran::cVoranDspCfg* group = element.GetParent();
    if (!group)
        return nullptr;
    GroupBlock& block = m_groups[std::size_t(group->GetDspIndex())];
    if (!block.elementNode)
        return nullptr;
    if (QStandardItem* existing = node::childWith(block.elementNode, &element))
        return existing;
    // Elements stand first under their group, in the order of its list.
    int row = 0;
    for (const auto& listed : group->elements()) {
        if (listed.get() == &element)
            break;
        if (QStandardItem* before = node::childWith(block.elementNode, listed.get()))
            row = before->row() + 1;
    }
    refreshClassLists(*group);
    QStandardItem* item = node::makeItem(element.GetName(), NodeObject::of(&element));
    item->setEditable(element.GetName().compare("Frequency", Qt::CaseInsensitive) != 0);
    block.elementNode->insertRow(row, item);
    return item;
}

QStandardItem* cVoranTreeView::elementClassNode(QStandardItem* elementNode, voran::CElementName& element,
                                                eVoranCfgClass cfgClass)
{
    int row = 0;
    for (; row < elementNode->rowCount(); ++row) {
        QStandardItem* child = elementNode->child(row);
        const int childClass = child->data(node::ListClassRole).toInt();
        if (childClass == cfgClass)
            return child;
        if (childClass > cfgClass)
            break;
    }
    QStandardItem* classNode = node::makeItem(className(cfgClass), NodeObject::of(listOf(element, cfgClass)));
    node::setDisabled(classNode, !m_cfg->IsClassSupported(cfgClass));
    elementNode->insertRow(row, classNode);
    return classNode;
}

QStandardItem* cVoranTreeView::slotOf(const voran::CPhasor& function, int channel) const
{
    const voran::cVoranDspCfg* group = function.GetParent();
    if (!group || channel < 1)
        return nullptr;
    const auto& slotNodes =
        m_groups[std::size_t(group->GetDspIndex())].slotNodes[std::size_t(function.functionClass())];
    return channel <= int(slotNodes.size()) ? slotNodes[std::size_t(channel - 1)] : nullptr;
}

QStandardItem* cVoranTreeView::functionNode(const voran::CPhasor& function) const
{
    const voran::cVoranDspCfg* group = function.GetParent();
    if (!group)
        return nullptr;
    const GroupBlock& block = m_groups[std::size_t(group->GetDspIndex())];
    if (function.functionClass() == voran::FrequencyClass) {
        for (QStandardItem* frequency : block.frequencyNodes) {
            if (node::objectOf(frequency) == &function)
                return frequency;
        }
        return nullptr;
    }
    QStandardItem* found = nullptr;
    node::forEachBelow(block.elementNode, [&](QStandardItem* item) {
        if (!found && node::objectOf(item) == &function)
            found = item;
    });
    return found;
}

QStandardItem* cVoranTreeView::addFunction(voran::CPhasor& function, QStandardItem** channelNode)
{
    if (channelNode)
        *channelNode = nullptr;
    voran::cVoranDspCfg* group = function.GetParent();
    if (!group || !m_cfg)
        return nullptr;
    GroupBlock& block = m_groups[std::size_t(group->GetDspIndex())];
    const eVoranCfgClass cfgClass = function.functionClass();
    m_labelling = true;
    QStandardItem* elementTreeNode = nullptr;
    if (cfgClass == voran::FrequencyClass) {
        const int generation = m_cfg->iedGeneration();
        const int number = generation >= voran::generation::r3With18Channels ? function.GetChannelNumber() : 1;
        if (number >= 1 && number <= 2 && block.elementNode) {
            QStandardItem*& frequencyNode = block.frequencyNodes[std::size_t(number - 1)];
            const QString label = QString("Frequency %1").arg(number);
            if (!frequencyNode) {
                frequencyNode = node::makeItem(label);
                block.elementNode->appendRow(frequencyNode);
            }
            frequencyNode->setText(label);
            node::setDatum(frequencyNode, NodeObject::of(&function));
            elementTreeNode = frequencyNode;
        }
        // The slot keeps its number as its label.
        if (QStandardItem* slot = slotOf(function, function.GetChannelNumber())) {
            node::setDatum(slot, NodeObject::of(&function));
            if (channelNode)
                *channelNode = slot;
        }
        m_labelling = false;
        return elementTreeNode;
    }
    const bool disabled = functionDisabled(function, m_settingsVersion);
    if (voran::CElementName* element = function.element()) {
        QStandardItem* owner = addElementNode(*element);
        if (owner) {
            QStandardItem* classNode = elementClassNode(owner, *element, cfgClass);
            elementTreeNode = node::childWith(classNode, &function);
            if (!elementTreeNode) {
                int row = 0;
                for (voran::CPhasor* scanned :
                     voran::cPhasorScan(*group, voran::E_PHSCAN_MODE::OneElement, function.GetTypeMask(), element)) {
                    if (scanned == &function)
                        break;
                    if (QStandardItem* before = node::childWith(classNode, scanned))
                        row = before->row() + 1;
                }
                elementTreeNode = node::makeItem(function.GetTypeDescText(), NodeObject::of(&function));
                classNode->insertRow(row, elementTreeNode);
            }
            node::setDisabled(elementTreeNode, disabled);
        }
    }
    if (function.IsValidChannel()) {
        if (QStandardItem* slot = slotOf(function, function.GetChannelNumber())) {
            slot->setText(QString("%1: %2").arg(function.GetUserChannelNumber()).arg(function.GetName()));
            node::setDatum(slot, NodeObject::of(&function));
            node::setDisabled(slot, disabled);
            if (channelNode)
                *channelNode = slot;
        }
    }
    m_labelling = false;
    return elementTreeNode;
}

QStandardItem* cVoranTreeView::removeFunction(voran::CPhasor& function, QStandardItem** channelNode,
                                              QStandardItem* keep)
{
    QStandardItem* elementTreeNode = selectedNode(Which::Element);
    if (channelNode)
        *channelNode = selectedNode(Which::Channel);
    voran::cVoranDspCfg* group = function.GetParent();
    if (!group)
        return elementTreeNode;
    GroupBlock& block = m_groups[std::size_t(group->GetDspIndex())];
    m_labelling = true;
    if (function.functionClass() == voran::FrequencyClass) {
        for (QStandardItem*& frequency : block.frequencyNodes) {
            if (node::objectOf(frequency) == &function) {
                elementTreeNode = frequency->parent();
                deleteNode(frequency);
                frequency = nullptr;
            }
        }
        for (QStandardItem* slot : block.slotNodes[std::size_t(voran::FrequencyClass)]) {
            if (node::objectOf(slot) == &function) {
                node::setDatum(slot, {});
                if (channelNode)
                    *channelNode = slot;
            }
        }
        m_labelling = false;
        return elementTreeNode;
    }
    if (QStandardItem* found = functionNode(function)) {
        QStandardItem* classNode = found->parent();
        const int row = found->row();
        node::setDatum(found, {});
        classNode->removeRow(row);
        elementTreeNode = row > 0 ? classNode->child(row - 1) : classNode;
        if (classNode->rowCount() == 0 && classNode != keep) {
            elementTreeNode = classNode->parent();
            classNode->parent()->removeRow(classNode->row());
        }
    }
    auto& slotNodes = block.slotNodes[std::size_t(function.functionClass())];
    for (std::size_t slot = 0; slot < slotNodes.size(); ++slot) {
        if (slotNodes[slot] && node::objectOf(slotNodes[slot]) == &function) {
            slotNodes[slot]->setText(slotLabel(*group, function.functionClass(), int(slot)));
            node::setDatum(slotNodes[slot], {});
            if (channelNode)
                *channelNode = slotNodes[slot];
        }
    }
    m_labelling = false;
    return elementTreeNode;
}

void cVoranTreeView::AddFunction(voran::CPhasor& function)
{
    addFunction(function, nullptr);
}

void cVoranTreeView::AddFunctionAndSelect(voran::CPhasor& function)
{
    QStandardItem* channelNode = nullptr;
    QStandardItem* elementTreeNode = addFunction(function, &channelNode);
    SelectNodes(elementTreeNode, channelNode);
}

void cVoranTreeView::RemoveFunction(voran::CPhasor& function)
{
    removeFunction(function, nullptr, nullptr);
}

void cVoranTreeView::RemoveFunctionAndSelect(voran::CPhasor& function)
{
    QStandardItem* channelNode = nullptr;
    QStandardItem* elementTreeNode = removeFunction(function, &channelNode, nullptr);
    SelectNodes(elementTreeNode, channelNode);
}

QStandardItem* cVoranTreeView::RemoveElement(voran::CElementName& element)
{
    voran::cVoranDspCfg* group = element.GetParent();
    if (!group)
        return nullptr;
    for (voran::CPhasor* function :
         voran::cPhasorScan(*group, voran::E_PHSCAN_MODE::OneElement, allButFrequency, &element))
        removeFunction(*function, nullptr, nullptr);
    GroupBlock& block = m_groups[std::size_t(group->GetDspIndex())];
    QStandardItem* result = block.elementNode;
    if (QStandardItem* item = node::childWith(block.elementNode, &element)) {
        const int row = item->row();
        node::setDatum(item, {});
        block.elementNode->removeRow(row);
        if (row > 0)
            result = block.elementNode->child(row - 1);
    }
    return result;
}

void cVoranTreeView::AddMeterGroupAndSelect(voran::CMeterGroup& group)
{
    std::array<QStandardItem*, 2> found{};
    for (Which which : {Which::Element, Which::Channel}) {
        QStandardItem* parent = parts(which).meterGroups;
        if (!parent)
            continue;
        QStandardItem* item = node::childWith(parent, &group);
        if (!item) {
            item = node::makeItem(group.name, NodeObject::of(&group));
            item->setEditable(true);
            parent->appendRow(item);
        }
        found[which == Which::Element ? 0 : 1] = item;
    }
    SelectNodes(found[0], found[1]);
}

void cVoranTreeView::AddTrendAndSelect(voran::cTrend& trend)
{
    if (!m_element.trend) {
        m_element.trend = node::makeItem("Trend");
        m_element.model->appendRow(m_element.trend);
    }
    node::setDatum(m_element.trend, NodeObject::of(&trend));
    if (m_channel.trend)
        node::setDatum(m_channel.trend, NodeObject::of(&trend));
    SelectNodes(m_element.trend, m_channel.trend);
}

void cVoranTreeView::UpdateFunctionLabel(voran::CPhasor& function, const voran::CPhasor& edited)
{
    if (QStandardItem* item = functionNode(function); item && edited.element()) {
        m_labelling = true;
        item->setText(edited.GetTypeDescText());
        m_labelling = false;
    }
    UpdateChannelLabel(function, edited);
}

void cVoranTreeView::UpdateChannelLabel(voran::CPhasor& function, const voran::CPhasor& edited)
{
    if (!function.IsValidChannel())
        return;
    QStandardItem* slot =
        slotOf(function, edited.IsValidChannel() ? edited.GetChannelNumber() : function.GetChannelNumber());
    if (!slot)
        return;
    m_labelling = true;
    const bool named = edited.element() && edited.type();
    slot->setText(named ? QString("%1: %2").arg(function.GetUserChannelNumber()).arg(edited.GetName())
                        : QString::number(function.GetUserChannelNumber()));
    m_labelling = false;
}

void cVoranTreeView::MoveChannel(voran::CPhasor& function, const voran::CPhasor& edited)
{
    voran::cVoranDspCfg* group = function.GetParent();
    if (!group)
        return;
    auto& slotNodes = m_groups[std::size_t(group->GetDspIndex())].slotNodes[std::size_t(function.functionClass())];
    int oldIndex = -1;
    for (std::size_t slot = 0; slot < slotNodes.size(); ++slot) {
        if (slotNodes[slot] && node::objectOf(slotNodes[slot]) == &function)
            oldIndex = int(slot);
    }
    if (oldIndex == edited.GetChannelIndex())
        return;
    m_labelling = true;
    if (oldIndex >= 0) {
        slotNodes[std::size_t(oldIndex)]->setText(slotLabel(*group, function.functionClass(), oldIndex));
        node::setDatum(slotNodes[std::size_t(oldIndex)], {});
    }
    if (edited.IsValidChannel()) {
        if (QStandardItem* slot = slotOf(function, edited.GetChannelNumber())) {
            slot->setText(QString("%1: %2").arg(edited.GetUserChannelNumber()).arg(edited.GetName()));
            node::setDatum(slot, NodeObject::of(&function));
        }
    }
    m_labelling = false;
}

void cVoranTreeView::RefreshSupport(int version)
{
    if (!m_cfg || version == m_settingsVersion)
        return;
    m_settingsVersion = version;
    for (GroupBlock& block : m_groups) {
        for (const eVoranCfgClass cfgClass : channelClasses) {
            const bool supported = isSupported(cfgClass, version);
            node::setDisabled(block.classNodes[std::size_t(cfgClass)], !supported);
            for (QStandardItem* slot : block.slotNodes[std::size_t(cfgClass)]) {
                const auto* function = dynamic_cast<const voran::CPhasor*>(node::objectOf(slot));
                node::setDisabled(slot, !supported || (function && functionDisabled(*function, version)));
            }
        }
        node::forEachBelow(block.elementNode, [&](QStandardItem* item) {
            const int listClass = item->data(node::ListClassRole).toInt();
            if (listClass >= 0 && !node::objectOf(item))
                node::setDisabled(item, !isSupported(eVoranCfgClass(listClass), version));
            else if (const auto* function = dynamic_cast<const voran::CPhasor*>(node::objectOf(item)))
                node::setDisabled(item, functionDisabled(*function, version));
        });
    }
    const bool trends = isSupported(voran::TrendClass, version);
    node::setDisabled(m_element.trend, !trends);
    node::setDisabled(m_channel.trend, !trends);
    if (!m_channel.trend && trends) {
        m_channel.trend = node::makeItem("Trend", NodeObject::of(m_cfg->trend ? &*m_cfg->trend : nullptr));
        m_channel.model->appendRow(m_channel.trend);
    }
}

QStandardItem* cVoranTreeView::InsertNode(Which tree, const QString& label, const NodeObject& object,
                                          QStandardItem* parent)
{
    QStandardItem* item = node::makeItem(label, object);
    if (parent)
        parent->appendRow(item);
    else
        parts(tree).model->appendRow(item);
    return item;
}

void cVoranTreeView::deleteNode(QStandardItem* item)
{
    if (!item)
        return;
    for (Parts* tree : {&m_element, &m_channel}) {
        for (QStandardItem** fixed : {&tree->trend, &tree->pmu, &tree->cdr}) {
            if (*fixed == item)
                *fixed = nullptr;
        }
    }
    if (QStandardItem* parent = item->parent())
        parent->removeRow(item->row());
    else
        item->model()->removeRow(item->row());
}

} // namespace zek::cfgedit
