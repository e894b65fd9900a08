// The lines of a COMTRADE configuration file and the rows of its data files.
#pragma once

#include "record_export/export_data.h"

namespace zek::portico {

class OutputFile;

/// The indices of the COMTRADE writer's versions and formats.
enum ComtradeVersion { Comtrade1991, Comtrade1999 };
enum ComtradeFormat { ComtradeAscii, ComtradeBinary };

struct RecordTiming {
    int systemFrequency = 0;
    orsel::sRcdTime firstSample;
    orsel::sRcdTime trigger;
};

class ComtradeEncoder {
public:
    /// Both are borrowed. Throws `YException` when the times cannot be written in 32 bits.
    ComtradeEncoder(const ExportData& data, const ExportSettings& settings);

    void writeCFG(OutputFile& file, const RecordTiming& timing) const;
    /// One sample of every trace.
    void writeASCII(OutputFile& file, std::size_t index) const;
    void writeBinary(OutputFile& file, std::size_t index) const;

private:
    bool is1999() const { return m_settings.version == Comtrade1999; }
    double microsecondsAt(std::size_t index) const;
    std::int32_t stampAt(std::size_t index) const;
    /// Whether the rate gives the time of every sample to within one sample.
    bool isTimedBy(double rate) const;
    bool stampsFit() const;
    QString analogLine(int number, const AnalogTrace& trace) const;
    QString timeLine(const orsel::sRcdTime& time) const;

    const ExportData& m_data;
    const ExportSettings& m_settings;
    double m_originMicroseconds = 0;
    double m_timeMultiplier = 1;
};

} // namespace zek::portico
