#include "console_framework/core/ied_record.h"

#include "platform/core/bytes.h"
#include "platform/core/text.h"

namespace zek::keelson {

namespace {

constexpr int recordSize = 892;
constexpr int textsOffset = 50;
constexpr std::uint32_t formatVersion = 0;

struct TextField {
    QString sIEDDef::*text;
    int maxLength; ///< The field is one byte wider, for the terminator.
    bool isPath = false;
};

constexpr TextField textFields[] = {
    {&sIEDDef::serialNumber, sIEDDef::maxSerialNumberLength},
    {&sIEDDef::location, sIEDDef::maxLocationLength},
    {&sIEDDef::comments, sIEDDef::maxCommentsLength},
    {&sIEDDef::phoneNumber, sIEDDef::maxPhoneNumberLength},
    {&sIEDDef::recordsFolder, sIEDDef::maxFolderLength, true},
    {&sIEDDef::configsFolder, sIEDDef::maxFolderLength, true},
    {&sIEDDef::connectThrough, sIEDDef::maxConnectThroughLength},
};

bool fitsCodePage(const QString& text)
{
    return fromAnsi(toAnsi(text)) == text;
}

/// A path is of no use with a question mark for each letter that the code page lacks, so such a one is kept as UTF-8.
QString pathAsStored(const QString& path)
{
    return fitsCodePage(path) ? path : fromAnsi(path.toUtf8());
}

QString pathFromStored(const QString& stored)
{
    const QByteArray bytes = toAnsi(stored);
    const QString wide = QString::fromUtf8(bytes);
    return wide.toUtf8() == bytes && !fitsCodePage(wide) ? wide : stored;
}

} // namespace

QByteArray encodeDeviceRecord(const sIEDDef& device)
{
    ByteWriter out;
    out.u32(formatVersion).u32(device.verified).u32(device.ipAddress).i32(device.deviceType);
    out.i16(device.generation).i16(device.dialUpEntry).i16(device.systemFrequency).i16(device.linkType);
    out.u32(device.cooperativeFlags);
    for (const std::uint32_t address : device.memberAddresses)
        out.u32(address);
    out.u16(device.hasPmuModule).padTo(textsOffset);
    for (const auto& [text, maxLength, isPath] : textFields)
        out.text(isPath ? pathAsStored(device.*text) : device.*text, maxLength + 1);
    return out.padTo(recordSize).take();
}

std::optional<sIEDDef> decodeDeviceRecord(const QByteArray& record)
{
    ByteReader in(record);
    if (record.size() != recordSize || in.u32() != formatVersion)
        return std::nullopt;

    sIEDDef device;
    device.verified = in.u32() != 0;
    device.ipAddress = in.u32();
    device.deviceType = in.i32();
    device.generation = in.i16();
    device.dialUpEntry = in.i16();
    device.systemFrequency = in.i16();
    device.linkType = in.i16();
    device.cooperativeFlags = in.u32();
    for (std::uint32_t& address : device.memberAddresses)
        address = in.u32();
    device.hasPmuModule = in.u16() != 0;
    in.seek(textsOffset);
    for (const auto& [text, maxLength, isPath] : textFields) {
        const QString stored = in.text(maxLength + 1);
        device.*text = isPath ? pathFromStored(stored) : stored;
    }
    return device;
}

} // namespace zek::keelson
