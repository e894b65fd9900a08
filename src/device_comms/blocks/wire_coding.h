// Turns blocks into bytes and back, from one description of each layout.
#pragma once

#include "platform/core/bytes.h"

#include <array>
#include <optional>
#include <vector>

namespace zek::linkwell {

/// A text in a field of fixed width.
struct TextField {
    QString& text;
    int width;
    /// A text of the whole width fills the field without a terminating zero.
    bool fills = false;
};

/// Walks through fields in wire order, reading them from a `ByteReader` or writing them to a `ByteWriter`.
/// A block's fields are listed by an overload of `layout(Coder&, Block&)`.
template <typename Stream>
class Coder {
public:
    explicit Coder(Stream& stream) : m_stream(stream) {}

    template <typename... Fields>
    void operator()(Fields&&... fields)
    {
        (code(fields), ...);
    }

private:
    static constexpr bool reads = std::is_same_v<Stream, ByteReader>;

    void code(TextField& field)
    {
        if constexpr (reads)
            field.text = m_stream.text(field.width);
        else if (field.fills)
            m_stream.unterminatedText(field.text, field.width);
        else
            m_stream.text(field.text, field.width);
    }

    template <typename Item, std::size_t count>
    void code(std::array<Item, count>& items)
    {
        for (Item& item : items)
            code(item);
    }

    template <typename Field>
    void code(Field& field)
    {
        if constexpr (!StoredScalar<Field>)
            layout(*this, field);
        else if constexpr (reads)
            field = m_stream.template read<Field>();
        else
            m_stream.write(field);
    }

    Stream& m_stream;
};

/// The blocks, or numbers, one after the other.
template <typename... Blocks>
QByteArray encode(Blocks... blocks)
{
    ByteWriter writer;
    Coder coder(writer);
    coder(blocks...);
    return writer.take();
}

template <typename Block>
Block decode(ByteReader& reader)
{
    Block block{};
    Coder coder(reader);
    coder(block);
    return block;
}

template <typename Block>
Block decode(const QByteArray& bytes)
{
    ByteReader reader(bytes);
    return decode<Block>(reader);
}

/// Nothing when the count is negative or above `room`, or when the bytes, also those read before, run out.
template <typename Block>
std::optional<std::vector<Block>> decodeList(ByteReader& reader, qsizetype count, qsizetype room)
{
    std::vector<Block> blocks;
    if (count < 0 || count > room)
        return std::nullopt;
    while (reader.ok() && std::ssize(blocks) < count)
        blocks.push_back(decode<Block>(reader));
    return reader.ok() ? std::optional(std::move(blocks)) : std::nullopt;
}

/// A 16-bit count and that many blocks.
template <typename Block>
std::optional<std::vector<Block>> decodeCounted(const QByteArray& bytes, qsizetype room = 0xFFFF)
{
    ByteReader reader(bytes);
    const int count = reader.u16();
    return decodeList<Block>(reader, count, room);
}

template <typename Blocks>
QByteArray encodeCounted(const Blocks& blocks)
{
    QByteArray bytes = encode(std::uint16_t(blocks.size()));
    for (const auto& block : blocks)
        bytes += encode(block);
    return bytes;
}

inline QByteArray zeros(qsizetype count)
{
    return QByteArray(count, '\0');
}

} // namespace zek::linkwell
