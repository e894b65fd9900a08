#include "toolkit/base/y_object.h"

#include <cstdint>

namespace zek {

YObject& YObject::operator=(const YObject& other)
{
    copy(other);
    return *this;
}

void YObject::copy(const YObject& /*other*/) {}

std::unique_ptr<YObject> YObject::clone() const
{
    std::unique_ptr<YObject> object(static_cast<YObject*>(runtimeClass().create().release()));
    if (object)
        object->copy(*this);
    return object;
}

QString YObject::toString() const
{
    return getClassName() + '(' + paramString() + ')';
}

QString YObject::paramString() const
{
    return {};
}

int YObject::hashCode() const
{
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(this));
}

} // namespace zek
