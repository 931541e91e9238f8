// SPDX-License-Identifier: GPL-3.0-or-later
// The data compiled into Kartovia: the DX catalogue and the world picture, checked byte by byte
// as they come out of the resources (so the test also proves that they get linked in).

#include "common/cp1252.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace
{

// The catalogue order, as the window's built-in list must hold it.
const char kPrefixOrder[] = R"(
1A, 1S, 3A, 3B6, 3B7, 3B8, 3B9, 3C, 3C0, 3D2, 3DA, 3V, 3X, 3Y, 3Y0, 4K, 4L, 4S, 4T, 4U, 4U, 4W,
4X, 5A, 5B, 5H1, 5H3, 5N, 5R, 5T, 5U, 5V, 5W, 5X, 5Z, 6O, 6W, 6Y, 7J, 7K, 7L, 7M, 7N, 7O, 7P,
7Q, 7X, 8J, 8K, 8L, 8M, 8N, 8P, 8Q, 8R, 9A, 9G, 9H, 9H4, 9J, 9K, 9L, 9M2, 9M6, 9M8, 9N, 9Q, 9U,
9V, 9X, 9Y, 9Z, A2, A3, A4, A5, A6, A7, A9, AA2-AG2, AA4-AG4, AA4-AG4, AA5-AG5, AA6-AG6,
AA7-AG7, AA9-AG9, AA-AL, AH0, AH1, AH2, AH3, AH4, AH5, AH5K, AH6-7, AH7K, AH8, AH9, AL, KL, NL,
WL, AP, BT, BV, BY, C2, C3, C5, C6, C9, CE, CE0A, CE0X, CE0Z, CE9A, CM, CN, CO, CP, CT, CT3,
CU, CX, CY0, CY9, D2, D4, D6, DA, DB, DC, DD, DE, DF, DG, DH, DI, DJ, DK, DL, DM, DU, DV, DW,
DX, DY, DZ, E3, EA6, EA8, EA9, EA, EB, EC, ED, EE, EF, EG, EH, EI, EJ, EK, EL, EP, ER, ES, ET,
EU, EV, EW, EX, EY, EZ, F, FG, FH, FJ, FK, FM, FO, FO, FO0, FP, FR, FR/E, FR/G, FR/J, FR/T, FS,
FT.W, FT.X, FT.Y, FT.Z, FW, FY, G, GD, GI, GJ, GM, GU, GW, H4, HA, HB, HB0, HC8, HC, HD, HG,
HH, HI, HK0, HK0, HK0, HK0, HJ, HK, HL, HP, HR6, HQ, HR, HS, HV, HZ, I, IS, IT, J2, J3, J4, J5,
J6, J7, J8, JA, JB, JC, JD, JD1, JD1, JE, JF, JG, JH, JI, JK, JL, JN, JM, JN, JO, JP, JQ, JR,
JR6, JS, JT, JU, JV, JW, JX, JY, K, K2, K4, K4, K5, K6, K7, K9, KC4, KC6, KC6, KG1, KG4, KH0,
KH1, KH2, KH3, KH4, KH5, KH5K, KH6-7, KH7K, KH8, KH9, KP1, KP2, KP3-4, KP5, LA, LU, LX, LY, LZ,
M, N, N2, N4, N4, N5, N6, N7, N9, NH0, NH1, NH2, NH3, NH4, NH5, NH5K, NH6-7, NH7K, NH8, NH9,
NP1, NP2, NP3-4, NP5, OA, OB, OC, OD, OE, OF, OH0, OH, OJ0, OK, OL, OM, ON, OR4, OX, OY, OZ,
P2, P4, P5, PA, PJ, PJ2, PJ7, PP, PP, PR, PT, PU, PY, PY0F, PY0S, PY0T, PZ, RA, RZ, S0, S2, S5,
S7, S9, SA, SM, SN, SP, SQ, SR, ST, ST0, SU, SV, SV5, SV9, SY, SZ, T2, T30, T31, T32, T33, T5,
T6, T7, T9, TA, TB, TC, TF, TG, TI, TI9, TJ, TK, TL, TM, TN, TR, TT, TU, TY, TZ, UA0, UA0, UA0,
UA0F, UA1, UA2, UA9, UA9, UA, UB, UC, UD, UE, UF, UG, UH, UI, UJ, UK, UL, UM, UN, UO, UP, UQ,
UR, US, UT, UU, UV, UW, UX, UY, UZ, V2, V3, V4, V5, V6, V7, V8, VE, VE1, VE2, VE3, VE4, VE5,
VE6, VE7, VE8, VE9, VK, VK0, VK0, VK0, VK1, VK2, VK3, VK4, VK5, VK6, VK7, VK8, VK9C, VK9L,
VK9M, VK9N, VK9W, VK9X, VO1, VO2, VP2E, VP2M, VP2V, VP5, VP8, VP8, VP8, VP8, VP8, VP9, VQ9,
VR6, VS6, VU, VU, VU4, VU4, VU7, VY1, VY2, W, W2, W4, W4, W5, W6, W7, W9, WH0, WH1, WH2, WH3,
WH4, WH5, WH5K, WH6-7, WH7K, WH8, WH9, WP1, WP2, WP3-4, WP7, XE, XF4, XT, XU, XV, XW, XX9, XZ,
YA, YB, YI, YJ, YK, YL, YN, YO, YP, YQ, YR, YS, YU, YV0, YV, YW, YX, YY, Z2, Z3, ZA, ZB, ZC,
ZD7, ZD8, ZD9, ZF, ZK1, ZK1, ZK2, ZK3, ZL, ZL7, ZL8, ZL9, ZP, ZS1, ZS2M, ZS7, ZS8, ZZ
)";

