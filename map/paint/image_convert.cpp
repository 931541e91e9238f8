// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/paint/image_convert.h"

#include "map/core/bmp.h"

#include <cstring>
#include <limits>

namespace kartovia
{

QImage toQImage(const IndexedImage &image)
{
    QImage q(image.width, image.height, QImage::Format_Indexed8);
    if (q.isNull())
        return q;
    QList<QRgb> table;
    for (std::uint32_t rgb : image.palette)
        table.append(0xFF000000u | rgb);
    q.setColorTable(table);
    q.setDotsPerMeterX(kBmpPixelsPerMetre);
    q.setDotsPerMeterY(kBmpPixelsPerMetre);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(q.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width));
    return q;
}

std::uint8_t nearestPaletteIndex(std::uint32_t rgb, const std::array<std::uint32_t, 16> &palette)
{
    rgb &= 0xFFFFFF;
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t p = palette[i];
        const long dr = long((rgb >> 16) & 0xFF) - long((p >> 16) & 0xFF);
        const long dg = long((rgb >> 8) & 0xFF) - long((p >> 8) & 0xFF);
        const long db = long(rgb & 0xFF) - long(p & 0xFF);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

IndexedImage fromQImage(const QImage &image, const std::array<std::uint32_t, 16> &palette)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    IndexedImage out(rgb.width(), rgb.height());
    out.palette = palette;
    std::uint32_t lastRgb = 0;
    std::uint8_t lastIndex = nearestPaletteIndex(0, palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const std::uint32_t c = line[x] & 0xFFFFFF;
            if (c != lastRgb) {
                lastRgb = c;
                lastIndex = nearestPaletteIndex(c, palette);
            }
            out.set(x, y, lastIndex);
        }
    }
    return out;
}

} // namespace kartovia
