#include "math_server/math_harmonics.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>
#include <random>

namespace zek::calcbay {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr int cycle = 96;
constexpr double turn = 2 * std::numbers::pi;

struct Tone {
    int order;
    double peak;
    double degrees = 0;
};

std::vector<double> wave(std::initializer_list<Tone> tones)
{
    std::vector<double> samples(6 * cycle);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (const Tone& tone : tones)
            samples[i] += tone.peak * std::cos(turn * (tone.order * double(i) / cycle + tone.degrees / 360));
    }
    return samples;
}

template <typename Interface>
auto create()
{
    return automation::create<Interface>(Interface::progId);
}

TEST(MathRMS, FundamentalAndTrue)
{
    const auto samples = wave({{1, 100}, {3, 10}});
    const auto rms = create<IMathRMS>();
    double value = 0, minimum = 0, maximum = 0;
    ASSERT_EQ(rms->getFundamentalRMS(samples, 7, 400, cycle, value), success);
    EXPECT_NEAR(value, 70.711, 1e-3);
    ASSERT_EQ(rms->getTrueRMS(samples, 0, cycle, cycle, value), success);
    EXPECT_NEAR(value, 71.063, 1e-3);

    for (const auto [first, last, perCycle] : {std::array{0, 95, 96}, {-1, 200, 96}, {0, 200, 0}, {500, 700, 96}})
        EXPECT_EQ(rms->getTrueRMS(samples, first, last, perCycle, value), refused) << first << ' ' << last;
    rms->getRMSMinMax(minimum, maximum);
    EXPECT_EQ(maximum, 0);

    EXPECT_EQ(rms->invoke(3, {"3,-3,3,-3", 0, 4, 4}).outputs, QVariantList{3.0});
}

TEST(MathHarmonics, MagnitudesPhasesAndDistortion)
{
    const auto harmonics = create<IMathHarmonics>();
    HarmonicValues magnitudes{}, degrees{};
    for (const double angle : {0, -90}) {
        const auto samples = wave({{0, -4}, {1, 100, angle}, {3, 10}});
        ASSERT_EQ(harmonics->getHarmonics(samples, 0, 333, cycle, 25, magnitudes), success);
        harmonics->getPhase(degrees);
        EXPECT_THAT(std::vector(&magnitudes[0], &magnitudes[4]),
                    Pointwise(DoubleNear(1e-3), {-4.0, 70.711, 0.0, 7.071}));
        EXPECT_NEAR(degrees[1], angle, 1e-9);
        EXPECT_NEAR(harmonics->getTHD(), 10, 1e-9);
    }
    harmonics->setTHDLimit(71);
    harmonics->getHarmonics(wave({{1, 100}, {3, 10}}), 0, cycle, cycle, 25, magnitudes);
    EXPECT_EQ(harmonics->getTHD(), 0);
    EXPECT_EQ(harmonics->getHarmonics({}, 0, cycle, cycle, 101, magnitudes), refused);
}

TEST(MathHarmonics, SlidingEqualsAFreshSumForEachWindowEvenPastANaN)
{
    auto samples = wave({{1, 100, 20}});
    std::mt19937 random(1);
    for (double& sample : samples)
        sample += std::normal_distribution(0.0, 5.0)(random);
    samples[140] = 1e15;
    samples[141] = samples[139] = NAN;

    constexpr int first = 5, last = 560;
    HarmonicValues magnitudes{};
    create<IMathHarmonics>()->getHarmonics(samples, first, last, cycle, 25, magnitudes);
    for (const int order : {1, 2, 25}) {
        double total = 0;
        int count = 0;
        for (int start = first; start < last - cycle; ++start) {
            std::complex<double> sum;
            for (int i = 0; i < cycle; ++i)
                sum += samples[start + i] * std::polar(1.0, -turn * order * i / cycle);
            if (!std::isnan(sum.real())) {
                total += std::abs(sum) * std::numbers::sqrt2 / cycle;
                ++count;
            }
        }
        EXPECT_NEAR(magnitudes[order], total / count, 1e-9 * 70) << order;
    }
}

TEST(MathHarmonics, CorrectsForTheChosenFilter)
{
    AAFilters filters;
    filters.byFrequency.steps[2] = {0.9, 10};
    filters.byFrequency.steps[3] = {0.7, 30};
    filters.bySamplesPerCycle[cycle].steps.fill({0.5, 5});
    CMathHarmonics harmonics(filters);
    harmonics.setFundametalFrequency(50);

    const auto third = [&] {
        HarmonicValues magnitudes{}, degrees{};
        harmonics.getHarmonics(wave({{3, std::numbers::sqrt2}}), 0, cycle, cycle, 25, magnitudes);
        harmonics.getPhase(degrees);
        return std::array{magnitudes[3], degrees[3]};
    };
    EXPECT_THAT(third(), Pointwise(DoubleNear(1e-9), {1.0, 0.0}));
    harmonics.EnableCorrection(true);
    EXPECT_THAT(third(), Pointwise(DoubleNear(1e-9), {1.2, 20.0}));
    harmonics.setAAFilterType(IMathHarmonics::filterBySamplesPerCycle);
    EXPECT_THAT(third(), Pointwise(DoubleNear(1e-9), {1.5, 5.0}));
}

TEST(MathSymCom, SequenceComponents)
{
    const auto a = wave({{1, 100}}), b = wave({{1, 100, -120}}), c = wave({{1, 100, 120}}), dead = wave({});
    const auto symCom = create<IMathSymCom>();
    PhaseValues positive, negative, zero, angles;
    const auto magnitudesWith = [&](Samples phaseC) {
        EXPECT_EQ(symCom->CalculateSeqComponent(a, b, phaseC, 0, 250, cycle), success);
        symCom->getZeroSeq(zero, angles);
        symCom->getNegSeq(negative, angles);
        symCom->getPosSeq(positive, angles);
        return std::array{positive[0], negative[1], zero[2]};
    };
    EXPECT_THAT(magnitudesWith(c), Pointwise(DoubleNear(1e-3), {70.711, 0.0, 0.0}));
    EXPECT_THAT(angles, Pointwise(DoubleNear(1e-6), {0.0, -120.0, 120.0}));
    EXPECT_THAT(magnitudesWith(dead), Pointwise(DoubleNear(1e-3), {47.140, 23.570, 23.570}));

    EXPECT_EQ(symCom->setPhaseSequence(IMathSymCom::sequenceACB), success);
    EXPECT_EQ(symCom->setPhaseSequence(2), refused);
    EXPECT_THAT(magnitudesWith(c), Pointwise(DoubleNear(1e-3), {0.0, 70.711, 0.0}));
    EXPECT_EQ(symCom->CalculateSeqComponent(a, b, c, 0, cycle - 1, cycle), refused);
}

} // namespace
} // namespace zek::calcbay
