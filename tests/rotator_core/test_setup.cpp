// SPDX-License-Identifier: GPL-3.0-or-later
// The setup window's logic: filling from the settings, the interface choice, port choices with
// their checks and probes, the calibration and zero edits, baud rates, the test buttons, parking
// and the closing of the window.

#include "fakes.h"

#include "rotator/core/setup_model.h"

#include <QtTest>

using namespace rotovia;

namespace
{

// Drives a SetupModel against a rig of fakes and checks what comes out: the settings written, the
// state of each tab, the events on the serial and parallel ports, and the number of beeps. Tests
// that need a model build their own SetupRig, so no port, setting or beep count carries over from
// one to the next. The constants are the zero-based tab numbers passed to the model; the parking
// setting holds the same number plus one, with 0 for none.
constexpr int PourSat = 0, FODTrack = 1, Arslink = 2, Gs = 3, Easy = 4;

// The controller comes from the base, which is built before the setup member and destroyed after
// it, so the reference given to the model holds for the model's whole life.
struct SetupRig : fake::Rig {
    SetupRig() : setup(controller) {}
    SetupModel setup;
};

} // namespace

// Qt Test runs each private slot as a test, and first calls the slot of the same name ending in
// _data to fill its table. QFETCH finds a column by name and type, so both must match the
// addColumn call.
class TestSetup : public QObject
{
    Q_OBJECT
  private slots:
    void lptItemTexts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("text");
        // The address is shown in upper-case hexadecimal, padded to at least three digits but not
        // cut to them: 0x78 gives 078h and 0xBC00 gives BC00h. Address 0 marks an absent port and
        // still gets a text.
        QTest::newRow("LPT1") << 1 << 0x378 << "LPT1 [378h]";
        QTest::newRow("absent") << 2 << 0 << "LPT2 [000h]";
        QTest::newRow("upper case") << 3 << 0x3BC << "LPT3 [3BCh]";
        QTest::newRow("padded") << 1 << 0x78 << "LPT1 [078h]";
        QTest::newRow("four digits") << 1 << 0xBC00 << "LPT1 [BC00h]";
    }
    void lptItemTexts()
    {
        QFETCH(int, n);
        QFETCH(int, address);
        QFETCH(QString, text);
        QCOMPARE(LptItemText(n, std::uint16_t(address)), text);
    }

    void lptChoice()
    {
        SetupRig rig;
        QCOMPARE(rig.setup.LptItemTexts(PourSat),
                 (QStringList{"LPT1 [378h]", "LPT2 [278h]", "LPT3 [000h]"}));
        // Choices count from 0, so 2 is LPT3, whose address is 0 on the fake machine. The refusal
        // beeps and leaves -1 both on the tab and in the settings.
        rig.setup.SetPortChoice(PourSat, 2); // absent
        QCOMPARE(rig.beeper.count, 1);
        QCOMPARE(rig.setup.Tab(PourSat).portChoice, -1);
        QCOMPARE(rig.settings().LptPourSat, -1);
        rig.setup.SetPortChoice(FODTrack, 1);
        QCOMPARE(rig.settings().LptFodTrack, 1);
        // The count still holds the earlier beep, so an unchanged 1 shows that the valid choice
        // was silent.
        QCOMPARE(rig.beeper.count, 1);
    }

    void zeroEdit_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<double>("zero");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        // Each entry is the whole text of the edit after one change, not a single key. 9 is
        // accepted, then 95 exceeds 90: the text is cleared, the zero returns to 0 and one beep
        // sounds.
        QTest::newRow("9 then 95") << QStringList{"9", "95"} << 0.0 << "" << 1;
        QTest::newRow("-90 accepted") << QStringList{"-9", "-90"} << -90.0 << "-90" << 0;
        QTest::newRow("below -90") << QStringList{"-90.5"} << 0.0 << "" << 1;
        // Text that is no number is treated unlike a number out of range: it stays in the edit
        // without a beep, while the earlier 5 is replaced by 0.
        QTest::newRow("not a number") << QStringList{"5", "5x"} << 0.0 << "5x" << 0;
        QTest::newRow("emptied") << QStringList{"5", ""} << 0.0 << "" << 0;
    }
    void zeroEdit()
    {
        QFETCH(QStringList, typed);
        QFETCH(double, zero);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        SetupRig rig;
        for (const QString &t : typed)
            rig.setup.SetZeroText(FODTrack, t);
        QCOMPARE(double(rig.settings().ZeroFodTrack), zero);
        QCOMPARE(rig.setup.Tab(FODTrack).zeroText, text);
        QCOMPARE(rig.beeper.count, beeps);
    }

    void calibrationEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("cal");
        QTest::newRow("number") << "0.75" << 0.75;
        QTest::newRow("comma where a point is expected") << "0,75" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no range check") << "1000" << 1000.0;
    }
    void calibrationEdit()
    {
        QFETCH(QString, text);
        QFETCH(double, cal);
        SetupRig rig;
        // A valid 1 goes in first, so an expected 0 can only come from the second text and not
        // from a value that was there before.
        rig.setup.SetCalText(PourSat, "1");
        rig.setup.SetCalText(PourSat, text);
        QCOMPARE(double(rig.settings().CalAzPourSat), cal);
        QCOMPARE(rig.beeper.count, 0);
    }

    void interfaceChoiceStopsAndResetsTheGate()
    {
        SetupRig rig;
        rig.settings().CurrentInterface = InterfaceKind::GS232;
        rig.settings().ComGs232 = 0;
        rig.controller.SetEntryText("100");
        // This opens the port and sends W100, which gives the interface change below something to
        // stop and close.
        rig.controller.manClicked();
        rig.setup.SetRotorSelection(Easy);
        QCOMPARE(rig.gs.events,
                 (QStringList{"open /dev/ttyS0", "send W100<CR>", "send S<CR>", "close"}));
        QCOMPARE(rig.settings().CurrentInterface, InterfaceKind::EasyComm);
        QCOMPARE(rig.setup.CurrentTab(), Easy);
        // -10 is no compass bearing, so the 100 sent before the change no longer counts as the
        // last azimuth sent.
        QCOMPARE(double(rig.state.LastSentAzimuth), -10.0);
        QCOMPARE(rig.arswin.posts, std::vector<std::int32_t>{-1});
    }

    void comChoiceProbes()
    {
        SetupRig rig;
        // Choosing a serial port tries it at once by opening and closing it, with nothing sent.
        // Choice 1 is /dev/ttyS1, since these names count from 0 as well.
        rig.setup.SetPortChoice(Gs, 1);
        QCOMPARE(rig.gs.events, (QStringList{"open /dev/ttyS1", "close"}));
        QCOMPARE(rig.settings().ComGs232, 1);

        // The fake refuses to open this device, so the probe fails and the choice falls back to -1
        // with a beep, as for an absent parallel port.
        rig.easy.refused.insert("/dev/ttyS2");
        rig.setup.SetPortChoice(Easy, 2);
        QCOMPARE(rig.beeper.count, 1);
        QCOMPARE(rig.setup.Tab(Easy).portChoice, -1);
        QCOMPARE(rig.settings().ComEasyComm, -1);

        // The operator names another device for COM3: it is chosen again and probed.
        rig.setup.SetComDevice(Easy, 2, "/dev/ttyUSB0");
        QCOMPARE(rig.settings().ComDevice[2], QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(rig.settings().ComEasyComm, 2);
        QCOMPARE(rig.setup.Tab(Easy).portChoice, 2);

        // An open port is stopped before another port is chosen.
        rig.setup.SetRotorSelection(Gs);
        rig.controller.SetEntryText("10");
        rig.controller.manClicked();
        rig.setup.SetPortChoice(Gs, 0);
        // The first two events belong to the probe at the top of the test and are skipped. The
        // stop and close must come before the new device is opened, otherwise the rotor would be
        // left turning with no stop sent.
        QCOMPARE(rig.gs.events.mid(2),
                 (QStringList{"open /dev/ttyS1", "send W010<CR>", "send S<CR>", "close",
                              "open /dev/ttyS0", "close"}));
    }

    void baudChoice()
    {
        SetupRig rig;
        rig.settings().CurrentInterface = InterfaceKind::GS232;
        rig.settings().ComGs232 = 0;
        rig.controller.SetEntryText("10");
        rig.controller.manClicked();
        // A new speed closes the open port but sends no stop, unlike a new port choice. Index 6
        // must reach three places: the port's speed code, the stored index and the stored text
        // 9600.
        rig.setup.ChooseBaud(Gs, 6);
        QCOMPARE(rig.gs.events,
                 (QStringList{"open /dev/ttyS0", "send W010<CR>", "close"})); // no stop
        QCOMPARE(rig.gs.speedCode(), 6);
        QCOMPARE(rig.settings().BaudIndexGs232, 6);
        QCOMPARE(rig.settings().BaudGs232, QStringLiteral("9600"));
        QCOMPARE(SetupModel::BaudItems().size(), 9);
        QCOMPARE(SetupModel::BaudItems().last(), QStringLiteral("19200"));
    }

    void formShowFillsFromTheSettings()
    {
        SetupRig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind::EasyComm;
        s.ComEasyComm = 1;
        s.BaudGs232 = "38400"; // not listed
        s.BaudEasyComm = "1200";
        // A step above the limit is cut to 5, and the corrected value is written back to the
        // settings, not only shown.
        s.MinDeltaArslink = 9;
        // Filling the edit rounds to seven decimals, and the rounded text then becomes the
        // setting: 0.123456789 turns into 0.1234568.
        s.CalAzPourSat = 0.123456789L;
        s.ZeroFodTrack = 120; // outside -90..90
        s.LptPourSat = 7;     // no such item
        rig.setup.windowShown();
        QCOMPARE(rig.setup.RotorSelection(), Easy);
        QCOMPARE(rig.setup.CurrentTab(), Easy);
        QCOMPARE(rig.easy.events, (QStringList{"open /dev/ttyS1", "close"})); // probed
        QCOMPARE(rig.setup.Tab(Gs).baudSelection, -1);
        // A speed missing from the list selects nothing, and the stored index follows as -1. The
        // listed 1200 gives index 3 in the same way.
        QCOMPARE(s.BaudIndexGs232, -1);
        QCOMPARE(rig.setup.Tab(Easy).baudSelection, 3);
        QCOMPARE(s.BaudIndexEasyComm, 3);
        QCOMPARE(rig.easy.speedCode(), 3);
        QCOMPARE(rig.setup.Tab(Arslink).minDelta, 5);
        QCOMPARE(s.MinDeltaArslink, 5);
        QCOMPARE(rig.setup.Tab(PourSat).calText, QStringLiteral("0.1234568"));
        QCOMPARE(double(s.CalAzPourSat), 0.1234568);
        QCOMPARE(rig.setup.Tab(FODTrack).zeroText, QString());
        QCOMPARE(double(s.ZeroFodTrack), 0.0);
        QCOMPARE(rig.setup.Tab(PourSat).portChoice, -1);
        // The unlisted speed, the large step and the unknown parallel port are therefore corrected
        // silently.
        QCOMPARE(rig.beeper.count, 1); // the refused zero
    }

    void goButton()
    {
        SetupRig rig;
        rig.settings().ComGs232 = 0;
        // With another interface selected, a press on the GS-232 tab must beep and leave neither
        // bytes on the wire nor a pending test.
        rig.setup.SetRotorSelection(PourSat);
        rig.setup.SetTestAzimuth(Gs, 90);
        rig.setup.goClicked(Gs); // not the selected interface
        QCOMPARE(rig.beeper.count, 1);
        QVERIFY(rig.gs.wire.isEmpty());
        QVERIFY(!rig.state.TestPending);

        rig.setup.SetRotorSelection(Gs);
        rig.setup.SetTestAzimuth(Gs, 180);
        rig.setup.goClicked(Gs);
        QCOMPARE(rig.gs.wire, QByteArray("W180\r"));
        QCOMPARE(rig.controller.azimuthDisplay(), QStringLiteral("180"));
        // The model sends on a change of the entry text. Putting x there makes the following 180 a
        // change again, so the repeated azimuth goes out.
        rig.controller.SetEntryText("x"); // typed by hand, AUTO off: nothing sent
        rig.setup.goClicked(Gs);          // 180 again passes the gate
        QCOMPARE(rig.gs.wire, QByteArray("W180\rW180\r"));

        rig.setup.goClicked(Gs); // the same text: nothing sent, the test stays pending
        QCOMPARE(rig.gs.wire, QByteArray("W180\rW180\r"));
        QVERIFY(rig.state.TestPending);
        rig.controller.SetEntryText("200"); // the next change is sent and shown, AUTO off
        QCOMPARE(rig.gs.wire, QByteArray("W180\rW180\rW200\r"));
        QCOMPARE(rig.controller.azimuthDisplay(), QStringLiteral("200"));
        QVERIFY(!rig.state.TestPending);
    }

    void goEnablesTheParallelPort_data()
    {
        QTest::addColumn<bool>("winNT");
        QTest::addColumn<int>("lpt");
        QTest::addColumn<int>("enabled");
        // Choice 1 is LPT2 at 0x278. An expected value of 0 means that no port is to be enabled.
        QTest::newRow("NT, LPT2") << true << 1 << 0x278;
        QTest::newRow("not NT") << false << 1 << 0;
        QTest::newRow("no port") << true << -1 << 0;
    }
    void goEnablesTheParallelPort()
    {
        QFETCH(bool, winNT);
        QFETCH(int, lpt);
        QFETCH(int, enabled);
        SetupRig rig;
        rig.io.winNT = winNT;
        rig.setup.SetRotorSelection(FODTrack);
        rig.setup.SetPortChoice(FODTrack, lpt);
        rig.setup.SetTestAzimuth(FODTrack, 90);
        rig.setup.goClicked(FODTrack);
        std::vector<std::pair<std::uint16_t, std::uint16_t>> expected;
        // The expected range holds a single port, so its first and last address are equal.
        if (enabled)
            expected.push_back({std::uint16_t(enabled), std::uint16_t(enabled)});
        QCOMPARE(rig.io.enabled, expected);
        // The bearing is written to the port with or without NT; only the missing port prevents
        // it.
        QCOMPARE(rig.io.writes.empty(), lpt < 0);
    }

    void parking_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<int>("parking");
        QTest::addColumn<int>("beeps");
        // The expected number is the tab plus one: Arslink is 2, so parking on it is stored as 3.
        QTest::newRow("selected tab ticked") << Arslink << false << 3 << 0;
        QTest::newRow("ticked then unticked") << Arslink << true << 0 << 0;
        QTest::newRow("another tab") << Gs << false << 0 << 1;
    }
    void parking()
    {
        QFETCH(int, tab);
        QFETCH(bool, untick);
        QFETCH(int, parking);
        QFETCH(int, beeps);
        SetupRig rig;
        rig.setup.SetRotorSelection(Arslink);
        // The tab's test azimuth also serves as its parking azimuth, which is why 270 is expected
        // in the settings after closing.
        rig.setup.SetTestAzimuth(tab, 270);
        rig.setup.SetParkingChecked(tab, true);
        if (untick)
            rig.setup.SetParkingChecked(tab, false);
        // The tick survives only if it was neither taken back nor refused; a refusal shows as a
        // beep.
        QCOMPARE(rig.setup.Tab(tab).parkingChecked, !untick && beeps == 0);
        rig.setup.windowClosed();
        QCOMPARE(rig.settings().ParkingInterface, parking);
        if (parking)
            QCOMPARE(double(rig.settings().ParkingAzimuth), 270.0);
        QCOMPARE(rig.beeper.count, beeps);
    }

    void formActivateShowsTheParking()
    {
        SetupRig rig;
        rig.settings().CurrentInterface = InterfaceKind::GS232;
        rig.settings().ParkingInterface = 4;
        // The tab holds whole degrees, so 182.5 is shown as 182, and closing the window stores 182
        // even though nothing was edited.
        rig.settings().ParkingAzimuth = 182.5L;
        rig.setup.windowShown();
        rig.setup.openedFromController();
        QCOMPARE(rig.setup.Tab(Gs).testAzimuth, 182);
        QVERIFY(rig.setup.Tab(Gs).parkingChecked);
        rig.setup.windowClosed();
        QCOMPARE(rig.settings().ParkingInterface, 4);
        QCOMPARE(double(rig.settings().ParkingAzimuth), 182.0);
    }

    void formClose_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("gsEvents");
        QTest::addColumn<QStringList>("easyEvents");
        // Both ports are closed, but only the selected interface gets its stop command first: S
        // for GS-232, SA for EasyComm.
        QTest::newRow("GS-232 selected")
            << Gs << QStringList{"send S<CR>", "close"} << QStringList{"close"};
        QTest::newRow("EasyComm selected")
            << Easy << QStringList{"close"} << QStringList{"send SA<CR>", "close"};
    }
    void formClose()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, gsEvents);
        QFETCH(QStringList, easyEvents);
        SetupRig rig;
        QStringList hooks;
        // The recorder replaces the controller's hook, so the single expected entry shows that
        // closing switches the link retry on exactly once.
        rig.controller.feed.setLinkRetryEnabled = [&hooks](bool on) {
            hooks << (on ? "timer on" : "timer off");
        };
        rig.io.winNT = true;
        rig.setup.SetPortChoice(PourSat, 0);
        rig.setup.SetPortChoice(FODTrack, 2); // absent: refused
        rig.setup.SetRotorSelection(selected);
        // Both ports open, as after tests.
        rig.gs.open();
        rig.easy.open();
        // Events from the selection and the opening are dropped, leaving only those of the closing
        // to compare.
        rig.gs.events.clear();
        rig.easy.events.clear();
        rig.state.TestPending = true;
        rig.setup.windowClosed();
        QCOMPARE(rig.gs.events, gsEvents);
        QCOMPARE(rig.easy.events, easyEvents);
        QVERIFY(!rig.state.TestPending);
        QCOMPARE(hooks, QStringList{"timer on"});
        // Only LPT1 is disabled, because the refused LPT3 left FODTrack without a port.
        QCOMPARE(rig.io.disabled,
                 (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{0x378, 0x378}}));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc include
// after it is needed because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestSetup)
#include "test_setup.moc"
