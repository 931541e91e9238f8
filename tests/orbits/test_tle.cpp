// SPDX-License-Identifier: GPL-3.0-or-later
// The element reader: Celestrak's two- and three-line forms, each bad record reported with its
// line and reason while the good ones around it are kept, and files refused through the common
// file guard (too large, a FIFO, a folder) without reading or waiting.

#include "orbits/tle_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace orbits;

namespace
{
const std::string kIss1 = "1 25544U 98067A   18135.61844383  .00002728  00000-0  48567-4 0  9998";
const std::string kIss2 = "2 25544  51.6402 181.0633 0004018  88.8954  22.2246 15.54059185113452";
const std::string kGeo1 = "1 29273U 06033B   18081.29838594 -.00000056 +00000-0 +00000-0 0  9993";
const std::string kGeo2 = "2 29273 000.0189 154.5198 0004980 202.4902 284.9321 01.00271755042548";
} // namespace

class TestTle : public QObject
{
    Q_OBJECT

  private slots:
    void fields()
    {
        Tle t;
        std::string reason;
        QVERIFY(parseTle(kIss1, kIss2, t, reason));
        QCOMPARE(t.catalogue, 25544);
        QCOMPARE(t.designator, std::string("98067A"));
        QCOMPARE(t.epochYear, 2018);
        QCOMPARE(t.epochDay, 135.61844383);
        QCOMPARE(t.ndot, 0.00002728);
        QVERIFY(qFuzzyCompare(t.bstar, 0.48567e-4));
        QCOMPARE(t.inclination, 51.6402);
        QCOMPARE(t.eccentricity, 0.0004018);
        QCOMPARE(t.meanMotion, 15.54059185);
        QCOMPARE(t.revolution, 11345);
        // 2018-05-15 (day 135) 14:50:33.547 UTC.
        QVERIFY(std::fabs(t.epochJd() - 2458254.11844383) < 1e-8);
        // Signs written out, and the last digit of line 2 being the checksum.
        QVERIFY(parseTle(kGeo1, kGeo2, t, reason));
        QCOMPARE(t.ndot, -0.00000056);
        QCOMPARE(t.bstar, 0.0);
        QCOMPARE(tleChecksum(kGeo1), 3);
        // Alpha-5 catalogue numbers above 99999.
        std::string a1 = kIss1, a2 = kIss2;
        a1.replace(2, 5, "A0001");
        a2.replace(2, 5, "A0001");
        a1[68] = char('0' + tleChecksum(a1));
        a2[68] = char('0' + tleChecksum(a2));
        QVERIFY2(parseTle(a1, a2, t, reason), reason.c_str());
        QCOMPARE(t.catalogue, 100001);
    }