// A resource that cannot be opened gives an empty array instead of an error; the callers notice it
// through their size and row count checks.
QByteArray resource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The fields stay text, so comparisons are exact down to the decimal comma and the number of
// digits. text() gives the catalogue line back, and entity() leaves out the prefix so that rows
// for the same place can be matched.
struct Row {
    QString prefix, name, lat, lon;
    QString text() const { return prefix + u'\t' + name + u'\t' + lat + u'\t' + lon; }
    QString entity() const { return name + u'\t' + lat + u'\t' + lon; }
};

// Decodes the catalogue from Windows-1252 and splits it at CR LF, keeping the file order. An empty
// resource still gives one row with empty fields, since splitting an empty text yields one empty
// part.
QList<Row> catalogueRows()
{
    QList<Row> rows;
    const QString text = kv::fromCp1252(resource(QStringLiteral(":/kartovia/catalogue.txt")));
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QStringList f = line.split(u'\t');
        // A line without exactly four fields is kept whole as the prefix. The row count stays
        // right that way, and everyRowHasTheRowShape fails on the empty latitude instead of the
        // line vanishing.
        rows.append(f.size() == 4 ? Row{f[0], f[1], f[2], f[3]} : Row{line, {}, {}, {}});
    }
    return rows;
}

// Returns a list because one prefix may stand on several rows; "4U" gives both the Geneva and the
// New York entry, in catalogue order.
QStringList rowsWithPrefix(const QList<Row> &rows, const QString &prefix)
{
    QStringList out;
    for (const Row &r : rows)
        if (r.prefix == prefix)
            out.append(r.text());
    return out;
}

