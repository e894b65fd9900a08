// The scale through which a function's values are shown in primary units.
#pragma once

#include "config_model/functions/base/scale.h"

#include <optional>

namespace zek::voran {
class CFiler;
}

namespace zek::cfgedit {

/// An analog input's own scale, valid or not; the scale that any other function reports; nothing for other objects.
std::optional<voran::cScale> scaleOf(const voran::CFiler& model);

} // namespace zek::cfgedit
