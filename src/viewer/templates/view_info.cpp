#include "viewer/templates/view_info.h"

#include "viewer/templates/archive_lists.h"

namespace zek::sarvex {

namespace {

void serializeOrder(Archive& archive, TitleOrder& order)
{
    std::vector<std::pair<std::uint32_t, int>> entries(order.begin(), order.end());
    entries.resize(archive.ioCount(entries.size(), sizeof(std::uint32_t) + sizeof(std::int32_t)));
    for (auto& [field, position] : entries) {
        archive.io(field, position);
    }
    order = TitleOrder(entries.begin(), entries.end());
}

} // namespace

ZEK_DEFINE_CLASS(ViewInfo, 2, true);

void ViewInfo::Serialize(Archive& archive)
{
    const int schema = archive.objectSchema();

    archive.io(tabName, frameTitle, tabIndex);
    archive.ioAs<std::int32_t>(canvasState);
    archive.ioAs<std::int32_t>(markersShown);
    archive.io(markerX, markerO, xMin, xMax, m_reserved1, m_reserved2, viewKind, m_reservedPair);
    archive.ioAs<std::int32_t>(active);
    if (schema >= 1) {
        archive.io(rangeA, rangeB);
    }
    if (schema >= 2) {
        archive.io(viewTitleOptions, graphTitleOptions);
        archive.ioAs<std::int32_t>(triggerShown);
        archive.io(leftMargin);
        archive.ioAs<std::int32_t>(titleFromFields);
        archive.io(titleText);
        serializeOrder(archive, graphTitleOrder);
        serializeOrder(archive, viewTitleOrder);
    }
    serializeList(archive, graphs);
}

void ViewInfo::RemoveAll()
{
    rangeA.clear();
    rangeB.clear();
    graphs.clear();
}

} // namespace zek::sarvex
