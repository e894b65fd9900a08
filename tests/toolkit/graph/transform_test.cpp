#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/transforms/nfft.h"
#include "toolkit/graph/transforms/y_transform.h"

#include <gtest/gtest.h>

namespace zek {
namespace {

constexpr double turn = 2 * std::numbers::pi;

TEST(Transforms, ScaleAddAndTurnPolar)
{
    int count = 2;
    SampleArrays out;
    ASSERT_TRUE(YTransform::Linear(2, 1).transform({SampleArray({1, 2, 9})}, out, count));
    ASSERT_TRUE(YTransform::Add().transform({SampleArray({1, 2}), SampleArray({10, 20})}, out, count));
    ASSERT_TRUE(PolarTransform().transform({SampleArray({0, -1}), SampleArray({1, 0})}, out, count));
    const std::vector<std::vector<double>> expected{{3, 5}, {11, 22}, {1, 1}, {90, 180}};
    EXPECT_TRUE(std::ranges::equal(out, expected, std::ranges::equal, &SampleArray::toVector));

    EXPECT_FALSE(YTransform::Add().transform({}, out, count));
    EXPECT_FALSE(PolarTransform().transform({SampleArray({1, 2}), SampleArray({1})}, out, count));
}

TEST(Fourier, AgreesWithTheDirectTransform)
{
    for (const std::size_t length : {0, 1, 2, 3, 5, 7, 8, 97, 256, 360, 375}) {
        FourierPlan::Sequence input;
        for (std::size_t k = 0; k < length; ++k)
            input.emplace_back(std::sin(k * k + 1.0), std::cos(3.0 * k));
        FourierPlan::Sequence output = input;
        FourierPlan(length).transform(output);

        for (std::size_t j = 0; j < length; ++j) {
            std::complex<double> sum;
            for (std::size_t k = 0; k < length; ++k)
                sum += input[k] * std::polar(1.0, turn * j * k / length);
            ASSERT_LT(std::abs(sum - output[j]), 1e-9) << length << " at " << j;
        }
    }
}

TEST(NFFT, RefusesALengthOfMoreThanElevenFactors)
{
    // 236196 is 4 times 3^10: the 4 that is left after the squares is one factor, so it has eleven.
    const std::pair<int, int> factorCounts[] = {{1, 0},       {4, 1},       {4801, 1},     {8192, 7},    {118098, 11},
                                                {236196, 11}, {157464, 12}, {1 << 22, 11}, {1 << 24, 12}};
    for (const auto& [length, factors] : factorCounts)
        EXPECT_EQ(mixedRadixFactorCount(length), factors) << length;

    NFFT fft;
    for (const int length : {157464, 118098, 236196}) {
        const SampleArray zeros{std::vector<double>(length)};
        SampleArrays spectrum;
        int count = length;
        testing::internal::CaptureStderr();
        const bool transformed = fft.transform({zeros, zeros}, spectrum, count);
        const std::string messages = testing::internal::GetCapturedStderr();
        if (length == 157464) {
            EXPECT_FALSE(transformed);
            EXPECT_TRUE(spectrum.empty());
            EXPECT_EQ(messages, "Error: fftradix() - exceeded number of factors\n"
                                "Error: fftradix() - insufficient memory.\n");
        } else {
            EXPECT_TRUE(transformed);
            EXPECT_EQ(count, length / 2);
            EXPECT_EQ(messages, "");
        }
    }
}

// The amplitudes are peak values: the window is as long as its samples, m steps and not m - 1, and the zero
// frequency has no mirrored bin to share its amplitude with.
TEST(NFFT, GivesAmplitudesAgainstFrequency)
{
    SampleArray times;
    SampleArray values;
    for (int index = 0; index <= 8; ++index) {
        times.append(index * 0.001);
        values.append(0.5 + std::sin(turn * index / 8));
    }
    YCurve curve;
    curve.setOwnSamples("A", times, values);
    curve.setScale(3);

    RecordList results;
    NFFT fft;
    fft.transform({&curve}, results, 0.0, 0.008, false, false);
    fft.transform({&curve}, results, 0.0, 0.008, true, true);
    fft.transform({&curve, nullptr}, results, 0.008, 0.0, false, false);
    ASSERT_EQ(results.size(), 3U);
    ASSERT_EQ(results[0]->getSampleCount(), 4);

    const std::array amplitudes{1.5, 3.0, 0.0, 0.0};
    for (int bin = 0; bin < 4; ++bin) {
        EXPECT_DOUBLE_EQ(results[0]->getDomainValue(bin), 125 * bin);
        EXPECT_NEAR(results[0]->getTrace(NFFT::Magnitude)->samples.at(bin), amplitudes[bin], 1e-12);
        EXPECT_EQ(results[1]->getDomainValue(bin), bin);
        EXPECT_NEAR(results[1]->getTrace(NFFT::Magnitude)->samples.at(bin), amplitudes[bin] / 3, 1e-12);
    }
    EXPECT_NEAR(results[0]->getTrace(NFFT::Phase)->samples.at(1), 90, 1e-9);
    EXPECT_TRUE(results[2]->isEmpty());
}

} // namespace
} // namespace zek
