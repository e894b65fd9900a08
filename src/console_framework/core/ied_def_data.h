// The fields of a device definition.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace zek::keelson {

/// Stored as given, so a definition may hold other values too.
enum LinkType : std::int16_t {
    UnknownLink = -1,
    SerialLink = 0,
    ModemLink = 1,
    NetworkLink = 2,
    /// Reached through the device that `connectThrough` names.
    ConnectThroughLink = 3,
    /// No device has been chosen yet.
    NoLink = 4,
};

/// The recorder model. Stored as given, like the link type.
enum Generation : std::int16_t {
    R2With18Channels = 1,
    R2With36Channels = 2,
    R3With18Channels = 3,
    R3With36Channels = 4,
    CooperativeGroup = 5,
};

/// The bits of `sIEDDef::cooperativeFlags`; member 1 is the device itself.
enum CooperativeFlag : std::uint32_t {
    CooperativeEnabled = 1u << 31,
    Member2InUse = 1u << 30,
    Member3InUse = 1u << 29,
    Member4InUse = 1u << 28,
};

/// Addresses have their first octet in the most significant byte.
struct sIEDDef {
    // Longer texts are cut when the definition is stored.
    static constexpr int maxSerialNumberLength = 20;
    static constexpr int maxLocationLength = 20;
    static constexpr int maxCommentsLength = 125;
    static constexpr int maxPhoneNumberLength = 50;
    static constexpr int maxFolderLength = 260;
    static constexpr int maxConnectThroughLength = 49;

    QString name;
    QString comments;
    QString location;
    QString serialNumber;
    std::int32_t deviceType = 0;
    bool verified = false;
    std::int16_t generation = R2With36Channels; ///< A `Generation`.
    std::int16_t systemFrequency = 0;           ///< Hz; 0 while unknown.
    std::uint32_t cooperativeFlags = 0;
    std::array<std::uint32_t, 3> memberAddresses{}; ///< Members 2 to 4; 0 for none.
    bool hasPmuModule = false;
    std::int16_t linkType = SerialLink; ///< A `LinkType`.
    std::uint32_t ipAddress = 0;
    std::int16_t dialUpEntry = 0; ///< Index of the serial link's dial-up entry.
    QString phoneNumber;
    QString connectThrough;
    QString recordsFolder;
    QString configsFolder;

    bool operator==(const sIEDDef&) const = default;
};

/// Whether both definitions reach their recorder the same way: the same kind of link, address, number, port and
/// device to go through.
inline bool reachedAlike(const sIEDDef& a, const sIEDDef& b)
{
    return a.linkType == b.linkType && a.ipAddress == b.ipAddress && a.phoneNumber == b.phoneNumber &&
           a.dialUpEntry == b.dialUpEntry && a.connectThrough.compare(b.connectThrough, Qt::CaseInsensitive) == 0;
}

} // namespace zek::keelson