    void file_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");    // the records kept, by name or number
        QTest::addColumn<QStringList>("problems"); // "line: part of the reason"
        const QString iss = QString::fromStdString(kIss1 + "\n" + kIss2 + "\n");
        const QString geo = QString::fromStdString(kGeo1 + "\n" + kGeo2 + "\n");
        QString badSum = QString::fromStdString(kIss1);
        badSum[68] = QLatin1Char('0');
        QTest::newRow("two-line") << iss + geo << QStringList{"25544", "29273"} << QStringList{};
        QTest::newRow("three-line, 0 prefix, CRLF")
            << QString("ISS (ZARYA)             \n" + iss + "0 GEO SAT\n" + geo)
                   .replace("\n", "\r\n")
            << QStringList{"ISS (ZARYA)", "GEO SAT"} << QStringList{};
        QTest::newRow("bad checksum between good records")
            << "A\n" + geo + "B\n" + badSum + "\n" + QString::fromStdString(kIss2) + "\nC\n" + geo
            << QStringList{"A", "C"} << QStringList{"5:checksum is 0, the line adds up to 8"};
        QTest::newRow("truncated line 2")
            << "ISS\n" + QString::fromStdString(kIss1) + "\n" +
                   QString::fromStdString(kIss2.substr(0, 60)) + "\n" + geo
            << QStringList{"29273"} << QStringList{"3:truncated"};
        QTest::newRow("line 1 alone at the end")
            << geo + QString::fromStdString(kIss1) << QStringList{"29273"}
            << QStringList{"3:without a line 2"};
        QTest::newRow("name without elements") << "LONELY\n\nISS\n" + iss << QStringList{"ISS"}
                                               << QStringList{"1:not followed by a line 1"};
        QTest::newRow("catalogue numbers differ")
            << QString::fromStdString(kIss1 + "\n" + kGeo2 + "\n") + geo << QStringList{"29273"}
            << QStringList{"2:catalogue number 29273, line 1 of 25544"};
        QTest::newRow("non-ASCII") << QString::fromUtf8("SAT\xc3\xa9\n") + iss + geo
                                   << QStringList{"29273"} << QStringList{"1:not plain ASCII"};
        QTest::newRow("junk") << "hello\nworld\n"
                              << QStringList{} << QStringList{"1:not followed", "2:not followed"};
    }

    void file()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QStringList, problems);
        const QByteArray bytes = text.toUtf8();
        const TleReadResult r =
            parseTleText(std::string_view(bytes.constData(), size_t(bytes.size())));
        QStringList kept;
        for (const Tle &t : r.records)
            kept << (t.name.empty() ? QString::number(t.catalogue)
                                    : QString::fromStdString(t.name));
        QCOMPARE(kept, names);
        QCOMPARE(r.problems.size(), size_t(problems.size()));
        for (int i = 0; i < problems.size(); ++i) {
            const QStringList want = problems[i].split(QLatin1Char(':'));
            QCOMPARE(r.problems[size_t(i)].line, want[0].toInt());
            QVERIFY2(QString::fromStdString(r.problems[size_t(i)].reason).contains(want[1]),
                     r.problems[size_t(i)].reason.c_str());
        }
        for (const Tle &t : r.records)
            QVERIFY(findTle(r.records, t.name.empty() ? std::to_string(t.catalogue) : t.name) ==
                    &t);
    }

    void lookUp()
    {
        const std::string text =
            "ISS (ZARYA)\n" + kIss1 + "\n" + kIss2 + "\n" + kGeo1 + "\n" + kGeo2 + "\n";
        const TleReadResult r = parseTleText(text);
        QCOMPARE(r.records.size(), size_t(2));
        QCOMPARE(findTle(r.records, " iss (zarya) "), &r.records[0]);
        QCOMPARE(findTle(r.records, "25544"), &r.records[0]);
        QCOMPARE(findTle(r.records, "29273"), &r.records[1]);
        QVERIFY(!findTle(r.records, "ISS"));
        QVERIFY(!findTle(r.records, "12345"));
    }

    void guardedFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A sparse file of 100 MB: refused unread, at once.
        const QString big = dir.filePath(QStringLiteral("big.tle"));
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(100) << 20));
        }
        QElapsedTimer clock;
        clock.start();
        TleFileResult r = readTleFile(big);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("too large")), qPrintable(r.error));
        // A FIFO with no writer: refused without waiting.
        const QString fifo = dir.filePath(QStringLiteral("fifo.tle"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        r = readTleFile(fifo);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(QStringLiteral("not a regular file")), qPrintable(r.error));
        QVERIFY(clock.elapsed() < 5000);
        r = readTleFile(dir.path());
        QVERIFY(!r.ok);
        r = readTleFile(dir.filePath(QStringLiteral("missing.tle")));
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QStringLiteral("no such file")));
        // Junk bytes under the cap: read, nothing kept, every line accounted for.
        const QString junk = dir.filePath(QStringLiteral("junk.tle"));
        {
            QFile f(junk);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray bytes;
            for (int i = 0; i < 200000; ++i)
                bytes += char((i * 7919) % 256);
            f.write(bytes);
        }
        r = readTleFile(junk);
        QVERIFY(r.ok);
        QVERIFY(r.contents.records.empty());
        QVERIFY(!r.contents.problems.empty());
    }
};

QTEST_GUILESS_MAIN(TestTle)
#include "test_tle.moc"
