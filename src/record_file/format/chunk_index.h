// The top-level chunks of one file, so that finding a channel does not walk the file again.
#pragma once

#include "record_file/format/chunk.h"

#include <QByteArray>

#include <span>
#include <unordered_map>
#include <vector>

namespace zek::orsel {

class cAiffIO;

class ChunkIndex {
public:
    /// Takes in the chunks that the file has gained since the last call.
    void update(cAiffIO& file);

    /// In file order.
    std::span<const Chunk> all() const { return m_all; }
    std::span<const Chunk> withId(ChunkId id) const;
    /// Null when there is none.
    const Chunk* first(ChunkId id) const;

    /// Whether the file goes on after its last whole chunk.
    bool endsInFragment() const { return m_endsInFragment; }

    /// The "HDR " part of a chunk, read only once; empty when it has none.
    const QByteArray& headerOf(cAiffIO& file, const Chunk& chunk);

private:
    std::vector<Chunk> m_all;
    std::unordered_map<ChunkId, std::vector<Chunk>> m_byId;
    std::unordered_map<std::int64_t, QByteArray> m_headers; ///< By body offset.
    bool m_endsInFragment = false;
};

} // namespace zek::orsel
