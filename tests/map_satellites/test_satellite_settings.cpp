// SPDX-License-Identifier: GPL-3.0-or-later
// The "[SATELLITES]" section of kartovia.ini: its keys count only inside it, faulty values are
// skipped like any other key's, it is written last and only when used, a file without it is
// written byte for byte as before, and what precedes it reads the same with or without it (what
// an older reader sees).

#include "map/core/kartovia_settings.h"

#include <QtTest>

using namespace kartovia;

namespace
{

QString satellites(const KartoviaSettings &settings)
{
    const SatelliteSettings &s = settings.Satellites;
    QStringList numbers;
    for (int n : s.Satellites)
        numbers << QString::number(n);
    return QStringLiteral("file=%1 horizon=%2 sats=%3")
        .arg(s.TleFile)
        .arg(s.Horizon)
        .arg(numbers.join(u','));
}

const QString kNone = QStringLiteral("file= horizon=0 sats=");

// A file as an older version writes it, with spots.
const QByteArray kOlder = "[KARTOVIA]\r\nLANGUAGE=ENGLISH\r\nUNIT=MILE\r\nWTOP=10\r\nWLEFT=20\r\n"
                          "WHEIGHT=683\r\nWWIDTH=860\r\nWHSB=0\r\nGREYLINE=ON\r\n"
                          "DX=K1ABC\tfriend\t40\tN\t70\tW\r\n[SPOTS]\r\nCLUSTER_HOST=\r\n"
                          "CLUSTER_PORT=0\r\nCLUSTER_CALL=\r\nWSJTX_UDP=2237\r\nWSJTX_GROUP=\r\n"
                          "SPOT_AGE=30\r\n";

} // namespace

class TestSatelliteSettings : public QObject
{
    Q_OBJECT
  private slots:
    void reading_data();
    void reading();
    void roundTripKeepsTheRest();
};

void TestSatelliteSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("faultyAt");

    QTest::newRow("no section") << kOlder << kNone << 0;
    QTest::newRow("whole section")
        << QByteArray("[KARTOVIA]\r\nUNIT=KM\r\n[SATELLITES]\r\nTLE_FILE=/home/f4abc/amateur.txt"
                      "\r\nHORIZON=7.5\r\nSATELLITE=25544\r\nSATELLITE=43017\r\n")
        << "file=/home/f4abc/amateur.txt horizon=7.5 sats=25544,43017" << 0;
    QTest::newRow("keys outside the section are not ours")
        << QByteArray("[KARTOVIA]\r\nTLE_FILE=x.tle\r\nSATELLITE=25544\r\n[SPOTS]\r\nHORIZON=5\r\n")
        << kNone << 0;
    QTest::newRow("another section after it ends it")
        << QByteArray("[SATELLITES]\r\nSATELLITE=25544\r\n[OTHER]\r\nSATELLITE=7\r\n")
        << "file= horizon=0 sats=25544" << 0;
    QTest::newRow("catalogue number not a number")
        << QByteArray("[SATELLITES]\r\nSATELLITE=ISS\r\nSATELLITE=25544\r\n")
        << "file= horizon=0 sats=25544" << 2;
    QTest::newRow("catalogue number zero")
        << QByteArray("[SATELLITES]\r\nSATELLITE=0\r\n") << kNone << 2;
    QTest::newRow("negative horizon") << QByteArray("[SATELLITES]\r\nHORIZON=-1\r\n") << kNone << 2;
    QTest::newRow("horizon too high") << QByteArray("[SATELLITES]\r\nHORIZON=81\r\nSATELLITE=5\r\n")
                                      << "file= horizon=0 sats=5" << 2;
    QTest::newRow("horizon not a number")
        << QByteArray("[SATELLITES]\r\nHORIZON=low\r\n") << kNone << 2;
    QTest::newRow("highest horizon")
        << QByteArray("[SATELLITES]\r\nHORIZON=80\r\n") << "file= horizon=80 sats=" << 0;
}

void TestSatelliteSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(int, faultyAt);
    KartoviaSettings s;
    const KartoviaSettingsRead r = readKartoviaSettings(file, s);
    QCOMPARE(satellites(s), expected);
    QCOMPARE(r.errorLine, faultyAt);
}

void TestSatelliteSettings::roundTripKeepsTheRest()
{
    // A file without satellites is written back byte for byte.
    KartoviaSettings older;
    QVERIFY(!readKartoviaSettings(kOlder, older).failed);
    QCOMPARE(writeKartoviaSettings(older), kOlder);

    // With satellites: the same bytes, then the section.
    KartoviaSettings with = older;
    with.Satellites.TleFile = QStringLiteral("/home/f4abc/Téléchargements/amateur.txt");
    with.Satellites.Horizon = 2.5;
    with.Satellites.Satellites = {25544, 43017, 7530};
    const QByteArray bytes = writeKartoviaSettings(with);
    QVERIFY(bytes.startsWith(kOlder));
    QCOMPARE(bytes.mid(kOlder.size()),
             QByteArray("[SATELLITES]\r\nTLE_FILE=/home/f4abc/T\xe9l\xe9"
                        "chargements/amateur.txt"
                        "\r\nHORIZON=2.5\r\nSATELLITE=25544\r\nSATELLITE=43017\r\n"
                        "SATELLITE=7530\r\n"));

    // Read back: the satellites as chosen, everything else as the older file had it.
    KartoviaSettings back;
    QVERIFY(!readKartoviaSettings(bytes, back).failed);
    QCOMPARE(satellites(back), satellites(with));
    QCOMPARE(back.Spots, older.Spots);
    QCOMPARE(back.DxLines, older.DxLines);
    QCOMPARE(back.Language, older.Language);
    QCOMPARE(back.Greyline, older.Greyline);
    QCOMPARE(writeKartoviaSettings(back), bytes);
}

QTEST_APPLESS_MAIN(TestSatelliteSettings)
#include "test_satellite_settings.moc"
