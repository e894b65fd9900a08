// Writes bytes to a file.
#pragma once

#include <QFile>

namespace zek {

class YFile;

/// After a write has failed, nothing more is written and `close` reports the failure. The destructor closes the file
/// without reporting anything.
class YOutputStream {
public:
    virtual ~YOutputStream() = default;

    void write(int byte);
    void write(const QString& text);
    void write(const char* buffer, int offset, int count);
    /// Throws `YException` unless everything has reached the file.
    void close();

protected:
    /// Throws `YException` when the file cannot be opened; `errorTitle` is the title of this stream's exceptions.
    YOutputStream(const YFile& file, QString errorTitle);

    [[noreturn]] void throwError(const QString& message) const;

private:
    QFile m_file;
    QString m_errorTitle;
    bool m_failed = false;
};

class YFileOutputStream : public YOutputStream {
public:
    explicit YFileOutputStream(const YFile& file) : YOutputStream(file, "Output Stream Error") {}
};

} // namespace zek
