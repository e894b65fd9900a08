// Chooses how a record's derived channels are computed.
#include "record_file/generic_record.h"

#include "record_file/derived/relay_fault_processors.h"
#include "record_file/derived/relay_swing_processors.h"
#include "record_file/derived/voran_record_processor.h"

namespace zek::orsel {
namespace {

bool process(cGenericRecord& record)
{
    const bool isFault = record.GetRecordType() == RecordType::Fault;
    switch (record.GetProductType()) {
    case Product::Voran:
        return cVoranRecordProcessor(record).Process();
    case Product::Kdrv:
        return isFault ? cKDRVFaultProcessor(record).Process() : cKDRVSwingProcessor(record).Process();
    case Product::Sdrv:
        return !isFault || cSDRVFaultProcessor(record).Process();
    case Product::Gdrv:
        return !isFault || cGDRVFaultProcessor(record).Process();
    case Product::Hdrv:
        if (record.GetRecordType() == RecordType::Swing)
            return cHDRVSwingProcessor(record).Process();
        return !isFault || cHDRVFaultProcessor(record).Process();
    case Product::HdrvMx2:
        return true;
    default:
        return false;
    }
}

template <typename Processing>
bool processOnce(cGenericRecord& record, Processing processing)
{
    try {
        return record.IsValidCRC() && (record.WasRcdProcessed() || processing());
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool cGenericRecord::ProcessRecord()
{
    return processOnce(*this, [this] { return process(*this); });
}

bool cGenericRecord::ProcessSilent()
{
    return processOnce(
        *this, [this] { return productCode() == Product::Voran && cVoranRecordProcessor(*this).ProcessSilent(); });
}

std::optional<CorrectedPhasors> cGenericRecord::GetVoranCorrectedPhasor(int number, ChannelType type)
{
    return productCode() == Product::Voran ? cVoranRecordProcessor(*this).GetCorrectedPhasor(number, type)
                                           : std::nullopt;
}

} // namespace zek::orsel
