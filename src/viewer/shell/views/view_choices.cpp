#include "viewer/shell/views/view_choices.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"

namespace zek::sarvex {
namespace {

using orsel::RecordType;

/// The bus relay has two bus zones from these versions on.
constexpr int twoZoneRecordVersion = 9;
constexpr int twoZoneSettingsVersion = 3;

bool isEnabled(const CBrevet& record, const QString& element)
{
    return leadingInt(record.getProperty(element, "ENAB")) != 0;
}

} // namespace

bool isModelMx2(const CBrevet& record)
{
    return record.GetIEDName().contains("MX2");
}

bool hasTwoBusZones(const CBrevet& record, int settingsVersion)
{
    return record.GetRecordVersion() >= twoZoneRecordVersion && settingsVersion >= twoZoneSettingsVersion &&
           !isModelMx2(record);
}

QStringList offeredViews(const CBrevet* record)
{
    QStringList names{"Timeline", "Overlay", "Symcom", "Harmonic"};
    if (!record)
        return names;

    const QString product = record->GetProductType();
    const RecordType type = record->GetRecordType();
    const bool isBusRelay = product == "HDRV";
    const bool hasDifferential =
        product == "SDRV" ||
        (isBusRelay && (isModelMx2(*record) || record->GetSettingVersion() >= oneZoneSettingsVersion));

    if (record->isTrendLog() || record->isLinkedTrend())
        names.append("Trend");
    if (hasDifferential && includes(type, RecordType::Fault))
        names.append("Differential");
    if (product == "KDRV" || record->hasChosenChannels() || (isBusRelay && !isModelMx2(*record)))
        names.append("Impedance");
    return names;
}

DifferentialViews differentialViews(const CBrevet& record)
{
    using enum DifferentialElement;
    if (record.GetProductType() != "HDRV")
        return {{{"X-Y"}}};

    const int version = leadingInt(record.getProperty("ID", "SETTINGS_VERS"));
    std::vector<DifferentialTab> tabs;
    if (hasTwoBusZones(record, version)) {
        if (isEnabled(record, "D87B_1"))
            tabs.push_back({"X-Y-BUS1", Bus1});
        if (isEnabled(record, "D87B_2"))
            tabs.push_back({"X-Y-BUS2", Bus2});
        if (isEnabled(record, "D87T"))
            tabs.push_back({"X-Y-TRANFR.", Transformer});
    } else if (version != oneZoneSettingsVersion && !isModelMx2(record)) {
        return {{}, settingsTooOldText};
    } else if (isEnabled(record, "D87B")) {
        tabs.push_back({"X-Y-BUS", Bus});
    } else if (isEnabled(record, "D87T")) {
        return {{}, "No data is available for 87T (transformer differential) device"};
    }

    if (tabs.empty())
        tabs.push_back({"X-Y-BUS"});
    return {tabs};
}

} // namespace zek::sarvex
