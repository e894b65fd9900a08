// The bits that a field's conversion reports, and that the editor gathers into its modified state.
#pragma once

#include <cstdint>

namespace zek::cfgedit {

using ChangeFlags = std::uint32_t;

namespace change {
inline constexpr ChangeFlags accepted = 0x001;      ///< else the caller shows the previous text again
inline constexpr ChangeFlags normalised = 0x002;    ///< the caller shows the text now in its string
inline constexpr ChangeFlags channel = 0x004;       ///< the function goes into its group's table again
inline constexpr ChangeFlags typeOrName = 0x008;    ///< the function is filed again under its element
inline constexpr ChangeFlags value = 0x010;         ///< the configuration is modified
inline constexpr ChangeFlags element = 0x020;       ///< the function moved to another element
inline constexpr ChangeFlags newElement = 0x040;    ///< an element was created for the function
inline constexpr ChangeFlags frequency = 0x080;     ///< the system frequency changed
inline constexpr ChangeFlags versionOrRate = 0x100; ///< the settings version or the sample rate changed
inline constexpr ChangeFlags notApplicable = 0x200; ///< shown greyed and read-only
inline constexpr ChangeFlags applicable = 0x400;    ///< editable, whatever its style says
inline constexpr ChangeFlags analogType = 0x800;    ///< lists that depend on an analog input's type are rebuilt

/// The changes that move a function in the trees.
inline constexpr ChangeFlags refiling = channel | typeOrName | element;
} // namespace change

} // namespace zek::cfgedit
