// The texts that the title options make of a record.
#pragma once

#include <QString>

#include <cstdint>

namespace zek {
class YGraphPanel;
}

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

/// The chosen items in the order of their slots, with " : " between them.
QString viewTitleOf(const brevet::CBrevet& record, std::uint32_t items);
/// The record's show name without its extension.
QString plainTitleOf(const brevet::CBrevet& record);

/// Writes the chosen items of the active trace's record into an analog graph's information box; a graph without a trace
/// gets an empty one.
void ShowGraphInfo(YGraphPanel& graph, std::uint32_t items);

} // namespace zek::sarvex
