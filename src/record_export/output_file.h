// One file of an export. It takes its name only when it is complete, so a failed export leaves nothing behind.
#pragma once

#include <QSaveFile>

#include <fmt/format.h>

#include <string_view>

namespace zek::portico {

class OutputFile {
public:
    /// An existing file of that name, in any letter case, will be replaced. Throws a `YException` of that title.
    explicit OutputFile(const QString& path, const char* errorTitle = "File Error");

    /// Append to it, and call `endSample` now and then.
    fmt::memory_buffer& buffer() { return m_buffer; }
    void write(std::string_view bytes) { m_buffer.append(bytes); }
    /// In Windows-1252; each line feed, and the end, become CR LF.
    void writeLine(const QString& text);
    void endLine() { write("\r\n"); }
    qint64 size() const { return m_written + qint64(m_buffer.size()); }

    /// These three throw a `YException` that names the sample at which the disk failed.
    void endSample();
    void flush();
    void commit();

private:
    [[noreturn]] void fail() const;

    QSaveFile m_file;
    fmt::memory_buffer m_buffer;
    qint64 m_written = 0;
    qint64 m_samples = 0;
};

} // namespace zek::portico
