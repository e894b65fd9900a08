#include "record_file/format/aiff_io.h"

#include "record_file/format/check_word.h"

#include <QtEndian>

#include <cstdio>
#include <limits>

namespace zek::orsel {
namespace {

constexpr std::int64_t LengthFieldSize = sizeof(std::uint32_t);
/// The length of a chunk that is being written. It reaches past the end of the file, so readers leave the chunk out.
constexpr std::uint32_t UnfinishedLength = std::numeric_limits<std::uint32_t>::max();

/// Lifts the check word until the file is sealed again: if this process dies meanwhile, the record still opens.
bool unseal(QFile& file)
{
    const std::int64_t position = file.pos();
    const QByteArray unchecked(FormTagOffset, '\0');
    return file.seek(0) && file.write(unchecked) == unchecked.size() && file.seek(position);
}

QByteArray u32Bytes(std::uint32_t value)
{
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

std::uint32_t formLengthOf(std::int64_t fileSize)
{
    return static_cast<std::uint32_t>(fileSize - FirstChunkOffset);
}

RecordError writeResult(bool written)
{
    return written ? RecordError::None : RecordError::CannotWrite;
}

} // namespace

cAiffIO::cAiffIO(const QString& path, AiffMode mode) : m_file(path), m_mode(mode) {}

cAiffIO::~cAiffIO()
{
    Close();
}

RecordError cAiffIO::Open(const std::optional<FileState>& verified)
{
    if (isOpen())
        return RecordError::None;
    if (m_file.fileName().isEmpty())
        return RecordError::CannotOpen;
    const RecordError result = m_mode == AiffMode::Write ? create() : openExisting(verified);
    if (result != RecordError::None)
        m_file.close();
    return result;
}

// Files are unbuffered: a search reads only the headers that it hops over, and a full disk shows at the write.
RecordError cAiffIO::create()
{
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        return RecordError::CannotOpen;
    m_writeFailed = false;
    return WriteData(u32Bytes(0) + u32Bytes(chunk_id::Form) + u32Bytes(0));
}

RecordError cAiffIO::openExisting(const std::optional<FileState>& verified)
{
    const bool appending = m_mode == AiffMode::Append;
    const QIODevice::OpenMode access = appending ? QIODevice::ReadWrite | QIODevice::ExistingOnly : QIODevice::ReadOnly;
    if (!m_file.open(access | QIODevice::Unbuffered))
        return RecordError::CannotOpen;
    if (const RecordError result = verify(verified); result != RecordError::None)
        return result;

    m_file.seek(FormTagOffset);
    const std::optional<std::uint32_t> tag = ReadU32();
    if (!tag)
        return RecordError::CannotRead;
    if (*tag != chunk_id::Form)
        return RecordError::NotAChunkFile;
    m_file.seek(appending ? size() : FirstChunkOffset);
    return RecordError::None;
}

RecordError cAiffIO::verify(const std::optional<FileState>& verified)
{
    const std::optional<FileState> state = currentState();
    if (!state)
        return m_mode == AiffMode::Append ? RecordError::NotAChunkFile : RecordError::BadCheckWord;
    m_unchecked = state->checkWord == 0;

    if (state != verified) {
        if (m_unchecked && m_mode == AiffMode::Read)
            return RecordError::None;
        m_file.seek(FormTagOffset);
        const std::optional<FileCrc> sum = CalcFileCRC(m_file);
        if (!sum)
            return RecordError::CannotRead;
        if (sum->crc != state->checkWord)
            return RecordError::BadCheckWord;
    }
    m_verified = state;
    return RecordError::None;
}

std::optional<FileState> cAiffIO::currentState()
{
    m_file.seek(0);
    const std::optional<std::uint32_t> checkWord = ReadU32();
    if (!checkWord)
        return std::nullopt;
    return FileState{fileStamp(m_file.fileName()), size(), *checkWord};
}

RecordError cAiffIO::Close()
{
    if (!isOpen())
        return RecordError::None;

    bool finished = true;
    if (m_mode == AiffMode::Write)
        finished = m_openChunks.empty() && !m_writeFailed && sealWholeFile();
    else if (m_mode == AiffMode::Append)
        finished = (m_openChunks.empty() || cutUnfinishedChunk()) && !m_writeFailed;
    m_openChunks.clear();

    m_file.unsetError();
    m_file.close();
    return writeResult(finished && m_file.error() == QFileDevice::NoError);
}

RecordError cAiffIO::BeginChunk(ChunkId id)
{
    if (!isOpen() || m_mode == AiffMode::Read)
        return RecordError::CannotWrite;
    if (m_openChunks.empty()) {
        if (m_mode == AiffMode::Write)
            m_file.seek(size());
        else if (const RecordError result = moveToEndForAppend(); result != RecordError::None)
            return result;
    }
    m_openChunks.push_back(m_file.pos() + ChunkHeaderSize - LengthFieldSize);
    return WriteData(u32Bytes(id) + u32Bytes(UnfinishedLength));
}

/// Somebody else may have appended since this object last did, so the end of the file is looked for anew.
RecordError cAiffIO::moveToEndForAppend()
{
    if (fileStamp(m_file.fileName()).inode != m_verified->stamp.inode)
        return RecordError::CannotWrite; // The open file has been replaced or removed: nobody would see the chunk.
    const RecordError result = verify(m_verified);
    return result == RecordError::None ? writeResult(m_file.seek(m_verified->size) && unseal(m_file)) : result;
}

RecordError cAiffIO::EndChunk()
{
    if (m_openChunks.empty() || m_writeFailed)
        return RecordError::CannotWrite;

    const std::int64_t end = m_file.pos();
    const std::int64_t length = end - m_openChunks.back() - LengthFieldSize;
    if (length < 0 || length > std::numeric_limits<std::uint32_t>::max())
        return RecordError::CannotWrite;

    const bool endsAppend = m_mode == AiffMode::Append && m_openChunks.size() == 1;
    m_writeFailed = !writeU32At(m_openChunks.back(), static_cast<std::uint32_t>(length)) ||
                    (endsAppend && !sealAppendedChunk()) || !m_file.seek(end);
    if (!m_writeFailed)
        m_openChunks.pop_back();
    return writeResult(!m_writeFailed);
}

RecordError cAiffIO::WriteData(QByteArrayView bytes)
{
    if (!isOpen() || m_mode == AiffMode::Read || bytes.isEmpty())
        return RecordError::CannotWrite;
    if (m_mode == AiffMode::Append && m_openChunks.empty())
        return RecordError::CannotWrite; // Bytes outside any chunk would never be sealed.
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        m_writeFailed = true;
    return writeResult(!m_writeFailed);
}

RecordError cAiffIO::WriteU32(std::uint32_t value)
{
    return WriteData(u32Bytes(value));
}

RecordError cAiffIO::writeChunk(ChunkId id, QByteArrayView body)
{
    const RecordError begun = BeginChunk(id);
    return endWrittenChunk(begun == RecordError::None ? WriteData(body) : begun);
}

RecordError cAiffIO::writeChunk(ChunkId id, std::initializer_list<ChunkPart> parts)
{
    RecordError result = BeginChunk(id);
    for (const ChunkPart& part : parts) {
        if (result == RecordError::None)
            result = writeChunk(part.id, part.body);
    }
    return endWrittenChunk(result);
}

RecordError cAiffIO::endWrittenChunk(RecordError resultSoFar)
{
    const RecordError result = resultSoFar == RecordError::None ? EndChunk() : resultSoFar;
    if (result == RecordError::None)
        return result;
    if (m_mode == AiffMode::Write)
        m_writeFailed = true;
    else if (!m_openChunks.empty())
        m_writeFailed = !cutUnfinishedChunk();
    return result;
}

RecordError cAiffIO::RewriteFirstChunk(QByteArrayView body, ChunkId id)
{
    if (!isOpen() || m_mode == AiffMode::Read)
        return RecordError::RewriteRefused;

    const std::int64_t position = m_file.pos();
    const std::optional<Chunk> first = chunkAt(FirstChunkOffset, size());
    const char* failure = nullptr;
    if (!first || first->length != body.size() || !unseal(m_file) || !writeU32At(FirstChunkOffset, id))
        failure = "Faile to write header\n";
    else if (!m_file.seek(first->bodyOffset) || m_file.write(body.data(), body.size()) != body.size())
        failure = "Faile to write data\n";
    else if (m_mode == AiffMode::Append && !sealWholeFile())
        failure = "Faile to end the chunk\n";
    m_file.seek(position);

    if (failure != nullptr)
        std::fputs(failure, stdout);
    return writeResult(failure == nullptr);
}

bool cAiffIO::writeU32At(std::int64_t position, std::uint32_t value)
{
    return m_file.seek(position) && m_file.write(u32Bytes(value)) == sizeof value;
}

bool cAiffIO::sealWholeFile()
{
    if (!writeU32At(FormLengthOffset, formLengthOf(size())) || !m_file.seek(FormTagOffset))
        return false;
    const std::optional<FileCrc> sum = CalcFileCRC(m_file);
    return sum && storeCheckWord(sum->crc);
}

/// Continues the verified sum over the new chunk, then corrects it for the new form length.
bool cAiffIO::sealAppendedChunk()
{
    if (!m_file.seek(m_verified->size))
        return false;
    const std::optional<FileCrc> sum = CalcFileCRC(m_file, static_cast<std::uint16_t>(m_verified->checkWord));
    const std::optional<std::uint32_t> oldLength = m_file.seek(FormLengthOffset) ? ReadU32() : std::nullopt;
    if (!sum || !oldLength)
        return false;

    const std::uint32_t newLength = formLengthOf(m_verified->size + sum->byteCount);
    if (!writeU32At(FormLengthOffset, newLength)) {
        std::fputs("Failed to write the file size\n", stdout);
        return false;
    }
    return storeCheckWord(patchedCrc(sum->crc, u32Bytes(*oldLength), u32Bytes(newLength), newLength));
}

bool cAiffIO::storeCheckWord(std::uint16_t crc)
{
    if (!writeU32At(0, crc) || !m_file.flush())
        return false;
    const std::optional<FileState> state = currentState();
    if (state)
        m_verified = state;
    return state.has_value();
}

bool cAiffIO::cutUnfinishedChunk()
{
    m_openChunks.clear();
    return m_file.resize(m_verified->size) && sealWholeFile();
}

void cAiffIO::Rewind()
{
    if (isOpen())
        m_file.seek(FirstChunkOffset);
}

RecordError cAiffIO::FindChunk(ChunkId id)
{
    const std::optional<Chunk> chunk = search(id, m_file.pos(), size());
    return chunk && m_file.seek(chunk->bodyOffset) ? RecordError::None : RecordError::CannotRead;
}

std::optional<QByteArray> cAiffIO::ReadChunk(ChunkId id)
{
    const std::optional<Chunk> chunk = search(id, m_file.pos(), size());
    return chunk ? readBody(*chunk) : std::nullopt;
}

std::optional<Chunk> cAiffIO::PeekChunkHeader(std::int64_t offset)
{
    return chunkAt(m_file.pos() + offset, size());
}

std::optional<std::uint32_t> cAiffIO::ReadU32()
{
    char bytes[sizeof(std::uint32_t)];
    if (!isOpen() || m_file.read(bytes, sizeof bytes) != sizeof bytes)
        return std::nullopt;
    return qFromLittleEndian<std::uint32_t>(bytes);
}

std::optional<Chunk> cAiffIO::chunkAt(std::int64_t position, std::int64_t limit)
{
    if (!isOpen() || position < 0 || position + ChunkHeaderSize > limit)
        return std::nullopt;

    const std::int64_t origin = m_file.pos();
    char bytes[ChunkHeaderSize];
    const bool complete = m_file.seek(position) && m_file.read(bytes, sizeof bytes) == sizeof bytes;
    m_file.seek(origin);
    if (!complete)
        return std::nullopt;

    const Chunk chunk{qFromLittleEndian<ChunkId>(bytes), qFromLittleEndian<std::uint32_t>(bytes + sizeof(ChunkId)),
                      position + ChunkHeaderSize};
    return chunk.end() <= limit ? std::optional(chunk) : std::nullopt;
}

std::optional<Chunk> cAiffIO::search(ChunkId id, std::int64_t position, std::int64_t limit)
{
    std::optional<Chunk> chunk = chunkAt(position, limit);
    while (chunk && chunk->id != id)
        chunk = chunkAt(chunk->end(), limit);
    return chunk;
}

std::optional<QByteArray> cAiffIO::readBody(const Chunk& chunk)
{
    if (!isOpen() || chunk.length == 0 || !m_file.seek(chunk.bodyOffset))
        return std::nullopt;
    QByteArray body(chunk.length, Qt::Uninitialized);
    if (m_file.read(body.data(), body.size()) != body.size())
        return std::nullopt;
    return body;
}

std::optional<Chunk> cAiffIO::findPart(const Chunk& parent, ChunkId id)
{
    const std::optional<Chunk> part = search(id, parent.bodyOffset, parent.end());
    return part && part->length > 0 ? part : std::nullopt;
}

std::optional<QByteArray> cAiffIO::readPart(const Chunk& parent, ChunkId id)
{
    const std::optional<Chunk> part = findPart(parent, id);
    return part ? readBody(*part) : std::nullopt;
}

} // namespace zek::orsel
