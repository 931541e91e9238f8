// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blank template of the azimuthal map: the picture every rendering starts from.

#include "map/core/indexed_image.h"

namespace kartovia
{

// 600 x 600, standard palette: black, with a white disc of radius 300 centred on (300, 300)
// (pixel (x, y) is white when (x-300)^2 + (y-300)^2 <= 300^2) and a small grey "K" in the
// bottom-right corner, outside the disc.
IndexedImage MakeBlankTemplate();

} // namespace kartovia
