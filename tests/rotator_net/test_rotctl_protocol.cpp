// SPDX-License-Identifier: GPL-3.0-or-later
// The rotator protocol without sockets: the server's answers to each command in the plain and
// the extended forms, refusals, rotctld's \dump_state as the client reads it, and the loggers'
// UDP rotor messages.

#include "rotator/net/n1mm_rotor.h"
#include "rotator/net/rotctl_protocol.h"

#include <QtTest>

using namespace rotovia;

Q_DECLARE_METATYPE(std::optional<double>)

namespace
{

// A backend that records what it was asked.
struct Recorder {
    QStringList calls;
    int setResult = RprtOk;
    ServerPosition position{123.456, RprtOk, std::nullopt};
    std::optional<AzimuthRange> range;
    std::vector<RprtReply> later; // the replies of commands answered later
    RotatorServerBackend backend()
    {
        RotatorServerBackend b;
        b.setPosition = [this](double az, double el, const RprtReply &reply) {
            calls << QStringLiteral("set %1 %2").arg(az).arg(el);
            if (setResult == RprtLater)
                later.push_back(reply);
            return setResult;
        };
        b.position = [this] { return position; };
        b.stop = [this] {
            calls << "stop";
            return RprtOk;
        };
        b.park = [this](const RprtReply &reply) {
            calls << "park";
            if (setResult == RprtLater)
                later.push_back(reply);
            return setResult;
        };
        if (range)
            b.range = [this] { return *range; };
        return b;
    }
};

} // namespace

