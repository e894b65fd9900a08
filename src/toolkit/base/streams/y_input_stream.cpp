#include "toolkit/base/streams/y_input_stream.h"

#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_file.h"

namespace zek {

YInputStream::YInputStream(const YFile& file, QIODevice::OpenMode mode) : m_file(file.getPath())
{
    if (!file.isFile())
        throwError(QString("File '%1' does not exist").arg(file.getPath()));
    if (!m_file.open(mode))
        throwError(QString("Unable to open file '%1'").arg(file.getPath()));
}

int YInputStream::read()
{
    char byte = 0;
    return m_file.getChar(&byte) ? static_cast<unsigned char>(byte) : EndOfInput;
}

int YInputStream::read(char* buffer, int offset, int count)
{
    return ready() ? static_cast<int>(m_file.read(buffer + offset, count)) : EndOfInput;
}

int YInputStream::peek()
{
    const int byte = read();
    if (byte != EndOfInput)
        m_file.ungetChar(static_cast<char>(byte));
    return byte;
}

void YInputStream::throwError(const QString& message)
{
    throw YException("Input Stream Error", message);
}

} // namespace zek
