// The other members of a cooperative group, whose parts of a record are merged with the master's.
#pragma once

#include "console_framework/core/ied_def_data.h"
#include "plugins/record_list/record_key.h"

#include <map>
#include <optional>
#include <set>

namespace zek::stackroom {

/// Member numbers, 2 to 4; the master is member 1.
using Members = std::set<int>;

struct Combination {
    /// Those whose channels are in the combined record.
    Members merged;
    /// Why others were left out, one line each. A member that could not be reached has none.
    QString reasons;
};

class CooperativeGroup {
public:
    /// A device that is no cooperative group has no members.
    explicit CooperativeGroup(const keelson::sIEDDef& device);

    Members members() const;

    /// Fetches the members' parts and replaces the master's file at `path` with the combined record. On a failure,
    /// which it reports, that file stays as it was. No member's file is left behind either way.
    std::optional<Combination> Combine(const cRcdTime& key, const QString& path) const;
    /// Asks these members to erase the record. Gives those that did not answer, or whose wait was cancelled once the
    /// request had gone out: they may have erased it. A refusal is the member's own, as before.
    Members DeleteCombined(const cRcdTime& key, const Members& members) const;

private:
    std::map<int, QString> m_addresses;
    QString m_recordsFolder;
};

} // namespace zek::stackroom
