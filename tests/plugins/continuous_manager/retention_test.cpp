#include "plugins/continuous_manager/retention.h"

#include "plugins/continuous_manager/continuous_record.h"

#include <gmock/gmock.h>

namespace zek::longtape {
namespace {

using linkwell::sCdrInfo;
using testing::ElementsAre;

sCdrInfo recording(std::uint32_t start, std::uint32_t end, std::uint32_t longest = 3600,
                   std::int16_t state = sCdrInfo::Active)
{
    sCdrInfo info;
    info.state = state;
    info.longestRequest = longest;
    info.retentionStart = start;
    info.retentionEnd = end;
    return info;
}

const std::uint32_t tenOClock = localSeconds(2008, 8, 14, 10, 0);

TEST(ContinuousStatus, ShowsTheWholeMinutesOfTheRetentionPeriod)
{
    const StatusDisplay shown = describeStatus(204, true, recording(tenOClock + 30, tenOClock + 345));
    EXPECT_EQ(shown.state, "ACTIVE");
    EXPECT_EQ(shown.from, "2008/08/14/10:01");
    EXPECT_EQ(shown.to, "2008/08/14/10:05");
    EXPECT_EQ(shown.range, "1-4");
    EXPECT_EQ(shown.defaults, (RequestFields{2008, 8, 14, 10, 1, 4}));
}

TEST(ContinuousStatus, AllowsARequestOnlyForAUsablePeriod)
{
    struct Case {
        int version;
        bool connected;
        sCdrInfo info;
        std::optional<QString> state;
        QString from;
        QString to;
        QString range;
    };
    const QString none = "<unavailable>";
    const Case cases[] = {
        {203, true, recording(tenOClock, tenOClock + 600), "NOT SUPPORTED", none, none, ""},
        {203, false, {}, "NOT CONNECTED", none, none, ""},
        {204, false, recording(tenOClock, tenOClock + 600), "NOT CONNECTED", "", "", ""},
        {204, true, recording(tenOClock, tenOClock + 600, 3600, sCdrInfo::Disabled), "DISABLED", "", "", ""},
        {204, true, recording(0, tenOClock, 3600, sCdrInfo::Alarm), "ALARM", none, "", ""},
        {204, true, recording(tenOClock, tenOClock + 600, 3600, 9), std::nullopt, "2008/08/14/10:00",
         "2008/08/14/10:10", "1-10"},
        // Rounded ends that meet, that lie a minute apart, and an end before the rounded start.
        {204, true, recording(tenOClock + 30, tenOClock + 90), "ACTIVE", "2008/08/14/10:01", "2008/08/14/10:01", ""},
        {204, true, recording(tenOClock + 30, tenOClock + 150), "ACTIVE", "2008/08/14/10:01", "2008/08/14/10:02",
         "1-1"},
        {204, true, recording(tenOClock + 30, tenOClock + 40), "ACTIVE", "2008/08/14/10:01", "2008/08/14/10:01", ""},
        // The recorder's longest request caps the length, but a minute is always allowed.
        {204, true, recording(tenOClock, tenOClock + 5 * 3600, 3600), "ACTIVE", "2008/08/14/10:00", "2008/08/14/15:00",
         "1-60"},
        {204, true, recording(tenOClock, tenOClock + 5 * 3600, 20), "ACTIVE", "2008/08/14/10:00", "2008/08/14/15:00",
         "1-1"},
    };
    for (const Case& row : cases) {
        const StatusDisplay shown = describeStatus(row.version, row.connected, row.info);
        EXPECT_EQ(shown.state, row.state) << row.from.toStdString() << row.range.toStdString();
        EXPECT_EQ(shown.from, row.from);
        EXPECT_EQ(shown.to, row.to);
        EXPECT_EQ(shown.range, row.range);
        EXPECT_EQ(shown.allowsRequest(), !row.range.isEmpty());
    }
}

TEST(ContinuousRequest, LiesWithinTheRetentionPeriodOnARealDay)
{
    const sCdrInfo info = recording(tenOClock + 30, tenOClock + 345);
    const auto request = requestFor({2008, 8, 14, 10, 1, 4}, info);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->start, tenOClock + 60);
    EXPECT_EQ(request->length, 240U);

    const RequestFields refused[] = {
        {2008, 8, 14, 10, 2, 4}, {2008, 8, 14, 10, 0, 1}, {2008, 8, 14, 10, 6, 1}, {2008, 4, 31, 10, 1, 1},
        {2008, 8, 14, 24, 1, 1}, {2008, 8, 14, 10, 1, 0}, {2008, 13, 1, 10, 1, 1},
    };
    for (const RequestFields& fields : refused)
        EXPECT_FALSE(requestFor(fields, info)) << fields.month << '/' << fields.day << ' ' << fields.minute;
    // A period that spans days is no different.
    EXPECT_TRUE(requestFor({2008, 5, 1, 0, 0, 60}, recording(localSeconds(2008, 4, 30, 23, 0), tenOClock)));
}

TEST(ContinuousRequest, NamesItsFilesByTheirStartAndTheLengthAskedFor)
{
    using File = linkwell::sICCdrData::File;
    EXPECT_THAT(localNames({File{tenOClock + 60, 1, "a"}}, 4), ElementsAre("2008-08-14-10.01.L004.vrc"));
    EXPECT_THAT(
        localNames({File{tenOClock, 1, "a"}, File{tenOClock + 600, 2, "b"}, File{tenOClock + 1200, 3, "c"}}, 30),
        ElementsAre("2008-08-14-10.00.L030_1.vrc", "2008-08-14-10.10.L030_2.vrc", "2008-08-14-10.20.L030_3.vrc"));
}

} // namespace
} // namespace zek::longtape
