// SPDX-License-Identifier: GPL-3.0-or-later
// The interface registry and what each driver says of itself, held against what the driver does:
// the order of the list, the stop and heading capabilities, the Rotovia.ini keys through the
// settings file, and the result of a command for every way it can end.

#include "fakes.h"

#include "rotator/core/driver_registry.h"

#include <QtTest>

using namespace rotovia;

namespace
{

// A rig with `kind` chosen and its port ready.
void choose(fake::Rig &rig, InterfaceKind kind)
{
    ControllerSettings &s = rig.settings();
    s.CurrentInterface = kind;
    s.LptPourSat = s.LptFodTrack = 0;
    s.ComGs232 = s.ComEasyComm = 0;
}

// Everything that reached a rotator so far, whichever interface it went through.
int traffic(const fake::Rig &rig)
{
    return int(rig.io.writes.size() + rig.gs.events.size() + rig.easy.events.size() +
               rig.arswin.posts.size()) +
           int(rig.hamlib.commands.size());
}

// A value of each kind that differs from every default.
QString sampleOf(SettingKind kind)
{
    switch (kind) {
    case SettingKind::PortNumber:
        return QStringLiteral("2");
    case SettingKind::Integer:
        return QStringLiteral("7");
    case SettingKind::Decimal:
        return QStringLiteral("1.25");
    case SettingKind::EndStop:
        return QStringLiteral("S");
    case SettingKind::BaudRate:
        return QStringLiteral("9600");
    case SettingKind::Text:
        return QStringLiteral("rotor.example");
    case SettingKind::Flag:
        return QStringLiteral("1");
    }
    return {};
}

QStringList fileLines(const ControllerSettings &s)
{
    return QString::fromLatin1(WriteSettings(s, QLatin1Char('.'))).split(QStringLiteral("\r\n"));
}

} // namespace

