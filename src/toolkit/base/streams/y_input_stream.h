// Reads the bytes of a file.
#pragma once

#include <QFile>

namespace zek {

class YFile;

class YInputStream {
public:
    static constexpr int EndOfInput = -1;

    virtual ~YInputStream() = default;

    /// True while bytes are left.
    bool ready() const { return !m_file.atEnd(); }
    /// The next byte, or `EndOfInput`.
    int read();
    /// Reads up to `count` bytes to `buffer + offset` and gives their number, or `EndOfInput`.
    int read(char* buffer, int offset, int count);

    QIODevice& device() { return m_file; }

protected:
    /// Throws `YException` when the file is missing or cannot be opened.
    YInputStream(const YFile& file, QIODevice::OpenMode mode);

    /// The next byte without consuming it, or `EndOfInput`.
    int peek();
    [[noreturn]] static void throwError(const QString& message);

private:
    QFile m_file;
};

class YFileInputStream : public YInputStream {
public:
    explicit YFileInputStream(const YFile& file) : YInputStream(file, QIODevice::ReadOnly) {}
};

} // namespace zek
