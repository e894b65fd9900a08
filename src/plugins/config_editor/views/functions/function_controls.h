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

/// The logic schematic's bound fields.
namespace logic {
constexpr int inputs[5] = {1387, 1389, 1390, 1391, 1392};
/// One an input, from this number on.
constexpr int firstInversion = 1483;
/// One a gate, from this number on.
constexpr int firstOperation = 1451;
constexpr int assertDelay = 1349;
constexpr int deassertDelay = 1401;
} // namespace logic

namespace summation {
constexpr int type = 1016;
constexpr int unit = 1358;
constexpr int rateOfChangeInterval = 1113;
constexpr int scale = 1359;
/// For each of the three inputs: the input, its scale factor and its angle offset.
constexpr int inputs[3][3] = {{1014, 1013, 1015}, {1017, 1111, 1112}, {1020, 1019, 1021}};
} // namespace summation

namespace sequence {
constexpr int type = 1177;
constexpr int unit = 1360;
constexpr int rateOfChangeInterval = 1091;
constexpr int scale = 1361;
constexpr int phaseA = 1079;
constexpr int phaseB = 1080;
constexpr int phaseC = 1081;
} // namespace sequence

namespace impedance {
constexpr int voltageInput = 1034;
constexpr int currentInput = 1035;
constexpr int scale = 1011;
constexpr int rateOfChangeInterval = 1231;
constexpr int circleRadius = 1014;
constexpr int minimumChange = 1015;
constexpr int maximumChange = 1016;
constexpr int circleRadiusUnit = 1427;
constexpr int minimumChangeUnit = 1428;
constexpr int maximumChangeUnit = 1429;
constexpr int delay = 1020;
} // namespace impedance

namespace watts_vars {
constexpr int voltageInput = 1058;
constexpr int currentInput = 1059;
constexpr int scale = 1011;
constexpr int watts1Interval = 1380;
constexpr int watts2Interval = 1259;
constexpr int varsInterval = 1260;
} // namespace watts_vars

namespace frequency {
constexpr int source = 1298;
constexpr int rateOfChangeInterval = 1299;
} // namespace frequency

namespace fault_locator {
constexpr int trigger = 1430;
/// Phases A, B and C from this number on.
constexpr int firstVoltage = 1407;
constexpr int firstCurrent = 1410;
constexpr int r1 = 1349;
constexpr int x1 = 1350;
constexpr int r0 = 1351;
constexpr int x0 = 1352;
constexpr int x1Unit = 1427;
constexpr int x0Unit = 1428;
constexpr int length = 1413;
constexpr int lengthUnit = 1414;
} // namespace fault_locator

namespace power_factor {
constexpr int input = 1510;
constexpr int scale = 1011;
constexpr int minimumVA = 1509;
constexpr int minimumVAUnit = 1511;
} // namespace power_factor

} // namespace zek::cfgedit::controls