// The world picture as Kartovia reads it: 796 x 510, 4 bits per pixel, bottom row first.
constexpr int kWorldWidth = 796;
constexpr int kWorldHeight = 510;
constexpr int kSea = 14;   // aqua
constexpr int kBorder = 0; // black
// Red and white must not occur in the picture at all, yet isLand excludes them too, so a stray
// pixel of either never passes as a country.
constexpr int kRed = 9;
constexpr int kWhite = 15;
// The colour index is the position in this table, written as 0x00RRGGBB;
// worldPictureIsA16ColourBmp holds the file's own table against it, which is what lets the other
// tests go by index alone.
constexpr quint32 kStandardTable[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The raw file plus the two numbers needed to find a pixel. worldPicture() fills them in, and the
// tests compare the file size with them before they call index(), because the readers go straight
// to the given offset.
struct Bmp4 {
    QByteArray bytes;
    qsizetype pixelOffset = 0;
    qsizetype stride = 0;

    // Offsets count from the start of the file. Many BMP fields are not aligned to their size (the
    // file size sits at offset 2), which qFromLittleEndian copes with where a plain pointer cast
    // might not.
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    qint32 i32(qsizetype at) const { return qFromLittleEndian<qint32>(bytes.constData() + at); }
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    // y counts from the top while the file begins with the bottom row, hence the flip; two pixels
    // share a byte, the left one in the high half. Pixel (3, 509) is thus in the first stored row,
    // second byte, low half.
    int index(int x, int y) const
    {
        // Without the cast a signed char would spoil the shift: 0xE0 would become -2 instead of
        // 14.
        const auto b = static_cast<unsigned char>(
            bytes.at(pixelOffset + (kWorldHeight - 1 - y) * stride + x / 2));
        return x % 2 == 0 ? b >> 4 : b & 0x0F;
    }
};

Bmp4 worldPicture()
{
    Bmp4 bmp;
    bmp.bytes = resource(QStringLiteral(":/kartovia/world.bmp"));
    // Rows are padded to whole 32-bit words: 796 * 4 = 3184 bits, (3184 + 31) / 32 = 100 words, so
    // 400 bytes, of which 398 hold pixels.
    bmp.stride = (kWorldWidth * 4 + 31) / 32 * 4;
    // Only a file long enough for both headers is asked for its pixel offset. Otherwise the offset
    // stays 0 and the size comparison in each picture test fails before a pixel is read.
    if (bmp.bytes.size() >= 54)
        bmp.pixelOffset = bmp.u32(10);
    return bmp;
}

// The pixel whose position (longitude 360 X / 796 - 180, latitude 90 - 180 Y / 510) lies
// nearest to the place.
QPoint pixelOf(double lat, double lon)
{
    // Paris at 48.86, 2.35 gives x = 182.35 * 796 / 360 = 403.2 and y = 41.14 * 510 / 180 = 116.6,
    // so pixel (403, 117). Longitude 180 would land on column 796 and latitude -90 on row 510,
    // both just past the picture, so places must stay short of them.
    return {qRound((lon + 180.0) * kWorldWidth / 360.0),
            qRound((90.0 - lat) * kWorldHeight / 180.0)};
}

// Land is whatever is left after the reserved colours, so the tests need not know which colour a
// country has.
bool isLand(int index)
{
    return index != kSea && index != kBorder && index != kRed && index != kWhite;
}

} // namespace

// No state is shared between the tests: each one reads its resource afresh through catalogueRows()
// or worldPicture(). Qt Test runs the slot ending in _data first and then calls the slot of the
// same name once per row of it.
class TestMapResources : public QObject
{
    Q_OBJECT

  private slots:
    void catalogueIsCrLfTextWithoutTrailingLine();
    void catalogueHasThePrefixesInOrder();
    void duplicatePrefixes_data();
    void duplicatePrefixes();
    void onlyPpAndJnRowsRepeat();
    void sharedEntities_data();
    void sharedEntities();
    void tellingRows_data();
    void tellingRows();
    void everyRowHasTheRowShape();
    void continentTags();
    void accentedNamesAreWindows1252_data();
    void accentedNamesAreWindows1252();

    void worldPictureIsA16ColourBmp();
    void worldPictureLeavesRedAndWhiteFree();
    void worldPicturePlaces_data();
    void worldPicturePlaces();
    void worldPictureNeighboursDiffer_data();
    void worldPictureNeighboursDiffer();
    void worldPictureBorders_data();
    void worldPictureBorders();
};

void TestMapResources::catalogueIsCrLfTextWithoutTrailingLine()
{
    const QByteArray bytes = resource(QStringLiteral(":/kartovia/catalogue.txt"));
    QVERIFY(!bytes.isEmpty());
    // Equal counts for the pair and for each character alone mean that no CR or LF stands by
    // itself. 565 separators with none at the end make 566 rows.
    QCOMPARE(bytes.count("\r\n"), qsizetype(565));
    QCOMPARE(bytes.count('\n'), qsizetype(565));
    QCOMPARE(bytes.count('\r'), qsizetype(565));
    QVERIFY(!bytes.endsWith('\n'));
    // Two line ends in a row would be an empty line, which would become a row without fields.
    QVERIFY(!bytes.contains("\r\n\r\n"));
    // The text is Windows-1252, where a UTF-8 byte order mark would read as three extra characters
    // in front of the first prefix.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(catalogueRows().size(), 566);
}

