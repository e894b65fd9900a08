#include "config_model/fields/meter_reference.h"

#include "config_model/filer/value_text.h"
#include "config_model/voran_cfg.h"

namespace zek::voran {

bool CrefMeter::ConvertIn(CFiler&, const QString& text, int)
{
    const std::optional<int> number = parsedValue<int>(text);
    if (number)
        meter = *number;
    return number.has_value();
}

std::optional<QString> CrefMeter::ConvertOut(const CFiler& owner, int version, int) const
{
    if (const std::optional<int> index = RecalcMeterIndex(version, owner))
        return valueText(*index);
    if (owner.GetClass() == TrendClass)
        return valueText(unassigned);
    return std::nullopt;
}

void CrefMeter::resolve(const CVoranCfg& configuration)
{
    const CIdCfg& identification = configuration.identification;
    const auto place = CVoranCfg::ResolveMeterIndex(meter, identification.settingsVersion, identification.numBanks);
    function = nullptr;
    if (place) {
        const cVoranDspCfg& group = configuration.channelGroup(place->groupIndex);
        function = group.GetIndexedPhasorAddress(place->functionClass, place->channel - 1);
    }
    meter = function ? place->meter : unassigned;
}

std::optional<int> CrefMeter::GetMeterIndex(int version) const
{
    // With the PMU came an angle meter behind each magnitude of a sequence function.
    const bool skipsAngles = function && function->GetClass() == SequenceClass && version >= settings_version::withPMU;
    return indexWithStep(version, skipsAngles ? 2 : 1);
}

std::optional<int> CrefMeter::RecalcMeterIndex(int version, const CFiler& owner) const
{
    const auto* group = dynamic_cast<const CMeterGroup*>(&owner);
    return group && group->isPmuGroup() ? indexWithStep(version, 1) : GetMeterIndex(version);
}

std::optional<int> CrefMeter::indexWithStep(int version, int step) const
{
    if (!function || !function->IsValidChannel() || !function->AreInputsDefined())
        return std::nullopt;

    const CapacityRules& rules = *function->configuration();
    const int group = settings_version::isR3(version) ? 0 : function->GetParent()->GetDspIndex();
    if (group >= CapacityRules::DspsByGen(rules.iedGeneration()))
        return std::nullopt;

    const eVoranCfgClass functionClass = function->functionClass();
    return cFilerContainer::GetMeterSize(version) * group + rules.GetMeterOffset(functionClass, version) +
           rules.GetMeterSpan(functionClass, version) * function->GetChannelIndex() + meter * step;
}

} // namespace zek::voran
