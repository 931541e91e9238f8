// SPDX-License-Identifier: GPL-3.0-or-later
// kartovia --passes and --look as a user runs them: the table's format, its passes against
// python3-skyfield (the look angles' judge of tests/orbits), and the exit statuses of bad
// command lines and bad files, none of which may hang.

#include "map/core/geo.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace
{

struct Run {
    int status = -1;
    QString out, err;
};

Run runKartovia(const QStringList &arguments)
{
    QProcess p;
    p.start(qEnvironmentVariable("KV_BIN_DIR") + QStringLiteral("/kartovia"), arguments);
    Run r;
    if (!p.waitForStarted(20000))
        return r;
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString source(const QString &relative)
{
    return qEnvironmentVariable("KV_SOURCE_DIR") + QLatin1Char('/') + relative;
}

const QString kFixture = QStringLiteral("tests/orbits/data/satellites.tle");

double unixTime(const QString &iso)
{
    QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    return double(t.toSecsSinceEpoch());
}

// The judge's answer to one request of tests/orbits/look_judge.py.
QStringList judge(const QByteArray &request)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {source(QStringLiteral("tests/orbits/look_judge.py")), source(kFixture)});
    p.write(request);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

double gap(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

} // namespace

class TestSatelliteCli : public QObject
{
    Q_OBJECT

  private slots:
    void passesTable()
    {
        const QString start = QStringLiteral("2018-05-15T16:00:00Z");
        const Run r = runKartovia({QStringLiteral("--passes"), source(kFixture),
                                   QStringLiteral("ISS (ZARYA)"), QStringLiteral("--from"),
                                   QStringLiteral("JN18DU"), QStringLiteral("--start"), start,
                                   QStringLiteral("--hours"), QStringLiteral("36")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        static const QRegularExpression row(
            QStringLiteral("^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ)\\t(\\d{1,3}\\.\\d)\\t("
                           "\\S+Z)\\t(-?\\d+\\.\\d)\\t(\\S+Z)\\t(\\d{1,3}\\.\\d)$"));
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 6);

        long double lat = 0, lon = 0;
        QVERIFY(kartovia::LocatorToPosition(QStringLiteral("JN18DU"), lat, lon));
        const double t0 = unixTime(start), t1 = t0 + 36 * 3600.0;
        const QStringList events =
            judge("PASS|ISS (ZARYA)|" + QByteArray::number(double(lat), 'f', 9) + '|' +
                  QByteArray::number(double(lon), 'f', 9) + "|0|" + QByteArray::number(t0, 'f', 0) +
                  '|' + QByteArray::number(t1 + 86400.0, 'f', 0) + "|0\n");
        QVERIFY(!events.isEmpty());
        // The judge's rises and sets inside the window, with the highest point between.
        struct Judged {
            double rise, riseAz, max = -90, maxTime = 0, set = 0, setAz = 0;
        };
        std::vector<Judged> judged;
        for (const QString &e : events) {
            const QStringList f = e.split(QLatin1Char(' '));
            if (f[0] != QLatin1String("EVENT") || f[2].toDouble() > t1)
                continue;
            if (f[1] == QLatin1String("rise"))
                judged.push_back({f[2].toDouble(), f[4].toDouble()});
            else if (!judged.empty() && f[1] == QLatin1String("culminate") &&
                     f[3].toDouble() > judged.back().max)
                judged.back().max = f[3].toDouble(), judged.back().maxTime = f[2].toDouble();
            else if (!judged.empty() && f[1] == QLatin1String("set"))
                judged.back().set = f[2].toDouble(), judged.back().setAz = f[4].toDouble();
        }
        QCOMPARE(qsizetype(judged.size()), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = row.match(lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
            const Judged &j = judged[size_t(i)];
            QVERIFY2(std::fabs(unixTime(m.captured(1)) - j.rise) <= 2.0, qPrintable(lines[i]));
            QVERIFY2(std::fabs(unixTime(m.captured(5)) - j.set) <= 2.0, qPrintable(lines[i]));
            QVERIFY2(std::fabs(unixTime(m.captured(3)) - j.maxTime) <= 10.0, qPrintable(lines[i]));
            QVERIFY2(std::fabs(m.captured(4).toDouble() - j.max) <= 0.06, qPrintable(lines[i]));
            QVERIFY2(gap(m.captured(2).toDouble(), j.riseAz) <= 0.1, qPrintable(lines[i]));
            QVERIFY2(gap(m.captured(6).toDouble(), j.setAz) <= 0.1, qPrintable(lines[i]));
        }
    }

    void look()
    {
        const QString at = QStringLiteral("2018-05-15T23:55:00Z");
        const Run r = runKartovia({QStringLiteral("--look"), source(kFixture),
                                   QStringLiteral("25544"), QStringLiteral("--from"),
                                   QStringLiteral("jn18du"), QStringLiteral("--at"), at});
        QCOMPARE(r.status, 0);
        static const QRegularExpression row(QStringLiteral(
            "^(\\d+\\.\\d\\d)\\t(-?\\d+\\.\\d\\d)\\t(\\d+\\.\\d{3})\\t(-?\\d+\\.\\d{3})\\n$"));
        const QRegularExpressionMatch m = row.match(r.out);
        QVERIFY2(m.hasMatch(), qPrintable(r.out));
        long double lat = 0, lon = 0;
        QVERIFY(kartovia::LocatorToPosition(QStringLiteral("JN18DU"), lat, lon));
        const QStringList answer =
            judge("LOOK|ISS (ZARYA)|" + QByteArray::number(double(lat), 'f', 9) + '|' +
                  QByteArray::number(double(lon), 'f', 9) + "|0|" +
                  QByteArray::number(unixTime(at), 'f', 0) + '\n');
        QVERIFY(!answer.isEmpty());
        const QStringList f = answer[0].split(QLatin1Char(' '));
        QVERIFY(m.captured(2).toDouble() > 10); // the pass of 23:50 is well up
        QVERIFY2(gap(m.captured(1).toDouble(), f[1].toDouble()) <= 0.011,
                 qPrintable(r.out + answer[0]));
        QVERIFY2(std::fabs(m.captured(2).toDouble() - f[2].toDouble()) <= 0.011,
                 qPrintable(r.out + answer[0]));
        QVERIFY2(std::fabs(m.captured(3).toDouble() - f[3].toDouble()) <= 0.05,
                 qPrintable(r.out + answer[0]));
        QVERIFY2(std::fabs(m.captured(4).toDouble() - f[4].toDouble()) <= 0.002,
                 qPrintable(r.out + answer[0]));
    }

    void noPasses_data()
    {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("says");
        QTest::newRow("never sets") << "JN18DU"
                                    << "stays above";
        QTest::newRow("never rises") << "QF56OD"
                                     << "does not rise";
    }
    void noPasses()
    {
        QFETCH(QString, locator);
        QFETCH(QString, says);
        const Run r =
            runKartovia({QStringLiteral("--passes"), source(kFixture), QStringLiteral("29273"),
                         QStringLiteral("--from"), locator, QStringLiteral("--start"),
                         QStringLiteral("2018-03-22T00:00:00Z")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments"); // FIXTURE, DIR: replaced
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        const QString f = QStringLiteral("FIXTURE");
        QTest::newRow("no satellite")
            << QStringList{"--passes", f} << 2 << "needs an element file and a satellite";
        QTest::newRow("no station") << QStringList{"--passes", f, "25544"} << 2 << "--from";
        QTest::newRow("bad locator")
            << QStringList{"--passes", f, "25544", "--from", "XX99"} << 2 << "not a QRA locator";
        QTest::newRow("bad start")
            << QStringList{"--passes", f, "25544", "--from", "JN18", "--start", "tomorrow"} << 2
            << "not a UTC time";
        QTest::newRow("bad hours")
            << QStringList{"--passes", f, "25544", "--from", "JN18", "--hours", "0"} << 2
            << "--hours";
        QTest::newRow("bad horizon")
            << QStringList{"--passes", f, "25544", "--from", "JN18", "--horizon", "x"} << 2
            << "--horizon";
        QTest::newRow("value missing")
            << QStringList{"--passes", f, "25544", "--from"} << 2 << "needs a value";
        QTest::newRow("look without time")
            << QStringList{"--look", f, "25544", "--from", "JN18"} << 2 << "--at";
        QTest::newRow("at with passes")
            << QStringList{"--passes", f, "25544", "--from", "JN18", "--at", "2018-05-15T16:00:00Z"}
            << 2 << "--at";
        QTest::newRow("unknown option")
            << QStringList{"--look", f, "25544", "--from", "JN18", "--hours", "3"} << 2
            << "unexpected \"--hours\"";
        QTest::newRow("not in the file") << QStringList{"--passes", f, "AO-7", "--from", "JN18"}
                                         << 1 << "AO-7 is not among the 5 satellites";
        QTest::newRow("no such file")
            << QStringList{"--passes", "DIR/none.tle", "25544", "--from", "JN18"} << 1
            << "no such file";
        QTest::newRow("FIFO") << QStringList{"--passes", "DIR/fifo", "25544", "--from", "JN18"} << 1
                              << "not a regular file";
        QTest::newRow("100 MB") << QStringList{"--passes", "DIR/big.tle", "25544", "--from", "JN18"}
                                << 1 << "too large";
        QTest::newRow("only bad records")
            << QStringList{"--passes", "DIR/bad.tle", "25544", "--from", "JN18"} << 1
            << "line 2: checksum";
        QTest::newRow("decayed")
            << QStringList{"--look", "DIR/decayed.tle",     "33333", "--from", "JN18",
                           "--at",   "2005-11-29T12:00:00Z"}
            << 1 << "give no position";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(
            ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
        QFile big(dir.filePath(QStringLiteral("big.tle")));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(100) << 20));
        big.close();
        QFile bad(dir.filePath(QStringLiteral("bad.tle")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(
            "ISS (ZARYA)\n1 25544U 98067A   18135.61844383  .00002728  00000-0  48567-4 0  9998\n"
            "2 25544  51.6402 181.0633 0004018  88.8954  22.2246 15.54059185113451\n");
        bad.close();
        // A hand-made case of the verification set, which decays within hours.
        QFile decayed(dir.filePath(QStringLiteral("decayed.tle")));
        QVERIFY(decayed.open(QIODevice::WriteOnly));
        decayed.write("1 33333U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1532\n"
                      "2 33333  96.4736 157.9986 9950000 244.0492 110.6523  4.00004038 10700\n");
        decayed.close();
        for (QString &a : arguments) {
            a.replace(QLatin1String("FIXTURE"), source(kFixture));
            a.replace(QLatin1String("DIR"), dir.path());
        }
        const Run r = runKartovia(arguments);
        QCOMPARE(r.status, status);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith(QLatin1String("Kartovia: ")) && r.err.contains(says),
                 qPrintable(r.err));
    }

    void help()
    {
        const Run r = runKartovia({QStringLiteral("--passes"), QStringLiteral("--help")});
        QCOMPARE(r.status, 0);
        for (const char *option :
             {"--passes", "--look", "--from", "--start", "--hours", "--horizon", "--at"})
            QVERIFY2(r.out.contains(QLatin1String(option)), option);
    }
};

QTEST_GUILESS_MAIN(TestSatelliteCli)
#include "test_satellite_cli.moc"
