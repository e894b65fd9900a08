#include "toolkit/components/core/y_layout_batch.h"

#include "toolkit/base/y_exception.h"
#include "toolkit/components/core/y_container.h"

#include <unordered_set>

namespace zek {
namespace {

int depth = 0;
std::vector<YPointer<YComponent>> waiting;

bool hasAncestorAmong(const YComponent& component, const std::unordered_set<const YComponent*>& candidates)
{
    const YContainer* parent = component.getParent();
    return parent && (candidates.contains(parent) || hasAncestorAmong(*parent, candidates));
}

void layoutWaiting()
{
    const auto components = std::exchange(waiting, {});
    const std::unordered_set<const YComponent*> all(components.begin(), components.end());
    std::unordered_set<const YComponent*> done;
    for (const YPointer<YComponent>& component : components) {
        if (component && !hasAncestorAmong(*component, all) && done.insert(component).second)
            component->layoutAll();
    }
}

} // namespace

YLayoutBatch::YLayoutBatch()
{
    ++depth;
}

YLayoutBatch::~YLayoutBatch()
{
    if (--depth == 0)
        reportExceptions(layoutWaiting);
}

void YLayoutBatch::layout(YComponent& component)
{
    if (depth == 0)
        component.layoutAll();
    else
        waiting.emplace_back(&component);
}

} // namespace zek
