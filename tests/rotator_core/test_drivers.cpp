// SPDX-License-Identifier: GPL-3.0-or-later
// The five drivers: the parallel boards' conversion, register sequences, pauses and completion
// check; the serial protocols' bytes and port lifetime; the ARSWIN bridge.

#include "fakes.h"

#include "rotator/core/parallel.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace rotovia;

namespace
{

using Writes = std::vector<std::pair<std::uint16_t, int>>;

void dispatch(fake::Rig &rig, const QString &azimuth)
{
    rig.controller.SetEntryText(azimuth);
    rig.controller.manClicked();
}

} // namespace

class TestDrivers : public QObject
{
    Q_OBJECT
  private slots:
    // ---- parallel boards -------------------------------------------------------------------

    void parallelConversion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("azimuth");
        QTest::addColumn<double>("zero");
        QTest::addColumn<double>("cal"); // < 0: the start value
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("value");
        QTest::newRow("PourSat 0") << 0 << "0" << 0.0 << -1.0 << StopNorth << 0;
        QTest::newRow("PourSat 90") << 0 << "90" << 0.0 << -1.0 << StopNorth << 46;
        QTest::newRow("PourSat 359") << 0 << "359" << 0.0 << -1.0 << StopNorth << 184;
        QTest::newRow("FODTrack 90") << 1 << "90" << 0.0 << -1.0 << StopNorth << 64;
        QTest::newRow("FODTrack 359") << 1 << "359" << 0.0 << -1.0 << StopNorth << 255;
        QTest::newRow("FODTrack 359.9 clamped") << 1 << "359.9" << 0.0 << -1.0 << StopNorth << 255;
        QTest::newRow("FODTrack zero 10, az 5 wraps")
            << 1 << "5" << 10.0 << -1.0 << StopNorth << 252;
        QTest::newRow("FODTrack zero 10, az 10") << 1 << "10" << 10.0 << -1.0 << StopNorth << 0;
        QTest::newRow("FODTrack zero -10, az 355 wraps back")
            << 1 << "355" << -10.0 << -1.0 << StopNorth << 4;
        QTest::newRow("PourSat south 180") << 0 << "180" << 0.0 << -1.0 << StopSouth << 0;
        QTest::newRow("PourSat south 0") << 0 << "0" << 0.0 << -1.0 << StopSouth << 93;
        QTest::newRow("calibration 0") << 0 << "200" << 0.0 << 0.0 << StopNorth << 0;
        QTest::newRow("zero 0 clamps above 255") << 1 << "300" << 0.0 << 1.0 << StopNorth << 255;
        QTest::newRow("negative zero offset, low azimuth")
            << 0 << "2" << -5.0 << -1.0 << StopNorth << 4;
        QTest::newRow("huge calibration saturates, no wrap")
            << 0 << "350" << 0.0 << 1000.0 << StopNorth << 255;
    }
    void parallelConversion()
    {
        QFETCH(int, kind);
        QFETCH(QString, azimuth);
        QFETCH(double, zero);
        QFETCH(double, cal);
        QFETCH(int, stop);
        QFETCH(int, value);
        fake::Rig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind(kind);
        s.LptPourSat = s.LptFodTrack = 0;
        (kind == 0 ? s.ZeroPourSat : s.ZeroFodTrack) = zero;
        if (cal >= 0)
            (kind == 0 ? s.CalAzPourSat : s.CalAzFodTrack) = cal;
        (kind == 0 ? s.StopPourSat : s.StopFodTrack) = stop;
        dispatch(rig, azimuth);
        QCOMPARE(rig.state.interfaceStatusLabel, QString::number(value));
        // FODTrack's writes follow on timers: the whole sequence is ten.
        QTRY_VERIFY(kind == 0 || rig.io.writes.size() == 10);
        const auto data = std::find_if(rig.io.writes.begin(), rig.io.writes.end(),
                                       [](const auto &w) { return w.first == 0x378; });
        QVERIFY(data != rig.io.writes.end());
        QCOMPARE(data->second, value);
        QVERIFY(rig.controller.LampOn());
    }

    void registerSequences()
    {
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::PourSat;
        rig.settings().LptPourSat = 1; // LPT2 at 278h
        dispatch(rig, "90");
        QCOMPARE(rig.io.writes, (Writes{{0x27A, 0},
                                        {0x27A, 8},
                                        {0x278, 46},
                                        {0x27A, 10},
                                        {0x27A, 1},
                                        {0x278, 1},
                                        {0x27A, 3},
                                        {0x27A, 0}}));

        fake::Rig fod;
        fod.settings().CurrentInterface = InterfaceKind::FODTrack;
        fod.settings().LptFodTrack = 0;
        QElapsedTimer clock;
        clock.start();
        dispatch(fod, "90");
        // The pauses run on the event loop; the writes are complete once the last one came.
        QTRY_COMPARE(fod.io.writes.size(), size_t(10));
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(fod.io.writes, (Writes{{0x37A, 2},
                                        {0x378, 64},
                                        {0x37A, 2},
                                        {0x37A, 3},
                                        {0x37A, 2},
                                        {0x37A, 0},
                                        {0x378, 1},
                                        {0x37A, 0},
                                        {0x37A, 1},
                                        {0x37A, 0}}));
        QVERIFY2(elapsed >= 80, qPrintable(QString::number(elapsed)));
    }

    // FODTrack's pauses leave the event loop free: a 1 ms timer is never late by more than 5 ms
    // while commands go out, one after the other and one during another; the newest waiting
    // command follows the running one, and the end writes what remains at once.
    void fodTrackLeavesTheEventLoopFree()
    {
        fake::Rig fod;
        fod.settings().CurrentInterface = InterfaceKind::FODTrack;
        fod.settings().LptFodTrack = 0;
        fod.settings().MinDeltaFodTrack = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QElapsedTimer since;
        qint64 worstLateNs = 0;
        int ticks = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (since.isValid())
                worstLateNs = std::max(worstLateNs, since.nsecsElapsed() - 1000000);
            ++ticks;
            since.restart();
        });
        tick.start();
        // The event loop alone (QTest::qWait sleeps in 10 ms steps between its rounds).
        const auto runFor = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        };
        for (const char *az : {"10", "20", "30", "40"}) {
            dispatch(fod, az);
            runFor(30); // the next comes while this one runs
        }
        // The timed sequences take about 80 ms each; a loaded machine may stretch them.
        QElapsedTimer waited;
        waited.start();
        while (fod.io.writes.size() < 30 && waited.elapsed() < 5000)
            runFor(10);
        runFor(50); // and nothing more comes
        tick.stop();
        // 10 at once; 20 waited and was replaced by 30, which followed; 40 came during 30.
        QCOMPARE(fod.io.writes.size(), size_t(30));
        QVERIFY2(worstLateNs <= 5000000, qPrintable(QString::number(worstLateNs / 1000) + " us"));
        QVERIFY(ticks > 100);
        QCOMPARE(fod.io.writes[1], (std::pair<std::uint16_t, int>{0x378, 7}));
        QCOMPARE(fod.io.writes[11], (std::pair<std::uint16_t, int>{0x378, 21}));
        QCOMPARE(fod.io.writes[21], (std::pair<std::uint16_t, int>{0x378, 28}));
        // A sequence under way at the end is written out at once.
        dispatch(fod, "50");
        QCOMPARE(fod.io.writes.size(), size_t(31));
        fod.controller.windowClosed({});
        QCOMPARE(fod.io.writes.size(), size_t(40));
    }

    void waitMillisecondsNeverShorter()
    {
        for (int ms : {1, 5, 10}) {
            QElapsedTimer clock;
            clock.start();
            WaitMilliseconds(ms);
            QVERIFY(clock.nsecsElapsed() >= qint64(ms) * 1000000);
        }
    }

    void absentPortBeepsBeforeTheGate_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lpt");
        QTest::newRow("PourSat none") << 0 << -1;
        QTest::newRow("PourSat LPT3 absent") << 0 << 2;
        QTest::newRow("FODTrack out of range") << 1 << 5;
        QTest::newRow("FODTrack LPT3 absent") << 1 << 2;
    }
    void absentPortBeepsBeforeTheGate()
    {
        QFETCH(int, kind);
        QFETCH(int, lpt);
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind(kind);
        rig.settings().LptPourSat = rig.settings().LptFodTrack = lpt;
        dispatch(rig, "90");
        QCOMPARE(rig.beeper.count, 1);
        QVERIFY(rig.io.writes.empty());
        QCOMPARE(double(rig.state.LastSentAzimuth), -10.0);
        QVERIFY(!rig.controller.LampOn());
    }

    void completionCheck_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("sent");
        QTest::newRow("success") << QByteArray("success") << true;
        QTest::newRow("succes inside") << QByteArray("write: not quite succesful") << true;
        QTest::newRow("failure") << QByteArray("open /dev/parport0: Permission denied") << false;
        QTest::newRow("upper case") << QByteArray("SUCCESS") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("too long, succes beyond 255 bytes")
            << QByteArray(300, 'x') + "success" << false;
    }
    void completionCheck()
    {
        QFETCH(QByteArray, status);
        QFETCH(bool, sent);
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::PourSat;
        rig.settings().LptPourSat = 0;
        rig.io.state = status;
        dispatch(rig, "90");
        QCOMPARE(rig.io.writes.size(), size_t(8)); // the bytes went out either way
        QCOMPARE(rig.beeper.count, sent ? 0 : 1);
        QCOMPARE(rig.controller.LampOn(), sent);
        // A command whose completion check failed does not count for the gate.
        QCOMPARE(double(rig.state.LastSentAzimuth), sent ? 90.0 : double(rotovia::LastSentReset));
        QCOMPARE(rig.controller.LastResult().sent(), sent); // no flag left behind: the result tells
    }

    // ---- serial protocols ------------------------------------------------------------------

    void serialBytes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("azimuth");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("label");
        const int gs = int(InterfaceKind::GS232), ec = int(InterfaceKind::EasyComm);
        QTest::newRow("GS 0") << gs << "0" << StopNorth << QByteArray("W000\r") << "000";
        QTest::newRow("GS 7") << gs << "7" << StopNorth << QByteArray("W007\r") << "007";
        QTest::newRow("GS 99") << gs << "99" << StopNorth << QByteArray("W099\r") << "099";
        QTest::newRow("GS 100") << gs << "100" << StopNorth << QByteArray("W100\r") << "100";
        QTest::newRow("GS 359.6") << gs << "359.6" << StopNorth << QByteArray("W360\r") << "360";
        QTest::newRow("GS south 90") << gs << "90" << StopSouth << QByteArray("W270\r") << "270";
        QTest::newRow("GS south 200") << gs << "200" << StopSouth << QByteArray("W020\r") << "020";
        QTest::newRow("EC 0") << ec << "0" << StopNorth << QByteArray("AZ000.0\r") << "000";
        QTest::newRow("EC 7") << ec << "7" << StopNorth << QByteArray("AZ007.0\r") << "007";
        QTest::newRow("EC 45") << ec << "45" << StopNorth << QByteArray("AZ045.0\r") << "045";
        QTest::newRow("EC 123") << ec << "123" << StopNorth << QByteArray("AZ123.0\r") << "123";
        QTest::newRow("EC 359.6") << ec << "359.6" << StopNorth << QByteArray("AZ360.0\r") << "360";
        QTest::newRow("EC south 200")
            << ec << "200" << StopSouth << QByteArray("AZ020.0\r") << "020";
    }
    void serialBytes()
    {
        QFETCH(int, kind);
        QFETCH(QString, azimuth);
        QFETCH(int, stop);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, label);
        fake::Rig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind(kind);
        s.ComGs232 = s.ComEasyComm = 1;
        s.StopGs232 = s.StopEasyComm = stop;
        dispatch(rig, azimuth);
        const fake::SerialPort &port = kind == int(InterfaceKind::GS232) ? rig.gs : rig.easy;
        QCOMPARE(port.wire, bytes);
        QCOMPARE(port.device(), QStringLiteral("/dev/ttyS1"));
        QVERIFY(port.isOpen()); // kept open for the next command
        QCOMPARE(rig.state.interfaceStatusLabel, label);
    }

    void serialPortLifetime_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("GS-232") << int(InterfaceKind::GS232)
                                << QStringList{"open /dev/ttyS0", "send W010<CR>",
                                               "send W020<CR>",   "send S<CR>",
                                               "close",           "open /dev/ttyS0",
                                               "send W030<CR>"};
        QTest::newRow("EasyComm")
            << int(InterfaceKind::EasyComm)
            << QStringList{"open /dev/ttyS0", "send AZ010.0<CR>", "send AZ020.0<CR>", "send SA<CR>",
                           "close",           "open /dev/ttyS0",  "send AZ030.0<CR>"};
    }
    void serialPortLifetime()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, events);
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind(kind);
        rig.settings().ComGs232 = rig.settings().ComEasyComm = 0;
        rig.controller.stopClicked(); // STOP on a closed port sends nothing
        dispatch(rig, "10");
        dispatch(rig, "20");
        rig.controller.stopClicked();
        rig.controller.stopClicked();
        dispatch(rig, "30");
        const fake::SerialPort &port = kind == int(InterfaceKind::GS232) ? rig.gs : rig.easy;
        QCOMPARE(port.events, events);
    }

    void serialPortThatDoesNotOpen_data()
    {
        QTest::addColumn<int>("com");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no port chosen") << -1 << false;
        QTest::newRow("index beyond COM4") << 7 << false;
        QTest::newRow("device missing") << 0 << true;
    }
    void serialPortThatDoesNotOpen()
    {
        QFETCH(int, com);
        QFETCH(bool, refused);
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::GS232;
        rig.settings().ComGs232 = com;
        if (refused)
            rig.gs.refused.insert("/dev/ttyS0");
        dispatch(rig, "10");
        QCOMPARE(rig.beeper.count, 1);
        QVERIFY(rig.gs.wire.isEmpty());
        QVERIFY(!rig.controller.LampOn());
        QCOMPARE(rig.boxes.shown.size(), size_t(0));
        // The next command tries again.
        rig.gs.refused.clear();
        rig.settings().ComGs232 = 0;
        dispatch(rig, "20");
        QCOMPARE(rig.gs.wire, QByteArray("W020\r"));
    }

    void permissionRefusalToldOncePerDevice()
    {
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::EasyComm;
        rig.settings().ComEasyComm = 0;
        rig.easy.refused.insert("/dev/ttyS0");
        rig.easy.refusal = SerialOpenError::PermissionDenied;
        rig.controller.frenchTriggered();
        dispatch(rig, "10");
        dispatch(rig, "20");
        QCOMPARE(rig.beeper.count, 2);
        QCOMPARE(rig.boxes.shown.size(), size_t(1));
        QCOMPARE(rig.boxes.shown[0].kind, kv::BoxKind::Warning);
        QVERIFY(rig.boxes.shown[0].text.startsWith(
            QStringLiteral("Pas le droit d'ouvrir /dev/ttyS0.")));
        // Another device is told about on its own.
        rig.settings().ComDevice[0] = "/dev/ttyUSB0";
        rig.easy.refused.insert("/dev/ttyUSB0");
        rig.controller.englishTriggered();
        dispatch(rig, "30");
        QCOMPARE(rig.boxes.shown.size(), size_t(2));
        QVERIFY(rig.boxes.shown[1].text.startsWith(
            QStringLiteral("No permission to open /dev/ttyUSB0.")));
        // Once the device opened, a new refusal is told again.
        rig.easy.refused.clear();
        dispatch(rig, "40");
        rig.controller.HaltRotator();
        rig.easy.refused.insert("/dev/ttyUSB0");
        dispatch(rig, "50");
        QCOMPARE(rig.boxes.shown.size(), size_t(3));
    }

    // ---- ARSWIN ----------------------------------------------------------------------------

    void arslinkPosts_data()
    {
        QTest::addColumn<QString>("azimuth");
        QTest::addColumn<int>("posted");
        QTest::newRow("359.6") << "359.6" << 360;
        QTest::newRow("0.4") << "0.4" << 0;
        QTest::newRow("end stop south is not applied") << "10" << 10;
    }
    void arslinkPosts()
    {
        QFETCH(QString, azimuth);
        QFETCH(int, posted);
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::ARSLINK;
        rig.settings().StopArslink = StopSouth;
        dispatch(rig, azimuth);
        QCOMPARE(rig.arswin.posts, std::vector<std::int32_t>{posted});
        QCOMPARE(rig.state.interfaceStatusLabel, QString::number(posted));
        QVERIFY(rig.controller.LampOn());
    }

    void arswinNotRunning()
    {
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::ARSLINK;
        rig.arswin.result = ArswinBridge::PostResult::NotRunning;
        dispatch(rig, "100");
        QCOMPARE(rig.boxes.shown.size(), size_t(1));
        QCOMPARE(rig.boxes.shown[0].kind, kv::BoxKind::Warning);
        QCOMPARE(rig.boxes.shown[0].text, QStringLiteral("ARSWIN must be running !"));
        QCOMPARE(rig.beeper.count, 1); // the warning sound
        rig.controller.manClicked();   // nothing went out: the same azimuth is tried again
        QCOMPARE(rig.boxes.shown.size(), size_t(2));
        rig.controller.frenchTriggered();
        dispatch(rig, "110");
        QCOMPARE(rig.boxes.shown.back().text, QString::fromUtf8("ARSWIN doit s'exécuter !"));
        QVERIFY(!rig.controller.LampOn());
        rig.controller.HaltRotator(); // stop while ARSWIN is absent: silent
        QCOMPARE(rig.beeper.count, 3);
        QCOMPARE(rig.boxes.shown.size(), size_t(3));
    }

    void arswinRefusesThePost()
    {
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::ARSLINK;
        rig.arswin.result = ArswinBridge::PostResult::Failed;
        dispatch(rig, "100");
        QCOMPARE(rig.beeper.count, 1);
        QVERIFY(!rig.controller.LampOn());
        rig.controller.HaltRotator();
        QCOMPARE(rig.beeper.count, 2);
        QCOMPARE(rig.boxes.shown.size(), size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestDrivers)
#include "test_drivers.moc"
