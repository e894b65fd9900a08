#include "fuzz/driver.h"
#include "fuzz/record_damage.h"
#include "platform/core/files.h"
#include "plugins/trend_manager/model/local_headers.h"
#include "plugins/trend_manager/model/trend_model.h"
#include "record_file/generic_record.h"
#include "record_info/brevet.h"
#include "support/records/record_builder.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace zek::test {
namespace {

using linkwell::sTrendChanRcdId;
using orsel::ChannelType;

/// 2008-08-11 00:00 UTC, a Monday; the sandbox's zone is UTC.
constexpr std::uint32_t FirstDay = 1218412800;
constexpr std::uint32_t Day = 86400;
constexpr std::uint16_t Signature = 0x1A2B;

struct NamedFile {
    QString name;
    QByteArray contents;
};

sTrendChanRcdId dayId(int day, std::int16_t trend, std::uint8_t option = 0)
{
    const std::uint32_t seconds = FirstDay + std::uint32_t(day) * Day;
    return {seconds, Signature, trend, 3, std::uint8_t(option << 4 | (seconds / Day + 4) % 7)};
}

/// Named as the recorder names it, in the header and in the file name.
NamedFile saved(test::RecordBuilder record, const sTrendChanRcdId& id)
{
    record.header.setIdentifier({id.seconds, id.fraction, id.trend});
    record.header.identification[8] = id.sequence;
    record.header.identification[9] = id.flags;
    return {id.localFileName(), contentsOf(record.save(sandbox().path("built")))};
}

NamedFile trendDay(int day, std::int16_t trend, const QString& channel, std::uint8_t option)
{
    const sTrendChanRcdId id = dayId(day, trend, option);
    return saved(trendFile(channel, orsel::TrendOption(option), id.seconds), id);
}

/// Two stretches with an hour between them.
NamedFile gappedTrendDay(int day, std::int16_t trend, const QString& channel)
{
    const sTrendChanRcdId id = dayId(day, trend);
    RecordBuilder record = trendFile(channel, orsel::TrendOption::Damped, id.seconds);
    const TrendStretch first = record.trends.front();
    record.trends.clear();
    const std::vector<std::int16_t> samples(90, 120);
    record.addTrend(first.channel.header.type, channel, id.seconds, 60, samples);
    record.addTrend(first.channel.header.type, channel, id.seconds + 150 * 60, 60, samples);
    return saved(record, id);
}

NamedFile eventDay(int day, const QStringList& texts)
{
    const sTrendChanRcdId id = dayId(day, -1);
    RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Trend);
    record.time = {.seconds = id.seconds};
    for (int index = 0; index < texts.size(); ++index)
        record.addEvent(1 + 3600.25 * index, texts[index]);
    return saved(record, id);
}

/// Three days of one channel, a day of another with a gap, and two days of events.
std::vector<NamedFile> sampleTrendFolder()
{
    return {trendDay(0, 0, "Feeder1:Ia_mag", 1),
            trendDay(1, 0, "Feeder1:Ia_mag", 1),
            trendDay(2, 0, "Feeder1:Ia_mag", 1),
            trendDay(1, 4, "Feeder1:Ia_mag", 2),
            gappedTrendDay(2, 7, "Bus:Freq"),
            eventDay(0, {"Trend full", "Trend alarm on Feeder1:Ia_mag"}),
            eventDay(2, {"Trend started", "Trend alarm on Bus:Freq", "Trend stopped"})};
}

