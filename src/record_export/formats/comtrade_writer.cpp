#include "record_export/formats/comtrade_writer.h"

#include "platform/core/files.h"
#include "record_export/channel_catalog.h"
#include "record_export/formats/comtrade_encoder.h"
#include "record_export/output_file.h"

#include <QDir>

#include <deque>

namespace zek::portico {
namespace {

const ExportFormat comtradeFormat{.title = "COMTRADE Export Settings",
                                  .filter = "COMTRADE Files (*.cfg)",
                                  .extension = ".cfg",
                                  .versions = {"1991", "1999"},
                                  .formats = {"ASCII", "BINARY"},
                                  .editsIdentity = true,
                                  .editsHeader = true,
                                  .overwriteQuestion = "COMTRADE '%s' exists, overwrite?",
                                  .progressText = "Exporting COMTRADE..."};

constexpr qint64 splitFileLimit = 700 * KILO;

QString numberedPath(const QString& stem, std::size_t number)
{
    return format("%s.d%02d", stem, number);
}

bool removeIfPresent(const QString& path)
{
    const auto found = findIgnoringCase(path);
    if (found && !QFile::remove(*found))
        throw YException("File Error", format("Unable to remove the earlier data file '%s'", *found));
    return found.has_value();
}

/// Data files of an earlier export would pass as part of this one.
void removeEarlierData(const QString& stem, std::size_t numberedFiles)
{
    if (numberedFiles > 0)
        removeIfPresent(stem + ".dat");
    for (std::size_t number = numberedFiles; removeIfPresent(numberedPath(stem, number)) || number == 0;)
        ++number;
}

bool hasSampledChannels(orsel::RecordType type)
{
    using enum orsel::RecordType;
    constexpr orsel::RecordType others[] = {Event, TrendLog, Trend, Settings, LinkedTrend, EventLog};
    return std::ranges::find(others, type) == std::end(others);
}

bool isRecorderRate(int samplesPerCycle)
{
    constexpr int rates[] = {1, 8, 32, 64, 96, 128, 256, 384};
    return std::ranges::find(rates, samplesPerCycle) != std::end(rates);
}

} // namespace

/// Readers that time a record by its stamps count them from the first sample, as the standard does; stamps that count
/// from the trigger stay a choice.
CComtrade::CComtrade(const QString& recordPath) : CRecordWriter(recordPath, comtradeFormat)
{
    m_settings.offsetToZero = true;
}

void CComtrade::takeIdentity(const orsel::sRcdIdent& identity)
{
    CRecordWriter::takeIdentity(identity);
    m_settings.stationName = identity.serialNumber;
    m_frequency = identity.systemFrequency;
}

RecordTiming CComtrade::readTiming()
{
    const CRecordGuard guard(m_record);
    // A trend's rate is its interval, whatever it looks like.
    const bool startsWithItsGroup = !m_data.timesAreDays && areYouVORAN() && m_frequency > 0 &&
                                    isRecorderRate(m_data.sampleRate / m_frequency) && !m_data.analog.empty();
    try {
        auto start =
            startsWithItsGroup ? guard->GetStartTime(m_data.analog.front().header.type) : guard->GetStartTime();
        // A linked trend starts with its period, in which the first sample may come much later.
        if (start && m_data.timesAreDays)
            start = {.seconds = std::uint32_t(OleDate(m_data.times.front()).toDateTime().toSecsSinceEpoch())};
        return {m_frequency, guard.Check(start), guard.Check(guard->GetTime())};
    } catch (const YException&) {
        throw YException("Write Error", "Unable to write config file", std::current_exception());
    }
}

/// No file takes its name before all are written, and the configuration, which makes them a record, comes last.
void CComtrade::write(const QString& stem, prompts::Progress& progress)
{
    m_failure = ExportCode::DataFailed;
    const ComtradeEncoder encoder(m_data, m_settings);

    m_failure = m_headerFailure;
    OutputFile header(stem + ".hdr");
    header.writeLine(m_settings.headerText);
    header.flush();

    m_failure = ExportCode::ConfigurationFailed;
    OutputFile configuration(stem + ".cfg");
    encoder.writeCFG(configuration, readTiming());
    configuration.flush();

    m_failure = ExportCode::DataFailed;
    std::deque<OutputFile> dataFiles;
    dataFiles.emplace_back(m_splitData ? numberedPath(stem, 0) : stem + ".dat");
    for (std::size_t index = 0; index < m_data.times.size(); ++index) {
        if (m_splitData && dataFiles.back().size() >= splitFileLimit) {
            dataFiles.back().flush();
            dataFiles.emplace_back(numberedPath(stem, dataFiles.size()));
        }
        if (m_settings.format == ComtradeBinary)
            encoder.writeBinary(dataFiles.back(), index);
        else
            encoder.writeASCII(dataFiles.back(), index);
        dataFiles.back().endSample();
        progress.setValue(qint64(index) + 1, m_data.sampleCount());
    }
    dataFiles.back().flush();

    for (OutputFile& file : dataFiles)
        file.commit();
    if (m_splitData) {
        removeEarlierData(stem, dataFiles.size());
        if (dataFiles.size() == 1 && !moveFile(findIgnoringCase(numberedPath(stem, 0)).value_or(""), stem + ".dat"))
            throw YException("File Error", "Unable to create output file");
    }
    m_failure = m_headerFailure;
    header.commit();
    m_failure = ExportCode::ConfigurationFailed;
    configuration.commit();
}

ExportCode CComtrade::create(const SilentExport& options)
{
    const prompts::Silence silence;
    m_settings.version = options.revisionYear == 1991 ? Comtrade1991 : Comtrade1999;
    m_settings.format = options.ascii ? ComtradeAscii : ComtradeBinary;
    m_settings.offsetToZero = options.offsetToZero;
    m_splitData = options.splitData;
    m_headerFailure = options.revisionYear == 1999 ? ExportCode::Header1999Failed : ExportCode::Header1991Failed;
    m_failure = ExportCode::OtherFailure;
    try {
        return exportSilently(options);
    } catch (const std::exception&) {
        return m_failure;
    }
}

ExportCode CComtrade::exportSilently(const SilentExport& options)
{
    const CRecordGuard guard(m_record);
    if (!guard->IsValidCRC())
        return ExportCode::BadCheckWord;
    if (!hasSampledChannels(guard->GetRecordType()))
        return ExportCode::NotExportable;
    if (options.processDerived) {
        if (isReadOnly(guard->path()))
            return ExportCode::RecordReadOnly;
        areYouVORAN() ? guard->ProcessSilent() : guard->ProcessRecord();
    }
    takeIdentity(guard.Check(guard->GetId()));
    if (m_frequency <= 0)
        return ExportCode::OtherFailure;
    m_settings.headerText = silentHeader(options.includeEvents);

    m_failure = ExportCode::ChannelFailed;
    const ChannelCatalog catalog(m_record);
    const auto group = catalog.mainGroup();
    if (!group)
        return ExportCode::NoTimeAxis;
    const auto channels = catalog.BuildChannelList(*group, Names::Plain);
    if (channels.empty())
        return ExportCode::Done;
    m_data = catalog.loadTimes(channels.front(), *group);
    for (const ListedChannel& channel : channels)
        catalog.loadTrace(channel, m_data);

    const QString stem = options.outStem + format("_S%d", m_data.sampleRate / m_frequency);
    QDir().mkpath(QFileInfo(stem).path());
    prompts::Progress unseen;
    write(stem, unseen);
    return ExportCode::Done;
}

SilentList CComtrade::BuildGroupList()
try {
    SilentList list;
    for (const ChannelGroup& group : ChannelCatalog(m_record).silentGroupList())
        list.texts.append(group.text());
    return list;
} catch (const std::exception&) {
    return {.code = ExportCode::GroupListFailed};
}

SilentList CComtrade::BuildChannelList()
try {
    SilentList list;
    const ChannelCatalog catalog(m_record);
    if (const auto group = catalog.mainGroup()) {
        for (const ListedChannel& channel : catalog.BuildChannelList(*group, Names::Decorated))
            list.texts.append(channel.name);
    }
    return list;
} catch (const std::exception&) {
    return {.code = ExportCode::ChannelListFailed};
}

QString CComtrade::silentHeader(bool includeEvents)
{
    QString text = "Exported by ZEK Outbinder v5.6\n" + m_settings.headerText + '\n';
    if (includeEvents) {
        const QStringList events = m_record.GetEventListText().value_or(QStringList());
        text += '\n' + (events.isEmpty() ? QString() : "Events:\n" + events.join('\n') + '\n');
    }
    return text;
}

} // namespace zek::portico
