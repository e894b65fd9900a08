#include "toolkit/graph/panels/zoom_history.h"

namespace zek {

void ZoomHistory::record(const Entry& before)
{
    push(m_undo, before);
    m_redo.clear();
}

void ZoomHistory::push(Stack& stack, const Entry& entry)
{
    if (stack.size() == depth)
        stack.pop_front();
    stack.push_back(entry);
}

std::optional<ZoomHistory::Entry> ZoomHistory::step(Stack& from, Stack& to, const Entry& present)
{
    if (from.empty())
        return std::nullopt;
    push(to, present);
    const Entry next = from.back();
    from.pop_back();
    return next;
}

} // namespace zek
