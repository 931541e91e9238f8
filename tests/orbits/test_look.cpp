// SPDX-License-Identifier: GPL-3.0-or-later
// Look angles and passes from stations given by their locators, against python3-skyfield run at
// test time (its builtin timescale; UT1 - UTC taken from it and given to ours): azimuth and
// elevation within 0.01 degree, rises and sets within 2 s, for a low orbit, a Molniya orbit, an
// eccentric one, a geostationary satellite that never sets from one station and never rises
// from another.

#include "map/core/geo.h"
#include "orbits/look.h"
#include "orbits/time.h"
#include "orbits/tle_file.h"

#include <QProcess>
#include <QTest>

#include <cmath>

using namespace orbits;

namespace
{

Station fromLocator(const char *locator)
{
    long double lat = 0, lon = 0;
    if (!kartovia::LocatorToPosition(QString::fromLatin1(locator), lat, lon))
        qFatal("bad locator %s", locator);
    return {double(lat), double(lon), 0.1};
}

double angleGap(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

QString fixture()
{
    return qEnvironmentVariable("KV_SOURCE_DIR") +
           QStringLiteral("/tests/orbits/data/satellites.tle");
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

    std::vector<Tle> records_;
    QList<QByteArray> answer_;
    qsizetype next_ = 0;

    // Asks the judge every request at once; the answers are read back in the same order.
    bool ask(const QByteArray &requests)
    {
        QProcess judge;
        judge.start(
            QStringLiteral("/usr/bin/python3"),
            {qEnvironmentVariable("KV_SOURCE_DIR") + QStringLiteral("/tests/orbits/look_judge.py"),
             fixture()});
        judge.write(requests);
        judge.closeWriteChannel();
        if (!judge.waitForFinished(120000) || judge.exitCode() != 0) {
            qWarning("%s", judge.readAllStandardError().constData());
            return false;
        }
        answer_ = judge.readAllStandardOutput().split('\n');
        next_ = 0;
        return true;
    }
    QList<QByteArray> nextAnswer()
    {
        return next_ < answer_.size() ? answer_[next_++].split(' ') : QList<QByteArray>();
    }

    const Tle &satellite(const char *key)
    {
        const Tle *t = findTle(records_, key);
        if (!t)
            qFatal("%s is not in the fixture", key);
        return *t;
    }

  private slots:
    void initTestCase()
    {
        const TleFileResult file = readTleFile(fixture());
        QVERIFY2(file.ok, qPrintable(file.error));
        QVERIFY(file.contents.problems.empty());
        records_ = file.contents.records;
    }

    void lookAngles()
    {
        struct Request {
            const char *satellite, *locator;
            double time;
        };
        std::vector<Request> requests;
        const char *satellites[] = {"ISS (ZARYA)", "FLOCK 2E-1", "MOLNIYA 2-14", "TEME EXAMPLE",
                                    "29273"};
        const char *locators[] = {"JN18DU", "FN31PR", "QF56OD", "KP20LE"};
        QByteArray text;
        for (const char *name : satellites) {
            const Sgp4 sat(satellite(name));
            const double epoch = (sat.epochJd() - kJdUnixEpoch + sat.epochJdFraction()) * 86400.0;
            for (const char *locator : locators)
                for (int k = 0; k < 8; ++k) {
                    const double t = epoch + 3600.0 + k * 2221.0;
                    const Station s = fromLocator(locator);
                    requests.push_back({name, locator, t});
                    text += QByteArray("LOOK|") + satellite(name).name.c_str() + '|' +
                            QByteArray::number(s.latitude, 'f', 9) + '|' +
                            QByteArray::number(s.longitude, 'f', 9) + '|' +
                            QByteArray::number(s.heightKm) + '|' + QByteArray::number(t, 'f', 3) +
                            '\n';
                }
        }
        // The geostationary one has no name in the file: the judge names it by its number.
        text.replace("LOOK||", "LOOK|29273|");
        QVERIFY(ask(text));
        double worstAngle = 0, worstRange = 0, worstRate = 0;
        int above = 0;
        for (const Request &r : requests) {
            const QList<QByteArray> f = nextAnswer();
            QCOMPARE(f.value(0), QByteArray("LOOK"));
            QVERIFY(nextAnswer().value(0) == "END");
            const double dut1 = f[5].toDouble();
            const Look look =
                lookAt(Sgp4(satellite(r.satellite)), fromLocator(r.locator), r.time, dut1);
            QCOMPARE(look.error, Sgp4Error::None);
            const QByteArray where =
                QByteArray(r.satellite) + " from " + r.locator + " at " + isoUtc(r.time).c_str();
            const double azGap = angleGap(look.azimuth, f[1].toDouble());
            const double elGap = std::fabs(look.elevation - f[2].toDouble());
            QVERIFY2(elGap <= 0.01 && (azGap <= 0.01 || look.elevation > 89.0),
                     (where + ": az " + QByteArray::number(look.azimuth) + " / " + f[1] + ", el " +
                      QByteArray::number(look.elevation) + " / " + f[2])
                         .constData());
            QVERIFY2(std::fabs(look.rangeKm - f[3].toDouble()) < 0.05, where.constData());
            QVERIFY2(std::fabs(look.rangeRateKmS - f[4].toDouble()) < 1e-3, where.constData());
            worstAngle = std::max({worstAngle, azGap, elGap});
            worstRange = std::max(worstRange, std::fabs(look.rangeKm - f[3].toDouble()));
            worstRate = std::max(worstRate, std::fabs(look.rangeRateKmS - f[4].toDouble()));
            above += look.elevation > 0;
        }
        qInfo("%zu looks (%d above the horizon): worst %.2e deg, %.2e km, %.2e km/s",
              requests.size(), above, worstAngle, worstRange, worstRate);
        QVERIFY(above > 10);
    }

    void passes_data()
    {
        QTest::addColumn<QString>("satellite");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("horizon");
        QTest::addColumn<int>("kind"); // 0 passes, 1 always up, 2 never up
        QTest::newRow("low orbit") << "ISS (ZARYA)"
                                   << "JN18DU"
                                   << "2018-05-15T16:00:00Z" << 48.0 << 0.0 << 0;
        QTest::newRow("low orbit, 10 degree horizon")
            << "ISS (ZARYA)"
            << "FN31PR"
            << "2018-05-15T12:00:00Z" << 24.0 << 10.0 << 0;
        QTest::newRow("low orbit, far south") << "FLOCK 2E-1"
                                              << "QF56OD"
                                              << "2018-05-15T10:00:00Z" << 24.0 << 0.0 << 0;
        QTest::newRow("Molniya") << "MOLNIYA 2-14"
                                 << "KP20LE"
                                 << "2006-06-25T10:00:00Z" << 48.0 << 0.0 << 0;
        QTest::newRow("eccentric") << "TEME EXAMPLE"
                                   << "FN31PR"
                                   << "2000-06-28T00:00:00Z" << 36.0 << 5.0 << 0;
        QTest::newRow("geostationary, always up") << "29273"
                                                  << "JN18DU"
                                                  << "2018-03-22T12:00:00Z" << 48.0 << 0.0 << 1;
        QTest::newRow("geostationary, never up") << "29273"
                                                 << "QF56OD"
                                                 << "2018-03-22T12:00:00Z" << 48.0 << 0.0 << 2;
    }

    void passes()
    {
        QFETCH(QString, satellite);
        QFETCH(QString, locator);
        QFETCH(QString, start);
        QFETCH(double, hours);
        QFETCH(double, horizon);
        QFETCH(int, kind);
        const Tle &tle = this->satellite(satellite.toLatin1().constData());
        const Station station = fromLocator(locator.toLatin1().constData());
        const double t0 = *parseIsoUtc(start.toStdString()), t1 = t0 + hours * 3600.0;
        const QByteArray request =
            "PASS|" + satellite.toLatin1() + '|' + QByteArray::number(station.latitude, 'f', 9) +
            '|' + QByteArray::number(station.longitude, 'f', 9) + '|' +
            QByteArray::number(station.heightKm) + '|' + QByteArray::number(t0, 'f', 3) + '|' +
            QByteArray::number(t1 + 86400.0, 'f', 3) + '|' + QByteArray::number(horizon) + '\n';
        QVERIFY(ask(request));
        QList<QByteArray> f = nextAnswer();
        QCOMPARE(f.value(0), QByteArray("DUT1"));
        const double dut1 = f[1].toDouble();
        // The judge's complete passes (a rise, then its set, inside the window) and culminations.
        // The judge searches a day longer: skyfield's search can miss the events of the last
        // hours of its window (it did for the Molniya orbit's last set).
        struct Judged {
            double rise = 0, set = 0, maxTime = 0, maxElevation = -90;
        };
        std::vector<Judged> judged;
        int culminations = 0;
        bool rising = false;
        Judged current;
        while ((f = nextAnswer()).value(0) == "EVENT") {
            const double t = f[2].toDouble(), el = f[3].toDouble();
            if (t > t1)
                continue;
            if (f[1] == "rise") {
                current = {t, 0, 0, -90};
                rising = true;
            } else if (f[1] == "culminate") {
                ++culminations;
                if (el > current.maxElevation)
                    current.maxElevation = el, current.maxTime = t;
            } else if (rising) {
                current.set = t;
                if (t <= t1)
                    judged.push_back(current);
                rising = false;
            }
        }
        QCOMPARE(f.value(0), QByteArray("END"));

        const PassSearch ours = findPasses(Sgp4(tle), station, t0, t1, horizon, dut1);
        QCOMPARE(ours.error, Sgp4Error::None);
        std::vector<Pass> inside;
        for (const Pass &p : ours.passes)
            if (p.aos >= t0 && p.los <= t1)
                inside.push_back(p);
        if (kind != 0) {
            QVERIFY(ours.passes.empty());
            QVERIFY(judged.empty());
            QCOMPARE(ours.alwaysUp, kind == 1);
            // Always up: the judge finds the daily highest points and no rise or set; never up:
            // nothing at all.
            QCOMPARE(culminations > 0, kind == 1);
            return;
        }
        QVERIFY(!judged.empty());
        QCOMPARE(inside.size(), judged.size());
        double worstTime = 0, worstMax = 0;
        for (size_t i = 0; i < inside.size(); ++i) {
            const Pass &p = inside[i];
            const Judged &j = judged[i];
            const QByteArray where = QByteArray("pass at ") + isoUtc(p.aos).c_str();
            QVERIFY2(std::fabs(p.aos - j.rise) <= 2.0 && std::fabs(p.los - j.set) <= 2.0,
                     (where + ": AOS off by " + QByteArray::number(p.aos - j.rise) + " s, LOS by " +
                      QByteArray::number(p.los - j.set) + " s")
                         .constData());
            QVERIFY2(std::fabs(p.maxElevation - j.maxElevation) <= 0.01, where.constData());
            QVERIFY2(std::fabs(p.maxTime - j.maxTime) <= 10.0, where.constData());
            QVERIFY(p.maxElevation >= horizon);
            QVERIFY(p.aos < p.maxTime && p.maxTime < p.los);
            worstTime = std::max({worstTime, std::fabs(p.aos - j.rise), std::fabs(p.los - j.set)});
            worstMax = std::max(worstMax, std::fabs(p.maxElevation - j.maxElevation));
        }
        qInfo("%zu passes: crossings within %.3f s, highest points within %.2e deg", inside.size(),
              worstTime, worstMax);
    }
};

QTEST_GUILESS_MAIN(TestLook)
#include "test_look.moc"
