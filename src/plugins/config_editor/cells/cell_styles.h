// The named cell styles of the editor's grids, which every binding names and one styles map holds.
#pragma once

namespace zek {
class GridStyles;
}

namespace zek::cfgedit::style {

inline constexpr char VoranBase[] = "VoranBase";
inline constexpr char ABPriSpin[] = "ABPriSpin";
inline constexpr char ABPriCombo[] = "ABPriCombo";
inline constexpr char ABPriSpinDisabled[] = "ABPriSpinDisabled";
inline constexpr char ABAlmSpin[] = "ABAlmSpin";
inline constexpr char ABAlmCombo[] = "ABAlmCombo";
inline constexpr char ABAlmComboDisabled[] = "ABAlmComboDisabled";
inline constexpr char ReadOnly[] = "ReadOnly";
inline constexpr char AnaType[] = "AnaType";
inline constexpr char GridDefault[] = "GridDefault";
inline constexpr char ComboBox[] = "ComboBox";
inline constexpr char EditBox[] = "EditBox";
inline constexpr char ROCInterval[] = "ROCInterval";
inline constexpr char HarmChoices[] = "HarmChoices";
inline constexpr char Float[] = "Float";
inline constexpr char FloatDisabled[] = "FloatDisabled";
inline constexpr char DefDelay[] = "DefDelay";
inline constexpr char DefDelayDisabled[] = "DefDelayDisabled";
inline constexpr char TrueFalse[] = "TrueFalse";
inline constexpr char TrueFalseDisabled[] = "TrueFalseDisabled";
inline constexpr char Notify[] = "Notify";
inline constexpr char SumOAngle[] = "SumOAngle";
inline constexpr char SumType[] = "SumType";
inline constexpr char SumInputPhasor[] = "SumInputPhasor";
inline constexpr char DigitalState[] = "DigitalState";
inline constexpr char TrendComboBox[] = "TrendComboBox";

/// Empties the map and registers every style above, editable as at `settingsVersion`.
void registerCellStyles(GridStyles& styles, int settingsVersion);
/// The version rules: Notify from version 3, SumOAngle and TrendComboBox from version 4.
void applySettingsVersion(GridStyles& styles, int settingsVersion);
/// Recolours the base of every editable cell: the window's colours, or grey while the editor is locked.
void enableBase(GridStyles& styles, bool enabled);

} // namespace zek::cfgedit::style
