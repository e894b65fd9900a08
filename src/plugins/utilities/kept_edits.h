// What the user had typed on a settings page when the link was lost: it outlives the page, which the lost link
// closes, until the page has read the recorder again and the user has seen the two side by side.
#pragma once

#include "console_framework/core/ied_def_data.h"
#include "plugins/utilities/utility_tabs.h"

#include <QString>

#include <any>
#include <optional>
#include <vector>

namespace zek::toolhall {

struct KeptEdits {
    /// The page's settings block, as typed.
    std::any edits;
    /// Which fields of the block the user had changed, in the order of its fields; only these come back.
    std::vector<bool> fields;
    /// A save of them went unanswered: the recorder may or may not have taken them.
    bool unconfirmed = false;
};

/// One set for each device and page, kept as `linkwell::KeptForDevice` keeps values: for that name and address only.
class cKeptEdits {
public:
    static void keep(const keelson::sIEDDef& device, UtilityPage page, KeptEdits edits);
    static std::optional<KeptEdits> take(const keelson::sIEDDef& device, UtilityPage page);
};

} // namespace zek::toolhall
