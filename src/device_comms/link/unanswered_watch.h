// Tells whether a request went unanswered while the watch lived: the recorder may have carried it out all the same.
#pragma once

#include "console_framework/core/ied_def_data.h"
#include "device_comms/link/comm_base.h"

#include <QString>

#include <map>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace zek::linkwell {

/// A request that was refused was not carried out; one that got no answer may well have been.
class UnansweredWatch {
public:
    bool seen() const { return cCommBase::UnansweredCount() != m_before; }

private:
    int m_before = cCommBase::UnansweredCount();
};

/// Values kept in memory for one device of the device list, for as long as the program runs, one for each `part`;
/// a newer value replaces an older one. A device is its name (without regard to case) together with the way the list
/// reaches it: a device defined again under the same name for another address, or whose link was changed, may be
/// another recorder, and what was kept for the old definition is dropped when the new one asks for it.
template <typename Value>
class KeptForDevice {
public:
    static void keep(const keelson::sIEDDef& device, Value value, int part = 0)
    {
        store().insert_or_assign(keyOf(device, part), Entry{device, std::move(value)});
    }
    static std::optional<Value> take(const keelson::sIEDDef& device, int part = 0)
    {
        const auto found = store().find(keyOf(device, part));
        if (found == store().end())
            return std::nullopt;
        Entry entry = std::move(found->second);
        store().erase(found);
        if (!keelson::reachedAlike(entry.device, device))
            return std::nullopt;
        return std::move(entry.value);
    }

private:
    using Key = std::pair<QString, int>;
    struct Entry {
        keelson::sIEDDef device;
        Value value;
    };
    static Key keyOf(const keelson::sIEDDef& device, int part) { return {device.name.toCaseFolded(), part}; }
    static std::map<Key, Entry>& store()
    {
        static std::map<Key, Entry> kept;
        return kept;
    }
};

/// What a request that went unanswered was to change on a recorder, one for each recorder and kind (`Change`): the
/// window that sent it reads the recorder again after the next connect and tells the user whether the change is there.
template <typename Change>
using UnconfirmedChanges = KeptForDevice<Change>;

/// What the recorder, read again after the next connect, still holds of what an erase or a delete was to remove and
/// did not confirm: what it no longer holds was removed.
template <typename Item>
struct RemovalReadBack {
    std::vector<Item> gone;
    std::vector<Item> held;

    bool carriedOut() const { return held.empty(); }
    /// Some of it was removed, and some not.
    bool carriedOutInPart() const { return !gone.empty() && !held.empty(); }
    std::size_t asked() const { return gone.size() + held.size(); }
};

/// Sorts what was to be removed by whether the recorder still holds each (`holds`).
template <typename Items, typename Holds>
RemovalReadBack<std::ranges::range_value_t<Items>> readBack(const Items& asked, Holds holds)
{
    RemovalReadBack<std::ranges::range_value_t<Items>> found;
    for (const auto& item : asked)
        (holds(item) ? found.held : found.gone).push_back(item);
    return found;
}

/// How much of a change that the recorder did not confirm it was found to have carried out.
enum class Outcome { CarriedOut, CarriedOutInPart, NotCarriedOut };

template <typename Item>
Outcome outcomeOf(const RemovalReadBack<Item>& found)
{
    if (found.carriedOut())
        return Outcome::CarriedOut;
    return found.carriedOutInPart() ? Outcome::CarriedOutInPart : Outcome::NotCarriedOut;
}

/// The user's words for it: "The delete that the IED did not confirm before the link was lost was carried out: "
/// followed by `detail`; `cancelled`, when the user cancelled the wait and the link stayed.
inline QString unconfirmedOutcome(const QString& removal, Outcome outcome, const QString& detail,
                                  bool cancelled = false)
{
    constexpr const char* headings[] = {"carried out", "carried out in part", "not carried out"};
    return QString("The %1 that the IED did not confirm before %2 was %3: %4")
        .arg(removal, cancelled ? "the wait for it was cancelled" : "the link was lost",
             headings[static_cast<int>(outcome)], detail);
}

} // namespace zek::linkwell
