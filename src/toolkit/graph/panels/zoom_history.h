// The ranges that a graph showed before and after the present ones.
#pragma once

#include "toolkit/graph/data/y_range.h"

#include <deque>
#include <optional>

namespace zek {

class ZoomHistory {
public:
    struct Entry {
        YRange x;
        YRange y;
    };

    /// Entries kept in each direction; beyond that the oldest is dropped.
    static constexpr std::size_t depth = 10;

    /// Notes the ranges that a zoom is about to leave; what could be redone is forgotten.
    void record(const Entry& before);
    /// The ranges to go to, or nothing at the end of the history.
    std::optional<Entry> undo(const Entry& present) { return step(m_undo, m_redo, present); }
    std::optional<Entry> redo(const Entry& present) { return step(m_redo, m_undo, present); }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

private:
    using Stack = std::deque<Entry>;

    static void push(Stack& stack, const Entry& entry);
    static std::optional<Entry> step(Stack& from, Stack& to, const Entry& present);

    Stack m_undo;
    Stack m_redo;
};

} // namespace zek