class TestRotctlProtocol : public QObject
{
    Q_OBJECT
  private slots:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("call");
        QTest::newRow("P") << QByteArray("P 123 0") << QByteArray("RPRT 0\n") << "set 123 0";
        QTest::newRow("P as rotctl sends it")
            << QByteArray("P 123.000000 0.000000") << QByteArray("RPRT 0\n") << "set 123 0";
        QTest::newRow("set_pos long")
            << QByteArray("\\set_pos 10.5 0") << QByteArray("RPRT 0\n") << "set 10.5 0";
        QTest::newRow("P with CR LF")
            << QByteArray("P 10 0\r") << QByteArray("RPRT 0\n") << "set 10 0";
        QTest::newRow("P 360 accepted")
            << QByteArray("P 360 0") << QByteArray("RPRT 0\n") << "set 360 0";
        // Numbers as rotctld reads them: gpredict under a French locale, a comma for the point,
        // the longest number at the start taken.
        QTest::newRow("P decimal commas")
            << QByteArray("P 180,00 0,00") << QByteArray("RPRT 0\n") << "set 180 0";
        QTest::newRow("P decimal comma, fraction")
            << QByteArray("P 10,5 0,0") << QByteArray("RPRT 0\n") << "set 10.5 0";
        // An azimuth rotator takes no elevation (max_el=0), as rotctl refuses it.
        QTest::newRow("P elevation on an azimuth rotator")
            << QByteArray("P 180,00 45,00") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P negative elevation")
            << QByteArray("P 10 -1") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P comma then point")
            << QByteArray("P 1,234.5 0") << QByteArray("RPRT 0\n") << "set 1.234 0";
        QTest::newRow("P trailing letters")
            << QByteArray("P 12.5abc 0") << QByteArray("RPRT 0\n") << "set 12.5 0";
        QTest::newRow("P plus sign")
            << QByteArray("P +12 0") << QByteArray("RPRT 0\n") << "set 12 0";
        QTest::newRow("P comma alone") << QByteArray("P , 0") << QByteArray("RPRT -1\n") << "";
        // What no interface has: not available, as rotctld answers for a backend without it.
        QTest::newRow("M") << QByteArray("M 2 3") << QByteArray("RPRT -11\n") << "";
        QTest::newRow("M extended")
            << QByteArray("+M 2 3") << QByteArray("move: 2 3\nRPRT -11\n") << "";
        QTest::newRow("M without speed") << QByteArray("M 2") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("R") << QByteArray("R 1") << QByteArray("RPRT -11\n") << "";
        QTest::newRow("R extended")
            << QByteArray("+R 1") << QByteArray("reset: 1\nRPRT -11\n") << "";
        QTest::newRow("s") << QByteArray("s") << QByteArray("RPRT -11\n") << "";
        QTest::newRow("s extended")
            << QByteArray("+s") << QByteArray("get_status:\nRPRT -11\n") << "";
        QTest::newRow("s ;") << QByteArray(";s") << QByteArray("get_status:;RPRT -11\n") << "";
        QTest::newRow("get_status long")
            << QByteArray("\\get_status") << QByteArray("RPRT -11\n") << "";
        QTest::newRow("V") << QByteArray("V 1 2") << QByteArray("RPRT -11\n") << "";
        QTest::newRow("V extended")
            << QByteArray("+V 1 2") << QByteArray("set_level: 1 2\nRPRT -11\n") << "";
        QTest::newRow("P above range") << QByteArray("P 999 0") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P negative") << QByteArray("P -10 0") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P missing elevation")
            << QByteArray("P 123") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P junk") << QByteArray("Pjunk") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P nan") << QByteArray("P nan 0") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P inf") << QByteArray("P inf 0") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("P too many") << QByteArray("P 1 2 3") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("p") << QByteArray("p") << QByteArray("123.46\n0.00\n") << "";
        QTest::newRow("get_pos") << QByteArray("\\get_pos") << QByteArray("123.46\n0.00\n") << "";
        QTest::newRow("p extended")
            << QByteArray("+p")
            << QByteArray("get_pos:\nAzimuth: 123.46\nElevation: 0.00\nRPRT 0\n") << "";
        QTest::newRow("get_pos ;")
            << QByteArray(";\\get_pos")
            << QByteArray("get_pos:;Azimuth: 123.46;Elevation: 0.00;RPRT 0\n") << "";
        QTest::newRow("get_pos |")
            << QByteArray("|\\get_pos")
            << QByteArray("get_pos:|Azimuth: 123.46|Elevation: 0.00|RPRT 0\n") << "";
        QTest::newRow("P extended")
            << QByteArray("+P 10 0") << QByteArray("set_pos: 10 0\nRPRT 0\n") << "set 10 0";
        QTest::newRow("S") << QByteArray("S") << QByteArray("RPRT 0\n") << "stop";
        QTest::newRow("stop extended")
            << QByteArray("+\\stop") << QByteArray("stop:\nRPRT 0\n") << "stop";
        QTest::newRow("K") << QByteArray("K") << QByteArray("RPRT 0\n") << "park";
        QTest::newRow("park") << QByteArray("\\park") << QByteArray("RPRT 0\n") << "park";
        QTest::newRow("_") << QByteArray("_") << QByteArray("Rotovia\n") << "";
        QTest::newRow("get_info extended")
            << QByteArray("+\\get_info") << QByteArray("get_info:\nInfo: Rotovia\nRPRT 0\n") << "";
        QTest::newRow("dump_state")
            << QByteArray("\\dump_state")
            << QByteArray("1\n1\nmin_az=0.000000\nmax_az=360.000000\nmin_el=0.000000\n"
                          "max_el=0.000000\nsouth_zero=0\nrot_type=Az\ndone\n")
            << "";
        QTest::newRow("dump_state extended")
            << QByteArray("+\\dump_state")
            << QByteArray("dump_state:\nrotctld Protocol Ver: 1\nRotor Model: 1\n"
                          "Minimum Azimuth: 0.000000\nMaximum Azimuth: 360.000000\n"
                          "Minimum Elevation: 0.000000\nMaximum Elevation: 0.000000\n"
                          "South Zero: 0\nrot_type=Az\ndone\nRPRT 0\n")
            << "";
        QTest::newRow("unknown short") << QByteArray("x") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("unknown long")
            << QByteArray("\\set_conf a b") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("unknown extended")
            << QByteArray("+\\reset") << QByteArray("reset:\nRPRT -1\n") << "";
        QTest::newRow("S with argument") << QByteArray("S now") << QByteArray("RPRT -1\n") << "";
        QTest::newRow("blank line") << QByteArray("   ") << QByteArray() << "";
        QTest::newRow("binary") << QByteArray("\x01\xff\xfe") << QByteArray("RPRT -1\n") << "";
    }
    void answers()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, answer);
        QFETCH(QString, call);
        Recorder rec;
        RotctlSession session(rec.backend());
        const RotctlSession::Answer a = session.handle(line);
        QCOMPARE(a.bytes, answer);
        QVERIFY(!a.close);
        QCOMPARE(rec.calls, call.isEmpty() ? QStringList{} : QStringList{call});
    }

    // \dump_caps in rotctld's layout, with the abilities and the range of the chosen interface.
    void dumpCaps()
    {
        Recorder rec;
        rec.range = AzimuthRange{-180, 540};
        RotatorServerBackend b = rec.backend();
        b.caps = [] { return ServerCaps{false, true, false}; };
        RotctlSession session(b);
        const QByteArray plain = session.handle("\\dump_caps").bytes;
        QVERIFY(plain.startsWith("Caps dump for model:\t1\nModel name:\t\tRotovia\n"));
        QVERIFY(plain.contains("\nRot type:\t\tAzimuth\n"));
        QVERIFY(plain.contains("\nMin Azimuth:\t\t-180.00\nMax Azimuth:\t\t540.00\n"));
        QVERIFY(plain.contains("\nCan get Position:\tN\nCan Stop:\t\tY\nCan Park:\t\tN\n"));
        QVERIFY(plain.endsWith("\n\nOverall backend warnings: 0\nRPRT 0\n"));
        QCOMPARE(session.handle("+\\dump_caps").bytes, "dump_caps:\n" + plain);
    }

    // What the backend says is what the client hears: never RPRT 0 for a command that was not
    // carried out, never a made-up position.
    void backendOutcomeIsReported_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no interface")
            << RprtNotAvailable << QByteArray("P 10 0") << QByteArray("RPRT -11\n");
        QTest::newRow("no interface, extended")
            << RprtNotAvailable << QByteArray("+P 10 0") << QByteArray("set_pos: 10 0\nRPRT -11\n");
        QTest::newRow("port down") << RprtIo << QByteArray("P 10 0") << QByteArray("RPRT -6\n");
        QTest::newRow("outside the rotator")
            << RprtInvalid << QByteArray("P 10 0") << QByteArray("RPRT -1\n");
        QTest::newRow("park, link down") << RprtIo << QByteArray("K") << QByteArray("RPRT -6\n");
        QTest::newRow("park, timeout extended")
            << RprtTimeout << QByteArray("+\\park") << QByteArray("park:\nRPRT -5\n");
    }
    void backendOutcomeIsReported()
    {
        QFETCH(int, result);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, answer);
        Recorder rec;
        rec.setResult = result;
        RotctlSession session(rec.backend());
        const RotctlSession::Answer a = session.handle(line);
        QCOMPARE(a.bytes, answer);
        QVERIFY(!a.pending);
    }

    void unknownPositionIsAnError_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("nothing sent")
            << RprtNotAvailable << QByteArray("p") << QByteArray("RPRT -11\n");
        QTest::newRow("link down") << RprtIo << QByteArray("p") << QByteArray("RPRT -6\n");
        QTest::newRow("controller silent, extended")
            << RprtTimeout << QByteArray("+p") << QByteArray("get_pos:\nRPRT -5\n");
        QTest::newRow("no code given")
            << RprtOk << QByteArray(";\\get_pos") << QByteArray("get_pos:;RPRT -11\n");
    }
    void unknownPositionIsAnError()
    {
        QFETCH(int, error);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, answer);
        Recorder rec;
        rec.position = {std::nullopt, error, std::nullopt};
        RotctlSession session(rec.backend());
        QCOMPARE(session.handle(line).bytes, answer);
    }

    // Through Hamlib the answer is rotctld's, once it came; each reply is used once.
    void answerLater_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("done") << QByteArray("P 10 0") << 0 << QByteArray("RPRT 0\n");
        QTest::newRow("controller off") << QByteArray("P 10 0") << -5 << QByteArray("RPRT -5\n");
        QTest::newRow("extended") << QByteArray("+P 10 0") << -6
                                  << QByteArray("set_pos: 10 0\nRPRT -6\n");
        QTest::newRow("park") << QByteArray("K") << -9 << QByteArray("RPRT -9\n");
    }
    void answerLater()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, code);
        QFETCH(QByteArray, answer);
        Recorder rec;
        rec.setResult = RprtLater;
        RotctlSession session(rec.backend());
        QList<QByteArray> delivered;
        const RotctlSession::Answer a =
            session.handle(line, [&](const QByteArray &bytes) { delivered << bytes; });
        QVERIFY(a.pending);
        QCOMPARE(a.bytes, QByteArray());
        QCOMPARE(delivered.size(), 0);
        QCOMPARE(rec.later.size(), size_t(1));
        rec.later[0](code);
        rec.later[0](0); // a second reply is not a second answer
        QCOMPARE(delivered, QList<QByteArray>{answer});
    }

    // \dump_state announces the range the backend gives and set_pos keeps to it.
    void rotatorRange_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("half turn, inside")
            << 0.0 << 180.0 << QByteArray("P 90 0") << QByteArray("RPRT 0\n");
        QTest::newRow("half turn, beyond")
            << 0.0 << 180.0 << QByteArray("P 270 0") << QByteArray("RPRT -1\n");
        QTest::newRow("overlap, negative")
            << -180.0 << 450.0 << QByteArray("P -90 0") << QByteArray("RPRT 0\n");
        QTest::newRow("overlap, beyond 360")
            << -180.0 << 450.0 << QByteArray("P 400 0") << QByteArray("RPRT 0\n");
        QTest::newRow("dump_state")
            << 0.0 << 180.0 << QByteArray("\\dump_state")
            << QByteArray("1\n1\nmin_az=0.000000\nmax_az=180.000000\nmin_el=0.000000\n"
                          "max_el=0.000000\nsouth_zero=0\nrot_type=Az\ndone\n");
    }
    void rotatorRange()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, answer);
        Recorder rec;
        rec.range = AzimuthRange{min, max};
        RotctlSession session(rec.backend());
        QCOMPARE(session.handle(line).bytes, answer);
    }

    // An elevation the backend gives is announced as rotctld announces an AzEl rotator, and
    // Rotovia's own reader takes the azimuths from it as from rotctld's.
    void elevationRangeAnnounced()
    {
        Recorder rec;
        rec.range = AzimuthRange{-180, 450};
        RotatorServerBackend backend = rec.backend();
        backend.elevation = [] { return std::optional<AngleRange>(AngleRange{0, 90}); };
        RotctlSession session(backend);
        const QByteArray plain = session.handle("\\dump_state").bytes;
        QCOMPARE(plain, QByteArray("1\n1\nmin_az=-180.000000\nmax_az=450.000000\nmin_el=0.000000\n"
                                   "max_el=90.000000\nsouth_zero=0\nrot_type=AzEl\ndone\n"));
        QVERIFY(session.handle("+\\dump_state").bytes.contains("Maximum Elevation: 90.000000\n"));
        DumpStateReader reader;
        DumpStateReader::Status status = DumpStateReader::Status::NeedMore;
        for (const QByteArray &line : plain.split('\n'))
            if (status == DumpStateReader::Status::NeedMore)
                status = reader.feed(line);
        QCOMPARE(status, DumpStateReader::Status::Done);
        QCOMPARE(reader.range(), (AzimuthRange{-180, 450}));
        QCOMPARE(reader.elevation(), (std::optional<AngleRange>(AngleRange{0, 90})));
        // max_el 0: an azimuth rotator.
        DumpStateReader azimuthOnly;
        for (const QByteArray &line : QByteArray("1\n1\nmin_az=0\nmax_az=360\nmin_el=0\n"
                                                 "max_el=0\nsouth_zero=0\nrot_type=Az\ndone")
                                          .split('\n'))
            azimuthOnly.feed(line);
        QCOMPARE(azimuthOnly.elevation(), std::nullopt);
    }

    void quit()
    {
        Recorder rec;
        RotctlSession session(rec.backend());
        for (const char *q : {"q", "Q", "\\quit"}) {
            const RotctlSession::Answer a = session.handle(q);
            QVERIFY(a.close);
            QCOMPARE(a.bytes, QByteArray());
        }
    }

    // ---- rotctld's \dump_state ---------------------------------------------------------------

    void dumpState_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("done");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // What rotctld -m 1 of Hamlib 4.5 sends.
        QTest::newRow("protocol 1")
            << QByteArray("1\n1\nmin_az=-180.000000\nmax_az=450.000000\nmin_el=0.000000\n"
                          "max_el=90.000000\nsouth_zero=0\nrot_type=AzEl\ndone\n")
            << true << -180.0 << 450.0;
        QTest::newRow("protocol 0")
            << QByteArray("0\n603\n0.000000\n360.000000\n0.000000\n90.000000\n") << true << 0.0
            << 360.0;
        QTest::newRow("error") << QByteArray("RPRT -4\n") << false << 0.0 << 0.0;
        QTest::newRow("no max") << QByteArray("1\n1\nmin_az=0\ndone\n") << false << 0.0 << 0.0;
        QTest::newRow("empty range")
            << QByteArray("1\n1\nmin_az=10\nmax_az=10\ndone\n") << false << 0.0 << 0.0;
        QTest::newRow("bad number")
            << QByteArray("1\n1\nmin_az=x\nmax_az=10\ndone\n") << false << 0.0 << 0.0;
        QTest::newRow("other version") << QByteArray("7\n") << false << 0.0 << 0.0;
        QByteArray endless = "1\n";
        for (int i = 0; i < 100; ++i)
            endless += "x=1\n";
        QTest::newRow("never ends") << endless << false << 0.0 << 0.0;
    }
    void dumpState()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, done);
        QFETCH(double, min);
        QFETCH(double, max);
        DumpStateReader reader;
        DumpStateReader::Status status = DumpStateReader::Status::NeedMore;
        for (const QByteArray &line : text.split('\n')) {
            if (status != DumpStateReader::Status::NeedMore || line.isEmpty())
                break;
            status = reader.feed(line);
        }
        QCOMPARE(status, done ? DumpStateReader::Status::Done : DumpStateReader::Status::Failed);
        if (done) {
            QCOMPARE(reader.range().min, min);
            QCOMPARE(reader.range().max, max);
        }
    }

    // ---- loggers' UDP rotor messages ------------------------------------------------------------

    void n1mm_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("kind"); // "turn", "stop" or "" (ignored)
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<QString>("rotor");
        const QByteArray turn =
            "<N1MMRotor><rotor>Tribander</rotor><goazi>55.0</goazi><offset>0.0</offset>"
            "<bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>";
        QTest::newRow("turn") << turn << "turn" << 55.0 << "Tribander";
        QTest::newRow("with XML declaration and blanks")
            << QByteArray("<?xml version=\"1.0\"?>\r\n<N1MMRotor>\r\n  <rotor>A</rotor>\r\n  "
                          "<goazi>270.5</goazi>\r\n</N1MMRotor>")
            << "turn" << 270.5 << "A";
        QTest::newRow("offset")
            << QByteArray("<N1MMRotor><goazi>10</goazi><offset>30</offset></N1MMRotor>") << "turn"
            << 340.0 << "";
        QTest::newRow("bidirectional, far half")
            << QByteArray(
                   "<N1MMRotor><goazi>250</goazi><bidirectional>1</bidirectional></N1MMRotor>")
            << "turn" << 70.0 << "";
        QTest::newRow("bidirectional, near half")
            << QByteArray(
                   "<N1MMRotor><goazi>100</goazi><bidirectional>1</bidirectional></N1MMRotor>")
            << "turn" << 100.0 << "";
        QTest::newRow("goazi 360")
            << QByteArray("<N1MMRotor><goazi>360</goazi></N1MMRotor>") << "turn" << 0.0 << "";
        QTest::newRow("stop with rotor inside")
            << QByteArray("<N1MMRotor><stop><rotor>YaesuCom9</rotor><freqband>21.0</freqband></"
                          "stop></N1MMRotor>")
            << "stop" << 0.0 << "YaesuCom9";
        QTest::newRow("stop with name")
            << QByteArray("<N1MMRotor><stop>Tribander</stop></N1MMRotor>") << "stop" << 0.0
            << "Tribander";
        QTest::newRow("rotor name cleaned") << QByteArray("<N1MMRotor><rotor>a\x01\xff"
                                                          "b</rotor><goazi>1</goazi></N1MMRotor>")
                                            << "turn" << 1.0 << "ab";
        QTest::newRow("no goazi") << QByteArray("<N1MMRotor><rotor>A</rotor></N1MMRotor>") << ""
                                  << 0.0 << "";
        QTest::newRow("goazi not a number")
            << QByteArray("<N1MMRotor><goazi>north</goazi></N1MMRotor>") << "" << 0.0 << "";
        QTest::newRow("goazi absurd")
            << QByteArray("<N1MMRotor><goazi>1e300</goazi></N1MMRotor>") << "" << 0.0 << "";
        QTest::newRow("offset absurd")
            << QByteArray("<N1MMRotor><goazi>1</goazi><offset>nan</offset></N1MMRotor>") << ""
            << 0.0 << "";
        QTest::newRow("not closed") << QByteArray("<N1MMRotor><goazi>1</goazi>") << "" << 0.0 << "";
        QTest::newRow("other message")
            << QByteArray("<contactinfo><call>F5XYZ</call></contactinfo>") << "" << 0.0 << "";
        QTest::newRow("too large") << turn + QByteArray(N1mmMaxDatagram, ' ') << "" << 0.0 << "";
        QTest::newRow("empty") << QByteArray() << "" << 0.0 << "";
    }
    void n1mm()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, kind);
        QFETCH(double, azimuth);
        QFETCH(QString, rotor);
        const auto cmd = ParseN1mmRotor(datagram);
        QCOMPARE(cmd.has_value(), !kind.isEmpty());
        if (!cmd)
            return;
        QCOMPARE(cmd->kind == N1mmRotorCommand::Kind::Stop ? QString("stop") : QString("turn"),
                 kind);
        QCOMPARE(cmd->rotor, rotor);
        if (kind == "turn")
            QCOMPARE(cmd->azimuth, azimuth);
    }

    void headingReport_data()
    {
        QTest::addColumn<double>("heading");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("146") << 146.0 << QByteArray("Rotor @ 1460");
        QTest::newRow("tenths") << 36.04 << QByteArray("Rotor @ 360");
        QTest::newRow("north") << 0.0 << QByteArray("Rotor @ 0");
        QTest::newRow("just below 360 rounds to north") << 359.97 << QByteArray("Rotor @ 0");
        QTest::newRow("negative") << -10.0 << QByteArray("Rotor @ 3500");
    }
    void headingReport()
    {
        QFETCH(double, heading);
        QFETCH(QByteArray, report);
        QCOMPARE(N1mmHeadingReport("Rotor", heading), report);
    }
};

QTEST_GUILESS_MAIN(TestRotctlProtocol)
#include "test_rotctl_protocol.moc"
