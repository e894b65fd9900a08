#include "console_framework/core/ied_identification.h"

#include "platform/core/bytes.h"

namespace zek::keelson {

sIED_Identification sIED_Identification::fromBytes(const QByteArray& bytes)
{
    constexpr int modelOffset = 2;
    constexpr int versionsOffset = 20;
    constexpr int serialNumberOffset = 46;
    constexpr int serialNumberWidth = 22;
    constexpr int suffixWidth = 8;

    const QByteArray whole = bytes.leftJustified(wireSize, '\0');
    ByteReader in(whole);
    sIED_Identification identification;
    in.seek(modelOffset);
    identification.modelNumber = in.u16();
    in.seek(versionsOffset);
    identification.requiredSettingsVersion = in.i16();
    identification.commVersion = in.i16();
    in.seek(serialNumberOffset);
    identification.serialNumber = in.text(serialNumberWidth);
    identification.modelSuffix = in.text(suffixWidth);
    identification.statusFlags = in.u16();
    return identification;
}

} // namespace zek::keelson
