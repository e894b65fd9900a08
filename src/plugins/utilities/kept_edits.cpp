#include "plugins/utilities/kept_edits.h"

#include "device_comms/link/unanswered_watch.h"

namespace zek::toolhall {

void cKeptEdits::keep(const keelson::sIEDDef& device, UtilityPage page, KeptEdits edits)
{
    linkwell::KeptForDevice<KeptEdits>::keep(device, std::move(edits), int(page));
}

std::optional<KeptEdits> cKeptEdits::take(const keelson::sIEDDef& device, UtilityPage page)
{
    return linkwell::KeptForDevice<KeptEdits>::take(device, int(page));
}

} // namespace zek::toolhall
