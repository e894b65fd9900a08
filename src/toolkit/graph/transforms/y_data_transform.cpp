#include "toolkit/graph/transforms/y_data_transform.h"

#include <algorithm>

namespace zek {

bool YDataTransform::transform(const SampleArrays&, SampleArrays&, int&)
{
    return false;
}

bool YDataTransformExt::transform(const YVector<YCurve>&, RecordList&, double, double, bool, bool)
{
    return false;
}

bool YDataTransformExt::transform(YRecordProducer*, YRecord&, int, int, bool, bool)
{
    return false;
}

bool hasSamples(const SampleArrays& inputs, std::size_t arrays, int count)
{
    const auto isLongEnough = [count](const SampleArray& input) { return input.size() >= count; };
    return count >= 1 && inputs.size() >= arrays && std::ranges::all_of(inputs, isLongEnough);
}

} // namespace zek
