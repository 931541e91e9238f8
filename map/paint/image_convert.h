// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Between the indexed pictures of the map engine and QImage.

#include "map/core/indexed_image.h"
#include "map/core/palette.h"

#include <QImage>

namespace kartovia
{

// Format_Indexed8 with the picture's 16-entry colour table (opaque) and kBmpPixelsPerMetre, so
// that Qt's BMP writer produces the same bytes as EncodeBmp16.
QImage toQImage(const IndexedImage &image);

// Every pixel to the index of its colour in `palette`: the first exact match, otherwise the
// nearest colour (squared RGB distance, the lower index on a tie). A null image gives an empty
// picture.
IndexedImage fromQImage(const QImage &image,
                        const std::array<std::uint32_t, 16> &palette = kStandardPalette);

// The index of `rgb` (0xRRGGBB) in `palette`, by the rule above.
std::uint8_t nearestPaletteIndex(std::uint32_t rgb, const std::array<std::uint32_t, 16> &palette);

} // namespace kartovia
