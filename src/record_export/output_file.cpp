#include "record_export/output_file.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"

namespace zek::portico {

OutputFile::OutputFile(const QString& path, const char* errorTitle) : m_file(findIgnoringCase(path).value_or(path))
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw YException(errorTitle, "Unable to create output file");
}

void OutputFile::writeLine(const QString& text)
{
    m_buffer.append(toAnsi(text).replace('\n', "\r\n"));
    endLine();
}

void OutputFile::endSample()
{
    constexpr std::size_t blockSize = 256 * 1024;
    if (m_buffer.size() >= blockSize)
        flush();
    ++m_samples;
}

void OutputFile::flush()
{
    const auto count = qint64(m_buffer.size());
    if (m_file.write(m_buffer.data(), count) != count || !m_file.flush())
        fail();
    m_written += count;
    m_buffer.clear();
}

void OutputFile::commit()
{
    flush();
    if (!m_file.commit())
        fail();
}

void OutputFile::fail() const
{
    throw YException("Write Error",
                     format("Data Count: %d -> '%s'", m_samples, "Insufficient disk space or disk error"));
}

} // namespace zek::portico
