// Which fields of a record make up the titles of views and graphs.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace zek::sarvex {

/// Bits of `TitleOptions::viewFields`, as template files store them.
namespace ViewTitleField {
enum Bit : std::uint32_t {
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
};
}

/// Bits of `TitleOptions::graphFields`. The channel's name always comes first and has none.
namespace GraphTitleField {
enum Bit : std::uint32_t {
    EquipmentId = 0x800,
    RecordName = 0x1000,
    SampleRate = 0x2000,
    StationName = 0x4000,
    TriggerTime = 0x8000,
    UnitId = 0x10000,
    Location = 0x20000,
};
}

/// From a field's bit to its position in the title.
using TitleOrder = std::map<std::uint32_t, int>;

/// The fields that are chosen and have a position, in the order of the title.
std::vector<std::uint32_t> orderedFields(std::uint32_t chosen, const TitleOrder& order);

/// The template manager holds the ones in force.
struct TitleOptions {
    std::uint32_t viewFields = ViewTitleField::RecordName | ViewTitleField::TriggerEvent;
    std::uint32_t graphFields = GraphTitleField::StationName | GraphTitleField::TriggerTime | GraphTitleField::Location;
    TitleOrder viewOrder{{ViewTitleField::RecordName, 0}, {ViewTitleField::TriggerEvent, 1}};
    TitleOrder graphOrder{
        {GraphTitleField::StationName, 0}, {GraphTitleField::TriggerTime, 1}, {GraphTitleField::Location, 2}};
    /// Otherwise the view's title is `text`.
    bool fromFields = true;
    QString text;
};

} // namespace zek::sarvex
