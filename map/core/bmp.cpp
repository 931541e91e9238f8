// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/bmp.h"

#include "common/file_io.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace kartovia
{

namespace
{

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kMaxDimension = 32768;

std::size_t strideOf(int width, int bits)
{
    return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

void put16(QByteArray &b, std::uint16_t v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}

void put32(QByteArray &b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Little-endian reads from a byte view; the caller has checked the bounds.
std::uint32_t get16(const unsigned char *p)
{
    return p[0] | (p[1] << 8);
}

std::uint32_t get32(const unsigned char *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

BmpReadResult failure(const QString &why)
{
    BmpReadResult r;
    r.error = why;
    return r;
}

} // namespace

QByteArray EncodeBmp16(const IndexedImage &image)
{
    const std::size_t stride = strideOf(image.width, 4);
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride * image.height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 16 * 4;

    QByteArray b;
    b.reserve(static_cast<qsizetype>(offset + pixelBytes));
    b.append("BM", 2);
    put32(b, offset + pixelBytes);
    put32(b, 0); // reserved
    put32(b, offset);

    put32(b, kInfoHeaderSize);
    put32(b, static_cast<std::uint32_t>(image.width));
    put32(b, static_cast<std::uint32_t>(image.height));
    put16(b, 1); // planes
    put16(b, 4); // bits per pixel
    put32(b, 0); // uncompressed
    put32(b, pixelBytes);
    put32(b, kBmpPixelsPerMetre);
    put32(b, kBmpPixelsPerMetre);
    put32(b, 16); // colours used
    put32(b, 16); // colours important

    for (std::uint32_t rgb : image.palette) {
        b.append(static_cast<char>(rgb & 0xFF));
        b.append(static_cast<char>((rgb >> 8) & 0xFF));
        b.append(static_cast<char>((rgb >> 16) & 0xFF));
        b.append('\0');
    }

    QByteArray row(static_cast<qsizetype>(stride), '\0');
    for (int y = image.height - 1; y >= 0; --y) {
        row.fill('\0');
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = image.at(x, y) & 0x0F;
            char &byte = row[x / 2];
            byte = static_cast<char>(byte | (x % 2 == 0 ? index << 4 : index));
        }
        b.append(row);
    }
    return b;
}

BmpReadResult DecodeBmp(const QByteArray &bytes, int requiredWidth, int requiredHeight)
{
    const qsizetype size = bytes.size();
    if (size < kFileHeaderSize + 4)
        return failure(QStringLiteral("file too short for a bitmap header"));
    // The fixed part of the headers, copied so that short files read as zeros beyond their end.
    std::array<unsigned char, kFileHeaderSize + kInfoHeaderSize> head{};
    std::memcpy(head.data(), bytes.constData(),
                static_cast<std::size_t>(std::min<qsizetype>(size, head.size())));
    if (head[0] != 'B' || head[1] != 'M')
        return failure(QStringLiteral("not a bitmap file (no \"BM\" signature)"));
    const std::uint32_t dataOffset = get32(&head[10]);
    const std::uint32_t headerSize = get32(&head[kFileHeaderSize]);
    if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
        headerSize != 124)
        return failure(QStringLiteral("unsupported bitmap header (%1 bytes)").arg(headerSize));
    if (size < kFileHeaderSize + static_cast<qsizetype>(headerSize))
        return failure(QStringLiteral("file truncated in the bitmap header"));

    const auto width = static_cast<std::int32_t>(get32(&head[18]));
    const auto rawHeight = static_cast<std::int32_t>(get32(&head[22]));
    const std::uint32_t planes = get16(&head[26]);
    const std::uint32_t bits = get16(&head[28]);
    const std::uint32_t compression = get32(&head[30]);
    const std::uint32_t coloursUsed = get32(&head[46]);

    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        return failure(
            QStringLiteral("invalid bitmap dimensions %1 x %2").arg(width).arg(rawHeight));
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    if (width > kMaxDimension || height > kMaxDimension)
        return failure(
            QStringLiteral("bitmap dimensions %1 x %2 too large").arg(width).arg(height));
    if (planes != 1)
        return failure(QStringLiteral("invalid bitmap (%1 planes)").arg(planes));
    if (bits != 4 && bits != 8)
        return failure(QStringLiteral("not a 16-colour bitmap (%1 bits per pixel)").arg(bits));
    if (compression != 0)
        return failure(QStringLiteral("compressed bitmaps are not supported"));
    if (requiredWidth > 0 && requiredHeight > 0 &&
        (width != requiredWidth || height != requiredHeight))
        return failure(QStringLiteral("picture is %1 x %2 pixels, expected %3 x %4")
                           .arg(width)
                           .arg(height)
                           .arg(requiredWidth)
                           .arg(requiredHeight));

    const std::uint32_t tableMax = 1u << bits;
    const std::uint32_t tableSize = coloursUsed == 0 ? tableMax : coloursUsed;
    if (tableSize > tableMax)
        return failure(QStringLiteral("colour table of %1 entries for %2 bits per pixel")
                           .arg(tableSize)
                           .arg(bits));
    const qsizetype tableAt = kFileHeaderSize + static_cast<qsizetype>(headerSize);
    if (size < tableAt + static_cast<qsizetype>(tableSize) * 4)
        return failure(QStringLiteral("file truncated in the colour table"));

    const std::size_t stride = strideOf(width, static_cast<int>(bits));
    if (dataOffset < tableAt ||
        static_cast<std::uint64_t>(dataOffset) + static_cast<std::uint64_t>(stride) * height >
            static_cast<std::uint64_t>(size))
        return failure(QStringLiteral("file truncated in the pixel data"));

    const auto *base = reinterpret_cast<const unsigned char *>(bytes.constData());
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < tableSize; ++i) {
        const qsizetype at = tableAt + static_cast<qsizetype>(i) * 4;
        table[i] = get32(base + at) & 0xFFFFFF; // B, G, R, reserved -> 0xRRGGBB
    }

    BmpReadResult r;
    r.image = IndexedImage(width, height);
    const unsigned char *data = base + dataOffset;
    std::array<bool, 256> used{};
    for (int row = 0; row < height; ++row) {
        const unsigned char *line = data + stride * row;
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const unsigned index =
                bits == 4 ? (x % 2 == 0 ? line[x / 2] >> 4 : line[x / 2] & 0x0F) : line[x];
            if (index >= tableSize)
                return failure(
                    QStringLiteral("colour index %1 beyond the colour table of %2 entries")
                        .arg(index)
                        .arg(tableSize));
            used[index] = true;
            r.image.set(x, y, static_cast<std::uint8_t>(index));
        }
    }

    if (std::find(used.begin() + 16, used.end(), true) == used.end()) {
        std::copy_n(table.begin(), 16, r.image.palette.begin());
    } else {
        // An 8-bit file with high indices: renumber the colours it uses, if they fit in 16.
        std::array<std::uint8_t, 256> renumber{};
        int next = 0;
        for (int i = 0; i < 256; ++i) {
            if (!used[i])
                continue;
            if (next == 16)
                return failure(QStringLiteral("picture uses more than 16 colours"));
            renumber[i] = static_cast<std::uint8_t>(next);
            r.image.palette[next++] = table[i];
        }
        for (std::uint8_t &p : r.image.pixels)
            p = renumber[p];
    }
    r.ok = true;
    return r;
}

