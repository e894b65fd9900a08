#include "toolkit/base/streams/y_file_writer.h"

#include "toolkit/base/values/y_bit_set.h"
#include "toolkit/base/values/y_string.h"

namespace zek {

void YFileWriter::writeLine(const QString& text)
{
    *this << text << '\n';
}

void YFileWriter::put(const QString& text)
{
    // A text of several lines starts on a line of its own.
    *this << '"' << (text.contains('\n') ? "\\\n" : "");
    *this << QString(text).replace("\\", "\\\\").replace("\"", "\\\"") << '"';
}

YFileWriter& YFileWriter::operator<<(char character)
{
    write(character);
    return *this;
}

YFileWriter& YFileWriter::operator<<(const char* text)
{
    return *this << QString(text);
}

YFileWriter& YFileWriter::operator<<(const QString& text)
{
    write(text);
    return *this;
}

YFileWriter& YFileWriter::operator<<(int value)
{
    return *this << QString::number(value);
}

YFileWriter& YFileWriter::operator<<(long value)
{
    return *this << QString::number(value);
}

YFileWriter& YFileWriter::operator<<(double value)
{
    return *this << QString::number(value);
}

YFileWriter& YFileWriter::operator<<(const YBitSet& bits)
{
    return *this << bits.getBits();
}

YFileWriter& YFileWriter::operator<<(const YString& text)
{
    put(text);
    return *this;
}

} // namespace zek
