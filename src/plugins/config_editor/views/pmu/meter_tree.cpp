#include "plugins/config_editor/views/pmu/meter_tree.h"

#include "plugins/config_editor/views/analog/channel_drag_tree.h"
#include "plugins/config_editor/views/analog/channel_tree_builder.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/group/phasor_scan.h"

namespace zek::cfgedit {

using namespace voran;

namespace {

bool numbersFrequencies(const CVoranCfg& configuration)
{
    return configuration.iedGeneration() >= generation::r3With18Channels;
}

/// The meters of the function's own type; a function with a single unnamed meter is one node itself.
void addQuantities(ChannelDragTree& tree, QTreeWidgetItem& node, const CPhasor& function)
{
    for (const sMeterChoice& meter : function.schema().meters()) {
        if (!function.hasType(meter.typeMask) && function.functionClass() != FrequencyClass)
            continue;
        const QString meterName = function.GetMeterName(meter);
        if (meter.name.isEmpty() || meter.name == "\n") {
            node.setData(0, ChannelDragTree::imageRole, int(ChannelDragTree::QuantityImage));
            node.setData(0, ChannelDragTree::dragTextRole, meterName);
            node.setIcon(0, ChannelDragTree::iconOf(ChannelDragTree::QuantityImage));
            if (!meterName.isEmpty())
                node.setFlags(node.flags() | Qt::ItemIsDragEnabled);
            continue;
        }
        tree.addItem(&node, meter.name, ChannelDragTree::QuantityImage, meterName);
    }
}

} // namespace

void buildMeterTree(ChannelDragTree& tree, const CVoranCfg& configuration)
{
    tree.clear();
    const int frequencyNodes = numbersFrequencies(configuration) ? 2 : 1;
    for (int groupIndex = 0; groupIndex < configuration.channelGroupCount(); ++groupIndex) {
        const cVoranDspCfg& group = configuration.channelGroup(groupIndex);
        QTreeWidgetItem* root = tree.addItem(nullptr, group.GetName(), ChannelDragTree::GroupImage);

        const std::vector<CPhasor*> frequencies = group.placedFunctions(FrequencyClass);
        std::array<QTreeWidgetItem*, cVoranDspCfg::frequencySlots> frequencyNode{};
        if (!frequencies.empty()) {
            for (int slot = 0; slot < frequencyNodes; ++slot)
                frequencyNode[slot] =
                    tree.addItem(root, QString("Frequency %1").arg(slot + 1), ChannelDragTree::ClassImage);
        }
        for (const CPhasor* frequency : frequencies) {
            const int slot = std::clamp(frequency->GetChannelIndex(), 0, frequencyNodes - 1);
            if (!frequencyNode[slot])
                frequencyNode[slot] =
                    tree.addItem(root, QString("Frequency %1").arg(slot + 1), ChannelDragTree::ClassImage);
            if (numbersFrequencies(configuration))
                frequencyNode[slot]->setText(0, QString("Frequency %1").arg(frequency->GetChannelNumber()));
            addQuantities(tree, *frequencyNode[slot], *frequency);
        }

        std::map<const CElementName*, QTreeWidgetItem*> elements;
        for (const auto& element : group.elements())
            elements[element.get()] = tree.addItem(root, element->GetName(), ChannelDragTree::ElementImage);
        for (CPhasor* function : cPhasorScan(group)) {
            if (function->functionClass() == FrequencyClass || !function->type() ||
                !elements.contains(function->element()))
                continue;
            QTreeWidgetItem* parent = classNode(tree, *elements[function->element()], function->functionClass());
            QTreeWidgetItem* node = tree.addItem(parent, function->GetTypeDescText(), ChannelDragTree::ChannelImage);
            addQuantities(tree, *node, *function);
        }
    }
    tree.expandToDepth(1);
}

std::array<int, 3> meterColumnWidths(int clientWidth, int labelWidth)
{
    const int first = std::max(std::min(clientWidth / 10, 45), labelWidth);
    const int second = std::max((clientWidth - first) / 2, 20);
    const int third = std::max(clientWidth - first - second - 1, 20);
    return {first, second, third};
}

} // namespace zek::cfgedit
