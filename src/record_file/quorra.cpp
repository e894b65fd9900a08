// Opening and closing a record, and reading its header, channels, events and settings.
#include "record_file/quorra.h"

#include "platform/core/files.h"
#include "record_file/combine/aiff_manager.h"
#include "record_file/format/layouts.h"
#include "record_file/record_reader.h"
#include "record_file/trend/linked_trend.h"

namespace zek::orsel {
namespace {

/// The types that `GetChan` reads as one run of analog samples.
bool isSampledAnalog(ChannelType type)
{
    if (type == ChannelType::Digital || type == ChannelType::Time)
        return false;
    return type == ChannelType::TrendLog || hasFlag(type, ChannelFlag::Disturbance);
}

int countOf(const auto& items)
{
    return static_cast<int>(items.size());
}

} // namespace

cQuorra::cQuorra(QString callerTag, QString path)
    : m_callerTag(std::move(callerTag)), m_path(std::move(path)), m_mode(AiffMode::Read)
{
    m_block.header.version = 0;
    if (attempt([&] { open(); }) && !m_info)
        m_error = RecordError::ChannelNotFound;
}

cQuorra::cQuorra(QString callerTag, RecordType type, int version, QString finalPath, QString workPath)
    : m_callerTag(std::move(callerTag)), m_path(std::move(workPath)), m_finalPath(std::move(finalPath)),
      m_mode(AiffMode::Write)
{
    m_block.header.typeBits = static_cast<std::uint16_t>(type);
    m_block.header.version = static_cast<std::uint16_t>(version);
}

cQuorra::~cQuorra()
{
    if (m_mode == AiffMode::Write)
        finish();
}

void cQuorra::open()
{
    throwIfFailed(m_refusal);
    if (IsRecordOpen())
        return;
    openFile();
    if (m_mode == AiffMode::Write)
        return;

    try {
        loadContents();
    } catch (const RecordFailure& failure) {
        m_refusal = failure.error;
        m_type = RecordType::Unknown;
        m_file.reset();
        throw;
    }
}

void cQuorra::openFile()
{
    auto file = std::make_unique<cAiffIO>(m_path, m_mode);
    const RecordError result = file->Open(m_verified);
    // An unchecked record cannot be appended to, but there is nothing wrong with it.
    if (result == RecordError::BadCheckWord && !file->isUnchecked())
        m_refusal = result;
    throwIfFailed(result);

    if (!m_verified || file->verifiedState() != m_verified)
        m_index = {};
    m_file = std::move(file);
}

void cQuorra::loadContents()
{
    const bool isNewIndex = m_index.all().empty();
    m_index.update(*m_file);
    if (isNewIndex) {
        const Chunk* chunk = m_index.first(chunk_id::Header);
        const std::optional<QByteArray> bytes = chunk != nullptr ? m_file->readBody(*chunk) : std::nullopt;
        if (!bytes)
            throw RecordFailure{RecordError::CannotRead};
        m_block = decodeHeaderBlock(*bytes);
        m_type = reader().recordType();
        if (m_type == RecordType::Unknown)
            throw RecordFailure{RecordError::IncompatibleVersion};
    }
    m_info = reader().info();
}

void cQuorra::closeFile()
{
    if (!IsRecordOpen())
        return;
    const std::unique_ptr<cAiffIO> file = std::move(m_file);
    const RecordError result = file->Close();
    m_verified = file->verifiedState();
    // Without its check word a record that could not be completed would pass for a good one.
    if (m_mode == AiffMode::Write)
        m_refusal = result;
    throwIfFailed(result);
}

void cQuorra::switchTo(AiffMode mode)
{
    if (mode != m_mode) {
        closeFile();
        m_mode = mode;
    }
    open();
}

bool cQuorra::ReopenRecord(AiffMode mode)
{
    return attempt([&] {
        if (mode != AiffMode::Read && mode != AiffMode::Append)
            throw RecordFailure{RecordError::InvalidMode};
        switchTo(mode);
    });
}

RecordReader cQuorra::reader()
{
    return {*m_file, m_index, m_block};
}

QString cQuorra::Error() const
{
    return errorText(m_error, version());
}

std::optional<sRcdHeader> cQuorra::GetRcdHeader()
{
    if (m_mode == AiffMode::Append && IsRecordOpen())
        return m_block.header;
    return read([&] { return m_block.header; });
}

std::optional<sRcdIdent> cQuorra::GetId()
{
    return read([&] { return m_block.ident; });
}

std::optional<sRcdTime> cQuorra::GetTime()
{
    return read([&] { return m_block.time; });
}

bool cQuorra::IsOfType(const QString& text) const
{
    return GetRecordTypeName().toLower().contains(text);
}

std::optional<int> cQuorra::GetNumChans(ChannelType type)
{
    return read([&] {
        if (m_type == RecordType::Trend)
            throw RecordFailure{RecordError::InappropriateCall};
        if (m_type == RecordType::LinkedTrend)
            return countOf(linkedTrend().headers(type));
        return countOf(reader().chunksOf(type));
    });
}

std::optional<int> cQuorra::GetNumDigChans()
{
    return read([&] { return countOf(reader().chunksOf(ChannelType::Digital)); });
}

std::optional<int> cQuorra::GetNumAnlgChans()
{
    return read([&] {
        if (m_type == RecordType::Trend)
            return reader().trendHeaders().empty() ? 0 : 1;
        if (m_type == RecordType::LinkedTrend)
            return countOf(linkedTrend().headers(std::nullopt));
        return countOf(reader().chunksOf(ChannelType::FaultAnalog));
    });
}

std::optional<std::vector<sRcdAnlgChanInfo>> cQuorra::GetChanHdrs()
{
    return read([&]() -> std::vector<sRcdAnlgChanInfo> {
        if (m_type == RecordType::LinkedTrend)
            return linkedTrend().headers(std::nullopt);
        if (m_type != RecordType::Trend)
            return reader().analogHeaders(ChannelType::FaultAnalog);

        const std::vector<sRcdTrendChanInfo> stretches = reader().trendHeaders();
        if (stretches.empty())
            return {};
        return {stretches.front().channel};
    });
}

std::optional<std::vector<sRcdAnlgChanInfo>> cQuorra::GetChanHdrs(ChannelType type)
{
    return read([&] {
        if (type == ChannelType::Digital || m_type == RecordType::Trend)
            throw RecordFailure{RecordError::InappropriateCall};
        return m_type == RecordType::LinkedTrend ? linkedTrend().headers(type) : reader().analogHeaders(type);
    });
}

std::optional<sRcdAnlgChanInfo> cQuorra::GetChanHdrs(ChannelType type, int number)
{
    return read([&] {
        if (type == ChannelType::Digital || m_type == RecordType::Trend)
            throw RecordFailure{RecordError::InappropriateCall};
        if (m_type == RecordType::LinkedTrend)
            return linkedTrend().group(type, number).markedHeader();
        return reader().analogHeader(type, number);
    });
}

std::optional<std::vector<sRcdDigChanInfo>> cQuorra::GetDigChanHdrs()
{
    return read([&] { return reader().digitalHeaders(); });
}

std::optional<std::vector<sRcdTimeChanInfo>> cQuorra::GetTimeChanHdrs()
{
    return read([&] { return reader().timeHeaders(); });
}

std::optional<ChannelSamples> cQuorra::GetChan(int number, ChannelType type)
{
    return read([&] {
        if (m_type == RecordType::LinkedTrend)
            return linkedTrend().samples(type, number);
        if (type == ChannelType::Digital)
            return reader().digitalChannel(number);
        if (type == ChannelType::Time)
            return ChannelSamples{reader().timeChannel(), {}};
        if (!isSampledAnalog(type))
            throw RecordFailure{RecordError::NoSuchChannelType};
        return reader().analogChannel(type, number);
    });
}

std::optional<ChannelCodes> cQuorra::GetChanCodes(int number, ChannelType type)
{
    if (m_type == RecordType::LinkedTrend || m_type == RecordType::Trend ||
        (type != ChannelType::Digital && !isSampledAnalog(type))) {
        // Not kept as codes, which is no failure: the error word must not tell of an earlier one.
        m_error = RecordError::None;
        return std::nullopt;
    }
    return read([&] {
        return type == ChannelType::Digital ? reader().digitalCodes(number) : reader().analogCodes(type, number);
    });
}

std::optional<std::vector<double>> cQuorra::GetTimeChan()
{
    return read([&] { return reader().timeChannel(); });
}

std::optional<std::vector<sRcdEvent>> cQuorra::GetEvents()
{
    if (!ReopenRecord(AiffMode::Read))
        return std::nullopt;
    return m_type == RecordType::Trend ? ReadTrendEvents() : read([&] { return reader().events(); });
}

std::optional<QByteArray> cQuorra::GetSettings()
{
    return read([&] { return reader().settings(); });
}

bool cQuorra::GetSettings(const QString& path)
{
    const std::optional<QByteArray> text = GetSettings();
    if (text && !replaceFile(path, *text))
        m_error = RecordError::SettingsFile;
    return m_error == RecordError::None;
}

int cQuorra::Combine(const QStringList& sources, const QStringList& targets)
{
    CAiffManager manager;
    return manager.Combine(sources, targets) == CombineStatus::Ok ? 0 : static_cast<int>(manager.GetStatus());
}

} // namespace zek::orsel
