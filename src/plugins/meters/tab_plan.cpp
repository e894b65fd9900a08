#include "plugins/meters/tab_plan.h"

namespace zek::meters {

TabPlan planTabs(const std::vector<sMeterGroupDef>& groups, bool rebuild)
{
    TabPlan plan;
    std::optional<int> firstGeneric;
    for (int index = 0; index < std::ssize(groups); ++index) {
        const sMeterGroupDef& group = groups[std::size_t(index)];
        const auto keys = std::span(group.keys).first(std::size_t(std::clamp<int>(group.slotsUsed, 0, 72)));
        if (std::ranges::all_of(keys, [](std::int16_t key) { return key == sMeterGroupDef::emptySlot; }))
            continue;
        switch (group.type) {
        case sMeterGroupDef::Generic: {
            const bool last = index == std::ssize(groups) - 1;
            if (!firstGeneric)
                firstGeneric = int(plan.tabs.size());
            plan.tabs.push_back(
                {index, PageKind::Generic, last && group.name.compare("PMU", Qt::CaseInsensitive) == 0});
            break;
        }
        case sMeterGroupDef::Digital:
            if (!rebuild)
                plan.tabs.push_back({index, PageKind::Digital});
            break;
        case sMeterGroupDef::Analog:
            if (!rebuild)
                plan.tabs.push_back({index, PageKind::Analog});
            break;
        default:
            plan.unknownTypes.push_back(index);
        }
    }
    plan.activeTab = firstGeneric.value_or(0);
    return plan;
}

} // namespace zek::meters
