#include "toolkit/graph/transforms/nfft.h"

#include "toolkit/graph/curves/y_curve.h"
#include "toolkit/graph/transforms/y_transform.h"

#include <cstdio>

namespace zek {

bool NFFT::transform(const SampleArrays& inputs, SampleArrays& outputs, int& count)
{
    if (!hasSamples(inputs, 2, count))
        return false;

    if (mixedRadixFactorCount(count) > mostFactors) {
        std::fputs("Error: fftradix() - exceeded number of factors\n", stderr);
        std::fputs("Error: fftradix() - insufficient memory.\n", stderr);
        return false;
    }

    FourierPlan::Sequence sequence(count);
    const auto realInput = inputs[0].toVector();
    const auto imaginaryInput = inputs[1].toVector();
    for (int index = 0; index < count; ++index)
        sequence[index] = {realInput[index], imaginaryInput[index]};

    if (m_plan.length() != sequence.size())
        m_plan = FourierPlan(sequence.size());
    m_plan.transform(sequence);

    std::vector<double> real(count);
    std::vector<double> imaginary(count);
    for (int bin = 0; bin < count; ++bin) {
        real[bin] = sequence[bin].real();
        imaginary[bin] = sequence[bin].imag();
    }
    outputs.emplace_back(frequencies(count));
    outputs.emplace_back(std::move(real));
    outputs.emplace_back(std::move(imaginary));
    count /= 2;
    return true;
}

std::vector<double> NFFT::frequencies(int count) const
{
    const double rate = getSampleRate();
    const bool hasRate = std::isfinite(rate) && rate >= 1.0;
    std::vector<double> result(count);
    for (int bin = 0; bin < count; ++bin) {
        const int signedBin = bin <= count / 2 ? bin : bin - count;
        result[bin] = hasRate ? rate * signedBin / count : bin;
    }
    return result;
}

bool NFFT::transform(const YVector<YCurve>& curves, RecordList& records, double x1, double x2, bool inBins,
                     bool perUnit)
{
    for (YCurve* curve : curves) {
        if (!curve)
            continue;
        auto spectrum = std::make_unique<YRecord>();
        if (const YRecordProducer* source = curve->getRecord())
            transform(*source, *spectrum, curve->findIndex(x1), curve->findIndex(x2), inBins, perUnit);
        records.push_back(std::move(spectrum));
    }
    return true;
}

bool NFFT::transform(const YRecordProducer& source, YRecord& destination, int first, int end, bool inBins, bool perUnit)
{
    const SampleArray domain = source.getXData();
    const SampleArray values = source.getYData();
    if (first < 0 || end <= first || end > source.getSampleCount() || domain.isEmpty() || values.isEmpty())
        return false;

    const int windowLength = end - first;
    const double step = windowLength > 1 ? domain.at(first + 1) - domain.at(first) : 0.0;
    setSampleRate(inBins || step == 0.0 ? noValue : 1.0 / step);

    std::vector<double> windowValues(windowLength, noValue);
    values.read(first, windowValues);
    const SampleArrays window{SampleArray(std::move(windowValues)), SampleArray(std::vector<double>(windowLength))};
    int binCount = windowLength;
    SampleArrays spectrum;
    if (!transform(window, spectrum, binCount))
        return false;

    destination.create(2, binCount);
    SampleArrays polar;
    if (!PolarTransform().transform({spectrum[1], spectrum[2]}, polar, binCount))
        return true;

    // Every frequency but 0 has half its amplitude in the mirrored bin.
    const auto amplitude = [&](int bin) { return polar[Magnitude].at(bin) * (bin == 0 ? 1.0 : 2.0) / windowLength; };
    const double reference = perUnit && amplitude(1) > 0.0 ? amplitude(1) : 1.0;
    for (int bin = 0; bin < binCount; ++bin) {
        destination.setDomainValue(spectrum[0].at(bin));
        destination.setTraceValue(Magnitude, amplitude(bin) / reference);
        destination.setTraceValue(Phase, polar[Phase].at(bin));
        destination.commit();
    }
    return true;
}

} // namespace zek
