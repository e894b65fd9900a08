#include "platform/core/archive.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/graph/data/y_range.h"

#include <gtest/gtest.h>

namespace zek {
namespace {

YRange rangeOf(double low, double high, bool snap = false, YRange::UnitType type = YRange::UnitType::Plain)
{
    YRange range;
    range.setUnitType(type);
    range.setLimits(low, high);
    range.computeGrid(snap);
    return range;
}

TEST(Range, ChoosesAReadableGrid)
{
    const struct {
        double high, grid;
        int precision;
    } cases[] = {{1, 0.1, 2}, {7, 1, 1}, {3, 0.5, 2}, {1.5, 0.2, 2}, {2, 0.25, 2}, {0.08, 0.01, 3}, {90, 10, 0}};
    for (const auto& expected : cases) {
        const YRange range = rangeOf(0, expected.high);
        EXPECT_DOUBLE_EQ(range.getGrid(), expected.grid) << expected.high;
        EXPECT_EQ(range.getPrecision(), expected.precision) << expected.high;
    }

    const YRange hours = rangeOf(0, 7200, true, YRange::UnitType::Time);
    EXPECT_EQ(std::pair(hours.getGrid(), hours.getTimeLevel()), std::pair(3600.0, 2));
    EXPECT_EQ(rangeOf(0, 59, true, YRange::UnitType::Time).getGrid(), 10);
}

TEST(Range, GivesEqualLimitsAWidth)
{
    EXPECT_EQ(rangeOf(0, 0).getLimits(), (Interval{-1, 1}));
    EXPECT_EQ(rangeOf(10, 10).getLimits(), (Interval{8.95, 11}));
    EXPECT_EQ(rangeOf(-10, -10).getLimits(), (Interval{-11, -8.95}));
}

TEST(Range, SnapsOutwardsWithoutCreeping)
{
    EXPECT_EQ(rangeOf(0.3, 7.7, true).getLimits(), (Interval{0, 8}));
    const YRange onGrid = rangeOf(0.3, 1.2, true);
    EXPECT_EQ(onGrid.getLimits(), (Interval{0.3, 1.2}));
    EXPECT_EQ(onGrid.getGridValues().size(), 10U);
}

TEST(Range, ScrollsToAValueByWholeSteps)
{
    for (const auto& [x, low] : {std::pair(12.0, 7.0), {-0.5, -5.0}, {1e15, 1e15 - 5}, {noValue, 0.0}}) {
        YRange range = rangeOf(0, 10);
        range.containValue(x);
        EXPECT_EQ(range.getLimits(), (Interval{low, low + 10})) << x;
    }
}

TEST(Range, TickLabelsShowTheWholeStep)
{
    EXPECT_EQ(YDouble::toLabel(250, rangeOf(0, 2000).getTickPrecision(), 0, 2000), "0.25k");
    EXPECT_EQ(YDouble::toLabel(500, rangeOf(0, 4000).getTickPrecision(), 0, 4000), "0.5k");
    EXPECT_EQ(YDouble::toLabel(-1e8, rangeOf(-1e8, 5e8).getTickPrecision(), -1e8, 5e8), "-100M");
}

TEST(Range, TimeTicksOfLessThanAMinuteShowTheirFractionOfASecond)
{
    struct Case {
        double low, high, tick;
        const char* label;
    };
    for (const auto& [low, high, tick, label] :
         {Case{0, 1, 0.3, "00:00.3"}, Case{0, 1, 1, "00:01.0"}, Case{120, 122, 121.25, "02:01.25"},
          Case{0, 30, 25, "00:25"}, Case{0, 59, 50, "00:50"}}) {
        const YRange range = rangeOf(low, high, false, YRange::UnitType::Time);
        EXPECT_EQ(range.toTimeLabel(tick), label) << low << " to " << high;
    }
    // Every tick of an empty time axis reads differently.
    const YRange empty = rangeOf(0, 1, false, YRange::UnitType::Time);
    QStringList labels;
    for (const double tick : empty.getGridValues())
        labels.append(empty.toTimeLabel(tick));
    EXPECT_EQ(labels.size(), 11);
    labels.removeDuplicates();
    EXPECT_EQ(labels.size(), 11) << labels.join(' ').toStdString();
}

TEST(Range, RefusesLimitsBelowTheAperture)
{
    YRange range;
    range.setMinAperture(300);
    EXPECT_FALSE(range.setLimits(0, 299));
    EXPECT_FALSE(range.setLimits(0, noValue));
    EXPECT_FALSE(range.setBounds(5, 4));
    EXPECT_EQ(range.getLimits(), (Interval{0, 1}));
}

} // namespace
} // namespace zek
