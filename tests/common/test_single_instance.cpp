// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per program, user and settings folder: the first claims, a second for the same folder
// does not and hands its arguments over (the first is told them), another folder or program is
// free, and a socket left behind by a copy that is gone is taken over.

#include "common/single_instance.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <future>

class TestSingleInstance : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void secondCopyHandsOver()
    {
        QTemporaryDir settings;
        kv::SingleInstance first(QStringLiteral("kartovia"), settings.path());
        QVERIFY2(first.claim(), qPrintable(first.error()));
        QVERIFY(first.claimed());
        QSignalSpy activated(&first, &kv::SingleInstance::activated);

        // The second copy runs where the first cannot answer for it: on a thread of its own.
        auto second = std::async(std::launch::async, [&settings] {
            kv::SingleInstance copy(QStringLiteral("kartovia"), settings.path() + "/./");
            const bool claimed = copy.claim();
            const bool handed = !claimed && copy.error().isEmpty() &&
                                copy.handOver({QStringLiteral("JN18DU"), QStringLiteral("x y")});
            return std::pair{claimed, handed};
        });
        QTRY_VERIFY(second.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready);
        const auto [claimed, handed] = second.get();
        QVERIFY(!claimed);
        QVERIFY(handed);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toStringList(),
                 (QStringList{QStringLiteral("JN18DU"), QStringLiteral("x y")}));

        // Another folder, another program: a copy of their own.
        QTemporaryDir other;
        kv::SingleInstance elsewhere(QStringLiteral("kartovia"), other.path());
        QVERIFY(elsewhere.claim());
        kv::SingleInstance rotovia(QStringLiteral("rotovia"), settings.path());
        QVERIFY(rotovia.claim());
    }

    void socketOfAGoneCopyIsTakenOver()
    {
        QTemporaryDir settings;
        const QString path =
            kv::SingleInstance::socketPath(QStringLiteral("rotovia"), settings.path());
        QFile left(path); // what a crash leaves: the name, nobody listening
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        kv::SingleInstance copy(QStringLiteral("rotovia"), settings.path());
        QVERIFY2(copy.claim(), qPrintable(copy.error()));
        QLocalSocket probe; // the name now answers
        probe.connectToServer(path);
        QVERIFY(probe.waitForConnected(1000));
    }

  private:
    QTemporaryDir m_runtime;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
