// Exports a record as a table of comma-separated values.
#pragma once

#include "record_export/record_writer.h"

namespace zek::portico {

class OutputFile;

/// A transformer relay's event log has no channels, and gives the table of its through faults instead.
class CCSVWriter : public CRecordWriter {
public:
    explicit CCSVWriter(const QString& recordPath);

private:
    bool hasSomethingToWrite() override;
    bool confirmSize() const override;
    void write(const QString& stem, prompts::Progress& progress) override;
    void writeASCII(OutputFile& file, prompts::Progress& progress) const;

    QStringList m_events;
};

} // namespace zek::portico
