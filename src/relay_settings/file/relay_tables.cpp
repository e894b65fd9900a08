#include "relay_settings/file/relay_tables.h"

#include "platform/core/text.h"
#include "relay_settings/model/file_version.h"

#include <functional>

namespace zek::kdrv {
namespace {

constexpr int IdentificationLength = 255;
constexpr int ExternalInputNameLength = 127;
constexpr int GroupCommentLength = 199;

SettingTable identificationTable(Identification& id, int version)
{
    SettingTable table("ID", {
                                 text("LOAD_DATE", id.loadDate, IdentificationLength),
                                 text("SETTINGS_DATE", id.settingsDate, IdentificationLength),
                                 text("SETTINGS_VERS", id.settingsVersion, IdentificationLength),
                                 text("SETTINGS_NAME", id.settingsName, IdentificationLength),
                                 text("DEVICE_SERNUM", id.serialNumber, IdentificationLength),
                                 text("UNITID", id.unitId, IdentificationLength),
                                 text("STATIONNAME", id.stationName, IdentificationLength),
                                 text("STATIONNUMBER", id.stationNumber, IdentificationLength),
                                 text("LOCATION", id.location, IdentificationLength),
                                 text("LINE", id.line, IdentificationLength),
                                 text("STATION_END", id.stationEnd, IdentificationLength),
                                 text("COMMENTS", id.comments, IdentificationLength),
                             });
    if (version >= FirstSecondaryOhmsVersion)
        table.add("ID", {integer("CT_FORMAT", id.ctFormat, "2"), integer("FREQ", id.frequency, "60")});
    // This key goes by the number that the file states, which can be above the document's own.
    if (version >= FirstEightGroupVersion && leadingInt(id.settingsVersion) >= CurrentVersion)
        table.add("ID", {integer("IGNORE_SERNUM", id.ignoreSerialNumber)});
    return table;
}

SettingTable analogNameTable(AnalogNames& names)
{
    static constexpr std::array<const char*, AnalogInputCount> keys{"LVA", "LVB", "LVC", "LIA", "LIB", "LIC",
                                                                    "IA2", "IB2", "IC2", "IA3", "IB3", "IC3",
                                                                    "IA4", "IB4", "IC4", "BVA", "BVB", "BVC"};
    SettingTable table;
    for (int i = 0; i < AnalogInputCount; ++i)
        table.add("ANALOGNAMES", {text(keys[i], names[i])});
    return table;
}

/// A section of texts whose keys, and defaults if there are any, end in a number that counts from 1.
struct NumberedTexts {
    const char* section;
    const char* keyPrefix;
    const char* fallbackPrefix = nullptr;
    int length = DefaultTextLength;
};

template <typename Items, typename Projection = std::identity>
SettingTable numberedTable(const NumberedTexts& texts, Items& items, Projection field = {})
{
    SettingTable table;
    int count = 0;
    for (auto& item : items) {
        const QString number = QString::number(++count);
        const QString fallback = texts.fallbackPrefix ? texts.fallbackPrefix + number : QString();
        table.add(texts.section, {text(texts.keyPrefix + number, std::invoke(field, item), texts.length, fallback)});
    }
    return table;
}

SettingTable systemTable(SystemSettings& system, int version)
{
    const char* const section = "KDRVSYS";
    const Setting phaseRotation = integer("PHASE_ROTATION", system.phaseRotation);
    SettingTable table(section, {real("BASE_MVA", system.baseMva)});
    if (version >= FirstEightGroupVersion)
        table.add(section, {phaseRotation});
    table.add(section, {
                           real("I2_CT_RATIO", system.i2CtRatio),
                           real("I3_CT_RATIO", system.i3CtRatio),
                           real("I4_CT_RATIO", system.i4CtRatio),
                           real("BUS_PT_RATIO", system.busPtRatio),
                           integer("TARGET_LATCH", system.targetLatch),
                           integer("DISTANCE_UNITS", system.distanceUnits),
                           integer("FAULT_LOC_DISPLAY", system.faultLocationDisplay),
                       });
    if (version >= FirstEightGroupVersion)
        table.add(section, {integer("AUX_V_INPUT", system.auxVoltageInput)});
    else if (version >= FirstPhaseRotationVersion)
        table.add(section, {phaseRotation});
    return table;
}

SettingTable lineTable(LineSettings& line, SystemSettings& system, int version)
{
    SettingTable table("LINE", {real("VOLTAGE", line.voltage)});
    if (version >= FirstEightGroupVersion)
        table.add("LINE", {integer("AUX_CT_INPUT_ENAB", line.auxCtInputEnabled)});
    table.add("LINE", {real("CT_RATIO", system.ctRatio), real("PT_RATIO", system.ptRatio)});
    return table;
}

} // namespace

SettingTable relayTable(Section section, int version, RelaySettings& relay, std::span<CZEKData> groups)
{
    switch (section) {
    case Section::Identification:
        return identificationTable(relay.identification, version);
    case Section::SettingGroupName:
        return numberedTable({"SETGRPNAMES", "SG", "Setting Group "}, groups, &CZEKData::name);
    case Section::GroupComment:
        return numberedTable({"COMMENTS", "GROUP_", nullptr, GroupCommentLength}, groups, &CZEKData::comment);
    case Section::AnalogInputs:
        return analogNameTable(relay.analogNames);
    case Section::ExternalInputs:
        return numberedTable({"EXTIPNAMES", "EI", "Spare ", ExternalInputNameLength}, relay.externalInputNames);
    case Section::OutputContacts:
        return numberedTable({"OUTNAMES", "OUT"}, relay.outputNames);
    case Section::VirtualInputNames:
        if (version >= CurrentVersion)
            return numberedTable({"VINAMES", "VIN", "Virtual Input "}, relay.virtualInputNames);
        return numberedTable({"SCADAPTNAMES", "SP", "Virtual Input "}, relay.virtualInputNames);
    case Section::SystemParam:
        return systemTable(relay.system, version);
    case Section::LineParam:
        return lineTable(groups.front().line, relay.system, version);
    case Section::Recorder:
        return {"RECORD",
                {real("TRANS_LEN", relay.record.transientLength), integer("SWING_LEN", relay.record.swingLength)}};
    default:
        return {};
    }
}

} // namespace zek::kdrv
