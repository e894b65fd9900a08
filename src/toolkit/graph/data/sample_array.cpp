#include "toolkit/graph/data/sample_array.h"

#include "toolkit/graph/data/min_max_levels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace zek {
namespace {

constexpr int bitsPerWord = 64;
/// Values converted at a time where a span is read in pieces.
constexpr int windowSize = 4096;

bool bitAt(std::span<const std::uint64_t> words, int index)
{
    return (words[index / bitsPerWord] >> (index % bitsPerWord) & 1) != 0;
}

/// The states of [first, end): whether any is 0 and whether any is 1.
Interval stateExtremes(std::span<const std::uint64_t> words, int first, int end)
{
    bool anyClear = false;
    bool anySet = false;
    for (int index = first; index < end && !(anyClear && anySet);) {
        const int bit = index % bitsPerWord;
        const int taken = std::min(bitsPerWord - bit, end - index);
        const std::uint64_t mask = (taken == bitsPerWord ? ~std::uint64_t(0) : (std::uint64_t(1) << taken) - 1) << bit;
        const std::uint64_t word = words[index / bitsPerWord] & mask;
        anySet |= word != 0;
        anyClear |= word != mask;
        index += taken;
    }
    return {anyClear ? 0.0 : 1.0, anySet ? 1.0 : 0.0};
}

} // namespace

bool CodeConversion::isMonotone() const
{
    const auto finiteAt = [this](int code) { return std::isfinite((code * scale + offset) * factor); };
    return std::isfinite(scale) && std::isfinite(offset) && std::isfinite(factor) &&
           finiteAt(std::numeric_limits<std::int16_t>::min()) && finiteAt(std::numeric_limits<std::int16_t>::max());
}

struct SampleArray::Storage {
    enum class Kind { Values, Codes, States, Steps };

    /// Arrays change only by growing, so the levels stay valid.
    Kind kind = Kind::Values;
    std::vector<double> values;
    std::vector<std::int16_t> codes;
    CodeConversion conversion;
    std::vector<std::uint64_t> states;
    /// Of the states or the steps.
    int count = 0;
    double origin = 0.0;
    double rate = 1.0;
    ValueLevels valueLevels;
    CodeLevels codeLevels;
    /// The least distance between neighbours of the first `stepsRead` samples, unscaled.
    double finestStep = INFINITY;
    int stepsRead = 0;
};

Interval SampleArray::View::operator()(const Interval& interval) const
{
    const double low = (*this)(interval.low);
    const double high = (*this)(interval.high);
    return low <= high ? Interval{low, high} : Interval{high, low};
}

SampleArray::SampleArray(std::vector<double> values) : m_storage(std::make_shared<Storage>())
{
    m_storage->values = std::move(values);
}

SampleArray SampleArray::copyOf(std::span<const double> values)
{
    return SampleArray(std::vector<double>(values.begin(), values.end()));
}

SampleArray SampleArray::ofCodes(std::vector<std::int16_t> codes, const CodeConversion& conversion)
{
    // A missing sample that stands for a number counts among the extremes, which the levels of codes cannot tell,
    // unless the code stands for the same number anyway.
    const bool missingCounts = std::isfinite(conversion.missingValue);
    CodeConversion kept = conversion;
    if (missingCounts)
        kept.missingCode = CodeConversion().missingCode;
    const double plainMissing = kept(std::int16_t(conversion.missingCode));
    const bool missingIsPlain = std::memcmp(&plainMissing, &conversion.missingValue, sizeof(double)) == 0;
    const auto hasMissing = [&] { return std::ranges::find(codes, conversion.missingCode) != codes.end(); };
    if (!kept.isMonotone() || (missingCounts && !missingIsPlain && hasMissing())) {
        std::vector<double> values(codes.size());
        std::ranges::transform(codes, values.begin(), conversion);
        return SampleArray(std::move(values));
    }
    SampleArray array;
    array.m_storage = std::make_shared<Storage>();
    array.m_storage->kind = Storage::Kind::Codes;
    array.m_storage->codes = std::move(codes);
    array.m_storage->conversion = kept;
    array.m_storage->codeLevels = CodeLevels(CountsPresent{kept.missingCode});
    return array;
}