void TestMapResources::catalogueHasThePrefixesInOrder()
{
    // simplified() trims the ends and turns each line break into a single space, so "4W,", a line
    // break and "4X" become "4W, 4X" and one separator serves within and across lines.
    const QStringList expected =
        QString::fromLatin1(kPrefixOrder).simplified().split(QStringLiteral(", "));
    QCOMPARE(expected.size(), 566);
    QStringList actual;
    for (const Row &r : catalogueRows())
        actual.append(r.prefix);
    // The common part is compared before the sizes, so a missing or extra row is reported by its
    // number and not just as a wrong total.
    for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
        QVERIFY2(
            actual[i] == expected[i],
            qPrintable(
                QStringLiteral("row %1: %2, expected %3").arg(i + 1).arg(actual[i], expected[i])));
    QCOMPARE(actual.size(), expected.size());
    // 25 rows repeat an earlier prefix: 11 from VP8, HK0, VK0 and UA0, 12 from the prefixes listed
    // twice in duplicatePrefixes_data, and one each for PP and JN.
    QCOMPARE(QSet<QString>(actual.begin(), actual.end()).size(), 541);
}

void TestMapResources::duplicatePrefixes_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("count");
    QTest::newRow("VP8") << "VP8" << 5;
    QTest::newRow("HK0") << "HK0" << 4;
    QTest::newRow("VK0") << "VK0" << 3;
    QTest::newRow("UA0") << "UA0" << 3;
    // PP and JN are left out although they occur twice as well: their rows are identical, so they
    // would give one name and not two. onlyPpAndJnRowsRepeat covers them.
    for (const char *p :
         {"4U", "FO", "JD1", "KC6", "UA9", "VU", "VU4", "ZK1", "K4", "N4", "W4", "AA4-AG4"})
        QTest::newRow(p) << QString::fromLatin1(p) << 2;
}

// One prefix, several entities: the rows under it must name different places.
void TestMapResources::duplicatePrefixes()
{
    QFETCH(QString, prefix);
    QFETCH(int, count);
    // Sets drop repeats, so the sizes below reach the expected count only if no two rows share a
    // name or a position.
    QSet<QString> names;
    QSet<QString> positions;
    for (const Row &r : catalogueRows()) {
        if (r.prefix != prefix)
            continue;
        names.insert(r.name);
        positions.insert(r.lat + r.lon);
    }
    QCOMPARE(names.size(), count);
    QCOMPARE(positions.size(), count);
}

void TestMapResources::onlyPpAndJnRowsRepeat()
{
    // Counts whole lines, so a prefix used for two different places does not count as a repeat.
    QHash<QString, int> seen;
    for (const Row &r : catalogueRows())
        ++seen[r.text()];
    QStringList twice;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        QVERIFY2(it.value() <= 2, qPrintable(it.key()));
        // Keeps the first two fields, prefix and name, which is enough to tell the repeated row.
        if (it.value() == 2)
            twice.append(it.key().section(u'\t', 0, 1));
    }
    // QHash has no fixed order, so the list is sorted before it is compared.
    twice.sort();
    QCOMPARE(twice,
             (QStringList{QStringLiteral("JN\tJapan (As)"), QStringLiteral("PP\tBrasil (Sam)")}));
}

void TestMapResources::sharedEntities_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("prefixes"); // prefixes that must carry it, among others
    QTest::newRow("Japan") << "Japan (As)" << 24 << QStringList{"7J", "7N", "JA", "JN", "JS"};
    // An entity with tabs is matched by name, latitude and longitude together; one without, like
    // Japan, by name alone.
    QTest::newRow("Russia") << "Russia (Eu+As)\t56N\t37E" << 11
                            << QStringList{"RA", "RZ", "UA", "UI"};
    QTest::newRow("Malta") << "Malta (Eu)\t35,83N\t14,58E" << 2 << QStringList{"1A", "9H"};
    QTest::newRow("Antartica @Japan")
        << "Antartica @Japan\t67S\t112E" << 5 << QStringList{"8J", "8K", "8L", "8M", "8N"};
    QTest::newRow("New York") << "USA NEW YORK (NAm)\t40,38N\t74,02W" << 4
                              << QStringList{"AA2-AG2", "K2", "N2", "W2"};
    QTest::newRow("USA") << "U.S.A. (NAm)\t38N\t97W" << 4 << QStringList{"AA-AL", "K", "N", "W"};
    QTest::newRow("Hawaii") << QString::fromUtf8("Hawa\xC3\xAF (Oc)\t20N\t157,75W") << 4
                            << QStringList{"AH6-7", "KH6-7", "NH6-7", "WH6-7"};
    QTest::newRow("France") << "France (Eu)\t46N\t2E" << 2 << QStringList{"F", "TM"};
}

