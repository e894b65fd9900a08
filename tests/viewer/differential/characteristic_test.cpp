#include "viewer/differential/characteristic.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zek::sarvex {
namespace {

TEST(DifferentialCharacteristic, FollowsTheSettingsAndNeverTurnsBack)
{
    struct Case {
        const char* name;
        DifferentialSettings settings;
        /// Points 1 to 4, as restraint and operate current.
        std::array<std::pair<double, double>, 4> corners;
    };
    const auto with = [](double ioMin, double irs, double s1, double s2) {
        DifferentialSettings settings;
        std::tie(settings.ioMin, settings.irs, settings.s1, settings.s2) = std::tie(ioMin, irs, s1, s2);
        return settings;
    };
    const Case cases[] = {
        {"defaults", {}, {{{1.5, 0.3}, {5, 1}, {27.5, 10}, {28, 10}}}},
        {"first slope reaches the high current",
         with(0.3, 20, 100, 40),
         {{{0.3, 0.3}, {10, 10}, {20, 10}, {20.5, 10}}}},
        {"minimum above the break", with(2, 5, 20, 40), {{{7.5, 2}, {7.5, 2}, {27.5, 10}, {28, 10}}}},
        {"no first slope", with(0.4, 5, 0, 40), {{{6, 0.4}, {6, 0.4}, {30, 10}, {30.5, 10}}}},
        {"no second slope", with(0.3, 5, 20, 0), {{{1.5, 0.3}, {5, 1}, {5.5, 1}, {6, 1}}}},
        {"no slope at all", with(0.3, 5, 0, 0), {{{0, 0.3}, {0, 0.3}, {0.5, 0.3}, {1, 0.3}}}},
    };
    for (const auto& [name, settings, corners] : cases) {
        SCOPED_TRACE(name);
        const Characteristic line = characteristicOf(settings);
        ASSERT_EQ(line.ir.size(), 200);
        EXPECT_EQ(std::pair(line.ir[0], line.io[0]), std::pair(0.0, settings.ioMin));
        for (std::size_t index = 0; index < corners.size(); ++index) {
            EXPECT_NEAR(line.ir[index + 1], corners[index].first, 1e-9);
            EXPECT_NEAR(line.io[index + 1], corners[index].second, 1e-9);
        }
        EXPECT_TRUE(std::ranges::is_sorted(line.ir) && std::ranges::is_sorted(line.io));
    }
}

} // namespace
} // namespace zek::sarvex
