// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's model: the MAN command with its refusals, the minimum-delta gate and the end
// stop, AUTO and EntryDrivenClick, test requests, LP and the spin buttons, the lamp and its
// timers, the caption, the language texts and the exit sequence.

#include "fakes.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace rotovia;

namespace
{

// GS-232 on COM1: what a command sends is easy to read off the fake port.
struct GsRig : fake::Rig {
    explicit GsRig(const QString &dir = QString()) : fake::Rig(dir)
    {
        settings().CurrentInterface = InterfaceKind::GS232;
        settings().ComGs232 = 0;
    }
    QStringList sent() const
    {
        QStringList out;
        for (const QString &e : gs.events)
            if (e.startsWith("send "))
                out << e.mid(5);
        return out;
    }
};

} // namespace

class TestController : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void manCommand_data()
    {
        QTest::addColumn<bool>("interfaceChosen");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("empty") << true << "" << 0 << "" << QStringList{};
        QTest::newRow("letters") << true << "abc" << 1 << "" << QStringList{};
        QTest::newRow("letters, no interface") << false << "abc" << 1 << "" << QStringList{};
        QTest::newRow("no interface") << false << "100" << 1 << "100" << QStringList{};
        QTest::newRow("360 refused") << true << "360" << 1 << "360" << QStringList{};
        QTest::newRow("-1 refused") << true << "-1" << 1 << "-1" << QStringList{};
        QTest::newRow("0 accepted") << true << "0" << 0 << "0" << QStringList{"W000<CR>"};
        QTest::newRow("7") << true << "7" << 0 << "7" << QStringList{"W007<CR>"};
        QTest::newRow("99") << true << "99" << 0 << "99" << QStringList{"W099<CR>"};
        QTest::newRow("100") << true << "100" << 0 << "100" << QStringList{"W100<CR>"};
        QTest::newRow("359.6 rounds to 360")
            << true << "359.6" << 0 << "359.6" << QStringList{"W360<CR>"};
        QTest::newRow("22.5 ties to even")
            << true << "22.5" << 0 << "22.5" << QStringList{"W022<CR>"};
        QTest::newRow("23.5 ties to even")
            << true << "23.5" << 0 << "23.5" << QStringList{"W024<CR>"};
        QTest::newRow("foreign separator") << true << "12,5" << 1 << "" << QStringList{};
    }
    void manCommand()
    {
        QFETCH(bool, interfaceChosen);
        QFETCH(QString, entry);
        QFETCH(int, beeps);
        QFETCH(QString, entryAfter);
        QFETCH(QStringList, sent);
        GsRig rig;
        if (!interfaceChosen)
            rig.settings().CurrentInterface = InterfaceKind::None;
        rig.controller.SetEntryText(entry);
        QVERIFY(rig.sent().isEmpty()); // AUTO off: a change waits for MAN
        rig.controller.manClicked();
        QCOMPARE(rig.beeper.count, beeps);
        QCOMPARE(rig.controller.azimuthEdit(), entryAfter);
        QCOMPARE(rig.sent(), sent);
        QCOMPARE(rig.controller.LampOn(), !sent.isEmpty());
        QCOMPARE(rig.controller.LastResult().sent(), !sent.isEmpty());
        QCOMPARE(rig.controller.azimuthDisplay(),
                 QStringLiteral("0")); // MAN leaves the display alone
    }

    void minimumDeltaGate_data()
    {
        QTest::addColumn<int>("minDelta");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("half a degree suppressed")
            << 1 << QStringList{"100", "100.5"} << QStringList{"W100<CR>"};
        QTest::newRow("one degree passes")
            << 1 << QStringList{"100", "101"} << QStringList{"W100<CR>", "W101<CR>"};
        QTest::newRow("123 then 123.4")
            << 1 << QStringList{"123", "123.4"} << QStringList{"W123<CR>"};
        QTest::newRow("no wrap at 360")
            << 5 << QStringList{"359", "1"} << QStringList{"W359<CR>", "W001<CR>"};
        QTest::newRow("delta 5") << 5 << QStringList{"10", "14.9", "15"}
                                 << QStringList{"W010<CR>", "W015<CR>"};
        QTest::newRow("delta 0 resends")
            << 0 << QStringList{"100", "100"} << QStringList{"W100<CR>", "W100<CR>"};
    }
    void minimumDeltaGate()
    {
        QFETCH(int, minDelta);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, sent);
        GsRig rig;
        rig.settings().MinDeltaGs232 = minDelta;
        for (const QString &e : entries) {
            rig.controller.SetEntryText(e);
            rig.controller.manClicked();
        }
        QCOMPARE(rig.sent(), sent);
        QCOMPARE(rig.beeper.count, 0); // the gate is silent
    }

    void suppressedCommandLeavesLampDark()
    {
        GsRig rig;
        rig.controller.SetEntryText("100");
        rig.controller.manClicked();
        QVERIFY(rig.controller.LampOn());
        rig.controller.indicationElapsed();
        rig.controller.SetEntryText("100.5");
        rig.controller.manClicked();
        QVERIFY(!rig.controller.LampOn());
        QVERIFY(!rig.controller.blinkTimer().isActive());
    }

    void endStopSouth_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("sent");
        QTest::newRow("10") << "10"
                            << "W190<CR>";
        QTest::newRow("200") << "200"
                             << "W020<CR>";
        QTest::newRow("180") << "180"
                             << "W000<CR>";
        QTest::newRow("90") << "90"
                            << "W270<CR>";
        QTest::newRow("0") << "0"
                           << "W180<CR>";
    }
    void endStopSouth()
    {
        QFETCH(QString, entry);
        QFETCH(QString, sent);
        GsRig rig;
        rig.settings().StopGs232 = StopSouth;
        rig.controller.SetEntryText(entry);
        rig.controller.manClicked();
        QCOMPARE(rig.sent(), QStringList{sent});
        QCOMPARE(double(rig.state.LastSentAzimuth), entry.toDouble()); // the unshifted azimuth
    }

    void gateResetsPassTheSameAzimuth()
    {
        GsRig rig;
        QCOMPARE(double(rig.state.LastSentAzimuth), -10.0);
        rig.controller.SetEntryText("0");
        rig.controller.manClicked(); // -10 is 10 away from 0
        rig.controller.setupTriggered();
        rig.controller.manClicked();
        rig.controller.RequestTest(5);
        rig.controller.RequestTest(0); // TestPending sends it at once
        QCOMPARE(rig.sent(),
                 (QStringList{"W000<CR>", "S<CR>", "W000<CR>", "W005<CR>", "W000<CR>"}));
    }

    void failedCommandLeavesTheGate()
    {
        GsRig rig;
        rig.gs.refused.insert("/dev/ttyS0");
        rig.controller.SetEntryText("100");
        rig.controller.manClicked();
        QCOMPARE(rig.beeper.count, 1);
        rig.controller.manClicked(); // not sent before, so tried again: the port still refuses
        QCOMPARE(rig.beeper.count, 2);
        rig.gs.refused.clear(); // the adapter is back: the same azimuth goes out
        rig.controller.manClicked();
        QCOMPARE(rig.sent(), QStringList{"W100<CR>"});
        QVERIFY(rig.controller.LampOn());
    }

    // ---- AUTO and the entry ----------------------------------------------------------------

    void autoSendsEveryChangeOnce()
    {
        GsRig rig;
        rig.settings().MinDeltaGs232 = 0; // so that only "no change" keeps a repeated text quiet
        QSignalSpy autoSpy(&rig.controller, &Controller::autoChanged);
        rig.controller.autoToggled();
        QVERIFY(rig.controller.AutoDown());
        QVERIFY(rig.sent().isEmpty()); // switching AUTO on sends nothing
        rig.controller.SetDisplayText("47");
        rig.controller.SetEntryText("47");
        rig.controller.SetEntryText("47"); // the same text is no change
        QCOMPARE(rig.sent(), QStringList{"W047<CR>"});
        QVERIFY(rig.state.EntryDrivenClick);
        // MAN after an entry-driven change dispatches again and keeps AUTO down.
        rig.controller.manClicked();
        QVERIFY(rig.controller.AutoDown());
        QCOMPARE(rig.sent(), (QStringList{"W047<CR>", "W047<CR>"}));
        rig.controller.autoToggled();
        QVERIFY(!rig.controller.AutoDown());
        QCOMPARE(autoSpy.count(), 2);
    }

    void manReleasesAutoAfterAManualChange()
    {
        GsRig rig;
        rig.controller.SetEntryText("30"); // AUTO off: EntryDrivenClick lowered
        rig.controller.autoToggled();
        rig.controller.manClicked();
        QVERIFY(!rig.controller.AutoDown());
        QCOMPARE(rig.sent(), QStringList{"W030<CR>"});
        // With an empty entry MAN only releases AUTO.
        fake::Rig empty;
        empty.controller.autoToggled();
        empty.controller.manClicked();
        QVERIFY(!empty.controller.AutoDown());
        QCOMPARE(empty.beeper.count, 0);
    }

    void stopReleasesAutoAndHaltsEverything()
    {
        GsRig rig;
        rig.controller.autoToggled();
        rig.controller.SetEntryText("47");
        rig.controller.stopClicked();
        QVERIFY(!rig.controller.AutoDown());
        QVERIFY(!rig.controller.LampOn());
        QVERIFY(!rig.gs.isOpen());
        QCOMPARE(rig.arswin.posts,
                 std::vector<std::int32_t>{-1}); // ARSWIN stops whatever the interface
        rig.controller.SetEntryText("48");       // the next azimuth is only shown
        QCOMPARE(rig.sent(), (QStringList{"W047<CR>", "S<CR>"}));
    }

    void autoWithLettersBeepsOnce()
    {
        GsRig rig;
        rig.controller.autoToggled();
        rig.controller.SetEntryText("x1");
        QCOMPARE(rig.controller.azimuthEdit(), QString());
        QCOMPARE(rig.beeper.count, 1);
        QVERIFY(rig.sent().isEmpty());
    }

    void testRequests()
    {
        GsRig rig;
        rig.controller.SetEntryText("180");
        rig.controller.RequestTest(180); // same text: no change, nothing sent, still pending
        QVERIFY(rig.state.TestPending);
        QVERIFY(rig.sent().isEmpty());
        rig.controller.SetDisplayText("90"); // the feed: display first, then entry
        rig.controller.SetEntryText("90");
        QVERIFY(!rig.state.TestPending);
        QCOMPARE(rig.sent(), QStringList{"W090<CR>"});
        QVERIFY(!rig.controller.AutoDown());

        rig.controller.RequestTest(200);
        QCOMPARE(rig.controller.azimuthDisplay(), QStringLiteral("200"));
        QCOMPARE(rig.sent().last(), QStringLiteral("W200<CR>"));
        rig.controller.RequestTest(360); // refused by MAN
        QCOMPARE(rig.beeper.count, 1);
    }

    // ---- LP and the spin buttons ----------------------------------------------------------

    void longPath_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("after");
        QTest::newRow("0") << "0"
                           << "180";
        QTest::newRow("179") << "179"
                             << "359";
        QTest::newRow("180") << "180"
                             << "0";
        QTest::newRow("359") << "359"
                             << "179";
        QTest::newRow("not an integer") << "12.5"
                                        << "12.5";
        QTest::newRow("letters") << "abc"
                                 << "abc";
    }
    void longPath()
    {
        QFETCH(QString, display);
        QFETCH(QString, after);
        GsRig rig;
        rig.controller.SetDisplayText(display);
        rig.controller.longPathClicked();
        QCOMPARE(rig.controller.azimuthDisplay(), after);
        QCOMPARE(rig.controller.azimuthEdit(), display == after ? QString() : after);
        QVERIFY(rig.sent().isEmpty()); // AUTO off: waits for MAN
        QCOMPARE(rig.beeper.count + int(rig.boxes.shown.size()), 0);
    }

    void spinButtons_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("up 358") << true << "358"
                                << "359" << false;
        QTest::newRow("up 359 stays") << true << "359"
                                      << "359" << false;
        QTest::newRow("up 360 no clamp") << true << "360"
                                         << "361" << false;
        QTest::newRow("down 1") << false << "1"
                                << "0" << false;
        QTest::newRow("down 0 stays") << false << "0"
                                      << "0" << false;
        QTest::newRow("up letters") << true << "abc"
                                    << "abc" << true;
        QTest::newRow("down empty") << false << ""
                                    << "" << true;
        QTest::newRow("up int32 max") << true << "2147483647"
                                      << "2147483648" << false;
    }
    void spinButtons()
    {
        QFETCH(bool, up);
        QFETCH(QString, display);
        QFETCH(QString, after);
        QFETCH(bool, errorBox);
        GsRig rig;
        rig.controller.SetDisplayText(display);
        rig.controller.autoToggled(); // with AUTO on the step is sent at once
        // AUTO going down sent the display (when it was an azimuth); the step is what follows.
        rig.gs.wire.clear();
        rig.gs.events.clear();
        up ? rig.controller.stepUpClicked() : rig.controller.stepDownClicked();
        QCOMPARE(rig.controller.azimuthDisplay(), after);
        QCOMPARE(rig.boxes.shown.size(), size_t(errorBox ? 1 : 0));
        if (errorBox)
            QCOMPARE(rig.boxes.shown[0].kind, kv::BoxKind::Error);
        const bool changed = after != display;
        const bool displaySent = ParseFloat(display, QLatin1Char('.')).value_or(-1) >= 0 &&
                                 ParseFloat(display, QLatin1Char('.')).value_or(-1) < 360;
        QCOMPARE(rig.controller.azimuthEdit(), changed ? after : displaySent ? display : QString());
        QCOMPARE(rig.sent().size(), changed && after.toDouble() < 360 ? 1 : 0);
    }

    // ---- the lamp --------------------------------------------------------------------------

    void lampBlinksAndIsNotProlonged()
    {
        GsRig rig;
        rig.settings().MinDeltaGs232 = 0;
        rig.controller.SetEntryText("10");
        rig.controller.manClicked();
        QVERIFY(rig.controller.LampOn());
        QVERIFY(rig.controller.blinkTimer().isActive());
        QVERIFY(rig.controller.indicationTimer().isActive());
        QCOMPARE(rig.controller.blinkTimer().interval(), 300);
        QCOMPARE(rig.controller.indicationTimer().interval(), 3600);

        rig.controller.blinkTick();
        QVERIFY(!rig.controller.LampOn());
        rig.controller.blinkTick();
        QVERIFY(rig.controller.LampOn());

        QTest::qSleep(60);
        rig.controller.manClicked(); // a further command while blinking
        QCOMPARE(rig.sent().size(), 2);
        QVERIFY(rig.controller.indicationTimer().remainingTime() <= 3600 - 50); // not restarted

        rig.controller.indicationElapsed();
        QVERIFY(!rig.controller.LampOn());
        QVERIFY(!rig.controller.blinkTimer().isActive());
        QVERIFY(!rig.controller.indicationTimer().isActive());
    }

    void haltEndsTheLampAtOnce()
    {
        GsRig rig;
        rig.controller.SetEntryText("10");
        rig.controller.manClicked();
        rig.controller.HaltRotator();
        QVERIFY(!rig.controller.LampOn());
        QVERIFY(!rig.controller.blinkTimer().isActive());
        QVERIFY(!rig.controller.indicationTimer().isActive());
        // The stop resets the gate: the same azimuth goes out again afterwards.
        QCOMPARE(double(rig.state.LastSentAzimuth), double(LastSentReset));
        rig.controller.manClicked();
        QCOMPARE(rig.sent(), (QStringList{"W010<CR>", "S<CR>", "W010<CR>"}));
    }

    // ---- caption and texts -----------------------------------------------------------------

    void caption_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("parking");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << -1 << 0 << 0 << "ROTOVIA";
        QTest::newRow("PourSat no LPT") << 0 << -1 << 0 << "ROTOVIA - PourSat / no LPT";
        QTest::newRow("PourSat LPT1 parked")
            << 0 << 0 << 1 << QString::fromUtf8("ROTOVIA - PourSat / LPT1 / Parking=180°");
        QTest::newRow("PourSat no LPT parked") << 0 << -1 << 1 << "ROTOVIA - PourSat / no LPT";
        QTest::newRow("FODTrack no LPT") << 1 << -1 << 0 << "ROTOVIA - FODTRack / no LPT";
        QTest::newRow("FODTrack LPT3") << 1 << 2 << 0 << "ROTOVIA - FODTrack / LPT3";
        QTest::newRow("ARSLINK") << 2 << -1 << 0 << "ROTOVIA - ARSLINK /ARSWIN";
        QTest::newRow("ARSLINK parked")
            << 2 << -1 << 3 << QString::fromUtf8("ROTOVIA - ARSLINK /ARSWIN / Parking=180°");
        QTest::newRow("GS232 no COM") << 3 << -1 << 0 << "ROTOVIA - GS232 / no COM";
        QTest::newRow("GS232 COM2 parked")
            << 3 << 1 << 4 << QString::fromUtf8("ROTOVIA - GS232 / COM2 / 9600 / Parking=180°");
        QTest::newRow("GS232 parked elsewhere") << 3 << 1 << 5 << "ROTOVIA - GS232 / COM2 / 9600";
        QTest::newRow("EasyComm no COM") << 4 << -1 << 0 << "ROTOVIA - EasyComm / no COM";
        QTest::newRow("EasyComm COM4") << 4 << 3 << 0 << "ROTOVIA - EasyComm / COM4 / 9600";
    }
    void caption()
    {
        QFETCH(int, kind);
        QFETCH(int, port);
        QFETCH(int, parking);
        QFETCH(QString, caption);
        fake::Rig rig;
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind(kind);
        s.LptPourSat = s.LptFodTrack = s.ComGs232 = s.ComEasyComm = port;
        s.BaudGs232 = s.BaudEasyComm = "9600";
        s.ParkingInterface = parking;
        s.ParkingAzimuth = 180.4L;
        rig.controller.windowActivated();
        QCOMPARE(rig.controller.Caption(), caption);
    }

    void activationAppliesSerialSettingsAndTriesTheLink()
    {
        fake::Rig rig;
        QStringList calls;
        rig.controller.feed.tryLink = [&calls] { calls << "try"; };
        rig.settings().ComGs232 = 2;
        rig.settings().ComDevice[2] = "/dev/ttyUSB0";
        rig.settings().BaudIndexGs232 = 6;
        rig.settings().BaudIndexEasyComm = -1;
        rig.easy.setSpeedCode(8);
        rig.controller.windowActivated();
        QCOMPARE(rig.gs.device(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(rig.gs.speedCode(), 6);
        QCOMPARE(rig.easy.speedCode(), 8); // -1: the speed in force stays
        rig.state.FeedLinkOpen = true;
        rig.controller.windowActivated();
        QCOMPARE(calls, QStringList{"try"});
    }

    void languageTexts()
    {
        fake::Rig rig;
        QCOMPARE(rig.controller.Texts().aboutAction,
                 QStringLiteral("About Rotovia")); // design caption
        QCOMPARE(rig.controller.Texts().HelpFile, QStringLiteral("Rotovia_EN.html"));
        rig.controller.frenchTriggered();
        QVERIFY(!rig.controller.EnglishChecked());
        const RotoviaTexts &fr = rig.controller.Texts();
        QCOMPARE(fr.quitAction, QStringLiteral("&Quitter"));
        QCOMPARE(fr.languageMenu, QStringLiteral("&Langue"));
        QCOMPARE(fr.aboutAction, QStringLiteral("A &propos de Rotovia"));
        QCOMPARE(fr.helpAction, QStringLiteral("&Aide"));
        QCOMPARE(fr.HelpFile, QStringLiteral("Rotovia_FR.html"));
        rig.controller.aboutTriggered();
        rig.controller.englishTriggered();
        QCOMPARE(rig.controller.Texts().aboutAction, QStringLiteral("&About Rotovia"));
        QCOMPARE(rig.controller.Texts().helpAction, QStringLiteral("&Help"));
        rig.controller.aboutTriggered();
        QCOMPARE(rig.boxes.shown.size(), size_t(2));
        QCOMPARE(rig.boxes.shown[0].kind, kv::BoxKind::Information);
        QVERIFY(rig.boxes.shown[0].text.contains("Kartovia"));
        QVERIFY(rig.boxes.shown[0].text != rig.boxes.shown[1].text);
    }

    void firstStartLanguage_data()
    {
        QTest::addColumn<QByteArray>("settingsFile"); // empty: no Rotovia.ini
        QTest::addColumn<int>("desktop");             // -1 unset, 0 English, 1 French
        QTest::addColumn<QString>("about");
        QTest::addColumn<bool>("englishChecked");
        QTest::newRow("first start, no desktop language: start texts")
            << QByteArray() << -1 << "About Rotovia" << true;
        QTest::newRow("first start, French desktop")
            << QByteArray() << 1 << "A &propos de Rotovia" << false;
        QTest::newRow("first start, English desktop: applied as a click")
            << QByteArray() << 0 << "&About Rotovia" << true;
        QTest::newRow("the file's language decides")
            << QByteArray("[ROTOVIA]\r\nLANGUAGE=ENGLISH\r\n") << 1 << "&About Rotovia" << true;
        QTest::newRow("a file without language keeps the start texts")
            << QByteArray("[ROTOVIA]\r\nANT=\r\n") << 1 << "About Rotovia" << true;
    }
    void firstStartLanguage()
    {
        QFETCH(QByteArray, settingsFile);
        QFETCH(int, desktop);
        QFETCH(QString, about);
        QFETCH(bool, englishChecked);
        QTemporaryDir dir;
        RotoviaState state;
        if (!settingsFile.isEmpty()) {
            QFile f(dir.filePath("Rotovia.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(settingsFile);
            state.SettingsFileExisted = true;
        }
        if (desktop >= 0)
            state.FirstStartLanguage = desktop == 1 ? Language::French : Language::English;
        fake::Rig rig; // its fake ports and effects
        Controller c(state, {rig.io, rig.gs, rig.easy, rig.arswin}, rig.beeper, rig.boxes,
                     dir.path(), QLatin1Char('.'));
        c.startUp();
        QCOMPARE(c.Texts().aboutAction, about);
        QCOMPARE(c.EnglishChecked(), englishChecked);
        QVERIFY(rig.boxes.shown.empty());
    }

    // ---- exit ------------------------------------------------------------------------------

    void exitSequenceSerial_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("parking");
        QTest::addColumn<bool>("autoOn");
        QTest::addColumn<QStringList>("events");
        const QStringList gsBefore{"open /dev/ttyS0", "send W100<CR>"};
        QTest::newRow("GS-232 without parking")
            << 3 << 0 << false << (gsBefore + QStringList{"send S<CR>", "close"});
        QTest::newRow("GS-232 parked")
            << 3 << 4 << false
            << (gsBefore +
                QStringList{"send S<CR>", "close", "open /dev/ttyS0", "send W180<CR>", "close"});
        QTest::newRow("GS-232 parked, AUTO on: sent once")
            << 3 << 4 << true
            << (gsBefore +
                QStringList{"send S<CR>", "close", "open /dev/ttyS0", "send W180<CR>", "close"});
        QTest::newRow("GS-232, parking named for PourSat: parks through GS-232, then stops")
            << 3 << 1 << false
            << (gsBefore + QStringList{"send S<CR>", "close", "open /dev/ttyS0", "send W180<CR>",
                                       "send S<CR>", "close"});
        const QStringList ecBefore{"open /dev/ttyS0", "send AZ100.0<CR>"};
        QTest::newRow("EasyComm without parking")
            << 4 << 0 << false << (ecBefore + QStringList{"send SA<CR>", "close"});
        QTest::newRow("EasyComm parked")
            << 4 << 5 << false
            << (ecBefore + QStringList{"send SA<CR>", "close", "open /dev/ttyS0",
                                       "send AZ180.0<CR>", "close"});
        QTest::newRow("EasyComm parked on GS-232: full stop")
            << 4 << 4 << false
            << (ecBefore + QStringList{"send SA<CR>", "close", "open /dev/ttyS0",
                                       "send AZ180.0<CR>", "send SA SE<CR>", "close"});
    }
    void exitSequenceSerial()
    {
        QFETCH(int, kind);
        QFETCH(int, parking);
        QFETCH(bool, autoOn);
        QFETCH(QStringList, events);
        QTemporaryDir dir;
        fake::Rig rig(dir.path());
        ControllerSettings &s = rig.settings();
        s.CurrentInterface = InterfaceKind(kind);
        s.ComGs232 = s.ComEasyComm = 0;
        s.ParkingInterface = parking;
        s.ParkingAzimuth = 180;
        QStringList hooks;
        rig.controller.feed.closeLink = [&hooks] { hooks << "close link"; };
        rig.controller.feed.setLinkRetryEnabled = [&hooks](bool on) {
            hooks << (on ? "timer on" : "timer off");
        };
        rig.state.FeedLinkOpen = true;
        if (autoOn)
            rig.controller.autoToggled();
        rig.controller.SetEntryText("100");
        if (!autoOn)
            rig.controller.manClicked();

        rig.controller.windowClosed({1, 2, 300, 100});
        const fake::SerialPort &port = kind == 3 ? rig.gs : rig.easy;
        QCOMPARE(port.events, events);
        QVERIFY(!port.isOpen());
        QCOMPARE(hooks, (QStringList{"close link", "timer off"}));
        if (parking != 0) {
            QCOMPARE(rig.controller.azimuthEdit(), QStringLiteral("180"));
            QCOMPARE(rig.controller.azimuthDisplay(), QStringLiteral("180"));
        }
        // The settings were written, with the window's place.
        ControllerSettings back;
        QCOMPARE(LoadSettingsFile(dir.path(), back, '.').error, QString());
        QCOMPARE(back.Place, (WindowPlace{1, 2, 300, 100}));
        QCOMPARE(back.CurrentInterface, InterfaceKind(kind));
        QCOMPARE(rig.boxes.shown.size(), size_t(0));
    }

    void exitSequenceArslink_data()
    {
        QTest::addColumn<int>("parking");
        QTest::addColumn<std::vector<std::int32_t>>("posts");
        QTest::newRow("without parking: stop twice") << 0 << std::vector<std::int32_t>{-1, -1};
        QTest::newRow("parked: stop then park") << 3 << std::vector<std::int32_t>{-1, 90};
    }
    void exitSequenceArslink()
    {
        QFETCH(int, parking);
        QFETCH(std::vector<std::int32_t>, posts);
        QTemporaryDir dir;
        fake::Rig rig(dir.path());
        rig.settings().CurrentInterface = InterfaceKind::ARSLINK;
        rig.settings().ParkingInterface = parking;
        rig.settings().ParkingAzimuth = 90;
        rig.controller.windowClosed({});
        QCOMPARE(rig.arswin.posts, posts);
    }

    void exitReleasesTheParallelPort_data()
    {
        QTest::addColumn<bool>("winNT");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("released");
        QTest::newRow("PourSat LPT2") << true << 0 << 0x278;
        QTest::newRow("FODTrack LPT2") << true << 1 << 0x278;
        QTest::newRow("not NT") << false << 0 << 0;
        QTest::newRow("GS-232 chosen") << true << 3 << 0;
    }
    void exitReleasesTheParallelPort()
    {
        QFETCH(bool, winNT);
        QFETCH(int, kind);
        QFETCH(int, released);
        QTemporaryDir dir;
        fake::Rig rig(dir.path());
        rig.io.winNT = winNT;
        rig.settings().CurrentInterface = InterfaceKind(kind);
        rig.settings().LptPourSat = rig.settings().LptFodTrack = 1;
        rig.controller.windowClosed({});
        std::vector<std::pair<std::uint16_t, std::uint16_t>> expected;
        if (released)
            expected.push_back({std::uint16_t(released), std::uint16_t(released)});
        QCOMPARE(rig.io.disabled, expected);
    }

    // ---- commands as pressed ---------------------------------------------------------------

    // After a stop the same azimuth goes out again, from every source: the rotator stopped short
    // of it.
    void stopLetsTheSameAzimuthGoOutAgain()
    {
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind::Hamlib;
        QCOMPARE(rig.controller.PointFromClient(200), RprtOk);
        QCOMPARE(rig.controller.PointFromClient(200), RprtOk); // the gate: already there
        QCOMPARE(rig.hamlib.commands, (QStringList{"P 200"}));
        rig.controller.StopFromClient();
        QCOMPARE(rig.controller.PointFromClient(200), RprtOk);
        QCOMPARE(rig.hamlib.commands, (QStringList{"P 200", "S", "P 200"}));

        GsRig gs; // the window's STOP, then MAN with the entry unchanged
        gs.controller.SetEntryText("140");
        gs.controller.manClicked();
        gs.controller.stopClicked();
        gs.controller.manClicked();
        QCOMPARE(gs.sent(), (QStringList{"W140<CR>", "S<CR>", "W140<CR>"}));
    }

    // AUTO going down sends the azimuth on display; the start's "0" is nobody's azimuth.
    void autoGoingDownSendsTheDisplay()
    {
        GsRig rig;
        rig.controller.autoToggled();
        rig.controller.autoToggled();
        QVERIFY(rig.sent().isEmpty());
        rig.controller.feedReceived(162, "162"); // AUTO up: only shown
        QVERIFY(rig.sent().isEmpty());
        rig.controller.autoToggled();
        QVERIFY(rig.controller.AutoDown());
        QCOMPARE(rig.sent(), QStringList{"W162<CR>"});
        QCOMPARE(rig.controller.azimuthEdit(), QStringLiteral("162"));
        rig.controller.feedReceived(170, "170"); // and follows the feed from there
        QCOMPARE(rig.sent(), (QStringList{"W162<CR>", "W170<CR>"}));
    }

    // AUTO is kept in Rotovia.ini: AUTO=1 while down, no key while up (as before there was one).
    void autoIsRemembered()
    {
        QTemporaryDir dir;
        {
            fake::Rig rig(dir.path());
            rig.controller.autoToggled();
            rig.controller.windowClosed({});
        }
        QFile file(QDir(dir.path()).filePath(SettingsFileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\r\nAUTO=1\r\n"));
        file.close();
        {
            RotoviaState state;
            state.SettingsFileExisted = true;
            fake::Rig rig(dir.path());
            Controller c(state, {rig.io, rig.gs, rig.easy, rig.arswin}, rig.beeper, rig.boxes,
                         dir.path(), '.');
            c.startUp();
            QVERIFY(c.AutoDown());
            QVERIFY(rig.gs.events.isEmpty()); // nothing goes out at start
            c.autoToggled();
            c.windowClosed({});
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("AUTO="));
    }

    // An interface that cannot work: other programs' commands get their error code at once and
    // the status line says why, once; only what the operator pressed shows a box.
    void failingInterfaceAnswersAtOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("status");
        QTest::newRow("ARSWIN missing")
            << int(InterfaceKind::ARSLINK) << QStringLiteral("ARSWIN must be running !");
        QTest::newRow("port gone") << int(InterfaceKind::GS232)
                                   << QStringLiteral("GS-232: /dev/ttyS0 could not be opened");
        QTest::newRow("port locked")
            << int(InterfaceKind::GS232)
            << QStringLiteral("GS-232: /dev/ttyS0 is locked by another program "
                              "(/var/lock/LCK..ttyS0, process 4321)");
    }
    void failingInterfaceAnswersAtOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, status);
        fake::Rig rig;
        rig.settings().CurrentInterface = InterfaceKind(kind);
        rig.settings().ComGs232 = 0;
        rig.arswin.result = ArswinBridge::PostResult::NotRunning;
        rig.gs.refused << QStringLiteral("/dev/ttyS0");
        if (QByteArray(QTest::currentDataTag()) == "port locked") {
            rig.gs.refusal = SerialOpenError::Busy;
            rig.gs.holder = QStringLiteral("/var/lock/LCK..ttyS0, process 4321");
        }
        QSignalSpy statusSpy(&rig.controller, &Controller::statusChanged);
        for (const double az : {220.0, 221.0, 222.0}) {
            QCOMPARE(rig.controller.PointFromClient(az), RprtIo);
            QCOMPARE(
                Controller::ClientCode(rig.controller.commandAzimuth(az, CommandSource::Logger)),
                RprtIo);
        }
        QVERIFY(rig.boxes.shown.empty());
        QCOMPARE(rig.beeper.count, 0);
        QCOMPARE(rig.controller.Status(), status);
        QCOMPARE(statusSpy.count(), 1);
        rig.controller.SetEntryText("230"); // the operator's own command
        rig.controller.manClicked();
        QCOMPARE(rig.boxes.shown.size(), size_t(kind == int(InterfaceKind::ARSLINK) ? 1 : 0));
        QCOMPARE(rig.beeper.count, 1);
        // Working again: the next command clears the line.
        rig.arswin.result = ArswinBridge::PostResult::Posted;
        rig.gs.refused.clear();
        QCOMPARE(rig.controller.PointFromClient(240), RprtOk);
        QCOMPARE(rig.controller.Status(), QString());
    }
};

QTEST_GUILESS_MAIN(TestController)
#include "test_controller.moc"
