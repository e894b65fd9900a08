#include "toolkit/base/streams/y_output_stream.h"

#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_file.h"

#include <utility>

namespace zek {

YOutputStream::YOutputStream(const YFile& file, QString errorTitle)
    : m_file(file.getPath()), m_errorTitle(std::move(errorTitle))
{
    if (!m_file.open(QIODevice::WriteOnly))
        throwError(QString("Unable to open file '%1'").arg(file.getPath()));
}

void YOutputStream::write(int byte)
{
    const char character = static_cast<char>(byte);
    write(&character, 0, 1);
}

void YOutputStream::write(const QString& text)
{
    const QByteArray bytes = toAnsi(text);
    write(bytes.constData(), 0, static_cast<int>(bytes.size()));
}

void YOutputStream::write(const char* buffer, int offset, int count)
{
    if (!m_failed)
        m_failed = !m_file.isOpen() || m_file.write(buffer + offset, count) != count;
}

void YOutputStream::close()
{
    if (m_file.isOpen() && !m_file.flush())
        m_failed = true;
    m_file.close();
    if (m_failed)
        throwError(QString("Unable to write file '%1'").arg(m_file.fileName()));
}

void YOutputStream::throwError(const QString& message) const
{
    throw YException(m_errorTitle, message);
}

} // namespace zek
