// Tells whether a request went unanswered while the watch lived: the recorder may have carried it out all the same.
#pragma once

#include "device_comms/link/comm_base.h"

#include <QHash>
#include <QString>

#include <optional>
#include <ranges>
#include <vector>

namespace zek::linkwell {

/// A request that was refused was not carried out; one that got no answer may well have been.
class UnansweredWatch {
public:
    bool seen() const { return cCommBase::UnansweredCount() != m_before; }

private:
    int m_before = cCommBase::UnansweredCount();
};

/// What a request that went unanswered was to change on a recorder, one for each recorder (named without regard to
/// case) and kind (`Change`), kept in memory for as long as the program runs: the window that sent it reads the
/// recorder again after the next connect and tells the user whether the change is there.
template <typename Change>
class UnconfirmedChanges {
public:
    static void keep(const QString& device, Change change) { store().insert(device.toCaseFolded(), std::move(change)); }
    static std::optional<Change> take(const QString& device)
    {
        const auto found = store().find(device.toCaseFolded());
        if (found == store().end())
            return std::nullopt;
        Change change = std::move(*found);
        store().erase(found);
        return change;
    }

private:
    static QHash<QString, Change>& store()
    {
        static QHash<QString, Change> changes;
        return changes;
    }
};

/// What the recorder, read again after the next connect, still holds of what an erase or a delete was to remove and
/// did not confirm: what it no longer holds was removed.
template <typename Item>
struct RemovalReadBack {
    std::vector<Item> gone;
    std::vector<Item> held;

    bool carriedOut() const { return held.empty(); }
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

/// The user's words for it: "The delete that the IED did not confirm before the link was lost was carried out: "
/// followed by `detail`.
inline QString unconfirmedOutcome(const QString& removal, bool carriedOut, const QString& detail)
{
    return QString("The %1 that the IED did not confirm before the link was lost was %2: %3")
        .arg(removal, carriedOut ? "carried out" : "not carried out", detail);
}

} // namespace zek::linkwell
