// The viewer's one object for an open record, which hides whether that is a native or a COMTRADE file.
#pragma once

#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "record_file/format/channel_header.h"
#include "record_info/channel_ref.h"
#include "record_info/sample_tools.h"
#include "toolkit/graph/data/sample_array.h"

#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zek {
class YRecord;
}

namespace zek::orsel {
class cGenericRecord;
}

namespace zek::brevet {

class ComtradeReader;
class CSettingsService;
class NativeSource;
class RecordSource;

using orsel::ChannelType;
using orsel::Phase;
using orsel::RecordType;

/// The type word of every COMTRADE record. It happens to hold the bits of trend logs, linked trends and event logs.
constexpr auto comtradeRecordType = RecordType(200);

enum class QueryStatus : std::uint16_t { Success = 0, NoAnalogHeader = 135, Failure = 0xFFFF };

/// What a channel query gives; the value is empty or zero unless the query succeeded.
template <typename T>
struct Answer {
    Answer(T answer) : status(QueryStatus::Success), value(std::move(answer)) {}
    Answer(QueryStatus failure) : status(failure) {}

    explicit operator bool() const { return status == QueryStatus::Success; }

    QueryStatus status;
    T value{};
};

/// When a sample was taken, to a tenth of a millisecond.
struct SampleInstant {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;

    /// Comparable between the samples of one record only.
    Ticks sinceOrigin;
    /// Local.
    Ticks timeOfDay;
    /// The day on which the sample was taken, written as the record writes its dates; empty where the record gives no
    /// date.
    QString date;
};

/// The samples of a channel that one sampling rate times.
struct RateSpan {
    /// Samples a second; 0 when not known.
    double rate = 0;
    /// Sample indices, the end past the last.
    int first = 0;
    int end = 0;

    bool operator==(const RateSpan&) const = default;
};

/// Whether two channels change to the same rates at the same samples, whatever their lengths.
inline bool haveSameRates(const std::vector<RateSpan>& some, const std::vector<RateSpan>& others)
{
    return some.size() == others.size() && std::ranges::equal(some, others, [](const RateSpan& a, const RateSpan& b) {
               return a.rate == b.rate && a.first == b.first;
           });
}

/// The whole number of samples nearest to a cycle of `frequency` at `rate`; 0 where either is not known, or where the
/// cycle holds fewer than three samples, which cannot tell the fundamental from what folds onto it.
inline int samplesPerCycleAt(double rate, double frequency)
{
    constexpr double fewest = 3;
    const double cycle = frequency > 0 ? std::round(rate / frequency) : 0;
    return cycle >= fewest && cycle <= std::numeric_limits<int>::max() ? int(cycle) : 0;
}

/// The spans joined where neighbours give one whole number of samples a cycle of `frequency`, each with the rate of its
/// first part: across them a cycle is that many samples. A recorder that tracks the line frequency writes a rate line
/// at each step of its rate, with the same samples a cycle. Without a frequency only spans of one rate are joined.
inline std::vector<RateSpan> spansOfOneCycle(const std::vector<RateSpan>& spans, double frequency)
{
    const auto cycleOf = [&](double rate) { return frequency > 0 ? double(samplesPerCycleAt(rate, frequency)) : rate; };
    std::vector<RateSpan> joined;
    for (const RateSpan& span : spans) {
        if (!joined.empty() && cycleOf(joined.back().rate) == cycleOf(span.rate))
            joined.back().end = span.end;
        else
            joined.push_back(span);
    }
    return joined;
}

/// Shares the facade's arrays: keeping one costs no memory, and it outlives the facade.
struct ChannelData {
    /// Seconds from the trigger; seconds since 1970 in trends. A COMTRADE record's follow its sampling rates from its
    /// first sample's stamp on.
    SampleArray times;
    SampleArray values; ///< secondary values
};

/// A channel is named by a `ChannelRef`, but for the few methods that say that they take the record's own number of a
/// channel.
///
/// A native record is only identified by the constructor; `Create` loads its settings and adds its derived channels.
/// After `Create` has failed, the channel and identity queries throw `CRecordException`.
class CBrevet {
public:
    /// A path that ends in ".cfg" is read as COMTRADE at once, and a failure of that is reported to the user.
    explicit CBrevet(const QString& path, bool calculateOnCreate = true);
    CBrevet(const CBrevet&) = delete;
    ~CBrevet();

