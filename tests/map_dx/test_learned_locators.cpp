// SPDX-License-Identifier: GPL-3.0-or-later
// Locators heard on the air: remembered per call, the newest winning, kept in the settings folder
// across restarts, bounded, forgotten on request, and pointed exactly by the resolver.

#include "map/core/call_resolution.h"
#include "map/core/learned_locators.h"

#include "common/program_translator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kartovia;

namespace
{

const QDateTime kNoon(QDate(2027, 1, 3), QTime(12, 0), Qt::UTC);

const char kCty[] = "France:                   14:  27:  EU:   46.00:    -2.00:    -1.0:  F:\n"
                    "    F;\n";

} // namespace

class TestLearnedLocators : public QObject
{
    Q_OBJECT
  private slots:
    void newestWins();
    void refused_data();
    void refused();
    void acrossRestarts();
    void faultyLines();
    void bounded();
    void forget();
    void pointedExactly();
    void heardAgo_data();
    void heardAgo();
};

void TestLearnedLocators::newestWins()
{
    LearnedLocators cache;
    QVERIFY(cache.learn(QStringLiteral("f5xyz"), QStringLiteral("jn18du"), kNoon));
    QVERIFY(cache.learn(QStringLiteral("F5XYZ"), QStringLiteral("JN03"), kNoon.addSecs(-3600)));
    QCOMPARE(cache.find(QStringLiteral("F5XYZ"))->locator, QStringLiteral("JN18DU"));
    QVERIFY(cache.learn(QStringLiteral("F5XYZ"), QStringLiteral("IN88"), kNoon.addSecs(60)));
    QCOMPARE(cache.find(QStringLiteral("f5xyz"))->locator, QStringLiteral("IN88"));
    QCOMPARE(cache.find(QStringLiteral("F5XYZ"))->heard, kNoon.addSecs(60));
    // A portable call is another call.
    QVERIFY(!cache.find(QStringLiteral("F5XYZ/P")));
    QCOMPARE(cache.size(), 1);
}

void TestLearnedLocators::refused_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("locator");
    QTest::newRow("not a locator") << "F5XYZ"
                                   << "JN1";
    QTest::newRow("locator out of range") << "F5XYZ"
                                          << "ZZ99";
    QTest::newRow("no digit in the call") << "CQ"
                                          << "JN18";
    QTest::newRow("spaces in the call") << "F5 XYZ"
                                        << "JN18";
    QTest::newRow("empty call") << ""
                                << "JN18";
}

void TestLearnedLocators::refused()
{
    QFETCH(QString, call);
    QFETCH(QString, locator);
    LearnedLocators cache;
    QVERIFY(!cache.learn(call, locator, kNoon));
    QCOMPARE(cache.size(), 0);
}

void TestLearnedLocators::acrossRestarts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        LearnedLocators cache;
        cache.learn(QStringLiteral("JA1ABC"), QStringLiteral("PM95VQ"), kNoon);
        cache.learn(QStringLiteral("W1AW/4"), QStringLiteral("EM73"), kNoon.addSecs(-7200));
        QString error;
        QVERIFY2(cache.save(dir.path(), &error), qPrintable(error));
    }
    QString error;
    const LearnedLocators again = LearnedLocators::load(dir.path(), &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(again.size(), 2);
    QCOMPARE(again.find(QStringLiteral("JA1ABC"))->locator, QStringLiteral("PM95VQ"));
    QCOMPARE(again.find(QStringLiteral("W1AW/4"))->heard, kNoon.addSecs(-7200));
    // No file yet: an empty cache and no complaint.
    QTemporaryDir empty;
    QVERIFY(LearnedLocators::load(empty.path(), &error).size() == 0);
    QVERIFY(error.isEmpty());
}

void TestLearnedLocators::faultyLines()
{
    int skipped = 0;
    const LearnedLocators cache = LearnedLocators::fromText("JA1ABC\tPM95\t2027-01-03T12:00:00Z\n"
                                                            "JA1ABC\tPM95\n"
                                                            "JA2ABC\tXX\t2027-01-03T12:00:00Z\n"
                                                            "JA3ABC\tPM74\tyesterday\n"
                                                            "\n",
                                                            &skipped);
    QCOMPARE(cache.size(), 1);
    QCOMPARE(skipped, 3);
    // A directory where the file should be: not read, said why.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QLatin1String(kLearnedLocatorsFileName)));
    QString error;
    QCOMPARE(LearnedLocators::load(dir.path(), &error).size(), 0);
    QVERIFY(!error.isEmpty());
    // And the cache cannot be written over it: the save says so.
    QVERIFY(!cache.save(dir.path(), &error));
}

