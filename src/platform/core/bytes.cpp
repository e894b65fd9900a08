#include "platform/core/bytes.h"

#include "platform/core/text.h"

#include <algorithm>

namespace zek {

void ByteReader::seek(qsizetype position)
{
    const bool inside = position >= 0 && position <= m_bytes.size();
    m_position = inside ? position : m_bytes.size();
    m_ok = m_ok && inside;
}

QByteArrayView ByteReader::bytes(qsizetype count)
{
    if (count < 0 || count > remaining()) {
        m_ok = false;
        m_position = m_bytes.size();
        return {};
    }
    m_position += count;
    return m_bytes.sliced(m_position - count, count);
}

QString ByteReader::text(qsizetype fieldWidth)
{
    const QByteArrayView field = bytes(fieldWidth);
    return fromAnsi(field.first(std::find(field.begin(), field.end(), '\0') - field.begin()));
}

ByteWriter& ByteWriter::bytes(QByteArrayView bytes)
{
    m_bytes.append(bytes);
    return *this;
}

ByteWriter& ByteWriter::zeros(qsizetype count)
{
    if (count > 0)
        m_bytes.append(count, '\0');
    return *this;
}

ByteWriter& ByteWriter::text(QStringView text, qsizetype fieldWidth)
{
    return fieldWidth > 0 ? unterminatedText(text, fieldWidth - 1).u8(0) : *this;
}

ByteWriter& ByteWriter::unterminatedText(QStringView text, qsizetype fieldWidth)
{
    const QByteArray encoded = toAnsi(text).left(fieldWidth);
    return bytes(encoded).zeros(fieldWidth - encoded.size());
}

} // namespace zek
