// Writes the toolkit's text form.
#pragma once

#include "toolkit/base/streams/y_output_stream.h"

namespace zek {

class YBitSet;
class YString;

class YFileWriter : public YOutputStream {
public:
    explicit YFileWriter(const YFile& file) : YOutputStream(file, "File Writer Error") {}

    void writeLine(const QString& text);
    /// Writes the text in double quotes, escaped so that `YFileReader::extract` reads it back unchanged.
    void put(const QString& text);

    YFileWriter& operator<<(char character);
    YFileWriter& operator<<(const char* text);
    YFileWriter& operator<<(const QString& text);
    YFileWriter& operator<<(int value);
    YFileWriter& operator<<(long value);
    /// Six significant digits.
    YFileWriter& operator<<(double value);
    YFileWriter& operator<<(const YBitSet& bits);
    /// In quotes, unlike a plain text.
    YFileWriter& operator<<(const YString& text);
};

} // namespace zek
