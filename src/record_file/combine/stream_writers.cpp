// Putting a record together on a standard stream.
#include "platform/core/crc.h"
#include "record_file/combine/aiff_manager.h"
#include "record_file/format/aiff_io.h"
#include "record_file/format/chunk_index.h"
#include "record_file/format/field_io.h"

#include <fstream>

namespace zek::orsel {
namespace {

void writeWords(std::fstream& stream, std::initializer_list<std::uint32_t> words)
{
    FieldWriter writer;
    for (const std::uint32_t word : words)
        writer.fields(word);
    stream.write(writer.bytes().constData(), writer.bytes().size());
}

CombineStatus statusOf(const std::fstream& stream)
{
    return stream.fail() ? CombineStatus::TargetNotWritten : CombineStatus::Ok;
}

/// Copies the first `limit` top-level chunks with that id, subchunks and all.
CombineStatus copyChunks(std::fstream& stream, cAiffIO& source, ChunkId id, std::size_t limit)
{
    ChunkIndex index;
    index.update(source);
    const std::span<const Chunk> chunks = index.withId(id);
    for (const Chunk& chunk : chunks.first(std::min(limit, chunks.size()))) {
        const QByteArray body = source.readBody(chunk).value_or(QByteArray());
        if (body.size() != chunk.length)
            return CombineStatus::MasterUnreadable;
        writeWords(stream, {id, chunk.length});
        stream.write(body.constData(), body.size());
    }
    return statusOf(stream);
}

} // namespace

CombineStatus CAiffManager::WriteFileHeader(std::fstream& stream)
{
    writeWords(stream, {0, chunk_id::Form, 0});
    return statusOf(stream);
}

CombineStatus CAiffManager::WriteRecordHeader(std::fstream& stream, cAiffIO& source)
{
    return copyChunks(stream, source, chunk_id::Header, 1);
}

CombineStatus CAiffManager::WriteSettingsChunk(std::fstream& stream, cAiffIO& source)
{
    return copyChunks(stream, source, chunk_id::Settings, 1);
}

CombineStatus CAiffManager::WriteChunks(std::fstream& stream, cAiffIO& source, ChunkId id)
{
    return copyChunks(stream, source, id, std::numeric_limits<std::size_t>::max());
}

CombineStatus CAiffManager::WriteCRCandFileSize(std::fstream& stream)
{
    const std::int64_t size = stream.seekp(0, std::ios::end).tellp();
    stream.seekp(FormLengthOffset);
    writeWords(stream, {static_cast<std::uint32_t>(size - FirstChunkOffset)});

    std::uint16_t crc = 0;
    std::array<char, 16 * 1024> block;
    stream.seekg(FormTagOffset);
    for (std::int64_t left = size - FormTagOffset; left > 0 && stream; left -= stream.gcount()) {
        stream.read(block.data(), std::min<std::int64_t>(left, std::ssize(block)));
        crc = crc16(QByteArrayView(block.data(), stream.gcount()), crc);
    }

    stream.seekp(0);
    writeWords(stream, {crc});
    stream.close();
    return statusOf(stream);
}

} // namespace zek::orsel
