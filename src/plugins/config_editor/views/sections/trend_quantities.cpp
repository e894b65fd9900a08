#include "plugins/config_editor/views/sections/trend_quantities.h"

#include "config_model/functions/base/voran_section.h"
#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"

#include <algorithm>

namespace zek::cfgedit {

using namespace voran;

namespace {

/// Every kind of function but fault locators, logic functions and external inputs.
constexpr TypeFlags trendedTypes = 0x9DFFFFF0;

/// The function's node, with one child for each of its meters; a meter without a name is the function's own.
TrendQuantity functionNode(CPhasor& function, const QString& label)
{
    TrendQuantity node{label};
    const std::vector<sMeterChoice>& meters = function.schema().meters();
    for (int index = 0; index < std::ssize(meters); ++index) {
        if (!function.hasType(meters[index].typeMask))
            continue;
        TrendQuantity* target = &node;
        if (!meters[index].name.isEmpty())
            target = &node.children.emplace_back(TrendQuantity{meters[index].name});
        target->function = &function;
        target->meter = index;
        target->image = meterImage(function, index);
    }
    return node;
}

/// The node of the class under an element, made in the order of the class numbers.
TrendQuantity& classNode(TrendQuantity& element, std::vector<int>& classesOfElement, eVoranCfgClass functionClass)
{
    const auto place = std::lower_bound(classesOfElement.begin(), classesOfElement.end(), int(functionClass));
    const auto offset = place - classesOfElement.begin();
    if (place != classesOfElement.end() && *place == functionClass)
        return element.children[offset];
    classesOfElement.insert(place, functionClass);
    return *element.children.insert(element.children.begin() + offset,
                                    TrendQuantity{CVoranCfg::ClassTable[functionClass].displayName});
}

} // namespace

QuantityImage meterImage(const CPhasor& function, int meter)
{
    return function.GetTrendOptionMask(meter) != 0 ? QuantityImage::Usable : QuantityImage::Used;
}

std::vector<TrendQuantity> trendQuantityTree(CVoranCfg& configuration, const cTrend& trend)
{
    configuration.RefreshTrendMasks(trend, nullptr);
    std::vector<TrendQuantity> roots;
    for (int groupIndex = 0; groupIndex < configuration.channelGroupCount(); ++groupIndex) {
        const cVoranDspCfg& group = configuration.channelGroup(groupIndex);
        TrendQuantity root{group.GetName()};
        std::vector<std::vector<int>> classesByElement(group.elements().size());
        for (const auto& element : group.elements())
            root.children.push_back(TrendQuantity{element->GetName()});

        for (CPhasor* function : cPhasorScan(group, E_PHSCAN_MODE::AllElements, trendedTypes)) {
            // Frequency functions belong to no element and hang under the group, after the elements.
            if (function->functionClass() == FrequencyClass) {
                root.children.push_back(functionNode(*function, function->GetTypeDescText()));
                continue;
            }
            const auto element =
                std::find_if(group.elements().begin(), group.elements().end(),
                             [&](const auto& candidate) { return candidate.get() == function->element(); });
            if (element == group.elements().end())
                continue;
            const auto index = element - group.elements().begin();
            TrendQuantity& kind = classNode(root.children[index], classesByElement[index], function->functionClass());
            kind.children.push_back(functionNode(*function, function->GetTypeDescText()));
        }
        roots.push_back(std::move(root));
    }
    return roots;
}

} // namespace zek::cfgedit
