// The toolkit's palette, and the 0x00BBGGRR form in which colours are stored.
#pragma once

#include <QColor>

#include <cstdint>

namespace zek {

/// The stored form of an invalid `QColor`.
inline constexpr std::uint32_t noColorRef = 0xFFFFFFFF;

constexpr QColor fromColorRef(std::uint32_t stored)
{
    if (stored == noColorRef) {
        return {};
    }
    return {static_cast<int>(stored & 0xFF), static_cast<int>((stored >> 8) & 0xFF),
            static_cast<int>((stored >> 16) & 0xFF)};
}

inline std::uint32_t toColorRef(const QColor& color)
{
    if (!color.isValid()) {
        return noColorRef;
    }
    return static_cast<std::uint32_t>(color.red() | color.green() << 8 | color.blue() << 16);
}

/// Worksheets are pages that get printed, so they stay light whatever the desktop's theme.
namespace colors {
inline constexpr QColor black(0x00, 0x00, 0x00);
inline constexpr QColor white(0xFF, 0xFF, 0xFF);
inline constexpr QColor midGray(0x80, 0x80, 0x80);
inline constexpr QColor lightGray(0xC0, 0xC0, 0xC0);

inline constexpr QColor window = white;
inline constexpr QColor windowText(0x1F, 0x24, 0x2B);
inline constexpr QColor buttonFace(0xF3, 0xF4, 0xF6);
inline constexpr QColor buttonHighlight(0xDF, 0xE2, 0xE7);
inline constexpr QColor buttonShadow(0xB4, 0xBA, 0xC4);
inline constexpr QColor frame(0xD0, 0xD5, 0xDC);
inline constexpr QColor workspace(0xD9, 0xDC, 0xE1);
inline constexpr QColor accent(0x25, 0x6F, 0xD1);
inline constexpr QColor toolTipBackground(0xFF, 0xFE, 0xF2);
inline constexpr QColor toolTipText = windowText;
} // namespace colors

} // namespace zek
