#include "console/plug_ins.h"

namespace zek::bridgedeck {

std::vector<PlugInTemplate> installedPlugIns()
{
    return {};
}

} // namespace zek::bridgedeck
