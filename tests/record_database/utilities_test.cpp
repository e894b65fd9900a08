#include "record_database/utilities.h"

#include <gtest/gtest.h>

namespace zek::ledra {
namespace {

TEST(Utilities, TimeTextsCarryMicrosecondsIntoSeconds)
{
    const TimeStamp stamp{0, 1'500'000, false, true};
    EXPECT_EQ(TimeText(stamp), "1970-01-01 00:00:01 .500");
    EXPECT_EQ(FormatRecordTime("Unit1", stamp), "Unit1 1970-01-01 00.00.01 .500");
    EXPECT_EQ(TimeText({0, 999, false, false}), "1970-01-01 00:00:00");
}

TEST(Utilities, StoreComponentsStayInTheirFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"KDRV", "KDRV"},          {"", "_"}, {".", "_"}, {"..", "_"}, {"a/b", "a_b"}, {"a\\b", "a_b"},
        {"tab\there", "tab_here"},
    };
    for (const auto& [text, component] : cases)
        EXPECT_EQ(storeComponent(text), component) << text;
}

} // namespace
} // namespace zek::ledra
