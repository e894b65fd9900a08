// An ordered list of texts that can be merged without duplicates.
#pragma once

#include "toolkit/base/y_serializable.h"

#include <QStringList>

#include <utility>

namespace zek {

class YStringArray : public YSerializable {
public:
    /// The delimiters of tokens unless others are given.
    static constexpr const char* szDelim = " \t\n";

    YStringArray() = default;
    YStringArray(QStringList texts) : m_texts(std::move(texts)) {}

    operator const QStringList&() const { return m_texts; }
    auto begin() const { return m_texts.begin(); }
    auto end() const { return m_texts.end(); }
    int size() const { return static_cast<int>(m_texts.size()); }
    bool isEmpty() const { return m_texts.isEmpty(); }

    void clear() { m_texts.clear(); }
    void copy(const YStringArray& other) { m_texts = other.m_texts; }
    void add(const QString& text) { m_texts.append(text); }
    /// Adds the text unless it is empty or present in any case.
    void merge(const QString& text);
    void merge(const YStringArray& other);
    void addTokens(const QString& text, const QString& delimiters = szDelim);
    void mergeTokens(const QString& text, const QString& delimiters = szDelim);

    /// A null text when out of range.
    QString get(int index) const { return m_texts.value(index); }
    void set(int index, const QString& text);
    /// Removes the first text that is equal in any case.
    void dump(const QString& text);
    /// The index of the first equal text, or -1.
    int match(const QString& text, bool exact) const;

    bool equals(const YStringArray& other) const { return m_texts == other.m_texts; }
    bool operator==(const YStringArray& other) const { return equals(other); }
    /// Each text in double quotes, with commas between.
    QString toString() const;

    void writeObject(Archive& archive) const override;
    /// Appends to the texts already held.
    void readObject(Archive& archive) override;

private:
    QStringList m_texts;
};

/// The runs of characters that are not delimiters.
QStringList splitTokens(const QString& text, const QString& delimiters);

} // namespace zek
