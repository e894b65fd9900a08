#include "plugins/utilities/kept_edits.h"

#include <QHash>

namespace zek::toolhall {

namespace {

using Key = std::pair<QString, int>;

QHash<Key, KeptEdits>& store()
{
    static QHash<Key, KeptEdits> kept;
    return kept;
}

Key keyOf(const QString& device, UtilityPage page)
{
    // Device names are compared as the device list does, without regard to case.
    return {device.toCaseFolded(), int(page)};
}

} // namespace

void cKeptEdits::keep(const QString& device, UtilityPage page, KeptEdits edits)
{
    store().insert(keyOf(device, page), std::move(edits));
}

std::optional<KeptEdits> cKeptEdits::take(const QString& device, UtilityPage page)
{
    const auto found = store().find(keyOf(device, page));
    if (found == store().end())
        return std::nullopt;
    KeptEdits edits = std::move(*found);
    store().erase(found);
    return edits;
}

} // namespace zek::toolhall
