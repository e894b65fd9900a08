// Exports a record as a PTI text file.
#pragma once

#include "record_export/record_writer.h"

namespace zek::portico {

class CPTIWriter : public CRecordWriter {
public:
    explicit CPTIWriter(const QString& recordPath);

private:
    bool confirmSize() const override;
    void write(const QString& stem, prompts::Progress& progress) override;
};

} // namespace zek::portico
