#include "viewer/impedance/characteristics/relay_characteristics.h"

#include "relay_settings/documents/setting_group_doc_base.h"
#include "relay_settings/kdrv_doc.h"
#include "relay_settings/model/file_version.h"

namespace zek::sarvex {

CharacteristicsRead RelayCharacteristics::read(const QString& path, int group, ZoneFamily family)
{
    kdrv::cKDRVDoc picker(path, group + 1);
    if (!picker.ReadSomething())
        return {};
    if (group < 0 || group >= groupCount || !picker.document()->ReadFromINIFile(path))
        return {.isSettingsFile = true};
    kdrv::SettingsDocument& document = *picker.document();
    if (auto* grouped = dynamic_cast<kdrv::CSettingGroupDocBase*>(&document))
        grouped->SetCurrentWorkingGroup(group);

    RelayCharacteristics result;
    result.version = picker.version();
    if (family == ZoneFamily::Phase)
        result.zones = kdrv::cDev21Pv7Dlg(document, document.version(), kdrv::SecondaryOhms);
    else
        result.zones = kdrv::cDev21Nv7Dlg(document, document.version(), kdrv::SecondaryOhms);

    const kdrv::ZoneCharacteristic& zones = result.zones;
    result.line = {zones.k0Magnitude, zones.k0Angle,     zones.k0Override != 0, zones.z0Magnitude,
                   zones.z0Angle,     zones.z1Magnitude, zones.z1Angle};
    result.ptRatio = document.relay().system.ptRatio;
    result.ctRatio = document.relay().system.ctRatio;
    std::ranges::copy(document.workingGroup()->powerSwing.blinders, result.blinders.begin());
    if (const auto load = document.loadImpedance())
        result.load = Phasor(load->resistance, load->reactance);
    return {.isSettingsFile = true, .characteristics = result};
}

bool RelayCharacteristics::hasVersion7Shapes() const
{
    return version >= kdrv::CurrentVersion;
}

std::optional<double> RelayCharacteristics::primaryScale() const
{
    return ptRatio > 0 && ctRatio > 0 ? std::optional(ptRatio / ctRatio) : std::nullopt;
}

} // namespace zek::sarvex
