// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/png_writer.h"

#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <vector>
#include <zlib.h>

namespace kartovia
{

namespace
{

// Encodes a picture as a PNG, row by row. writeQuickPng sends the signature, then the header, an
// optional resolution, the compressed pixels and the end mark through chunk, which adds a
// big-endian length and a CRC over type and data but not the length. They share the ok flag: after
// the first short write it stays false and later chunks write nothing. Compressed data leaves in
// pieces of at most 256 KiB, so the whole encoded picture is not held here.
void chunk(QIODevice &device, const char type[4], const unsigned char *data, size_t size, bool &ok)
{
    unsigned char head[8];
    qToBigEndian<quint32>(quint32(size), head);
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size)
        crc = crc32(crc, data, uInt(size));
    unsigned char tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    ok = ok && device.write(reinterpret_cast<const char *>(head), 8) == 8;
    ok = ok && (size == 0 ||
                device.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    ok = ok && device.write(reinterpret_cast<const char *>(tail), 4) == 4;
}

} // namespace

bool writeQuickPng(const QImage &source, QIODevice &device, int dpi)
{
    // The row loop reads scan lines as QRgb, which fits both of these 32-bit formats; others are
    // converted first.
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    bool ok = device.write("\x89PNG\r\n\x1a\n", 8) == 8;

    unsigned char header[13];
    qToBigEndian<quint32>(quint32(width), header);
    qToBigEndian<quint32>(quint32(height), header + 4);
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering, one filter byte per row
    header[12] = 0; // no interlace
    chunk(device, "IHDR", header, sizeof header, ok);
    if (dpi > 0) {
        // Pixels per metre, the same both ways.
        unsigned char physical[9];
        const quint32 perMetre = quint32(std::lround(dpi / 0.0254));
        qToBigEndian<quint32>(perMetre, physical);
        qToBigEndian<quint32>(perMetre, physical + 4);
        physical[8] = 1; // unit: metre
        chunk(device, "pHYs", physical, sizeof physical, ok);
    }

    z_stream z{};
    // Z_RLE looks only for runs of one repeated byte, which suits the zeros that filtering leaves
    // where rows match.
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return false;
    const size_t rowBytes = size_t(width) * 3 + 1;
    std::vector<unsigned char> row(rowBytes), previous(rowBytes, 0), current(rowBytes);
    std::vector<unsigned char> out(1 << 18);
    for (int y = 0; y < height && ok; ++y) {
        const QRgb *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            current[1 + 3 * x] = qRed(pixels[x]);
            current[2 + 3 * x] = qGreen(pixels[x]);
            current[3 + 3 * x] = qBlue(pixels[x]);
        }
        // Filter "Up": most of a map repeats the row above.
        row[0] = 2;
        // Differences wrap modulo 256: 10 below 250 is stored as 16. The first row is taken
        // against zeros.
        for (size_t i = 1; i < rowBytes; ++i)
            row[i] = static_cast<unsigned char>(current[i] - previous[i]);
        // The next row needs the unfiltered values of this one.
        std::swap(previous, current);

        z.next_in = row.data();
        z.avail_in = uInt(rowBytes);
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean more is waiting, so deflate is called again until it
        // leaves room.
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            const size_t produced = out.size() - z.avail_out;
            if (produced)
                chunk(device, "IDAT", out.data(), produced, ok);
        } while (z.avail_out == 0 && ok);
    }
    deflateEnd(&z);
    chunk(device, "IEND", nullptr, 0, ok);
    return ok;
}

} // namespace kartovia
