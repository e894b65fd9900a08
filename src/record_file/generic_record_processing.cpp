// Chooses how a record's derived channels are computed.
#include "record_file/generic_record.h"

namespace zek::orsel {
namespace {

bool hasDerivedChannels(Product product, RecordType type)
{
    switch (product) {
    case Product::Voran:
    case Product::Kdrv:
        return true;
    case Product::Sdrv:
    case Product::Gdrv:
        return type == RecordType::Fault;
    case Product::Hdrv:
        return type == RecordType::Fault || type == RecordType::Swing;
    default:
        return false;
    }
}

} // namespace

bool cGenericRecord::ProcessRecord()
{
    if (!IsValidCRC() || productCode() == Product::Unknown)
        return IsRecordOpen() && WasRcdProcessed();
    if (WasRcdProcessed() || !hasDerivedChannels(GetProductType(), GetRecordType()))
        return true;
    setError(RecordError::NotSupported);
    return false;
}

bool cGenericRecord::ProcessSilent()
{
    if (WasRcdProcessed())
        return true;
    setError(RecordError::NotSupported);
    return false;
}

} // namespace zek::orsel
