// SPDX-License-Identifier: GPL-3.0-or-later
// The country file reader and the call-sign resolution: prefix fields, cty.dat records and their
// faults, where the file is looked for, and typed calls against the real catalogue and Debian's
// cty.dat.

#include "map/core/call_resolution.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/working_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kartovia;

namespace
{

// Two entities in the file's own layout: West positive, a list over two lines, overrides, a
// whole call, and an entity that is not DXCC.
const char kFixture[] =
    "Fiji:                     32:  56:  OC:  -17.78:  -177.92:   -12.0:  3D2:\n"
    "    3D2,=3D5X;\n"
    "Conway Reef:              32:  56:  OC:  -22.00:  -175.00:   -12.0:  3D2/c:\n"
    "    =3D2CR,=3D2C(32)[56]{OC};\n"
    "United States:            05:  08:  NA:   37.60:    91.87:     5.0:  K:\n"
    "    AA,K,N,W,=KC4AAA<-77.85/-166.67>,\n"
    "    W6(3)[6],KH6<21.0/157.0>;\n"
    "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\n"
    "    IT9,IW9;\n";

} // namespace

class TestCallResolution : public QObject
{
    Q_OBJECT
  private slots:
    void prefixPatterns_data();
    void prefixPatterns();
    void ctyFixture();
    void ctyFaults_data();
    void ctyFaults();
    void ctySearchOrder();
    void ctyWithoutLineEnds();
    void ctyHostileFiles_data();
    void ctyHostileFiles();
    void calls_data();
    void calls();
    void operatorRows();
    void entityRowText();
};

void TestCallResolution::prefixPatterns_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("length");

    QTest::newRow("plain") << "EA8"
                           << "EA8BH" << 3;
    QTest::newRow("plain, other call") << "EA8"
                                       << "EA9XX" << 0;
    QTest::newRow("call shorter than prefix") << "VK9X"
                                              << "VK9" << 0;
    QTest::newRow("letter range, first") << "AA2-AG2"
                                         << "AA2XY" << 3;
    QTest::newRow("letter range, inside") << "AA2-AG2"
                                          << "AD2XY" << 3;
    QTest::newRow("letter range, last") << "AA2-AG2"
                                        << "AG2XY" << 3;
    QTest::newRow("letter range, beyond") << "AA2-AG2"
                                          << "AH2XY" << 0;
    QTest::newRow("letter range, other digit") << "AA2-AG2"
                                               << "AB3XY" << 0;
    QTest::newRow("two-letter range") << "AA-AL"
                                      << "AK1A" << 2;
    QTest::newRow("digit range, short right end") << "AH6-7"
                                                  << "AH7B" << 3;
    QTest::newRow("digit range, outside") << "KP3-4"
                                          << "KP2A" << 0;
    QTest::newRow("dot is a digit") << "FT.W"
                                    << "FT5WQ" << 4;
    QTest::newRow("dot is not a letter") << "FT.W"
                                         << "FTXW" << 0;
    QTest::newRow("slash: call ending so") << "FR/T"
                                           << "FR5ZU/T" << 4;
    QTest::newRow("slash: call without the ending") << "FR/T"
                                                    << "FR5ZU" << 0;
    QTest::newRow("lower-case field") << "f6abc"
                                      << "F6ABCD" << 5;
    // The range's last character is the last one a QChar holds: the list of heads ends there.
    QTest::newRow("range up to U+FFFF") << QStringLiteral("Z-") + QChar(0xFFFF) << "ZA" << 1;
    QTest::newRow("range up to U+FFFF, before it")
        << QStringLiteral("Z-") + QChar(0xFFFF) << "YA" << 0;
}

void TestCallResolution::prefixPatterns()
{
    QFETCH(QString, field);
    QFETCH(QString, call);
    QFETCH(int, length);
    QCOMPARE(PrefixPattern(field).matchLength(call), length);
}

