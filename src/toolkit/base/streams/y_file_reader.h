// Reads the toolkit's text form token by token.
#pragma once

#include "toolkit/base/streams/y_input_stream.h"

#include <QPoint>
#include <QRect>

namespace zek {

class YBitSet;

/// In a pattern, a whitespace character stands for any run of whitespace, also an empty one. Input that does not
/// match what is expected throws `YException`.
class YFileReader : public YInputStream {
public:
    explicit YFileReader(const YFile& file) : YInputStream(file, QIODevice::ReadOnly) {}

    /// Without its line end; empty at the end of input.
    QString readLine();
    /// Moves the read position by `count` bytes and gives `count`.
    qint64 skip(qint64 count);
    /// Expects the pattern next and gives its length; 0 when no input is left.
    int skip(const QString& pattern);
    /// Reads up to and including the next match, or to the end of input.
    void seek(const QString& pattern);

    void extract(double& value);
    void extract(int& value);
    void extract(YBitSet& bits);
    /// "x, y"
    void extract(QPoint& point);
    /// "left, top, right, bottom", where the last two lie just outside the rectangle.
    void extract(QRect& rect);
    /// A text in double quotes, as `YFileWriter::put` writes it.
    void extract(QString& text);

    YFileReader& operator>>(const char* pattern)
    {
        skip(QString(pattern));
        return *this;
    }

    template <typename Value>
    requires requires(YFileReader reader, Value& value) { reader.extract(value); }
    YFileReader& operator>>(Value& value)
    {
        extract(value);
        return *this;
    }

private:
    void skipWhitespace();
    /// Consumes input for as long as it matches; true when the whole pattern did.
    bool match(const QByteArray& pattern);
    void expect(const QString& pattern);
    int extractAfterComma();
};

} // namespace zek
