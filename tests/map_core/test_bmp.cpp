// SPDX-License-Identifier: GPL-3.0-or-later
// 16-colour bitmap files: the exact layout written, reading back, and refusal of everything that
// is not a usable 16-colour picture without reading outside the data.

#include "common/file_io.h"
#include "map/core/bmp.h"
#include "map/core/palette.h"
#include "map/core/template.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace kartovia;

namespace
{

IndexedImage patterned(int w, int h)
{
    IndexedImage img(w, h);
    img.palette = kStandardPalette;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y, static_cast<std::uint8_t>((x * 5 + y * 11 + x * y) % 16));
    return img;
}

quint32 le32(const QByteArray &b, int at)
{
    quint32 v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return qFromLittleEndian(v);
}

void setLe32(QByteArray &b, int at, quint32 v)
{
    v = qToLittleEndian(v);
    std::memcpy(b.data() + at, &v, 4);
}

void setLe16(QByteArray &b, int at, quint16 v)
{
    v = qToLittleEndian(v);
    std::memcpy(b.data() + at, &v, 2);
}

// A hand-made 8-bit file: `tableSize` table entries (entry i = grey level i), then the rows.
QByteArray eightBitFile(int w, int h, int tableSize, const std::vector<std::uint8_t> &indices)
{
    const int stride = (w + 3) / 4 * 4;
    const int offset = 14 + 40 + tableSize * 4;
    QByteArray b(offset + stride * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    setLe32(b, 2, b.size());
    setLe32(b, 10, offset);
    setLe32(b, 14, 40);
    setLe32(b, 18, w);
    setLe32(b, 22, h);
    setLe16(b, 26, 1);
    setLe16(b, 28, 8);
    setLe32(b, 46, tableSize);
    for (int i = 0; i < tableSize; ++i) {
        b[54 + i * 4] = char(i);
        b[55 + i * 4] = char(i);
        b[56 + i * 4] = char(i);
    }
    for (int y = 0; y < h; ++y) // bottom-up
        for (int x = 0; x < w; ++x)
            b[offset + (h - 1 - y) * stride + x] = char(indices[y * w + x]);
    return b;
}

} // namespace

