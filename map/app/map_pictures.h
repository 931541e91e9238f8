#pragma once
// The pictures of Kartovia's windows: the world picture from the resources and the conversion of
// the 16-colour pictures for display.

#include "map/core/indexed_image.h"

#include <QImage>
#include <QString>

namespace kartovia {

inline constexpr char kWorldResource[] = ":/kartovia/world.bmp";

struct WorldPicture {
    IndexedImage image;
    bool fromResource = false; // false: a plain stand-in, the resource is not linked in
    QString error;
};

// The world picture of the generator window. When the resource is missing or unreadable, a plain
// sea-blue stand-in of the right size keeps the program usable and `error` says why.
WorldPicture loadWorldPicture();

// The picture as shown on screen.
QImage toQImage(const IndexedImage &image);

} // namespace kartovia
