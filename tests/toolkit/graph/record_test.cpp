#include "toolkit/base/y_exception.h"
#include "toolkit/graph/data/min_max_levels.h"
#include "toolkit/graph/data/sample_columns.h"
#include "toolkit/graph/data/y_record.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace zek {
namespace {

using Values = std::vector<double>;

void fill(YRecord& record, Values x, Values y)
{
    record.setData(SampleArray(std::move(x)), {SampleArray(std::move(y))});
    record.selectTrace(0);
}

Values valuesOf(const SampleArray& samples)
{
    return samples.toVector();
}

bool isSame(const Interval& a, const Interval& b)
{
    return a == b || (!a.isFinite() && !b.isFinite());
}

TEST(SampleArray, ExtremesMatchAScanWhileTheArrayGrows)
{
    std::mt19937 random(1);
    SampleArray samples;
    for (int round = 0; round < 30; ++round) {
        for (int count = random() % 700; count >= 0; --count) {
            const bool missing = round == 7 || random() % 20 == 0;
            samples.append(missing ? (count % 2 ? noValue : HUGE_VAL) : static_cast<double>(random()));
        }
        const Values all = valuesOf(samples);
        for (int query = 0; query < 100; ++query) {
            const int first = random() % samples.size();
            const int count = 1 + random() % (samples.size() - first);
            ASSERT_TRUE(isSame(samples.extremes(first, first + count),
                               toInterval(ValueLevels().scan(std::span(all).subspan(first, count)))));
        }
    }
}

TEST(SampleArray, CopiesAndScaledVersionsAreSharedUntilChanged)
{
    SampleArray original({1, 2});
    SampleArray copy = original;
    EXPECT_TRUE(copy.isSameAs(original));
    copy.append(3);
    EXPECT_EQ(valuesOf(original), (Values{1, 2}));

    SampleArray scaled = original.scaled(2, 1);
    EXPECT_TRUE(original.scaled(2, 1).isSameAs(scaled));
    EXPECT_TRUE(original.scaled(1, 0).isSameAs(original));
    EXPECT_EQ(scaled.storedBytes(), original.storedBytes());
    EXPECT_EQ(valuesOf(scaled), (Values{3, 5}));

    original.append(3);
    scaled.append(-1);
    EXPECT_EQ(valuesOf(original.scaled(2, 1)), (Values{3, 5, 7}));
}

TEST(SampleColumns, MatchGatheringSampleBySample)
{
    std::mt19937 random(2);
    Values x;
    Values y;
    for (int index = 0; index < 20000; ++index) {
        x.push_back((x.empty() ? 0.0 : x.back()) + (index / 3000 % 2 ? 0.003 : 0.07) * (random() % 40));
        y.push_back(random() % 1000);
    }
    YRecord record;
    fill(record, x, y);

    const SampleSpan span = visibleSamples(record, {100, 9000});
    std::map<double, Interval> expected;
    for (int index = span.first; index < span.end; ++index)
        expected[std::floor((x[index] - 100) * 0.4 + 0.5)].unite({y[index], y[index]});
    std::map<double, Interval> gathered;
    for (const SampleColumn& column : gatherColumns(record, span, 100, 0.4))
        EXPECT_TRUE(gathered.emplace(column.pixel, column.extremes).second);
    EXPECT_TRUE(gathered == expected);
    EXPECT_LT(x[span.first], 100);
    EXPECT_GE(x[span.end - 1], 9000);
}

TEST(Record, FindsIndicesAndValues)
{
    YRecord record;
    EXPECT_EQ(record.findIndex(1), -1);
    fill(record, {0, 1, 2, 3}, {10, 20, noValue, 40});
    for (const auto& [x, index] : std::map<double, int>{{-5, 0}, {1.5, 1}, {2, 1}, {3, 3}, {7, 3}})
        EXPECT_EQ(record.findIndex(x), index) << x;
    EXPECT_EQ(record.findIndex(noValue), -1);

    EXPECT_EQ(record.getValueAt(0.25, true), 12.5);
    EXPECT_EQ(record.getValueAt(0.75, false), 10);
    EXPECT_EQ(record.getValueAt(1.0, false), 20);
    EXPECT_EQ(record.getValueAt(3.0, true), 40);
    EXPECT_EQ(record.getValueAt(-1.0, true), 0);
    EXPECT_TRUE(std::isnan(record.getValueAt(3.1, true)));

    EXPECT_EQ(record.getMaxValue(0, 0), 40);
    EXPECT_EQ(record.getMinValue(1, 2), 20);
    // A span without a finite sample answers the starting values of the scan; only a span past the end has none.
    EXPECT_EQ(record.getMinValue(2, 1), std::numeric_limits<double>::max());
    EXPECT_EQ(record.getMaxValue(2, 1), std::numeric_limits<double>::lowest());
    EXPECT_EQ(record.getTrace(0)->findMinValue(2, 1), std::numeric_limits<double>::max());
    EXPECT_EQ(record.getTrace(0)->findMaxValue(2, 1), std::numeric_limits<double>::lowest());
    EXPECT_TRUE(std::isnan(record.getMinValue(4, 0)));
    EXPECT_TRUE(std::isnan(record.getTrace(0)->findMaxValue(4, 0)));
    EXPECT_TRUE(std::isnan(record.getValueExtents(2, 1).low));
    EXPECT_DOUBLE_EQ(record.getTrace(0)->getRMSValue(0, 2), std::sqrt(250.0));
    EXPECT_EQ(record.copyData(0, 2), "0.000000,10.000000\n1.000000,20.000000\n");
    EXPECT_FALSE(record.copyData(2, 2));
}

TEST(Record, SplitsTheDomainIntoRunsOfOneRate)
{
    YRecord record;
    EXPECT_THROW(record.computeSamplingTable(0.001), YException);
    fill(record, {0, 1, 2, 3, 3.5, 4, 4.5}, Values(7));
    for (const double tolerance : {0.001, -1.0}) {
        record.computeSamplingTable(tolerance);
        ASSERT_EQ(record.getSampleInfoCount(), 2);
        // The first run's mean step, 3.5 / 4, takes in the half step that ended it.
        EXPECT_EQ(std::pair(record.samplingTable[0].rate, record.samplingTable[0].end), std::pair(1 / 0.875, 4));
        EXPECT_EQ(std::pair(record.samplingTable[1].rate, record.samplingTable[1].end), std::pair(2.0, 7));
    }
}

TEST(Record, PastesColumnsOfNumbers)
{
    YRecord record;
    ASSERT_TRUE(record.pasteRawData("1,2\r\n\n3;4;5\n6\n"));
    EXPECT_EQ(record.getTraceNames(), (QStringList{"Curve 1", "Curve 2"}));
    EXPECT_EQ(valuesOf(record.domain.samples), (Values{0, 1, 2}));
    EXPECT_EQ(valuesOf(record.getTrace(1)->samples), (Values{2, 4, 4}));
    EXPECT_FALSE(record.pasteRawData("\n7\n"));
    EXPECT_EQ(record.getSampleCount(), 3);
}

} // namespace
} // namespace zek
