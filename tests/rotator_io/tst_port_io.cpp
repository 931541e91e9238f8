// SPDX-License-Identifier: GPL-3.0-or-later
// The port I/O layer: the simulator's log, and the ppdev layer against a fake /proc tree, missing
// devices and recorded ppdev calls.

#include "rotator/io/port_io.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <vector>

#include <linux/ppdev.h>
#include <sys/ioctl.h>

using rotovia::PpdevPortIo;
using rotovia::SimulatedPortIo;

namespace
{

// Filling the buffer with X first exposes a missing terminator, as stray X characters would then
// follow the text. Reading the state also ends the current sequence: a failure is reported once
// and then forgotten. A test that checks the text several ways must therefore keep the result in a
// variable instead of calling this again.
QByteArray lastState(rotovia::PortIo &io)
{
    char buffer[255];
    std::memset(buffer, 'X', sizeof buffer);
    io.GetLastState(buffer, sizeof buffer);
    return QByteArray(buffer); // must be zero-terminated
}

// Creates the parent directories too, so a test can name a nested path directly. The function must
// return void because QVERIFY returns from it on failure, and that leaves only this helper, not
// the calling test. The file is closed on return, so its content is there for the layer under
// test.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened gives an empty list, the same as an empty file. Skipping empty
// parts drops the piece after the last newline, so the size equals the number of logged writes.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Records what the ppdev layer asks of the system; every device opens.
struct Call {
    QByteArray what; // "open <path>", "claim", "data", "control", "release", "close"
    // For "open" this is the descriptor handed out, for the other calls the one passed in.
    int fd;
    // The byte written for "data" and "control"; 0 for the other kinds.
    int value;
    // Lets QCOMPARE compare single calls and whole vectors of them, field by field.
    bool operator==(const Call &) const = default;
};

class RecordingCalls final : public rotovia::PpdevCalls
{
  public:
    // Keeps only a reference, so the vector must outlive the port layer that owns this object.
    // That is what lets a test look at the calls made while the layer is being destroyed.
    explicit RecordingCalls(std::vector<Call> &log) : log_(log) {}
    int open(const QByteArray &path) override
    {
        // Numbers start at 10 and are not reused after a close, so the first port opened is 10,
        // the second 11, and each later call can be matched to its port.
        const int fd = nextFd_++;
        log_.push_back({"open " + path, fd, 0});
        return fd;
    }
    int ioctl(int fd, unsigned long request, void *argument) override
    {
        // The two register writes pass a pointer to a single unsigned char, so exactly one byte is
        // read here. A null argument counts as 0.
        const int value = argument ? *static_cast<unsigned char *>(argument) : 0;
        switch (request) {
        case PPCLAIM:
            log_.push_back({"claim", fd, 0});
            break;
        case PPRELEASE:
            log_.push_back({"release", fd, 0});
            break;
        case PPWDATA:
            log_.push_back({"data", fd, value});
            break;
        case PPWCONTROL:
            log_.push_back({"control", fd, value});
            break;
        default:
            // An unexpected request is recorded too, so that it upsets the comparison with the
            // expected calls instead of going unnoticed.
            log_.push_back({"other", fd, 0});
        }
        // Each request succeeds, the claim included; a refused claim needs the real system calls.
        return 0;
    }
    void close(int fd) override { log_.push_back({"close", fd, 0}); }

  private:
    std::vector<Call> &log_;
    int nextFd_ = 10;
};

} // namespace

namespace QTest
{
// QTest prints a differing call through this, for example "data fd 10 value 7". It frees the text
// with delete[], hence qstrdup.
template <> char *toString(const Call &call)
{
    return qstrdup(call.what + " fd " + QByteArray::number(call.fd) + " value " +
                   QByteArray::number(call.value));
}
} // namespace QTest

class TestPortIo : public QObject
{
    Q_OBJECT

