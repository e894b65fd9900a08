#include "support/records/device_records.h"

#include "support/configuration/configuration_builder.h"
#include "support/relay_settings/relay_settings_builder.h"

namespace zek::test {

using namespace orsel;

namespace {

QByteArray recorderConfiguration(int systemFrequency)
{
    ConfigurationBuilder builder({.systemFrequency = systemFrequency});
    auto& voltage = builder.element("Bus 1").sequence(builder.element("Bus 1").threePhase("V"));
    for (const char* line : {"Line 12", "Line 14"}) {
        const auto phases = builder.element(line).threePhase("I");
        builder.summation("ISum", {phases.begin(), phases.end()}, "3I0");
        auto& current = builder.sequence(phases);
        builder.wattsVars(voltage, current);
        builder.impedance(voltage, current);
    }
    builder.element("Line 12");
    for (const char* contact : {"Pickup", "Zone 1", "Trip", "Carrier", "52a", "52b"})
        builder.digital(contact);
    builder.element("Line 14").digital("Trip");
    builder.digital("52a");
    return builder.bytes();
}

QByteArray settingsOf(const sRcdIdent& device)
{
    switch (productOf(device.productName)) {
    case Product::Voran:
        return recorderConfiguration(device.systemFrequency);
    case Product::Kdrv:
        return RelaySettingsBuilder().bytes();
    case Product::Sdrv:
        return "[ID]\r\nSETTINGS_VERS=6\r\n";
    case Product::Hdrv:
        return "[ID]\r\nSETTINGS_VERS=" + device.settingsVersion.toLatin1() +
               "\r\n[ANALOGNAMES]\r\nINPUT1=Line 12\r\nINPUT2=Line 14\r\nINPUT3=Line 15\r\n"
               "INPUT4=Bank 1\r\nINPUT5=Bank 2\r\nINPUT6=Tie\r\n";
    default:
        return "[ID]\r\nSETTINGS_VERS=1\r\n";
    }
}

} // namespace

RecordBuilder asWrittenByDevice(RecordBuilder record)
{
    // A bus relay with later settings would also have recorded the currents of its differential elements.
    if (productOf(record.ident.productName) == Product::Hdrv && !record.settings.contains("[D87"))
        record.ident.settingsVersion = "1";
    record.settings.prepend(settingsOf(record.ident));
    return record;
}

} // namespace zek::test
