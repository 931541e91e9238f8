// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/map_pictures.h"

#include "map/core/bmp.h"
#include "map/core/geo.h"
#include "map/core/palette.h"

#include <QFile>

namespace kartovia
{

// Loads the embedded world bitmap at its fixed size; a missing resource and a failed read each set
// their own error text and then share the plain picture below.
WorldPicture loadWorldPicture()
{
    WorldPicture world;
    if (QFile::exists(QString::fromLatin1(kWorldResource))) {
        BmpReadResult read =
            ReadBmpFile(QString::fromLatin1(kWorldResource), kWorldWidth, kWorldHeight);
        if (read.ok) {
            world.image = std::move(read.image);
            world.fromResource = true;
            return world;
        }
        world.error = read.error;
    } else {
        world.error = QStringLiteral("the world picture is not built into this program");
    }
    // Navy fills the whole image as a palette index, so the palette is assigned with it.
    world.image = IndexedImage(kWorldWidth, kWorldHeight, colour::Navy);
    world.image.palette = kStandardPalette;
    return world;
}

} // namespace kartovia
