// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-colour Windows bitmap files: the world picture and the saved azimuthal maps.

#include "map/core/indexed_image.h"

#include <QByteArray>
#include <QString>

namespace kartovia
{

// Resolution stored in the header (96 dpi), the value Qt stores for a 96-dpi picture.
inline constexpr int kBmpPixelsPerMetre = 3780;

// The file of `image`: 14-byte file header, 40-byte information header, the 16-entry colour
// table, then 4 bits per pixel, uncompressed, bottom row first, rows padded to 4 bytes. A 600 x 600
// map gives 180118 bytes. The same bytes as Qt's BMP writer for a Format_Indexed8 picture with a
// 16-entry colour table and kBmpPixelsPerMetre.
QByteArray EncodeBmp16(const IndexedImage &image);

struct BmpReadResult {
    bool ok = false;
    IndexedImage image; // valid when ok
    QString error;      // why the bytes are not a usable picture, when !ok
    int fileError = 0;  // ReadBmpFile: the file itself could not be read (kv::FileReadResult)
};

// Reads an uncompressed 4-bit bitmap, or an 8-bit one that uses at most 16 colours (indices
// 16 and up are then renumbered in increasing order). Bottom-up and top-down files are accepted.
// With a required size (both > 0) a picture of another size is refused. Never reads outside
// `bytes`: truncated data, a wrong signature, other depths, compression, absurd dimensions and
// colour indices beyond the colour table are errors.
BmpReadResult DecodeBmp(const QByteArray &bytes, int requiredWidth = 0, int requiredHeight = 0);
// The largest file ReadBmpFile reads for a picture of that size (any size when 0).
qint64 MaxBmpFileSize(int width, int height);

// Reads a regular file of at most MaxBmpFileSize(requiredWidth, requiredHeight) bytes: a device,
// a FIFO or a longer file is refused without reading it whole (and without blocking).
BmpReadResult ReadBmpFile(const QString &path, int requiredWidth = 0, int requiredHeight = 0);

// Writes EncodeBmp16(image) to `path` through a temporary file beside it that is renamed over the
// target (kv::replaceFile), so a failure leaves no partial file and an existing file untouched.
// On failure `error` gets an English reason and `fileError` the errno.
bool WriteBmpFile(const QString &path, const IndexedImage &image, QString *error = nullptr,
                  int *fileError = nullptr);

} // namespace kartovia
