#include "console_framework/core/ied_def.h"

#include "console_framework/core/ied_record.h"
#include "console_framework/core/registry_names.h"
#include "platform/core/files.h"
#include "platform/core/profile.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/net/routes.h"

#include <QFileInfo>

#include <QRegularExpression>
#include <optional>

namespace zek::keelson {

namespace {

RegistryKey devicesKey()
{
    return RegistryKey::user(registry_names::devicesKey);
}

RegistryKey applicationKey()
{
    return RegistryKey::user(registry_names::applicationKey);
}

/// The address that the whole text is; 0 for an empty text, as a device reached by a serial line or a modem has.
/// Nothing for any other text: "10.0.0.12x", "10.1.2.3.4" and "10.1.2" would otherwise lead to another recorder, or
/// to this computer.
std::optional<std::uint32_t> parseAddress(const QString& text)
{
    return text.isEmpty() ? std::optional<std::uint32_t>(0) : net::parseAddress(text);
}

} // namespace

bool cIEDDef::WriteToRegistry() const
{
    return devicesKey().setBytes(name, encodeDeviceRecord(*this));
}

bool cIEDDef::ReadFromRegistry(const QString& deviceName)
{
    auto device = decodeDeviceRecord(devicesKey().bytes(deviceName).value_or(QByteArray()));
    if (!device)
        return false;
    device->name = deviceName;
    sIEDDef::operator=(*device);
    return true;
}

bool cIEDDef::DeleteFromRegistry(const QString& deviceName)
{
    return devicesKey().value(deviceName) && devicesKey().removeValue(deviceName);
}

bool cIEDDef::Exist() const
{
    return devicesKey().bytes(name).has_value();
}

bool cIEDDef::GetDevicesFromRegistry(QStringList& names)
{
    if (!DevicesKeyExists())
        return false;
    bool isComplete = true;
    for (const QString& deviceName : devicesKey().valueNames()) {
        if (toAnsi(deviceName).size() > maxListedNameLength)
            isComplete = false;
        else
            names.append(deviceName);
    }
    return isComplete;
}

bool cIEDDef::DevicesKeyExists()
{
    return devicesKey().exists();
}

bool cIEDDef::CreateDevicesKey()
{
    return devicesKey().create();
}

std::optional<QString> cIEDDef::GetSerialNumber(const QString& deviceName)
{
    cIEDDef device;
    return device.ReadFromRegistry(deviceName) ? std::optional(device.serialNumber) : std::nullopt;
}

std::optional<QString> cIEDDef::GetActiveIED()
{
    return applicationKey().text(registry_names::activeIED);
}

bool cIEDDef::SetActiveIED(const QString& deviceName)
{
    return applicationKey().setText(registry_names::activeIED, deviceName);
}

std::optional<QString> cIEDDef::GetDataSourceDir()
{
    if (auto stored = applicationKey().text(registry_names::dataSourceDir))
        return stored;
    const QString folder = joinPath(documentsFolder(), "tarnwick/data");
    return SetDataSourceDir(folder) ? std::optional(folder) : std::nullopt;
}

bool cIEDDef::SetDataSourceDir(const QString& folder)
{
    return applicationKey().setText(registry_names::dataSourceDir, folder);
}

std::optional<cIEDDef::Folders> cIEDDef::GetDefaultDirNames() const
{
    const auto root = GetDataSourceDir();
    if (!root || !isBareFileName(name))
        return std::nullopt;
    const QString deviceFolder = joinPath(*root, name);
    return Folders{joinPath(deviceFolder, "Records"), joinPath(deviceFolder, "Configs")};
}

void cIEDDef::InitializeForAdd()
{
    // Of what the definition held, only these two stay. The default folders follow from the name, so without one
    // they are empty.
    const bool pmuModule = hasPmuModule;
    QString through = std::move(connectThrough);
    *this = cIEDDef();
    hasPmuModule = pmuModule;
    connectThrough = std::move(through);
}

bool cIEDDef::Import(const QString& deviceName, QString* fault)
{
    constexpr int maxTextLength = 249;

    const auto root = GetDataSourceDir();
    if (!root || !isBareFileName(deviceName) || !QFileInfo(joinPath(*root, deviceName)).isDir()) {
        if (fault)
            *fault = format("%s: there is no folder of that name in the data folder", deviceName);
        return false;
    }
    // Like the profile functions, a missing or unreadable file gives every key its default.
    const auto path = findIgnoringCase(joinPath(joinPath(*root, deviceName), "SETUP.INI"));
    const Profile setup = (path ? Profile::load(*path) : std::nullopt).value_or(Profile());
    // Read whole: a longer text is not cut to an address that it merely starts with.
    const QString addressText = setup.text("COMMU_INFO", "IP_ADDRESS");
    const auto address = parseAddress(addressText);
    if (!address) {
        if (fault)
            *fault = format("%s: the IP address \"%s\" is not four numbers from 0 to 255, so the recorder is not "
                            "connected to",
                            deviceName, addressText);
        return false;
    }

    name = deviceName;
    verified = setup.integer("ID", "VERIFIED") != 0;
    deviceType = setup.integer("ID", "IED_TYPE");
    serialNumber = setup.text("ID", "SERIAL_NUMBER").left(maxTextLength);
    location = setup.text("ID", "LOCATION").left(maxTextLength);
    comments = setup.text("ID", "COMMENTS").left(maxTextLength);
    generation = std::int16_t(setup.integer("ID", "NUM_BANKS", R2With36Channels));
    linkType = std::int16_t(setup.integer("COMMU_INFO", "CONNECTION_MODE", UnknownLink));
    dialUpEntry = std::int16_t(setup.integer("COMMU_INFO", "SERIAL_ENTRY", -1));
    phoneNumber = setup.text("COMMU_INFO", "PHONE_NUMBER").left(maxPhoneNumberLength);
    ipAddress = *address;
    recordsFolder = setup.text("DIRS", "RECORD_DIR").left(maxTextLength);
    configsFolder = setup.text("DIRS", "CONFIG_DIR").left(maxTextLength);
    systemFrequency = 0;
    return true;
}

QString cIEDDef::GetIPAddressText() const
{
    return format("%d.%d.%d.%d", ipAddress >> 24, ipAddress >> 16 & 0xFF, ipAddress >> 8 & 0xFF, ipAddress & 0xFF);
}

bool cIEDDef::IsValidIEDName(const QString& deviceName)
{
    static const QRegularExpression form(R"(\A[A-Za-z][A-Za-z0-9 -]*\z)");
    return form.match(deviceName).hasMatch();
}

bool cIEDDef::IsValidConnectionMode(int mode)
{
    return mode >= SerialLink && mode <= ConnectThroughLink;
}

} // namespace zek::keelson