    // Opening.

    /// Reports why when it fails. What it appends to a recorder's record also reaches the original path.
    bool Create(const QString& path);
    bool isRecordOK() const;
    /// Only for what the user sees of the file's kind: the other questions answer for both kinds themselves.
    bool isComtrade() const { return m_comtradeReader != nullptr; }
    bool RecordStatus() const { return m_created; }
    void SetRecStatus(bool created) { m_created = created; }
    bool GetRecordOpenedFlag() const { return m_openedInViewer; }
    void SetRecordFlag(bool opened) { m_openedInViewer = opened; }
    RecordType GetRecordType() const { return m_type; }
    /// Null for a COMTRADE record, and wherever opening the native record failed.
    orsel::cGenericRecord* nativeRecordIfAny() const { return m_record.get(); }
    /// Null for a native record.
    const ComtradeReader* comtradeReader() const { return m_comtradeReader.get(); }

    /// Runs `Create` on a worker thread. Nothing else may be called before `waitForDerivedChannels`.
    bool CalculateDerivedChannels();
    void waitForDerivedChannels();
    bool IsRecordProcessed() const;
    bool IsDerivedChannelCalculated() const { return isComtrade() || m_derivedCalculated; }
    void SetCalculatedChannelFlag(bool calculated) { m_derivedCalculated = calculated; }

    bool calculateOnCreate;
    /// The index of the template's IED name that this record stands for while views are built; -1 for none.
    int templateSlot = -1;

    // What kind of record it is, and how it may be read.

    /// Whether the record's type word includes `kind`. A COMTRADE record is of no kind, though its type word holds the
    /// bits of trend logs, linked trends and event logs.
    bool isOfKind(RecordType kind) const { return !isComtrade() && includes(m_type, kind); }
    bool isTrendLog() const { return isOfKind(RecordType::TrendLog); }
    bool isLinkedTrend() const { return isOfKind(RecordType::LinkedTrend); }
    bool isEventLog() const { return isOfKind(RecordType::EventLog); }
    /// A trend log, a trend or a linked trend, whose rate is in seconds a sample.
    bool isTrend() const { return isTrendLog() || isOfKind(RecordType::Trend) || isLinkedTrend(); }
    /// Whether opening the record appends to its file, so that the viewer works on a copy; a COMTRADE file is only
    /// read.
    bool needsWorkingCopy() const { return !isComtrade(); }
    /// Whether the user chose what its analog channels measure, as on a recorder or in a COMTRADE record, rather than
    /// a relay's model.
    bool hasChosenChannels() const { return isRecorder() || isComtrade(); }
    /// Whether the export, which takes native records of sampled channels only, may take it.
    bool mayBeExported() const { return !isComtrade() && !isTrendLog() && !isLinkedTrend() && !isEventLog(); }
    /// Whether the device is a bus relay that sees all three phases: an "HDRV" but for the model "MX2".
    bool isThreePhaseBusRelay() const;
    /// Whether the record keeps a settings text that is not empty; a COMTRADE record keeps none.
    bool hasSettingsText() const;
    /// Whether its harmonics may be corrected for the device's anti-aliasing filter, which a COMTRADE record does not
    /// name.
    bool mayCorrectHarmonics() const { return !isComtrade(); }
    /// Whether the file stamps its trigger apart from its first sample, as a COMTRADE record does, so that
    /// `GetTriggerInstant` places it on the time axis; a native record's trigger is the origin of its times.
    bool hasStampedTrigger() const { return isComtrade(); }
    /// The number of positions that the channels of a type may take: all the traces of a COMTRADE record, whose
    /// positions index one list.
    int positionCount(ChannelType type) const;
    /// When the sample at `time` on a channel's time axis was taken: a trend counts from 1970, a native record from
    /// its own time, a COMTRADE record from the midnight before its first sample. Nothing when the record has no such
    /// time.
    std::optional<SampleInstant> instantAt(ChannelRef channel, double time) const;

