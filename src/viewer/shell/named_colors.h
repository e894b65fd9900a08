// The colours that the user can give a phase.
#pragma once

#include <QColor>

#include <array>

namespace zek::sarvex {

struct NamedColor {
    const char* name;
    QColor color;
};

inline constexpr std::array<NamedColor, 19> namedColors{{
    {"Black", {0, 0, 0}},         {"Maroon", {128, 0, 0}},    {"Green", {0, 128, 0}},  {"Olive", {128, 128, 0}},
    {"Navy", {0, 0, 128}},        {"Purple", {128, 0, 128}},  {"Teal", {0, 128, 128}}, {"Grey", {160, 160, 164}},
    {"Silver", {192, 192, 192}},  {"Red", {255, 0, 0}},       {"Lime", {0, 255, 0}},   {"Yellow", {255, 255, 0}},
    {"Blue", {0, 0, 255}},        {"Fushcia", {255, 0, 255}}, {"Aqua", {0, 255, 255}}, {"Jade", {192, 220, 192}},
    {"SkyBlue", {166, 202, 240}}, {"Orange", {255, 128, 64}}, {"Brown", {160, 68, 0}},
}};

/// The registry keeps a colour as its place in the table, from 1. The last colour has no such number.
inline constexpr int lastStoredColorIndex = 18;

} // namespace zek::sarvex
