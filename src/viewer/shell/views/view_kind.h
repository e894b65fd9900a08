// The kinds of graph view, by the numbers that template files store.
#pragma once

namespace zek::sarvex {

enum class ViewKind : int {
    None = -1,
    Timeline = 0,
    Harmonic = 1,
    Symcom = 2,
    Impedance = 3,
    Differential = 6,
    Trend = 7,
    Overlay = 8,
};

} // namespace zek::sarvex
