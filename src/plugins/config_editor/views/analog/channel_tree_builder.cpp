#include "plugins/config_editor/views/analog/channel_tree_builder.h"

#include "plugins/config_editor/views/pmu/pmu_rows.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/group/phasor_scan.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

constexpr int classRole = Qt::UserRole + 3;

/// The component that a sequence meter reports, by its name ("1Mag" is the positive sequence).
int componentOf(const QString& meterName)
{
    if (meterName == "1Mag")
        return CPMU::PositiveSequence;
    if (meterName == "2Mag")
        return CPMU::NegativeSequence;
    if (meterName == "0Mag")
        return CPMU::ZeroSequence;
    return -1;
}

bool isListed(const CPhasor& function, const ChannelTreeContent& content)
{
    if (!function.element() || !function.type() || function.isMarkedForRemoval())
        return false;
    if (std::ranges::find(content.classes, function.functionClass()) == content.classes.end())
        return false;
    return function.functionClass() != AnalogInputClass || function.hasType(content.analogTypes);
}

} // namespace

QTreeWidgetItem* classNode(ChannelDragTree& tree, QTreeWidgetItem& element, eVoranCfgClass functionClass)
{
    int position = 0;
    for (; position < element.childCount(); ++position) {
        QTreeWidgetItem* child = element.child(position);
        const int childClass = child->data(0, classRole).toInt();
        if (childClass == functionClass)
            return child;
        if (childClass > functionClass)
            break;
    }
    QTreeWidgetItem* node = tree.addItem(&element, classTable[functionClass].displayName, ChannelDragTree::ClassImage);
    node->setData(0, classRole, int(functionClass));
    element.insertChild(position, element.takeChild(element.indexOfChild(node)));
    return node;
}

void buildChannelTree(ChannelDragTree& tree, const CVoranCfg& configuration, const ChannelTreeContent& content)
{
    tree.clear();
    for (int groupIndex = 0; groupIndex < configuration.channelGroupCount(); ++groupIndex) {
        const cVoranDspCfg& group = configuration.channelGroup(groupIndex);
        QTreeWidgetItem* root = tree.findOrAdd(nullptr, group.GetName(), ChannelDragTree::GroupImage);
        std::map<const CElementName*, QTreeWidgetItem*> elements;
        for (const auto& element : group.elements())
            elements[element.get()] = tree.findOrAdd(root, element->GetName(), ChannelDragTree::ElementImage);

        for (CPhasor* function : cPhasorScan(group)) {
            if (!isListed(*function, content) || !elements.contains(function->element()))
                continue;
            QTreeWidgetItem* parent = classNode(tree, *elements[function->element()], function->functionClass());
            if (function->functionClass() == SequenceClass && content.sequenceComponents) {
                for (const sMeterChoice& meter : function->schema().meters()) {
                    const int component = componentOf(meter.name);
                    const QString label =
                        component < 0 ? function->GetTypeDescText() : sequenceComponentLabel(*function, component);
                    tree.addItem(parent, label, ChannelDragTree::ChannelImage,
                                 function->GetElementName() + ':' + label);
                }
                continue;
            }
            tree.addItem(parent, function->GetTypeDescText(), ChannelDragTree::ChannelImage, function->GetName());
        }
    }
    tree.expandAll();
}

} // namespace zek::cfgedit
