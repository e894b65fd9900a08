// The flags of a cell binding, the bits its conversions report, and the texts that stand for no value.
#pragma once

namespace zek::cfgedit {

/// What `SetText` and `Refresh` report, and what `GetText` adds to its state word.
enum CellResult : unsigned {
    Accepted = 0x001,
    Normalised = 0x002,     ///< The caller shows the text now held in its string.
    ChannelChanged = 0x004, ///< The function goes into its channel group's table again.
    NameChanged = 0x008,    ///< Type or description: the function is filed again under its element.
    Changed = 0x010,        ///< The model value changed: linked cells refresh, the configuration is modified.
    ElementChanged = 0x020, ///< The function goes under the element that its reference now names.
    ElementCreated = 0x040, ///< The name matched no element, so a new one was made.
    FrequencyChanged = 0x080,
    VersionChanged = 0x100, ///< The settings version or the sample rate.
    NotApplicable = 0x200,  ///< Shown empty, grey and read-only; input is refused.
    Applicable = 0x400,     ///< Editable even where the style is read-only.
    TypeChanged = 0x800,    ///< An analog input's type: its module, unit and scale lists are rebuilt.
};

/// The flag word of a binding.
enum CellFlag : unsigned {
    GridBlock = 0x01,       ///< This cell and all after it form the grid block of a form.
    EndsGroup = 0x02,       ///< Closes the header group and the printed table block.
    StartsPrimary = 0x04,   ///< A scaled value first shown in primary units.
    PrintBlock = 0x08,      ///< Begins a table block of the printed listing.
    AcInputsOnly = 0x10,    ///< Applies only to AC voltage and current inputs.
    AcVoltagesOnly = 0x20,  ///< Applies only to AC voltage inputs, from settings version 4.
    SummationsOnly = 0x40,  ///< Applies only to summation types, from settings version 4.
    ReadOnlyCell = 0x80,    ///< Accepts any text and stores nothing.
    RestrictedInput = 0x100 ///< A fault locator's current input.
};

/// How the base conversion reads and writes the member.
enum CellValueType : int {
    GE_TYPE_NONE = 0, ///< The cell converts by itself.
    GE_TYPE_BOOL = 1,
    GE_TYPE_INT = 2,
    GE_TYPE_FLOAT = 3,
    GE_TYPE_STRING = 4,
    GE_TYPE_BYTE = 5,
    GE_TYPE_NEGFLOAT = 6, ///< Stored as minus its absolute value.
    GE_TYPE_UINT = 7,
};

/// Units in which a scaled value is shown.
enum UnitsMode : int { SecondaryUnits = 0, PrimaryUnits = 1 };

namespace cell_text {
inline constexpr char unassigned[] = "<unassigned>";
inline constexpr char undefined[] = "<undefined>";
inline constexpr char noContact[] = "--";
} // namespace cell_text

/// The column caption of unit cells; negative, so they take no column of their own in a grid of objects.
inline constexpr int unitCaption = -12006;
/// The column caption of cells that only forms show.
inline constexpr int formOnlyCaption = -1;

} // namespace zek::cfgedit
