// The reader and writer of one record file.
#pragma once

#include "platform/core/date_time.h"
#include "record_file/format/aiff_io.h"
#include "record_file/format/channel_header.h"
#include "record_file/format/chunk_index.h"
#include "record_file/format/event_record.h"
#include "record_file/record_error.h"

#include <QStringList>

#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace zek::orsel {

class LinkedTrend;
class RecordReader;

/// What `cQuorra::GetTrendData` has delivered so far. Passing it on to the next file joins the files' samples.
struct TrendSeries {
    ChannelSamples samples;
    /// The header of the last stretch that was looked at, with the number of points delivered as its sample count.
    sRcdAnlgChanInfo header;
    /// The end of the last stretch that gave samples; not valid before the first.
    OleDate last;
};

struct TrendChannelRange {
    sRcdTrendChanInfo first;
    sRcdTrendChanInfo last;
};

/// Nothing here throws: an operation that fails gives false or nothing, and `Error` says why.
/// The record switches between reading and appending by itself. One thread at a time may use an object.
class cQuorra {
public:
    /// Opens a record for reading; `IsRecordOpen` tells whether that worked.
    cQuorra(QString callerTag, QString path);
    /// Starts a new record. It is written under `workPath`, and moved to `finalPath` by `finish` or the destructor.
    cQuorra(QString callerTag, RecordType type, int version, QString finalPath, QString workPath);
    virtual ~cQuorra();

    cQuorra(const cQuorra&) = delete;
    cQuorra& operator=(const cQuorra&) = delete;

    bool IsRecordOpen() const { return m_file != nullptr; }
    /// Switches to reading or appending, which completes a new record where it is, under its work path.
    bool ReopenRecord(AiffMode mode);
    RecordError errorCode() const { return m_error; }
    QString Error() const;
    const QString& path() const { return m_path; }

    // The header.

    std::optional<sRcdHeader> GetRcdHeader();
    std::optional<sRcdIdent> GetId();
    /// The time of the trigger.
    std::optional<sRcdTime> GetTime();
    /// `Unknown` when the record did not open.
    RecordType GetRecordType() const { return m_type; }
    QString GetRecordTypeName() const { return recordTypeName(m_type); }
    /// Whether the name of the record's type, in lower case, contains `text`.
    bool IsOfType(const QString& text) const;
    int version() const { return m_block.header.version; }
    Product productCode() const { return productOf(m_block.ident.productName); }
    /// Whether the derived channels have been appended.
    bool WasRcdProcessed() const { return m_info && m_info->processed == sRcdInfo::Processed; }

    // Channels. Headers come in file order; a trend file is read with the trend operations instead.

    std::optional<int> GetNumChans(ChannelType type);
    std::optional<int> GetNumDigChans();
    /// The number of headers that `GetChanHdrs()` gives.
    std::optional<int> GetNumAnlgChans();
    /// The high-speed analog channels; of a trend file its one channel, of a linked trend record every channel.
    std::optional<std::vector<sRcdAnlgChanInfo>> GetChanHdrs();
    std::optional<std::vector<sRcdAnlgChanInfo>> GetChanHdrs(ChannelType type);
    std::optional<sRcdAnlgChanInfo> GetChanHdrs(ChannelType type, int number);
    std::optional<std::vector<sRcdDigChanInfo>> GetDigChanHdrs();
    std::optional<std::vector<sRcdTimeChanInfo>> GetTimeChanHdrs();
    /// Digital values are 0 or 1. The time channel gives times only.
    std::optional<ChannelSamples> GetChan(int number, ChannelType type);
    /// The same channel as its codes, where it is stored as 16-bit codes: a sampled analog or a digital channel of a
    /// record that is no linked trend. Otherwise nothing, with no error set.
    std::optional<ChannelCodes> GetChanCodes(int number, ChannelType type);
    std::optional<std::vector<double>> GetTimeChan();

    // Events and settings.

    /// In file order; a trend file gives its trend events.
    std::optional<std::vector<sRcdEvent>> GetEvents();
    /// The embedded settings text, as stored.
    std::optional<QByteArray> GetSettings();
    /// Writes the settings text unchanged to a file.
    bool GetSettings(const QString& path);

    // Trend files and linked trend records.

