#include "fuzz/mutator.h"

#include <QByteArrayList>

#include <cctype>
#include <cstring>
#include <limits>

namespace zek::test {
namespace {

constexpr std::int64_t edgeIntegers[] = {0,      1,      2,       3,          -1,         -2,
                                         0x7F,   0x80,   0xFF,    1000,       5761,       0x7FFF,
                                         0x8000, 0xFFFF, 0x10000, 0x00FFFFFF, 0x7FFFFFFF, INT32_MIN};

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double edgeReals[] = {
    0, -1, 1e-30, 1e-300, 3e9, 1e30, 1e300, -1e300, infinity, -infinity, std::numeric_limits<double>::quiet_NaN()};

constexpr const char* edgeWords[] = {
    "",    "0",     "1",      "2",        "7",          "-1",          "-2",         "9",
    "37",  "255",   "1000",   "32767",    "32768",      "65536",       "99999999",   "2147483647",
    "0.5", "1e-30", "1e308",  "-1e308",   "2147483648", "-2147483648", "4294967295", "99999999999999999999",
    "nan", "inf",   "%s%n%d", "../../up", ",,,,",       "\"",          "[",          "\xFF\x81"};

constexpr qsizetype longestRun = 64;

template <typename Number>
void put(QByteArray& bytes, qsizetype position, Number number)
{
    std::memcpy(bytes.data() + position, &number, std::min(sizeof number, std::size_t(bytes.size() - position)));
}

struct Word {
    qsizetype start;
    qsizetype length;
};

std::vector<Word> wordsOf(const QByteArray& text, bool numbersOnly)
{
    const auto isInWord = [](uchar byte) { return std::isalnum(byte) || byte == '.' || byte == '-' || byte == '_'; };
    std::vector<Word> words;
    const char* const begin = text.constData();
    const char* const end = begin + text.size();
    for (const char* start = std::find_if(begin, end, isInWord); start != end;) {
        const char* const stop = std::find_if_not(start, end, isInWord);
        if (!numbersOnly || std::isdigit(uchar(stop[-1])))
            words.push_back({start - begin, stop - start});
        start = std::find_if(stop, end, isInWord);
    }
    return words;
}

} // namespace

/// Mostly few, since a reader gives up at the first damage that it notices.
qsizetype Mutator::changeCount()
{
    return 1 + below(oneIn(4) ? 12 : 3);
}

QByteArray Mutator::damageBinary(QByteArray bytes)
{
    for (qsizetype left = changeCount(); left > 0; --left)
        oneIn(6) ? resizeOnce(bytes) : overwriteOnce(bytes);
    return bytes;
}

QByteArray Mutator::overwrite(QByteArray bytes)
{
    for (qsizetype left = changeCount(); left > 0; --left)
        overwriteOnce(bytes);
    return bytes;
}

QByteArray Mutator::damageText(QByteArray text)
{
    if (oneIn(10))
        return damageBinary(text);
    for (qsizetype left = changeCount(); left > 0; --left)
        oneIn(4) ? changeLines(text) : replaceWord(text);
    return text;
}

void Mutator::overwriteOnce(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    // Blocks are mostly padding; their fields lie around the bytes that are not zero.
    qsizetype position = below(bytes.size());
    for (qsizetype tries = below(8); tries > 0 && bytes.at(position) == 0; --tries)
        position = below(bytes.size());
    position = std::max<qsizetype>(0, position - below(8));
    const qsizetype field = oneIn(4) ? position : position / 2 * 2;

    enum Change { FlipBit, AnyByte, Nudge, Integer16, Integer32, Real32, Real64, ChangeCount };
    switch (below(ChangeCount)) {
    case FlipBit:
        return put(bytes, position, char(bytes.at(position) ^ (1 << below(8))));
    case AnyByte:
        return put(bytes, position, char(below(256)));
    case Nudge:
        return put(bytes, field, char(bytes.at(field) + below(9) - 4));
    case Integer16:
        return put(bytes, field, std::int16_t(pick(edgeIntegers)));
    case Integer32:
        return put(bytes, field, std::int32_t(pick(edgeIntegers)));
    case Real32:
        return put(bytes, field, float(pick(edgeReals)));
    default:
        return put(bytes, field, pick(edgeReals));
    }
}

void Mutator::resizeOnce(QByteArray& bytes)
{
    const qsizetype position = below(bytes.size());
    const qsizetype length = 1 + below(longestRun);
    if (oneIn(3))
        bytes.truncate(position);
    else if (oneIn(2))
        bytes.remove(position, length);
    else
        bytes.insert(position, bytes.mid(below(bytes.size()), length));
}

void Mutator::replaceWord(QByteArray& text)
{
    const std::vector<Word> words = wordsOf(text, !oneIn(3));
    if (words.empty())
        return;
    const Word target = pick(words);
    const Word other = pick(words);
    QByteArray word = oneIn(3) ? text.mid(other.start, other.length) : QByteArray(pick(edgeWords));
    if (oneIn(30))
        word = word.repeated(300);
    text.replace(target.start, target.length, word);
}

void Mutator::changeLines(QByteArray& text)
{
    QByteArrayList lines = text.split('\n');
    const qsizetype first = below(lines.size());
    const qsizetype count = std::min(oneIn(2) ? 1 : 1 + below(longestRun), lines.size() - first);
    const QByteArray run = lines.mid(first, count).join('\n');
    if (oneIn(2))
        lines.remove(first, count);
    if (oneIn(2))
        lines.insert(below(lines.size()), run);
    text = lines.join('\n');
}

} // namespace zek::test
