// The fields of a record from which view titles and graph titles are put together.
#pragma once

#include <cstdint>
#include <map>

namespace zek::sarvex {

/// Bits of the view-title options.
namespace ViewTitleField {
enum : std::uint32_t {
    Location = 0x2,
    Priority = 0x4,
    ProductType = 0x8,
    RecordName = 0x10,
    SerialNumber = 0x20,
    StationName = 0x40,
    SystemFrequency = 0x80,
    TriggerEvent = 0x100,
    TriggerTime = 0x200,
    UnitId = 0x400,

    // No fields: a `ViewInfo` keeps these two switches of its view in the same word.
    LegendsShown = 0x40000,
    MarkersLocked = 0x80000,
};
} // namespace ViewTitleField

/// Bits of the graph-title options. The channel name is always shown and has none.
namespace GraphTitleField {
enum : std::uint32_t {
    EquipmentId = 0x800,
    RecordName = 0x1000,
    SampleRate = 0x2000,
    StationName = 0x4000,
    TriggerTime = 0x8000,
    UnitId = 0x10000,
    Location = 0x20000,
};
} // namespace GraphTitleField

/// From a field's bit to its position in the title.
using TitleOrder = std::map<std::uint32_t, int>;

inline constexpr std::uint32_t defaultViewTitleOptions = ViewTitleField::RecordName | ViewTitleField::TriggerEvent;
inline constexpr std::uint32_t defaultGraphTitleOptions =
    GraphTitleField::StationName | GraphTitleField::TriggerTime | GraphTitleField::Location;

inline TitleOrder defaultViewTitleOrder()
{
    return {{ViewTitleField::RecordName, 0}, {ViewTitleField::TriggerEvent, 1}};
}

inline TitleOrder defaultGraphTitleOrder()
{
    return {{GraphTitleField::StationName, 0}, {GraphTitleField::TriggerTime, 1}, {GraphTitleField::Location, 2}};
}

} // namespace zek::sarvex
