#include "map/app/map_pictures.h"

#include "map/core/bmp.h"
#include "map/core/geo.h"
#include "map/core/palette.h"

#include <QFile>

namespace kartovia {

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
    world.image = IndexedImage(kWorldWidth, kWorldHeight, colour::Navy);
    world.image.palette = kStandardPalette;
    return world;
}

QImage toQImage(const IndexedImage &image)
{
    QImage out(image.width, image.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (std::uint32_t rgb : image.palette)
        table.append(0xFF000000u | rgb);
    out.setColorTable(table);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.data() + static_cast<std::size_t>(y) * image.width, image.width,
                    out.scanLine(y));
    return out;
}

} // namespace kartovia
