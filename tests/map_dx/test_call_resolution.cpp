// SPDX-License-Identifier: GPL-3.0-or-later
// The country file reader and the call-sign resolution: prefix fields, cty.dat records and their
// faults, where the file is looked for, and typed calls against the real catalogue and Debian's
// cty.dat.

#include "map/core/call_areas.h"
#include "map/core/call_resolution.h"

#include "common/program_translator.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/geo.h"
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
    void areaPatterns_data();
    void areaPatterns();
    void areaTableFaults_data();
    void areaTableFaults();
    void builtInAreaTable();
    void pointing_data();
    void pointing();
    void frenchChoiceText();
    void fromTheStation_data();
    void fromTheStation();
    void peopleTable_data();
    void peopleTable();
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
    QTest::newRow("latitude nan") << QByteArray(
                                         "Fiji: 32: 56: OC: nan: -177.92: -12.0: 3D2:\n 3D2;\n")
                                  << "line 1: position out of range for \"Fiji\"";
    QTest::newRow("longitude inf")
        << QByteArray("Fiji: 32: 56: OC: -17.78: inf: -12.0: 3D2:\n 3D2;\n")
        << "line 1: position out of range for \"Fiji\"";
    // "*" marks a prefix that is not a DXCC entity; the mark alone is no prefix.
    QTest::newRow("primary prefix only the mark")
        << QByteArray("Fiji: 32: 56: OC: -17.78: -177.92: -12.0: *:\n 3D2;\n")
        << "line 1: unreadable entity line \"Fiji\"";
    QTest::newRow("override position nan")
        << QByteArray("Fiji: 32: 56: OC: -17.78: -177.92: -12.0: 3D2:\n 3D2<nan/1>;\n")
        << "line 1: unreadable entry \"3D2<nan/1>\"";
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

    // Call areas of the large countries: a catalogue row at the area's place, else the area.
    QTest::newRow("USA, 1x3") << "W6XYZ" << true << "W6\tUSA LOS ANGELES (NAm)";
    QTest::newRow("USA, 2x3") << "KD4ABC" << true << "~ USA \u00b7 district 4";
    QTest::newRow("USA, 1x2 area 4") << "K4XY" << true << "K4\tUSA ATLANTA (NAm)";
    QTest::newRow("USA, K1") << "K1ABC" << true << "~ USA \u00b7 district 1";
    QTest::newRow("Canada") << "VE3ABC" << true << "VE3\tCanada ONTARIO (NAm)";
    QTest::newRow("Asiatic Russia") << "UA9ABC" << true << "UA9\tAsiatic Russia EKATERINBURG (As)";
    QTest::newRow("Japan") << "JA1ABC" << true << "~ Japan \u00b7 area 1";
    QTest::newRow("Brazil") << "PY2ABC" << true << "~ Brazil \u00b7 Sao Paulo";
    // A repeated prefix: the row of the call's area, not the first one.
    QTest::newRow("UA0, Sakha") << "UA0QA" << true << "UA0\tAsiatic Russia YAKUTSK (As)";
    QTest::newRow("UA0, Primorsky") << "RA0LA" << true << "UA0\tAsiatic Russia VLADIVOSTOK (As)";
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
    QTest::newRow("KC4 in the USA") << "KC4ABC" << true << "~ USA \u00b7 district 4";
    QTest::newRow("KC6 in the USA") << "KC6XY" << true << "~ USA \u00b7 district 6";
    // A whole-call entry: Conway Reef has no row, so its own position is pointed.
    QTest::newRow("exact call, no row") << "3D2CR" << true << "= Conway Reef";
    QTest::newRow("country without row") << "Z61AB" << true << "= Republic of Kosovo";
    QTest::newRow("lower case") << "w6xyz" << true << "W6\tUSA LOS ANGELES (NAm)";
    QTest::newRow("no match anywhere") << "Q1" << true << "! unknown call";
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
    else if (t.kind == CallTarget::Kind::Place)
        got = QStringLiteral("~ ") + choiceText(t);
    else if (t.kind == CallTarget::Kind::NotPointable)
        got = QStringLiteral("! ") + unpointableReason(t.reason);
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
    // cty.dat's AA is the United States: district 1 of the call area table.
    QCOMPARE(prefixOf("AA1"), QStringLiteral("USA \u00b7 district 1"));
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

