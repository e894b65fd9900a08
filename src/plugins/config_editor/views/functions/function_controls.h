// The numbers of the controls of the function views, one set a view: the view's binding table names them, and the
// view makes a control of each.
#pragma once

namespace zek::cfgedit::controls {

/// What every function form has.
namespace function {
constexpr int element = 1009;
constexpr int description = 1005;
constexpr int channel = 1010;
} // namespace function

namespace analog {
constexpr int type = 1168;
constexpr int module = 1287;
constexpr int scale = 1356;
constexpr int primaryUnit = 1069;
constexpr int secondaryUnit = 1536;
constexpr int angleOffset = 1297;
constexpr int rateOfChangeInterval = 1070;
constexpr int harmonicNumber = 1072;
constexpr int nominalValue = 1501;
constexpr int nominalUnit = 1502;
} // namespace analog

namespace digital {
constexpr int delay = 1040;
} // namespace digital

} // namespace zek::cfgedit::controls