    // Names and paths.

    const QString& GetFileName() const { return m_fileName; }
    const QString& GetRecordname() const { return m_recordName; }
    /// The record from which the working copy was made. An empty path changes nothing.
    void SetOriginalRecordPath(const QString& path);
    const QString& GetOriginalRecPath() const { return m_originalPath; }
    /// The working copy.
    void SetUniqueFilePath(const QString& path) { m_uniquePath = path; }
    const QString& GetUniqueFilePath() const { return m_uniquePath; }
    void SetRecordShowName(const QString& name) { m_showName = name; }
    const QString& GetRecordShowName() const { return m_showName; }
    static QString ParseFileName(const QString& path);
    static QString getExtensionOfFile(const QString& path);

    // Channels and samples.

    /// -1 when the record cannot tell.
    int GetNoOfChannels(ChannelType type) const;
    /// The position of a type's first channel: 0, but for the status channels of a COMTRADE record.
    int firstPosition(ChannelType type) const;
    /// The record's own number for a channel, or -1.
    int GetChanIdFromRecord(ChannelRef channel) const;
    Answer<QString> GetChannelName(ChannelRef channel) const;
    QStringList GetChannelNameList(ChannelType type) const;
    Answer<orsel::sRcdAnlgChanInfo> GetRecordHeaderInfo(ChannelRef channel) const;
    /// All high-speed analog headers, and all digital ones; none of a COMTRADE record.
    std::optional<std::vector<orsel::sRcdAnlgChanInfo>> GetHeader() const;
    std::optional<std::vector<orsel::sRcdDigChanInfo>> GetDigitalHeader() const;
    /// Samples a second (seconds a sample in a trend), or -1. A COMTRADE record's first rate.
    int getSampleRateInfo(ChannelRef channel) const;
    /// The rates of the channel's samples in their order: one for a native record, one for each entry of a COMTRADE
    /// record's sampling table. Empty when the channel has none.
    std::vector<RateSpan> rateSpans(ChannelRef channel) const;
    /// The number of samples.
    Answer<int> GetChannelSamples(ChannelRef channel) const;
    /// Reads a channel from the file once.
    Answer<ChannelData> GetChannelData(ChannelRef channel) const;
    /// Copies the first samples of a channel, named by its number, without keeping them.
    QueryStatus GetChannelData(TraceData& times, TraceData& values, int number, ChannelType type, int count) const;
    /// The earliest and the latest time.
    Answer<Interval> GetChannelMinMaxX(ChannelRef channel) const;
    /// The extreme values of a channel; -100 to 100 for a native digital channel.
    Answer<Interval> GetChannelMinMaxY(ChannelRef channel) const;
    /// The same of a channel named by its number.
    Answer<Interval> GetChannelMinMaxY(int number, ChannelType type) const;

    bool isChannelTypeVORANTrend(ChannelType type) const;
    static bool isChannelRecorded(ChannelType type);
    QString getChannelTypeString(ChannelType type) const;

    struct ReferenceChannel {
        int number = 0;
        ChannelType type = ChannelType::FaultAnalog;
    };
    /// Only the first call counts.
    void SetRefChNoChType(int number, ChannelType type);
    bool hasReferenceChannel() const { return m_reference.has_value(); }
    ReferenceChannel GetRefChNoChType() const { return m_reference.value_or(ReferenceChannel{}); }
    void SetDigitalConfigured(std::vector<int> numbers) { m_digitalConfigured = std::move(numbers); }
    const std::vector<int>& GetDigitalConfigured() const { return m_digitalConfigured; }

    // Units and scaling.

