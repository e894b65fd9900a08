#include "toolkit/graph/data/y_record.h"

#include "toolkit/base/values/y_double.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/graph/data/sample_text.h"

#include <algorithm>
#include <numeric>

namespace zek {
namespace {

/// NaN when the span starts past the samples; a span without a finite sample gives the scan's starting values.
Interval extremesOf(const SampleArray& samples, int first, int count)
{
    first = std::max(first, 0);
    const int rest = samples.size() - first;
    if (rest <= 0)
        return {};
    return orScanStart(samples.extremes(first, first + (count > 0 ? std::min(count, rest) : rest)));
}

} // namespace

double YRecord::Trace::findMinValue(int first, int count) const
{
    return extremesOf(samples, first, count).low;
}

double YRecord::Trace::findMaxValue(int first, int count) const
{
    return extremesOf(samples, first, count).high;
}

double YRecord::Trace::getRMSValue(int first, int count) const
{
    first = std::max(first, 0);
    count = std::min(count, samples.size() - first);
    if (count <= 0)
        return 0.0;
    std::vector<double> window(count);
    samples.read(first, window);
    return std::sqrt(std::inner_product(window.begin(), window.end(), window.begin(), 0.0) / count);
}

void YRecord::copy(const YObject& other)
{
    const auto* record = dynamic_cast<const YRecord*>(&other);
    if (!record || record == this)
        return;

    name = record->name;
    source = record->source;
    device = record->device;
    description = record->description;
    revision = record->revision;
    fileTime = record->fileTime;
    scale = record->scale;
    offset = record->offset;
    domain = record->domain;
    samplingTable = record->samplingTable;
    properties = record->properties;
    m_selectedTrace = record->m_selectedTrace;
    m_datumChanged = record->m_datumChanged;
    m_traces = record->m_traces;
    for (Trace& trace : m_traces)
        trace.record = this;
}

void YRecord::create(int traceCount, int capacity)
{
    destroy();
    m_traces.resize(std::max(traceCount, 0));
    for (Trace& trace : m_traces) {
        trace.record = this;
        trace.samples.reserve(capacity);
    }
}

void YRecord::destroy()
{
    domain.samples.clear();
    m_traces.clear();
}

void YRecord::ensureCapacity(int sampleCount)
{
    domain.samples.reserve(sampleCount);
    for (Trace& trace : m_traces)
        trace.samples.reserve(sampleCount);
}

void YRecord::commit()
{
    domain.commit();
    for (Trace& trace : m_traces)
        trace.commit();
    m_datumChanged = false;
}

void YRecord::setData(SampleArray x, std::vector<SampleArray> ys)
{
    create(static_cast<int>(ys.size()));
    domain.samples = std::move(x);
    for (std::size_t trace = 0; trace < ys.size(); ++trace)
        m_traces[trace].samples = std::move(ys[trace]);
}

void YRecord::setData(const double* x, const std::vector<const double*>& ys, int count)
{
    const auto copied = [count](const double* data) {
        return data && count > 0 ? SampleArray::copyOf(std::span(data, count)) : SampleArray();
    };
    std::vector<SampleArray> traces;
    std::ranges::transform(ys, std::back_inserter(traces), copied);
    setData(copied(x), std::move(traces));
}

void YRecord::setData2(const double* x, const std::vector<const double*>& ys, int count)
{
    create(static_cast<int>(ys.size()));
    for (int sample = 0; x && sample < count; ++sample) {
        setDomainValue(x[sample]);
        for (int trace = 0; trace < getTraceCount(); ++trace)
            setTraceValue(trace, ys[trace] ? ys[trace][sample] : noValue);
        commit();
    }
}

bool YRecord::pasteRawData(const QString& text)
{
    const std::vector<QStringList> rows = splitSampleRows(text);
    if (rows.empty())
        return false;

    create(static_cast<int>(rows.front().size()));
    description = "Untitled - Clipboard record -";
    name = "- Untitled -";
    for (const QStringList& fields : rows) {
        int trace = 0;
        for (const QString& field : fields) {
            const double value = YDouble::valueOf(field);
            if (std::isfinite(value) && trace < getTraceCount()) {
                setTraceValue(trace, value);
                setTraceName(trace, QString("Curve %1").arg(trace + 1));
                ++trace;
            }
        }
        setDomainValue(getDomainSize());
        commit();
    }
    return true;
}

YRecord::Trace* YRecord::getTrace(int index)
{
    return index >= 0 && index < getTraceCount() ? &m_traces[index] : nullptr;
}

const YRecord::Trace* YRecord::getTrace(int index) const
{
    return index >= 0 && index < getTraceCount() ? &m_traces[index] : nullptr;
}

QStringList YRecord::getTraceNames() const
{
    QStringList names;
    for (const Trace& trace : m_traces)
        names.append(trace.name);
    return names;
}

QStringList YRecord::getGroupNames() const
{
    QStringList groups;
    for (const Trace& trace : m_traces) {
        const QString group = trace.name.section(u'.', 0, 0);
        if (!groups.contains(group, Qt::CaseInsensitive))
            groups.append(group);
    }
    return groups;
}

QString YRecord::getTraceName() const
{
    const Trace* trace = getTrace(m_selectedTrace);
    return trace ? trace->name : QString();
}

double YRecord::getTraceValue(int trace) const
{
    const Trace* found = getTrace(trace);
    return found ? found->value : noValue;
}

SampleArray YRecord::getYData() const
{
    const Trace* trace = getTrace(m_selectedTrace);
    return trace ? trace->samples : SampleArray();
}

void YRecord::setTraceValue(int trace, double value)
{
    if (Trace* found = getTrace(trace))
        found->value = value;
    m_datumChanged = true;
}

void YRecord::setTraceName(int trace, const QString& text)
{
    if (Trace* found = getTrace(trace))
        found->name = text;
}

void YRecord::setDomainReal()
{
    domain.samples = domain.samples.scaled(domain.scale, domain.offset);
}

void YRecord::setDomainRaw()
{
    if (!(domain.scale > 0.0))
        return;
    std::vector<double> raw;
    raw.reserve(getDomainSize());
    for (const double x : domain.samples.toVector())
        raw.push_back((x - domain.offset) / domain.scale);
    domain.samples = SampleArray(std::move(raw));
}

void YRecord::computeSamplingTable(double tolerance)
{
    const int count = getSampleCount();
    if (count < 2)
        throw YException(getClassName(), "There must be at least two samples!");
    tolerance = std::fmax(tolerance, 0.0);

    const std::vector<double> x = getXData().toVector();
    clearSamplingTable();
    // A run's rate comes from its mean step as last computed, so it includes the step that ended the run; the next
    // run starts at the last sample of this one.
    for (int i = 1; i < count;) {
        const double start = x[i - 1];
        double mean = 0.0;
        for (int steps = 1; i < count; ++steps) {
            mean = (x[i] - start) / steps;
            if (std::abs(x[i] - x[i - 1] - mean) > tolerance)
                break;
            ++i;
        }
        samplingTable.push_back({1.0 / mean, i});
    }
}

const YRecord::SampleInfo* YRecord::getSampleInfo(int index) const
{
    return index >= 0 && index < getSampleInfoCount() ? &samplingTable[index] : nullptr;
}

} // namespace zek
