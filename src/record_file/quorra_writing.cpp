// Writing a new record and appending to an existing one.
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "record_file/codec/channel_coding.h"
#include "record_file/format/layouts.h"
#include "record_file/quorra.h"

namespace zek::orsel {

bool cQuorra::SetId(const sRcdIdent& ident, const sRcdIdentifier& identifier)
{
    m_block.ident = ident;
    m_block.header.setIdentifier(identifier);
    m_idSet = true;
    return WriteHeader();
}

bool cQuorra::SetId(const sRcdIdent& ident, const sTrendCombinedRcdId& period)
{
    m_block.ident = ident;
    m_block.header.setTrendPeriod(period);
    m_idSet = true;
    return WriteHeader();
}

bool cQuorra::SetTime(const sRcdTime& time)
{
    m_block.time = time;
    m_timeSet = true;
    return WriteHeader();
}

bool cQuorra::WriteHeader()
{
    return attempt([&] {
        if (m_idSet && m_timeSet)
            storeHeader();
    });
}

void cQuorra::storeHeader()
{
    open();
    const QByteArray bytes = encode(m_block);
    if (m_headerWritten)
        throwIfFailed(m_file->RewriteFirstChunk(bytes, chunk_id::Header));
    else if (m_mode == AiffMode::Write)
        throwIfFailed(m_file->writeChunk(chunk_id::Header, bytes));
    else
        throw RecordFailure{RecordError::CannotWrite};
    m_headerWritten = true;
}

bool cQuorra::OpenForWrite()
{
    return m_mode == AiffMode::Write && attempt([&] { open(); });
}

bool cQuorra::ModifyRcdPriority(std::uint16_t priority)
{
    return attempt([&] {
        if (m_mode == AiffMode::Read || version() < record_version::LongHeader)
            throw RecordFailure{RecordError::NotSupported};
        if (!m_headerWritten)
            throw RecordFailure{RecordError::NoRecordHeader};
        m_block.header.priority = priority;
        storeHeader();
    });
}

/// The header has to be the first chunk of the file.
void cQuorra::prepareToAdd()
{
    if (m_mode == AiffMode::Write && !m_headerWritten)
        throw RecordFailure{RecordError::NoRecordHeader};
    open();
}

void cQuorra::writeChannel(ChannelType type, const QByteArray& header, const QByteArray& data)
{
    const std::optional<ChunkId> id = GetChunkType(type, version());
    if (!id)
        throw RecordFailure{RecordError::NoSuchChannelType};
    // Refused here, before the chunk is begun, an empty channel does not spoil the record.
    if (data.isEmpty())
        throw RecordFailure{RecordError::CannotWrite};
    throwIfFailed(m_file->writeChunk(*id, {{chunk_id::Header, header}, {chunk_id::Data, data}}));
}

bool cQuorra::AddChan(sRcdAnlgChanInfo& header, std::span<const std::int16_t> samples)
{
    return attempt([&] {
        prepareToAdd();
        sRcdAnlgChanInfo stored = header;
        const QByteArray data = compressAnalog(stored, samples);
        writeChannel(stored.type, encode(stored, version()), data);
        header = stored;
    });
}

bool cQuorra::AddChan(sRcdTrendChanInfo& header, std::span<const std::int16_t> samples)
{
    return attempt([&] {
        prepareToAdd();
        sRcdTrendChanInfo stored = header;
        const QByteArray data = compressAnalog(stored.channel, samples);
        writeChannel(stored.channel.type, encode(stored, version()), data);
        header = stored;
    });
}

bool cQuorra::AddStrings(const QStringList& paths)
{
    return attempt([&] {
        prepareToAdd();
        throwIfFailed(m_file->writeChunk(chunk_id::Files, encodeFileList(paths)));
    });
}

bool cQuorra::AddSettingsChunk(const QStringList& lines)
{
    return attempt([&] {
        prepareToAdd();
        QByteArray text;
        for (const QString& line : lines)
            text += toAnsi(line) + '\0';
        text += '\0';
        throwIfFailed(m_file->writeChunk(chunk_id::Settings, {{chunk_id::Data, text}}));
    });
}

bool cQuorra::finish()
{
    return attempt([&] {
        if (m_mode != AiffMode::Write)
            throw RecordFailure{RecordError::InvalidMode};
        closeFile();
        m_mode = AiffMode::Read;
        throwIfFailed(m_refusal);
        if (!m_headerWritten)
            throw RecordFailure{RecordError::NoRecordHeader};
        if (m_path != m_finalPath && !moveFile(m_path, m_finalPath, Overwrite::Yes))
            throw RecordFailure{RecordError::CannotWrite};
        m_path = m_finalPath;
    });
}

void cQuorra::prepareToAppend()
{
    if (!IsRecordOpen() && m_mode != AiffMode::Write)
        switchTo(AiffMode::Read);
    if (productCode() == Product::Unknown)
        throw RecordFailure{RecordError::NotSupported};
    if (productCode() == Product::Voran && version() < record_version::TypedChunks)
        throw RecordFailure{RecordError::TooOldToAppend};
}

bool cQuorra::Append(sRcdAnlgChanInfo& header, std::span<const std::int16_t> samples)
{
    return attempt([&] { prepareToAppend(); }) && ReopenRecord(AiffMode::Append) && AddChan(header, samples);
}

bool cQuorra::Append(const sRcdInfo& info)
{
    return attempt([&] {
        prepareToAppend();
        if (!m_info)
            switchTo(AiffMode::Append); // Also finds a marker that somebody else has appended meanwhile.
        if (m_info)
            throw RecordFailure{RecordError::ChunkExists};
        throwIfFailed(m_file->writeChunk(chunk_id::Info, {{chunk_id::Header, encode(info)}}));
        m_info = info;
    });
}

} // namespace zek::orsel
