#include "toolkit/base/values/y_date.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/base/values/y_integer.h"
#include "toolkit/base/y_exception.h"

#include "support/sandbox.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace zek {
namespace {

TEST(YDoubleTest, FormatsLabels)
{
    const std::pair<QString, std::string> cases[] = {
        {YDouble::toLabel(1500, 1), "1.50k"},
        {YDouble::toLabel(-2.5e7, 0), "-25.0M"},
        {YDouble::toLabel(0.5, 2), "0.50"},
        {YDouble::toLabel(0.001, 1), "1.00m"},
        {YDouble::toLabel(2e-6, 2), "0.002m"},
        {YDouble::toLabel(5e-7, 1), "0.50u"},
        {YDouble::toLabel(0, 2), "0.00"},
        {YDouble::toLabel(250, 1, -1000, 1000), "0.25k"},
        {YDouble::toLabel(0, 1, -1000, 1000), "0.00 "},
        {YDouble::toLabel(5, 1, 0, YDouble::POSITIVE_INFINITY), "5.0 "},
        {YDouble::toLabelFixed(0.0025, 2), "2.50m"},
        {YDouble::toLabelFixed(0.004, 3), "0.004"},
        {YDouble::toLabelFixed(0.00025, 2), "0.25m"},
        {YDouble::toLabelFixed(250, 1, 0, 2000), "0.2k"},
        {YDouble::toLabel(YDouble::NaN, 1), " "},
        {YDouble::toLabelFixed(YDouble::NEGATIVE_INFINITY, 1, 0, 1), " "},
        {YDouble::toString(1.5), "1.5"},
        {YDouble::toString(200), "200.0"},
        {YDouble::toString(1.0025), "1.0025"},
        {YDouble::toString(1e12), "1.0e+12"},
        {YDouble::toString(YDouble::NEGATIVE_INFINITY), "-INF"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.toStdString(), expected);
}

TEST(YDoubleTest, ReadsTheNumberThatATextStartsWith)
{
    EXPECT_EQ(YDouble::valueOf(" -1.5e2 kV"), -150.0);
    EXPECT_EQ(YDouble::valueOf("kV"), 0.0);
    EXPECT_TRUE(YDouble::isNaN(YDouble::valueOf("NaN")));
    EXPECT_EQ(YInteger::parseInt(" 12abc"), 12);
}

TEST(YIntegerTest, RoundsToMultiples)
{
    EXPECT_EQ(YInteger::nearest(15, 10), 10);
    EXPECT_EQ(YInteger::nearest(16, 10), 20);
    EXPECT_EQ(YInteger::nearest(-15, 10), -10);
    EXPECT_EQ(YInteger::nearest(-16, 10), -20);
    EXPECT_EQ(YInteger::nearest(7, 0), 7);
    EXPECT_EQ(YInteger::floor(-1, 10), -10);
    EXPECT_EQ(YInteger::ceil(-1, 10), 0);
}

TEST(YDateTest, RoundsDaysToLocalMidnight)
{
    test::sandbox().setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");

    // The day on which the clocks go forward has 23 hours.
    const YDate noon(QDateTime({2021, 3, 28}, {12, 30}).toSecsSinceEpoch());
    EXPECT_EQ(YDate(noon.floor(YDate::Day)).toString("%y/%m/%d %H:%M"), "21/03/28 00:00");
    EXPECT_EQ(noon.ceil(YDate::Day) - noon.floor(YDate::Day), 23 * 3600);
    EXPECT_EQ(YDate(noon.floor(YDate::Day)).ceil(YDate::Day), noon.floor(YDate::Day));
    EXPECT_EQ(YDate(noon.ceil(YDate::Hour)).get(YDate::Hour), 13);
    EXPECT_EQ(noon.toString(), "Sun Mar 28 12:30:00 CEST 2021");
}

TEST(YDateTest, AnInvalidDateHasNoFieldsAndCannotBeRounded)
{
    for (const double seconds : {-5.0, YDouble::NaN, 1e300}) {
        const YDate date(seconds);
        EXPECT_EQ(date.toString(), "");
        EXPECT_EQ(date.get(YDate::Year), -1);
        EXPECT_THROW(date.floor(YDate::Day), YException);
    }
}

} // namespace
} // namespace zek
