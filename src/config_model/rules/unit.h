// The built-in units of measurement, and the types of input that each suits.
#pragma once

#include "config_model/rules/types_table.h"

#include <span>

namespace zek::voran {

struct cUnit {
    QStringView name;
    TypeFlags typeMask;

    /// In the order in which they are offered.
    static std::span<const cUnit> builtIn();
};

} // namespace zek::voran