void TestLearnedLocators::bounded()
{
    LearnedLocators cache;
    for (int i = 0; i <= kLearnedLocatorsMax; ++i)
        cache.learn(QStringLiteral("K%1AA").arg(i), QStringLiteral("FN31"), kNoon.addSecs(i));
    QVERIFY(cache.size() <= kLearnedLocatorsMax);
    QVERIFY(cache.size() >= kLearnedLocatorsMax * 8 / 10);
    // The longest unheard went; the newest stays.
    QVERIFY(!cache.find(QStringLiteral("K0AA")));
    QVERIFY(cache.find(QStringLiteral("K%1AA").arg(kLearnedLocatorsMax)));
}

void TestLearnedLocators::forget()
{
    QTemporaryDir dir;
    LearnedLocators cache;
    cache.learn(QStringLiteral("F5XYZ"), QStringLiteral("JN18"), kNoon);
    QVERIFY(cache.save(dir.path()));
    QVERIFY(LearnedLocators::forget(dir.path()));
    QCOMPARE(LearnedLocators::load(dir.path()).size(), 0);
    QVERIFY(LearnedLocators::forget(dir.path())); // nothing left to forget is no fault
}

void TestLearnedLocators::pointedExactly()
{
    const std::optional<CtyDat> cty = CtyDat::parse(kCty);
    QVERIFY(cty);
    CallResolver resolver(&*cty);
    resolver.setRows({}, {});
    LearnedLocators cache;
    cache.learn(QStringLiteral("F5XYZ"), QStringLiteral("JN03TN"), kNoon.addSecs(-2 * 3600));
    cache.learn(QStringLiteral("F6ABC/MM"), QStringLiteral("IN88"), kNoon);
    resolver.setLearnedLocators(&cache);
    const CallTarget t = resolver.resolve(QStringLiteral("f5xyz"));
    QCOMPARE(t.kind, CallTarget::Kind::Place);
    QCOMPARE(t.locator, QStringLiteral("JN03TN"));
    // The middle of JN03TN: 43.5625 N, 1.625 E.
    QCOMPARE(t.latitude, 43.5625);
    QCOMPARE(t.longitude, 1.625);
    const kv::ScopedLanguage english(kv::Language::English);
    QCOMPARE(choiceTextAt(t, kNoon), QStringLiteral("France \u00b7 locator JN03TN heard 2 h ago"));
    // A ship is not pointed, whatever it said; an unheard call takes its country.
    QCOMPARE(resolver.resolve(QStringLiteral("F6ABC/MM")).kind, CallTarget::Kind::NotPointable);
    QCOMPARE(resolver.resolve(QStringLiteral("F5XYZ/P")).kind, CallTarget::Kind::Entity);
    resolver.setLearnedLocators(nullptr);
    QCOMPARE(resolver.resolve(QStringLiteral("F5XYZ")).kind, CallTarget::Kind::Entity);
}

void TestLearnedLocators::heardAgo_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("just now") << 20 << "0 min"
                              << "0 min";
    QTest::newRow("minutes") << 59 * 60 + 59 << "59 min"
                             << "59 min";
    QTest::newRow("hours") << 2 * 3600 + 1 << "2 h"
                           << "2 h";
    QTest::newRow("days") << 3 * 86400 << "3 d"
                          << "3 j";
    QTest::newRow("in the future") << -600 << "0 min"
                                   << "0 min";
}

void TestLearnedLocators::heardAgo()
{
    QFETCH(int, seconds);
    QFETCH(QString, english);
    QFETCH(QString, french);
    {
        const kv::ScopedLanguage language(kv::Language::English);
        QCOMPARE(heardAgoText(kNoon.addSecs(-seconds), kNoon), english);
    }
    const kv::ScopedLanguage language(kv::Language::French);
    QCOMPARE(heardAgoText(kNoon.addSecs(-seconds), kNoon), french);
}

QTEST_GUILESS_MAIN(TestLearnedLocators)
#include "test_learned_locators.moc"
