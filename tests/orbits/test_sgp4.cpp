// SPDX-License-Identifier: GPL-3.0-or-later
// SGP4/SDP4 against the public verification set: every case of python3-sgp4's SGP4-VER.TLE over
// its time span, judged at run time by python3-sgp4 itself (the reference implementation,
// WGS-72, improved mode) and by the reference's expected output file tcppver.out. Within 1 m and
// 1 mm/s everywhere; where the reference reports an error (decayed, eccentricity out of range)
// ours reports the same error and no position.

#include "orbits/sgp4.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace orbits;

namespace sgp4_test
{

struct Point {
    double minutes = 0;
    int error = 0;
    Vec3 r{}, v{};
};

struct Case {
    QByteArray line1, line2;
    std::vector<Point> points;
};

} // namespace sgp4_test

using namespace sgp4_test;

namespace
{

double distance(const Vec3 &a, const Vec3 &b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The set's hand-made cases (33333 and up) carry wrong checksums: those alone are let through.
bool parseCase(const Case &c, Tle &tle, std::string &reason)
{
    if (parseTle(c.line1.toStdString(), c.line2.toStdString(), tle, reason))
        return true;
    return reason.find("checksum") != std::string::npos &&
           parseTle(c.line1.toStdString(), c.line2.toStdString(), tle, reason, false) &&
           tle.catalogue >= 33333;
}

} // namespace

class TestSgp4 : public QObject
{
    Q_OBJECT

    std::vector<Case> cases_;
    QString expectedFile_;

  private slots:
    void initTestCase()
    {
        QProcess judge;
        judge.start(QStringLiteral("/usr/bin/python3"),
                    {qEnvironmentVariable("KV_SOURCE_DIR") +
                     QStringLiteral("/tests/orbits/sgp4_judge.py")});
        QVERIFY2(judge.waitForFinished(120000), "python3-sgp4 did not answer");
        QVERIFY2(judge.exitCode() == 0, judge.readAllStandardError().constData());
        for (const QByteArray &line : judge.readAllStandardOutput().split('\n')) {
            if (line.startsWith("R ")) {
                expectedFile_ = QString::fromUtf8(line.mid(2));
            } else if (line.startsWith("C ")) {
                const QList<QByteArray> lines = line.mid(2).split('|');
                QCOMPARE(lines.size(), 2);
                cases_.push_back({lines[0], lines[1], {}});
            } else if (line.startsWith("P ")) {
                const QList<QByteArray> f = line.mid(2).split(' ');
                QCOMPARE(f.size(), 8);
                Point p;
                p.minutes = f[0].toDouble();
                p.error = f[1].toInt();
                for (int i = 0; i < 3; ++i) {
                    p.r[i] = f[2 + i].toDouble();
                    p.v[i] = f[5 + i].toDouble();
                }
                QVERIFY(!cases_.empty());
                cases_.back().points.push_back(p);
            }
        }
        // The verification set holds 33 cases (one of them twice, over two spans).
        QVERIFY2(cases_.size() >= 30, "the judge gave too few cases");
    }

    // Our propagation against the judge's, point by point.
    void againstReference()
    {
        int deepCases = 0, errorPoints = 0, compared = 0;
        double worstR = 0, worstV = 0;
        for (const Case &c : cases_) {
            Tle tle;
            std::string reason;
            QVERIFY2(parseCase(c, tle, reason),
                     (c.line1 + ": " + QByteArray::fromStdString(reason)).constData());
            const Sgp4 sat(tle);
            deepCases += sat.deepSpace();
            double caseR = 0, caseV = 0;
            for (const Point &p : c.points) {
                const StateVector s = sat.at(p.minutes);
                const QByteArray where = QByteArray::number(tle.catalogue) + " at " +
                                         QByteArray::number(p.minutes, 'f', 3) + " min";
                QVERIFY2(int(s.error) == p.error,
                         (where + ": error " + QByteArray::number(int(s.error)) +
                          ", the reference " + QByteArray::number(p.error))
                             .constData());
                if (p.error != 0) {
                    ++errorPoints;
                    continue;
                }
                caseR = std::max(caseR, distance(s.position, p.r) * 1000.0);
                caseV = std::max(caseV, distance(s.velocity, p.v) * 1.0e6);
                ++compared;
            }
            QVERIFY2(caseR <= 1.0 && caseV <= 1.0,
                     (QByteArray::number(tle.catalogue) + ": " + QByteArray::number(caseR) +
                      " m, " + QByteArray::number(caseV) + " mm/s")
                         .constData());
            worstR = std::max(worstR, caseR);
            worstV = std::max(worstV, caseV);
        }
        qInfo("%d points, %d error states, %d deep-space cases; worst %.2e m, %.2e mm/s", compared,
              errorPoints, deepCases, worstR, worstV);
        // Both branches and the error states are exercised.
        QVERIFY(deepCases >= 10);
        QVERIFY(errorPoints > 0);
    }

    // Our propagation against the reference's published expected output.
    void againstExpectedOutput()
    {
        QFile file(expectedFile_);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(expectedFile_));
        size_t index = 0;
        std::optional<Sgp4> sat;
        int lines = 0;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QList<QByteArray> f = raw.simplified().split(' ');
            if (f.size() == 2 && f[1] == "xx") {
                QVERIFY(index < cases_.size());
                Tle tle;
                std::string reason;
                QVERIFY(parseCase(cases_[index], tle, reason));
                QCOMPARE(tle.catalogue, f[0].toInt());
                sat.emplace(tle);
                ++index;
            } else if (f.size() >= 7 && sat) {
                // The file also prints the state where the reference reports an error (the
                // decayed steps, a state at the epoch that is out of range): those are judged by
                // the error comparison above.
                const double minutes = f[0].toDouble();
                const auto &points = cases_[index - 1].points;
                const auto judged = std::find_if(points.begin(), points.end(), [&](const Point &p) {
                    return std::fabs(p.minutes - minutes) < 1e-6;
                });
                QVERIFY2(judged != points.end(), raw.constData());
                if (judged->error != 0)
                    continue;
                const StateVector s = sat->at(minutes);
                QCOMPARE(int(s.error), 0);
                const Vec3 r{f[1].toDouble(), f[2].toDouble(), f[3].toDouble()};
                const Vec3 v{f[4].toDouble(), f[5].toDouble(), f[6].toDouble()};
                QVERIFY2(distance(s.position, r) <= 0.001 && distance(s.velocity, v) <= 1e-6,
                         raw.constData());
                ++lines;
            }
        }
        QCOMPARE(index, cases_.size());
        QVERIFY(lines > 500);
    }
};

QTEST_GUILESS_MAIN(TestSgp4)
#include "test_sgp4.moc"
