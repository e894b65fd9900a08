#include "plugins/config_editor/views/sections/section_rules.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::cfgedit {
namespace {

using namespace voran;

TEST(SectionRules, WattsVarsRowsShowWattsThenVarsInEitherUnits)
{
    EXPECT_EQ(wattsVarsUnit(1, false), "W");
    EXPECT_EQ(wattsVarsUnit(8, false), "W");
    EXPECT_EQ(wattsVarsUnit(9, false), "VAR");
    EXPECT_EQ(wattsVarsUnit(8, true), "MW");
    EXPECT_EQ(wattsVarsUnit(12, true), "MVAR");
}

TEST(SectionRules, TrendColumnsKeepTheirBounds)
{
    struct Case {
        int width;
        std::array<int, 5> widths;
    };
    for (const Case& test : std::initializer_list<Case>{
             {645, {45, 220, 80, 219, 80}}, // options at most 80
             {405, {45, 120, 60, 119, 60}},
             {200, {45, 100, 55, 100, 55}}, // narrow: the minimums hold
         })
        EXPECT_EQ(trendColumnWidths(test.width), test.widths) << test.width;
}

TEST(SectionRules, FreeSlotsCountOnlyEmptyPlacesOfSupportedClasses)
{
    test::ConfigurationBuilder builder({.version = 3});
    for (int input = 0; input < 18; ++input)
        builder.analog("Va");
    builder.digital("Breaker");
    const cVoranDspCfg& group = builder.configuration().channelGroup(0);
    EXPECT_EQ(freeSlots(group, AnalogInputClass), 0);
    EXPECT_EQ(freeSlots(group, ExternalInputClass), 31);
    // Power-factor detectors came with a later settings version.
    EXPECT_EQ(freeSlots(group, PowerFactorClass), 0);
}

} // namespace
} // namespace zek::cfgedit
