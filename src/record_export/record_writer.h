// The steps of an interactive export that all formats share.
#pragma once

#include "platform/core/prompts.h"
#include "record_export/export_data.h"
#include "record_export/export_format.h"
#include "record_file/generic_record.h"

namespace zek::portico {

class CRecordWriter {
public:
    virtual ~CRecordWriter() = default;

    /// Shows the settings dialog, loads the chosen channels and writes the files. False when the user cancelled, and
    /// after a failure, which is reported.
    bool create();

protected:
    CRecordWriter(const QString& recordPath, const ExportFormat& format);

    /// Fills the settings' texts from the record.
    virtual void takeIdentity(const orsel::sRcdIdent& identity);
    virtual bool hasSomethingToWrite() { return !m_data.times.empty(); }
    virtual bool confirmSize() const { return true; }
    /// `stem` is the output path without extension. Throws `YException`.
    virtual void write(const QString& stem, prompts::Progress& progress) = 0;

    /// Asks, with "%d" for the size in K, only when the estimate is large.
    static bool confirmLarge(const char* question, std::int64_t estimatedBytes);

    orsel::cGenericRecord m_record;
    ExportSettings m_settings;
    ExportData m_data;

private:
    bool runExport();
    void BuildTraceList();

    const ExportFormat& m_format;
};

} // namespace zek::portico
