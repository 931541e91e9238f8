// SPDX-License-Identifier: GPL-3.0-or-later
// The Hamlib interface in the controller (range rule, gate, errors, caption), the antenna's
// heading (readout, lamp, serial polling and its answers), and point commands from other
// programs.

#include "fakes.h"

#include "rotator/core/hamlib.h"
#include "rotator/core/heading_poll.h"

#include <QSignalSpy>
#include <QtTest>

using namespace rotovia;

namespace
{

struct HamlibRig : fake::Rig {
    explicit HamlibRig(const QString &dir = QString()) : fake::Rig(dir)
    {
        settings().CurrentInterface = InterfaceKind::Hamlib;
    }
    void man(const QString &entry)
    {
        controller.SetEntryText(entry);
        controller.manClicked();
    }
};

struct GsRig : fake::Rig {
    GsRig()
    {
        settings().CurrentInterface = InterfaceKind::GS232;
        settings().ComGs232 = 0;
    }
};

std::optional<double> none()
{
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<double>)

class TestHamlib : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void target_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<int>("stop");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("north, wide range")
            << 200.0 << StopNorth << -180.0 << 450.0 << std::optional(200.0);
        QTest::newRow("south, wide range")
            << 200.0 << StopSouth << -180.0 << 450.0 << std::optional(-160.0);
        QTest::newRow("south below 180 unchanged")
            << 90.0 << StopSouth << -180.0 << 450.0 << std::optional(90.0);
        QTest::newRow("south, rotator 0..360")
            << 200.0 << StopSouth << 0.0 << 360.0 << std::optional(200.0);
        QTest::newRow("north, rotator -180..180")
            << 200.0 << StopNorth << -180.0 << 180.0 << std::optional(-160.0);
        QTest::newRow("north, overlap 0..450 keeps low")
            << 30.0 << StopNorth << 0.0 << 450.0 << std::optional(30.0);
        QTest::newRow("south 180 is -180")
            << 180.0 << StopSouth << -180.0 << 180.0 << std::optional(-180.0);
        QTest::newRow("outside a partial range") << 200.0 << StopNorth << 0.0 << 90.0 << none();
        QTest::newRow("range edge") << 90.0 << StopNorth << 0.0 << 90.0 << std::optional(90.0);
    }
    void target()
    {
        QFETCH(double, azimuth);
        QFETCH(int, stop);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(std::optional<double>, expected);
        QCOMPARE(HamlibTarget(azimuth, stop, {min, max}), expected);
    }

    // A point with an elevation: refused by an azimuth rotator, both angles to an az-el one
    // (within its announced elevations), and an elevation that alone moves passes the gate.
    void pointWithElevation()
    {
        HamlibRig rig;
        QCOMPARE(rig.controller.commandPosition(100, 30, CommandSource::Server).code, RprtInvalid);
        QCOMPARE(rig.hamlib.commands, QStringList{});
        rig.hamlib.elRange = AngleRange{0, 180};
        QVERIFY(rig.controller.commandPosition(100, 30, CommandSource::Server).sent());
        QVERIFY(rig.controller.commandPosition(100, 120, CommandSource::Server).sent());
        QCOMPARE(rig.controller.commandPosition(100, 180.5, CommandSource::Server).code,
                 RprtInvalid);
        QCOMPARE(rig.hamlib.commands, (QStringList{"P 100 30", "P 100 120"}));
    }

    void pointAndStop()
    {
        HamlibRig rig;
        rig.settings().StopHamlib = StopSouth;
        rig.man("200");
        QCOMPARE(rig.hamlib.commands, QStringList{"P -160"});
        QVERIFY(rig.controller.LampOn());
        rig.man("200.4"); // below the minimum step
        QCOMPARE(rig.hamlib.commands.size(), 1);
        rig.controller.stopClicked();
        QCOMPARE(rig.hamlib.commands.last(), "S");
        QVERIFY(!rig.controller.LampOn());
        QCOMPARE(rig.beeper.count, 0);
    }

    void notSentCountsNothing_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<double>("max");
        QTest::newRow("not connected") << false << 450.0;
        QTest::newRow("outside the rotator's range") << true << 90.0;
    }
    void notSentCountsNothing()
    {
        QFETCH(bool, ready);
        QFETCH(double, max);
        HamlibRig rig;
        rig.hamlib.ready = ready;
        rig.hamlib.azRange = {0, max};
        rig.man("200");
        QCOMPARE(rig.hamlib.commands, QStringList{});
        QCOMPARE(rig.beeper.count, 1);
        QVERIFY(!rig.controller.LampOn());
        // The gate did not take the azimuth: once possible, the same command goes out.
        rig.hamlib.ready = true;
        rig.hamlib.azRange = {0, 360};
        rig.controller.manClicked();
        QCOMPARE(rig.hamlib.commands, QStringList{"P 200"});
    }

    void errorAnswerCountsAsNotSent()
    {
        HamlibRig rig;
        QSignalSpy status(&rig.controller, &Controller::statusChanged);
        rig.man("120");
        QVERIFY(rig.controller.LampOn());
        rig.controller.HamlibCommandFailed(-5);
        QVERIFY(!rig.controller.LampOn());
        QCOMPARE(rig.controller.Status(), "Hamlib: RPRT -5");
        QCOMPARE(status.size(), 1);
        rig.controller.manClicked(); // same azimuth: the gate lets it through again
        QCOMPARE(rig.hamlib.commands, (QStringList{"P 120", "P 120"}));
        rig.controller.HamlibConnectionChanged(true);
        QCOMPARE(rig.controller.Status(), QString());
    }

    void caption()
    {
        HamlibRig rig;
        rig.settings().HamlibHost = "shack-pi";
        rig.settings().HamlibPort = 4599;
        rig.hamlib.ready = false;
        rig.controller.UpdateCaption();
        QCOMPARE(rig.controller.Caption(), "ROTOVIA - Hamlib / shack-pi:4599 / unreachable");
        rig.hamlib.ready = true;
        rig.controller.HamlibConnectionChanged(true);
        QCOMPARE(rig.controller.Caption(), "ROTOVIA - Hamlib / shack-pi:4599");
        rig.settings().ParkingInterface = 6;
        rig.settings().ParkingAzimuth = 45;
        rig.controller.UpdateCaption();
        QCOMPARE(rig.controller.Caption(),
                 QString("ROTOVIA - Hamlib / shack-pi:4599 / Parking=45") + QChar(0xB0));
    }

    void parkingAtExitHasNoStopAfterIt()
    {
        QTemporaryDir dir;
        HamlibRig rig(dir.path());
        rig.settings().ParkingInterface = 6;
        rig.settings().ParkingAzimuth = 270;
        rig.man("100");
        rig.hamlib.commands.clear();
        rig.controller.windowClosed({});
        QCOMPARE(rig.hamlib.commands, (QStringList{"S", "P 270"}));
    }

    // ---- heading ---------------------------------------------------------------------------

    void headingText_data()
    {
        QTest::addColumn<std::optional<double>>("heading");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown") << none() << "---";
        QTest::newRow("whole") << std::optional(123.0) << "123";
        QTest::newRow("rounds up to north") << std::optional(359.6) << "0";
        QTest::newRow("negative from a south-stop rotator") << std::optional(-10.0) << "350";
        QTest::newRow("beyond 360") << std::optional(450.0) << "90";
    }
    void headingText()
    {
        QFETCH(std::optional<double>, heading);
        QFETCH(QString, text);
        HamlibRig rig;
        rig.controller.HeadingReported(heading);
        QCOMPARE(rig.controller.HeadingText(), text);
    }

    void lampBlinksUntilTheAntennaArrives_data()
    {
        QTest::addColumn<std::optional<double>>("headingAtTimeout");
        QTest::addColumn<bool>("blinkingAfterTimeout");
        QTest::newRow("heading unknown: 3.6 s as before") << none() << false;
        QTest::newRow("already there") << std::optional(98.0) << false;
        QTest::newRow("far away") << std::optional(200.0) << true;
        QTest::newRow("still turning") << std::optional(40.0) << true;
    }
    void lampBlinksUntilTheAntennaArrives()
    {
        QFETCH(std::optional<double>, headingAtTimeout);
        QFETCH(bool, blinkingAfterTimeout);
        HamlibRig rig;
        rig.man("100");
        rig.controller.HeadingReported(headingAtTimeout);
        rig.controller.indicationElapsed();
        QCOMPARE(rig.controller.blinkTimer().isActive(), blinkingAfterTimeout);
        if (!blinkingAfterTimeout)
            return;
        rig.controller.HeadingReported(60.0);
        QVERIFY(rig.controller.blinkTimer().isActive());
        rig.controller.HeadingReported(102.5); // within the tolerance
        QVERIFY(!rig.controller.blinkTimer().isActive());
        QVERIFY(!rig.controller.LampOn());
    }

    void lampNearNorth()
    {
        HamlibRig rig;
        rig.man("359");
        rig.controller.HeadingReported(1.0);
        rig.controller.indicationElapsed();
        QVERIFY(!rig.controller.blinkTimer().isActive());
    }

    void serialPoll_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("poll");
        QTest::addColumn<int>("stop");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("heading");
        const int gs = int(InterfaceKind::GS232), ec = int(InterfaceKind::EasyComm);
        // Polling off: nothing is read back, the readout shows the azimuth sent ("Sent").
        QTest::newRow("GS-232 off: today's bytes only")
            << gs << false << StopNorth << QByteArray("+0123\r\n") << ""
            << "200";
        QTest::newRow("GS-232A") << gs << true << StopNorth << QByteArray("+0123\r\n") << "C<CR>"
                                 << "123";
        QTest::newRow("GS-232B") << gs << true << StopNorth << QByteArray("AZ=045\r") << "C<CR>"
                                 << "45";
        QTest::newRow("GS-232 south stop")
            << gs << true << StopSouth << QByteArray("+0010\r\n") << "C<CR>"
            << "190";
        QTest::newRow("GS-232 no answer yet") << gs << true << StopNorth << QByteArray() << "C<CR>"
                                              << "---";
        QTest::newRow("EasyComm") << ec << true << StopNorth << QByteArray("AZ271.5\r\n")
                                  << "AZ<CR>"
                                  << "272";
        QTest::newRow("EasyComm off") << ec << false << StopNorth << QByteArray("AZ271.5\r\n") << ""
                                      << "200";
    }
    void serialPoll()
    {
        QFETCH(int, kind);
        QFETCH(bool, poll);
        QFETCH(int, stop);
        QFETCH(QByteArray, answer);
        QFETCH(QString, query);
        QFETCH(QString, heading);
        fake::Rig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind(kind);
        s.ComGs232 = s.ComEasyComm = 0;
        s.PollGs232 = s.PollEasyComm = poll;
        s.StopGs232 = s.StopEasyComm = stop;
        fake::SerialPort &port = kind == int(InterfaceKind::GS232) ? rig.gs : rig.easy;
        // Polling opens the port by itself, before any command; without polling nothing happens.
        rig.controller.headingPollTick();
        const QStringList opened =
            poll ? QStringList{"open /dev/ttyS0", "send " + query} : QStringList{};
        QCOMPARE(port.events, opened);
        port.events.clear();
        rig.controller.SetEntryText("200");
        rig.controller.manClicked();
        port.events.clear();
        port.incoming = answer;
        rig.controller.headingPollTick();
        QCOMPARE(port.events, query.isEmpty() ? QStringList{} : QStringList{"send " + query});
        QCOMPARE(rig.controller.HeadingText(), heading);
    }

    void serialAnswers_data()
    {
        QTest::addColumn<bool>("gs232");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<std::optional<double>>("heading");
        QTest::newRow("last complete answer wins")
            << true << QByteArray("+0100\r\n+0105\r\n+01") << std::optional(105.0);
        QTest::newRow("incomplete only") << true << QByteArray("+012") << none();
        QTest::newRow("junk") << true << QByteArray("?>\r\n\xff\xfe\r\n") << none();
        QTest::newRow("too large") << true << QByteArray("+0999\r\n") << none();
        QTest::newRow("450 overlap") << true << QByteArray("AZ=450\r\n") << std::optional(450.0);
        QTest::newRow("EasyComm fraction")
            << false << QByteArray("AZ12.3\r") << std::optional(12.3);
        QTest::newRow("EasyComm junk number") << false << QByteArray("AZx\r") << none();
        QTest::newRow("EasyComm with elevation")
            << false << QByteArray("AZ90.0 EL0.0\r") << std::optional(90.0);
    }
    void serialAnswers()
    {
        QFETCH(bool, gs232);
        QFETCH(QByteArray, received);
        QFETCH(std::optional<double>, heading);
        QCOMPARE(gs232 ? ParseGs232Heading(received) : ParseEasyCommHeading(received), heading);
    }

    // The elevation of the answer that gave the heading: GS-232B's C2, EasyComm II's AZ EL.
    void reportedElevation_data()
    {
        const auto none = [] { return std::optional<double>(); };
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<std::optional<double>>("elevation");
        QTest::newRow("GS-232B C2") << QByteArray("AZ=180  EL=045\r\n") << std::optional(45.0);
        QTest::newRow("EasyComm II") << QByteArray("AZ90.0 EL12.5\n") << std::optional(12.5);
        QTest::newRow("flip beyond 90") << QByteArray("AZ=010  EL=135\r\n") << std::optional(135.0);
        QTest::newRow("last complete answer wins")
            << QByteArray("AZ=001  EL=010\r\nAZ=002  EL=020\r\nAZ=003  EL=0")
            << std::optional(20.0);
        QTest::newRow("azimuth only answer") << QByteArray("AZ=180\r\n") << none();
        QTest::newRow("GS-232A C") << QByteArray("+0180\r\n") << none();
        QTest::newRow("beyond 180") << QByteArray("AZ=180  EL=200\r\n") << none();
        QTest::newRow("junk") << QByteArray("AZ=180  EL=x\r\n") << none();
    }
    void reportedElevation()
    {
        QFETCH(QByteArray, received);
        QFETCH(std::optional<double>, elevation);
        QCOMPARE(ParseReportedElevation(received), elevation);
    }

    // ---- other programs --------------------------------------------------------------------

    void pointFromClient_data()
    {
        QTest::addColumn<bool>("autoDown");
        QTest::newRow("AUTO off") << false;
        QTest::newRow("AUTO on") << true;
    }
    void pointFromClient()
    {
        QFETCH(bool, autoDown);
        GsRig rig;
        if (autoDown)
            rig.controller.autoToggled();
        QCOMPARE(rig.controller.PointFromClient(123), 0);
        QCOMPARE(rig.gs.wire, QByteArray("W123\r")); // once, whatever AUTO shows
        QCOMPARE(rig.controller.AutoDown(), autoDown);
        QCOMPARE(rig.controller.azimuthDisplay(), "123");
        QCOMPARE(rig.controller.azimuthEdit(), "123");
        // GS-232 without polling reads nothing back: the position is not known, only shown as
        // the azimuth sent.
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional<double>());
        QCOMPARE(rig.controller.ClientPosition().error, RprtNotAvailable);
        QCOMPARE(rig.controller.HeadingText(), "123");
        QCOMPARE(rig.controller.HeadingCaption(), "Sent");
        QCOMPARE(rig.controller.PointFromClient(123.4), 0); // the gate holds it back
        QCOMPARE(rig.gs.wire, QByteArray("W123\r"));
        QCOMPARE(rig.controller.ParkFromClient(), 0);
        QCOMPARE(rig.gs.wire, QByteArray("W123\rW000\r"));
    }

    void pointFromClientRefused_data()
    {
        QTest::addColumn<bool>("interfaceChosen");
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<int>("code");
        QTest::newRow("no interface") << false << 100.0 << -11;
        QTest::newRow("negative") << true << -1.0 << -1;
        QTest::newRow("beyond 360") << true << 360.5 << -1;
        QTest::newRow("not a number") << true << std::nan("") << -1;
    }
    void pointFromClientRefused()
    {
        QFETCH(bool, interfaceChosen);
        QFETCH(double, azimuth);
        QFETCH(int, code);
        GsRig rig;
        if (!interfaceChosen)
            rig.settings().CurrentInterface = InterfaceKind::None;
        QCOMPARE(rig.controller.PointFromClient(azimuth), code);
        QCOMPARE(rig.gs.wire, QByteArray());
        QCOMPARE(rig.controller.azimuthDisplay(), "0");
    }

    // Hamlib's codes for commands from other programs that were not carried out: never 0.
    void pointFromClientOutcome_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("setup"); // what is wrong
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sent");
        const int gs = int(InterfaceKind::GS232), ham = int(InterfaceKind::Hamlib),
                  ec = int(InterfaceKind::EasyComm);
        QTest::newRow("GS-232 sent") << gs << "" << 90.0 << 0 << "W090\r";
        QTest::newRow("GS-232 port gone") << gs << "port refused" << 90.0 << -6 << "";
        QTest::newRow("EasyComm port gone") << ec << "port refused" << 90.0 << -6 << "";
        QTest::newRow("GS-232 no COM chosen") << gs << "no COM" << 90.0 << -6 << "";
        QTest::newRow("Hamlib sent") << ham << "" << 90.0 << 0 << "P 90";
        QTest::newRow("Hamlib unreachable") << ham << "link down" << 90.0 << -6 << "";
        QTest::newRow("Hamlib outside the rotator's range")
            << ham << "range 0..180" << 270.0 << -1 << "";
        QTest::newRow("Hamlib inside a half range")
            << ham << "range 0..180" << 170.0 << 0 << "P 170";
    }
    void pointFromClientOutcome()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(double, azimuth);
        QFETCH(int, code);
        QFETCH(QString, sent);
        fake::Rig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind(kind);
        s.ComGs232 = s.ComEasyComm = setup == "no COM" ? -1 : 0;
        if (setup == "port refused") {
            rig.gs.refused << s.ComDevice[0];
            rig.easy.refused << s.ComDevice[0];
        }
        rig.hamlib.ready = setup != "link down";
        if (setup == "range 0..180")
            rig.hamlib.azRange = {0, 180};
        QCOMPARE(rig.controller.PointFromClient(azimuth), code);
        const QString wire = QString::fromLatin1(rig.gs.wire + rig.easy.wire) +
                             rig.hamlib.commands.join(QLatin1Char(' '));
        QCOMPARE(wire, sent);
        // What other programs are told of the position: nothing of an interface that reads
        // nothing back, whatever went out (Hamlib: rotctld's reading, not known here yet).
        const auto p = rig.controller.ClientPosition();
        QCOMPARE(p.azimuth, std::optional<double>());
        QVERIFY(p.error < 0);
    }

    // Through Hamlib the answer is rotctld's: the command's own reply, once it comes.
    void hamlibAnswerReachesTheClient_data()
    {
        QTest::addColumn<int>("rotctld");
        QTest::newRow("done") << 0;
        QTest::newRow("controller off (timeout)") << -5;
        QTest::newRow("I/O error") << -6;
    }
    void hamlibAnswerReachesTheClient()
    {
        QFETCH(int, rotctld);
        HamlibRig rig;
        QList<int> replies;
        const HamlibLink::Reply reply = [&](int code) { replies << code; };
        QCOMPARE(rig.controller.PointFromClient(123, reply), RprtLater);
        QCOMPARE(rig.hamlib.commands, QStringList{"P 123"});
        QVERIFY(replies.isEmpty());
        QVERIFY(rig.hamlib.answer(rotctld));
        QCOMPARE(replies, QList<int>{rotctld});
        QCOMPARE(rig.controller.StopFromClient(reply), RprtLater);
        QVERIFY(rig.hamlib.answer(0));
        QCOMPARE(replies, (QList<int>{rotctld, 0}));
        rig.hamlib.ready = false;
        QCOMPARE(rig.controller.StopFromClient(reply), RprtIo);
        QCOMPARE(rig.controller.ParkFromClient(reply), RprtIo);
        QCOMPARE(replies.size(), 2); // an answer given at once is not given twice
    }

    // The position told to other programs and the window's heading: read back where the
    // interface reads it, else the last azimuth sent; unknown after a stop, an interface change
    // or the link going down.
    void positionToldIsTrue()
    {
        GsRig rig; // no polling: nothing is read back
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional<double>());
        QCOMPARE(rig.controller.ClientPosition().error, RprtNotAvailable);
        QCOMPARE(rig.controller.PointFromClient(87), 0);
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional<double>()); // not read
        QCOMPARE(rig.controller.ClientPosition().error, RprtNotAvailable);
        QCOMPARE(rig.controller.HeadingText(), "87"); // shown as sent
        QCOMPARE(rig.controller.StopFromClient(), 0);
        QCOMPARE(rig.controller.HeadingText(), "---");
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional<double>());

        // Polled: only what the controller answered.
        rig.settings().PollGs232 = true;
        QCOMPARE(rig.controller.PointFromClient(200), 0);
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional<double>());
        rig.gs.incoming = "+0150\r\n";
        rig.controller.headingPollTick();
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional(150.0));
        QCOMPARE(rig.controller.HeadingText(), "150");
        // The controller falls silent: unknown after a few unanswered queries, with a timeout.
        for (int i = 0; i < Controller::MissedPollsUnknown; ++i)
            rig.controller.headingPollTick();
        QCOMPARE(rig.controller.HeadingText(), "---");
        QCOMPARE(rig.controller.ClientPosition().error, RprtTimeout);

        // Hamlib's heading, then another interface without polling: "---" and nothing told.
        rig.settings().CurrentInterface = InterfaceKind::Hamlib;
        rig.controller.FollowInterface();
        rig.controller.HeadingReported(87.0);
        QCOMPARE(rig.controller.HeadingText(), "87");
        QSignalSpy heading(&rig.controller, &Controller::headingChanged);
        rig.settings().CurrentInterface = InterfaceKind::ARSLINK;
        rig.controller.FollowInterface();
        QCOMPARE(rig.controller.HeadingText(), "---");
        QCOMPARE(heading.size(), 1);
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional<double>());

        // Hamlib with its link down: an I/O error, not the azimuth last sent.
        rig.settings().CurrentInterface = InterfaceKind::Hamlib;
        rig.controller.FollowInterface();
        QCOMPARE(rig.controller.PointFromClient(123), 0);
        rig.controller.HamlibConnectionChanged(false);
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional<double>());
        QCOMPARE(rig.controller.ClientPosition().error, RprtIo);
        // rotctld answers p with an error (the controller behind it is off).
        rig.controller.HeadingReported(10.0);
        rig.controller.HeadingFailed(RprtTimeout);
        QCOMPARE(rig.controller.ClientPosition().error, RprtTimeout);
        QCOMPARE(rig.controller.HeadingText(), "---");
    }

    // A polled controller: its port stays open across a stop, an error reply makes the heading
    // unknown with the controller's refusal told, and the reading's age shows.
    void polledControllerKeepsItsPort()
    {
        GsRig rig;
        rig.settings().PollGs232 = true;
        rig.settings().Gs232Variant = SerialVariant::Gs232B;
        rig.controller.headingPollTick(); // opens the port and asks
        QVERIFY(rig.gs.isOpen());
        rig.gs.incoming = "AZ=100  EL=000\r\n";
        rig.controller.headingPollTick();
        QCOMPARE(rig.controller.HeadingText(), "100");
        QCOMPARE(rig.controller.HeadingCaption(), "Heading");
        QVERIFY(rig.controller.InterfaceState().endsWith("read 0 s ago"));
        QCOMPARE(rig.controller.StopFromClient(), RprtOk);
        QVERIFY(rig.gs.isOpen()); // still polled after the stop
        rig.gs.incoming = "AZ=101  EL=000\r\n";
        rig.controller.headingPollTick();
        QCOMPARE(rig.controller.ClientPosition().azimuth, std::optional(101.0));
        // The controller refuses: an error for every client and in the window.
        rig.gs.incoming = "?>\r\n";
        rig.controller.headingPollTick();
        QCOMPARE(rig.controller.HeadingText(), "---");
        QCOMPARE(rig.controller.ClientPosition().error, RprtProtocol);
        QCOMPARE(rig.controller.Status(),
                 QStringLiteral("GS-232: the controller refused the command (?>)"));
        rig.gs.incoming = "AZ=102  EL=000\r\n";
        rig.controller.headingPollTick();
        QCOMPARE(rig.controller.HeadingText(), "102");
        QCOMPARE(rig.controller.Status(), QString());
        QCOMPARE(rig.gs.wire.count("C2\r"), 5);
    }

    // A 450° controller: an azimuth of the operator or a logger takes the shorter way inside
    // 0..450 from the heading (or from the azimuth sent), a client's P 400 goes out as 400, the
    // heading read back stays extended, and the range is the rotator's.
    void overlapTakesTheShorterWay_data()
    {
        QTest::addColumn<QByteArray>("reading"); // the controller's answer; empty: not polled
        QTest::addColumn<double>("before");      // sent before, when not polled
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("from 350 to 20: through the overlap")
            << QByteArray("AZ=350\r\n") << -1.0 << 20.0 << QByteArray("W380\r");
        QTest::newRow("from 10 to 20")
            << QByteArray("AZ=010\r\n") << -1.0 << 20.0 << QByteArray("W020\r");
        QTest::newRow("from 420 to 50: stays in the overlap")
            << QByteArray("AZ=420\r\n") << -1.0 << 50.0 << QByteArray("W410\r");
        QTest::newRow("from 420 to 200: back")
            << QByteArray("AZ=420\r\n") << -1.0 << 200.0 << QByteArray("W200\r");
        QTest::newRow("not polled: from the azimuth sent")
            << QByteArray() << 400.0 << 30.0 << QByteArray("W390\r");
    }
    void overlapTakesTheShorterWay()
    {
        QFETCH(QByteArray, reading);
        QFETCH(double, before);
        QFETCH(double, azimuth);
        QFETCH(QByteArray, bytes);
        GsRig rig;
        rig.settings().Gs232RangeMax = 450;
        rig.settings().MinDeltaGs232 = 0;
        QCOMPARE(rig.controller.CommandRange(), std::optional(AngleRange{0, 450}));
        if (!reading.isEmpty()) {
            rig.settings().PollGs232 = true;
            rig.controller.headingPollTick(); // opens and asks
            rig.gs.incoming = reading;
            rig.controller.headingPollTick();
            QVERIFY(rig.controller.Heading());
            QCOMPARE(rig.controller.ClientPosition().azimuth, rig.controller.Heading());
        } else {
            QCOMPARE(rig.controller.PointFromClient(before), RprtOk); // a client's 400 as is
            QCOMPARE(rig.gs.wire, "W" + QByteArray::number(before) + "\r");
        }
        rig.gs.wire.clear();
        rig.controller.SetEntryText(QString::number(azimuth));
        rig.controller.manClicked();
        QCOMPARE(rig.gs.wire.replace("C\r", ""), bytes);
    }

    // A bidirectional antenna's two headings: the one with the less travel from where the
    // rotator is, inside its range.
    void bidirectionalUsesTheHeading()
    {
        GsRig rig;
        QCOMPARE(rig.controller.BidirectionalChoice(20), 20.0); // nothing known
        rig.settings().PollGs232 = true;
        rig.controller.headingPollTick();
        rig.gs.incoming = "AZ=350\r\n";
        rig.controller.headingPollTick();
        QCOMPARE(rig.controller.BidirectionalChoice(20), 200.0); // 150° of travel, not 330°
        QCOMPARE(rig.controller.BidirectionalChoice(100), 280.0);
        rig.settings().Gs232RangeMax = 450; // with overlap 20 is 30° away, through north
        QCOMPARE(rig.controller.BidirectionalChoice(20), 20.0);
    }

    void pointFromClient360IsNorth()
    {
        GsRig rig;
        QCOMPARE(rig.controller.PointFromClient(360), 0);
        QCOMPARE(rig.gs.wire, QByteArray("W000\r"));
    }
};

QTEST_GUILESS_MAIN(TestHamlib)
#include "test_hamlib.moc"
