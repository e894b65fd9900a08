// Stand-ins until the binding tables and the cell styles are linked in; their own definitions replace these.
#include "plugins/config_editor/cells/cell_styles.h"
#include "plugins/config_editor/tables/binding_tables.h"

namespace zek::cfgedit {

[[gnu::weak]] void fillGridSections(GridSections& /*sections*/, int /*systemFrequency*/) {}
[[gnu::weak]] void setSystemFrequency(GridSections& /*sections*/, int /*systemFrequency*/) {}
[[gnu::weak]] cGridSection* findGridSection(const GridSections& sections, voran::eVoranCfgClass modelClass)
{
    return modelClass >= 0 && modelClass < voran::classCount ? sections[std::size_t(modelClass)].get() : nullptr;
}

namespace style {
[[gnu::weak]] void registerCellStyles(GridStyles& /*styles*/, int /*settingsVersion*/) {}
[[gnu::weak]] void applySettingsVersion(GridStyles& /*styles*/, int /*settingsVersion*/) {}
[[gnu::weak]] void enableBase(GridStyles& /*styles*/, bool /*enabled*/) {}
} // namespace style

} // namespace zek::cfgedit
