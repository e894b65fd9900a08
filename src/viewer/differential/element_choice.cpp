#include "viewer/differential/element_choice.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "viewer/shell/views/view_choices.h"

namespace zek::sarvex {
namespace {

using enum DifferentialElement;

constexpr CurrentChannels transformerRelayChannels{18, 3};
constexpr CurrentChannels mx2Channels{21, 1};
constexpr CurrentChannels busZoneA{21, 3};
constexpr CurrentChannels busZoneB{27, 3};
constexpr CurrentChannels transformerZone{33, 3};

} // namespace

ElementChoice chooseElement(const CBrevet& record, DifferentialElement wanted)
{
    if (record.GetProductType() != "HDRV")
        return {RelayElement::TransformerRelay87, transformerRelayChannels};
    if (isModelMx2(record))
        return {RelayElement::Mx2Device87, mx2Channels};

    const int version = record.GetSettingVersion();
    // The oldest relays do not record these currents, and those with one zone record only the bus's.
    const CurrentChannels firstZone = version >= oneZoneSettingsVersion ? busZoneA : CurrentChannels();
    switch (wanted) {
    case Bus:
        return {RelayElement::Device87B, firstZone};
    case Bus1:
        return {RelayElement::Device87B1, firstZone};
    case Bus2:
        return {RelayElement::Device87B2, busZoneB};
    case Transformer:
        return {RelayElement::Device87T, hasTwoBusZones(record, version) ? transformerZone : firstZone};
    case None:
        break;
    }
    return {std::nullopt, firstZone};
}

QString storedNameOf(DifferentialElement element)
{
    static const std::map<DifferentialElement, QString> names{
        {None, ""}, {Bus, "HDRV_BUS"}, {Bus1, "HDRV_BUS1"}, {Bus2, "HDRV_BUS2"}, {Transformer, "HDRV_TRAN"}};
    return names.at(element);
}

std::optional<DifferentialElement> rebuiltElement(const CBrevet& record)
{
    const std::vector<DifferentialTab> tabs = differentialViews(record).tabs;
    if (tabs.empty()) {
        // The transformer element of a relay with one zone gets no tab of its own accord, but does from a template.
        const int version = leadingInt(record.getProperty("ID", "SETTINGS_VERS"));
        return isModelMx2(record) || version == oneZoneSettingsVersion ? std::optional(Transformer) : std::nullopt;
    }
    return tabs.front().element;
}

} // namespace zek::sarvex
