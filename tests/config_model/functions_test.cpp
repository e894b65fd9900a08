#include "config_model/config_fixtures.h"

namespace zek::voran {
namespace {

cScale ratio(float primary, const QString& primaryUnit, float secondary, const QString& secondaryUnit)
{
    return {primary, secondary, -primary, -secondary, 2 * secondary, primaryUnit, secondaryUnit};
}

TEST(Scale, ConvertsBetweenSecondaryAndPrimary)
{
    const cScale voltage = ratio(13.8f, "KV", 69, "V");
    EXPECT_EQ(voltage.FormatRatio(), "200");
    EXPECT_EQ(voltage.FormatRatioUnits(), "0.2 KV/V");
    EXPECT_EQ(ratio(50, "Hz", 5, "V").GetBaseScale(), 1);
    EXPECT_EQ(voltage.UpdateMultDlgItem("2", true, ratio(27.6f, "kV", 69, "V")), "4");

    const cScale transducer{0, 4, 160, 20, 25, "MW", "mA"};
    EXPECT_EQ(transducer.UpdateMagDlgItem("12", true), "80");
    EXPECT_EQ(transducer.UpdateMagDlgItem("80", false), "12");
    EXPECT_EQ(transducer.UpdateROCDlgItem("12", true), "120");

    const cScale tooNarrow{0.01f, 4, 0, 20, 25, "MW", "mA"};
    EXPECT_FALSE(tooNarrow.IsValid());
    EXPECT_EQ(tooNarrow.UpdateMagDlgItem("12", true), "12");
}

TEST(Scale, DerivedRatiosDoNotDependOnTheUnitsOfTheInputs)
{
    ConfigurationBuilder builder;
    CAnalogCfg& voltage = builder.analog("Va");
    CAnalogCfg& current = builder.analog("Ia");
    const CPhasor& impedance = builder.impedance(voltage, current);
    const CPhasor& power = builder.wattsVars(voltage, current);
    const CPhasor& locator = builder.faultLocator({&voltage}, {&current}, voltage);

    // A voltage ratio of 2000 and a current ratio of 400.
    for (const auto& [volts, voltageUnit] : {std::pair(138000.f, "V"), {138.f, "kV"}, {0.138f, "MV"}}) {
        for (const auto& [amps, currentUnit] : {std::pair(2e6f, "mA"), {2000.f, "A"}, {2.f, "kA"}}) {
            SCOPED_TRACE(std::string(voltageUnit) + " and " + currentUnit);
            voltage.scale = ratio(volts, voltageUnit, 69, "V");
            current.scale = ratio(amps, currentUnit, 5, "A");
            EXPECT_NEAR(impedance.GetpScale()->GetSecToPriScale(), 5, 1e-5);
            EXPECT_NEAR(locator.GetpScale()->GetSecToPriScale(), 5, 1e-5);
            EXPECT_NEAR(power.GetpScale()->GetSecToPriScale(), 0.8, 1e-5);
        }
    }
    current.scale.fullScale = 0;
    EXPECT_FALSE(power.GetpScale());
}

TEST(Functions, MeasuredLevelsFollowTheInputs)
{
    ConfigurationBuilder builder;
    const auto volts = builder.threePhase("V");
    CAnalogCfg& current = builder.analog("Ia");
    current.scale = ratio(1000, "A", 5, "A");
    CSummationCfg& difference = builder.summation("IaSum", {&current, &current});
    difference.inputs[1].scale = -0.5f;

    EXPECT_DOUBLE_EQ(difference.GetMaxMeasuredLevel(false), 15);
    EXPECT_DOUBLE_EQ(difference.GetMaxMeasuredLevel(true), 3000);
    EXPECT_DOUBLE_EQ(builder.wattsVars(builder.sequence(volts), current).GetMinMeasuredLevel(false), -3 * 138 * 10);

    difference.inputs[0].scale = difference.inputs[1].scale = 0;
    EXPECT_FALSE(difference.AreInputsDefined());
}

TEST(Functions, ALogicChainNeedsOnlyTheInputsThatReachItsResult)
{
    using enum cLogicCfg::Operation;
    struct Case {
        std::array<cLogicCfg::Operation, 4> operations;
        unsigned definedInputs; ///< Bit 0 for input 1.
        bool isDefined;
    };
    const Case cases[] = {
        {{OnlyA, OnlyA, NotA, OnlyA}, 0b00001, true},
        {{And, OnlyA, OnlyA, OnlyA}, 0b00001, false},
        {{OnlyB, OnlyA, OnlyA, OnlyA}, 0b00010, true},
        {{And, NotB, OnlyA, Xor}, 0b10100, true},
        {{And, NotB, Or, Xor}, 0b10111, false},
        {{OnlyA, OnlyA, OnlyA, cLogicCfg::Operation(10)}, 0b11111, false},
    };
    ConfigurationBuilder builder;
    CPhasor& breaker = builder.digital("52a");
    cLogicCfg& logic = builder.logic(breaker);
    for (const Case& each : cases) {
        logic.operations = each.operations;
        for (int input = 0; input < cLogicCfg::inputCount; ++input)
            logic.inputs[input].source.function = each.definedInputs >> input & 1 ? &breaker : nullptr;
        EXPECT_EQ(logic.AreInputsDefined(), each.isDefined) << &each - cases;
    }
    EXPECT_EQ(logic.GetIndexedOperString(3), "INVALID");
}

TEST(Functions, ADeepLogicNetworkIsJudgedAtOnce)
{
    ConfigurationBuilder builder({.version = 203});
    CPhasor* last = &builder.digital("52a");
    for (int depth = 0; depth < 30; ++depth) {
        cLogicCfg& next = builder.logic(*last);
        next.inputs.fill(next.inputs.front());
        next.operations.fill(cLogicCfg::And);
        last = &next;
    }
    EXPECT_TRUE(last->AreInputsDefined());
}

TEST(Capacity, ShrinksWithTheSampleRate)
{
    struct Case {
        int generation, sampleRate, analogInputs, externalInputs, highestChannel, highestHarmonic;
    };
    const Case cases[] = {{3, 256, 18, 32, 18, 66}, {3, 384, 9, 16, 12, 100}, {4, 96, 36, 64, 36, 25},
                          {4, 256, 18, 32, 18, 66}, {4, 384, 9, 32, 12, 100}, {4, 100, 36, 64, -1, -1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        ConfigurationBuilder builder({203, each.generation, 60, each.sampleRate});
        const CVoranCfg& configuration = builder.configuration();
        EXPECT_EQ(configuration.FunctionsPerDsp(AnalogInputClass), each.analogInputs);
        EXPECT_EQ(configuration.FunctionsPerDsp(ExternalInputClass), each.externalInputs);
        EXPECT_EQ(configuration.GetMaxChannelSupported(), each.highestChannel);
        EXPECT_EQ(configuration.GetMaxHarmonicSupported(), each.highestHarmonic);
    }
}

TEST(RecordMapping, NumbersRunOnAcrossTheGroups)
{
    using namespace record_kind;
    ConfigurationBuilder builder({.generation = generation::r2TwoGroups});
    CPhasor& near = builder.analog("Ia");
    builder.summation("ISum", {&near});
    builder.summation("ISum", {});
    builder.summation("ISum", {&near});
    CPhasor& far = builder.group(2).analog("Ia");
    CPhasor& farSum = builder.summation("ISum", {&far});
    CPhasor& frequency = builder.frequency(far);
    const CVoranCfg& configuration = builder.configuration();

    EXPECT_EQ(configuration.GetcRecordIndices(FaultSummation), std::vector({0, 4, 30}));
    EXPECT_EQ(configuration.GetcRecordIndices(SwingFrequency), std::vector({1}));
    EXPECT_EQ(configuration.MapToPhasor(FaultAnalog, 18), &far);
    EXPECT_EQ(configuration.MapToPhasor(SwingAnalog, 37), &far);
    EXPECT_EQ(configuration.MapToPhasor(SwingFrequency, 1), &frequency);
    EXPECT_EQ(configuration.MapToPhasor(FaultAnalog, 36), nullptr);
    EXPECT_EQ(configuration.MapToPhasor(SwingAnalog, -1), nullptr);
    EXPECT_EQ(farSum.GetcRecordMapping(FaultWatts), (RecordMapping{FaultSummation, 15}));
    EXPECT_EQ(farSum.GetcRecordMapping(SwingWatts), (RecordMapping{SwingSummation, 30}));
    EXPECT_EQ(far.GetcRecordMapping(FaultAnalog), RecordMapping());
}

} // namespace
} // namespace zek::voran
