#include "toolkit/base/y_serializable.h"

#include "platform/core/archive.h"

namespace zek {

void YSerializable::serialize(Archive& archive)
{
    if (archive.isStoring())
        writeObject(archive);
    else
        readObject(archive);
}

} // namespace zek
