// SPDX-License-Identifier: GPL-3.0-or-later
// The times of the command line and of the element epochs: ISO 8601 UTC text both ways, Julian
// dates, and the epoch of a two-line element set against python3-sgp4's reading of it.

#include "orbits/time.h"
#include "orbits/tle.h"

#include <QProcess>
#include <QTest>

#include <cmath>

using namespace orbits;

class TestTime : public QObject
{
    Q_OBJECT

  private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("unix");
        QTest::newRow("seconds, Z") << "2027-01-03T14:05:09Z" << true << 1798985109.0;
        QTest::newRow("minutes only") << "2027-01-03T14:05" << true << 1798985100.0;
        QTest::newRow("fraction, space") << "2027-01-03 14:05:09.25Z" << true << 1798985109.25;
        QTest::newRow("leap day") << "2028-02-29T00:00:00Z" << true << 1835395200.0;
        QTest::newRow("no leap day") << "2027-02-29T00:00:00Z" << false << 0.0;
        QTest::newRow("1900 is no leap year") << "1900-02-29T00:00:00Z" << false << 0.0;
        QTest::newRow("hour 24") << "2027-01-03T24:00:00Z" << false << 0.0;
        QTest::newRow("offset") << "2027-01-03T14:05:09+01:00" << false << 0.0;
        QTest::newRow("date only") << "2027-01-03" << false << 0.0;
        QTest::newRow("empty fraction") << "2027-01-03T14:05:09.Z" << false << 0.0;
        QTest::newRow("words") << "tomorrow" << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, unix);
        const std::optional<double> t = parseIsoUtc(text.toStdString());
        QCOMPARE(t.has_value(), valid);
        if (valid)
            QCOMPARE(*t, unix);
    }

    void write()
    {
        QCOMPARE(isoUtc(1798985109.0), std::string("2027-01-03T14:05:09Z"));
        // Rounded to the nearest second, across a day's end, and before 1970.
        QCOMPARE(isoUtc(1799020799.6), std::string("2027-01-04T00:00:00Z"));
        QCOMPARE(isoUtc(-1.0), std::string("1969-12-31T23:59:59Z"));
        QCOMPARE(julianDate(2000, 1, 1), 2451544.5);
        QCOMPARE(jdFromUnix(946728000.0), 2451545.0); // J2000.0, 2000-01-01T12:00:00Z
    }

    // Epochs of the verification set's first cases, against python3-sgp4's Julian dates.
    void epochs()
    {
        const char *lines[][2] = {
            {"1 00005U 58002B   00179.78495062  .00000023  00000-0  28098-4 0  4753",
             "2 00005  34.2682 348.7242 1859667 331.7664  19.3264 10.82419157413667"},
            {"1 04632U 70093B   04031.91070959 -.00000084  00000-0  10000-3 0  9955",
             "2 04632  11.4628 273.1101 1450506 207.6000 143.9350  1.20231981 44145"},
            {"1 25544U 98067A   18135.61844383  .00002728  00000-0  48567-4 0  9998",
             "2 25544  51.6402 181.0633 0004018  88.8954  22.2246 15.54059185113452"},
        };
        QByteArray script = "from sgp4.api import Satrec\n";
        for (const auto &l : lines)
            script += QByteArray("s = Satrec.twoline2rv('") + l[0] + "', '" + l[1] +
                      "')\nprint('%.9f' % (s.jdsatepoch + s.jdsatepochF))\n";
        QProcess judge;
        judge.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), QString::fromLatin1(script)});
        QVERIFY(judge.waitForFinished(60000) && judge.exitCode() == 0);
        const QList<QByteArray> answers = judge.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(answers.size(), 3);
        for (int i = 0; i < 3; ++i) {
            Tle t;
            std::string reason;
            QVERIFY(parseTle(lines[i][0], lines[i][1], t, reason));
            QVERIFY2(std::fabs(t.epochJd() - answers[i].toDouble()) * 86400.0 < 1e-3,
                     answers[i].constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestTime)
#include "test_time.moc"
