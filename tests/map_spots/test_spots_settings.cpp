// SPDX-License-Identifier: GPL-3.0-or-later
// The "[SPOTS]" section of kartovia.ini: its keys are read only inside it, faulty values are
// skipped like any other key's, it is written last and only when used, and what comes before it
// reads the same with or without it (what an older reader sees).

#include "map/core/kartovia_settings.h"

#include <QtTest>

using namespace kartovia;

namespace
{

QString spots(const KartoviaSettings &settings)
{
    const SpotsSettings &s = settings.Spots;
    return QStringLiteral("host=%1 port=%2 call=%3 udp=%4 group=%5 age=%6")
        .arg(s.ClusterHost)
        .arg(s.ClusterPort)
        .arg(s.ClusterCall)
        .arg(s.WsjtxUdp)
        .arg(s.WsjtxGroup)
        .arg(s.SpotAgeMinutes);
}

const QString kNoSpots = QStringLiteral("host= port=0 call= udp=0 group= age=30");

} // namespace

class TestSpotsSettings : public QObject
{
    Q_OBJECT
  private slots:
    void reading_data();
    void reading();
    void writing();
    void roundTrip();
};

void TestSpotsSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("faultyAt");

    QTest::newRow("no section") << QByteArray("[KARTOVIA]\r\nUNIT=KM\r\n") << kNoSpots << 0;
    QTest::newRow("whole section")
        << QByteArray("[KARTOVIA]\r\nUNIT=KM\r\n[SPOTS]\r\nCLUSTER_HOST= dxc.example.org \r\n"
                      "CLUSTER_PORT=7300\r\nCLUSTER_CALL=f4abc\r\nWSJTX_UDP=2237\r\n"
                      "WSJTX_GROUP=239.255.0.1\r\nSPOT_AGE=45\r\n")
        << "host=dxc.example.org port=7300 call=F4ABC udp=2237 group=239.255.0.1 age=45" << 0;
    QTest::newRow("keys outside the section are not ours")
        << QByteArray("[KARTOVIA]\r\nCLUSTER_PORT=7300\r\nSPOT_AGE=5\r\n") << kNoSpots << 0;
    QTest::newRow("another section after it ends it")
        << QByteArray("[SPOTS]\r\nWSJTX_UDP=2237\r\n[OTHER]\r\nSPOT_AGE=5\r\n")
        << "host= port=0 call= udp=2237 group= age=30" << 0;
    QTest::newRow("port too large")
        << QByteArray("[SPOTS]\r\nCLUSTER_PORT=65536\r\nWSJTX_UDP=2238\r\n")
        << "host= port=0 call= udp=2238 group= age=30" << 2;
    QTest::newRow("negative port") << QByteArray("[SPOTS]\r\nWSJTX_UDP=-1\r\n") << kNoSpots << 2;
    QTest::newRow("largest port") << QByteArray("[SPOTS]\r\nWSJTX_UDP=65535\r\n")
                                  << "host= port=0 call= udp=65535 group= age=30" << 0;
    QTest::newRow("age zero") << QByteArray("[SPOTS]\r\nSPOT_AGE=0\r\n") << kNoSpots << 2;
    QTest::newRow("age of a day") << QByteArray("[SPOTS]\r\nSPOT_AGE=1440\r\n")
                                  << "host= port=0 call= udp=0 group= age=1440" << 0;
    QTest::newRow("age beyond a day")
        << QByteArray("[SPOTS]\r\nSPOT_AGE=1441\r\n") << kNoSpots << 2;
    QTest::newRow("age not a number")
        << QByteArray("[SPOTS]\r\nSPOT_AGE=thirty\r\nCLUSTER_CALL=K1ABC\r\n")
        << "host= port=0 call=K1ABC udp=0 group= age=30" << 2;
}

void TestSpotsSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(int, faultyAt);
    KartoviaSettings s;
    const KartoviaSettingsRead r = readKartoviaSettings(file, s);
    QCOMPARE(spots(s), expected);
    QCOMPARE(r.errorLine, faultyAt);
}

void TestSpotsSettings::writing()
{
    KartoviaSettings s;
    s.DxLines = {QStringLiteral("K1ABC\tfriend\t40\tN\t70\tW")};
    const QByteArray without = writeKartoviaSettings(s);
    QVERIFY(!without.contains("[SPOTS]"));
    QVERIFY(without.endsWith("DX=K1ABC\tfriend\t40\tN\t70\tW\r\n"));

    s.Spots.WsjtxUdp = 2237;
    const QByteArray with = writeKartoviaSettings(s);
    QCOMPARE(with, without + QByteArray("[SPOTS]\r\nCLUSTER_HOST=\r\nCLUSTER_PORT=0\r\n"
                                        "CLUSTER_CALL=\r\nWSJTX_UDP=2237\r\nWSJTX_GROUP=\r\n"
                                        "SPOT_AGE=30\r\n"));

    // What precedes the section reads the same with and without it: the main values and the
    // DX lines (a "[SPOTS]" key is never taken for one of them).
    KartoviaSettings a;
    KartoviaSettings b;
    readKartoviaSettings(without, a);
    readKartoviaSettings(with, b);
    QCOMPARE(b.DxLines, a.DxLines);
    QCOMPARE(b.AzimutWidth, a.AzimutWidth);
    QCOMPARE(b.UnitFactor, a.UnitFactor);
}

void TestSpotsSettings::roundTrip()
{
    KartoviaSettings s;
    s.Spots.ClusterHost = QStringLiteral("127.0.0.1");
    s.Spots.ClusterPort = 7373;
    s.Spots.ClusterCall = QStringLiteral("F4ABC/P");
    s.Spots.WsjtxUdp = 2238;
    s.Spots.WsjtxGroup = QStringLiteral("239.255.0.1");
    s.Spots.SpotAgeMinutes = 90;
    s.Spots.WsjtxId = QStringLiteral("IC-7300");
    s.Spots.WsjtxInterfaces = {QStringLiteral("eth0"), QStringLiteral("wlan0")};
    s.Spots.ClusterIdleMinutes = 3;
    const QByteArray bytes = writeKartoviaSettings(s);
    QVERIFY(
        bytes.endsWith("WSJTX_ID=IC-7300\r\nWSJTX_INTERFACES=eth0,wlan0\r\nCLUSTER_IDLE=3\r\n"));
    KartoviaSettings back;
    const KartoviaSettingsRead r = readKartoviaSettings(bytes, back);
    QVERIFY(!r.failed);
    QCOMPARE(spots(back), spots(s));
    QVERIFY(back.Spots == s.Spots);

    // An idle time out of range is a faulty line: the default stays.
    KartoviaSettings idle;
    const KartoviaSettingsRead bad =
        readKartoviaSettings("[SPOTS]\r\nCLUSTER_IDLE=0\r\nWSJTX_UDP=2237\r\n", idle);
    QCOMPARE(bad.errorLine, 2);
    QCOMPARE(idle.Spots.ClusterIdleMinutes, 5);
    QCOMPARE(idle.Spots.WsjtxUdp, 2237);
}

QTEST_APPLESS_MAIN(TestSpotsSettings)
#include "test_spots_settings.moc"
