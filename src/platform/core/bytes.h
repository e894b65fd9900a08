// Bounds-checked, little-endian reading and writing of stored structures, field by field.
#pragma once

#include <QByteArray>
#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace zek {

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

template <typename T>
concept StoredScalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

/// Reads fields from borrowed bytes. A read past the end gives zeros and clears ok() for good, so a whole structure
/// can be read first and checked once.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : m_bytes(bytes) {}
    explicit ByteReader(QByteArray&&) = delete;

    bool ok() const { return m_ok; }
    bool atEnd() const { return remaining() == 0; }
    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }
    void seek(qsizetype position);
    void skip(qsizetype count) { bytes(count); }

    template <StoredScalar T>
    T read()
    {
        T value{};
        readInto(std::span<T>(&value, 1));
        return value;
    }
    template <StoredScalar T, std::size_t N>
    void readInto(std::span<T, N> values)
    {
        const QByteArrayView source = bytes(qsizetype(values.size_bytes()));
        if (!source.empty())
            std::memcpy(values.data(), source.data(), values.size_bytes());
        else
            std::fill(values.begin(), values.end(), T{});
    }

    std::uint8_t u8() { return read<std::uint8_t>(); }
    std::int8_t i8() { return read<std::int8_t>(); }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::int16_t i16() { return read<std::int16_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    std::int32_t i32() { return read<std::int32_t>(); }
    float f32() { return read<float>(); }
    double f64() { return read<double>(); }

    /// The next bytes, borrowed; empty when fewer are left.
    QByteArrayView bytes(qsizetype count);
    /// A Windows-1252 text in a field of fixed width; it ends at the first NUL or with the field.
    QString text(qsizetype fieldWidth);

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    bool m_ok = true;
};

/// Appends fields to a growing buffer.
class ByteWriter {
public:
    const QByteArray& data() const { return m_bytes; }
    QByteArray take() { return std::move(m_bytes); }
    qsizetype size() const { return m_bytes.size(); }

    template <StoredScalar T>
    ByteWriter& write(T value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }

    ByteWriter& u8(std::uint8_t value) { return write(value); }
    ByteWriter& i8(std::int8_t value) { return write(value); }
    ByteWriter& u16(std::uint16_t value) { return write(value); }
    ByteWriter& i16(std::int16_t value) { return write(value); }
    ByteWriter& u32(std::uint32_t value) { return write(value); }
    ByteWriter& i32(std::int32_t value) { return write(value); }
    ByteWriter& f32(float value) { return write(value); }
    ByteWriter& f64(double value) { return write(value); }

    ByteWriter& bytes(QByteArrayView bytes);
    ByteWriter& zeros(qsizetype count);
    /// Pads with zeros up to an offset from the start.
    ByteWriter& padTo(qsizetype offset) { return zeros(offset - size()); }
    /// A Windows-1252 text in a field of fixed width, cut so that at least one NUL follows it.
    ByteWriter& text(QStringView text, qsizetype fieldWidth);
    /// Like text(), but the text may fill the field.
    ByteWriter& unterminatedText(QStringView text, qsizetype fieldWidth);

private:
    QByteArray m_bytes;
};

} // namespace zek