void TestCallResolution::areaPatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("length");
    QTest::newRow("letters before the digit, two") << "K*4"
                                                   << "KD4ABC" << 3;
    QTest::newRow("letters before the digit, none") << "K*4"
                                                    << "K4XY" << 2;
    QTest::newRow("other digit") << "K*1"
                                 << "KD4ABC" << 0;
    QTest::newRow("star takes no digit") << "K*4"
                                         << "K14A" << 0;
    QTest::newRow("set range, inside") << "A[A-L]4"
                                       << "AL4X" << 3;
    QTest::newRow("set range, beyond") << "A[A-L]4"
                                       << "AM4X" << 0;
    QTest::newRow("set list") << "[KNW]*2"
                              << "WB2ABC" << 3;
    QTest::newRow("digit and letter") << "R*6A"
                                      << "R6AA" << 3;
    QTest::newRow("digit and letter, longer prefix") << "R*6A"
                                                     << "RA6AB" << 4;
    QTest::newRow("digit and other letter") << "R*6A"
                                            << "R6BA" << 0;
    QTest::newRow("any digit") << "L[O-W]#D"
                               << "LW3DN" << 4;
    QTest::newRow("call too short") << "VE1"
                                    << "VE" << 0;
    QTest::newRow("two stars, the longest way") << "K*A*"
                                                << "KBAC1" << 4;
    // Hostile patterns: one way to fit for each split of the letters among the stars. Tried one
    // split after another these took hours (56 bytes: 8 s); read once, left to right, they take
    // no longer than any other.
    QTest::newRow("stars with a digit that never comes")
        << QString(40, u'*') + u'1' << QString(40, u'A') << 0;
    QTest::newRow("stars and sets with a digit that never comes")
        << QStringLiteral("*[A-Z]").repeated(20) + u'#' << QString(60, u'B') + u'C' << 0;
    QTest::newRow("stars, fitting at the end")
        << QString(40, u'*') + u'1' << QString(40, u'A') + u'1' << 41;
}

void TestCallResolution::areaPatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, call);
    QFETCH(int, length);
    QCOMPARE(callAreaPatternLength(pattern, call), length);
}

void TestCallResolution::areaTableFaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error"); // empty: the table is read
    const QByteArray head = "# areas\n@USA\tEtats-Unis\tK\tdistrict\tdistrict\n";
    QTest::newRow("good") << head + "USA\tK*1,W*1\t1\t42.25\t-71.5\r\n"
                          << "";
    QTest::newRow("no area") << head << "line 3: no area";
    QTest::newRow("country unknown") << head + "Canada\tVE1\tNova Scotia\t44\t-63\n"
                                     << "line 3: unknown country \"Canada\"";
    QTest::newRow("four fields") << head + "USA\tK*1\t1\t42.25\n"
                                 << "line 3: an area line has five fields";
    QTest::newRow("latitude beyond the pole") << head + "USA\tK*1\t1\t92\t-71\n"
                                              << "line 3: unreadable position";
    QTest::newRow("pattern with a bracket open") << head + "USA\tK[A-L*1\t1\t42\t-71\n"
                                                 << "line 3: unreadable pattern \"K[A-L*1\"";
    QTest::newRow("pattern in lower case") << head + "USA\tk*1\t1\t42\t-71\n"
                                           << "line 3: unreadable pattern \"k*1\"";
    QTest::newRow("short country line")
        << QByteArray("@USA\tK\n") << "line 1: a country line has five fields";
}

void TestCallResolution::areaTableFaults()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QString got;
    const std::optional<CallAreaTable> table = CallAreaTable::parse(text, &got);
    QCOMPARE(table.has_value(), error.isEmpty());
    QCOMPARE(got, error);
    if (table) {
        const CallAreaMatch m =
            table->match(table->countryOfEntity(QStringLiteral("K")), QStringLiteral("WA1XYZ"));
        QVERIFY(m.found());
        QCOMPARE(m.area->latitude, 42.25);
        const kv::ScopedLanguage french(kv::Language::French);
        QCOMPARE(table->describe(*m.area), QStringLiteral("Etats-Unis \u00b7 district 1"));
    }
}

