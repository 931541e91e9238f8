// SPDX-License-Identifier: GPL-3.0-or-later
// Serial ports through pseudo-terminal pairs made by socat: what we send on the near end must
// arrive byte for byte on the far end.

#include "rotator/io/qt_serial_port.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <asm/termbits.h> // termios2: the speed as a number, not as a Bxxx code
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

using rotovia::QtSerialPortDevice;
using rotovia::SerialOpenError;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(rotovia::SerialOpenError)
Q_DECLARE_METATYPE(QSerialPort::SerialPortError)

namespace
{

// Two linked pseudo-terminals: what is written to near() can be read from far().
class PtyPair
{
  public:
    bool start()
    {
        if (!dir_.isValid())
            return false;
        near_ = dir_.filePath(QStringLiteral("near"));
        far_ = dir_.filePath(QStringLiteral("far"));
        socat_.start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"),
                                               QStringLiteral("pty,raw,echo=0,link=") + near_,
                                               QStringLiteral("pty,raw,echo=0,link=") + far_});
        if (!socat_.waitForStarted(5000))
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
    void kill()
    {
        socat_.kill();
        socat_.waitForFinished(5000);
    }
    ~PtyPair()
    {
        if (socat_.state() != QProcess::NotRunning)
            kill();
    }
    QString near() const { return near_; }
    QString far() const { return far_; }

  private:
    QTemporaryDir dir_;
    QProcess socat_;
    QString near_, far_;
};

// The far end, read through a raw file descriptor.
class FarEnd
{
  public:
    explicit FarEnd(const QString &path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
    }
    ~FarEnd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Reads until count bytes have come or timeoutMs passed without any byte.
    QByteArray read(qsizetype count, int timeoutMs = 2000)
    {
        QByteArray data;
        char chunk[4096];
        while (data.size() < count) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                break;
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n <= 0)
                break;
            data.append(chunk, n);
        }
        return data;
    }

  private:
    int fd_;
};

// Reads the far end on a thread of its own, pausing between reads, so that the near end drains
// slowly while the test's event loop keeps running.
class SlowReader
{
  public:
    SlowReader(int fd, std::chrono::milliseconds pause) : fd_(fd), pause_(pause) {}
    ~SlowReader() { stop(); }
    void start()
    {
        thread_ = std::thread([this] {
            char chunk[4096];
            while (!stop_) {
                std::this_thread::sleep_for(pause_);
                const ssize_t n = ::read(fd_, chunk, sizeof chunk);
                if (n > 0) {
                    const std::lock_guard<std::mutex> lock(mutex_);
                    received_.append(chunk, n);
                }
            }
        });
    }
    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    QByteArray received() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

  private:
    int fd_;
    std::chrono::milliseconds pause_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    QByteArray received_;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The output speed the device really got.
int deviceSpeed(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    termios2 settings{};
    const int result = ::ioctl(fd, TCGETS2, &settings);
    ::close(fd);
    return result == 0 ? int(settings.c_ospeed) : -1;
}

} // namespace

