// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world picture of the generator window, from the resources.

#include "map/core/indexed_image.h"

#include <QString>

namespace kartovia
{

inline constexpr char kWorldResource[] = ":/kartovia/world.bmp";

struct WorldPicture {
    IndexedImage image;
    bool fromResource = false; // false: a plain stand-in, the resource is not linked in
    QString error;
};

// The world picture of the generator window. When the resource is missing or unreadable, a plain
// sea-blue stand-in of the right size keeps the program usable and `error` says why.
WorldPicture loadWorldPicture();

} // namespace kartovia
