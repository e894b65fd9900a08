// The source of a curve's samples: a domain, traces of which one is selected, and the observers that watch them.
#pragma once

#include "toolkit/base/y_object.h"
#include "toolkit/base/y_vector.h"
#include "toolkit/graph/data/interval.h"
#include "toolkit/graph/data/sample_array.h"

#include <QStringList>

#include <optional>

namespace zek {

class YRecordObserver;

/// The extremes as a plain scan answers them: when no sample was finite, the scan's starting values, the largest
/// finite double as the minimum and the most negative one as the maximum.
inline Interval orScanStart(const Interval& extremes)
{
    if (std::isnan(extremes.low))
        return {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    return extremes;
}

/// The domain ascends. Indices and values that do not exist are answered with -1 and NaN.
class YRecordProducer : public YObject {
    Y_OBJECT(YRecordProducer, YObject)

public:
    YRecordProducer() = default;
    /// Detaches the observers, the last one first.
    ~YRecordProducer() override;

    virtual QString getSource() const { return {}; }
    virtual QString getDevice() const { return {}; }
    virtual QString getName() const { return {}; }
    virtual double getTriggerValue() const { return 0.0; }

    virtual QStringList getTraceNames() const { return {}; }
    virtual int getTraceCount() { return -1; }
    virtual void selectTrace(int /*index*/) {}
    virtual int getTraceIndex() const { return -1; }
    virtual QString getTraceName() const { return {}; }

    virtual int getSampleCount() const { return -1; }
    /// The domain samples; empty when there are none. Copying the array shares the samples, and the copy stays valid
    /// when the producer changes or goes. Values are read through it: `at`, `read` for a window, `extremes`.
    virtual SampleArray getXData() const { return {}; }
    /// The values of the selected trace, likewise.
    virtual SampleArray getYData() const { return {}; }

    /// The first and the last domain value.
    virtual Interval getLimits() const;
    /// The extremes of the finite values among `count` samples from `first`; a count below 1 means all the rest.
    Interval getValueExtents(int first = 0, int count = -1) const;
    /// Like `getValueExtents`, except that samples without a finite value give the largest finite double as the
    /// minimum and the most negative one as the maximum; NaN only when the span starts past the samples or there
    /// are no values.
    virtual double getMinValue(int first, int count) const { return valueScan(first, count).low; }
    virtual double getMaxValue(int first, int count) const { return valueScan(first, count).high; }

    /// The last sample strictly below x, also when x hits a sample; but 0 at or before the first sample and the last
    /// index at or after the last one.
    int findIndex(double x) const;
    double getValueAt(int index) const;
    /// The value of the sample at or before x, or of the line through its neighbours; NaN beyond the last sample.
    double getValueAt(double x, bool interpolate) const;

    /// One "x,y" line for each sample in [first, end); a negative end means all. Nothing when that span is empty.
    virtual std::optional<QString> copyData(int first, int end) const;

    virtual void addObserver(YRecordObserver* observer);
    virtual void removeObserver(YRecordObserver* observer);
    virtual int getObserverCount() const { return m_observers.size(); }
    virtual YRecordObserver* getObserver(int index) const { return m_observers[index]; }
    virtual YRecordObserver* findObserver(int id) const;
    virtual void updateObservers(const YRecordObserver* except = nullptr);
    virtual void resetObservers();
    virtual void refreshObservers();

private:
    Interval valueScan(int first, int count) const;

    YVector<YRecordObserver> m_observers;
};

} // namespace zek