void TestCallResolution::ctyFixture()
{
    QString error;
    const std::optional<CtyDat> cty = CtyDat::parse(kFixture, &error);
    QVERIFY2(cty, qPrintable(error));
    QCOMPARE(cty->entities().size(), std::size_t(4));
    const CtyEntity &us = cty->entities()[2];
    QCOMPARE(us.name, QStringLiteral("United States"));
    QCOMPARE(us.longitude, -91.87); // West in the file is negative here
    QCOMPARE(us.cqZone, 5);
    QVERIFY(!cty->entities()[3].dxcc);
    QCOMPARE(cty->entities()[3].primaryPrefix, QStringLiteral("IT9"));

    struct Case {
        const char *call;
        int entity;
        int length;
        bool exact;
        double lat;
        double lon;
    };
    const Case cases[] = {
        {"3D2AB", 0, 3, false, -17.78, 177.92},
        {"3D2CR", 1, 5, true, -22.0, 175.0},     // a whole call beats the prefix
        {"3d2c", 1, 4, true, -22.0, 175.0},      // case does not matter
        {"3D2CRX", 0, 3, false, -17.78, 177.92}, // a whole call is not a prefix
        {"W6ABC", 2, 2, false, 37.6, -91.87},    // zone overrides leave the position
        {"KH6XY", 2, 3, false, 21.0, -157.0},    // an entry with its own position
        {"KC4AAA", 2, 6, true, -77.85, 166.67},
        {"IW9ZZZ", 3, 3, false, 37.5, 14.0},
        {"W6ABC/P", 2, 2, false, 37.6, -91.87},     // operating suffix dropped
        {"W6ABC/3", 2, 2, false, 37.6, -91.87},     // another call area of the same country
        {"3D2/W6ABC", 0, 3, false, -17.78, 177.92}, // the shorter part names the country
        {"W6ABC/3D2", 0, 3, false, -17.78, 177.92},
        {"3D2CR/P", 1, 5, true, -22.0, 175.0},
        {"QQ1A", -1, 0, false, 0, 0},
        {"", -1, 0, false, 0, 0},
    };
    for (const Case &c : cases) {
        const CtyMatch m = cty->resolve(QString::fromLatin1(c.call));
        QVERIFY2(m.entity == c.entity, c.call);
        if (c.entity < 0)
            continue;
        QVERIFY2(m.length == c.length && m.exact == c.exact, c.call);
        QVERIFY2(qFuzzyCompare(m.latitude, c.lat) && qFuzzyCompare(m.longitude, c.lon), c.call);
    }
    QCOMPARE(cty->exactCallsLike(QStringLiteral("3D2"), QStringLiteral("R")),
             QStringList{QStringLiteral("3D2CR")});
}

void TestCallResolution::ctyFaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << QByteArray("\n\n") << "line 1: no entity";
    QTest::newRow("short header") << QByteArray("Fiji: 32: 56: OC: -17.78:\n 3D2;\n")
                                  << "line 1: an entity line needs eight fields ended by \":\"";
    QTest::newRow("latitude not a number")
        << QByteArray("Fiji: 32: 56: OC: south: -177.92: -12.0: 3D2:\n 3D2;\n")
        << "line 1: unreadable entity line \"Fiji\"";
    QTest::newRow("latitude out of range")
        << QByteArray("Fiji: 32: 56: OC: -97.78: -177.92: -12.0: 3D2:\n 3D2;\n")
        << "line 1: position out of range for \"Fiji\"";
    QTest::newRow("list without end")
        << QByteArray("Fiji: 32: 56: OC: -17.78: -177.92: -12.0: 3D2:\n 3D2,\n")
        << "line 1: the prefix list of \"Fiji\" has no \";\"";
    QTest::newRow("override not closed, second record")
        << QByteArray(kFixture) + "Tonga: 32: 62: OC: -21.22: 175.13: -13.0: A3:\n A3<1/2;\n"
        << "line 10: unreadable entry \"A3<1/2\"";
    // Megabytes in one faulty record: the message quotes only its beginning.
    QTest::newRow("2 MB entry not closed")
        << "Fiji: 32: 56: OC: -17.78: -177.92: -12.0: 3D2:\n 3D2<" + QByteArray(2 << 20, '1') +
               ";\n"
        << "line 1: unreadable entry \"3D2<111111111111111111111111111111111...\"";
    QTest::newRow("2 MB name, out of range")
        << QByteArray(2 << 20, 'N') + ": 32: 56: OC: -97.78: -177.92: -12.0: 3D2:\n 3D2;\n"
        << "line 1: position out of range for \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...\"";
    QTest::newRow("line ends and controls quoted")
        << QByteArray("Fiji: 32: 56: OC: -17.78: -177.92: -12.0: 3D2:\n 3D2<\x01x;\n")
        << "line 1: unreadable entry \"3D2<?x\"";
}

void TestCallResolution::ctyWithoutLineEnds()
{
    // Some 60 000 records with no line end at all are read in one pass (a reader that looked
    // for the line end again for every field would take minutes).
    QByteArray text;
    int records = 0;
    while (text.size() < (3 << 20)) {
        const QByteArray n = QByteArray::number(records++);
        text += "Land " + n + ": 14: 27: EU: 46.00: -2.00: -1.0: Q" + n + ": Q" + n + ",=Q" + n +
                "ABC;";
    }
    QString error;
    const std::optional<CtyDat> cty = CtyDat::parse(text, &error);
    QVERIFY2(cty, qPrintable(error));
    QCOMPARE(int(cty->entities().size()), records);
    QCOMPARE(cty->entities()[std::size_t(records - 1)].name,
             QStringLiteral("Land %1").arg(records - 1));
    QCOMPARE(cty->resolve(QStringLiteral("Q%1ABC").arg(records - 1)).entity, records - 1);
    // Without its ";", the last record fails at once, naming the line it starts on.
    text.chop(1);
    QVERIFY(!CtyDat::parse(text, &error));
    QCOMPARE(
        error,
        QStringLiteral("line 1: the prefix list of \"Land %1\" has no \";\"").arg(records - 1));
}

