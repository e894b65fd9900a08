#include "viewer/templates/graph_info.h"

#include "viewer/templates/archive_lists.h"

namespace zek::sarvex {

ZEK_DEFINE_CLASS(GraphInfo, 2, true);

void GraphInfo::Serialize(Archive& archive)
{
    const int schema = archive.objectSchema();

    archive.io(name, m_reserved1, kind);
    archive.ioAs<std::int32_t>(gridOn);
    archive.io(m_reserved2, m_reserved3);
    if (schema >= 1) {
        archive.ioAs<std::int32_t>(manualYRange);
        archive.io(yMin, yMax, m_reservedDouble1, xIntercept);
    }
    if (schema >= 2) {
        archive.io(meterFlags, m_reservedDouble2);
    }
    serializeList(archive, traces);
}

} // namespace zek::sarvex
