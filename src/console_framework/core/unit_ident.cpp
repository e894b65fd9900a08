#include "console_framework/core/unit_ident.h"

#include "platform/core/bytes.h"

namespace zek::keelson {

namespace {

constexpr int versionWidth = 22;

constexpr QString sUnitIdent::*names[] = {
    &sUnitIdent::serialNumber, &sUnitIdent::stationName, &sUnitIdent::stationNumber,
    &sUnitIdent::location,     &sUnitIdent::unitId,      &sUnitIdent::comments,
};

} // namespace

sUnitIdent sUnitIdent::fromBytes(const QByteArray& bytes)
{
    const QByteArray whole = bytes.leftJustified(wireSize, '\0');
    ByteReader in(whole);
    sUnitIdent ident;
    for (const auto name : names)
        ident.*name = in.text(nameWidth);
    ident.generation = in.i16();
    ident.systemFrequency = in.i16();
    ident.deviceType = in.i16();
    ident.firmwareVersion = in.text(versionWidth);
    return ident;
}

QByteArray sUnitIdent::toBytes() const
{
    ByteWriter out;
    // A name of the field's whole width fills it without a terminating zero, as a recorder may report one.
    for (const auto name : names)
        out.unterminatedText(this->*name, nameWidth);
    return out.i16(generation).i16(systemFrequency).i16(deviceType).text(firmwareVersion, versionWidth).take();
}

} // namespace zek::keelson
