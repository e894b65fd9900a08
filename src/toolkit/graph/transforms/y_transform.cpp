#include "toolkit/graph/transforms/y_transform.h"

namespace zek {

void YTransform::Linear::set(double scale, double offset)
{
    m_scale = scale;
    m_offset = offset;
}

bool YTransform::Linear::transform(const SampleArrays& inputs, SampleArrays& outputs, int& count)
{
    if (!hasSamples(inputs, 0, count))
        return false;
    for (const SampleArray& input : inputs) {
        std::vector<double> first(input.size() == count ? 0 : count);
        input.read(0, first);
        const SampleArray used = input.size() == count ? input : SampleArray(std::move(first));
        outputs.push_back(used.scaled(m_scale, m_offset));
    }
    return true;
}

bool YTransform::Linear::doTransform(YRecordProducer& source, int trace, YRecord& destination)
{
    source.selectTrace(trace);
    int count = source.getSampleCount();
    SampleArrays results;
    if (!transform({source.getYData()}, results, count))
        return false;
    destination.setData(source.getXData(), std::move(results));
    return true;
}

bool YTransform::Add::transform(const SampleArrays& inputs, SampleArrays& outputs, int& count)
{
    if (!hasSamples(inputs, 1, count))
        return false;
    std::vector<double> sums(count);
    for (const SampleArray& input : inputs)
        std::ranges::transform(sums, input.toVector(), sums.begin(), std::plus());
    outputs.emplace_back(std::move(sums));
    return true;
}

bool PolarTransform::transform(const SampleArrays& inputs, SampleArrays& outputs, int& count)
{
    if (!hasSamples(inputs, 2, count))
        return false;
    const auto real = inputs[0].toVector();
    const auto imaginary = inputs[1].toVector();
    std::vector<double> magnitudes(count);
    std::vector<double> phases(count);
    for (int index = 0; index < count; ++index) {
        magnitudes[index] = std::hypot(real[index], imaginary[index]);
        phases[index] = std::atan2(imaginary[index], real[index]) * 180.0 / PI;
    }
    outputs.emplace_back(std::move(magnitudes));
    outputs.emplace_back(std::move(phases));
    return true;
}

} // namespace zek
