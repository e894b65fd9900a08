#include "record_export/formats/pti_writer.h"

#include "platform/core/text.h"
#include "record_export/output_file.h"

namespace zek::portico {
namespace {

const ExportFormat ptiFormat{.title = "PTI Export Settings",
                             .filter = "PTI Files (*.asc)",
                             .extension = ".asc",
                             .versions = {"Version 1", "Version 2"},
                             .formats = {"ASCII"},
                             .defaultVersion = 1,
                             .editsHeader = true,
                             .overwriteQuestion = "PTI '%s' exists, overwrite?",
                             .progressText = "Exporting PTI..."};

struct VersionLayout {
    const char* text;
    int nameWidth;
    std::size_t namesPerLine;
};
constexpr VersionLayout layouts[] = {{"1.0", 12, 10}, {"2.0", 32, 4}};
constexpr int valueWidth = 13;
constexpr std::size_t valuesPerLine = 10;

template <typename WriteField>
void writeBlock(OutputFile& file, const std::vector<const Trace*>& traces, std::size_t perLine, WriteField writeField)
{
    for (std::size_t count = 1; count <= traces.size(); ++count) {
        writeField(*traces[count - 1]);
        if (count % perLine == 0 || count == traces.size())
            file.endLine();
    }
}

} // namespace

CPTIWriter::CPTIWriter(const QString& recordPath) : CRecordWriter(recordPath, ptiFormat) {}

bool CPTIWriter::confirmSize() const
{
    constexpr int timeLineLength = 20;
    const std::int64_t columns = m_data.columnCount();
    return confirmLarge("The output file will be large (up to %dK)\nDo you wish to proceed?",
                        (valueWidth * columns + timeLineLength) * m_data.sampleCount() +
                            columns * layouts[m_settings.version].nameWidth);
}

void CPTIWriter::write(const QString& stem, prompts::Progress& progress)
{
    std::vector<const Trace*> traces;
    for (const Trace& trace : m_data.analog)
        traces.push_back(&trace);
    for (const Trace& trace : m_data.digital)
        traces.push_back(&trace);

    const VersionLayout& layout = layouts[m_settings.version];
    OutputFile file(stem + ptiFormat.extension, "YFile Error");
    file.writeLine(format("%d.000 %s", traces.size(), layout.text));
    writeBlock(file, traces, layout.namesPerLine,
               [&](const Trace& trace) { file.buffer().append(toAnsi(trace.name.leftJustified(layout.nameWidth))); });
    file.writeLine(m_settings.stationName);
    file.writeLine(m_settings.headerText);

    const double offset = m_data.timeOffset(m_settings.offsetToZero);
    const fmt::appender out(file.buffer());
    for (std::size_t index = 0; index < m_data.times.size(); ++index) {
        fmt::format_to(out, "{}.000 {:f}", traces.size(), m_data.times[index] + offset);
        file.endLine();
        writeBlock(file, traces, valuesPerLine,
                   [&](const Trace& trace) { fmt::format_to(out, "{:>{}f}", trace.at(index), valueWidth); });
        file.endSample();
        progress.setValue(qint64(index) + 1, m_data.sampleCount());
    }
    file.writeLine("0.000 -9999.0");
    file.commit();
}

} // namespace zek::portico
