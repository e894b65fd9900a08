#include "toolkit/graph/data/y_record_producer.h"

#include "toolkit/graph/data/min_max_levels.h"
#include "toolkit/graph/data/sample_text.h"
#include "toolkit/graph/data/y_record_observer.h"

#include <algorithm>

namespace zek {

YRecordProducer::~YRecordProducer()
{
    // By index, because each observer takes itself off the list.
    for (int index = m_observers.size() - 1; index >= 0; --index) {
        if (YRecordObserver* observer = m_observers[index])
            observer->setProducer(nullptr);
    }
}

std::span<const double> YRecordProducer::samplesAt(const double* data) const
{
    const int count = getSampleCount();
    return data && count > 0 ? std::span(data, count) : std::span<const double>();
}

SampleArray YRecordProducer::getXSamples() const
{
    const SampleArray* shared = sharedXData();
    return shared ? *shared : SampleArray::copyOf(samplesAt(getXData()));
}

SampleArray YRecordProducer::getYSamples() const
{
    const SampleArray* shared = sharedYData();
    return shared ? *shared : SampleArray::copyOf(samplesAt(getYData()));
}

Interval YRecordProducer::getLimits() const
{
    const auto domain = samplesAt(getXData());
    return domain.empty() ? Interval{} : Interval{domain.front(), domain.back()};
}

Interval YRecordProducer::getValueExtents(int first, int count) const
{
    first = std::max(first, 0);
    const int rest = std::max(getSampleCount(), 0) - first;
    if (rest <= 0)
        return {};
    count = count > 0 ? std::min(count, rest) : rest;

    if (const SampleArray* shared = sharedYData())
        return shared->extremes(first, first + count);
    const double* values = getYData();
    return values ? MinMaxLevels::scan(std::span(values + first, count)) : Interval{};
}

Interval YRecordProducer::valueScan(int first, int count) const
{
    if (std::max(first, 0) >= getSampleCount() || (!sharedYData() && !getYData()))
        return {};
    return orScanStart(getValueExtents(first, count));
}

int YRecordProducer::findIndex(double x) const
{
    const auto domain = samplesAt(getXData());
    if (!std::isfinite(x) || domain.empty())
        return -1;
    if (x <= domain.front())
        return 0;
    if (!(x < domain.back()))
        return static_cast<int>(domain.size()) - 1;
    return std::max(static_cast<int>(std::ranges::lower_bound(domain, x) - domain.begin()) - 1, 0);
}

double YRecordProducer::getValueAt(int index) const
{
    if (index < 0 || index >= getSampleCount())
        return noValue;
    if (const SampleArray* shared = sharedYData())
        return shared->at(index);
    const double* values = getYData();
    return values ? values[index] : noValue;
}

double YRecordProducer::getValueAt(double x, bool interpolate) const
{
    const int index = findIndex(x);
    if (index < 0)
        return noValue;

    const double* domain = getXData();
    const double value = getValueAt(index);
    if (x == domain[index])
        return value;
    if (index == getSampleCount() - 1)
        return noValue;

    const double nextValue = getValueAt(index + 1);
    if (x == domain[index + 1])
        return nextValue;
    if (!interpolate)
        return value;
    return value + (x - domain[index]) / (domain[index + 1] - domain[index]) * (nextValue - value);
}

std::optional<QString> YRecordProducer::copyData(int first, int end) const
{
    if (end < 0 || end > getSampleCount())
        end = getSampleCount();
    const double* domain = getXData();
    if (first < 0 || end <= first || !domain || !getYData())
        return std::nullopt;

    QString text;
    for (int index = first; index < end; ++index) {
        appendSample(text, domain[index]);
        text += u',';
        appendSample(text, getValueAt(index));
        text += u'\n';
    }
    return text;
}

void YRecordProducer::addObserver(YRecordObserver* observer)
{
    if (observer)
        m_observers.mergeElement(observer);
}

void YRecordProducer::removeObserver(YRecordObserver* observer)
{
    m_observers.removeElement(observer);
}

YRecordObserver* YRecordProducer::findObserver(int id) const
{
    const auto found = std::ranges::find(m_observers, id, &YRecordObserver::getId);
    return found == m_observers.end() ? nullptr : *found;
}

void YRecordProducer::updateObservers(const YRecordObserver* except)
{
    for (YRecordObserver* observer : m_observers) {
        if (observer != except)
            observer->recordUpdate();
    }
}

void YRecordProducer::resetObservers()
{
    for (YRecordObserver* observer : m_observers)
        observer->recordReset();
}

void YRecordProducer::refreshObservers()
{
    for (const YRecordObserver* observer : m_observers)
        observer->recordRefresh();
}

} // namespace zek