void TestCallResolution::ctyHostileFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "fifo"
                          << "not a regular file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "not a regular file";
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
    QTest::newRow("5 MB, sparse") << "large"
                                  << "file too large";
}

void TestCallResolution::ctyHostileFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cty.dat"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    else if (kind == QLatin1String("zero"))
        QCOMPARE(::symlink("/dev/zero", native.constData()), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(5 << 20));
    }
    const QString second = dir.filePath(QStringLiteral("second.dat"));
    QFile good(second);
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write(kFixture);
    good.close();

    // Refused without waiting for a writer or reading the device, and the next file is used.
    const CtyLoad load = loadCtyDat({path, second});
    QVERIFY(load.cty);
    QCOMPARE(load.path, second);
    QCOMPARE(load.problems, QStringList{path + QStringLiteral(": ") + reason});
}

void TestCallResolution::ctyFaults()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QString got;
    QVERIFY(!CtyDat::parse(text, &got));
    QCOMPARE(got, error);
}

void TestCallResolution::ctySearchOrder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList paths = ctyDatSearchPaths(dir.path());
    QCOMPARE(paths, (QStringList{dir.filePath(QStringLiteral("cty.dat")),
                                 QString::fromLatin1(kSystemCtyDat)}));

    const QString second = dir.filePath(QStringLiteral("second.dat"));
    QFile good(second);
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write(kFixture);
    good.close();

    // A missing file is passed over without a word.
    CtyLoad load = loadCtyDat({dir.filePath(QStringLiteral("absent.dat")), second});
    QVERIFY(load.cty);
    QCOMPARE(load.path, second);
    QVERIFY(load.problems.isEmpty());

    // A broken one is named, and the next file is used.
    const QString broken = dir.filePath(QStringLiteral("cty.dat"));
    QFile bad(broken);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("Fiji: 32: 56: OC\n");
    bad.close();
    load = loadCtyDat({broken, second});
    QVERIFY(load.cty);
    QCOMPARE(load.path, second);
    QCOMPARE(load.problems.size(), 1);
    QVERIFY(load.problems.first().startsWith(broken + QStringLiteral(": line 1:")));

    load = loadCtyDat({broken});
    QVERIFY(!load.cty);
    QCOMPARE(load.problems.size(), 1);
}

void TestCallResolution::calls_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("withCty");
    // "prefix<TAB>name" of the row selected, "= name" for a country of cty.dat, "-" for nothing
    QTest::addColumn<QString>("expected");

    // Call areas of the large countries stay on their catalogue rows.
    QTest::newRow("USA, 1x3") << "W6XYZ" << true << "W6\tUSA LOS ANGELES (NAm)";
    QTest::newRow("USA, 2x3") << "KD4ABC" << true << "K\tU.S.A. (NAm)";
    QTest::newRow("USA, 1x2 area 4") << "K4XY" << true << "K4\tUSA ATLANTA (NAm)";
    QTest::newRow("USA, K1") << "K1ABC" << true << "K\tU.S.A. (NAm)";
    QTest::newRow("Canada") << "VE3ABC" << true << "VE3\tCanada ONTARIO (NAm)";
    QTest::newRow("Asiatic Russia") << "UA9ABC" << true << "UA9\tAsiatic Russia EKATERINBURG (As)";
    QTest::newRow("Japan") << "JA1ABC" << true << "JA\tJapan (As)";
    QTest::newRow("Brazil") << "PY2ABC" << true << "PY\tBrasil (Sam)";
    // Range and variant rows.
    QTest::newRow("letter range") << "AB2CD" << true << "AA2-AG2\tUSA NEW YORK (NAm)";
    QTest::newRow("digit range") << "KP4AB" << true << "KP3-4\tPuerto Rico (NAm)";
    QTest::newRow("dot row") << "FT5WQ" << true << "FT.W\tCrozet (Af)";
    QTest::newRow("slash row") << "FR5ZU/T" << true << "FR/T\tTromelin (Af)";
    QTest::newRow("no slash ending") << "FR5ZU" << true << QStringLiteral("FR\tR\u00e9union (Af)");
    // A prefix the catalogue lacks: cty.dat names the country, its first row is selected.
    QTest::newRow("2E") << "2E0ABC" << true << "G\tEngland (Eu)";
    QTest::newRow("E7") << "E74ABC" << true << "T9\tBosnia-Herzegovina (Eu)";
    QTest::newRow("YT") << "YT1ABC" << true << "YU\tYugoslavia (Eu)";
    QTest::newRow("ZS6") << "ZS6ABC" << true << "ZS1\tSouth Africa (Af)";
    // A catalogue prefix that cty.dat gives another country.
    QTest::newRow("KC4 in the USA") << "KC4ABC" << true << "AA-AL\tU.S.A. (NAm)";
    QTest::newRow("KC6 in the USA") << "KC6XY" << true << "AA-AL\tU.S.A. (NAm)";
    // A whole-call entry: Conway Reef has no row, so its own position is pointed.
    QTest::newRow("exact call, no row") << "3D2CR" << true << "= Conway Reef";
    QTest::newRow("country without row") << "Z61AB" << true << "= Republic of Kosovo";
    QTest::newRow("lower case") << "w6xyz" << true << "W6\tUSA LOS ANGELES (NAm)";
    QTest::newRow("no match anywhere") << "Q1" << true << "-";
    // Without cty.dat: the longest prefix, else the sorted-list walk.
    QTest::newRow("no cty: prefix") << "KD4ABC" << false << "K\tU.S.A. (NAm)";
    QTest::newRow("no cty: walk") << "ZS6ABC" << false << "ZS2M\tMarion Is (Af)";
    QTest::newRow("no cty: KC4 row") << "KC4ABC" << false << "KC4\tAntartica @USA";
}

