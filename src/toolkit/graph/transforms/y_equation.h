// A named computation that can be stored in an archive; subclasses supply the computation.
#pragma once

#include "toolkit/graph/transforms/y_data_transform.h"

namespace zek {

class YEquation : public YObject {
    Y_OBJECT(YEquation, YObject)

public:
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    virtual void applyEquation(const SampleArrays& /*inputs*/, SampleArrays& /*outputs*/, int /*first*/, int /*end*/) {}

    void copy(const YObject& other) override;
    /// The name is not stored.
    void Serialize(Archive& archive) override;

private:
    QString m_name = "YEquation";
};

} // namespace zek
