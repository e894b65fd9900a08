// The sample-by-sample transforms: scale and offset, sum, and rectangular to polar form.
#pragma once

#include "toolkit/graph/transforms/y_data_transform.h"

#include <numbers>

namespace zek {

namespace YTransform {

/// One output for each input: the sample times the scale, plus the offset.
class Linear : public YDataTransform {
public:
    explicit Linear(double scale = 1.0, double offset = 0.0) : m_scale(scale), m_offset(offset) {}

    void set(double scale, double offset);
    bool transform(const SampleArrays& inputs, SampleArrays& outputs, int& count) override;
    /// Selects the trace on the source and makes its transform the only trace of the destination.
    bool doTransform(YRecordProducer& source, int trace, YRecord& destination);

private:
    double m_scale;
    double m_offset;
};

/// One output: the sum of all inputs.
class Add : public YDataTransform {
public:
    bool transform(const SampleArrays& inputs, SampleArrays& outputs, int& count) override;
};

} // namespace YTransform

/// From real and imaginary parts to magnitudes and phases in degrees, -180 to 180.
class PolarTransform {
public:
    static constexpr double PI = std::numbers::pi;

    virtual ~PolarTransform() = default;
    virtual bool transform(const SampleArrays& inputs, SampleArrays& outputs, int& count);
};

} // namespace zek
