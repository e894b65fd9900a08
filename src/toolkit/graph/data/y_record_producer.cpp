#include "toolkit/graph/data/y_record_producer.h"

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

Interval YRecordProducer::getLimits() const
{
    const SampleArray domain = getXData();
    const int count = std::min(domain.size(), std::max(getSampleCount(), 0));
    return count == 0 ? Interval{} : Interval{domain.at(0), domain.at(count - 1)};
}

Interval YRecordProducer::getValueExtents(int first, int count) const
{
    first = std::max(first, 0);
    const int rest = std::max(getSampleCount(), 0) - first;
    if (rest <= 0)
        return {};
    count = count > 0 ? std::min(count, rest) : rest;
    return getYData().extremes(first, first + count);
}

Interval YRecordProducer::valueScan(int first, int count) const
{
    if (std::max(first, 0) >= getSampleCount() || getYData().isEmpty())
        return {};
    return orScanStart(getValueExtents(first, count));
}

int YRecordProducer::findIndex(double x) const
{
    const SampleArray domain = getXData();
    const int count = std::min(domain.size(), std::max(getSampleCount(), 0));
    if (!std::isfinite(x) || count == 0)
        return -1;
    if (x <= domain.at(0))
        return 0;
    if (!(x < domain.at(count - 1)))
        return count - 1;
    // The first index whose value is not below x.
    int low = 0;
    for (int length = count; length > 0;) {
        const int half = length / 2;
        if (domain.at(low + half) < x) {
            low += half + 1;
            length -= half + 1;
        } else {
            length = half;
        }
    }
    return std::max(low - 1, 0);
}

double YRecordProducer::getValueAt(int index) const
{
    if (index < 0 || index >= getSampleCount())
        return noValue;
    return getYData().at(index);
}

double YRecordProducer::getValueAt(double x, bool interpolate) const
{
    const int index = findIndex(x);
    if (index < 0)
        return noValue;

    const SampleArray domain = getXData();
    const SampleArray values = getYData();
    const double value = values.at(index);
    if (x == domain.at(index))
        return value;
    if (index == getSampleCount() - 1)
        return noValue;

    const double nextValue = values.at(index + 1);
    if (x == domain.at(index + 1))
        return nextValue;
    if (!interpolate)
        return value;
    return value + (x - domain.at(index)) / (domain.at(index + 1) - domain.at(index)) * (nextValue - value);
}

std::optional<QString> YRecordProducer::copyData(int first, int end) const
{
    if (end < 0 || end > getSampleCount())
        end = getSampleCount();
    const SampleArray domain = getXData();
    const SampleArray values = getYData();
    if (first < 0 || end <= first || domain.isEmpty() || values.isEmpty())
        return std::nullopt;

    QString text;
    for (int index = first; index < end; ++index) {
        appendSample(text, domain.at(index));
        text += u',';
        appendSample(text, values.at(index));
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
