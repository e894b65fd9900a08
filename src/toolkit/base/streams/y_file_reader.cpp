#include "toolkit/base/streams/y_file_reader.h"

#include "platform/core/text.h"
#include "toolkit/base/values/y_bit_set.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/base/values/y_integer.h"
#include "toolkit/base/y_exception.h"

#include <algorithm>

namespace zek {

namespace {

bool isWhitespace(int byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

} // namespace

QString YFileReader::readLine()
{
    QByteArray line = device().readLine();
    if (line.endsWith('\n'))
        line.chop(line.endsWith("\r\n") ? 2 : 1);
    return fromAnsi(line);
}

qint64 YFileReader::skip(qint64 count)
{
    device().seek(std::clamp<qint64>(device().pos() + count, 0, device().size()));
    return count;
}

int YFileReader::skip(const QString& pattern)
{
    if (!ready())
        return 0;
    expect(pattern);
    return static_cast<int>(pattern.size());
}

void YFileReader::seek(const QString& pattern)
{
    const QByteArray bytes = toAnsi(pattern);
    while (ready()) {
        const qint64 start = device().pos();
        if (match(bytes))
            return;
        device().seek(start + 1);
    }
}

void YFileReader::extract(double& value)
{
    skipWhitespace();
    QString word;
    while (ready() && !isWhitespace(peek()))
        word += QChar(read());
    value = YDouble::valueOf(word);
}

void YFileReader::extract(int& value)
{
    skipWhitespace();
    QString number;
    if (peek() == '-' || peek() == '+')
        number += QChar(read());
    while (peek() >= '0' && peek() <= '9')
        number += QChar(read());
    value = YInteger::parseInt(number);
}

void YFileReader::extract(YBitSet& bits)
{
    int word = 0;
    extract(word);
    bits.set(word);
}

void YFileReader::extract(QPoint& point)
{
    extract(point.rx());
    point.setY(extractAfterComma());
}

void YFileReader::extract(QRect& rect)
{
    QPoint topLeft;
    extract(topLeft);
    const int right = extractAfterComma();
    const int bottom = extractAfterComma();
    rect = QRect(topLeft, QSize(right - topLeft.x(), bottom - topLeft.y()));
}

void YFileReader::extract(QString& text)
{
    text.clear();
    expect(" \"");

    QByteArray bytes;
    while (ready() && peek() != '"') {
        int byte = read();
        if (byte == '\\') {
            byte = read();
            if (byte == '\r' && peek() == '\n')
                byte = read();
            if (byte == '\n' || byte == EndOfInput)
                continue;
        }
        bytes += static_cast<char>(byte);
    }
    text = fromAnsi(bytes);
    expect("\"");
}

void YFileReader::skipWhitespace()
{
    while (isWhitespace(peek()))
        read();
}

bool YFileReader::match(const QByteArray& pattern)
{
    for (const unsigned char expected : pattern) {
        if (isWhitespace(expected))
            skipWhitespace();
        else if (peek() == expected)
            read();
        else
            return false;
    }
    return true;
}

void YFileReader::expect(const QString& pattern)
{
    if (match(toAnsi(pattern)))
        return;
    const QString problem =
        ready() ? QString("found '%1'").arg(fromAnsi(device().peek(1))) : QString("encountered end of stream");
    throw YException("Reader Error", QString("Expecting '%1', %2").arg(pattern, problem));
}

int YFileReader::extractAfterComma()
{
    expect(" ,");
    int value = 0;
    extract(value);
    return value;
}

} // namespace zek
