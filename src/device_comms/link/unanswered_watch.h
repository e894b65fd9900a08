// Tells whether a request went unanswered while the watch lived: the recorder may have carried it out all the same.
#pragma once

#include "device_comms/link/comm_base.h"

#include <QHash>
#include <QString>

#include <optional>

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

} // namespace zek::linkwell
