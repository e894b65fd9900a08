#include "console/links/device_report.h"

#include "console/links/comm_versions.h"
#include "console/links/connect_through.h"
#include "console_framework/core/version.h"

namespace zek::bridgedeck {

using namespace keelson;
using linkwell::AccessCheck;
using linkwell::result::Ok;

std::optional<DeviceReport> DeviceReport::read(const cIEDDef& device, const LinkDisplay& display)
{
    std::unique_ptr<ConnectThrough> through;
    if (device.linkType == ConnectThroughLink) {
        through = ConnectThrough::open(device, display, "login");
        if (!through)
            return std::nullopt;
    }

    DeviceReport report;
    linkwell::cIEDConnection connection("Edit IED");
    if (!dial(connection, device, display) || connection.GetUnitID(report.unit, AccessCheck::Skip) != Ok)
        return std::nullopt;
    if (sIED_Identification identification; connection.GetIED_Identification(identification) == Ok)
        report.commVersion = identification.commVersion;

    const bool isR3 = report.commVersion >= comm_version::FirstR3;
    const bool hasNetwork = isR3 || cVersion(report.unit.firmwareVersion).IsAtLeast(11, 2, 0);
    if (linkwell::sCommParams settings;
        hasNetwork && report.commVersion >= comm_version::ReportsAddress &&
        connection.GetCommSettings(settings, report.commVersion, AccessCheck::Skip) == Ok)
        report.ipAddress = settings.lanAddress;
    if (linkwell::sICPmuModuleInfo module; isR3 && connection.GetPMUInfo(module) == Ok)
        report.hasPmuModule = module.installed != 0;
    return report;
}

void DeviceReport::applyTo(cIEDDef& device) const
{
    // The first R3 firmware counts its models from 1, as the R2 does.
    constexpr int firstR3ModelOffset = 3;
    int model = unit.generation;
    if (commVersion == comm_version::FirstR3)
        model += firstR3ModelOffset;
    if (commVersion >= comm_version::FirstR3)
        model = std::min<int>(model, R3With36Channels);

    device.generation = std::int16_t(model);
    device.serialNumber = unit.serialNumber;
    device.location = unit.location;
    device.comments = unit.comments;
    device.systemFrequency = unit.systemFrequency;
    device.ipAddress = ipAddress.value_or(device.ipAddress);
    device.hasPmuModule = hasPmuModule.value_or(device.hasPmuModule);
}

} // namespace zek::bridgedeck
