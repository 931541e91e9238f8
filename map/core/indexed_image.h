// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of palette indices, as the world picture and the azimuthal map are held in memory.

#include <array>
#include <cstdint>
#include <vector>

namespace kartovia
{

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;        // row-major, width * height palette indices (0..15)
    std::array<std::uint32_t, 16> palette{}; // 0xRRGGBB per index

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint8_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill)
    {
    }

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, std::uint8_t index)
    {
        pixels[static_cast<std::size_t>(y) * width + x] = index;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    bool operator==(const IndexedImage &) const = default;
};

} // namespace kartovia
