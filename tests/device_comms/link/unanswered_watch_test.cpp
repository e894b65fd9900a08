#include "device_comms/link/unanswered_watch.h"

#include <gtest/gtest.h>

namespace zek::linkwell {
namespace {

keelson::sIEDDef networkDevice(const QString& name, std::uint32_t address)
{
    keelson::sIEDDef device;
    device.name = name;
    device.linkType = keelson::NetworkLink;
    device.ipAddress = address;
    return device;
}

TEST(KeptForDevice, GoesOnlyToTheDeviceOfThatNameAndAddressAndIsGoneOnceAnotherDefinitionAsked)
{
    using Kept = KeptForDevice<QString>;
    const keelson::sIEDDef bay4 = networkDevice("Bay 4", 0x0A000104);
    Kept::keep(bay4, u"Nordstr\u00f8m \u03a9"_qs, 1);
    EXPECT_FALSE(Kept::take(networkDevice("Bay 5", 0x0A000104), 1)) << "another name";
    EXPECT_FALSE(Kept::take(bay4, 2)) << "another part";
    EXPECT_EQ(Kept::take(networkDevice("BAY 4", 0x0A000104), 1), u"Nordstr\u00f8m \u03a9"_qs) << "names are case-blind";
    EXPECT_FALSE(Kept::take(bay4, 1)) << "taken once";

    // Defined again under the name for another address, or reached another way: the values go with the old one.
    keelson::sIEDDef throughAnother = bay4;
    throughAnother.linkType = keelson::ConnectThroughLink;
    throughAnother.connectThrough = "Bay 1";
    for (const keelson::sIEDDef& other : {networkDevice("Bay 4", 0x0A000105), throughAnother}) {
        Kept::keep(bay4, "typed for the first", 1);
        EXPECT_FALSE(Kept::take(other, 1));
        EXPECT_FALSE(Kept::take(bay4, 1));
    }
}

} // namespace
} // namespace zek::linkwell