qint64 MaxBmpFileSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return static_cast<qint64>(kMaxDimension) * kMaxDimension + 4096;
    // The largest header, a full 8-bit colour table and 8-bit rows.
    return kFileHeaderSize + 124 + 256 * 4 +
           static_cast<qint64>(strideOf(width, 8)) * static_cast<qint64>(height);
}

BmpReadResult ReadBmpFile(const QString &path, int requiredWidth, int requiredHeight)
{
    const kv::FileReadResult file =
        kv::readRegularFile(path, MaxBmpFileSize(requiredWidth, requiredHeight));
    if (!file.ok) {
        BmpReadResult r = failure(path + QStringLiteral(": ") + kv::fileErrorMessage(file.error));
        r.fileError = file.error;
        return r;
    }
    BmpReadResult r = DecodeBmp(file.bytes, requiredWidth, requiredHeight);
    if (!r.ok)
        r.error = path + QStringLiteral(": ") + r.error;
    return r;
}

bool WriteBmpFile(const QString &path, const IndexedImage &image, QString *error, int *fileError)
{
    const kv::FileWriteResult w = kv::replaceFile(path, EncodeBmp16(image));
    if (!w.ok) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, kv::fileErrorMessage(w.error));
        if (fileError)
            *fileError = w.error;
        return false;
    }
    return true;
}

} // namespace kartovia
