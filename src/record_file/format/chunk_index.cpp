#include "record_file/format/chunk_index.h"

#include "record_file/format/aiff_io.h"

namespace zek::orsel {

void ChunkIndex::update(cAiffIO& file)
{
    const std::int64_t size = file.size();
    std::int64_t position = m_all.empty() ? FirstChunkOffset : m_all.back().end();
    while (const std::optional<Chunk> chunk = file.chunkAt(position, size)) {
        m_all.push_back(*chunk);
        m_byId[chunk->id].push_back(*chunk);
        position = chunk->end();
    }
    m_endsInFragment = position != size;
}

std::span<const Chunk> ChunkIndex::withId(ChunkId id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? std::span<const Chunk>() : found->second;
}

const Chunk* ChunkIndex::first(ChunkId id) const
{
    const std::span<const Chunk> chunks = withId(id);
    return chunks.empty() ? nullptr : &chunks.front();
}

const QByteArray& ChunkIndex::headerOf(cAiffIO& file, const Chunk& chunk)
{
    QByteArray& header = m_headers[chunk.bodyOffset];
    if (header.isEmpty())
        header = file.readPart(chunk, chunk_id::Header).value_or(QByteArray());
    return header;
}

} // namespace zek::orsel