// Rows standing for the same entity must agree in name and position; Japan is matched by name
// alone and then held to one position.
void TestMapResources::sharedEntities()
{
    QFETCH(QString, entity);
    QFETCH(int, count);
    QFETCH(QStringList, prefixes);
    // The tab decides how to match: "Japan (As)" has none, so rows that differ in position would
    // still be found and then show up as a second entry in forms.
    const bool byName = !entity.contains(u'\t');
    QSet<QString> carriers;
    QSet<QString> forms;
    for (const Row &r : catalogueRows()) {
        if ((byName ? r.name : r.entity()) != entity)
            continue;
        carriers.insert(r.prefix);
        forms.insert(r.entity());
    }
    // Rows are counted apart from the carriers because a set holds a prefix once, while JN stands
    // on two Japan rows that both belong to the total.
    int rows = 0;
    for (const Row &r : catalogueRows())
        rows += (byName ? r.name : r.entity()) == entity;
    QCOMPARE(rows, count);
    // A single form means that all rows found agree in name and position. If no row matched, the
    // count above would already have failed.
    QCOMPARE(forms.size(), 1);
    for (const QString &p : prefixes)
        QVERIFY2(carriers.contains(p), qPrintable(p));
}

void TestMapResources::tellingRows_data()
{
    QTest::addColumn<QString>("row");
    const char *rows[] = {
        "1A\tMalta (Eu)\t35,83N\t14,58E",
        "3Y0\tPeter Is (SAm)\t68,88S\t90,80W",
        "4U\tITU Geneva (Eu)\t46,25N\t6,17E",
        "4U\tUN Headquaters (NAm)\t40,7N\t73,8W",
        "8J\tAntartica @Japan\t67S\t112E",
        "AA2-AG2\tUSA NEW YORK (NAm)\t40,38N\t74,02W",
        "AA-AL\tU.S.A. (NAm)\t38N\t97W",
        "AH6-7\tHawa\xC3\xAF (Oc)\t20N\t157,75W",
        "F\tFrance (Eu)\t46N\t2E",
        "FR/E\tEuropa Is (Af)\t22,33S\t40,33E",
        "FT.W\tCrozet (Af)\t46S\t52E",
        "HK0\tMalpelo (SAm)\t3,98N\t81,58W",
        "RA\tRussia (Eu+As)\t56N\t37E",
        "VP8\tFalkland (SAm)\t51,75S\t59W",
        "ZZ\tBrasil (Sam)\t10S\t55W",
    };
    // The line also serves as the name of its test row, so a failure shows which entry is wrong.
    // The literals are UTF-8 and are decoded here, to be compared with text decoded from
    // Windows-1252.
    for (const char *r : rows)
        QTest::newRow(r) << QString::fromUtf8(r);
}

void TestMapResources::tellingRows()
{
    QFETCH(QString, row);
    // The search is narrowed to the row's own prefix so that a failure prints what the catalogue
    // holds under it, for instance the same place with another position.
    const QStringList found = rowsWithPrefix(catalogueRows(), row.section(u'\t', 0, 0));
    QVERIFY2(found.contains(row), qPrintable(found.join(QStringLiteral(" | "))));
}

void TestMapResources::everyRowHasTheRowShape()
{
    // After the first letter or digit, slash, dot and hyphen are allowed too, as in FR/E, FT.W and
    // AA2-AG2. The hyphen stands last in the class so that it means itself and not a range.
    static const QRegularExpression prefixRe(QStringLiteral("^[A-Z0-9][A-Z0-9/.-]*$"));
    // The groups are whole degrees, an optional comma with one or two digits, and the hemisphere:
    // "35,83N" gives 35, ",83" and N, while "46N" leaves the second group empty.
    static const QRegularExpression latRe(QStringLiteral("^(\\d{1,2})(,\\d{1,2})?([NS])$"));
    static const QRegularExpression lonRe(QStringLiteral("^(\\d{1,3})(,\\d{1,2})?([EW])$"));
    const QList<Row> rows = catalogueRows();
    QCOMPARE(rows.size(), 566);
    for (const Row &r : rows) {
        const QString where = r.prefix + u' ' + r.name;
        QVERIFY2(prefixRe.match(r.prefix).hasMatch(), qPrintable(where));
        // Spaces around a name would break the exact comparisons in the other tests.
        QVERIFY2(!r.name.trimmed().isEmpty() && r.name == r.name.trimmed(), qPrintable(where));
        const auto lat = latRe.match(r.lat);
        const auto lon = lonRe.match(r.lon);
        QVERIFY2(lat.hasMatch(), qPrintable(where + u' ' + r.lat));
        QVERIFY2(lon.hasMatch(), qPrintable(where + u' ' + r.lon));
        const double latValue =
            QString(lat.captured(1) + lat.captured(2)).replace(u',', u'.').toDouble();
        const double lonValue =
            QString(lon.captured(1) + lon.captured(2)).replace(u',', u'.').toDouble();
        // The patterns limit only the number of digits, so 95N or 200E would match them and is
        // caught here.
        QVERIFY2(latValue <= 90.0, qPrintable(where));
        QVERIFY2(lonValue <= 180.0, qPrintable(where));
    }
}

