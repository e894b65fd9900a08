// Computations that turn sample arrays, or the curves between two markers, into new samples.
#pragma once

#include "toolkit/base/y_vector.h"
#include "toolkit/graph/data/y_record.h"

namespace zek {

class YCurve;

using SampleArrays = std::vector<SampleArray>;
using RecordList = std::vector<std::unique_ptr<YRecord>>;

/// The base computes nothing and answers false.
class YDataTransform {
public:
    explicit YDataTransform(QString name = "YDataTransform") : m_name(std::move(name)) {}
    virtual ~YDataTransform() = default;

    const QString& getName() const { return m_name; }

    /// Reads the first `count` samples of each input and appends its results to `outputs`. A transform of which only
    /// a part of the results is of use lowers `count`. False when the count is below 1 or an input is missing or short.
    virtual bool transform(const SampleArrays& inputs, SampleArrays& outputs, int& count);

private:
    QString m_name;
};

/// The analysis that a harmonic or phasor frame runs over its marker window.
class YDataTransformExt : public YDataTransform {
public:
    explicit YDataTransformExt(QString name = "YDataTransformExt") : YDataTransform(std::move(name)) {}

    using YDataTransform::transform;
    /// Appends one record for each curve, computed from its samples between x1 and x2. With `inBins` the domain of the
    /// results counts bins instead of frequency; with `perUnit` the magnitudes are relative to that of bin 1.
    virtual bool transform(const YVector<YCurve>& curves, RecordList& records, double x1, double x2, bool inBins,
                           bool perUnit);
    /// The same for the samples [first, end) of one record.
    virtual bool transform(YRecordProducer* source, YRecord& destination, int first, int end, bool inBins,
                           bool perUnit);

    /// Samples per domain unit; NaN when unknown.
    double getSampleRate() const { return m_sampleRate; }
    void setSampleRate(double rate) { m_sampleRate = rate; }

    /// Why the last transform left a curve without a result, for the frame's title; empty when nothing is to be said.
    const QString& remark() const { return m_remark; }

protected:
    void setRemark(QString remark) { m_remark = std::move(remark); }

private:
    double m_sampleRate = noValue;
    QString m_remark;
};

/// True when there are at least `arrays` inputs and each holds `count` samples, `count` being 1 or more.
bool hasSamples(const SampleArrays& inputs, std::size_t arrays, int count);

} // namespace zek
