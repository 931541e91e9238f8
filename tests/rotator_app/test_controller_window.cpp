// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's main window driven as a user drives it: buttons, menus, the entry, the lamp, the
// caption, and the end of the program by Quit or by a signal.

#include "harness.h"

#include "common/settings_file.h"
#include "common/version.h"
#include "rotator/core/window_place.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLCDNumber>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <csignal>

using harness::Rig;

namespace
{

const QStringList kGs232OnCom1 = {QStringLiteral("[ROTOVIA]"), QStringLiteral("ANT=GS232"),
                                  QStringLiteral("PORT_GS232=1"),
                                  QStringLiteral("BAUD_GS232=9600")};

bool lampLit(ControllerWindow &f)
{
    return f.lampOnImage->isVisibleTo(f.lampPanel) && !f.lampOffImage->isVisibleTo(f.lampPanel);
}

bool lampDark(ControllerWindow &f)
{
    return !f.lampOnImage->isVisibleTo(f.lampPanel) && f.lampOffImage->isVisibleTo(f.lampPanel);
}

} // namespace

class TestRotoviaForm1 : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // The feed must never meet a real Kartovia of this machine.
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }

    void shouldHaveDefaultValues()
    {
        Rig r;
        r.start();
        ControllerWindow &f = r.form();
        QCOMPARE(f.windowTitle(), QStringLiteral("ROTOVIA"));
        // No settings file: the first-start place beside Kartovia's windows (judged by the
        // table of test_rotovia_window_place), not the remembered place's default.
        const rotovia::WindowPlace first = rotovia::FirstStartPlace(
            QSize(400, 127), QGuiApplication::primaryScreen()->availableGeometry());
        QCOMPARE(f.pos(), QPoint(first.Left, first.Top));
        QCOMPARE(f.size(), QSize(400, 127));
        QCOMPARE(f.minimumSize(), f.maximumSize()); // fixed size
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);

        auto *lcd = r.child<LcdText>(f, QStringLiteral("azimuthDisplay"));
        QVERIFY(lcd);
        QCOMPARE(lcd->text(), QStringLiteral("0"));
        QCOMPARE(lcd->digitCount(), 3);
        QCOMPARE(lcd->segmentStyle(), QLCDNumber::Filled);
        QCOMPARE(lcd->palette().color(QPalette::Window), QColor(Qt::black));

        auto *entry = r.child<QLineEdit>(f, QStringLiteral("azimuthEdit"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString());
        // The panel covers the entry.
        QVERIFY(f.lampPanel->geometry().contains(entry->geometry()));

        QCOMPARE(r.child<QAbstractButton>(f, QStringLiteral("manButton"))->text(),
                 QStringLiteral("MAN"));
        auto *autoButton = r.child<QToolButton>(f, QStringLiteral("autoButton"));
        QCOMPARE(autoButton->text(), QStringLiteral("AUTO"));
        QVERIFY(autoButton->isCheckable());
        QVERIFY(!autoButton->isChecked());
        QCOMPARE(r.child<QAbstractButton>(f, QStringLiteral("stopButton"))->text(),
                 QStringLiteral("STOP"));
        auto *lp = r.child<QToolButton>(f, QStringLiteral("longPathButton"));
        QCOMPARE(lp->text(), QStringLiteral("LP"));
        QVERIFY(!lp->isCheckable());
        QCOMPARE(lp->font().pixelSize(), 13);
        QVERIFY(lp->font().bold());
        QVERIFY(lampDark(f));
        QCOMPARE(f.lampOffImage->pixmap().size(), QSize(31, 31));
        QCOMPARE(f.lampOnImage->pixmap().size(), QSize(31, 31));
        QVERIFY(f.lampOffImage->pixmap().toImage() != f.lampOnImage->pixmap().toImage());
        QVERIFY(!f.windowIcon().isNull());
        QVERIFY(r.child<QAbstractButton>(f, QStringLiteral("stepUpButton")));
        QVERIFY(r.child<QAbstractButton>(f, QStringLiteral("stepDownButton")));
        auto *label = r.child<QLabel>(f, QStringLiteral("interfaceStatusLabel"));
        QCOMPARE(label->text(), QStringLiteral("commande"));
        QVERIFY(!label->isVisibleTo(&f));

        QCOMPARE(f.quitAction->text(), QStringLiteral("&Quit"));
        QCOMPARE(f.quitAction->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(f.setupAction->text(), QStringLiteral("&Init"));
        QCOMPARE(f.languageMenu->title(), QStringLiteral("&Language"));
        QCOMPARE(f.englishAction->text(), QStringLiteral("&English"));
        QCOMPARE(f.frenchAction->text(), QStringLiteral("&Français"));
        QVERIFY(f.englishAction->isChecked());
        QVERIFY(!f.frenchAction->isChecked());
        QCOMPARE(f.helpMenu->title(), QStringLiteral("?"));
        QCOMPARE(f.helpAction->text(), QStringLiteral("Help"));
        QCOMPARE(f.helpAction->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(f.aboutAction->text(), QStringLiteral("About Rotovia"));

        QVERIFY(!r.init().isVisible());
        QCOMPARE(r.init().windowTitle(), QStringLiteral("ROTOVIA"));
    }

    // The window place of the settings file moves and sizes the window; the exit writes it back.
    void windowPlaceRoundTrip()
    {
        Rig r;
        r.writeSettings({QStringLiteral("WLEFT=40"), QStringLiteral("WTOP=50"),
                         QStringLiteral("WWIDTH=420"), QStringLiteral("WHEIGHT=140")});
        r.start();
        QCOMPARE(r.form().pos(), QPoint(40, 50));
        QCOMPARE(r.form().size(), QSize(420, 140));
        r.form().move(60, 70);
        r.form().close();
        const QString ini = r.readSettings();
        QVERIFY2(
            ini.contains(QStringLiteral("WLEFT=60\r\nWTOP=70\r\nWWIDTH=420\r\nWHEIGHT=140\r\n")),
            qPrintable(ini));
    }

    // A place beyond the screen (a hand-edited or foreign file) is brought onto its available
    // area, and that is what the exit writes back.
    void windowPlaceKeptOnTheScreen_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("huge size")
            << QStringList{"WLEFT=10", "WTOP=10", "WWIDTH=100000", "WHEIGHT=100000"};
        QTest::newRow("far away") << QStringList{"WLEFT=-40000", "WTOP=90000", "WWIDTH=420",
                                                 "WHEIGHT=140"};
        QTest::newRow("largest integers") << QStringList{"WLEFT=2147483647", "WTOP=2147483647",
                                                         "WWIDTH=2147483647", "WHEIGHT=2147483647"};
    }
    void windowPlaceKeptOnTheScreen()
    {
        QFETCH(QStringList, lines);
        Rig r;
        r.writeSettings(lines);
        r.start();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(area.contains(QRect(r.form().pos(), r.form().size())),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(r.form().x())
                                .arg(r.form().y())
                                .arg(r.form().width())
                                .arg(r.form().height())));
        const QPoint pos = r.form().pos();
        const QSize size = r.form().size();
        r.form().close();
        const QString ini = r.readSettings();
        QVERIFY2(ini.contains(QStringLiteral("WLEFT=%1\r\nWTOP=%2\r\nWWIDTH=%3\r\nWHEIGHT=%4\r\n")
                                  .arg(pos.x())
                                  .arg(pos.y())
                                  .arg(size.width())
                                  .arg(size.height())),
                 qPrintable(ini));
    }

    void autoSendsEveryEntryChange()
    {
        Rig r;
        r.writeSettings(kGs232OnCom1);
        r.start();
        ControllerWindow &f = r.form();

        // AUTO up: the feed's azimuth is shown and waits for MAN.
        r.feed(QStringLiteral("47"));
        QCOMPARE(f.azimuthDisplay->text(), QStringLiteral("47"));
        QCOMPARE(f.azimuthEdit->text(), QStringLiteral("47"));
        QCOMPARE(r.gs.wire, QByteArray());
        r.click(f, QStringLiteral("manButton"));
        QCOMPARE(r.gs.wire, QByteArray("W047\r"));

        r.click(f, QStringLiteral("autoButton"));
        QVERIFY(f.autoButton->isChecked());
        QCOMPARE(r.gs.wire, QByteArray("W047\r")); // AUTO sends nothing by itself
        r.feed(QStringLiteral("123"));
        QCOMPARE(r.gs.wire, QByteArray("W047\rW123\r"));
        r.feed(QStringLiteral("123")); // the same text again is no change
        QCOMPARE(r.gs.wire, QByteArray("W047\rW123\r"));

        // Typed into the entry: sent at once, the display keeps its value.
        f.azimuthEdit->selectAll();
        QTest::keyClicks(f.azimuthEdit, QStringLiteral("200"));
        QCOMPARE(r.gs.wire, QByteArray("W047\rW123\rW002\rW020\rW200\r"));
        QCOMPARE(f.azimuthDisplay->text(), QStringLiteral("123"));
        QVERIFY(f.autoButton->isChecked());

        // Letters: the entry is emptied with one beep, nothing sent.
        const int beeps = r.beeper.count;
        f.azimuthEdit->selectAll();
        QTest::keyClicks(f.azimuthEdit, QStringLiteral("x"));
        QCOMPARE(f.azimuthEdit->text(), QString());
        QCOMPARE(r.beeper.count, beeps + 1);
        QCOMPARE(r.gs.wire, QByteArray("W047\rW123\rW002\rW020\rW200\r"));
    }

    void noInterfaceOnlyBeeps()
    {
        Rig r;
        r.start();
        r.feed(QStringLiteral("90"));
        r.click(r.form(), QStringLiteral("manButton"));
        QCOMPARE(r.beeper.count, 1);
        QVERIFY(lampDark(r.form()));
        QVERIFY(r.log.isEmpty());
        QCOMPARE(r.form().windowTitle(), QStringLiteral("ROTOVIA"));
    }

    void pointingButtons_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LP 0") << "0"
                              << "longPathButton"
                              << "180";
        QTest::newRow("LP 179") << "179"
                                << "longPathButton"
                                << "359";
        QTest::newRow("LP 180") << "180"
                                << "longPathButton"
                                << "0";
        QTest::newRow("LP 359") << "359"
                                << "longPathButton"
                                << "179";
        QTest::newRow("up 358") << "358"
                                << "stepUpButton"
                                << "359";
        QTest::newRow("up 359 stays") << "359"
                                      << "stepUpButton"
                                      << "359";
        QTest::newRow("down 5") << "5"
                                << "stepDownButton"
                                << "4";
        QTest::newRow("down 0 stays") << "0"
                                      << "stepDownButton"
                                      << "0";
    }

    // LP and the arrows write the display and then the entry; with AUTO down the entry is sent.
    void pointingButtons()
    {
        QFETCH(QString, display);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        Rig r;
        r.writeSettings(kGs232OnCom1 + QStringList{QStringLiteral("STEP_GS232=0")});
        r.start();
        ControllerWindow &f = r.form();
        r.feed(display);
        r.click(f, QStringLiteral("autoButton"));
        // AUTO going down sent the azimuth on display; the button's command is what follows.
        QCOMPARE(r.gs.wire, "W" + display.rightJustified(3, QLatin1Char('0')).toLatin1() + "\r");
        r.gs.wire.clear();
        r.click(f, button);
        QCOMPARE(f.azimuthDisplay->text(), expected);
        QCOMPARE(f.azimuthEdit->text(), expected);
        // A changed entry goes out at once; an unchanged one sends nothing.
        const QByteArray sent =
            expected == display
                ? QByteArray()
                : "W" + expected.rightJustified(3, QLatin1Char('0')).toLatin1() + "\r";
        QCOMPARE(r.gs.wire, sent);
        QCOMPARE(r.beeper.count, 0);
    }

    void stopReleasesAutoAndStops()
    {
        Rig r;
        r.writeSettings(kGs232OnCom1);
        r.start();
        ControllerWindow &f = r.form();
        r.arswin.result = rotovia::ArswinBridge::PostResult::Posted;
        r.click(f, QStringLiteral("autoButton"));
        r.feed(QStringLiteral("100"));
        QVERIFY(lampLit(f));
        r.log.clear();
        r.click(f, QStringLiteral("stopButton"));
        QVERIFY(!f.autoButton->isChecked());
        QVERIFY(lampDark(f));
        QCOMPARE(r.log, QStringList({"arswin -1", "gs send S<CR>", "gs close"}));
        // AUTO is off: the next azimuth is only shown.
        r.feed(QStringLiteral("150"));
        QCOMPARE(f.azimuthDisplay->text(), QStringLiteral("150"));
        QCOMPARE(r.log.size(), 3);
    }

    // The lamp blinks every 300 ms from the first command and goes dark 3.6 s later.
    void lampBlinksThenGoesDark()
    {
        Rig r;
        r.writeSettings(kGs232OnCom1);
        r.start();
        ControllerWindow &f = r.form();
        r.feed(QStringLiteral("10"));
        r.click(f, QStringLiteral("manButton"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(lampLit(f));
        QTRY_VERIFY_WITH_TIMEOUT(lampDark(f), 1000); // first blink
        QTRY_VERIFY_WITH_TIMEOUT(lampLit(f), 1000);  // and back
        r.feed(QStringLiteral("20"));
        r.click(f, QStringLiteral("manButton"));
        // The second command does not prolong the indication: it still ends 3.6 s after the first.
        QVERIFY(r.model().indicationTimer().remainingTime() <= 3600 - clock.elapsed() + 20);
        QTRY_VERIFY_WITH_TIMEOUT(!r.model().indicationTimer().isActive(), 5000);
        QVERIFY(lampDark(f));
        QVERIFY(!r.model().blinkTimer().isActive());
        QVERIFY2(clock.elapsed() >= 3500, qPrintable(QString::number(clock.elapsed())));
    }

    void languageTexts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("helpPage");
        QTest::addColumn<QString>("writeError");
        QTest::newRow("French") << "frenchAction"
                                << "&Quitter"
                                << "&Langue"
                                << "A &propos de Rotovia"
                                << "&Aide"
                                << "Rotovia_FR.html"
                                << "Ne peut créer Rotovia.ini";
        QTest::newRow("English") << "englishAction"
                                 << "&Quit"
                                 << "&Language"
                                 << "&About Rotovia"
                                 << "&Help"
                                 << "Rotovia_EN.html"
                                 << "Can't create Rotovia.ini";
    }

    void languageTexts()
    {
        QFETCH(QString, item);
        QFETCH(QString, quit);
        QFETCH(QString, language);
        QFETCH(QString, about);
        QFETCH(QString, help);
        QFETCH(QString, helpPage);
        QFETCH(QString, writeError);
        Rig r;
        for (const char *page : {"Rotovia_EN.html", "Rotovia_FR.html"}) {
            QFile f(r.programDir() + QLatin1Char('/') + QLatin1String(page));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A settings directory that cannot be made, whatever the user's rights: its parent is a
        // file.
        {
            QFile blocker(r.tmp.path() + QStringLiteral("/blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        r.start(r.tmp.path() + QStringLiteral("/blocker/settings"));
        // The folder that cannot be written is told once at start, with its path.
        QCOMPARE(r.boxes.shown.size(), size_t(1));
        QCOMPARE(r.boxes.shown[0].kind, kv::BoxKind::Warning);
        QVERIFY2(r.boxes.shown[0].text.contains(r.tmp.path() + QStringLiteral("/blocker/settings")),
                 qPrintable(r.boxes.shown[0].text));
        r.boxes.shown.clear();
        ControllerWindow &f = r.form();
        f.frenchAction->trigger(); // from the start texts, so English is applied as a click too
        f.findChild<QAction *>(item)->trigger();
        QCOMPARE(f.quitAction->text(), quit);
        QCOMPARE(f.languageMenu->title(), language);
        QCOMPARE(f.aboutAction->text(), about);
        QCOMPARE(f.helpAction->text(), help);
        QCOMPARE(f.englishAction->isChecked(), item == QLatin1String("englishAction"));
        QCOMPARE(f.frenchAction->isChecked(), item == QLatin1String("frenchAction"));
        // Texts that never change.
        QCOMPARE(f.setupAction->text(), QStringLiteral("&Init"));
        QCOMPARE(f.helpMenu->title(), QStringLiteral("?"));
        QCOMPARE(f.manButton->text(), QStringLiteral("MAN"));

        f.helpAction->trigger();
        QCOMPARE(r.openedUrls.size(), 1);
        QCOMPARE(QFileInfo(r.openedUrls.first().toLocalFile()).fileName(), helpPage);

        f.aboutAction->trigger();
        QCOMPARE(r.boxes.shown.size(), size_t(1));
        QCOMPARE(r.boxes.shown[0].kind, kv::BoxKind::Information);
        QVERIFY(r.boxes.shown[0].text.contains(
            QStringLiteral("ROTOVIA  version %1\n").arg(QLatin1String(kv::kVersion))));
        QVERIFY(r.boxes.shown[0].text.contains(QStringLiteral("Kartovia")));

        // The settings write error comes in the chosen language; closing goes on regardless.
        f.close();
        QCOMPARE(r.finished, 1);
        QCOMPARE(r.boxes.shown.size(), size_t(2));
        QCOMPARE(r.boxes.shown[1].kind, kv::BoxKind::Error);
        QCOMPARE(r.boxes.shown[1].text, writeError);
    }

    void languageIsRememberedAndApplied()
    {
        Rig r;
        r.writeSettings({QStringLiteral("LANGUAGE=FRENCH")});
        r.start();
        QVERIFY(r.form().frenchAction->isChecked());
        QCOMPARE(r.form().quitAction->text(), QStringLiteral("&Quitter"));
        r.form().close();
        QVERIFY(r.readSettings().contains(QStringLiteral("LANGUAGE=FRENCH\r\n")));
    }

    void missingHelpPageSaysSo()
    {
        Rig r; // no pages beside the program
        r.start();
        r.form().helpAction->trigger();
        QVERIFY(r.openedUrls.isEmpty());
        QCOMPARE(r.boxes.shown.size(), size_t(1));
        QCOMPARE(r.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY(r.boxes.shown[0].text.contains(QStringLiteral("Rotovia_EN.html")));
    }

    // Init stops the rotator and shows the setup window without modality.
    void initMenuStopsAndShowsSetup()
    {
        Rig r;
        r.writeSettings(kGs232OnCom1);
        r.start();
        r.feed(QStringLiteral("30"));
        r.click(r.form(), QStringLiteral("manButton"));
        r.log.clear();
        r.form().setupAction->trigger();
        // The stop, then the setup window's first showing probes the chosen COM port.
        QCOMPARE(r.log,
                 QStringList({"gs send S<CR>", "gs close", "gs open /dev/ttyS0", "gs close"}));
        QVERIFY(lampDark(r.form()));
        QVERIFY(r.init().isVisible());
        QVERIFY(!r.init().isModal());
        QCOMPARE(r.state.LastSentAzimuth, -10.0L);
        r.init().close();
    }

    // The setup window chooses GS-232 on COM2 at 9600 with parking at 180; back in the main
    // window the caption tells.
    void captionAfterSetup()
    {
        Rig r;
        r.start();
        ControllerWindow &f = r.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.setupAction->trigger();
        SetupWindow &s = r.init();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        r.click(s, QStringLiteral("interfaceGroup3"));
        r.click(s, QStringLiteral("comGroupGs2321"));
        auto *baud = r.child<QComboBox>(s, QStringLiteral("baudComboGs232"));
        baud->setFocus();
        while (baud->currentText() != QLatin1String("9600")) {
            const int before = baud->currentIndex();
            QTest::keyClick(baud, baud->currentIndex() < 6 ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(baud->currentIndex() != before);
        }
        auto *test = r.child<QSpinBox>(s, QStringLiteral("SpinEditTestGs232"));
        test->selectAll();
        QTest::keyClicks(test, QStringLiteral("180"));
        r.click(s, QStringLiteral("parkingCheckGs232"));
        s.close();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTRY_COMPARE(f.windowTitle(),
                     QStringLiteral("ROTOVIA - GS232 / COM2 / 9600 / Parking=180°"));
        QCOMPARE(r.gs.device(), QStringLiteral("/dev/ttyS1"));
        QCOMPARE(r.gs.speedCode(), 6);
    }

    void exitSequence_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("GS-232, no parking")
            << kGs232OnCom1 << QStringList{"arswin -1", "gs send S<CR>", "gs close"};
        QTest::newRow("GS-232, parking at 180")
            << kGs232OnCom1 + QStringList{"PARKING=GS232", "AZIMUT_PARKING=180"}
            << QStringList{"arswin -1",          "gs send S<CR>",    "gs close",
                           "gs open /dev/ttyS0", "gs send W180<CR>", "gs close"};
        QTest::newRow("EasyComm, parking for another interface")
            << QStringList{"ANT=EASYCOMM", "PORT_EASYCOMM=1", "PARKING=GS232", "AZIMUT_PARKING=90"}
            << QStringList{"arswin -1",
                           "easy send SA<CR>",
                           "easy close",
                           "easy open /dev/ttyS0",
                           "easy send AZ090.0<CR>",
                           "easy send SA SE<CR>",
                           "easy close"};
        QTest::newRow("PourSat on LPT1, parking at 0")
            << QStringList{"ANT=POURSAT", "LPT_POURSAT=1", "PARKING=POURSAT", "AZIMUT_PARKING=0"}
            << QStringList{"arswin -1",     "io out 37a 0",  "io out 37a 8", "io out 378 0",
                           "io out 37a 10", "io out 37a 1",  "io out 378 1", "io out 37a 3",
                           "io out 37a 0",  "io disable 378"};
        QTest::newRow("ARSLINK, no parking")
            << QStringList{"ANT=ARSLINK"} << QStringList{"arswin -1", "arswin -1"};
    }

    // Quit: stop, park, release the port, closing command, then the settings file is written.
    void exitSequence()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, expected);
        Rig r;
        r.io.winNT = true; // port access is withdrawn only where the layer asks for it
        r.arswin.result = rotovia::ArswinBridge::PostResult::Posted;
        r.writeSettings(settings);
        r.start();
        ControllerWindow &f = r.form();
        if (r.state.Settings.CurrentInterface == rotovia::InterfaceKind::GS232 ||
            r.state.Settings.CurrentInterface == rotovia::InterfaceKind::EasyComm) {
            r.feed(QStringLiteral("45")); // a command leaves the port open
            r.click(f, QStringLiteral("manButton"));
        }
        r.log.clear();
        QFile::remove(r.settingsFile());
        f.quitAction->trigger();
        QCOMPARE(r.log, expected);
        QVERIFY(f.ExitSequenceDone());
        QVERIFY(!f.isVisible());
        QVERIFY(!r.program->Feed().isLinkRetryActive());
        QCOMPARE(r.finished, 1);
        QVERIFY(QFileInfo::exists(r.settingsFile()));
        QVERIFY(r.readSettings().startsWith(QStringLiteral("[ROTOVIA]\r\n")));
    }

    void quitKeyAndRepeatedClose()
    {
        Rig r;
        r.start();
        r.form().show();
        QVERIFY(QTest::qWaitForWindowActive(&r.form()));
        QTest::keyClick(&r.form(), Qt::Key_F4); // Quit
        QVERIFY(r.form().ExitSequenceDone());
        QCOMPARE(r.finished, 1);
        QVERIFY(QFileInfo::exists(r.settingsFile()));
        // A further close is accepted too, and does not run the sequence again.
        QFile::remove(r.settingsFile());
        QCloseEvent e;
        QCoreApplication::sendEvent(&r.form(), &e);
        QVERIFY(e.isAccepted());
        QVERIFY(!QFileInfo::exists(r.settingsFile()));
    }

    void terminationSignal_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }

    // A logout or Ctrl+C runs the same exit sequence: the antenna is parked and the settings
    // written where KV_SETTINGS_DIR says.
    void terminationSignal()
    {
        QFETCH(int, sig);
        Rig r;
        QTemporaryDir settingsDir;
        qputenv("KV_SETTINGS_DIR", settingsDir.path().toLocal8Bit());
        const QString dir = kv::settingsDirectory(r.programDir(), QStringLiteral("rotovia"));
        qunsetenv("KV_SETTINGS_DIR");
        QCOMPARE(dir, settingsDir.path());
        r.start(dir);
        // The classic bytes, as a settings file without VARIANT_GS232 has them.
        r.state.Settings.Gs232Variant = rotovia::SerialVariant::Classic;
        r.state.Settings.CurrentInterface = rotovia::InterfaceKind::GS232;
        r.state.Settings.ComGs232 = 1;
        r.state.Settings.ParkingInterface = 4;
        r.state.Settings.ParkingAzimuth = 270;
        r.form().show();

        QVERIFY(std::raise(sig) == 0);
        QTRY_COMPARE(r.finished, 1);
        QVERIFY(r.form().ExitSequenceDone());
        QCOMPARE(r.gs.wire, QByteArray("W270\r"));
        QFile f(settingsDir.path() + QStringLiteral("/Rotovia.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ini = f.readAll();
        QVERIFY(ini.contains("ANT=GS232\r\n"));
        QVERIFY(ini.contains("PARKING=GS232\r\n"));
    }

    void programEndsOnSigterm_data()
    {
        QTest::addColumn<QByteArray>("extraLines");
        QTest::newRow("running") << QByteArray();
        // The start-up error box is open, waiting for OK, when the signal comes.
        QTest::newRow("start-up error box open") << QByteArray("CALAZ_POURSAT=1,2.3\r\n");
    }

    // The program itself: started as a user starts it, ended by the desktop's SIGTERM, it writes
    // its settings and exits normally.
    void programEndsOnSigterm()
    {
        QFETCH(QByteArray, extraLines);
        const QString bin = qEnvironmentVariable("KV_BIN_DIR") + QStringLiteral("/Rotovia");
        if (!QFileInfo(bin).isExecutable())
            QSKIP("the Rotovia program is not built");
        QTemporaryDir dir;
        // A copy of the program alone in its directory, so that it finds no Kartovia to start.
        const QString copy = dir.path() + QStringLiteral("/Rotovia");
        QVERIFY(QFile::copy(bin, copy));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_SETTINGS_DIR"), dir.path());
        env.insert(QStringLiteral("ROTOVIA_PARPORT_SIM"), dir.path() + QStringLiteral("/lpt.log"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PATH"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        p.setProcessEnvironment(env);
        {
            QFile ini(dir.path() + QStringLiteral("/Rotovia.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("ANT=POURSAT\r\nLPT_POURSAT=1\r\nPARKING=POURSAT\r\nAZIMUT_PARKING=90\r\n" +
                      extraLines);
        }
        p.start(copy, {});
        QVERIFY(p.waitForStarted());
        QTest::qWait(1500); // up and running its loop
        QCOMPARE(p.state(), QProcess::Running);
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QFile ini(dir.path() + QStringLiteral("/Rotovia.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("PARKING=POURSAT\r\n"));
        // Parked at 90: PourSat's value round(90 * 0.5138901) = 46 reached the simulated port.
        QFile lpt(dir.path() + QStringLiteral("/lpt.log"));
        QVERIFY(lpt.open(QIODevice::ReadOnly));
        QVERIFY(lpt.readAll().contains("378 46\n"));
    }

  private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestRotoviaForm1)
#include "test_controller_window.moc"