class TestBmp : public QObject
{
    Q_OBJECT
  private slots:
    void mapFileLayout()
    {
        const IndexedImage map = patterned(600, 600);
        const QByteArray b = EncodeBmp16(map);
        QCOMPARE(b.size(), 180118);
        QCOMPARE(b.left(2), QByteArray("BM"));
        QCOMPARE(le32(b, 2), 180118u); // file size
        QCOMPARE(le32(b, 10), 118u);   // pixel data offset
        QCOMPARE(le32(b, 14), 40u);    // information header size
        QCOMPARE(le32(b, 18), 600u);
        QCOMPARE(le32(b, 22), 600u); // positive: bottom row first
        QCOMPARE(le32(b, 28) & 0xFFFF, 4u);
        QCOMPARE(le32(b, 30), 0u); // uncompressed
        QCOMPARE(le32(b, 34), 180000u);
        // Colour table B, G, R, 0: index 9 is pure red, index 12 pure blue.
        QCOMPARE(b.mid(54 + 9 * 4, 4), QByteArray("\x00\x00\xFF\x00", 4));
        QCOMPARE(b.mid(54 + 12 * 4, 4), QByteArray("\xFF\x00\x00\x00", 4));
        // First stored byte: pixels (0, 599) and (1, 599), high nibble first.
        const auto first = static_cast<unsigned char>(b[118]);
        QCOMPARE(first >> 4, unsigned(map.at(0, 599)));
        QCOMPARE(first & 0x0F, unsigned(map.at(1, 599)));
        // Last byte: pixels (598, 0) and (599, 0).
        const auto last = static_cast<unsigned char>(b[180117]);
        QCOMPARE(last >> 4, unsigned(map.at(598, 0)));
        QCOMPARE(last & 0x0F, unsigned(map.at(599, 0)));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("map") << 600 << 600;
        QTest::newRow("world") << 796 << 510;
        QTest::newRow("1 x 1") << 1 << 1;
        QTest::newRow("odd width, padding") << 7 << 3;
        QTest::newRow("width 9") << 9 << 2;
    }
    void roundTrip()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        const IndexedImage img = patterned(w, h);
        const BmpReadResult r = DecodeBmp(EncodeBmp16(img));
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.image == img);
    }

    void topDownFile()
    {
        const IndexedImage img = patterned(5, 4);
        QByteArray b = EncodeBmp16(img);
        // Reverse the rows and mark the height negative: the same picture stored top row first.
        const int stride = 4;
        QByteArray rows;
        for (int r = 3; r >= 0; --r)
            rows += b.mid(118 + r * stride, stride);
        b.replace(118, rows.size(), rows);
        setLe32(b, 22, quint32(-4));
        const BmpReadResult r = DecodeBmp(b);
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.image == img);
    }

    void eightBit()
    {
        // Indices below 16: kept.
        BmpReadResult r = DecodeBmp(eightBitFile(3, 2, 256, {0, 1, 15, 2, 3, 4}));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.image.at(2, 0), std::uint8_t(15));
        QCOMPARE(r.image.palette[15], 0x0F0F0Fu);
        // Few colours at high indices: renumbered in increasing order, colours kept.
        r = DecodeBmp(eightBitFile(2, 2, 256, {200, 17, 17, 3}));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.image.at(0, 0), std::uint8_t(2));
        QCOMPARE(r.image.at(1, 0), std::uint8_t(1));
        QCOMPARE(r.image.at(1, 1), std::uint8_t(0));
        QCOMPARE(r.image.palette[2], 0xC8C8C8u);
        // Seventeen colours do not fit.
        std::vector<std::uint8_t> many(17);
        for (int i = 0; i < 17; ++i)
            many[i] = std::uint8_t(i * 3);
        r = DecodeBmp(eightBitFile(17, 1, 256, many));
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QStringLiteral("16 colours")));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // part of the message
        const QByteArray good = EncodeBmp16(patterned(8, 4));
        auto with32 = [&good](int at, quint32 v) {
            QByteArray b = good;
            setLe32(b, at, v);
            return b;
        };
        auto with16 = [&good](int at, quint16 v) {
            QByteArray b = good;
            setLe16(b, at, v);
            return b;
        };
        QByteArray wrongMagic = good;
        wrongMagic[1] = 'X';
        QByteArray beyondTable = with32(46, 4); // four colours, but indices up to 15
        QTest::newRow("empty") << QByteArray() << "too short";
        QTest::newRow("wrong magic") << wrongMagic << "signature";
        QTest::newRow("truncated header") << good.left(30) << "truncated";
        QTest::newRow("truncated table") << good.left(80) << "truncated";
        QTest::newRow("truncated pixels") << good.left(good.size() - 1) << "truncated";
        QTest::newRow("24 bits") << with16(28, 24) << "24 bits";
        QTest::newRow("1 bit") << with16(28, 1) << "1 bits";
        QTest::newRow("RLE4") << with32(30, 2) << "compressed";
        QTest::newRow("core header") << with32(14, 12) << "header";
        QTest::newRow("zero width") << with32(18, 0) << "dimensions";
        QTest::newRow("negative width") << with32(18, quint32(-8)) << "dimensions";
        QTest::newRow("lowest height") << with32(22, 0x80000000u) << "dimensions";
        QTest::newRow("huge") << with32(22, 100000) << "too large";
        QTest::newRow("large, truncated") << with32(22, 30000) << "truncated";
        QTest::newRow("table too big") << with32(46, 17) << "colour table";
        QTest::newRow("index beyond table") << beyondTable << "beyond the colour table";
        QTest::newRow("data offset beyond end") << with32(10, 1000) << "truncated";
        QTest::newRow("data offset inside header") << with32(10, 20) << "truncated";
        QTest::newRow("planes") << with16(26, 2) << "planes";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const BmpReadResult r = DecodeBmp(bytes);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(reason), qPrintable(r.error));
    }

    void requiredSize()
    {
        const QByteArray b = EncodeBmp16(patterned(10, 10));
        const BmpReadResult wrong = DecodeBmp(b, 600, 600);
        QVERIFY(!wrong.ok);
        QVERIFY2(wrong.error.contains(QStringLiteral("10 x 10")), qPrintable(wrong.error));
        QVERIFY(DecodeBmp(b, 10, 10).ok);
    }

    void everyTruncationIsRefused()
    {
        const QByteArray good = EncodeBmp16(patterned(13, 7));
        QVERIFY(DecodeBmp(good).ok);
        for (qsizetype n = 0; n < good.size(); ++n) {
            // A fresh copy of exactly n bytes, so a read past it is caught by the sanitizers.
            const QByteArray cut(good.constData(), n);
            const BmpReadResult r = DecodeBmp(cut);
            QVERIFY2(!r.ok && !r.error.isEmpty(), qPrintable(QString::number(n)));
        }
    }

    void corruptedHeadersNeverCrash()
    {
        // Every header byte set to a few awkward values: any outcome but a crash or a read out of
        // bounds (the sanitizer run watches those); an accepted picture is consistent.
        const QByteArray good = EncodeBmp16(patterned(6, 5));
        const char values[] = {'\x00', '\x01', '\x7F', '\x80', '\xFF'};
        for (int at = 0; at < 118; ++at)
            for (char v : values) {
                QByteArray b = good;
                b[at] = v;
                const BmpReadResult r = DecodeBmp(QByteArray(b.constData(), b.size()));
                if (r.ok) {
                    QCOMPARE(r.image.pixels.size(), std::size_t(r.image.width) * r.image.height);
                    for (std::uint8_t p : r.image.pixels)
                        QVERIFY(p < 16);
                } else {
                    QVERIFY(!r.error.isEmpty());
                }
            }
    }

    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("map.bmp"));
        const IndexedImage map = MakeBlankTemplate();
        QString error;
        QVERIFY2(WriteBmpFile(path, map, &error), qPrintable(error));
        QCOMPARE(QFileInfo(path).size(), qint64(180118));
        const BmpReadResult back = ReadBmpFile(path, 600, 600);
        QVERIFY2(back.ok, qPrintable(back.error));
        QVERIFY(back.image == map);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("map.bmp")});

        const QString missingDir = dir.filePath(QStringLiteral("no/such/folder/map.bmp"));
        QVERIFY(!WriteBmpFile(missingDir, map, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(missingDir));

        const BmpReadResult missing = ReadBmpFile(dir.filePath(QStringLiteral("absent.bmp")));
        QVERIFY(!missing.ok);
        QVERIFY(missing.error.contains(QStringLiteral("absent.bmp")));
    }

    void mapFilesAreReadUpToWhatAMapTakes()
    {
        // The largest saved map the reader accepts: 8 bits per pixel, a full colour table; files
        // of that size (trailing bytes up to the largest header) are read, one byte more is not.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("map.bmp"));
        QByteArray file = eightBitFile(600, 600, 256, std::vector<std::uint8_t>(600 * 600, 3));
        file += QByteArray(MaxBmpFileSize(600, 600) - file.size(), '\0');
        for (const int extra : {0, 1}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file + QByteArray(extra, '\0'));
            f.close();
            const BmpReadResult r = ReadBmpFile(path, 600, 600);
            QCOMPARE(r.ok, extra == 0);
            QCOMPARE(r.fileError, extra == 0 ? 0 : kv::FileReadResult::TooLarge);
        }
        // A device that never ends is refused without reading it.
        const BmpReadResult zero = ReadBmpFile(QStringLiteral("/dev/zero"), 600, 600);
        QVERIFY(!zero.ok);
        QCOMPARE(zero.fileError, kv::FileReadResult::NotARegularFile);
    }
};

QTEST_GUILESS_MAIN(TestBmp)
#include "test_bmp.moc"
