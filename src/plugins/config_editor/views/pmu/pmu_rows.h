// What a PMU phasor row stores: the input it reports, its type, its units and its scales.
#pragma once

#include "config_model/voran_cfg.h"

#include <QString>
#include <QStringList>

namespace zek::cfgedit {

inline constexpr char unassignedText[] = "<unassigned>";
inline constexpr int phasorNameLength = 16;
inline constexpr int pmuHeaderLength = 80;
inline constexpr int pmuRows = voran::CPMU::perGroup;

/// The function a PMU or CDR row names in channel group 1; null for an empty or absent place.
voran::CPhasor* rowInput(const voran::CVoranCfg& configuration, int inputIndex, int inputType);
/// "Line1:Va", with ":V1" and the like after a sequence component; empty for an empty or absent place.
QString rowInputName(const voran::CVoranCfg& configuration, int inputIndex, int inputType);
/// The label of a sequence function's component: the type description and ":V1", ":I0" ...
QString sequenceComponentLabel(const voran::CPhasor& function, int inputType);
/// What the row's text says the function reports: 0 analog input, 4 summation, 1 to 3 sequence components; -1 else.
int phasorInputType(const voran::CPhasor& function, const QString& rowText);
/// 1 for current types, 0 for voltage types, -1 otherwise.
int phasorUnits(const voran::CPhasor& function);

struct PhasorScales {
    int pdcScale = 1;
    float scale = 1;
};
/// From the function's scale; 1 and 1.0 when it has no valid scale or gives a PDC scale of 0.
PhasorScales phasorScales(const voran::CPhasor* function);
/// A reported name is at most 16 characters.
QString phasorName(const QString& text);
/// The frames a second that a PMU may report at a system frequency.
QStringList pmuRateChoices(int systemFrequency);

/// Makes a row report the function, as the row's text names it. Nothing changes when the row's text names no
/// phasor of the function.
bool assignPhasor(voran::CPMU& row, const voran::CPhasor& function, const QString& rowText);

} // namespace zek::cfgedit