  private slots:
    void simulatorLogsEveryWriteInOrder()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("lpt.log"));
        SimulatedPortIo io(log);
        QCOMPARE(io.GetLPTPortAddress(1), std::uint16_t(0x378));
        QCOMPARE(io.GetLPTPortAddress(2), std::uint16_t(0x278));
        // Zero means that there is no such port, both for number 3 and for numbers outside the
        // range.
        QCOMPARE(io.GetLPTPortAddress(3), std::uint16_t(0));
        QCOMPARE(io.GetLPTPortAddress(0), std::uint16_t(0));
        QCOMPARE(io.GetLPTPortAddress(4), std::uint16_t(0));
        QVERIFY(!io.IsWinNT());

        io.Outport(0x37A, 0);
        io.Outport(0x37A, 8);
        io.Outport(0x378, 184);
        io.Outport(0x27A, 10);
        io.Outport(0x278, 260); // logged as given, whatever reaches a real port
        // Addresses are logged in upper-case hexadecimal, values in decimal. The file is read
        // while the simulator still exists, so each write must have reached it by the time Outport
        // returns.
        QCOMPARE(lines(log), (QStringList{"37A 0", "37A 8", "378 184", "27A 10", "278 260"}));
        QCOMPARE(lastState(io), QByteArray("success"));
        // Appends: a second sequence follows the first.
        io.Outport(0x378, 1);
        QCOMPARE(lines(log).size(), 6);
        QCOMPARE(lines(log).last(), QStringLiteral("378 1"));
    }

    void simulatorReportsAnUnwritableFile()
    {
        QTemporaryDir dir;
        // The directory "missing" does not exist yet, so the log cannot be created.
        const QString log = dir.filePath(QStringLiteral("missing/lpt.log"));
        SimulatedPortIo io(log);
        io.Outport(0x37A, 0);
        const QByteArray state = lastState(io);
        QVERIFY2(state.contains(QFile::encodeName(log)), state.constData());
        // "succes" is also part of "success", so this rules out both spellings in a failure text.
        QVERIFY(!state.contains("succes"));

        // A failure counts for the whole sequence, even when later writes succeed; once
        // reported, the next sequence starts afresh.
        io.Outport(0x37A, 0);
        // Creating the directory between two writes lets the same object succeed on the second
        // one, so the simulator must try the file again after a failure.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("missing"))));
        io.Outport(0x37A, 8);
        QVERIFY(!lastState(io).contains("succes"));
        io.Outport(0x378, 5);
        QCOMPARE(lastState(io), QByteArray("success"));
        // The two writes that failed are lost, not made up for later.
        QCOMPARE(lines(log), (QStringList{"37A 8", "378 5"}));
    }

    void stateFitsTheCallersBuffer()
    {
        QTemporaryDir dir;
        SimulatedPortIo io(dir.filePath(QStringLiteral("lpt.log")));
        // Five bytes hold four characters and the terminator, so "success" is cut to "succ".
        char small[5];
        std::memset(small, 'X', sizeof small);
        io.GetLastState(small, sizeof small);
        QCOMPARE(QByteArray(small), QByteArray("succ"));
        char untouched = 'X';
        // With size 0 there is no room even for the terminator, so nothing may be written.
        io.GetLastState(&untouched, 0);
        QCOMPARE(untouched, 'X');
    }

    void factoryChoosesTheSimulatorByEnvironment()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("sim.log"));
        qputenv("ROTOVIA_PARPORT_SIM", QFile::encodeName(log));
        const auto simulated = rotovia::makePortIo();
        // Unset before the first check, because a failing QVERIFY returns at once and would leave
        // the variable set for the tests that follow. The write below still has to reach the log,
        // so the path must have been taken when the object was made.
        qunsetenv("ROTOVIA_PARPORT_SIM");
        QVERIFY(dynamic_cast<SimulatedPortIo *>(simulated.get()));
        simulated->Outport(0x37A, 3);
        QCOMPARE(lines(log), QStringList{"37A 3"});

        const auto real = rotovia::makePortIo();
        QVERIFY(dynamic_cast<PpdevPortIo *>(real.get()));
    }

    void baseAddressesFromProc_data()
    {
        // The file holds decimal numbers and the first is the base address: 888 is 0x378. The
        // second may be absent, but it cannot stand in for an unreadable first one. Values outside
        // 16 bits must give 0 and not wrap: 70000 would otherwise become 4464, and -1 would become
        // 65535.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("expected");
        QTest::newRow("ECP port") << QByteArray("888\t1912\n") << 0x378;
        QTest::newRow("second port") << QByteArray("632\t1656\n") << 0x278;
        QTest::newRow("one number") << QByteArray("956\n") << 0x3BC;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("junk") << QByteArray("abc\t1912\n") << 0;
        QTest::newRow("beyond the I/O space") << QByteArray("70000\n") << 0;
        QTest::newRow("negative") << QByteArray("-1\n") << 0;
    }
    void baseAddressesFromProc()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        QTemporaryDir proc;
        // The directories count from 0 and the port numbers from 1, so parport1 answers for port
        // 2.
        writeFile(proc.filePath(QStringLiteral("parport1/base-addr")), content);
        // The "dev" directory is never created here: finding an address must not depend on the
        // device.
        PpdevPortIo io({proc.path(), proc.filePath(QStringLiteral("dev"))});
        QCOMPARE(int(io.GetLPTPortAddress(2)), expected);
    }

    void absentPortsHaveAddressZero()
    {
        QTemporaryDir proc;
        writeFile(proc.filePath(QStringLiteral("parport0/base-addr")), "888\t1912\n");
        PpdevPortIo io({proc.path(), proc.filePath(QStringLiteral("dev"))});
        QCOMPARE(io.GetLPTPortAddress(1), std::uint16_t(0x378));
        QCOMPARE(io.GetLPTPortAddress(2), std::uint16_t(0));
        QCOMPARE(io.GetLPTPortAddress(3), std::uint16_t(0));
        QCOMPARE(io.GetLPTPortAddress(0), std::uint16_t(0));
        QCOMPARE(io.GetLPTPortAddress(-1), std::uint16_t(0));
        QVERIFY(!io.IsWinNT());

        PpdevPortIo nothing({proc.filePath(QStringLiteral("no-such-dir")), proc.path()});
        QCOMPARE(nothing.GetLPTPortAddress(1), std::uint16_t(0));
    }

    void outportOnAMissingDeviceSaysWhy()
    {
        QTemporaryDir proc;
        writeFile(proc.filePath(QStringLiteral("parport0/base-addr")), "888\t1912\n");
        const QString dev = proc.filePath(QStringLiteral("dev"));
        PpdevPortIo io({proc.path(), dev});
        io.Outport(0x37A, 0);
        // A second write to the same absent device must leave the reason in place.
        io.Outport(0x378, 47);
        const QByteArray state = lastState(io);
        QVERIFY2(state.startsWith("cannot open " + QFile::encodeName(dev) + "/parport0: "),
                 state.constData());
        // The system's own text is compared, so the check does not depend on its wording.
        QVERIFY(state.contains(std::strerror(ENOENT)));
        QVERIFY(!state.contains("succes"));
    }

    void outportOnSomethingElseThanAParallelPort()
    {
        // A file where the device should be opens but refuses the claim.
        QTemporaryDir proc;
        writeFile(proc.filePath(QStringLiteral("parport0/base-addr")), "888\t1912\n");
        writeFile(proc.filePath(QStringLiteral("dev/parport0")), "");
        PpdevPortIo io({proc.path(), proc.filePath(QStringLiteral("dev"))});
        io.Outport(0x378, 1);
        const QByteArray state = lastState(io);
        QVERIFY2(state.startsWith("cannot claim "), state.constData());
        QVERIFY(!state.contains("succes"));
    }

    void outportToAnAddressWithoutPort()
    {
        QTemporaryDir proc;
        writeFile(proc.filePath(QStringLiteral("parport0/base-addr")), "888\t1912\n");
        std::vector<Call> calls;
        PpdevPortIo io({proc.path(), proc.filePath(QStringLiteral("dev"))},
                       std::make_unique<RecordingCalls>(calls));
        io.Outport(0x3BC, 1);
        const QByteArray state = lastState(io);
        QVERIFY2(state.contains("3BCh"), state.constData());
        QVERIFY(!state.contains("succes"));
        // An address that belongs to no port is turned down before any device is opened.
        QVERIFY(calls.empty());
    }

    void registersGetTheRawValues()
    {
        QTemporaryDir proc;
        writeFile(proc.filePath(QStringLiteral("parport0/base-addr")), "888\t1912\n");
        writeFile(proc.filePath(QStringLiteral("parport1/base-addr")), "632\t1656\n");
        const QByteArray dev = QFile::encodeName(proc.filePath(QStringLiteral("dev")));
        std::vector<Call> calls;
        {
            // The inner block ends the layer before the calls are compared, so its final releases
            // and closes are in the list.
            PpdevPortIo io({proc.path(), QFile::decodeName(dev)},
                           std::make_unique<RecordingCalls>(calls));
            // The PourSat sequence on LPT1, then one write on LPT2.
            for (const auto &[address, value] : std::vector<std::pair<int, int>>{{0x37A, 0},
                                                                                 {0x37A, 8},
                                                                                 {0x378, 93},
                                                                                 {0x37A, 10},
                                                                                 {0x37A, 1},
                                                                                 {0x378, 1},
                                                                                 {0x37A, 3},
                                                                                 {0x37A, 0},
                                                                                 {0x278, 0x1FF}})
                io.Outport(std::uint16_t(address), value);
            QCOMPARE(lastState(io), QByteArray("success"));
        }
        // Each port is opened and claimed once, at its first write, and then kept: parport1
        // appears only when 0x278 is written. The base address leads to the data register and base
        // + 2 to the control register, so 0x37A becomes "control". Of 0x1FF only 0xFF is left.
        const std::vector<Call> expected{{"open " + dev + "/parport0", 10, 0},
                                         {"claim", 10, 0},
                                         {"control", 10, 0},
                                         {"control", 10, 8},
                                         {"data", 10, 93},
                                         {"control", 10, 10},
                                         {"control", 10, 1},
                                         {"data", 10, 1},
                                         {"control", 10, 3},
                                         {"control", 10, 0},
                                         {"open " + dev + "/parport1", 11, 0},
                                         {"claim", 11, 0},
                                         {"data", 11, 0xFF}, // a register takes the low byte
                                         // The layer lets go of both ports when it ends.
                                         {"release", 10, 0},
                                         {"close", 10, 0},
                                         {"release", 11, 0},
                                         {"close", 11, 0}};
        QCOMPARE(calls, expected);
    }

    void enableAndDisablePorts()
    {
        QTemporaryDir proc;
        writeFile(proc.filePath(QStringLiteral("parport0/base-addr")), "888\t1912\n");
        std::vector<Call> calls;
        PpdevPortIo io({proc.path(), proc.filePath(QStringLiteral("dev"))},
                       std::make_unique<RecordingCalls>(calls));
        io.EnablePorts(0x378, 0x378);
        io.Outport(0x378, 7); // uses the claimed port
        io.DisablePorts(0x378, 0x378);
        io.DisablePorts(0x378, 0x378); // nothing left to release
        QCOMPARE(lastState(io), QByteArray("success"));
        // The five calls are open, claim, data, release and close: the write claims nothing again
        // and the second disable adds nothing. Checking the size first also keeps the indexes
        // below in range.
        QCOMPARE(calls.size(), std::size_t(5));
        QCOMPARE(calls[1].what, QByteArray("claim"));
        QCOMPARE(calls[2], (Call{"data", 10, 7}));
        QCOMPARE(calls[3].what, QByteArray("release"));
        QCOMPARE(calls[4].what, QByteArray("close"));

        // Only parport0 exists in this tree, so enabling 0x278 must report a failure that names
        // the address, as a write would.
        io.EnablePorts(0x278, 0x278);
        QVERIFY(lastState(io).contains("278h"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPortIo)
#include "tst_port_io.moc"
