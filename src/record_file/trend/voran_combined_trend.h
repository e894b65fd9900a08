// Writes a linked trend record: a period and the list of the trend files that cover it.
#pragma once

#include "record_file/generic_record.h"

namespace zek::orsel {

/// Call `SetId` and `SetTime`, then `Append`; `finish` or the destructor completes the file.
class cVoranCombinedTrend {
public:
    cVoranCombinedTrend(const QString& callerTag, int version, const QString& finalPath, const QString& workPath)
        : m_record(std::make_unique<cGenericRecord>(callerTag, RecordType::LinkedTrend, version, finalPath, workPath))
    {
    }
    explicit cVoranCombinedTrend(std::unique_ptr<cGenericRecord> record) : m_record(std::move(record)) {}

    bool SetId(const sRcdIdent& ident, const sTrendCombinedRcdId& period) { return m_record->SetId(ident, period); }
    bool SetId(const sRcdIdent& ident, const sRcdIdentifier& identifier) { return m_record->SetId(ident, identifier); }
    bool SetTime(const sRcdTime& time) { return m_record->SetTime(time); }
    bool Append(const QStringList& memberPaths) { return m_record->AddStrings(memberPaths); }
    bool finish() { return m_record->finish(); }

    /// A linked trend record has no derived channels.
    bool ProcessRecord() { return false; }

private:
    std::unique_ptr<cGenericRecord> m_record;
};

} // namespace zek::orsel