void TestCallResolution::calls()
{
    QFETCH(QString, call);
    QFETCH(bool, withCty);
    QFETCH(QString, expected);
    const QStringList catalogue = LoadCatalogue();
    if (catalogue.isEmpty())
        QSKIP("the catalogue resource is not linked in");
    std::optional<CtyDat> cty;
    if (withCty) {
        if (!QFile::exists(QString::fromLatin1(kSystemCtyDat)))
            QSKIP("Debian's cty.dat (hamradio-files) is not installed");
        QString error;
        cty = CtyDat::load(QString::fromLatin1(kSystemCtyDat), &error);
        QVERIFY2(cty, qPrintable(error));
    }
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    const CallTarget t = resolveCall(list.rows(), catalogue, cty ? &*cty : nullptr, call);
    QString got = QStringLiteral("-");
    if (t.kind == CallTarget::Kind::Row)
        got = list.row(t.row).section(u'\t', 0, 1);
    else if (t.kind == CallTarget::Kind::Entity)
        got = QStringLiteral("= ") + t.name;
    QCOMPARE(got, expected);
}

void TestCallResolution::operatorRows()
{
    // The operator's station wins by length like any row, also against cty.dat, and a My DX
    // row is never taken as a country's first row.
    std::optional<CtyDat> cty = CtyDat::parse(kFixture);
    QVERIFY(cty);
    const QStringList catalogue = {QStringLiteral("3D2\tFiji (Oc)\t17,78S\t177,92E"),
                                   QStringLiteral("K\tU.S.A. (NAm)\t38N\t97W")};
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    list.add(QStringLiteral("3D2CR\tmy friend on the reef\t22S\t175E"));
    list.add(QStringLiteral("AB1CD\tsomewhere\t40N\t70W"));
    CallResolver resolver(&*cty);
    resolver.setRows(list.rows(), catalogue);

    auto prefixOf = [&](const char *call) {
        const CallTarget t = resolver.resolve(QString::fromLatin1(call));
        return t.kind == CallTarget::Kind::Row ? list.row(t.row).section(u'\t', 0, 0) : t.name;
    };
    QCOMPARE(prefixOf("3D2CR"), QStringLiteral("3D2CR"));
    QCOMPARE(prefixOf("3D2C"), QStringLiteral("Conway Reef")); // not the operator's row
    QCOMPARE(prefixOf("AB1CDE"), QStringLiteral("AB1CD"));
    QCOMPARE(prefixOf("AA1"), QStringLiteral("K")); // cty.dat's AA: the first US row
}

void TestCallResolution::entityRowText()
{
    CallTarget t;
    t.kind = CallTarget::Kind::Entity;
    t.prefix = QStringLiteral("3D2/c");
    t.name = QStringLiteral("Conway Reef");
    t.latitude = -22.0;
    t.longitude = -175.5;
    QCOMPARE(entityRow(t, u','), QStringLiteral("3D2/c\tConway Reef\t22,00S\t175,50W"));
    QCOMPARE(entityRow(t, u'.'), QStringLiteral("3D2/c\tConway Reef\t22.00S\t175.50W"));
}

QTEST_GUILESS_MAIN(TestCallResolution)
#include "test_call_resolution.moc"
