#include "plugins/config_editor/views/sections/section_rules.h"

#include "config_model/voran_cfg.h"

#include <algorithm>

namespace zek::cfgedit {

using namespace voran;

namespace {
constexpr int wattsRows = 8;
constexpr int captionWidth = 45;
} // namespace

QString wattsVarsUnit(int row, bool primary)
{
    if (row <= wattsRows)
        return primary ? "MW" : "W";
    return primary ? "MVAR" : "VAR";
}

std::array<int, 5> trendColumnWidths(int width)
{
    const int option = std::clamp((width - captionWidth) / 6, 55, 80);
    const int quantity = std::max((width - captionWidth - 2 * option) / 2, 100);
    const int last = std::max(width - captionWidth - 2 * option - quantity - 1, 100);
    return {captionWidth, quantity, option, last, option};
}

int freeSlots(const cVoranDspCfg& group, eVoranCfgClass functionClass)
{
    const CVoranCfg* configuration = group.GetParent();
    if (!configuration || !configuration->IsClassSupported(functionClass))
        return 0;
    const int count = std::max(group.GetDspFunctionCount(functionClass), 0);
    int used = 0;
    for (int index = 0; index < count; ++index)
        used += group.GetIndexedPhasorAddress(functionClass, index) != nullptr;
    return count - used;
}

} // namespace zek::cfgedit
