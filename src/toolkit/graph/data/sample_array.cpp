#include "toolkit/graph/data/sample_array.h"

#include "toolkit/graph/data/min_max_levels.h"

#include <algorithm>

namespace zek {

struct SampleArray::Storage {
    struct ScaledVersion {
        double scale;
        double offset;
        std::weak_ptr<Storage> storage;
    };

    /// Arrays change only by growing, so the levels stay valid and a scaled version is current while it is as long.
    std::vector<double> values;
    MinMaxLevels levels;
    std::vector<ScaledVersion> scaledVersions;
    /// Set on a scaled version, which its source may hand out again and which therefore never grows in place.
    bool isScaledVersion = false;
};

SampleArray::SampleArray(std::vector<double> values) : m_storage(std::make_shared<Storage>())
{
    m_storage->values = std::move(values);
}

SampleArray SampleArray::copyOf(std::span<const double> values)
{
    return SampleArray(std::vector<double>(values.begin(), values.end()));
}

std::span<const double> SampleArray::values() const
{
    return m_storage ? m_storage->values : std::span<const double>();
}

double SampleArray::at(int index) const
{
    return index >= 0 && index < size() ? m_storage->values[index] : noValue;
}

void SampleArray::append(double value)
{
    unsharedValues().push_back(value);
}

void SampleArray::reserve(int count)
{
    if (count > size())
        unsharedValues().reserve(count);
}

Interval SampleArray::extremes(int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, size());
    if (first >= end)
        return {};
    if (static_cast<std::size_t>(end - first) < 2 * MinMaxLevels::leafSize)
        return MinMaxLevels::scan(values().subspan(first, end - first));

    m_storage->levels.extend(values());
    return m_storage->levels.extremes(values(), first, end);
}

SampleArray SampleArray::scaled(double scale, double offset) const
{
    if (isEmpty() || (scale == 1.0 && offset == 0.0))
        return *this;

    auto& versions = m_storage->scaledVersions;
    std::erase_if(versions, [this](const Storage::ScaledVersion& version) {
        const auto storage = version.storage.lock();
        return !storage || storage->values.size() != values().size();
    });
    for (const auto& version : versions) {
        if (version.scale == scale && version.offset == offset) {
            SampleArray existing;
            existing.m_storage = version.storage.lock();
            return existing;
        }
    }

    std::vector<double> scaledValues(values().size());
    std::ranges::transform(values(), scaledValues.begin(), [=](double value) { return value * scale + offset; });
    SampleArray result(std::move(scaledValues));
    result.m_storage->isScaledVersion = true;
    versions.push_back({scale, offset, result.m_storage});
    return result;
}

std::vector<double>& SampleArray::unsharedValues()
{
    if (m_storage.use_count() != 1 || m_storage->isScaledVersion)
        *this = copyOf(values());
    return m_storage->values;
}

} // namespace zek
