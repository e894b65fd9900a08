#include "toolkit/base/values/y_string.h"

#include "platform/core/archive.h"
#include "platform/core/text.h"
#include "toolkit/base/values/y_string_array.h"

#include <algorithm>
#include <cstdarg>

namespace zek {

namespace {

constexpr int Schema = 1;

int firstWhere(const QString& text, int from, const QString& set, bool inSet)
{
    for (int index = std::max(from, 0); index < text.size(); ++index) {
        if (set.contains(text[index]) == inSet)
            return index;
    }
    return YString::NULL_INDEX;
}

int lastWhere(const QString& text, int from, const QString& set, bool inSet)
{
    for (int index = static_cast<int>(text.size()) - 1; index >= std::max(from, 0); --index) {
        if (set.contains(text[index]) == inSet)
            return index;
    }
    return YString::NULL_INDEX;
}

} // namespace

QChar YString::charAt(int index) const
{
    return index >= 0 && index < length() ? m_text[index] : QChar();
}

void YString::setSize(int size)
{
    m_text.truncate(size);
    ensureCapacity(size);
}

YString& YString::assign(const QString& text)
{
    m_text = text;
    return *this;
}

YString& YString::append(const QString& text)
{
    m_text += text;
    return *this;
}

YString& YString::append(QChar character)
{
    if (!character.isNull())
        m_text += character;
    return *this;
}

YString& YString::format(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    m_text = QString::vasprintf(pattern, arguments);
    va_end(arguments);
    return *this;
}

int YString::compareTo(const QString& text) const
{
    return m_text.compare(text, bCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool YString::isAlphaNumeric() const
{
    return std::ranges::all_of(m_text, [](QChar character) { return character.isLetterOrNumber(); });
}

int YString::enumerate(QChar character) const
{
    return static_cast<int>(m_text.count(character));
}

int YString::indexOf(QChar character, int from) const
{
    return findCharOf(character, from);
}

int YString::indexOf(const QString& pattern) const
{
    return pattern.isEmpty() ? 0 : static_cast<int>(m_text.indexOf(pattern, 0, Qt::CaseInsensitive));
}

int YString::NthChar(QChar character, int n) const
{
    int index = NULL_INDEX;
    for (int seen = 0; seen <= n; ++seen) {
        index = indexOf(character, index + 1);
        if (index == NULL_INDEX)
            break;
    }
    return index;
}

int YString::findCharOf(const QString& set, int from) const
{
    return firstWhere(m_text, from, set, true);
}

int YString::findCharNotOf(const QString& set, int from) const
{
    return firstWhere(m_text, from, set, false);
}

int YString::lastIndexOf(QChar character, int from) const
{
    return lastWhere(m_text, from, character, true);
}

int YString::lastIndexOf(const QString& set, int from) const
{
    return lastWhere(m_text, from, set, true);
}

int YString::lastIndexNotOf(const QString& set, int from) const
{
    return lastWhere(m_text, from, set, false);
}

bool YString::startsWith(const QString& text, int from) const
{
    return from >= 0 && from < length() && QStringView(m_text).sliced(from).startsWith(text, Qt::CaseInsensitive);
}

bool YString::endsWith(const QString& text) const
{
    return startsWith(text, length() - static_cast<int>(text.size()));
}

YString YString::substring(int start, int count) const
{
    return start < 0 ? QString() : m_text.mid(start, count);
}

YString YString::token(int n, QChar delimiter) const
{
    return m_text.split(delimiter).value(n);
}

YString YString::token(int n, const QString& delimiters) const
{
    return splitTokens(m_text, delimiters).value(n);
}

YString YString::token(int n, QChar open, QChar close) const
{
    int depth = 0;
    int group = -1;
    int start = 0;
    for (int index = 0; index < length(); ++index) {
        if (m_text[index] == close && depth > 0) {
            if (--depth == 0 && group == n)
                return substring(start, index - start);
        } else if (m_text[index] == open && depth++ == 0) {
            ++group;
            start = index + 1;
        }
    }
    return {};
}

YString& YString::toUpperCase()
{
    return assign(m_text.toUpper());
}

YString& YString::toLowerCase()
{
    return assign(m_text.toLower());
}

YString& YString::replace(QChar from, QChar to)
{
    return from.isNull() ? *this : replace(QString(from), to);
}

YString& YString::replace(const QString& set, QChar to)
{
    if (!to.isNull())
        std::ranges::replace_if(
            m_text, [&set](QChar character) { return set.contains(character); }, to);
    return *this;
}

YString YString::trim() const
{
    QStringView rest(m_text);
    while (!rest.isEmpty() && rest.front() <= u' ')
        rest = rest.sliced(1);
    while (!rest.isEmpty() && rest.back() <= u' ')
        rest.chop(1);
    return rest.toString();
}

YString YString::toDos() const
{
    return QString(toUnix()).replace("\n", "\r\n");
}

YString YString::toUnix() const
{
    return QString(m_text).replace("\r\n", "\n");
}

// The schema word, a 32-bit byte count and the Windows-1252 bytes, with no terminator.
void YString::writeObject(Archive& archive) const
{
    archive.ioSchema(Schema);
    QByteArray bytes = toAnsi(m_text);
    archive.write(static_cast<std::uint32_t>(bytes.size()));
    archive.ioRaw(bytes.data(), bytes.size());
}

void YString::readObject(Archive& archive)
{
    m_text.clear();
    archive.ioSchema(Schema);
    const auto length = archive.checkedCount(archive.read<std::uint32_t>());
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    archive.ioRaw(bytes.data(), bytes.size());
    m_text = fromAnsi(bytes);
}

} // namespace zek