void TestCallResolution::builtInAreaTable()
{
    // The table compiled into the program is read without a fault and covers the countries the
    // resolver is asked about.
    QFile file(QString::fromLatin1(kCallAreasResource));
    if (!file.exists())
        QSKIP("the resources are not linked in");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const std::optional<CallAreaTable> table = CallAreaTable::parse(file.readAll(), &error);
    QVERIFY2(table, qPrintable(error));
    for (const char *prefix : {"K", "VE", "UA", "UA9", "JA", "VK", "PY", "BY", "LU"})
        QVERIFY2(table->countryOfEntity(QString::fromLatin1(prefix)) >= 0, prefix);
    QCOMPARE(builtInCallAreas().areas().size(), table->areas().size());
}

void TestCallResolution::pointing_data()
{
    // What the entry shows and where it points, from the station the issue names. The azimuths
    // are where the place lies (worked out apart from this code); 6 degrees allowed for a
    // call area's point within the region. -1: nothing is published.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("azimuth");
    const QString dot = QStringLiteral(" \u00b7 ");
    // Japan's special stations are in Japan; the Antarctic base by its whole call.
    QTest::newRow("8J special call") << "8J1CJ"
                                     << "JN18DU"
                                     << "Japan" + dot + "area 1" << 34;
    QTest::newRow("Japanese base") << "8J1RL"
                                   << "JN18DU"
                                   << "Antarctica" + dot + "Syowa Station" << 165;
    QTest::newRow("New Zealand base") << "ZL5A"
                                      << "JN18DU"
                                      << "Antarctica" + dot + "Scott Base" << 173;
    // Two-letter US prefixes carry their district.
    QTest::newRow("KD4 from Connecticut") << "KD4ABC"
                                          << "FN31PR"
                                          << "USA" + dot + "district 4" << 228;
    // Russian regions by digit and letter, R and U alike.
    QTest::newRow("R6 Krasnodar") << "R6AA"
                                  << "JN18DU"
                                  << "Russia" + dot + "Krasnodar Krai" << 85;
    QTest::newRow("RA9C Urals") << "RA9CO"
                                << "JN18DU"
                                << "Russia" + dot + "Sverdlovsk Oblast" << 57;
    QTest::newRow("UA0Z Kamchatka") << "UA0ZK"
                                    << "PM95VQ"
                                    << "Russia" + dot + "Kamchatka Krai" << 32;
    QTest::newRow("VA7 British Columbia") << "VA7ABC"
                                          << "JN18DU"
                                          << "Canada" + dot + "British Columbia" << 326;
    QTest::newRow("VY0 Nunavut") << "VY0ABC"
                                 << "JN18DU"
                                 << "Canada" + dot + "Nunavut" << 319;
    // Portable in another area of the same country.
    QTest::newRow("K7OM/4") << "K7OM/4"
                            << "JN18DU"
                            << "USA" + dot + "district 4" << 290;
    QTest::newRow("VE1ABC/VY1") << "VE1ABC/VY1"
                                << "JN18DU"
                                << "Canada" + dot + "Yukon" << 339;
    QTest::newRow("VK2ABC/8") << "VK2ABC/8"
                              << "JN18DU"
                              << "Australia" + dot + "Northern Territory" << 68;
    QTest::newRow("RA9ABC/6") << "RA9ABC/6"
                              << "JN18DU"
                              << "Russia" + dot + "Krasnodar Krai" << 85;
    QTest::newRow("JA1ABC/6") << "JA1ABC/6"
                              << "JN18DU"
                              << "Japan" + dot + "area 6" << 41;
    QTest::newRow("UA1 moved to Asia") << "UA1ABC/0"
                                       << "JN18DU"
                                       << "Russia" + dot + "Krasnoyarsk Krai" << 46;
    // The prefix part decides the country; operating suffixes change nothing.
    QTest::newRow("W1AW/KH6") << "W1AW/KH6"
                              << "JN18DU"
                              << "Hawaii" + dot + QStringLiteral("Hawa\u00ef (Oc)") << 341;
    QTest::newRow("DL/F5XYZ") << "DL/F5XYZ"
                              << "JN18DU"
                              << "Fed. Rep. of Germany" + dot + "Germany (Eu)" << 58;
    QTest::newRow("/P stays") << "W1AW/P"
                              << "JN18DU"
                              << "USA" + dot + "district 1" << 292;
    QTest::newRow("/QRP stays") << "JA1ABC/QRP"
                                << "JN18DU"
                                << "Japan" + dot + "area 1" << 34;
    // No fixed direction.
    QTest::newRow("maritime mobile") << "F5XYZ/MM"
                                     << "JN18DU"
                                     << "Maritime mobile: no fixed direction, not pointed" << -1;
    QTest::newRow("aeronautical mobile")
        << "W1AW/AM"
        << "JN18DU"
        << "Aeronautical mobile: no fixed direction, not pointed" << -1;
    // Typed locators are exact.
    QTest::newRow("locator alone") << "JN03"
                                   << "JN18DU"
                                   << "Locator JN03" << 190;
    QTest::newRow("locator, lower case") << "jn03"
                                         << "JN18DU"
                                         << "Locator JN03" << 190;
    QTest::newRow("call and locator") << "F5XYZ JN03"
                                      << "JN18DU"
                                      << "France" + dot + "locator JN03" << 190;
    QTest::newRow("maritime mobile with its locator") << "F5XYZ/MM IN88"
                                                      << "JN18DU"
                                                      << "France" + dot + "locator IN88" << 269;
    QTest::newRow("call and unfinished locator")
        << "F5XYZ JN0"
        << "JN18DU"
        << "After the call, a locator such as JN03: not pointed" << -1;
}

