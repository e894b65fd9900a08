#include "record_file/trend/voran_channel_trend.h"
#include "record_file/trend/voran_combined_trend.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace zek::orsel {
namespace {

using namespace test;

constexpr ChannelType Magnitude = ChannelType::TrendMagnitude;

OleDate at(int second)
{
    return OleDate::fromLocalSeconds(SampleRecordSecond + second);
}

/// Ten samples 10 s apart, counting up from the number of the first one's second.
QString member(const QString& file, int start, const QString& name = "IA:rms",
               TrendOption option = TrendOption::Minimum)
{
    std::vector<std::int16_t> samples(10);
    std::iota(samples.begin(), samples.end(), start);
    RecordBuilder builder(Product::Voran, RecordType::Trend);
    builder.header.setTrendOption(option);
    builder.addTrend(Magnitude, name, SampleRecordSecond + start, 10, samples);
    return builder.save(sandbox().path(file));
}

QString link(const QStringList& members, int from, int to)
{
    const QString path = sandbox().path("linked.vrr");
    const RecordBuilder model(Product::Voran, RecordType::Trend);
    cVoranCombinedTrend writer("test", 11, path, sandbox().path("work"));
    writer.SetId(model.ident, sTrendCombinedRcdId{at(from).days(), at(to).days()});
    writer.SetTime(model.time);
    EXPECT_TRUE(writer.Append(members));
    return path;
}

TEST(LinkedTrend, JoinsItsMembersWithinThePeriod)
{
    sandbox().setTimeZone("EST5");
    for (const int gap : {9, 10}) {
        cGenericRecord record("test",
                              link({member("второй", 100 + gap), member("first", 0), member("late", 900)}, 30, 160));
        const sRcdAnlgChanInfo header = record.GetChanHdrs(Magnitude, 0).value();
        EXPECT_EQ(header.name, "IA#rms");
        EXPECT_EQ(header.maximum, 109 + gap);
        EXPECT_EQ(record.GetNamedChanHdrs().value().at(0).displayName, "IA:rms[Min]");
        EXPECT_EQ(record.GetStartTime().value().seconds, SampleRecordSecond + 30);
        EXPECT_EQ(record.GetStopTime({}).value().seconds, SampleRecordSecond + 160);

        const ChannelSamples channel = record.GetChan(0, Magnitude).value();
        ASSERT_EQ(channel.values.size(), gap == 10 ? 13U : 12U);
        EXPECT_EQ(header.sampleCount, channel.values.size());
        EXPECT_EQ(channel.values.front(), 3);
        EXPECT_EQ(std::isnan(channel.values[7]), gap == 10);
        EXPECT_EQ(OleDate(channel.times[7]), at(gap == 10 ? 100 : 109));
        EXPECT_EQ(OleDate(channel.times.back()), at(140 + gap));
    }
}

TEST(LinkedTrend, GroupsByNameAndOptionAndReportsALostMember)
{
    const QString last = member("c", 0, "Va", TrendOption::Damped);
    cGenericRecord record("test",
                          link({member("a", 0, "Va"), sandbox().path("missing"), member("b", 0, "Vb"), last}, 0, 100));
    EXPECT_EQ(record.GetNumChans(Magnitude), 3);
    QStringList names;
    for (const auto headers = record.GetChanHdrs().value(); const sRcdAnlgChanInfo& header : headers)
        names << header.name + QString::number(header.number);
    EXPECT_EQ(names, (QStringList{"Va#0", "Vb#1", "Va2"}));
    EXPECT_EQ(record.GetNamedChanHdrs(Magnitude, 2).value().channel.name, "Va%");

    QFile::remove(last);
    EXPECT_FALSE(record.GetChan(2, Magnitude));
    EXPECT_EQ(record.errorCode(), RecordError::CannotOpen);
}

TEST(TrendFile, ReadsBackInOldAndNewLayoutsAfterAWalk)
{
    RecordBuilder model(Product::Voran, RecordType::Trend);
    sRcdAnlgChanInfo channel = model.addAnalog(Magnitude, "IA", {}).header;
    channel.sampleCount = 3;
    const QString path = sandbox().path("day.vrt");
    for (const int version : {9, 11}) {
        cVoranChannelTrend writer("test", version, path, path);
        ASSERT_TRUE(writer.SetId(model.ident, sRcdIdentifier()) && writer.SetTime(model.time));
        for (const auto& [start, interval] : {std::pair(0, 10), {30, 0}, {60, 10}}) {
            sRcdTrendChanInfo header{{SampleRecordSecond + start}, channel};
            header.channel.sampleRate = static_cast<std::int16_t>(interval);
            ASSERT_TRUE(writer.AddChan(header, std::vector<std::int16_t>{1, 2, 3}));
        }
        ASSERT_TRUE(writer.finish());

        cGenericRecord record("test", path);
        EXPECT_EQ(record.ReadTrendChanInfo().value().last.start.seconds, SampleRecordSecond + 60);
        int stretches = 0;
        for (std::size_t cursor = 0; record.ReadCurrentTrendHeader(cursor);)
            ++stretches;
        EXPECT_EQ(stretches, 3);

        for (const ChunkId id : {chunkId("TANM"), ChunkId(21)}) {
            TrendSeries series;
            record.GetTrendData({}, {}, id, series);
            EXPECT_EQ(record.errorCode(), RecordError::None);
            EXPECT_EQ(series.header.sampleCount, 7U);
            EXPECT_EQ(series.last, at(90));
        }
        EXPECT_FALSE(record.GetStartTime());
        EXPECT_EQ(record.errorCode(), RecordError::InappropriateCall);
    }
}

} // namespace
} // namespace zek::orsel
