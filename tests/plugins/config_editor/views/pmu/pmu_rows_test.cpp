#include "plugins/config_editor/views/pmu/pmu_rows.h"

#include "support/configuration/configuration_builder.h"

#include <gmock/gmock.h>

namespace zek::cfgedit {

using namespace voran;
namespace {

struct PmuRows : testing::Test {
    test::ConfigurationBuilder builder{{.version = 203}};
    test::ConfigurationBuilder::ThreePhase volts = builder.threePhase("V");
    CSequenceCfg& sequence = builder.sequence(volts);
    CVoranCfg& configuration = builder.configuration();
};

TEST_F(PmuRows, AnInputOf69To13800IsReportedWithItsPdcScale)
{
    auto& input = static_cast<CAnalogCfg&>(*volts[1]);
    input.scale.pri1 = 13.8f;
    input.scale.pri2 = -13.8f;
    input.scale.sec1 = 69;
    input.scale.sec2 = -69;
    ASSERT_EQ(input.scale.fullScale, 138);

    CPMU row;
    ASSERT_TRUE(assignPhasor(row, input, rowInputName(configuration, 1, CPMU::AnalogInput)));
    EXPECT_EQ(row.inputIndex, 1);
    EXPECT_EQ(row.inputType, CPMU::AnalogInput);
    EXPECT_EQ(row.units, 0);
    EXPECT_EQ(row.pdcScale, 59559);
    EXPECT_FLOAT_EQ(row.scale, 200 * 100000.0f / 59559);
    EXPECT_EQ(phasorName("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOP");
}

TEST_F(PmuRows, SequenceComponentsAreNamedAndTypedBySuffix)
{
    EXPECT_EQ(rowInputName(configuration, 0, CPMU::PositiveSequence), "Line1:Vseq:V1");
    EXPECT_EQ(rowInputName(configuration, 0, CPMU::ZeroSequence), "Line1:Vseq:V0");
    EXPECT_EQ(phasorInputType(sequence, "Line1:Vseq:V1"), CPMU::PositiveSequence);
    EXPECT_EQ(phasorInputType(sequence, "Line1:Vseq:V2"), CPMU::NegativeSequence);
    EXPECT_EQ(phasorInputType(sequence, "Line1:Vseq"), -1);

    CPMU row;
    ASSERT_TRUE(assignPhasor(row, sequence, "Line1:Vseq:V1"));
    EXPECT_EQ(row.inputType, CPMU::PositiveSequence);
    EXPECT_EQ(row.units, 0);
    const CPMU before = row;
    EXPECT_FALSE(assignPhasor(row, sequence, "Line1:Vseq"));
    EXPECT_EQ(row.inputType, before.inputType);
}

TEST_F(PmuRows, EmptyOrAbsentPlacesNameNothing)
{
    EXPECT_EQ(rowInputName(configuration, 17, CPMU::AnalogInput), "");
    EXPECT_EQ(rowInputName(configuration, 99, CPMU::AnalogInput), "");
    EXPECT_EQ(rowInputName(configuration, -1, CPMU::AnalogInput), "");
    EXPECT_EQ(rowInputName(configuration, 0, 7), "");
}

TEST_F(PmuRows, AScaleThatGivesNoPdcScaleStoresOne)
{
    auto& input = static_cast<CAnalogCfg&>(*volts[0]);
    input.scale.pri1 = input.scale.pri2 = 0;
    EXPECT_EQ(phasorScales(&input).pdcScale, 1);
    EXPECT_EQ(phasorScales(&input).scale, 1.0f);

    input.scale.pri1 = 0.0001f;
    input.scale.pri2 = -0.0001f;
    input.scale.sec1 = 0.05f;
    input.scale.sec2 = -0.05f;
    input.scale.fullScale = 0.001f;
    input.scale.priUnit = "V";
    const PhasorScales tiny = phasorScales(&input);
    EXPECT_EQ(tiny.pdcScale, 1);
    EXPECT_EQ(tiny.scale, 1.0f);
}

TEST(PmuRates, FollowTheSystemFrequency)
{
    EXPECT_THAT(pmuRateChoices(50), testing::ElementsAre("10", "25", "50"));
    EXPECT_EQ(pmuRateChoices(60).size(), 6);
}

} // namespace
} // namespace zek::cfgedit
