// Chunk ids and the place of a chunk in its file.
#pragma once

#include <cstdint>

namespace zek::orsel {

/// Four ASCII characters, the first in the lowest byte.
using ChunkId = std::uint32_t;

constexpr ChunkId chunkId(const char (&name)[5])
{
    ChunkId id = 0;
    for (int i = 3; i >= 0; --i)
        id = id << 8 | static_cast<unsigned char>(name[i]);
    return id;
}

namespace chunk_id {
inline constexpr ChunkId Form = chunkId("AIFF");
inline constexpr ChunkId Header = chunkId("HDR ");
inline constexpr ChunkId Data = chunkId("DATA");
inline constexpr ChunkId Time = chunkId("TIME");
inline constexpr ChunkId Events = chunkId("EVNT");
inline constexpr ChunkId Settings = chunkId("SET ");
inline constexpr ChunkId Files = chunkId("FILE");
inline constexpr ChunkId Info = chunkId("INFO");
/// The analog channels of records before version 5.
inline constexpr ChunkId OldAnalog = chunkId("ANLG");
/// Stands in the channel table for the types that have no chunk of their own.
inline constexpr ChunkId Unused = chunkId("????");
} // namespace chunk_id

/// A file opens with its check word, the form tag and the form length; the chunks follow.
inline constexpr std::int64_t FormTagOffset = 4;
inline constexpr std::int64_t FormLengthOffset = 8;
inline constexpr std::int64_t FirstChunkOffset = 12;
/// A chunk opens with its id and the length of its body.
inline constexpr std::int64_t ChunkHeaderSize = 8;

struct Chunk {
    ChunkId id = 0;
    std::uint32_t length = 0;
    std::int64_t bodyOffset = 0;

    std::int64_t end() const { return bodyOffset + length; }
};

} // namespace zek::orsel