    /// A code of `unitText`; 0 for none, -1 for no channel type.
    int GetChannelQuantity(ChannelRef channel) const;
    int GetAltChannelQuantity(ChannelRef channel) const;
    /// The unit of the channel's quantity; empty for a unit that the table lacks.
    QString GetChannelUnit(ChannelRef channel) const;
    /// The unit to show beside the values: a unit that the table lacks is shown as the record writes it.
    QString shownUnit(ChannelRef channel) const;
    QString GetAltChannelUnit(ChannelRef channel) const;
    int GetDomainType(ChannelRef channel) const;
    /// From secondary to primary values.
    double GetChannelScaleFactor(ChannelRef channel) const;
    /// Of a channel named by its number; known once the names of its type have been listed.
    std::optional<double> GetChannelFullScale(int number, ChannelType type) const;
    Phase GetPhase(ChannelRef channel) const;
    /// In microseconds.
    double GetSkewFactor(ChannelRef channel) const;
    /// In degrees; only a recorder's configuration gives one.
    double GetPhaseError(ChannelRef channel) const;
    /// The tool tip of a native channel.
    QString getChanInfoId(ChannelRef channel) const;

    // Identity.

    std::optional<orsel::sRcdIdent> GetRecordId() const;
    /// In upper case: "VORAN", "KDRV", "SDRV", "GDRV", "HDRV" or "COMTRADE".
    QString GetProductType() const;
    bool isRecorder() const { return GetProductType() == "VORAN"; }
    QString getModelType() const;
    QString GetSerialNo() const;
    /// The name by which templates know the device.
    QString GetIEDName() const;
    QString GetStationName() const;
    /// In whole hertz, as the record's identity gives it.
    int getSystemFrequency() const;
    /// In hertz, with its fraction (16.7, 59.94) where a COMTRADE record gives one; 0 when not known.
    double lineFrequency() const;
    /// These three give -1 without a native record.
    int GetSettingVersion() const;
    int GetRecordVersion() const;
    int isIRIGBSyn() const;
    int GetRecordPriority() const;
    int GetActiveSettingsGroup() const;

    // Times, which are local, and events.

    std::optional<orsel::sRcdTime> GetTimeInfo() const;
    QString GetTriggerTime() const;
    QString getTriggerDate() const;
    /// The time of day of the first sample.
    QString getTriggerHHMMSS() const;
    OleDate GetOleTriggerTime() const;
    OleDate GetOleStartTime() const;
    QString GetCOMTRADEFirstDataPointTime() const;
    /// Where the trigger of a COMTRADE record lies on its time axis. An invalid time stamp is reported.
    std::optional<double> GetTriggerInstant() const;
    QString GetTriggerEvent() const;

    // The settings that the device had.

    /// Writes the settings text to a file.
    bool GetSettings(const QString& path) const;
    void ReadSettingsFileInfo();
    /// Null before `Create` or `ReadSettingsFileInfo`, and for a COMTRADE record.
    const CSettingsService* settingsService() const { return m_settings.get(); }
    QString getProperty(const QString& section, const QString& key) const;
    /// 0 for ABC, 1 for ACB.
    int GetPhaseRotation() const;
    /// In amperes.
    int GetNominalCTModuleRating(ChannelRef channel) const;
    void SetNominalCTModuleRating(int rating) { m_nominalCtRating = rating; }

private:
    void openNative(const QString& path);
    void openComtrade(const QString& path);
    void appendEventChannels();
    void appendDerivedChannels();
    bool copyBackToOriginal();

    int inputOf(ChannelRef channel) const;

    QString m_fileName;
    QString m_recordName;
    QString m_uniquePath;
    QString m_showName;
    QString m_originalPath;
    FileStamp m_originalStamp;

    std::unique_ptr<orsel::cGenericRecord> m_record;
    std::unique_ptr<CSettingsService> m_settings;
    std::unique_ptr<YRecord> m_comtradeRecord;
    std::unique_ptr<ComtradeReader> m_comtradeReader;
    /// Answers for whichever of the two records is open; it borrows them.
    std::unique_ptr<RecordSource> m_source;
    /// `m_source` when the record is native, else null.
    NativeSource* m_native = nullptr;

    RecordType m_type = RecordType::Unknown;
    bool m_created = false;
    bool m_openedInViewer = false;
    bool m_derivedCalculated = false;
    /// The working copy may hold half of what was to be appended, and must not replace the original.
    bool m_appendFailed = false;
    std::optional<ReferenceChannel> m_reference;
    std::vector<int> m_digitalConfigured;
    int m_nominalCtRating = 5;
    std::future<void> m_worker;
};

} // namespace zek::brevet
