#include "toolkit/graph/transforms/y_equation.h"

namespace zek {

void YEquation::copy(const YObject& other)
{
    YObject::copy(other);
    if (const auto* equation = dynamic_cast<const YEquation*>(&other))
        m_name = equation->m_name;
}

void YEquation::Serialize(Archive& archive)
{
    YObject::Serialize(archive);
    archive.ioSchema(1);
}

} // namespace zek
