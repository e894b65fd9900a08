#include "toolkit/base/values/y_string_array.h"

#include "platform/core/archive.h"

namespace zek {

namespace {

constexpr int Schema = 1;

} // namespace

QStringList splitTokens(const QString& text, const QString& delimiters)
{
    QStringList tokens;
    qsizetype start = 0;
    for (qsizetype index = 0; index <= text.size(); ++index) {
        if (index < text.size() && !delimiters.contains(text[index]))
            continue;
        if (index > start)
            tokens.append(text.sliced(start, index - start));
        start = index + 1;
    }
    return tokens;
}

void YStringArray::merge(const QString& text)
{
    if (!text.isEmpty() && match(text, false) < 0)
        add(text);
}

void YStringArray::merge(const YStringArray& other)
{
    for (const QString& text : other)
        merge(text);
}

void YStringArray::addTokens(const QString& text, const QString& delimiters)
{
    m_texts += splitTokens(text, delimiters);
}

void YStringArray::mergeTokens(const QString& text, const QString& delimiters)
{
    merge(YStringArray(splitTokens(text, delimiters)));
}

void YStringArray::set(int index, const QString& text)
{
    if (index >= 0 && index < size())
        m_texts[index] = text;
}

void YStringArray::dump(const QString& text)
{
    if (const int index = match(text, false); index >= 0)
        m_texts.removeAt(index);
}

int YStringArray::match(const QString& text, bool exact) const
{
    for (int index = 0; index < size(); ++index) {
        if (m_texts[index].compare(text, exact ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

QString YStringArray::toString() const
{
    return isEmpty() ? QString() : '"' + m_texts.join("\",\"") + '"';
}

void YStringArray::writeObject(Archive& archive) const
{
    archive.ioSchema(Schema);
    archive.write(m_texts);
}

void YStringArray::readObject(Archive& archive)
{
    archive.ioSchema(Schema);
    m_texts += archive.read<QStringList>();
}

} // namespace zek