SampleArray SampleArray::ofBits(std::vector<std::uint64_t> words, int count)
{
    count =
        std::clamp(count, 0, int(std::min<std::size_t>(words.size() * bitsPerWord, std::numeric_limits<int>::max())));
    SampleArray array;
    array.m_storage = std::make_shared<Storage>();
    array.m_storage->kind = Storage::Kind::States;
    array.m_storage->states = std::move(words);
    array.m_storage->count = count;
    return array;
}

SampleArray SampleArray::ofSteps(int count, double origin, double rate)
{
    SampleArray array;
    array.m_storage = std::make_shared<Storage>();
    array.m_storage->kind = Storage::Kind::Steps;
    array.m_storage->count = std::max(count, 0);
    array.m_storage->origin = origin;
    array.m_storage->rate = rate;
    return array;
}

SampleArray SampleArray::ofStates(std::span<const std::int16_t> codes)
{
    std::vector<std::uint64_t> words((codes.size() + bitsPerWord - 1) / bitsPerWord);
    for (std::size_t index = 0; index < codes.size(); ++index)
        words[index / bitsPerWord] |= std::uint64_t(codes[index] != 0) << (index % bitsPerWord);
    return ofBits(std::move(words), int(codes.size()));
}

bool SampleArray::holds(std::span<const double> values) const
{
    if (std::ssize(values) != size())
        return false;
    std::vector<double> window(std::min<std::size_t>(windowSize, values.size()));
    for (std::size_t index = 0; index < values.size(); index += window.size()) {
        const auto expected = values.subspan(index, std::min(window.size(), values.size() - index));
        read(int(index), window);
        if (std::memcmp(window.data(), expected.data(), expected.size_bytes()) != 0)
            return false;
    }
    return true;
}

int SampleArray::size() const
{
    if (!m_storage)
        return 0;
    switch (m_storage->kind) {
    case Storage::Kind::Codes:
        return int(m_storage->codes.size());
    case Storage::Kind::States:
    case Storage::Kind::Steps:
        return m_storage->count;
    case Storage::Kind::Values:
        break;
    }
    return int(m_storage->values.size());
}

double SampleArray::rawAt(int index) const
{
    switch (m_storage->kind) {
    case Storage::Kind::Codes:
        return m_storage->conversion(m_storage->codes[index]);
    case Storage::Kind::States:
        return bitAt(m_storage->states, index) ? 1.0 : 0.0;
    case Storage::Kind::Steps:
        // Counting on from -origin, the first step is -0 when the origin is 0.
        return (index == 0 ? -m_storage->origin : double(index) - m_storage->origin) / m_storage->rate;
    case Storage::Kind::Values:
        break;
    }
    return m_storage->values[index];
}

double SampleArray::at(int index) const
{
    if (index < 0 || index >= size())
        return noValue;
    return m_view.isIdentity() ? rawAt(index) : m_view(rawAt(index));
}

int SampleArray::read(int first, std::span<double> out) const
{
    first = std::max(first, 0);
    const int count = int(std::min<std::ptrdiff_t>(std::ssize(out), std::max(size() - first, 0)));
    if (count <= 0)
        return 0;
    const auto target = out.first(count);
    switch (m_storage->kind) {
    case Storage::Kind::Values:
        std::ranges::copy(std::span(m_storage->values).subspan(first, count), target.begin());
        break;
    case Storage::Kind::Codes:
        std::ranges::transform(std::span(m_storage->codes).subspan(first, count), target.begin(),
                               m_storage->conversion);
        break;
    case Storage::Kind::States:
        for (int i = 0; i < count; ++i)
            target[i] = bitAt(m_storage->states, first + i) ? 1.0 : 0.0;
        break;
    case Storage::Kind::Steps:
        for (int i = 0; i < count; ++i)
            target[i] = rawAt(first + i);
        break;
    }
    if (!m_view.isIdentity())
        std::ranges::transform(target, target.begin(), m_view);
    return count;
}

