#include "e2e/files_left.h"

#include "device_comms/blocks/wire_layouts.h"
#include "platform/core/bytes.h"
#include "plugins/event_list/event_file.h"
#include "plugins/meters/cache_file.h"
#include "record_file/generic_record.h"
#include "support/sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace zek::test {
namespace {

constexpr auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

/// A record that opens, and whose every channel reads.
void expectRecordReads(const QString& path)
{
    orsel::cQuorra record("test", path);
    ASSERT_TRUE(record.IsRecordOpen()) << record.Error().toStdString();
    const auto channels = record.GetChanHdrs();
    ASSERT_TRUE(channels) << record.Error().toStdString();
    for (int number = 0; number < int(channels->size()); ++number)
        EXPECT_TRUE(record.GetChan(number, (*channels)[std::size_t(number)].type)) << "channel " << number;
}

/// A trend record combined for the viewer: its channels and, for each, as many times as values.
void expectCombinedTrendReads(const QString& path)
{
    orsel::cQuorra record("test", path);
    ASSERT_TRUE(record.IsRecordOpen()) << record.Error().toStdString();
    const auto channels = record.GetNamedChanHdrs();
    ASSERT_TRUE(channels && !channels->empty()) << record.Error().toStdString();
    for (const orsel::sNamedTrendChanInfo& channel : *channels) {
        const auto samples = record.GetChan(channel.channel.number, channel.channel.type);
        ASSERT_TRUE(samples) << channel.displayName.toStdString();
        EXPECT_FALSE(samples->values.empty()) << channel.displayName.toStdString();
        EXPECT_EQ(samples->times.size(), samples->values.size()) << channel.displayName.toStdString();
    }
}

/// A day's trend of one channel, as its samples are listed: every stretch, and the samples of the whole day.
void expectTrendFileReads(const QString& path)
{
    orsel::cQuorra record("test", path);
    ASSERT_TRUE(record.ReadTrendChanInfo()) << record.Error().toStdString();
    std::optional<orsel::sRcdTrendChanInfo> channel;
    std::size_t cursor = 0;
    while (auto header = record.ReadCurrentTrendHeader(cursor))
        channel = std::move(header);
    ASSERT_TRUE(channel);
    orsel::TrendSeries series;
    series.header = channel->channel;
    series.header.sampleCount = 0;
    record.GetTrendData(OleDate(), OleDate(), channel->channel.type, series);
    EXPECT_FALSE(series.samples.values.empty()) << record.Error().toStdString();
    EXPECT_EQ(series.samples.times.size(), series.samples.values.size());
}

void expectTrendEventsRead(const QString& path)
{
    const auto lines = orsel::cGenericRecord("test", path).GetTrendEventList({}, {});
    ASSERT_TRUE(lines);
    EXPECT_FALSE(lines->isEmpty());
}

void expectConfigurationReads(const QString& path)
{
    readConfiguration(path);
}

void expectEventFileReads(const QString& path)
{
    const std::optional<annalist::EventFile> file = annalist::readEventFile(path);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->events.isEmpty());
}

/// Taken with the recorder's identity and group list as the file gives them, so that what is checked is that the
/// channel records agree with them and end as they should.
void expectMeterCacheReads(const QString& path)
{
    using namespace meters;
    const QByteArray file = contentsOf(path);
    ByteReader header(file);
    header.skip(5 * sizeof(std::uint32_t));
    sICSettingsInfo identity;
    identity.date = header.text(cache_layout::identityTextSize);
    identity.comment = header.text(cache_layout::identityTextSize);
    std::vector<sMeterGroupDef> groups(std::min<int>(header.u16(), cache_layout::mostGroups));
    for (sMeterGroupDef& group : groups)
        group = linkwell::decode<sMeterGroupDef>(header.bytes(cache_layout::groupRecordSize).toByteArray());
    ASSERT_TRUE(header.ok());

    const CacheReading reading = readCacheFile(file, identity, groups);
    ASSERT_EQ(reading.verdict, CacheVerdict::Accepted);
    EXPECT_FALSE(reading.channels.empty());
    for (const CachedChannel& channel : reading.channels)
        EXPECT_FALSE(channel.definition().name.isEmpty()) << "key " << channel.key;
}

