#include "record_export/formats/csv_writer.h"

#include "record_export/formats/through_fault_table.h"
#include "record_export/output_file.h"

namespace zek::portico {
namespace {

const ExportFormat csvFormat{.title = "CSV Export Settings",
                             .filter = "CSV Files (*.csv)",
                             .extension = ".csv",
                             .versions = {"Simple"},
                             .formats = {"ASCII"},
                             .overwriteQuestion = "Comma Separate Variable '%s' exists, overwrite?",
                             .progressText = "Exporting Comma Separated Variable (CSV)..."};

QString headingOf(const Trace& trace)
{
    return ",\"" + QString(trace.name).replace('"', "\"\"") + '"';
}

} // namespace

CCSVWriter::CCSVWriter(const QString& recordPath) : CRecordWriter(recordPath, csvFormat) {}

bool CCSVWriter::hasSomethingToWrite()
{
    if (!m_data.times.empty())
        return true;
    if (m_record.GetProductType() == orsel::Product::Sdrv &&
        includes(m_record.GetRecordType(), orsel::RecordType::EventLog))
        m_events = m_record.GetEventListText().value_or(QStringList());
    return !m_events.isEmpty();
}

bool CCSVWriter::confirmSize() const
{
    constexpr int bytesPerValue = 14;
    return confirmLarge("The output file(s) will be large (up to %dK)\nDo you wish to proceed?",
                        m_data.sampleCount() * m_data.columnCount() * bytesPerValue);
}

void CCSVWriter::write(const QString& stem, prompts::Progress& progress)
{
    OutputFile file(stem + csvFormat.extension);
    if (m_data.times.empty())
        file.writeLine(throughFaultTable(m_events).join('\n'));
    else
        writeASCII(file, progress);
    file.commit();
}

void CCSVWriter::writeASCII(OutputFile& file, prompts::Progress& progress) const
{
    QString heading = "Index,Time";
    for (const Trace& trace : m_data.analog)
        heading += headingOf(trace);
    for (const Trace& trace : m_data.digital)
        heading += headingOf(trace);
    file.writeLine(heading);

    const double offset = m_data.timeOffset(m_settings.offsetToZero);
    const fmt::appender out(file.buffer());
    for (std::size_t index = 0; index < m_data.times.size(); ++index) {
        fmt::format_to(out, "{},{:f}", index + 1, m_data.times[index] + offset);
        for (const AnalogTrace& trace : m_data.analog)
            fmt::format_to(out, ",{:f}", trace.at(index));
        for (const DigitalTrace& trace : m_data.digital)
            file.write(trace.isSet(index) ? ",1" : ",0");
        file.endLine();
        file.endSample();
        progress.setValue(qint64(index) + 1, m_data.sampleCount());
    }
}

} // namespace zek::portico
