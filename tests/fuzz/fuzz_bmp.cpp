// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap reader on arbitrary bytes: it must never read outside them, and a picture it
// accepts must survive being written and read again unchanged.

#include "map/core/bmp.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const kartovia::BmpReadResult read = kartovia::DecodeBmp(bytes);
    if (!read.ok)
        return 0;
    const kartovia::IndexedImage &image = read.image;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
        std::abort();
    for (const std::uint8_t index : image.pixels)
        if (index > 15)
            std::abort();
    const kartovia::BmpReadResult again = kartovia::DecodeBmp(kartovia::EncodeBmp16(image));
    if (!again.ok || !(again.image == image))
        std::abort();
    return 0;
}