class TestDriverCaps : public QObject
{
    Q_OBJECT
  private slots:
    void registryFollowsTheSetupOrder()
    {
        const auto entries = Interfaces();
        QCOMPARE(entries.size(), InterfaceFileNames.size());
        fake::Rig rig;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const DriverCaps &caps = entries[i].caps;
            QCOMPARE(int(caps.kind), int(i));
            QCOMPARE(QLatin1String(caps.fileName), QLatin1String(InterfaceFileNames[i]));
            QCOMPARE(CapsOf(caps.kind), &caps);
            rig.settings().CurrentInterface = caps.kind;
            QCOMPARE(rig.controller.CurrentCaps(), &caps); // the controller built this driver
            QCOMPARE(rig.controller.ChannelOf(caps.kind) != nullptr,
                     caps.connection == Connection::SerialPort);
            // Parking stores the interface under its own number, and finds it again.
            QCOMPARE(ParkingKind(ParkingNumber(caps.kind)), caps.kind);
            QVERIFY(ParkingNumber(caps.kind) != ParkingOff);
        }
        QCOMPARE(CapsOf(InterfaceKind::None), nullptr);
        QCOMPARE(CapsOf(InterfaceKind(int(entries.size()))), nullptr);
        QCOMPARE(ParkingKind(ParkingOff), InterfaceKind::None);
        QCOMPARE(ParkingKind(int(entries.size()) + 1), InterfaceKind::None);
    }

    void rangesAreWhatTheEntryTakes()
    {
        for (const InterfaceEntry &entry : Interfaces()) {
            QCOMPARE(entry.caps.azimuth, (AngleRange{0, 360}));
            // Only the protocols that carry an elevation declare one; the boards and ARSWIN are
            // azimuth only.
            const bool carriesElevation = entry.caps.kind == InterfaceKind::GS232 ||
                                          entry.caps.kind == InterfaceKind::EasyComm ||
                                          entry.caps.kind == InterfaceKind::Hamlib;
            QCOMPARE(bool(entry.caps.elevation), carriesElevation);
            QVERIFY(!entry.caps.speed);
        }
    }

    // The stop capability is what a stop really does: a stop command reaches the rotator
    // exactly where the caps say there is one.
    void stopCapabilityMatchesTheDriver()
    {
        for (const InterfaceEntry &entry : Interfaces()) {
            fake::Rig rig;
            choose(rig, entry.caps.kind);
            QVERIFY(rig.controller.commandAzimuth(90, CommandSource::Server).sent());
            const int before = traffic(rig);
            const CommandResult stop = rig.controller.HaltInterface(entry.caps.kind);
            QVERIFY2((traffic(rig) > before) == entry.caps.stop, entry.caps.name);
            QCOMPARE(stop.sent(), entry.caps.stop);
        }
    }

    // Heading feedback as the caps say: always, never, or with the setup's poll setting.
    void feedbackCapabilityMatchesTheDriver()
    {
        for (const InterfaceEntry &entry : Interfaces()) {
            fake::Rig rig;
            choose(rig, entry.caps.kind);
            const DriverCaps &caps = entry.caps;
            QCOMPARE(caps.fields.poll != nullptr, caps.feedback == PositionFeedback::WhenPolled);
            QCOMPARE(rig.controller.ReportsHeading(), caps.feedback == PositionFeedback::Always);
            if (caps.fields.poll) {
                rig.settings().*caps.fields.poll = true;
                QVERIFY(rig.controller.ReportsHeading());
            }
        }
    }

    void onlyHamlibTakesTheRangeFromTheRotator()
    {
        fake::Rig rig;
        rig.hamlib.azRange = {-90, 450};
        for (const InterfaceEntry &entry : Interfaces()) {
            choose(rig, entry.caps.kind);
            const AngleRange expected =
                entry.caps.azimuthFromDevice ? rig.hamlib.azRange : entry.caps.azimuth;
            QCOMPARE(*rig.controller.CommandRange(), expected);
        }
        rig.hamlib.ready = false; // not connected: the interface's own range
        choose(rig, InterfaceKind::Hamlib);
        QCOMPARE(*rig.controller.CommandRange(), HamlibCaps.azimuth);
        rig.settings().CurrentInterface = InterfaceKind::None;
        QVERIFY(!rig.controller.CommandRange());
    }

    // Every key a driver names is a key of the file, written once with its default in a fresh
    // file, and survives a read and a write with another value; no two drivers share a key.
    void settingsKeysRoundTrip()
    {
        const QStringList fresh = fileLines(ControllerSettings{});
        QSet<QString> seen;
        for (const InterfaceEntry &entry : Interfaces()) {
            QVERIFY(!entry.caps.settings.empty());
            for (const SettingKey &k : entry.caps.settings) {
                const QString key = QLatin1String(k.key) + QLatin1Char('=');
                QVERIFY2(!seen.contains(key), k.key);
                seen.insert(key);
                QCOMPARE(fresh.filter(QRegularExpression(QLatin1Char('^') + key)).size(), 1);
                QVERIFY2(fresh.contains(key + QLatin1String(k.defaultValue)), k.key);

                const QString other = key + sampleOf(k.kind);
                ControllerSettings s;
                const SettingsReadResult read =
                    ReadSettings(other.toLatin1() + "\r\n", s, QLatin1Char('.'));
                QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
                QVERIFY2(fileLines(s).contains(other), qPrintable(other));
            }
        }
    }

    // The fields a description names are the ones its keys fill, and exist where its connection
    // has them.
    void settingFieldsFollowTheKeys()
    {
        for (const InterfaceEntry &entry : Interfaces()) {
            const DriverCaps &caps = entry.caps;
            const SettingFields &f = caps.fields;
            const bool parallel = caps.connection == Connection::ParallelPort;
            const bool serial = caps.connection == Connection::SerialPort;
            QVERIFY(f.minDelta && f.endStop);
            QCOMPARE(f.port != nullptr, parallel || serial);
            QCOMPARE(f.baudIndex != nullptr && f.baudText != nullptr, serial);
            QCOMPARE(f.calibration != nullptr && f.zero != nullptr && f.lptAddresses != nullptr,
                     parallel);
            const QByteArray name = QByteArray(caps.fileName);
            ControllerSettings s;
            const QByteArray file =
                "STOP_" + name + "=S\r\nSTEP_" + name + "=4\r\n" +
                (f.port ? (parallel ? "LPT_" : "PORT_") + name + "=3\r\n" : QByteArray()) +
                (f.baudText ? "BAUD_" + name + "=9600\r\n" : QByteArray()) +
                (f.calibration ? "CALAZ_" + name + "=0.25\r\nZERO_" + name + "=12\r\n"
                               : QByteArray());
            ReadSettings(file, s, QLatin1Char('.'));
            QVERIFY2(s.*f.endStop == StopSouth, caps.name);
            QVERIFY2(s.*f.minDelta == 4, caps.name);
            if (f.port)
                QVERIFY2(s.*f.port == 2, caps.name);
            if (f.baudText) {
                QCOMPARE(s.*f.baudText, QStringLiteral("9600"));
                QCOMPARE(s.*f.baudIndex, BaudIndexOf(QStringLiteral("9600")));
            }
            if (f.calibration) {
                QCOMPARE(double(s.*f.calibration), 0.25);
                QCOMPARE(double(s.*f.zero), 12.0);
            }
        }
    }

    // The state line names the interface and its port from the description.
    void interfaceStateFromTheDescription_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("port"); // -1: none chosen
        QTest::addColumn<bool>("sendFirst");
        QTest::addColumn<QString>("state");
        const int ps = int(InterfaceKind::PourSat), fod = int(InterfaceKind::FODTrack);
        const int gs = int(InterfaceKind::GS232), ec = int(InterfaceKind::EasyComm);
        QTest::newRow("PourSat LPT2") << ps << 1 << false << "PourSat: LPT2 open";
        QTest::newRow("FODTrack none") << fod << -1 << false << "FODTrack: no port chosen";
        QTest::newRow("ARSLINK") << int(InterfaceKind::ARSLINK) << 0 << false << "ARSLINK: ARSWIN";
        QTest::newRow("GS-232 closed") << gs << 1 << false << "GS-232: /dev/ttyS1 closed";
        QTest::newRow("GS-232 open") << gs << 1 << true << "GS-232: /dev/ttyS1 open";
        QTest::newRow("EasyComm open") << ec << 2 << true << "EasyComm: /dev/ttyS2 open";
        QTest::newRow("EasyComm none") << ec << -1 << false << "EasyComm: no port chosen";
        QTest::newRow("Hamlib connected")
            << int(InterfaceKind::Hamlib) << 1 << false << "Hamlib: 127.0.0.1:4533 connected";
        QTest::newRow("Hamlib unreachable")
            << int(InterfaceKind::Hamlib) << -1 << false << "Hamlib: 127.0.0.1:4533 unreachable";
    }
    void interfaceStateFromTheDescription()
    {
        QFETCH(int, kind);
        QFETCH(int, port);
        QFETCH(bool, sendFirst);
        QFETCH(QString, state);
        fake::Rig rig;
        rig.controller.englishTriggered();
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind(kind);
        s.LptPourSat = s.LptFodTrack = s.ComGs232 = s.ComEasyComm = port;
        rig.hamlib.ready = port >= 0;
        if (sendFirst)
            QVERIFY(rig.controller.commandAzimuth(10, CommandSource::Server).sent());
        QCOMPARE(rig.controller.InterfaceState(), state);
    }

    // ---- results ---------------------------------------------------------------------------

    void commandResults_data()
    {
        using O = CommandResult::Outcome;
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("value"); // "-": none

        const int ps = int(InterfaceKind::PourSat), ars = int(InterfaceKind::ARSLINK),
                  gs = int(InterfaceKind::GS232), ec = int(InterfaceKind::EasyComm),
                  hl = int(InterfaceKind::Hamlib), none = int(InterfaceKind::None);
        auto row = [](const char *name, int kind, const char *fault, double az, O o, int code,
                      const char *value) {
            QTest::newRow(name) << kind << QString::fromLatin1(fault) << az << int(o) << code
                                << QString::fromLatin1(value);
        };
        row("PourSat sent", ps, "", 90, O::Sent, RprtOk, "46");
        row("PourSat held by the gate", ps, "repeat", 90.5, O::HeldByGate, RprtOk, "-");
        row("PourSat no LPT chosen", ps, "no port", 90, O::Failed, RprtIo, "-");
        row("PourSat LPT absent", ps, "absent port", 90, O::Failed, RprtIo, "-");
        row("PourSat completion failed", ps, "board fails", 90, O::Failed, RprtIo, "46");
        row("ARSLINK sent", ars, "", 90, O::Sent, RprtOk, "90");
        row("ARSLINK not running", ars, "not running", 90, O::Failed, RprtIo, "-");
        row("ARSLINK post failed", ars, "post fails", 90, O::Failed, RprtIo, "90");
        row("GS-232 sent", gs, "", 90, O::Sent, RprtOk, "090");
        row("GS-232 held by the gate", gs, "repeat", 90.4, O::HeldByGate, RprtOk, "-");
        row("GS-232 no COM chosen", gs, "no port", 90, O::Failed, RprtIo, "-");
        row("GS-232 device missing", gs, "absent port", 90, O::Failed, RprtIo, "-");
        row("EasyComm sent", ec, "", 123, O::Sent, RprtOk, "123");
        row("Hamlib sent", hl, "", 90, O::Sent, RprtOk, "90.0");
        row("Hamlib held by the gate", hl, "repeat", 90.2, O::HeldByGate, RprtOk, "-");
        row("Hamlib not connected", hl, "link down", 90, O::Failed, RprtIo, "-");
        row("Hamlib outside the rotator's range", hl, "narrow range", 180, O::Refused, RprtInvalid,
            "-");
        row("GS-232 359.6 goes out as 360", gs, "", 359.6, O::Sent, RprtOk, "360");
        // The number goes out, not the entry's 15 digits of it (which would read 360).
        row("just below 360 goes out as a number", gs, "", 359.99999999999997, O::Sent, RprtOk,
            "360");
        row("360 is north", gs, "", 360, O::Sent, RprtOk, "000");
        row("beyond 360", gs, "", 400, O::Refused, RprtInvalid, "-");
        row("negative", gs, "", -1, O::Refused, RprtInvalid, "-");
        row("no interface", none, "", 90, O::Refused, RprtNotAvailable, "-");
    }
    void commandResults()
    {
        QFETCH(int, kind);
        QFETCH(QString, fault);
        QFETCH(double, azimuth);
        QFETCH(int, outcome);
        QFETCH(int, code);
        QFETCH(QString, value);
        fake::Rig rig;
        choose(rig, InterfaceKind(kind));
        ControllerSettings &s = rig.settings();
        if (fault == QLatin1String("repeat")) {
            QVERIFY(rig.controller.commandAzimuth(90, CommandSource::Server).sent());
        } else if (fault == QLatin1String("no port")) {
            s.LptPourSat = s.ComGs232 = -1;
        } else if (fault == QLatin1String("absent port")) {
            s.LptPourSat = 2; // LPT3 has no address here
            rig.gs.refused << s.ComDevice[0];
        } else if (fault == QLatin1String("board fails")) {
            rig.io.state = "open /dev/parport0: Permission denied";
        } else if (fault == QLatin1String("not running")) {
            rig.arswin.result = ArswinBridge::PostResult::NotRunning;
        } else if (fault == QLatin1String("post fails")) {
            rig.arswin.result = ArswinBridge::PostResult::Failed;
        } else if (fault == QLatin1String("link down")) {
            rig.hamlib.ready = false;
        } else if (fault == QLatin1String("narrow range")) {
            rig.hamlib.azRange = {0, 90};
        }
        const QString labelBefore = rig.state.interfaceStatusLabel;
        const long double gateBefore = rig.state.LastSentAzimuth;
        const CommandResult r = rig.controller.commandAzimuth(azimuth, CommandSource::Logger);
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.code, code);
        QCOMPARE(r.value.value_or(QStringLiteral("-")), value);
        QCOMPARE(r.reason.isEmpty(), r.sent() || r.outcome == CommandResult::Outcome::HeldByGate);
        QVERIFY(!r.answerLater); // no reply was given to hand on
        // The status label follows the value handed over; the gate moves only with a command
        // that went out.
        QCOMPARE(rig.state.interfaceStatusLabel, r.value.value_or(labelBefore));
        if (!r.sent())
            QCOMPARE(double(rig.state.LastSentAzimuth), double(gateBefore));
        QCOMPARE(rig.controller.LampOn(), r.sent() || fault == QLatin1String("repeat"));
    }

    // A confirming interface hands the reply on and says so; the blind ones never call it.
    void laterRepliesGoOnlyToConfirmingInterfaces()
    {
        for (const InterfaceEntry &entry : Interfaces()) {
            fake::Rig rig;
            choose(rig, entry.caps.kind);
            int answers = 0;
            const CommandResult r = rig.controller.commandAzimuth(45, CommandSource::Server,
                                                                  [&answers](int) { ++answers; });
            QVERIFY(r.sent());
            QCOMPARE(r.answerLater, entry.caps.confirmsCommands);
            rig.hamlib.answer(RprtOk);
            QCOMPARE(answers, entry.caps.confirmsCommands ? 1 : 0);
        }
    }

    // ---- commands as numbers ---------------------------------------------------------------

    // The feed's value reaches the controller as a number but behaves as the text written into
    // the entry did: the same bytes, beeps, entry, display, AUTO and flags, case by case.
    void feedFollowsTheEntryRules()
    {
        const QStringList texts = {"47", "359.6", "400", "-5", "abc", "", "12,5", "47"};
        for (const bool autoDown : {false, true})
            for (const bool testPending : {false, true})
                for (const QString &before : {QString(), QStringLiteral("47")})
                    for (const QString &text : texts) {
                        fake::Rig byEntry, byNumber;
                        for (fake::Rig *rig : {&byEntry, &byNumber}) {
                            choose(*rig, InterfaceKind::GS232);
                            rig->controller.SetEntryText(before);
                            if (autoDown)
                                rig->controller.autoToggled();
                            rig->state.TestPending = testPending;
                        }
                        byEntry.controller.SetDisplayText(text);
                        byEntry.controller.SetEntryText(text);
                        byNumber.controller.feedReceived(ParseFloat(text, QLatin1Char('.')), text);
                        const QString what = QStringLiteral("%1 after '%2', AUTO %3, test %4")
                                                 .arg(text, before)
                                                 .arg(autoDown)
                                                 .arg(testPending);
                        QVERIFY2(byNumber.gs.events == byEntry.gs.events, qPrintable(what));
                        QVERIFY2(byNumber.beeper.count == byEntry.beeper.count, qPrintable(what));
                        QCOMPARE(byNumber.controller.azimuthEdit(),
                                 byEntry.controller.azimuthEdit());
                        QCOMPARE(byNumber.controller.azimuthDisplay(),
                                 byEntry.controller.azimuthDisplay());
                        QCOMPARE(byNumber.controller.AutoDown(), byEntry.controller.AutoDown());
                        QCOMPARE(byNumber.controller.LampOn(), byEntry.controller.LampOn());
                        QVERIFY2(byNumber.state.EntryDrivenClick == byEntry.state.EntryDrivenClick,
                                 qPrintable(what));
                        QCOMPARE(byNumber.state.TestPending, byEntry.state.TestPending);
                        QCOMPARE(double(byNumber.state.LastSentAzimuth),
                                 double(byEntry.state.LastSentAzimuth));
                    }
    }

    // A command from another program shows in the entry and on the display, goes out at once
    // whatever AUTO shows, and leaves AUTO as it was.
    void commandAzimuthShowsInTheEntry()
    {
        for (const bool autoDown : {false, true}) {
            fake::Rig rig;
            choose(rig, InterfaceKind::GS232);
            if (autoDown)
                rig.controller.autoToggled();
            const CommandResult r = rig.controller.commandAzimuth(123.4, CommandSource::Server);
            QVERIFY(r.sent());
            QCOMPARE(rig.gs.wire, QByteArray("W123\r"));
            QCOMPARE(rig.controller.azimuthEdit(), QStringLiteral("123.4"));
            QCOMPARE(rig.controller.azimuthDisplay(), QStringLiteral("123"));
            QCOMPARE(rig.controller.AutoDown(), autoDown);
        }
    }
};

QTEST_GUILESS_MAIN(TestDriverCaps)
#include "test_driver_caps.moc"
