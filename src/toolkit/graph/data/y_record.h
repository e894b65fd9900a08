// A record in memory: a domain and any number of traces, filled whole or sample by sample.
#pragma once

#include "toolkit/base/y_properties.h"
#include "toolkit/graph/data/y_record_observer.h"
#include "toolkit/graph/data/y_record_producer.h"

#include <cstdint>

namespace zek {

/// Filling tells no observer; that is left to the filler. An array taken from `getXData` or `getYData` keeps the
/// samples that it had. To fill in bulk, use `setData`, or assign to the `samples` of `domain` and of each trace.
class YRecord : public YRecordProducer, public YRecordConsumer {
    Y_OBJECT(YRecord, YRecordProducer)

public:
    /// One channel. Readers fill the fields directly.
    struct Trace {
        SampleArray samples;
        /// The owner; null for the domain.
        YRecord* record = nullptr;
        bool digital = false;
        QString name;
        QString phase;
        QString circuit;
        QString units;
        /// The sample that the next `commit` appends.
        double value = noValue;
        double scale = 1.0;
        double offset = 0.0;
        double skew = 0.0;
        double minimum = -std::numeric_limits<double>::infinity();
        double maximum = std::numeric_limits<double>::infinity();
        double primary = 1.0;
        double secondary = 1.0;
        int normalState = 0;
        YProperties properties;

        void commit() { samples.append(value); }
        Interval bounds() const { return {minimum, maximum}; }
        bool isBounded() const { return bounds().contains(value); }
        /// Of the finite values among `count` samples from `first`; a count below 1 means all the rest.
        double findMinValue(int first, int count) const;
        double findMaxValue(int first, int count) const;
        /// 0 when the span holds no sample.
        double getRMSValue(int first, int count) const;
    };

    /// A run of samples at a constant interval.
    struct SampleInfo {
        /// Samples per domain unit.
        double rate = 0.0;
        /// One past the run's last sample.
        int end = 0;
    };

    YRecord() = default;

    /// Shares the samples; the observers stay as they are.
    void copy(const YObject& other) override;

    /// Drops all samples and makes that many empty traces. Like `destroy`, it keeps the selected index.
    void create(int traceCount, int capacity = 0);
    void destroy();
    void ensureCapacity(int sampleCount);
    /// Appends the current value of the domain and of every trace.
    void commit();

    /// Replaces all samples, sharing the arrays.
    void setData(SampleArray x, std::vector<SampleArray> ys);
    /// Replaces all samples by copies of `count` values from each array.
    void setData(const double* x, const std::vector<const double*>& ys, int count);
    /// The same, committed sample by sample.
    void setData2(const double* x, const std::vector<const double*>& ys, int count);
    /// Replaces the record by columns of numbers, against the line number. False when the first line is empty.
    bool pasteRawData(const QString& text);

    QString getDevice() const override { return device; }
    QString getName() const override { return name; }
    QString getDescription() const { return description; }
    void setDescription(const QString& text) { description = text; }
    virtual double getScale() const { return scale; }
    virtual double getOffset() const { return offset; }
    void setProperty(const QString& key, const QString& value) { properties.addProperty(key, value); }
    QString getProperty(const QString& key) const { return properties.getProperty(key); }

    /// Hides the producer's operation, which answers -1 for a record too.
    virtual int getTraceCount() const { return static_cast<int>(m_traces.size()); }
    /// Null when there is no such trace.
    Trace* getTrace(int index);
    const Trace* getTrace(int index) const;
    QStringList getTraceNames() const override;
    /// The distinct beginnings of the trace names, each up to its first dot.
    QStringList getGroupNames() const;
    void selectTrace(int index) override { m_selectedTrace = index; }
    int getTraceIndex() const override { return m_selectedTrace; }
    QString getTraceName() const override;

    bool isEmpty() const { return getSampleCount() == 0; }
    int getSampleCount() const override { return getDomainSize(); }
    int getDomainSize() const { return domain.samples.size(); }
    double getDomainValue(int index) const { return domain.samples.at(index); }
    /// The value not yet committed.
    double getTraceValue(int trace) const;
    SampleArray getXData() const override { return domain.samples; }
    SampleArray getYData() const override;

    void setSource(const QString&) override {}
    void setDevice(const QString&) override {}
    void setName(const QString& text) override { name = text; }
    void setDomainValue(double value) override { domain.value = value; }
    void setTraceValue(int trace, double value) override;
    void setTraceName(int trace, const QString& text) override;

    /// A value was set since the last `commit`.
    bool isDatumChanged() const { return m_datumChanged; }
    void setDatumChanged(bool changed) { m_datumChanged = changed; }

    /// Applies the domain's scale and offset to its samples, or takes them off again.
    void setDomainReal();
    void setDomainRaw();

    /// Splits the domain into runs whose steps stay within the tolerance of their mean. Throws `YException` for fewer
    /// than two samples.
    void computeSamplingTable(double tolerance);
    void clearSamplingTable() { samplingTable.clear(); }
    int getSampleInfoCount() const { return static_cast<int>(samplingTable.size()); }
    const SampleInfo* getSampleInfo(int index) const;

    // What a reader knows of the record; it fills these directly.
    QString name;
    QString source;
    QString device;
    QString description;
    QString revision;
    /// Seconds since 1970.
    std::int64_t fileTime = 0;
    double scale = 1.0;
    double offset = 0.0;
    Trace domain;
    std::vector<SampleInfo> samplingTable;
    YProperties properties;

private:
    std::vector<Trace> m_traces;
    int m_selectedTrace = -1;
    bool m_datumChanged = true;
};

} // namespace zek