std::vector<double> SampleArray::toVector() const
{
    std::vector<double> values(size());
    read(0, values);
    return values;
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

Interval SampleArray::rawExtremes(int first, int end) const
{
    Storage& storage = *m_storage;
    const std::size_t length = end - first;
    switch (storage.kind) {
    case Storage::Kind::Values:
        if (length < 2 * ValueLevels::leafSize)
            return toInterval(storage.valueLevels.scan(std::span(storage.values).subspan(first, end - first)));
        storage.valueLevels.extend(storage.values);
        return toInterval(storage.valueLevels.extremes(storage.values, first, end));
    case Storage::Kind::Codes: {
        SampleRange<std::int16_t> codes;
        if (length < 2 * CodeLevels::leafSize) {
            codes = storage.codeLevels.scan(std::span(storage.codes).subspan(first, end - first));
        } else {
            storage.codeLevels.extend(storage.codes);
            codes = storage.codeLevels.extremes(storage.codes, first, end);
        }
        if (codes.isEmpty())
            return {};
        const double low = storage.conversion(codes.low);
        const double high = storage.conversion(codes.high);
        return low <= high ? Interval{low, high} : Interval{high, low};
    }
    case Storage::Kind::Steps:
        return {rawAt(first), rawAt(end - 1)};
    case Storage::Kind::States:
        break;
    }
    return stateExtremes(storage.states, first, end);
}

double SampleArray::finestStep() const
{
    const int count = size();
    if (count < 2)
        return noValue;
    Storage& storage = *m_storage;
    if (storage.kind == Storage::Kind::Steps) {
        storage.finestStep = 1 / storage.rate;
    } else {
        const bool isValues = storage.kind == Storage::Kind::Values;
        double previous = rawAt(std::max(storage.stepsRead, 1) - 1);
        for (int index = std::max(storage.stepsRead, 1); index < count; ++index) {
            const double value = isValues ? storage.values[std::size_t(index)] : rawAt(index);
            if (const double step = std::abs(value - previous); step > 0 && step < storage.finestStep)
                storage.finestStep = step;
            previous = value;
        }
    }
    storage.stepsRead = count;
    const double step = storage.finestStep * std::abs(m_view.scale);
    return std::isfinite(step) && step > 0 ? step : noValue;
}

Interval SampleArray::extremes(int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, size());
    if (first >= end)
        return {};
    const Interval raw = rawExtremes(first, end);
    if (m_view.isIdentity() || !raw.isFinite())
        return raw;
    if (const Interval viewed = m_view(raw); viewed.isFinite())
        return viewed;

    // The view takes some values beyond the doubles, or all of them to NaN: only a look at each value tells.
    SampleRange<double> seen;
    std::vector<double> window(std::min(windowSize, end - first));
    for (int index = first; index < end;) {
        const int count = read(index, std::span(window).first(std::min<std::size_t>(window.size(), end - index)));
        for (const double value : std::span(window).first(count)) {
            if (std::isfinite(value))
                seen.widen(value);
        }
        index += count;
    }
    return toInterval(seen);
}

SampleArray SampleArray::scaled(double scale, double offset) const
{
    if (isEmpty() || (scale == 1.0 && offset == 0.0))
        return *this;
    SampleArray result = m_view.isIdentity() ? *this : SampleArray(toVector());
    result.m_view = {scale, offset};
    return result;
}

std::size_t SampleArray::storedBytes() const
{
    if (!m_storage)
        return 0;
    const Storage& storage = *m_storage;
    return storage.values.capacity() * sizeof(double) + storage.codes.capacity() * sizeof(std::int16_t) +
           storage.states.capacity() * sizeof(std::uint64_t) + storage.valueLevels.bytes() + storage.codeLevels.bytes();
}

std::vector<double>& SampleArray::unsharedValues()
{
    if (!m_storage || m_storage.use_count() != 1 || m_storage->kind != Storage::Kind::Values || !m_view.isIdentity()) {
        *this = SampleArray(toVector());
    }
    return m_storage->values;
}

} // namespace zek