void TestCallResolution::pointing()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, shown);
    QFETCH(int, azimuth);
    const QStringList catalogue = LoadCatalogue();
    if (catalogue.isEmpty())
        QSKIP("the catalogue resource is not linked in");
    if (!QFile::exists(QString::fromLatin1(kSystemCtyDat)))
        QSKIP("Debian's cty.dat (hamradio-files) is not installed");
    static const std::optional<CtyDat> cty = CtyDat::load(QString::fromLatin1(kSystemCtyDat));
    QVERIFY(cty);
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    const CallTarget t = resolveCall(list.rows(), catalogue, &*cty, entry);
    QCOMPARE(choiceText(t), shown);
    if (azimuth < 0) {
        QCOMPARE(t.kind, CallTarget::Kind::NotPointable);
        return;
    }
    QVERIFY(t.kind != CallTarget::Kind::NotPointable && t.kind != CallTarget::Kind::None);
    GeoState g;
    QVERIFY(LocatorToPosition(from, g.CentreLat, g.CentreLon));
    g.TargetLat = t.latitude;
    g.TargetLon = t.longitude;
    ComputeDistanceAzimuth(g);
    const double got = double(g.TargetAzimuth) * 180.0 / M_PI;
    double off = std::fabs(got - azimuth);
    off = std::min(off, 360.0 - off);
    QVERIFY2(off <= 6.0, qPrintable(QStringLiteral("%1 points at %2 degrees, expected %3")
                                        .arg(entry)
                                        .arg(got, 0, 'f', 1)
                                        .arg(azimuth)));
}

void TestCallResolution::frenchChoiceText()
{
    // The same choices in the program's other language.
    const std::optional<CtyDat> cty = CtyDat::parse(kFixture);
    QVERIFY(cty);
    const QStringList catalogue = {QStringLiteral("3D2\tFiji (Oc)\t17,78S\t177,92E")};
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    CallResolver resolver(&*cty);
    resolver.setRows(list.rows(), catalogue);
    if (builtInCallAreas().areas().empty())
        QSKIP("the call area table is not linked in");
    const kv::ScopedLanguage french(kv::Language::French);
    QCOMPARE(choiceText(resolver.resolve(QStringLiteral("WB4ABC"))),
             QStringLiteral("\u00c9tats-Unis \u00b7 district 4"));
    QCOMPARE(choiceText(resolver.resolve(QStringLiteral("3D2AB/MM"))),
             QStringLiteral("Mobile maritime : pas de direction fixe, non point\u00e9"));
    QCOMPARE(choiceText(resolver.resolve(QStringLiteral("JN03"))), QStringLiteral("Locator JN03"));
    QCOMPARE(choiceText(resolver.resolve(QStringLiteral("3D2AB JN0"))),
             QStringLiteral("Apr\u00e8s l'indicatif, un locator comme JN03 : non point\u00e9"));
}