class TestSerialPort : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
            QSKIP("socat is not installed");
    }

    void bytesArriveExactly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("GS-232 point") << QByteArray("W047\r");
        QTest::newRow("EasyComm point") << QByteArray("AZ360.0\r");
        QTest::newRow("EasyComm full stop") << QByteArray("SA SE\r");
        // Raw line: no CR/LF translation, XON/XOFF and every other byte pass unchanged.
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::newRow("every byte value") << all;
    }
    void bytesArriveExactly()
    {
        QFETCH(QByteArray, bytes);
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QVERIFY(far.isOpen());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        QCOMPARE(port.lastOpenError(), SerialOpenError::None);
        port.send(bytes);
        QCOMPARE(far.read(bytes.size()), bytes);
        QVERIFY(far.read(1, 200).isEmpty());
    }

    void portStaysOpenBetweenSends()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        port.send("W010\r");
        QVERIFY(port.isOpen());
        QTest::qWait(100); // the event loop runs between commands in the program
        QVERIFY(port.isOpen());
        port.send("W020\r");
        QVERIFY(port.isOpen());
        QCOMPARE(far.read(10), QByteArray("W010\rW020\r"));
        // Opening an open port keeps it as it is.
        QVERIFY(port.open());
        // The device cannot change under an open port.
        port.setDevice(QStringLiteral("/dev/ttyS3"));
        QCOMPARE(port.device(), pty.near());
    }

    void closeAndReopen()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        port.send("S\r");
        QCOMPARE(far.read(2), QByteArray("S\r"));
        port.close();
        QVERIFY(!port.isOpen());
        port.send("W001\r"); // a closed port sends nothing
        QVERIFY(far.read(1, 200).isEmpty());
        QVERIFY(port.open());
        port.send("W002\r");
        QCOMPARE(far.read(5), QByteArray("W002\r"));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<SerialOpenError>("expected");
        QTest::newRow("missing device")
            << QStringLiteral("/dev/ttyRotoviaMissing0") << SerialOpenError::NotFound;
        QTest::newRow("missing directory")
            << QStringLiteral("/nonexistent/ttyUSB0") << SerialOpenError::NotFound;
        QTest::newRow("empty name") << QString() << SerialOpenError::NoDevice;
        QTest::newRow("blank name") << QStringLiteral("  ") << SerialOpenError::NoDevice;
    }
    void openFailures()
    {
        QFETCH(QString, device);
        QFETCH(SerialOpenError, expected);
        QtSerialPortDevice port;
        port.setDevice(device);
        QVERIFY(!port.open());
        QCOMPARE(port.lastOpenError(), expected);
        QVERIFY(!port.isOpen());
        port.send("W000\r");
        QVERIFY(!port.isOpen());
    }

    // A device locked as Linux serial programs lock one is refused with who holds it.
    void lockFilesName_theHolder_data()
    {
        QTest::addColumn<QString>("form"); // how the holder's number is written
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("held");
        QTest::newRow("ten columns (minicom)") << "ascii" << true << true;
        QTest::newRow("Qt's lines") << "qt" << true << true;
        QTest::newRow("binary int") << "binary" << true << true;
        QTest::newRow("holder gone") << "ascii" << false << false;
        QTest::newRow("ours") << "self" << true << false;
        QTest::newRow("junk") << "junk" << true << false;
    }
    void lockFilesName_theHolder()
    {
        QFETCH(QString, form);
        QFETCH(bool, running);
        QFETCH(bool, held);
        QProcess holder;
        holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(holder.waitForStarted());
        qint64 pid = holder.processId();
        if (!running) {
            holder.kill();
            QVERIFY(holder.waitForFinished());
        }
        if (form == QLatin1String("self"))
            pid = ::getpid();
        QByteArray content;
        if (form == QLatin1String("ascii") || form == QLatin1String("self"))
            content = QByteArray::number(pid).rightJustified(10, ' ') + '\n';
        else if (form == QLatin1String("qt"))
            content = QByteArray::number(pid) + "\nminicom\nhost\n";
        else if (form == QLatin1String("binary")) {
            const std::int32_t n = std::int32_t(pid);
            content = QByteArray(reinterpret_cast<const char *>(&n), sizeof n);
        } else
            content = "nobody\n";
        QTemporaryDir dir;
        QFile lock(dir.filePath(QStringLiteral("LCK..ttyUSB7")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        const QString got = rotovia::SerialLockHolder(QStringLiteral("/dev/ttyUSB7"),
                                                      {QStringLiteral("/nonexistent"), dir.path()});
        QCOMPARE(got,
                 held ? QStringLiteral("%1, process %2").arg(lock.fileName()).arg(pid) : QString());
        QVERIFY(rotovia::SerialLockHolder(QStringLiteral("/dev/ttyUSB8"), {dir.path()}).isEmpty());
        holder.kill();
        holder.waitForFinished();
    }

    void flockedDeviceIsBusy()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        const int other = ::open(QFile::encodeName(pty.near()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0); // picocom's way
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(!port.open());
        QCOMPARE(port.lastOpenError(), SerialOpenError::Busy);
        QCOMPARE(port.lockHolder(), QStringLiteral("flock"));
        ::flock(other, LOCK_UN);
        QVERIFY(port.open());
        // Held while open: the other program is refused in turn.
        QVERIFY(::flock(other, LOCK_EX | LOCK_NB) != 0);
        ::close(other);
    }

    void deviceInUseIsBusy()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QtSerialPortDevice first;
        first.setDevice(pty.near());
        QVERIFY(first.open());
        QtSerialPortDevice second;
        second.setDevice(pty.near());
        QVERIFY(!second.open());
        QCOMPARE(second.lastOpenError(), SerialOpenError::Busy);
        first.send("W090\r");
        QCOMPARE(far.read(5), QByteArray("W090\r"));
        // Once the first lets go, the second gets the port.
        first.close();
        QVERIFY(second.open());
        QCOMPARE(second.lastOpenError(), SerialOpenError::None);
    }

    void openFailureClassification_data()
    {
        QTest::addColumn<QSerialPort::SerialPortError>("error");
        QTest::addColumn<bool>("accessDenied");
        QTest::addColumn<SerialOpenError>("expected");
        QTest::newRow("not found")
            << QSerialPort::DeviceNotFoundError << false << SerialOpenError::NotFound;
        QTest::newRow("no rights on the device")
            << QSerialPort::PermissionError << true << SerialOpenError::PermissionDenied;
        QTest::newRow("locked or busy")
            << QSerialPort::PermissionError << false << SerialOpenError::Busy;
        QTest::newRow("unsupported settings")
            << QSerialPort::UnsupportedOperationError << false << SerialOpenError::Other;
        QTest::newRow("resource") << QSerialPort::ResourceError << false << SerialOpenError::Other;
    }
    void openFailureClassification()
    {
        QFETCH(QSerialPort::SerialPortError, error);
        QFETCH(bool, accessDenied);
        QFETCH(SerialOpenError, expected);
        QCOMPARE(rotovia::classifySerialOpenFailure(error, accessDenied), expected);
    }

    void speedCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("baud");
        const int rates[] = {110,   300,   600,   1200,  2400,  4800,  9600,
                             14400, 19200, 38400, 56000, 57600, 115200};
        for (int code = 0; code < 13; ++code)
            QTest::addRow("code %d", code) << code << rates[code];
    }
    void speedCodes()
    {
        QFETCH(int, code);
        QFETCH(int, baud);
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        port.setSpeedCode(code);
        QCOMPARE(port.speedCode(), code);
        QVERIFY(port.open());
        if (deviceSpeed(pty.near()) < 0)
            QSKIP("the device cannot be opened a second time to read its speed (not root)");
        QCOMPARE(deviceSpeed(pty.near()), baud);
        // A new code applies at once to the open port.
        const int other = code == 0 ? 12 : 0;
        port.setSpeedCode(other);
        QCOMPARE(deviceSpeed(pty.near()), other == 0 ? 110 : 115200);
        port.send("W123\r");
        QCOMPARE(far.read(5), QByteArray("W123\r"));
    }

    void invalidSpeedCodesAreIgnored()
    {
        QtSerialPortDevice port;
        port.setSpeedCode(5);
        port.setSpeedCode(-1);
        port.setSpeedCode(13);
        QCOMPARE(port.speedCode(), 5);
    }

    void farEndVanishing()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        {
            FarEnd far(pty.far());
            port.send("W045\r");
            QCOMPARE(far.read(5), QByteArray("W045\r"));
        }
        pty.kill(); // SIGKILL: the links stay behind, pointing at nothing
        // Unless another program's pty takes the freed terminal number at once (tests run side
        // by side): the link then leads to that one. Point it where no terminal can be, as the
        // link of a vanished adapter does.
        QVERIFY(QFile::remove(pty.near()));
        QVERIFY(QFile::link(QStringLiteral("/dev/pts/vanished"), pty.near()));

        // QSerialPort would report the failure in a busy loop while the port stays open.
        const double before = cpuSeconds();
        QTRY_VERIFY_WITH_TIMEOUT(!port.isOpen(), 2000);
        QTest::qWait(1000);
        QVERIFY2(cpuSeconds() - before < 0.5,
                 qPrintable(QStringLiteral("%1 s of CPU").arg(cpuSeconds() - before)));

        // The next command tries again and fails cleanly while the device is gone.
        QVERIFY(!port.open());
        QCOMPARE(port.lastOpenError(), SerialOpenError::NotFound);
        port.send("W046\r");
        QVERIFY(!port.isOpen());
    }

    void farEndVanishingBeforeASend()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        pty.kill();
        // No event loop has run since: the send itself meets the failure.
        QElapsedTimer timer;
        timer.start();
        port.send("W047\r");
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!port.isOpen(), 2000);
        const double before = cpuSeconds();
        QTest::qWait(500);
        QVERIFY(cpuSeconds() - before < 0.3);
    }

    void sendNeverWaitsOnAStalledLine()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far()); // open, but nobody reads yet: the line fills up and stalls
        QVERIFY(far.isOpen());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        QByteArray expected(1 << 20, 'x');
        QElapsedTimer timer;
        timer.start();
        port.send(expected);
        for (int n = 0; n < 20; ++n) {
            const QByteArray point = "W" + QByteArray::number(100 + n) + "\r";
            port.send(point);
            expected += point;
        }
        // The caller never waited for the line, far less the 4000 ms limit.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(port.pendingBytes() > 0);

        // Once the far end reads, everything arrives, in order, from the event loop.
        SlowReader reader(far.fd(), 1ms);
        reader.start();
        QTRY_COMPARE_WITH_TIMEOUT(port.pendingBytes(), qint64(0), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(reader.received().size(), expected.size(), 10000);
        reader.stop();
        QCOMPARE(reader.received(), expected);
        QVERIFY(port.isOpen());
    }

    void commandGivenUpWithoutProgress()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far()); // never read while the limit runs
        QtSerialPortDevice port(300ms);
        port.setDevice(pty.near());
        QVERIFY(port.open());
        const QByteArray big(1 << 20, 'x');
        QElapsedTimer timer;
        timer.start();
        port.send(big);
        QVERIFY(port.pendingBytes() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(port.pendingBytes(), qint64(0), 5000);
        QVERIFY2(timer.elapsed() >= 300, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(port.isOpen()); // a slow line is no reason to close the port

        // The rest of the given-up command does not trail into the next one.
        SlowReader reader(far.fd(), 1ms);
        reader.start();
        port.send("W001\r");
        QTRY_VERIFY_WITH_TIMEOUT(reader.received().endsWith("W001\r"), 10000);
        QTest::qWait(200);
        reader.stop();
        QVERIFY(reader.received().size() < big.size());
    }

    void stopGoesOutAtOnce()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QVERIFY(far.isOpen());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        // A command partly out on a stalled line, two points waiting behind it.
        const QByteArray big(1 << 20, 'x');
        port.send(big);
        port.send("W010\r");
        port.send("W020\r");
        const qint64 restOfBig = port.pendingBytes() - 10;
        QVERIFY(restOfBig > 0 && restOfBig < big.size());

        QElapsedTimer timer;
        timer.start();
        port.sendStop("S\r");
        port.close();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!port.isOpen());
        // The points are dropped; the partly sent command is finished so the stop arrives whole.
        // The kernel may take more of the big command meanwhile, so the rest can only shrink; what
        // finally arrives below is the exact check.
        const qint64 afterStop = port.pendingBytes();
        QVERIFY2(afterStop > 2 && afterStop <= restOfBig + 2,
                 qPrintable(QString::number(afterStop)));
        port.send("W030\r"); // closed: nothing more is taken
        QVERIFY(port.pendingBytes() <= afterStop);

        SlowReader reader(far.fd(), 1ms);
        reader.start();
        QTRY_COMPARE_WITH_TIMEOUT(port.pendingBytes(), qint64(0), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(reader.received().size(), big.size() + 2, 10000);
        QTest::qWait(100);
        reader.stop();
        QCOMPARE(reader.received(), big + "S\r");
        // Once drained, the device is let go: another port can have it.
        QtSerialPortDevice other;
        other.setDevice(pty.near());
        QVERIFY(other.open());
    }

    // A stalled line flooded with 10 000 point commands: when it is read at last, what comes is
    // what was already in flight and then only the newest command; a stop and the parking
    // command behind it keep their order.
    void newestPointCommandWins_data()
    {
        QTest::addColumn<QByteArray>("after");    // what follows the flood
        QTest::addColumn<QByteArray>("expected"); // what arrives after the stalled command
        QTest::newRow("flood") << QByteArray() << QByteArray("W279\r"); // 9999 % 360
        QTest::newRow("flood, stop, parking")
            << QByteArray("S\r|W000\r") << QByteArray("S\rW000\r");
        QTest::newRow("flood, parking, stop") << QByteArray("W000\r|S\r") << QByteArray("S\r");
    }
    void newestPointCommandWins()
    {
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, expected);
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QVERIFY(far.isOpen());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        // A command partly out on a stalled line: everything behind it waits.
        const QByteArray big(1 << 20, 'x');
        port.send(big);
        const qint64 restOfBig = port.pendingBytes();
        QVERIFY(restOfBig > 0 && restOfBig < big.size());

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 10000; ++i)
            port.sendPoint(
                QStringLiteral("W%1\r").arg(i % 360, 3, 10, QLatin1Char('0')).toLatin1());
        for (const QByteArray &command : after.split('|'))
            if (command.startsWith('S'))
                port.sendStop(command);
            else if (!command.isEmpty())
                port.sendPoint(command);
        const qint64 floodMs = timer.elapsed();
        QVERIFY2(floodMs < 2000, qPrintable(QString::number(floodMs)));
        // What waits is the rest of the stalled command (the line may have taken some more of
        // it meanwhile) and the commands expected, nothing of the flood before them.
        QVERIFY2(port.pendingBytes() <= restOfBig + expected.size(),
                 qPrintable(QString::number(port.pendingBytes())));

        SlowReader reader(far.fd(), 1ms);
        reader.start();
        QTRY_COMPARE_WITH_TIMEOUT(port.pendingBytes(), qint64(0), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(reader.received().size(), big.size() + expected.size(), 10000);
        QTest::qWait(100);
        reader.stop();
        QCOMPARE(reader.received(), big + expected);
    }

    void reopenWhileTheLastBytesDrain()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QtSerialPortDevice port;
        port.setDevice(pty.near());
        QVERIFY(port.open());
        const QByteArray big(1 << 20, 'x');
        port.send(big);
        port.close();
        QVERIFY(!port.isOpen());
        // The same device again: the port is kept and the bytes go on in order.
        QVERIFY(port.open());
        port.send("W090\r");
        SlowReader reader(far.fd(), 1ms);
        reader.start();
        QTRY_COMPARE_WITH_TIMEOUT(reader.received().size(), big.size() + 5, 20000);
        reader.stop();
        QCOMPARE(reader.received(), big + "W090\r");
    }

    void endingWaitsForTheLastBytes()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        FarEnd far(pty.far());
        QVERIFY(far.isOpen());
        // The far end drains slowly: each chunk comes well within the limit, the whole takes far
        // longer than it. The program's end (the port's destruction) waits for all of it.
        SlowReader reader(far.fd(), 20ms);
        const QByteArray bytes(400 * 1024, 'y');
        QElapsedTimer timer;
        {
            QtSerialPortDevice port(400ms);
            port.setDevice(pty.near());
            QVERIFY(port.open());
            port.send(bytes);
            port.sendStop("S\r");
            port.close();
            reader.start();
            timer.start();
        }
        const qint64 elapsed = timer.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(reader.received().size(), bytes.size() + 2, 10000);
        reader.stop();
        QVERIFY2(elapsed > 800, qPrintable(QString::number(elapsed)));
        QCOMPARE(reader.received(), bytes + "S\r");
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serial_port.moc"
