// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch's minimum-delta gate, the parking command at exit and the default speed, with
// GS-232 on a real serial port (a socat pseudo-terminal pair): what the rotator end receives.

#include "rotator/core/controller.h"
#include "rotator/io/qt_serial_port.h"
#include "tests/rotator_core/fakes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{

// Two linked pseudo-terminals: the near end is Rotovia's COM port, the far end the rotator.
class PtyPair
{
  public:
    // Succeeds only once socat reports its transfer loop, by which time both links exist and can
    // be opened. That message appears on standard error, thanks to the two -d options.
    bool start()
    {
        near_ = dir_.filePath(QStringLiteral("near"));
        far_ = dir_.filePath(QStringLiteral("far"));
        socat_.start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"),
                                               QStringLiteral("pty,raw,echo=0,link=") + near_,
                                               QStringLiteral("pty,raw,echo=0,link=") + far_});
        if (!dir_.isValid() || !socat_.waitForStarted(5000))
            return false;
        QByteArray log;
        QElapsedTimer timer;
        timer.start();
        while (!log.contains("starting data transfer loop") && timer.elapsed() < 10000) {
            socat_.waitForReadyRead(100);
            log += socat_.readAllStandardError();
        }
        return log.contains("starting data transfer loop");
    }
    ~PtyPair()
    {
        // Waits for the end so that socat is gone before the temporary directory with the links is
        // removed.
        socat_.kill();
        socat_.waitForFinished(5000);
    }
    QString near() const { return near_; }
    QString far() const { return far_; }

  private:
    QTemporaryDir dir_;
    QProcess socat_;
    QString near_, far_;
};

// Everything that reaches the far end within timeoutMs of quiet.
QByteArray drain(int fd, int timeoutMs = 500)
{
    QByteArray data;
    char chunk[256];
    pollfd p{fd, POLLIN, 0};
    // The timeout starts anew with each chunk, so it measures quiet and not total time. With
    // nothing to read the result is empty after one full timeout, which is how the cases show that
    // no command was sent.
    while (::poll(&p, 1, timeoutMs) > 0) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        data.append(chunk, n);
    }
    return data;
}

// The controller is given the state, ports, beeper and boxes declared above it. Being the last
// member, it is built after them and destroyed before them, so the order must stay.
struct PtyRig {
    PtyRig()
        : controller(state, {io, gs, easy, arswin}, beeper, boxes, settingsDir.path(),
                     QLatin1Char('.'))
    {
        controller.startUp();
        state.Settings.CurrentInterface = rotovia::InterfaceKind::GS232;
        // Selects entry 0 of ComDevice, the one the cases point at the near end.
        state.Settings.ComGs232 = 0;
    }
    QTemporaryDir settingsDir; // the settings file written at exit
    rotovia::RotoviaState state;
    fake::PortIo io;
    rotovia::QtSerialPortDevice gs;
    fake::SerialPort easy;
    fake::ArswinBridge arswin;
    kv::CountingBeeper beeper;
    kv::RecordingMessageBoxes boxes;
    rotovia::Controller controller;

    void send(const QString &azimuth)
    {
        // Goes the way a user does: text into the entry, then MAN.
        controller.SetEntryText(azimuth);
        controller.manClicked();
    }
};

} // namespace

class TestDispatchPty : public QObject
{
    Q_OBJECT

    PtyPair pty;
    // Stays -1 when the test is skipped or the open fails, so that cleanupTestCase closes nothing.
    int far = -1;

  private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            QSKIP("socat is not installed");
        QVERIFY(pty.start());
        // O_NOCTTY keeps the pseudo-terminal from becoming our controlling terminal, and
        // O_NONBLOCK keeps a read in drain() from hanging.
        far = ::open(QFile::encodeName(pty.far()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(far >= 0);
    }
    void cleanupTestCase()
    {
        if (far >= 0)
            ::close(far);
    }
    // The pair is shared by all cases, so leftovers of the previous one are thrown away first.
    void init() { drain(far, 50); }

    void unsentCommandDoesNotCountForTheGate()
    {
        PtyRig rig;
        // COM1 names a device that is not there: the command cannot go out.
        rig.state.Settings.ComDevice[0] = pty.near() + QStringLiteral(".absent");
        rig.send(QStringLiteral("45"));
        // The failure shows as one beep and a lamp that stays off.
        QCOMPARE(rig.beeper.count, 1);
        QVERIFY(!rig.controller.LampOn());
        // The port is back: the same azimuth goes out, by MAN as by AUTO.
        rig.state.Settings.ComDevice[0] = pty.near();
        // The entry still holds 45. Had the failed attempt been recorded as the last command, the
        // difference would be 0 and the gate would hold this one back.
        rig.controller.manClicked();
        QCOMPARE(drain(far), QByteArray("W045\r"));
        QVERIFY(rig.controller.LampOn());
        // Once sent, the gate holds the same azimuth back again.
        rig.controller.manClicked();
        QCOMPARE(drain(far), QByteArray());
        rig.controller.HaltRotator();
        QCOMPARE(drain(far), QByteArray("S\r"));
    }

    void parkingGoesOutPastTheGate_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("minDelta");
        QTest::addColumn<QByteArray>("atExit");

        // With 45 sent last the difference is 0, below the minimum of 1. In the next row it is 45
        // - 43 = 2, below 5. The gate would stop both, while the 155 degrees of the third row
        // would pass it anyway, so the same output is expected throughout.
        QTest::newRow("parking equal to the last command") << "45" << 1 << QByteArray("S\rW045\r");
        QTest::newRow("parking within the minimum delta") << "43" << 5 << QByteArray("S\rW045\r");
        QTest::newRow("parking elsewhere") << "200" << 1 << QByteArray("S\rW045\r");
    }
    void parkingGoesOutPastTheGate()
    {
        QFETCH(QString, last);
        QFETCH(int, minDelta);
        QFETCH(QByteArray, atExit);
        PtyRig rig;
        rig.state.Settings.ComDevice[0] = pty.near();
        rig.state.Settings.MinDeltaGs232 = minDelta;
        rig.state.Settings.ParkingInterface = 4; // GS-232
        rig.state.Settings.ParkingAzimuth = 45;
        rig.send(last);
        // The azimuth is padded to three digits: "43" goes out as "W043".
        QCOMPARE(drain(far),
                 QByteArray("W") + QByteArray::number(last.toInt()).rightJustified(3, '0') + "\r");
        // Closing the window first stops the rotator with S and then sends the parking azimuth.
        rig.controller.windowClosed({});
        QCOMPARE(drain(far), atExit);
    }

    void portsRunAtTheRateTheirTextShows()
    {
        PtyRig rig;
        QCOMPARE(rig.state.Settings.BaudGs232, QStringLiteral("4800"));
        rig.state.Settings.ComDevice[0] = pty.near();
        rig.controller.windowActivated();
        rig.send(QStringLiteral("10"));
        QCOMPARE(drain(far), QByteArray("W010\r"));
        // Line settings belong to the terminal and not to a descriptor, so a second open of the
        // near end sees the rate that the port has set.
        const int fd =
            ::open(QFile::encodeName(pty.near()).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        // termios2 gives the speed as a plain number in c_ospeed, which can be compared directly
        // with the 4800 of the settings text.
        termios2 t{};
        const int result = ::ioctl(fd, TCGETS2, &t);
        ::close(fd);
        QCOMPARE(result, 0);
        QCOMPARE(int(t.c_ospeed), 4800);
    }
};

QTEST_GUILESS_MAIN(TestDispatchPty)
#include "tst_dispatch_pty.moc"
