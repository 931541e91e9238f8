// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard 16-colour Windows palette, in its usual index order. The world picture, the
// template and every saved map use it; the overlays are pure red, the template black and white.

#include <array>
#include <cstdint>

namespace kartovia
{

namespace colour
{
inline constexpr std::uint8_t Black = 0;
inline constexpr std::uint8_t Maroon = 1;
inline constexpr std::uint8_t Green = 2;
inline constexpr std::uint8_t Olive = 3;
inline constexpr std::uint8_t Navy = 4;
inline constexpr std::uint8_t Purple = 5;
inline constexpr std::uint8_t Teal = 6;
inline constexpr std::uint8_t Silver = 7;
inline constexpr std::uint8_t Grey = 8;
inline constexpr std::uint8_t Red = 9;
inline constexpr std::uint8_t Lime = 10;
inline constexpr std::uint8_t Yellow = 11;
inline constexpr std::uint8_t Blue = 12;
inline constexpr std::uint8_t Fuchsia = 13;
inline constexpr std::uint8_t Aqua = 14;
inline constexpr std::uint8_t White = 15;
} // namespace colour

// 0xRRGGBB for each index above.
inline constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

} // namespace kartovia
