// The direction in which a control runs.
#pragma once

namespace zek::YOrientation {

/// The position grows to the right.
inline constexpr int Horizontal = 0;
/// The position grows upward.
inline constexpr int Vertical = 1;

} // namespace zek::YOrientation
