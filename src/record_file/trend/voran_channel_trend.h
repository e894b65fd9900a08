// Writes a trend file: the stretches of one channel, one after the other in time.
#pragma once

#include "record_file/generic_record.h"

namespace zek::orsel {

/// Every operation is that of the record inside; `finish` or the destructor completes the file.
class cVoranChannelTrend : private cGenericRecord {
public:
    cVoranChannelTrend(const QString& callerTag, int version, const QString& finalPath, const QString& workPath)
        : cGenericRecord(callerTag, RecordType::Trend, version, finalPath, workPath)
    {
    }

    using cGenericRecord::AddChan;
    using cGenericRecord::Append;
    using cGenericRecord::CleanRecord;
    using cGenericRecord::finish;
    using cGenericRecord::ModifyRcdPriority;
    using cGenericRecord::SetId;
    using cGenericRecord::SetTime;

    using cGenericRecord::Error;
    using cGenericRecord::GetChan;
    using cGenericRecord::GetChanHdrs;
    using cGenericRecord::GetDigChanHdrs;
    using cGenericRecord::GetNumAnlgChans;
    using cGenericRecord::GetNumChans;
    using cGenericRecord::GetNumDigChans;
    using cGenericRecord::GetRcdHeader;
    using cGenericRecord::GetSettings;
    using cGenericRecord::GetTimeChanHdrs;
    using cGenericRecord::WasRcdProcessed;

protected:
    using cGenericRecord::GetEvents;
};

} // namespace zek::orsel
