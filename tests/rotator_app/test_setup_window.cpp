// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's setup window driven as a user drives it: the interface choice, ports, calibration,
// the test button, parking and what closing the window does.

#include "harness.h"
#include "rotator/app/radio_group.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using harness::Rig;

namespace
{

// Opens the setup window from the Init menu, as the user does.
SetupWindow &openSetup(Rig &r)
{
    r.form().setupAction->trigger();
    return r.init();
}

void setTestAzimuth(Rig &r, const QString &suffix, int value)
{
    auto *spin = r.child<QSpinBox>(r.init(), QStringLiteral("SpinEditTest") + suffix);
    QVERIFY(spin);
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QCOMPARE(spin->value(), value);
}

} // namespace

class TestRotoviaFormInit : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }

    void shouldHaveDefaultValues()
    {
        Rig r;
        r.start();
        SetupWindow &s = openSetup(r);
        QCOMPARE(s.windowTitle(), QStringLiteral("ROTOVIA"));
        QVERIFY(s.width() >= 442 && s.height() >= 263);
        QCOMPARE(s.interfaceGroup->title(), QStringLiteral("INTERFACE"));
        QStringList items;
        for (int i = 0; i < s.interfaceGroup->count(); ++i)
            items << s.interfaceGroup->item(i)->text();
        QCOMPARE(items,
                 QStringList({"PourSat", "FODTrack", "ARSLINK", "GS232", "EasyComm", "Hamlib"}));
        QCOMPARE(s.interfaceGroup->itemIndex(), -1);

        QStringList tabs;
        for (int i = 0; i < s.interfaceTabs->count(); ++i)
            tabs << s.interfaceTabs->tabText(i);
        QCOMPARE(tabs,
                 QStringList({"PourSat", "FODTrack", "ARSLINK", "GS-232", "EasyComm", "Hamlib"}));

        const SetupWindow::TabSheet &pour = s.Sheet(0);
        QCOMPARE(pour.port->title(), QStringLiteral("LPT port"));
        QCOMPARE(pour.port->item(0)->text(), QStringLiteral("LPT1 [378h]"));
        QCOMPARE(pour.port->item(1)->text(), QStringLiteral("LPT2 [278h]"));
        QCOMPARE(pour.port->item(2)->text(), QStringLiteral("LPT3 [000h]"));
        QCOMPARE(pour.stop->itemIndex(), 0);
        QCOMPARE(pour.minDelta->value(), 1);
        QCOMPARE(pour.minDelta->maximum(), 5);
        QCOMPARE(pour.calAz->text(), QStringLiteral("0.5138901"));
        QCOMPARE(pour.zero->text(), QStringLiteral("0"));
        QCOMPARE(s.Sheet(1).calAz->text(), QStringLiteral("0.711"));
        QCOMPARE(pour.testAzimuth->maximum(), 450);
        QCOMPARE(pour.testAzimuth->singleStep(), 5);
        QCOMPARE(pour.go->text(), QStringLiteral("GO"));
        QCOMPARE(pour.parking->text(), QStringLiteral("use for parking"));
        QVERIFY(!pour.parking->isChecked());

        const SetupWindow::TabSheet &gs = s.Sheet(3);
        QCOMPARE(gs.port->title(), QStringLiteral("COM Port"));
        QCOMPARE(gs.port->item(3)->text(), QStringLiteral("COM4"));
        QCOMPARE(gs.baud->count(), 9);
        QCOMPARE(gs.baud->itemText(8), QStringLiteral("19200"));
        QCOMPARE(gs.baud->currentText(), QStringLiteral("4800"));
        QCOMPARE(gs.device->currentText(), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(gs.device->itemText(0), QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(!s.Sheet(2).port);
        QCOMPARE(s.Sheet(2).caution->text(), QStringLiteral("CAUTION : ARSWIN must be running"));
        QCOMPARE(s.Sheet(5).host->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(s.Sheet(5).hamlibPort->value(), 4533);
        r.init().close();
    }

    // The Hamlib tab edits rotctld's address; a blank host keeps the one before.
    void hamlibTab()
    {
        Rig r;
        r.start();
        SetupWindow &s = openSetup(r);
        const SetupWindow::TabSheet &hamlib = s.Sheet(5);
        rotovia::ControllerSettings &settings = r.program->Model().Settings();
        hamlib.host->setText(QStringLiteral(" shack-pi "));
        emit hamlib.host->editingFinished();
        QCOMPARE(settings.HamlibHost, QStringLiteral("shack-pi"));
        hamlib.host->clear();
        emit hamlib.host->editingFinished();
        QCOMPARE(settings.HamlibHost, QStringLiteral("shack-pi"));
        QCOMPARE(hamlib.host->text(), QStringLiteral("shack-pi"));
        hamlib.hamlibPort->setValue(4599);
        QCOMPARE(settings.HamlibPort, 4599);
        s.interfaceGroup->item(5)->click();
        QCOMPARE(settings.CurrentInterface, rotovia::InterfaceKind::Hamlib);
        QCOMPARE(s.interfaceTabs->currentIndex(), 5);
        r.init().close();
    }

    // Nothing of any tab is cut off: every control lies inside its tab.
    void controlsFitTheirTabs()
    {
        Rig r;
        r.start();
        SetupWindow &s = openSetup(r);
        for (int tab = 0; tab < s.interfaceTabs->count(); ++tab) {
            s.interfaceTabs->setCurrentIndex(tab);
            QWidget *page = s.interfaceTabs->widget(tab);
            const auto widgets = page->findChildren<QWidget *>();
            for (QWidget *w : widgets) {
                if (!w->isVisibleTo(page) || w->parentWidget() != page)
                    continue;
                QVERIFY2(page->rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("%1 on tab %2").arg(w->objectName()).arg(tab)));
                QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
            }
        }
        QVERIFY(s.interfaceTabs->tabBar()->width() >=
                s.interfaceTabs->tabBar()->sizeHint().width());
        r.init().close();
    }

    void absentLptBeepsAndClears()
    {
        Rig r;
        r.io.addresses = {0x378, 0, 0};
        r.start();
        SetupWindow &s = openSetup(r);
        QCOMPARE(s.Sheet(0).port->item(1)->text(), QStringLiteral("LPT2 [000h]"));
        r.click(s, QStringLiteral("lptGroupPourSat1"));
        QCOMPARE(r.beeper.count, 1);
        QCOMPARE(s.Sheet(0).port->itemIndex(), -1);
        QVERIFY(!s.Sheet(0).port->item(1)->isChecked());
        QCOMPARE(r.state.Settings.LptPourSat, -1);
        r.click(s, QStringLiteral("lptGroupPourSat0"));
        QCOMPARE(r.beeper.count, 1);
        QCOMPARE(r.state.Settings.LptPourSat, 0);
        r.init().close();
    }

    void zeroOutsideRangeIsRefused()
    {
        Rig r;
        r.start();
        SetupWindow &s = openSetup(r);
        QLineEdit *zero = s.Sheet(1).zero;
        zero->selectAll();
        QTest::keyClicks(zero, QStringLiteral("9"));
        QCOMPARE(r.state.Settings.ZeroFodTrack, 9.0L);
        QTest::keyClicks(zero, QStringLiteral("5"));
        QCOMPARE(r.beeper.count, 1);
        QCOMPARE(zero->text(), QString());
        QCOMPARE(r.state.Settings.ZeroFodTrack, 0.0L);
        // A calibration that is not a number reads as 0, without a beep.
        QLineEdit *cal = s.Sheet(1).calAz;
        cal->selectAll();
        QTest::keyClicks(cal, QStringLiteral("0,7"));
        QCOMPARE(r.state.Settings.CalAzFodTrack, 0.0L);
        QCOMPARE(r.beeper.count, 1);
        r.init().close();
    }

    void goOnAnotherTabBeeps()
    {
        Rig r;
        r.start();
        SetupWindow &s = openSetup(r);
        r.click(s, QStringLiteral("interfaceGroup0")); // PourSat
        s.interfaceTabs->setCurrentIndex(3);
        setTestAzimuth(r, QStringLiteral("Gs232"), 90);
        r.click(s, QStringLiteral("goButtonGs232"));
        QCOMPARE(r.beeper.count, 1);
        QVERIFY(r.log.isEmpty());
        // The parking box of that tab will not stay ticked either.
        r.click(s, QStringLiteral("parkingCheckGs232"));
        QCOMPARE(r.beeper.count, 2);
        QVERIFY(!s.Sheet(3).parking->isChecked());
        r.init().close();
        QCOMPARE(r.state.Settings.ParkingInterface, 0);
    }

    // GO sends the test azimuth even when it was the last one sent; closing stops the rotator.
    void goSendsThenCloseStops()
    {
        Rig r;
        r.start();
        r.state.Settings.Gs232Variant = rotovia::SerialVariant::Classic; // no VARIANT_GS232
        SetupWindow &s = openSetup(r);
        r.click(s, QStringLiteral("interfaceGroup3"));
        QCOMPARE(s.interfaceTabs->currentIndex(), 3);
        r.click(s, QStringLiteral("comGroupGs2320"));
        QCOMPARE(r.state.Settings.ComGs232, 0);
        QCOMPARE(r.log, QStringList({"gs open /dev/ttyS0", "gs close"})); // the probe
        r.log.clear();
        setTestAzimuth(r, QStringLiteral("Gs232"), 180);
        r.click(s, QStringLiteral("goButtonGs232"));
        QCOMPARE(r.log, QStringList({"gs open /dev/ttyS0", "gs send W180<CR>"}));
        QCOMPARE(r.form().azimuthDisplay->text(), QStringLiteral("180"));
        // The same test again changes nothing in the entry, so nothing goes out ...
        r.click(s, QStringLiteral("goButtonGs232"));
        QCOMPARE(r.log.count(QStringLiteral("gs send W180<CR>")), 1);
        // ... and the test stays pending: the next azimuth of the feed goes out although AUTO
        // is up. Then GO sends 180 again past the gate.
        r.feed(QStringLiteral("90"));
        QCOMPARE(r.log.last(), QStringLiteral("gs send W090<CR>"));
        r.click(s, QStringLiteral("goButtonGs232"));
        QCOMPARE(r.log.last(), QStringLiteral("gs send W180<CR>"));
        QCOMPARE(r.log.count(QStringLiteral("gs send W180<CR>")), 2);
        r.log.clear();
        s.close();
        QCOMPARE(r.log, QStringList({"gs send S<CR>", "gs close"}));
        QVERIFY(!s.isVisible());
        QVERIFY(r.program->Feed().isLinkRetryActive());
    }

    void parkingIsDecidedAtClose_data()
    {
        QTest::addColumn<bool>("untickBeforeClose");
        QTest::addColumn<int>("parking");
        QTest::newRow("ticked") << false << 4;
        QTest::newRow("ticked then unticked") << true << 0;
    }

    void parkingIsDecidedAtClose()
    {
        QFETCH(bool, untickBeforeClose);
        QFETCH(int, parking);
        Rig r;
        r.start();
        SetupWindow &s = openSetup(r);
        r.click(s, QStringLiteral("interfaceGroup3"));
        setTestAzimuth(r, QStringLiteral("Gs232"), 90);
        r.click(s, QStringLiteral("parkingCheckGs232"));
        QVERIFY(s.Sheet(3).parking->isChecked());
        if (untickBeforeClose)
            r.click(s, QStringLiteral("parkingCheckGs232"));
        s.close();
        QCOMPARE(r.state.Settings.ParkingInterface, parking);
        if (parking)
            QCOMPARE(r.state.Settings.ParkingAzimuth, 90.0L);

        // Shown again, the window shows the parking choice.
        openSetup(r);
        QCOMPARE(s.Sheet(3).parking->isChecked(), parking != 0);
        s.close();
    }

    // The parking azimuth comes back into its test field when Rotovia opens the window, not when
    // the desktop hands focus back to it after another program.
    void parkingComesBackOnOpeningOnly()
    {
        Rig r;
        r.start();
        r.state.Settings.CurrentInterface = rotovia::InterfaceKind::GS232;
        r.state.Settings.ParkingInterface = 4;
        r.state.Settings.ParkingAzimuth = 90;
        SetupWindow &s = openSetup(r);
        QCOMPARE(s.Sheet(3).testAzimuth->value(), 90);
        QVERIFY(s.Sheet(3).parking->isChecked());
        setTestAzimuth(r, QStringLiteral("Gs232"), 180);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&s, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&s, &activate);
        QCOMPARE(s.Sheet(3).testAzimuth->value(), 180);
        // Init again while the window is open: the parking choice is shown again.
        openSetup(r);
        QCOMPARE(s.Sheet(3).testAzimuth->value(), 90);
        s.close();
    }

    // The device of a COM port: picked from the detected ports or typed; a device that does not
    // open beeps and leaves no port chosen.
    void comDeviceChoice()
    {
        Rig r;
        r.gs.refused.insert(QStringLiteral("/dev/ttyS1"));
        r.start();
        SetupWindow &s = openSetup(r);
        r.click(s, QStringLiteral("interfaceGroup3"));
        const SetupWindow::TabSheet &gs = s.Sheet(3);

        r.click(s, QStringLiteral("comGroupGs2321"));
        QCOMPARE(r.beeper.count, 1);
        QCOMPARE(gs.port->itemIndex(), -1);
        QCOMPARE(r.state.Settings.ComGs232, -1);
        QCOMPARE(gs.deviceLabel->text(), QStringLiteral("COM2 device"));
        QCOMPARE(gs.device->currentText(), QStringLiteral("/dev/ttyS1"));

        // Picking the USB adapter for COM2 tries it at once.
        gs.device->setFocus();
        QTest::keyClick(gs.device, Qt::Key_Down);
        QCOMPARE(r.state.Settings.ComDevice[1], QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(r.state.Settings.ComGs232, 1);
        QCOMPARE(gs.port->itemIndex(), 1);
        QVERIFY(r.log.contains(QStringLiteral("gs open /dev/ttyUSB0")));

        // A typed path counts when the typing ends.
        gs.device->lineEdit()->selectAll();
        QTest::keyClicks(gs.device->lineEdit(), QStringLiteral("/dev/serial/by-id/usb-rotor"));
        QTest::keyClick(gs.device->lineEdit(), Qt::Key_Return);
        QCOMPARE(r.state.Settings.ComDevice[1], QStringLiteral("/dev/serial/by-id/usb-rotor"));
        QVERIFY(r.log.contains(QStringLiteral("gs open /dev/serial/by-id/usb-rotor")));
        s.close();

        // It is kept in the settings file.
        r.form().close();
        QVERIFY(r.readSettings().contains(QStringLiteral("COM2=/dev/serial/by-id/usb-rotor\r\n")));
    }

    // Closing with EasyComm after a test stops it with "SA"; the PourSat test grants port access
    // where the layer needs it and closing withdraws it.
    void closeReleasesWhatTheTestsTook()
    {
        Rig r;
        r.io.winNT = true;
        r.start();
        r.state.Settings.EasyCommVariant = rotovia::SerialVariant::Classic; // no VARIANT_EASYCOMM
        SetupWindow &s = openSetup(r);
        r.click(s, QStringLiteral("interfaceGroup0"));
        r.click(s, QStringLiteral("lptGroupPourSat1"));
        setTestAzimuth(r, QStringLiteral("PourSat"), 90);
        r.click(s, QStringLiteral("goButtonPourSat"));
        QCOMPARE(r.log.first(), QStringLiteral("io enable 278"));
        QVERIFY(r.log.contains(QStringLiteral("io out 278 46")));

        r.click(s, QStringLiteral("interfaceGroup4"));
        r.click(s, QStringLiteral("comGroupEasyComm0"));
        setTestAzimuth(r, QStringLiteral("EasyComm"), 45);
        r.click(s, QStringLiteral("goButtonEasyComm"));
        QCOMPARE(r.log.last(), QStringLiteral("easy send AZ045.0<CR>"));
        r.log.clear();
        s.close();
        QCOMPARE(r.log, QStringList({"io disable 278", "easy send SA<CR>", "easy close"}));
    }

    // A baud rate the window does not list leaves no selection, and no speed is applied later.
    void unlistedBaudRate()
    {
        Rig r;
        r.writeSettings({QStringLiteral("BAUD_GS232=38400")});
        r.start();
        QCOMPARE(r.gs.speedCode(), 9);
        SetupWindow &s = openSetup(r);
        QCOMPARE(s.Sheet(3).baud->currentIndex(), -1);
        QCOMPARE(r.state.Settings.BaudIndexGs232, -1);
        s.close();
        r.form().close();
        QVERIFY(r.readSettings().contains(QStringLiteral("BAUD_GS232=38400\r\n")));
    }

    // The network keys are set in the window; the server follows at once.
    void networkFields()
    {
        Rig r;
        r.start();
        SetupWindow &s = openSetup(r);
        rotovia::ControllerSettings &settings = r.program->Model().Settings();
        const SetupWindow::NetworkControls &n = s.Network();
        QVERIFY(!n.server->isChecked()); // the harness starts without the server
        QCOMPARE(n.bind->text(), QStringLiteral("127.0.0.1"));
        QTcpServer probe; // a free port
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const int port = probe.serverPort();
        probe.close();
        n.serverPort->setValue(port);
        QCOMPARE(settings.ServerPort, 0); // still off
        n.server->click();
        QCOMPARE(settings.ServerPort, port);
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quint16(port));
        QVERIFY(client.waitForConnected(2000));
        n.server->click();
        QCOMPARE(settings.ServerPort, 0);
        QVERIFY(client.waitForDisconnected(2000));

        n.bind->setText(QStringLiteral(" ::1 "));
        emit n.bind->editingFinished();
        QCOMPARE(settings.ServerBind, QStringLiteral("::1"));
        n.udpPort->setValue(12040);
        QCOMPARE(settings.UdpPort, 12040);
        QCOMPARE(n.udpReportPort->value(), 13010);
        n.udpReportPort->setValue(12060);
        QCOMPARE(settings.UdpReportPort, 12060);
        n.rotorName->setText(QStringLiteral("Beam20"));
        emit n.rotorName->editingFinished();
        QCOMPARE(settings.RotorName, QStringLiteral("Beam20"));
        // The protocol variants, named after Hamlib's backends.
        QComboBox *variant = s.Sheet(3).variant;
        QCOMPARE(variant->count(), 5);
        QCOMPARE(variant->itemText(4), QStringLiteral("GS-232B"));
        const int b = variant->findData(int(rotovia::SerialVariant::Gs232B));
        variant->setCurrentIndex(b);
        emit variant->activated(b);
        QCOMPARE(settings.Gs232Variant, rotovia::SerialVariant::Gs232B);
        QCOMPARE(s.Sheet(4).variant->count(), 3);
        // A first start polls the controllers that tell their position; the boxes turn it off.
        QVERIFY(settings.PollGs232 && settings.PollEasyComm);
        s.Sheet(3).poll->click();
        QVERIFY(!settings.PollGs232);
        QVERIFY(settings.PollEasyComm);
        s.Sheet(4).poll->click();
        QVERIFY(!settings.PollEasyComm);
        s.Sheet(3).poll->click();
        QVERIFY(settings.PollGs232);
        QVERIFY(!settings.PollEasyComm);
        s.Sheet(4).poll->click();
        QVERIFY(settings.PollEasyComm);
        r.init().close();
    }

    // Every text of Rotovia's windows, its status lines and boxes in one language at a time:
    // a give-away word of the other language fails. The texts the program's design fixes in
    // English (the setup window's captions) are the same in both languages and left out.
    void oneLanguageAtATime_data()
    {
        QTest::addColumn<bool>("french");
        QTest::newRow("English") << false;
        QTest::newRow("French") << true;
    }
    void oneLanguageAtATime()
    {
        QFETCH(bool, french);
        Rig r;
        r.start(QStringLiteral("/proc/nope")); // a folder that cannot be written: a box and a line
        rotovia::Controller &c = r.model();
        if (french)
            c.frenchTriggered();
        else
            c.englishTriggered();
        rotovia::ControllerSettings &settings = c.Settings();
        settings.ServerBind = QStringLiteral("x/y");
        settings.ServerPort = 4999;
        SetupWindow &s = openSetup(r);
        s.interfaceGroup->item(5)->click(); // Hamlib, unreachable
        r.program->network().apply();
        // What was told before the language was chosen is told again now.
        r.boxes.shown.clear();
        QVERIFY(!c.CheckSettingsFolder());
        QVERIFY(!r.boxes.shown.empty());
        settings.ServerBind = QStringLiteral("z/w");
        r.program->network().apply(); // the status line names the refused address
        c.aboutTriggered();

        const QSet<QString> fixed = {"ROTOVIA",
                                     "INTERFACE",
                                     "PourSat",
                                     "FODTrack",
                                     "ARSLINK",
                                     "GS232",
                                     "GS-232",
                                     "EasyComm",
                                     "Hamlib",
                                     "LPT port",
                                     "COM Port",
                                     "Stop",
                                     "N",
                                     "S",
                                     "Min Delta°",
                                     "Calibration",
                                     "Bit/°Az = ",
                                     "Zero/°Az= ",
                                     "Bauds",
                                     "CAUTION : ARSWIN must be running",
                                     "Test && Parking",
                                     "Az:",
                                     "GO",
                                     "use for parking",
                                     "&English",
                                     "&Français",
                                     "?",
                                     "&Init",
                                     "MAN",
                                     "AUTO",
                                     "STOP",
                                     "LP"};
        QStringList texts;
        auto take = [&](const QString &t) {
            if (!t.isEmpty() && !fixed.contains(t))
                texts << t;
        };
        for (QWidget *window : {static_cast<QWidget *>(&r.form()), static_cast<QWidget *>(&s)}) {
            take(window->windowTitle());
            for (QLabel *w : window->findChildren<QLabel *>()) {
                take(w->text());
                take(w->toolTip());
            }
            for (QAbstractButton *w : window->findChildren<QAbstractButton *>())
                take(w->text());
            for (QGroupBox *w : window->findChildren<QGroupBox *>())
                take(w->title());
            for (QAction *a : window->findChildren<QAction *>())
                take(a->text());
            for (QMenu *m : window->findChildren<QMenu *>())
                take(m->title());
        }
        QVERIFY2(c.Status().contains(QStringLiteral("SERVER_BIND=z/w")), qPrintable(c.Status()));
        take(c.Status());
        take(c.InterfaceState());
        for (const auto &box : r.boxes.shown)
            take(box.text);
        QVERIFY(!r.boxes.shown.empty());
        QVERIFY(
            texts.join(' ').contains(french ? QStringLiteral("Cap") : QStringLiteral("Heading")));

        // Words only the other language uses.
        const QStringList english = {
            "the",       "and",     "must", "Heading",  "device", "Host",  "open",    "unreachable",
            "connected", "chosen",  "Quit", "Language", "Help",   "About", "Network", "server",
            "cannot",    "written", "Read", "name",     "Listen", "not"};
        const QStringList frenchWords = {
            "le",    "la",     "les",      "des",    "du",      "Quitter",     "Langue",
            "Aide",  "propos", "Cap",      "Hôte",   "ouvert",  "injoignable", "connecté",
            "aucun", "Aucune", "Appareil", "Réseau", "Serveur", "écriture",    "réglages",
            "Lire",  "Nom",    "Adresse",  "n'est"};
        const QStringList &giveAways = french ? english : frenchWords;
        for (const QString &text : texts) {
            const QStringList words =
                QString(text)
                    .replace(QLatin1Char('&'), QString())
                    .split(QRegularExpression(QStringLiteral("[\\s:,.()\"!]+")),
                           Qt::SkipEmptyParts);
            for (const QString &word : giveAways)
                QVERIFY2(!words.contains(word, Qt::CaseSensitive),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word, text)));
        }
        r.init().close();
    }

  private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestRotoviaFormInit)
#include "test_setup_window.moc"