    /// The headers of the first and the last stretch of a trend file's channel.
    std::optional<TrendChannelRange> ReadTrendChanInfo();
    /// Walks the stretches of a trend file: `cursor` starts at 0 and is moved on by each call. The channel type is
    /// that of the chunk. Nothing at the end, and at a chunk that is no readable trend channel.
    std::optional<sRcdTrendChanInfo> ReadCurrentTrendHeader(std::size_t& cursor);
    /// The headers of the stretches that `GetTrendData` looks at; none when the record cannot be read.
    std::vector<sRcdTrendChanInfo> trendHeadersOf(ChannelType type);
    /// Nothing when there are none.
    std::optional<std::vector<sRcdEvent>> ReadTrendEvents();
    /// Adds the samples from `from` up to `to` to `series`, with a NaN at every gap of 10 s or more. A date that is
    /// not valid is no bound. Always answers 0: the outcome is in `errorCode`.
    int GetTrendData(const OleDate& from, const OleDate& to, ChannelType type, TrendSeries& series);
    /// The same by chunk id; a number up to 44 is taken as a channel type.
    int GetTrendData(const OleDate& from, const OleDate& to, ChunkId id, TrendSeries& series);
    /// Looks through the members of a linked trend record, once; false when they give no channel.
    bool ReadFileStrings();
    /// The channels of a linked trend record with their display names: all, those of one type, or one.
    std::optional<std::vector<sNamedTrendChanInfo>> GetNamedChanHdrs(std::optional<ChannelType> type = std::nullopt);
    std::optional<sNamedTrendChanInfo> GetNamedChanHdrs(ChannelType type, int number);

    // Writing a new record: `SetId` and `SetTime` come first, and together write the header.

    bool SetId(const sRcdIdent& ident, const sRcdIdentifier& identifier);
    bool SetId(const sRcdIdent& ident, const sTrendCombinedRcdId& period);
    bool SetTime(const sRcdTime& time);
    bool WriteHeader();
    bool OpenForWrite();
    /// Only for a header that this object has written, from version 6.
    bool ModifyRcdPriority(std::uint16_t priority);
    /// Writes `header.sampleCount` samples, compressed as the header requests, in the layout of the record's version.
    /// The header is left as it was stored: with its compression code, byte counts, minimum and maximum.
    bool AddChan(sRcdAnlgChanInfo& header, std::span<const std::int16_t> samples);
    bool AddChan(sRcdTrendChanInfo& header, std::span<const std::int16_t> samples);
    /// Writes the member files of a linked trend record.
    bool AddStrings(const QStringList& paths);
    bool AddSettingsChunk(const QStringList& lines);
    /// Completes a new record and moves it to its final path. An unfinished record stays under its work path.
    bool finish();
    bool CleanRecord() { return true; }

    // Adding to an existing record. The file is complete again after each call, whether that succeeds or not.

    /// As `AddChan`.
    bool Append(sRcdAnlgChanInfo& header, std::span<const std::int16_t> samples);
    bool Append(const sRcdInfo& info);

    /// `CAiffManager::Combine` with a combiner of its own: 0, or else the combiner's status.
    static int Combine(const QStringList& sources, const QStringList& targets);

protected:
    /// Runs an operation that may throw `RecordFailure`, and keeps its outcome as the error word.
    bool attempt(auto&& operation)
    {
        m_error = RecordError::None;
        try {
            operation();
            return true;
        } catch (const RecordFailure& failure) {
            m_error = failure.error;
        } catch (const std::bad_alloc&) {
            m_error = RecordError::OutOfMemory;
        }
        return false;
    }

    /// The same for an operation that has a result and needs the record open for reading.
    template <class Operation>
    auto read(Operation&& operation) -> std::optional<decltype(operation())>
    {
        std::optional<decltype(operation())> result;
        attempt([&] {
            switchTo(AiffMode::Read);
            result = operation();
        });
        return result;
    }

    void setError(RecordError error) { m_error = error; }
    const HeaderBlock& headerBlock() const { return m_block; }
    /// The chunks of the open file.
    std::span<const Chunk> chunks() const { return m_index.all(); }

private:
    void open();
    void openFile();
    void loadContents();
    void closeFile();
    void switchTo(AiffMode mode);
    RecordReader reader();
    const LinkedTrend& linkedTrend();

    void storeHeader();
    void prepareToAdd();
    void prepareToAppend();
    void writeChannel(ChannelType type, const QByteArray& header, const QByteArray& data);

    QString m_callerTag;
    QString m_path;
    QString m_finalPath;
    AiffMode m_mode;
    RecordError m_error = RecordError::None;
    /// Why the record can never be opened by this object: a bad check word, or a header that makes no sense.
    RecordError m_refusal = RecordError::None;

    std::unique_ptr<cAiffIO> m_file;
    /// The state of the file that `m_index` describes, as far as this object has verified it.
    std::optional<FileState> m_verified;
    ChunkIndex m_index;

    HeaderBlock m_block;
    RecordType m_type = RecordType::Unknown;
    std::optional<sRcdInfo> m_info;
    std::unique_ptr<LinkedTrend> m_linkedTrend;

    bool m_idSet = false;
    bool m_timeSet = false;
    bool m_headerWritten = false;
};

} // namespace zek::orsel