void TestMapResources::continentTags()
{
    // The tag must end the name and have a space in front of it; the inner class forbids nested
    // brackets.
    static const QRegularExpression tagRe(QStringLiteral(" \\(([^()]+)\\)$"));
    // The tags exactly as the catalogue spells them, with SA and Sam beside SAm. The comparison at
    // the end works both ways: an unlisted tag fails, and so does a listed one that no row uses.
    const QSet<QString> tags{"Eu", "As", "Af", "NAm", "SAm", "Oc", "Eu+As", "SA", "Sam"};
    QSet<QString> untagged;
    QSet<QString> variants;
    int untaggedRows = 0;
    for (const Row &r : catalogueRows()) {
        const auto m = tagRe.match(r.name);
        if (!m.hasMatch()) {
            // A name without a proper tag may not contain brackets, so a malformed one such as
            // "Malta(Eu)" fails here instead of passing as untagged.
            QVERIFY2(!r.name.contains(u'(') && !r.name.contains(u')'), qPrintable(r.name));
            untagged.insert(r.name);
            ++untaggedRows;
            continue;
        }
        QVERIFY2(tags.contains(m.captured(1)), qPrintable(r.name));
        variants.insert(m.captured(1));
    }
    QCOMPARE(untaggedRows, 12);
    for (const char *name : {"Antartica @Japan", "Adelie Land", "Aruba", "S.A. Antartica"})
        QVERIFY2(untagged.contains(QString::fromLatin1(name)), name);
    QCOMPARE(variants, tags);
}

void TestMapResources::accentedNamesAreWindows1252_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("name");
    QTest::newRow("4X") << "4X" << QString::fromUtf8("Isra\xC3\xABl (As)");
    QTest::newRow("KH6-7") << "KH6-7" << QString::fromUtf8("Hawa\xC3\xAF (Oc)");
    QTest::newRow("9L") << "9L" << QString::fromUtf8("Sierra L\xC3\xA9one (Af)");
}

void TestMapResources::accentedNamesAreWindows1252()
{
    QFETCH(QString, prefix);
    QFETCH(QString, name);
    // The raw bytes are searched, not the decoded rows, because only they show the encoding. The
    // tabs around the name make sure that the whole field matches and not just a part of it.
    const QByteArray bytes = resource(QStringLiteral(":/kartovia/catalogue.txt"));
    // One byte per accented letter, as Windows-1252 stores it (UTF-8 would need two).
    QVERIFY(bytes.contains(prefix.toLatin1() + '\t' + kv::toCp1252(name) + '\t'));
    QStringList names;
    for (const Row &r : catalogueRows())
        if (r.prefix == prefix)
            names.append(r.name);
    // Comparing whole lists also requires that the prefix stands on exactly one row.
    QCOMPARE(names, QStringList{name});
}

