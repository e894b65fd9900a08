#include "plugins/utilities/kept_edits.h"

#include <QHash>

namespace zek::toolhall {

namespace {

using Key = std::pair<QString, int>;

/// How the device list reaches the recorder.
struct Place {
    std::int16_t linkType = 0;
    std::uint32_t ipAddress = 0;
    QString phoneNumber;
    QString connectThrough;
    std::int16_t dialUpEntry = 0;

    explicit Place(const keelson::sIEDDef& device)
        : linkType(device.linkType), ipAddress(device.ipAddress), phoneNumber(device.phoneNumber),
          connectThrough(device.connectThrough.toCaseFolded()), dialUpEntry(device.dialUpEntry)
    {
    }
    bool operator==(const Place&) const = default;
};

struct Entry {
    Place place;
    KeptEdits edits;
};

QHash<Key, Entry>& store()
{
    static QHash<Key, Entry> kept;
    return kept;
}

Key keyOf(const keelson::sIEDDef& device, UtilityPage page)
{
    // Device names are compared as the device list does, without regard to case.
    return {device.name.toCaseFolded(), int(page)};
}

} // namespace

void cKeptEdits::keep(const keelson::sIEDDef& device, UtilityPage page, KeptEdits edits)
{
    store().insert(keyOf(device, page), {Place(device), std::move(edits)});
}

std::optional<KeptEdits> cKeptEdits::take(const keelson::sIEDDef& device, UtilityPage page)
{
    const auto found = store().find(keyOf(device, page));
    if (found == store().end())
        return std::nullopt;
    Entry entry = std::move(*found);
    store().erase(found);
    if (!(entry.place == Place(device)))
        return std::nullopt;
    return std::move(entry.edits);
}

} // namespace zek::toolhall
