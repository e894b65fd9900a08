// A reader and a writer with the same interface, so that one description of a stored structure serves both.
#pragma once

#include "platform/core/bytes.h"
#include "record_file/record_error.h"

#include <array>

namespace zek::orsel {

/// Throws `RecordFailure` when the bytes run out.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes) : m_reader(bytes) {}

    void fields(auto&... values)
    {
        (read(values), ...);
        check();
    }
    void text(QString& text, qsizetype width)
    {
        text = m_reader.text(width);
        check();
    }
    void fullText(QString& value, qsizetype width) { text(value, width); }
    void padding(qsizetype count) { m_reader.skip(count); }

private:
    template <StoredScalar T>
    void read(T& value)
    {
        value = m_reader.read<T>();
    }
    template <StoredScalar T, std::size_t N>
    void read(std::array<T, N>& values)
    {
        m_reader.readInto(std::span(values));
    }
    void check() const
    {
        if (!m_reader.ok())
            throw RecordFailure{RecordError::CannotRead};
    }

    ByteReader m_reader;
};

class FieldWriter {
public:
    void fields(const auto&... values) { (write(values), ...); }
    /// Cut so that a NUL follows it.
    void text(const QString& text, qsizetype width) { m_writer.text(text, width); }
    /// May fill its field.
    void fullText(const QString& text, qsizetype width) { m_writer.unterminatedText(text, width); }
    void padding(qsizetype count) { m_writer.zeros(count); }

    const QByteArray& bytes() const { return m_writer.data(); }

private:
    void write(StoredScalar auto value) { m_writer.write(value); }
    template <StoredScalar T, std::size_t N>
    void write(const std::array<T, N>& values)
    {
        for (const T value : values)
            m_writer.write(value);
    }

    ByteWriter m_writer;
};

} // namespace zek::orsel
