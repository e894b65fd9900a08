// Damages bytes in the ways that disks, lines and hand edits do, the same way for the same seed.
#pragma once

#include <QByteArray>

#include <random>

namespace zek::test {

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    /// From 0 to `count` - 1; 0 when there is no choice.
    qsizetype below(qsizetype count) { return count > 1 ? qsizetype(m_random() % std::uint64_t(count)) : 0; }
    bool oneIn(int count) { return below(count) == 0; }
    const auto& pick(const auto& choices) { return choices[below(std::ssize(choices))]; }

    /// A few changes of bits, of numbers and of the length.
    QByteArray damageBinary(QByteArray bytes);
    /// The same without a change of length, so that what holds the bytes stays sound.
    QByteArray overwrite(QByteArray bytes);
    /// A few changes of numbers, words and lines, and now and then of plain bytes.
    QByteArray damageText(QByteArray text);

private:
    qsizetype changeCount();
    void overwriteOnce(QByteArray& bytes);
    void resizeOnce(QByteArray& bytes);
    void replaceWord(QByteArray& text);
    void changeLines(QByteArray& text);

    /// Unlike the standard distributions, its raw output is the same everywhere.
    std::mt19937_64 m_random;
};

} // namespace zek::test
