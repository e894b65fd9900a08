#include "math_server/math_interfaces.h"
#include "platform/core/text.h"
#include "support/records/line_fault.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"
#include "viewer/impedance/calculators/phase_loop_calculators.h"
#include "viewer/impedance/calculators/positive_sequence_calculators.h"
#include "viewer/impedance/calculators/sliding_phasor.h"
#include "viewer/impedance/canvas_kind.h"
#include "viewer/impedance/wave_records.h"

#include <gmock/gmock.h>

namespace zek::sarvex {
namespace {

using enum ChannelType;
using orsel::Product;
using orsel::Unit;

MATCHER_P2(IsOhms, r, x, "")
{
    return std::abs(arg - Phasor(r, x)) < 0.011;
}

MATCHER(IsGap, "")
{
    return std::isnan(arg.real()) && std::isnan(arg.imag());
}

class ImpedanceCalculators : public testing::Test {
protected:
    CBrevet* open(const test::RecordBuilder& record)
    {
        const QString path = record.save(test::sandbox().path(format("record%d.vrr", m_records.size())));
        CBrevet& opened = *m_records.emplace_back(std::make_unique<CBrevet>(path, false));
        EXPECT_TRUE(opened.Create(path));
        return &opened;
    }

    static void give(ImpedanceCalculator& calculator, CBrevet* record, ChannelType type, std::vector<int> numbers)
    {
        for (const int number : numbers) {
            const CChannelRecInfo channel(record, type, number);
            calculator.setInput(calculator.inputFor(channel).value(), channel);
        }
    }

    bool calculateWaves(const test::RecordBuilder& record)
    {
        give(m_loops, open(record), FaultAnalog, {0, 1, 2, 3, 4, 5});
        return m_loops.Calculate();
    }

    static Phasor pointOf(const ImpedanceCalculator& calculator, Loop loop, int index)
    {
        EXPECT_LT(index, calculator.trajectory(loop).r.size());
        return {calculator.trajectory(loop).r.at(index), calculator.trajectory(loop).x.at(index)};
    }
    Phasor point(Loop loop, int index) const { return pointOf(m_loops, loop, index); }

    static void addPhasors(test::RecordBuilder& record, ChannelType type, Unit unit, double ratio,
                           const std::vector<Phasor>& phasors, orsel::Phase phase = orsel::Phase::None)
    {
        std::vector<double> magnitudes;
        std::vector<double> degrees;
        for (const Phasor value : phasors) {
            magnitudes.push_back(std::abs(value));
            degrees.push_back(std::arg(value) * 180 / std::numbers::pi);
        }
        addValues(record, type, "Magnitude", unit, ratio, magnitudes).phase = phase;
        addValues(record, type, "Angle", Unit::Degrees, 1, degrees);
    }