/// Every row of every table, with the database's own check of its pages and indexes.
void expectDatabaseReads(const QString& path)
{
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", "files left");
        connection.setDatabaseName(path);
        connection.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(connection.open());
        QSqlQuery query(connection);
        ASSERT_TRUE(query.exec("PRAGMA integrity_check") && query.next());
        EXPECT_EQ(query.value(0).toString(), "ok");
        QStringList tables = connection.tables();
        EXPECT_FALSE(tables.isEmpty());
        for (const QString& table : tables) {
            EXPECT_TRUE(query.exec(QString("SELECT * FROM \"%1\"").arg(table))) << table.toStdString();
            while (query.next()) {
            }
        }
    }
    QSqlDatabase::removeDatabase("files left");
}

void expectPrintoutReads(const QString& path)
{
    EXPECT_FALSE(pdfText(path).trimmed().isEmpty());
}

void expectRegistryReads(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(contentsOf(path), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
}

/// A lock holds nothing to read; it stays for the next start.
void lockHoldsNothing(const QString&) {}

struct Kind {
    const char* pattern; ///< Of the file's name, in any case.
    void (*expectReads)(const QString& path);
};

constexpr Kind kinds[] = {
    {"*.vrr", expectRecordReads},
    {"*.vrc", expectRecordReads},
    {"*.vrt", expectTrendFileReads},
    {"Trends[0-9][0-9][0-9][0-9]", expectCombinedTrendReads},
    {"*.vre", expectTrendEventsRead},
    {"*.vrs", expectConfigurationReads},
    {"*.vcs", expectConfigurationReads},
    {"TempEvent", expectEventFileReads},
    {"Erased events *.txt", expectEventFileReads},
    {"MeterGrp.cch", expectMeterCacheReads},
    {"*.mdb", expectDatabaseReads},
    {"*.pdf", expectPrintoutReads},
    {"registry.json", expectRegistryReads},
    {"*.lock", lockHoldsNothing},
};

QStringList filesUnder(const QString& folder)
{
    QStringList paths;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         file.hasNext();)
        paths.append(file.next());
    paths.sort();
    return paths;
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

std::unique_ptr<voran::CVoranCfg> readConfiguration(const QString& path)
{
    auto configuration = std::make_unique<voran::CVoranCfg>(path, false);
    EXPECT_EQ(configuration->readResult(), voran::eFilerError::None) << path.toStdString();
    return configuration;
}

void expectEveryFileReads(const QStringList& folders)
{
    for (const QString& folder : folders) {
        for (const QString& path : filesUnder(folder)) {
            SCOPED_TRACE(path.toStdString());
            const QString name = QFileInfo(path).fileName();
            const auto kind = std::ranges::find_if(kinds, [&](const Kind& kind) {
                const QString pattern = QRegularExpression::wildcardToRegularExpression(kind.pattern);
                return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(name).hasMatch();
            });
            if (kind == std::end(kinds))
                ADD_FAILURE() << "no reader takes this file";
            else
                kind->expectReads(path);
        }
    }
}

void expectNoWorkLeftOver(const QStringList& folders, const QStringList& spared)
{
    QStringList left;
    for (const QFileInfo& entry : QDir(qEnvironmentVariable("TMPDIR")).entryInfoList(everything)) {
        if (!spared.contains(entry.absoluteFilePath()))
            left << entry.filePath();
    }
    for (const QString& path : filesUnder(qEnvironmentVariable("XDG_RUNTIME_DIR"))) {
        if (!path.endsWith(".lock"))
            left << path;
    }
    left << filesUnder(documentsFolder() + "/temprec");
    // Downloads on their way, copies on their way into the record store, probes of a folder.
    for (const QString& folder : folders) {
        for (QDirIterator entry(folder, everything, QDirIterator::Subdirectories); entry.hasNext();) {
            const QString name = QFileInfo(entry.next()).fileName();
            if (name.startsWith('.') || name.endsWith(".part"))
                left << entry.filePath();
        }
    }
    EXPECT_EQ(left, QStringList());
}

} // namespace zek::test
