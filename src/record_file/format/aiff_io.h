// The chunk file under every record: a check word, a form tag and tagged chunks that may nest.
#pragma once

#include "platform/core/files.h"
#include "record_file/format/chunk.h"
#include "record_file/record_error.h"

#include <QByteArray>
#include <QFile>

#include <initializer_list>
#include <optional>
#include <vector>

namespace zek::orsel {

enum class AiffMode : std::uint32_t { Read = 0, Write = 1, Append = 2 };

/// Tells one state of a file from another without reading it through.
struct FileState {
    FileStamp stamp;
    std::int64_t size = 0;
    std::uint32_t checkWord = 0; ///< As stored; 0 means that readers do not check the file.

    bool operator==(const FileState&) const = default;
};

/// A chunk of plain bytes that is to be written.
struct ChunkPart {
    ChunkId id;
    QByteArrayView body;
};

/// In append mode the file is sealed again after every top-level chunk, so that it is a good file between any two.
class cAiffIO {
public:
    cAiffIO(const QString& path, AiffMode mode);
    ~cAiffIO();

    /// Opens the file and checks its check word, unless it is still in the state `verified` of an earlier check.
    RecordError Open(const std::optional<FileState>& verified = std::nullopt);
    /// A new file gets its length and check word, unless a chunk is unfinished or a write failed: that gives
    /// `CannotWrite`. In append mode an unfinished chunk is cut off.
    RecordError Close();
    bool isOpen() const { return m_file.isOpen(); }

    /// The state in which this object last found or left the check word true.
    const std::optional<FileState>& verifiedState() const { return m_verified; }
    /// Whether the file's check word was 0 when it was opened.
    bool isUnchecked() const { return m_unchecked; }

    RecordError BeginChunk(ChunkId id);
    /// Ends the innermost open chunk.
    RecordError EndChunk();
    /// Writing no bytes is an error.
    RecordError WriteData(QByteArrayView bytes);
    RecordError WriteU32(std::uint32_t value);
    /// Writes a whole chunk of plain bytes, or of subchunks. An append that fails leaves the file as it was.
    RecordError writeChunk(ChunkId id, QByteArrayView body);
    RecordError writeChunk(ChunkId id, std::initializer_list<ChunkPart> parts);
    /// Replaces the first chunk by one of the same size.
    RecordError RewriteFirstChunk(QByteArrayView body, ChunkId id);

    /// Moves to the first chunk.
    void Rewind();
    /// Moves to the body of the next chunk with that id, hopping from header to header from the current position.
    RecordError FindChunk(ChunkId id);
    /// The body of the next chunk with that id; nothing when there is none or it is empty.
    std::optional<QByteArray> ReadChunk(ChunkId id);
    /// The chunk that starts `offset` bytes after the current position, which stays where it is.
    std::optional<Chunk> PeekChunkHeader(std::int64_t offset = 0);
    std::optional<std::uint32_t> ReadU32();

    /// The chunk that starts at `position`; nothing when it does not end by `limit`.
    std::optional<Chunk> chunkAt(std::int64_t position, std::int64_t limit);
    /// Nothing when the body is empty or cannot be read.
    std::optional<QByteArray> readBody(const Chunk& chunk);
    /// The first subchunk of `parent` with that id; nothing when there is none or it is empty.
    std::optional<Chunk> findPart(const Chunk& parent, ChunkId id);
    std::optional<QByteArray> readPart(const Chunk& parent, ChunkId id);
    std::int64_t size() const { return m_file.size(); }

private:
    RecordError openExisting(const std::optional<FileState>& verified);
    RecordError create();
    RecordError verify(const std::optional<FileState>& verified);
    std::optional<FileState> currentState();
    std::optional<Chunk> search(ChunkId id, std::int64_t position, std::int64_t limit);

    RecordError moveToEndForAppend();
    RecordError endWrittenChunk(RecordError resultSoFar);
    bool writeU32At(std::int64_t position, std::uint32_t value);
    bool sealWholeFile();
    bool sealAppendedChunk();
    bool storeCheckWord(std::uint16_t crc);
    bool cutUnfinishedChunk();

    QFile m_file;
    AiffMode m_mode;
    /// The positions of the length fields of the chunks being written, outermost first.
    std::vector<std::int64_t> m_openChunks;
    std::optional<FileState> m_verified;
    bool m_unchecked = false;
    bool m_writeFailed = false;
};

} // namespace zek::orsel
