#include "toolkit/base/values/y_bit_set.h"

#include "platform/core/archive.h"

namespace zek {

void YBitSet::writeObject(Archive& archive) const
{
    archive.write(m_bits);
}

void YBitSet::readObject(Archive& archive)
{
    archive.io(m_bits);
}

} // namespace zek
