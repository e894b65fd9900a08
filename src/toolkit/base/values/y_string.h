// A text with the toolkit's comparison, search and token rules.
#pragma once

#include "toolkit/base/y_serializable.h"

#include <QString>

#include <compare>
#include <utility>

namespace zek {

/// Converts to and from `QString`, which the toolkit's interfaces use: `YString(line).token(1, u',')`.
/// An index out of range is never an error: it gives `NULL_INDEX` or an empty text.
class YString : public YSerializable {
public:
    /// As an index "not found", as a length "to the end".
    static constexpr int NULL_INDEX = -1;
    /// Makes `compareTo` and what stands on it exact. Searching ignores case regardless.
    static inline bool bCaseSensitive = false;

    YString() = default;
    YString(QString text) : m_text(std::move(text)) {}
    YString(const char* text) : m_text(QString::fromUtf8(text)) {}
    YString(const QString& text, int offset, int count) : m_text(text.mid(offset, count)) {}

    operator const QString&() const { return m_text; }
    const QString& toString() const { return m_text; }

    int length() const { return static_cast<int>(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }
    explicit operator bool() const { return !isEmpty(); }
    /// The null character when out of range.
    QChar charAt(int index) const;
    QChar operator[](int index) const { return charAt(index); }

    /// Makes room for `size` characters and drops those beyond.
    void setSize(int size);
    void ensureCapacity(int size) { m_text.reserve(size); }

    YString& assign(const QString& text);
    YString& append(const QString& text);
    /// Nothing for the null character.
    YString& append(QChar character);
    YString& operator<<(const QString& text) { return append(text); }
    YString& operator<<(QChar character) { return append(character); }
    YString& operator+=(const QString& text) { return append(text); }
    YString& operator+=(QChar character) { return append(character); }
    YString concat(const QString& text) const { return YString(*this).append(text); }
    YString concat(QChar character) const { return YString(*this).append(character); }
    /// Replaces the text, printf-style.
    YString& format(const char* pattern, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);

    int compareTo(const QString& text) const;
    bool equals(const QString& text) const { return compareTo(text) == 0; }
    bool operator==(const YString& other) const { return equals(other); }
    std::weak_ordering operator<=>(const YString& other) const { return compareTo(other) <=> 0; }

    bool isAlphaNumeric() const;
    /// How often the character occurs.
    int enumerate(QChar character) const;
    int indexOf(QChar character, int from = 0) const;
    int indexOf(const QString& pattern) const;
    /// The index of occurrence number `n`, counted from 0.
    int NthChar(QChar character, int n) const;
    int findCharOf(const QString& set, int from = 0) const;
    int findCharNotOf(const QString& set, int from = 0) const;
    /// These three scan from the end down to `from`.
    int lastIndexOf(QChar character, int from = 0) const;
    int lastIndexOf(const QString& set, int from = 0) const;
    int lastIndexNotOf(const QString& set, int from = 0) const;
    bool startsWith(const QString& text, int from = 0) const;
    /// False for an empty text.
    bool endsWith(const QString& text) const;

    YString substring(int start, int count = NULL_INDEX) const;
    YString operator()(int start, int count) const { return substring(start, count); }
    /// Field `n` between delimiters; empty fields count.
    YString token(int n, QChar delimiter) const;
    /// Run `n` of characters that are not delimiters.
    YString token(int n, const QString& delimiters) const;
    /// What the top-level pair of brackets number `n` encloses.
    YString token(int n, QChar open, QChar close) const;

    YString& toUpperCase();
    YString& toLowerCase();
    YString& replace(QChar from, QChar to);
    YString& replace(const QString& set, QChar to);

    /// Without the blanks and control characters at both ends.
    YString trim() const;
    /// With every line ending in CR LF.
    YString toDos() const;
    YString toUnix() const;

    void writeObject(Archive& archive) const override;
    void readObject(Archive& archive) override;

private:
    QString m_text;
};

} // namespace zek