void TestCallResolution::fromTheStation_data()
{
    // Calls resolved for a station, as the window and --bearing do: what the entry shows and the
    // azimuth, which must lie within [low, high] (low > high: across north). For an area spread
    // over several states the range is every direction that leaves the fewest of the area's
    // people (the people table's states) more than 15 degrees off, found by trying every tenth of
    // a degree with pyproj's WGS84 azimuths (worked out apart from this code, half a degree
    // added). For a single place it is its city's azimuth (pyproj) give or take 6 degrees.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const QString dot = QStringLiteral(" \u00b7 ");
    const QString aimed = dot + "azimuth for your station";
    const QString d4 = "USA" + dot + "district 4" + aimed;
    const QString d7 = "USA" + dot + "district 7" + aimed;
    // One direction per district and station, whatever the prefix's form.
    QTest::newRow("district 7 from Connecticut") << "W7ABC"
                                                 << "FN31PR" << d7 << 280.8 << 283.3;
    QTest::newRow("district 7 from San Francisco") << "K7XY"
                                                   << "CM87" << d7 << 349.5 << 17.5;
    QTest::newRow("district 7 from Paris") << "N7ABC"
                                           << "JN18DU" << d7 << 308.4 << 324.6;
    QTest::newRow("district 7 from Moscow") << "AA7A"
                                            << "KO85" << d7 << 329.9 << 349.2;
    QTest::newRow("KD4 from Connecticut") << "KD4ABC"
                                          << "FN31PR" << d4 << 221.1 << 226.0;
    QTest::newRow("W4 from Connecticut") << "W4ABC"
                                         << "FN31PR" << d4 << 221.1 << 226.0;
    QTest::newRow("K4 from Connecticut") << "K4XY"
                                         << "FN31PR" << d4 << 221.1 << 226.0;
    QTest::newRow("district 4 from Sydney") << "WB4ABC"
                                            << "QF56" << d4 << 67.2 << 83.3;
    QTest::newRow("district 0 from Connecticut")
        << "W0ABC"
        << "FN31PR"
        << "USA" + dot + "district 0" + aimed << 274.5 << 279.4;
    QTest::newRow("Indonesia 9 from Tokyo")
        << "YB9ABC"
        << "PM95VQ"
        << "Indonesia" + dot + "area 9" + aimed << 197.1 << 205.1;
    QTest::newRow("Chile's north from La Plata")
        << "CE1ABC"
        << "GF15"
        << "Chile" + dot + "the far north" + aimed << 304.5 << 324.7;
    // The field's rules.
    QTest::newRow("KG4 and three letters: the USA") << "KG4ABC"
                                                    << "FN31PR" << d4 << 221.1 << 226.0;
    QTest::newRow("KG4 and two letters: Guantanamo")
        << "KG4AB"
        << "FN31PR"
        << "Guantanamo Bay" + dot + "Guantanamo Bay (NAm)" << 180.2 << 192.2;
    QTest::newRow("R7 repeats R6: Krasnodar")
        << "R7AB"
        << "KO85"
        << "Russia" + dot + "Krasnodar Krai" << 166.3 << 178.3;
    QTest::newRow("UA8 repeats UA9: Perm") << "UA8F"
                                           << "KO85"
                                           << "Russia" + dot + "Perm Krai" << 62.7 << 74.7;
    QTest::newRow("JS6 is Okinawa") << "JS6ABC"
                                    << "PM95VQ"
                                    << "Japan" + dot + "area 6 Okinawa" << 225.0 << 237.0;
    QTest::newRow("JR6QUA is Okinawa") << "JR6QUA"
                                       << "PM95VQ"
                                       << "Japan" + dot + "area 6 Okinawa" << 225.0 << 237.0;
    QTest::newRow("JR6 below QUA is Kyushu") << "JR6ABC"
                                             << "PM95VQ"
                                             << "Japan" + dot + "area 6" << 251.6 << 263.6;
    QTest::newRow("CE8 is Magallanes") << "CE8ABC"
                                       << "GF15"
                                       << "Chile" + dot + "Magallanes" << 197.7 << 209.7;
    QTest::newRow("EA7 is Andalusia") << "EA7ABC"
                                      << "JN18DU"
                                      << "Spain" + dot + "Andalusia" << 204.8 << 216.8;
    // cty.dat's whole-call entries win over the area of the prefix (Asiatic Russia, not St
    // Petersburg nor Samara).
    QTest::newRow("whole call RQ1A")
        << "RQ1A"
        << "KO85"
        << "Russia" + dot + "Asiatic Russia KRASNOYARSK (As)" << 60.0 << 78.0;
    QTest::newRow("whole call UG4I/P")
        << "UG4I/P"
        << "KO85"
        << "Russia" + dot + "Asiatic Russia KRASNOYARSK (As)" << 60.0 << 78.0;
    // Suffixes that keep the district.
    const QString d1 = "USA" + dot + "district 1" + aimed;
    for (const char *suffix : {"/WY", "/KT", "/AG", "/AE", "/X", "/C", "/33", "/70"})
        QTest::addRow("W1AW%s", suffix)
            << QStringLiteral("W1AW") + QLatin1String(suffix) << "JN18DU" << d1 << 287.0 << 298.0;
}

