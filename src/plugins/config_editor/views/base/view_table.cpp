#include "plugins/config_editor/views/base/view_table.h"

#include <array>
#include <optional>

namespace zek::cfgedit {

namespace {
struct Table {
    std::array<std::optional<ViewEntry>, voran::classCount> byClass;
    std::optional<ViewEntry> generic;
};

Table& table()
{
    static Table views;
    return views;
}
} // namespace

void registerView(voran::eVoranCfgClass cfgClass, ViewEntry entry)
{
    if (cfgClass < 0 || cfgClass >= voran::classCount)
        return;
    auto& slot = table().byClass[std::size_t(cfgClass)];
    // An entry that makes nothing takes the class out of the table.
    if (entry.make && entry.isInstance)
        slot = std::move(entry);
    else
        slot.reset();
}

const ViewEntry* viewFor(voran::eVoranCfgClass cfgClass)
{
    if (cfgClass < 0 || cfgClass >= voran::classCount)
        return nullptr;
    const auto& entry = table().byClass[std::size_t(cfgClass)];
    return entry ? &*entry : nullptr;
}

const ViewEntry* tableView()
{
    return table().generic ? &*table().generic : nullptr;
}

void registerTableView(ViewEntry entry)
{
    table().generic = std::move(entry);
}

} // namespace zek::cfgedit