/// What the viewer asks of the combined record: every channel, through the record library and through the facade.
void readCombined(const QString& path)
{
    {
        orsel::cQuorra record("test", path);
        if (const auto headers = record.GetNamedChanHdrs()) {
            for (const orsel::sNamedTrendChanInfo& header : *headers) {
                if (const auto samples = record.GetChan(header.channel.number, header.channel.type)) {
                    ASSERT_EQ(samples->times.size(), samples->values.size());
                }
            }
        }
    }
    brevet::CBrevet record(path);
    if (!record.isRecordOK() || !record.Create(path))
        return;
    for (int code = int(ChannelType::TrendMagnitude); code <= int(ChannelType::TrendPowerFactor); ++code) {
        const auto type = ChannelType(code);
        for (int index = 0; index < record.GetNoOfChannels(type); ++index) {
            const int position = record.firstPosition(type) + index;
            record.GetChannelName({type, position});
            if (const auto data = record.GetChannelData({type, position})) {
                ASSERT_EQ(data.value.times.size(), data.value.values.size());
            }
        }
    }
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

TEST(Damaged, TrendFolder)
{
    const std::vector<NamedFile> sound = sampleTrendFolder();
    const QString folder = sandbox().path("Records/Bay 4");
    const auto damageOne = [&](Mutator& mutator) {
        const QString path = folder + '/' + mutator.pick(sound).name;
        const QByteArray contents = contentsOf(path);
        EXPECT_TRUE(
            replaceFile(path, mutator.oneIn(4) ? mutator.damageBinary(contents) : damageRecord(contents, mutator)));
    };
    const auto layOut = [&] {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const NamedFile& file : sound)
            ASSERT_TRUE(replaceFile(folder + '/' + file.name, file.contents));
    };
    {
        layOut();
        drifter::TrendModel model(folder);
        model.open();
        model.openRange(drifter::localSecondsOf(FirstDay + 2 * Day + 3600));
        ASSERT_EQ(model.channels().size(), 3);
        ASSERT_TRUE(model.prepareGraph({model.channels().front().get()}, false));
        ASSERT_EQ(model.eventLines().size(), 5);
    }
    fuzz([&](Mutator& mutator) {
        layOut();
        for (qsizetype count = 1 + mutator.below(3); count > 0; --count)
            damageOne(mutator);

        for (const NamedFile& file : sound) {
            const QString path = folder + '/' + file.name;
            if (const auto header = drifter::readLocalHeader(path)) {
                EXPECT_EQ(header->size, QFileInfo(path).size());
            }
        }

        drifter::TrendModel model(folder);
        model.open();
        model.openRange(drifter::localSecondsOf(FirstDay + 2 * Day + 3600));
        if (mutator.oneIn(3)) {
            // A file that changes after it was read is read again.
            damageOne(mutator);
            model.scanLocalFiles();
            model.scanLocalEvents();
        }
        drifter::ChannelSelection all;
        for (const auto& channel : model.channels())
            all.push_back(channel.get());
        model.counts(all);
        const QStringList before = filesIn(folder);
        if (const auto combined = model.prepareGraph(all, false)) {
            EXPECT_EQ(filesIn(folder).size(), before.size() + 1);
            readCombined(*combined);
            QFile::remove(*combined);
        }
        EXPECT_EQ(filesIn(folder), before);
        for (const QString& line : model.eventLines())
            ASSERT_TRUE(line.contains(" -- ")) << qPrintable(line);
    });
}

TEST(Damaged, TrendEventFile)
{
    const std::vector<NamedFile> sound = {eventDay(0, {"Trend full"}),
                                          eventDay(1, {"Trend started", "Trend alarm", "Trend stopped", "", "x"})};
    ASSERT_EQ(orsel::cGenericRecord("test", sandbox().write("sound.vre", sound[1].contents))
                  .GetTrendEventList({}, {})
                  ->size(),
              5);
    fuzz([&](Mutator& mutator) {
        const QString path =
            sandbox().write("damaged.vre", mutator.oneIn(4) ? mutator.damageBinary(mutator.pick(sound).contents)
                                                            : damageRecord(mutator.pick(sound).contents, mutator));
        drifter::readLocalHeader(path);
        // Now and then a bound that is no date, which is no bound.
        const auto bound = [&] {
            return mutator.oneIn(5) ? OleDate() : OleDate(2008, 8, 10 + int(mutator.below(4)), int(mutator.below(24)));
        };
        orsel::cGenericRecord record("Trend Manager", path);
        if (const auto lines = record.GetTrendEventList(bound(), bound())) {
            for (const QString& line : *lines)
                ASSERT_TRUE(line.contains(" -- ")) << qPrintable(line);
        }
    });
}

} // namespace
} // namespace zek::test
