#include "fuzz/record_damage.h"

#include "platform/core/bytes.h"
#include "platform/core/crc.h"
#include "record_file/format/chunk.h"

#include <map>
#include <vector>

namespace zek::test {
namespace {

using namespace orsel;

struct Piece {
    ChunkId id;
    QByteArray body;
};

/// Nothing unless the bytes are a whole number of chunks.
std::vector<Piece> splitChunks(const QByteArray& bytes)
{
    std::vector<Piece> pieces;
    for (qsizetype position = 0; position < bytes.size();) {
        ByteReader header(QByteArrayView(bytes).sliced(position));
        const ChunkId id = header.u32();
        const qsizetype length = header.u32();
        position += ChunkHeaderSize + length;
        if (position > bytes.size())
            return {};
        pieces.push_back({id, bytes.mid(position - length, length)});
    }
    return pieces;
}

/// Damages one chunk and keeps the lengths around it true, so that the damage is met deep inside the reader.
QByteArray damageChunk(const QByteArray& bytes, Mutator& mutator)
{
    std::vector<Piece> pieces = splitChunks(bytes);
    if (pieces.empty())
        return mutator.oneIn(4) ? mutator.damageBinary(bytes) : mutator.overwrite(bytes);

    // Each kind of chunk has the same chance however many there are of it, and the first of a kind sets the time base.
    std::map<ChunkId, std::vector<Piece*>> byId;
    for (Piece& piece : pieces)
        byId[piece.id].push_back(&piece);
    const std::vector<Piece*>& kind = std::next(byId.begin(), mutator.below(std::ssize(byId)))->second;
    Piece& target = mutator.oneIn(2) ? *kind.front() : *mutator.pick(kind);

    if (mutator.oneIn(20))
        target.id = mutator.pick(pieces).id;
    else if (mutator.oneIn(20))
        target.body = mutator.pick(pieces).body;
    else if (target.id == chunk_id::Settings)
        target.body = mutator.damageText(target.body);
    else
        target.body = damageChunk(target.body, mutator);

    ByteWriter joined;
    for (const Piece& piece : pieces)
        joined.u32(piece.id).u32(std::uint32_t(piece.body.size())).bytes(piece.body);
    return joined.take();
}

} // namespace

QByteArray damageRecord(const QByteArray& record, Mutator& mutator)
{
    QByteArray chunks = record.mid(FirstChunkOffset);
    do
        chunks = mutator.oneIn(10) ? mutator.damageBinary(chunks) : damageChunk(chunks, mutator);
    while (mutator.oneIn(2));
    const QByteArray form = ByteWriter().u32(chunk_id::Form).u32(std::uint32_t(chunks.size())).bytes(chunks).take();
    return ByteWriter().u32(mutator.oneIn(5) ? 0 : crc16(form)).bytes(form).take();
}

} // namespace zek::test