    std::vector<std::unique_ptr<CBrevet>> m_records;
    CHSImpedance m_loops;
};

TEST_F(ImpedanceCalculators, ABalancedLoadGivesItsImpedanceOnEveryLoopAtEverySampleAfterTheFirstCycle)
{
    ASSERT_TRUE(calculateWaves(steadyRecord(balancedLoad())));

    ASSERT_EQ(m_loops.GetTime().size(), 984);
    EXPECT_NEAR(m_loops.GetTime().at(0), 16 / 960.0, 1e-9);
    EXPECT_DOUBLE_EQ(m_loops.impedanceScale(), 5);
    for (const Loop loop : {Loop::AB, Loop::BC, Loop::CA, Loop::AN, Loop::BN, Loop::CN}) {
        ASSERT_EQ(m_loops.trajectory(loop).x.size(), 984);
        for (int index = 0; index < 984; ++index)
            ASSERT_THAT(point(loop, index), IsOhms(2.084, 11.818)) << int(loop) << " at " << index;
    }
}

TEST_F(ImpedanceCalculators, AGroundLoopIsCompensatedAndFollowsASagWithinOneCycle)
{
    m_loops.line = {.z0Magnitude = 40, .z0Angle = 80, .z1Magnitude = 10, .z1Angle = 80};
    ASSERT_TRUE(calculateWaves(waveRecord([](int sample) {
        SixPhasors phasors = currentInPhaseAOnly();
        phasors[0] = sample < 500 ? 60 : 6;
        return phasors;
    })));

    EXPECT_THAT(point(Loop::AN, 484), IsOhms(1.04, 5.91));
    EXPECT_THAT(point(Loop::AN, 487), testing::Not(IsOhms(1.04, 5.91)));
    EXPECT_THAT(point(Loop::AN, 500), IsOhms(0.10, 0.59));
    EXPECT_THAT(point(Loop::BC, 100), IsGap());

    m_loops.line = {.k0Magnitude = 0, .k0Override = true};
    ASSERT_TRUE(m_loops.Calculate());
    EXPECT_THAT(point(Loop::AN, 100), IsOhms(2.084, 11.818));
}

TEST_F(ImpedanceCalculators, TheFaultedLoopMeasuresTheLineUpToTheFault)
{
    ASSERT_TRUE(calculateWaves(test::faultRecord({.product = Product::Kdrv})));

    const std::vector<double> times = m_loops.GetTime().toVector();
    const int late = int(std::ranges::lower_bound(times, 0.058) - times.begin());
    EXPECT_LT(std::abs(point(Loop::AN, late) - phasor(0.4 * 14.4, 80)), 0.25) << point(Loop::AN, late);
    EXPECT_GT(std::abs(point(Loop::BC, late)), 30);
}

TEST_F(ImpedanceCalculators, TheCurrentLimitFollowsTheRatingOfTheInputs)
{
    SixPhasors faint = currentInPhaseAOnly();
    faint[3] = 0.05;
    ASSERT_TRUE(calculateWaves(steadyRecord(faint, {.product = Product::Voran})));
    EXPECT_THAT(point(Loop::AB, 0), IsGap());
    ASSERT_TRUE(calculateWaves(steadyRecord(faint, {.product = Product::Hdrv})));
    EXPECT_NEAR(point(Loop::AB, 0).real(), 1800, 1);
}

TEST_F(ImpedanceCalculators, UnitPrefixesEnterTheScaleOnlyWhenBothUnitsAreKnown)
{
    for (const auto& [voltageUnit, currentUnit, scale] : {std::tuple{Unit::Kilovolts, Unit::Amperes, 5000.0},
                                                          {Unit::Kilovolts, Unit::Kiloamperes, 5.0},
                                                          {Unit::Millivolts, Unit::Kiloamperes, 5.0}}) {
        test::RecordBuilder record = steadyRecord(balancedLoad());
        record.analogs[0].header.unit = record.analogs[0].header.alternateUnit = voltageUnit;
        record.analogs[3].header.unit = record.analogs[3].header.alternateUnit = currentUnit;
        ASSERT_TRUE(calculateWaves(record));
        EXPECT_DOUBLE_EQ(m_loops.impedanceScale(), scale);
    }
}

/// 3,840 samples a second up to sample 400 and 960 after it, at 60 Hz: each rate's points slide a cycle of its own
/// samples, and those whose cycle would reach back across the change are gaps. A later rate too slow for three samples
/// a cycle leaves its samples without points, and those before them as they are. A rate of the same 64 samples a
/// cycle, as a recorder that tracks the line frequency writes, slides the one cycle on across the change.
TEST_F(ImpedanceCalculators, EachRateOfARecordSlidesItsOwnCycle)
{
    constexpr std::array names{"VA", "VB", "VC", "IA", "IB", "IC"};
    constexpr std::array phases{"A", "B", "C", "A", "B", "C"};
    constexpr double step = 0.0001;
    for (const int slowRate : {960, 60, 3839}) {
        SCOPED_TRACE(slowRate);
        QString configuration = "S,1,1999\r\n6,6A,0D\r\n";
        for (int i = 0; i < 6; ++i)
            configuration += format("%d,%s,%s,,%s,%g,0,0,-99999,99999,1,1,S\r\n", i + 1, names[i], phases[i],
                                    i < 3 ? "V" : "A", step);
        configuration += format("60\r\n2\r\n3840,400\r\n%d,700\r\n01/02/2024,10:00:00.000000\r\n"
                                "01/02/2024,10:00:00.050000\r\nASCII\r\n1\r\n",
                                slowRate);
        QString data;
        const SixPhasors load = balancedLoad();
        for (int sample = 0; sample < 700; ++sample) {
            const double time = sample < 400 ? sample / 3840.0 : 399 / 3840.0 + (sample - 399.0) / slowRate;
            data += format("%d,%d", sample + 1, std::lround(time * 1e6));
            for (const Phasor value : load) {
                const double wave = std::numbers::sqrt2 * std::abs(value) *
                                    std::cos(2 * std::numbers::pi * 60 * time + std::arg(value));
                data += format(",%d", std::lround(wave / step));
            }
            data += "\r\n";
        }
        const QString stem = format("rates%d", slowRate);
        test::sandbox().write(stem + ".dat", data.toLatin1());
        CBrevet& record = *m_records.emplace_back(
            std::make_unique<CBrevet>(test::sandbox().write(stem + ".cfg", configuration.toLatin1()), false));
        ASSERT_TRUE(record.Create(record.GetFileName()));
        CHSImpedance loops;
        give(loops, &record, FaultAnalog, {0, 1, 2, 3, 4, 5});
        ASSERT_TRUE(loops.Calculate());

        // The first point is that of the sample one cycle of 64 samples in.
        ASSERT_EQ(loops.GetTime().size(), 700 - 64);
        const bool slowHasPoints = slowRate != 60;
        const bool isOneCycleLength = slowRate == 3839;
        const auto expectPoints = [&](Loop loop, std::initializer_list<int> samples, bool hasPoints) {
            for (const int sample : samples) {
                if (hasPoints)
                    EXPECT_THAT(pointOf(loops, loop, sample - 64), IsOhms(2.084, 11.818))
                        << int(loop) << " at " << sample;
                else
                    EXPECT_THAT(pointOf(loops, loop, sample - 64), IsGap()) << int(loop) << " at " << sample;
            }
        };
        for (const Loop loop : {Loop::AB, Loop::AN, Loop::CN}) {
            expectPoints(loop, {64, 200, 399}, true);
            expectPoints(loop, {416, 500, 699}, slowHasPoints);
            expectPoints(loop, {400, 408, 415}, isOneCycleLength);
        }
    }
}

TEST_F(ImpedanceCalculators, ShortRecordsGiveFewerPointsOrNone)
{
    test::RecordBuilder uneven = steadyRecord(balancedLoad());
    uneven.analogs[1].samples.resize(100);
    ASSERT_TRUE(calculateWaves(uneven));
    EXPECT_EQ(m_loops.trajectory(Loop::CN).r.size(), 84);

    for (const int sampleCount : {5, 16}) {
        ASSERT_TRUE(calculateWaves(steadyRecord(balancedLoad(), {.sampleCount = sampleCount})));
        EXPECT_TRUE(m_loops.trajectory(Loop::AB).r.isEmpty());
    }
}

TEST_F(ImpedanceCalculators, InputsThatCannotGiveAnImpedanceLeaveNoResults)
{
    give(m_loops, open(steadyRecord(balancedLoad())), FaultAnalog, {0, 1, 2, 3, 4});
    EXPECT_FALSE(m_loops.Calculate());
    EXPECT_FALSE(calculateWaves(steadyRecord(balancedLoad(), {.rate = 50})));

    test::RecordBuilder twoRates = steadyRecord(balancedLoad());
    twoRates.analogs[4].header.sampleRate = 1920;
    EXPECT_FALSE(calculateWaves(twoRates));

    ASSERT_TRUE(calculateWaves(steadyRecord(balancedLoad())));
    give(m_loops, open(steadyRecord(balancedLoad())), FaultAnalog, {4});
    EXPECT_FALSE(m_loops.Calculate());
    EXPECT_TRUE(m_loops.trajectory(Loop::AB).r.isEmpty());
}

TEST(SlidingPhasor, AgreesWithAPlainTransformOfEachWindowAlsoBehindMissingSamples)
{
    constexpr int cycle = 24;
    std::vector<double> samples;
    for (int index = 0; index < 400; ++index)
        samples.push_back(50 * std::exp(-index / 90.0) + index * std::cos(0.26 * index + 1));
    samples[3] = samples[101] = samples[102] = samples[110] = noValue;
    const auto server = automation::create<calcbay::IMathHarmonics>(calcbay::IMathHarmonics::progId);
    SlidingPhasor sliding(SampleArray(samples), cycle, *server);

    for (int first = 0; first + cycle <= std::ssize(samples); ++first) {
        Phasor plain;
        for (int index = first; index < first + cycle; ++index)
            plain += samples[index] * std::polar(std::numbers::sqrt2 / cycle, -2 * std::numbers::pi * index / cycle);
        const Phasor actual = sliding.next();
        if (std::isnan(plain.real()))
            ASSERT_THAT(actual, IsGap()) << first;
        else
            ASSERT_LT(std::abs(actual - plain), 1e-6) << first;
    }
}

TEST_F(ImpedanceCalculators, PhasorChannelsGiveAPointForEachSample)
{
    test::RecordBuilder builder = emptyRecord(Product::Voran, orsel::RecordType::Swing);
    for (int input = 0; input < 6; ++input) {
        addPhasors(builder, SwingAnalog, input < 3 ? Unit::Volts : Unit::Amperes, input < 3 ? 2000 : 400,
                   {balancedLoad()[input], currentInPhaseAOnly()[input]}, orsel::Phase(1 + input % 3));
    }
    addPhasors(builder, SwingPositiveSequence, Unit::Volts, 2000, {phasor(60, 10), 60});
    addPhasors(builder, SwingPositiveSequence, Unit::Amperes, 100, {phasor(5, -70), 0.05});
    addPhasors(builder, SwingImpedance, Unit::Ohms, 7, {phasor(10, 90), 0});
    CBrevet* record = open(builder);

    CLSImpedance loops;
    loops.line = {.k0Magnitude = 1, .k0Angle = 0, .k0Override = true};
    give(loops, record, SwingAnalog, {0, 2, 4, 6, 8, 10});
    ASSERT_TRUE(loops.Calculate());
    EXPECT_THAT(pointOf(loops, Loop::CA, 0), IsOhms(2.084, 11.818));
    EXPECT_THAT(pointOf(loops, Loop::AN, 1), IsOhms(1.04, 5.91));
    EXPECT_THAT(pointOf(loops, Loop::BC, 1), IsGap());

    CLSPosSeqImpedance sequence;
    give(sequence, record, SwingPositiveSequence, {0, 2});
    ASSERT_TRUE(sequence.Calculate());
    EXPECT_THAT(pointOf(sequence, Loop::PositiveSequence, 0), IsOhms(2.084, 11.818));
    EXPECT_THAT(pointOf(sequence, Loop::PositiveSequence, 1), IsGap());
    EXPECT_DOUBLE_EQ(sequence.impedanceScale(), 20);

    CImpedance direct;
    give(direct, record, SwingImpedance, {0});
    ASSERT_TRUE(direct.Calculate());
    EXPECT_THAT(pointOf(direct, Loop::PositiveSequence, 0), IsOhms(0, 10));
    EXPECT_THAT(pointOf(direct, Loop::PositiveSequence, 1), IsOhms(0, 0));
    EXPECT_DOUBLE_EQ(direct.impedanceScale(), 7);
}

TEST_F(ImpedanceCalculators, PowerCountsForThreePhasesUnlessARecorderNamesItOtherwise)
{
    for (const auto& [product, name, ohms] :
         {std::tuple{Product::Voran, "P 3Ø", 30.0}, {Product::Voran, "P", 10.0}, {Product::Kdrv, "P", 30.0}}) {
        test::RecordBuilder builder = emptyRecord(product, orsel::RecordType::Swing);
        addPhasors(builder, SwingPositiveSequence, Unit::Volts, 2000, {100, 100, 100, 100});
        addValues(builder, SwingWatts, name, Unit::Watts, 2000 * 400, {1000, 500, 0, 2});
        addValues(builder, SwingVars, name, Unit::Vars, 2000 * 400, {0, -500, 0, 0});
        CBrevet* record = open(builder);

        CLSWattVarImpedance calculator;
        for (const ChannelType type : {SwingPositiveSequence, SwingWatts, SwingVars})
            give(calculator, record, type, {0});
        ASSERT_TRUE(calculator.Calculate());
        EXPECT_THAT(pointOf(calculator, Loop::PositiveSequence, 0), IsOhms(ohms, 0));
        EXPECT_THAT(pointOf(calculator, Loop::PositiveSequence, 1), IsOhms(ohms, -ohms));
        EXPECT_THAT(pointOf(calculator, Loop::PositiveSequence, 2), IsGap());
        EXPECT_THAT(pointOf(calculator, Loop::PositiveSequence, 3), IsGap());
        EXPECT_DOUBLE_EQ(calculator.impedanceScale(), 5);
        EXPECT_EQ(IsChannelAllowed({record, SwingWatts, 0}), ohms == 30);
    }
}

TEST_F(ImpedanceCalculators, EachProductOffersItsOwnChannelTypes)
{
    const std::pair<Product, std::vector<ChannelType>> allowed[] = {
        {Product::Voran, {FaultAnalog, FaultPositiveSequence, SwingAnalog, SwingImpedance}},
        {Product::Kdrv, {FaultAnalog, SwingImpedance}},
        {Product::Hdrv, {FaultAnalog, SwingImpedance}},
        {Product::HdrvMx2, {}},
        {Product::Sdrv, {}},
    };
    for (const auto& [product, types] : allowed) {
        CBrevet* record = open(steadyRecord(balancedLoad(), {.product = product}));
        for (const ChannelType type : {Digital, FaultAnalog, FaultPositiveSequence, SwingAnalog, SwingImpedance})
            EXPECT_EQ(IsChannelAllowed({record, type, 0}), std::ranges::count(types, type) == 1) << int(product);
    }
}

} // namespace
} // namespace zek::sarvex