void TestMapResources::worldPictureIsA16ColourBmp()
{
    QVERIFY(QFile::exists(QStringLiteral(":/kartovia/world.bmp")));
    const Bmp4 bmp = worldPicture();
    // Checked first, since the header and colour table reads below reach up to byte 118.
    QVERIFY(bmp.bytes.size() >= 54 + 64);
    QVERIFY(bmp.bytes.startsWith("BM"));
    // The size noted in the file header must equal the real one, which a cut-off or padded file
    // would not meet.
    QCOMPARE(qsizetype(bmp.u32(2)), bmp.bytes.size());
    QCOMPARE(bmp.u32(14), 40u); // BITMAPINFOHEADER
    QCOMPARE(bmp.i32(18), kWorldWidth);
    QCOMPARE(bmp.i32(22), kWorldHeight); // positive: bottom row first
    QCOMPARE(bmp.u16(26), quint16(1));
    QCOMPARE(bmp.u16(28), quint16(4));
    QCOMPARE(bmp.u32(30), 0u); // uncompressed
    // Zero stands for the full table of 2^4 entries, so both values mean 16 colours.
    QVERIFY(bmp.u32(46) == 0 || bmp.u32(46) == 16);
    // The pixels follow the 16 table entries of 4 bytes directly, at byte 118.
    QCOMPARE(qsizetype(bmp.pixelOffset), qsizetype(54 + 64));
    for (int i = 0; i < 16; ++i) {
        // Stored as blue, green, red, 0: read little-endian that is 0x00RRGGBB.
        const quint32 entry = bmp.u32(54 + 4 * i);
        QVERIFY2(entry == kStandardTable[i], qPrintable(QString::number(i)));
    }
    // 118 + 400 * 510 = 204118 bytes, with nothing after the last row.
    QCOMPARE(bmp.bytes.size(), bmp.pixelOffset + bmp.stride * kWorldHeight);
}

// Red belongs to the overlays and white to the blank disc around the map.
void TestMapResources::worldPictureLeavesRedAndWhiteFree()
{
    const Bmp4 bmp = worldPicture();
    // Guards the loop below: with this size every index() call stays inside the data. The other
    // pixel tests begin with the same comparison.
    QCOMPARE(bmp.bytes.size(), bmp.pixelOffset + bmp.stride * kWorldHeight);
    // Indexed by colour; index() returns half a byte, so 0 to 15 always fits.
    int counts[16] = {};
    for (int y = 0; y < kWorldHeight; ++y)
        for (int x = 0; x < kWorldWidth; ++x)
            ++counts[bmp.index(x, y)];
    QCOMPARE(counts[kRed], 0);
    QCOMPARE(counts[kWhite], 0);
    int landColours = 0;
    // Counts the land colours that really occur, not their pixels.
    for (int i = 0; i < 16; ++i)
        landColours += isLand(i) && counts[i] > 0;
    QVERIFY2(landColours >= 4, qPrintable(QString::number(landColours)));
    QVERIFY(counts[kBorder] > 1000);
    // Half of 796 * 510 is 202980 pixels. In this projection the rows near the poles weigh as much
    // as those at the equator, so the share is one of picture area, not of true surface.
    QVERIFY(counts[kSea] > kWorldWidth * kWorldHeight / 2); // most of the earth is sea
}

// Degrees are positive to the north and east. The South Pole is taken at -89, which gives row 507,
// because -90 would fall on row 510 below the picture; 90 for the North Pole gives row 0.
void TestMapResources::worldPicturePlaces_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<bool>("land");
    QTest::newRow("Paris") << 48.86 << 2.35 << true;
    QTest::newRow("New York") << 40.71 << -74.01 << true;
    QTest::newRow("Sydney") << -33.87 << 151.21 << true;
    QTest::newRow("Tokyo") << 35.68 << 139.69 << true;
    QTest::newRow("Buenos Aires") << -34.60 << -58.38 << true;
    QTest::newRow("Cape Town") << -33.92 << 18.42 << true;
    QTest::newRow("South Pole") << -89.0 << 0.0 << true;
    QTest::newRow("mid-Atlantic") << 30.0 << -40.0 << false;
    QTest::newRow("South Atlantic") << -30.0 << -15.0 << false;
    QTest::newRow("Pacific") << 0.0 << -140.0 << false;
    QTest::newRow("South Pacific") << -40.0 << -120.0 << false;
    QTest::newRow("Indian Ocean") << -20.0 << 80.0 << false;
    QTest::newRow("North Pole") << 90.0 << 0.0 << false;
}

void TestMapResources::worldPicturePlaces()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(bool, land);
    const Bmp4 bmp = worldPicture();
    QCOMPARE(bmp.bytes.size(), bmp.pixelOffset + bmp.stride * kWorldHeight);
    const QPoint p = pixelOf(lat, lon);
    const int index = bmp.index(p.x(), p.y());
    // Land accepts any country colour, but sea must be exactly aqua. A place whose pixel falls on
    // a black line fails either way, so new places should lie clear of coasts and borders.
    if (land)
        QVERIFY2(isLand(index), qPrintable(QString::number(index)));
    else
        QCOMPARE(index, kSea);
}

