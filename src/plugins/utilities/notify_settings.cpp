#include "plugins/utilities/notify_settings.h"

#include "console_framework/ui/plug_in_document.h"
#include "device_comms/services/ied_config.h"

#include <QStringList>

namespace zek::toolhall {

namespace {

constexpr int addressWidth = 16;

/// The notify address of a backup: one that did not read whole from the recorder is written as the recorder's text,
/// never as the 0 that stands for it, so that a restore of it tells that it cannot be read rather than send 0.0.0.0.
voran::CFilerEntry addressEntry()
{
    const auto read = [](voran::CFiler& object, const QString& text, int) {
        auto& notify = static_cast<cNotify&>(object);
        const std::optional<voran::uIPAddress> address = voran::parsedValue<voran::uIPAddress>(text);
        if (!address)
            return false;
        notify.ipAddress = *address;
        notify.unreadAddress.clear();
        return true;
    };
    const auto write = [](const voran::CFiler& object, int, int) -> std::optional<QString> {
        const auto& notify = static_cast<const cNotify&>(object);
        return notify.unreadAddress.isEmpty() ? voran::valueText(notify.ipAddress) : notify.unreadAddress;
    };
    return {"IPADDRESS", voran::Always, read, write};
}

} // namespace

std::uint32_t parseAddress(const QString& text)
{
    const QStringList parts = text.left(15).split('.');
    if (parts.size() < 4)
        return 0;
    std::uint32_t address = 0;
    for (int part = 0; part < 4; ++part)
        address = (address << 8) | (parts[part].toUInt() & 0xFF);
    return address;
}

std::optional<std::uint32_t> parseWholeAddress(const QString& text)
{
    // Whole means that writing the address gives back the very text: no part cut, no sign, no leading zero.
    const std::uint32_t address = parseAddress(text);
    if (addressText(address) != text)
        return std::nullopt;
    return address;
}

QString addressText(std::uint32_t address)
{
    return QString("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

cNotify& cNotify::operator=(const cNotify& other)
{
    if (this == &other)
        return *this;
    phoneNumber = other.phoneNumber;
    ipAddress = other.ipAddress;
    unreadAddress = other.unreadAddress;
    connectionMode = other.connectionMode;
    redialInterval = other.redialInterval;
    maxAttempts = other.maxAttempts;
    newRecordFlag = other.newRecordFlag;
    minPriority = other.minPriority;
    return *this;
}

void cNotify::FromNotifyInfo(const linkwell::sNotifyInfo& info)
{
    phoneNumber = info.phoneNumber.left(phoneWidth);
    // An address that does not read whole is kept as the recorder's text, never as a part of it.
    const std::optional<std::uint32_t> address = parseWholeAddress(info.ipAddress);
    ipAddress.value = address.value_or(0);
    unreadAddress = address || info.ipAddress.isEmpty() ? QString() : info.ipAddress;
    connectionMode = int(info.connectionMode);
    redialInterval = int(info.redialInterval);
    maxAttempts = int(info.maxAttempts);
    newRecordFlag = int(info.notifyNewRecord);
    minPriority = int(info.minPriority);
}

void cNotify::ToNotifyInfo(linkwell::sNotifyInfo& info) const
{
    info = {};
    info.phoneNumber = phoneNumber.left(phoneWidth);
    info.ipAddress = unreadAddress.isEmpty() ? addressText(ipAddress.value).left(addressWidth) : unreadAddress;
    info.connectionMode = std::uint32_t(connectionMode);
    info.redialInterval = std::uint32_t(redialInterval);
    info.maxAttempts = std::uint32_t(maxAttempts);
    info.notifyNewRecord = std::uint32_t(newRecordFlag);
    info.minPriority = std::uint32_t(minPriority);
}

bool cNotify::IsChanged(const cNotify& other) const
{
    return phoneNumber != other.phoneNumber || ipAddress != other.ipAddress || unreadAddress != other.unreadAddress ||
           connectionMode != other.connectionMode || redialInterval != other.redialInterval ||
           maxAttempts != other.maxAttempts || newRecordFlag != other.newRecordFlag || minPriority != other.minPriority;
}

const voran::CFilerSection& cNotify::CreateFilerSection()
{
    static const voran::CFilerSection schema = voran::CFilerSection("NOTIFY", classNumber)
                                                   .LoadCfgType(&cNotify::phoneNumber, "PHONENUMBER")
                                                   .addEntry(addressEntry())
                                                   .LoadCfgType(&cNotify::connectionMode, "CONNECTIONMODE")
                                                   .LoadCfgType(&cNotify::redialInterval, "REDIALINTERVAL")
                                                   .LoadCfgType(&cNotify::maxAttempts, "MAXATTEMPTS")
                                                   .LoadCfgType(&cNotify::newRecordFlag, "NEWRCDNOTIFYFLAG")
                                                   .LoadCfgType(&cNotify::minPriority, "MINPRIORITY");
    return schema;
}

linkwell::Result cNotify::ReadFromIED(keelson::cPlugInDocument* document)
{
    if (!document)
        return linkwell::result::Failed;
    linkwell::cIEDconfig service(document->GetCurrentIED());
    if (!service.IsConnected())
        return linkwell::result::NotConnected;
    linkwell::sNotifyInfo info;
    const linkwell::Result status = service.GetNotifyInfo(info);
    if (status == linkwell::result::Ok)
        FromNotifyInfo(info);
    return status;
}

linkwell::Result cNotify::WriteToIED(keelson::cPlugInDocument* document, linkwell::AccessCheck access)
{
    if (!document)
        return linkwell::result::Failed;
    linkwell::cIEDconfig service(document->GetCurrentIED());
    if (!service.IsConnected())
        return linkwell::result::NotConnected;
    linkwell::sNotifyInfo info;
    ToNotifyInfo(info);
    return service.SetNotifyInfo(info, access);
}

} // namespace zek::toolhall