void TestCallResolution::fromTheStation()
{
    QFETCH(QString, entry);
    QFETCH(QString, from);
    QFETCH(QString, shown);
    QFETCH(double, low);
    QFETCH(double, high);
    const QStringList catalogue = LoadCatalogue();
    if (catalogue.isEmpty() || builtInCallAreas().areas().empty())
        QSKIP("the resources are not linked in");
    if (!QFile::exists(QString::fromLatin1(kSystemCtyDat)))
        QSKIP("Debian's cty.dat (hamradio-files) is not installed");
    static const std::optional<CtyDat> cty = CtyDat::load(QString::fromLatin1(kSystemCtyDat));
    QVERIFY(cty);
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    GeoState g;
    QVERIFY(LocatorToPosition(from, g.CentreLat, g.CentreLon));
    CallResolver resolver(&*cty);
    resolver.setRows(list.rows(), catalogue);
    resolver.setStation(double(g.CentreLat), double(g.CentreLon));
    const CallTarget t = resolver.resolve(entry);
    QCOMPARE(choiceText(t), shown);
    g.TargetLat = t.latitude;
    g.TargetLon = t.longitude;
    ComputeDistanceAzimuth(g);
    const double got = double(g.TargetAzimuth) * 180.0 / M_PI;
    const bool inside = low <= high ? got >= low && got <= high : got >= low || got <= high;
    QVERIFY2(inside, qPrintable(QStringLiteral("%1 points at %2 degrees, expected %3 to %4")
                                    .arg(entry)
                                    .arg(got, 0, 'f', 1)
                                    .arg(low)
                                    .arg(high)));
}

void TestCallResolution::peopleTable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error"); // empty: read
    QTest::newRow("good") << QByteArray("# people\nUSA\t1\tMaine\t100\t44.3\t-69.7\r\n") << "";
    QTest::newRow("unknown area") << QByteArray("USA\t11\tMaine\t100\t44.3\t-69.7\n")
                                  << "line 1: no call area \"11\" of \"USA\"";
    QTest::newRow("no people") << QByteArray("USA\t1\tMaine\t0\t44.3\t-69.7\n")
                               << "line 1: unreadable number of people";
    QTest::newRow("not a number") << QByteArray("USA\t1\tMaine\tnan\t44.3\t-69.7\n")
                                  << "line 1: unreadable number of people";
    QTest::newRow("beyond the pole")
        << QByteArray("USA\t1\tMaine\t100\t94.3\t-69.7\n") << "line 1: unreadable position";
    QTest::newRow("five fields") << QByteArray("USA\t1\tMaine\t100\t44.3\n")
                                 << "line 1: a row has six fields";
}

void TestCallResolution::peopleTable()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const std::optional<CallAreaTable> areas =
        CallAreaTable::parse("@USA\tEtats-Unis\tK\tdistrict\tdistrict\n"
                             "USA\tK*1\t1\t42.25\t-71.5\n");
    QVERIFY(areas);
    QString got;
    const std::optional<CallAreaPeople> people = CallAreaPeople::parse(text, *areas, &got);
    QCOMPARE(people.has_value(), error.isEmpty());
    QCOMPARE(got, error);
    if (people)
        QCOMPARE(people->pointsOf(0).size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestCallResolution)
#include "test_call_resolution.moc"