void TestMapResources::worldPictureNeighboursDiffer_data()
{
    QTest::addColumn<QPointF>("a"); // (lat, lon) well inside one country
    QTest::addColumn<QPointF>("b"); // and inside its neighbour
    // The points lie deep inside their countries, so that rounding to a pixel, up to about a
    // quarter of a degree, cannot move them onto a border.
    QTest::newRow("France/Germany") << QPointF(47, 2) << QPointF(51, 10);
    QTest::newRow("France/Spain") << QPointF(47, 2) << QPointF(40, -4);
    QTest::newRow("USA/Canada") << QPointF(39, -98) << QPointF(52, -110);
    QTest::newRow("USA/Mexico") << QPointF(39, -98) << QPointF(24, -102);
    QTest::newRow("Brazil/Argentina") << QPointF(-10, -52) << QPointF(-35, -65);
    QTest::newRow("China/India") << QPointF(33, 105) << QPointF(22, 78);
    QTest::newRow("China/Mongolia") << QPointF(33, 105) << QPointF(46, 105);
    QTest::newRow("Russia/Kazakhstan") << QPointF(60, 90) << QPointF(48, 68);
    QTest::newRow("Egypt/Libya") << QPointF(26, 30) << QPointF(27, 17);
    QTest::newRow("Egypt/Sudan") << QPointF(26, 30) << QPointF(15, 30);
}

void TestMapResources::worldPictureNeighboursDiffer()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    const Bmp4 bmp = worldPicture();
    QCOMPARE(bmp.bytes.size(), bmp.pixelOffset + bmp.stride * kWorldHeight);
    // The points hold latitude in x and longitude in y, the order of pixelOf's parameters but the
    // reverse of a pixel position.
    const QPoint pa = pixelOf(a.x(), a.y());
    const QPoint pb = pixelOf(b.x(), b.y());
    const int ia = bmp.index(pa.x(), pa.y());
    const int ib = bmp.index(pb.x(), pb.y());
    // Both must be land first; a country beside sea or a black line would differ too and prove
    // nothing.
    QVERIFY2(isLand(ia) && isLand(ib), qPrintable(QStringLiteral("%1 %2").arg(ia).arg(ib)));
    QVERIFY(ia != ib);
}

void TestMapResources::worldPictureBorders_data()
{
    QTest::addColumn<QPointF>("from"); // (lat, lon)
    QTest::addColumn<QPointF>("to");
    // Along latitude 48.5 this runs from pixel (407, 118) to (420, 118), so 13 steps and 14 pixels
    // looked at.
    QTest::newRow("France to Germany") << QPointF(48.5, 4) << QPointF(48.5, 10);
    QTest::newRow("USA to Canada") << QPointF(45, -100) << QPointF(53, -100);
    QTest::newRow("China to Mongolia") << QPointF(38, 105) << QPointF(46, 105);
}

// A walk across a land border meets a border pixel on the way.
void TestMapResources::worldPictureBorders()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    const Bmp4 bmp = worldPicture();
    QCOMPARE(bmp.bytes.size(), bmp.pixelOffset + bmp.stride * kWorldHeight);
    const QPoint p0 = pixelOf(from.x(), from.y());
    const QPoint p1 = pixelOf(to.x(), to.y());
    // The longer side sets the number of steps, so neither coordinate moves more than one pixel at
    // a time and no column or row between the ends is skipped. The end points must fall on
    // different pixels, as the steps are divided by below.
    const int steps = qMax(qAbs(p1.x() - p0.x()), qAbs(p1.y() - p0.y()));
    bool border = false;
    for (int i = 0; i <= steps; ++i) {
        // The multiplication by a double comes before the division, which keeps the fraction; the
        // differences may be negative, as when a walk goes north and y shrinks.
        const int x = qRound(p0.x() + double(p1.x() - p0.x()) * i / steps);
        const int y = qRound(p0.y() + double(p1.y() - p0.y()) * i / steps);
        const int index = bmp.index(x, y);
        // The walk has to stay off the sea, so that a black pixel on it parts two countries and
        // not land from water.
        QVERIFY2(index != kSea, qPrintable(QStringLiteral("sea at %1,%2").arg(x).arg(y)));
        // One black pixel anywhere on the way is enough, but the walk goes on to the end so that
        // the sea check covers all of it.
        border = border || index == kBorder;
    }
    QVERIFY(border);
}

// Resources, text and points need only a core application, so this test also runs where there is
// no display.
QTEST_GUILESS_MAIN(TestMapResources)
#include "test_map_resources.moc"
