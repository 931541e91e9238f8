// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia's settings file through the real windows: what a run leaves in it comes back at the
// next start, bad files start the program without losing what was read before the bad line, a
// failed write loses nothing, and a signal from the desktop ends the program in order.

#include "dialogs_harness.h"

#include "common/unix_signals.h"
#include "link/link_protocol.h"
#include "link/link_server.h"
#include "map/app/readout_panel.h"
#include "map/core/geo.h"
#include "map/net/heading_client.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>

#include <csignal>

using dialogs::Kartovia;

namespace
{

// Deterministic bytes of every value, NUL and line ends included.
QByteArray junk(int size)
{
    QByteArray bytes(size, '\0');
    quint32 x = 12345;
    for (char &b : bytes) {
        x = x * 1103515245u + 12345u;
        b = char(x >> 16);
    }
    return bytes;
}

int filledRows(kartovia::MyDxEditor &editor)
{
    const kartovia::MyDxGrid grid = editor.cells();
    return int(std::count_if(grid.rows.begin(), grid.rows.end(),
                             [](const kartovia::MyDxRow &r) { return !r[0].isEmpty(); }));
}

// Runs `act` on the modal dialog `open` shows, once it is seen; false when none was seen.
bool onModal(const std::function<void()> &open, const std::function<void(QDialog &)> &act)
{
    bool seen = false;
    QObject guard;
    auto *poll = new QTimer(&guard);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, &guard, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        act(*dialog);
        if (dialog->isVisible()) // a failed check left it open
            dialog->reject();
    });
    poll->start();
    open();
    return seen;
}

} // namespace

class TestDialogsSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir m_runtime;

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QStandardPaths::setTestModeEnabled(true);
    }

    // Language, unit, the azimuth window's place and scroll, and My DX survive a restart.
    void restartKeepsWhatTheUserSet()
    {
        QTemporaryDir dir;
        {
            Kartovia k(dir.path());
            QVERIFY(!k.state().SettingsFileExisted);
            k.generator().englishTriggered();
            k.azimuth().milesTriggered();
            k.azimuth().show();
            k.azimuth().move(40, 30);
            k.azimuth().resize(500, 400);
            QTRY_VERIFY(k.azimuth().scrollArea->horizontalScrollBar()->maximum() >= 100);
            k.azimuth().scrollArea->horizontalScrollBar()->setValue(100);

            kartovia::MyDxEditor &dx = k.myDx();
            dx.show();
            const QStringList row{"DL1ABC", "Germany", "50.5", "n", "7,25", "e"};
            for (int c = 0; c < row.size(); ++c)
                dx.dxGrid->setItem(4, c, new QTableWidgetItem(row[c]));
            dx.okClicked();
            QVERIFY(!dx.isVisible());
            k.program->hooks.SaveSettings();
            QVERIFY(k.boxes.shown.empty());
        }
        QCOMPARE(dialogs::settingsLines(dir.path()),
                 QStringList({"[KARTOVIA]", "LANGUAGE=ENGLISH", "UNIT=MILE", "WTOP=30", "WLEFT=40",
                              "WHEIGHT=400", "WWIDTH=500", "WHSB=100",
                              "DX=DL1ABC\tGermany\t50,5\tN\t7,25\tE"}));
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath("kartovia.~in")));
        QVERIFY(!(QFile::permissions(dialogs::settingsPath(dir.path())) & QFileDevice::WriteOwner));

        Kartovia k(dir.path());
        QVERIFY(k.boxes.shown.empty());
        QVERIFY(k.state().SettingsFileExisted);
        QCOMPARE(k.state().LanguageCode, QStringLiteral("E"));
        QVERIFY(k.generator().englishAction->isChecked());
        QCOMPARE(double(k.state().UnitFactor), double(kartovia::kMileKm));
        QCOMPARE(k.azimuth().pos(), QPoint(40, 30));
        QCOMPARE(k.azimuth().size(), QSize(500, 400));
        k.azimuth().show();
        QCOMPARE(k.azimuth().horizontalScrollPos(), 100);
        QVERIFY(k.azimuth().milesAction->isChecked());
        // The DX line goes to the first row, as the file holds it first.
        QCOMPARE(k.myDx().cells().rows[0],
                 (kartovia::MyDxRow{"DL1ABC", "Germany", "50,5", "N", "7,25", "E"}));
        QVERIFY(k.azimuth().workingList().rows().contains("DL1ABC\tGermany\t50,5N\t7,25E"));
        QCOMPARE(k.myDx().windowTitle(), QStringLiteral("My DX"));
        QCOMPARE(k.myDx().dxGrid->horizontalHeaderItem(1)->text(), QStringLiteral("COUNTRY"));
    }

    // The station chosen once opens the live map at the next start, without a saved map; with
    // none known the generator waits with the focus in the locator field.
    void theStationIsRemembered()
    {
        QTemporaryDir dir;
        {
            Kartovia k(dir.path(), {QStringLiteral("JN18DU")});
            k.generator().show();
            QTRY_VERIFY(k.azimuth().isVisible());
            k.program->hooks.SaveSettings();
        }
        QVERIFY(dialogs::settingsLines(dir.path()).contains("STATION=48.854167,2.291667"));
        {
            Kartovia k(dir.path());
            k.generator().show();
            QTRY_VERIFY(k.azimuth().isVisible());
            QCOMPARE(QString::number(double(k.state().Geo.CentreLat), 'f', 6),
                     QStringLiteral("48.854167"));
            QCOMPARE(QString::number(double(k.state().Geo.CentreLon), 'f', 6),
                     QStringLiteral("2.291667"));
            QTRY_VERIFY(!k.generator().isVisible());
        }
        QTemporaryDir fresh;
        Kartovia k(fresh.path());
        k.generator().show();
        QCOMPARE(k.generator().focusWidget(), k.generator().locatorEdit);
        QTest::qWait(200);
        QVERIFY(!k.azimuth().isVisible());
        k.program->hooks.SaveSettings();
        QVERIFY(!dialogs::settingsLines(fresh.path()).join(u' ').contains("STATION="));
    }

    // The live map's dialog shows the settings in force, refuses a server that is no host:port
    // with the reason, and on OK the map and the heading client take the new values at once and
    // the file keeps them; Esc keeps what was there.
    void liveMapSettingsApplyAndAreKept()
    {
        QTemporaryDir dir;
        Kartovia k(dir.path());
        k.generator().englishTriggered();
        kartovia::AzimuthWindow &a = k.azimuth();
        QTcpServer rotator;
        QVERIFY(rotator.listen(QHostAddress::LocalHost));
        const QString address = QStringLiteral("127.0.0.1:%1").arg(rotator.serverPort());

        QString shown, refusal;
        int shownBeam = 0;
        bool shownGreyline = true, refusedStaysOpen = false, enterAccepts = false;
        QVERIFY(onModal([&] { a.liveMapAction->trigger(); },
                        [&](QDialog &d) {
                            auto *server = d.findChild<QLineEdit *>(QStringLiteral("rotatorEdit"));
                            auto *beam = d.findChild<QSpinBox *>(QStringLiteral("beamWidthSpin"));
                            auto *grey = d.findChild<QCheckBox *>(QStringLiteral("greylineCheck"));
                            auto *why = d.findChild<QLabel *>(QStringLiteral("problemLabel"));
                            if (!server || !beam || !grey || !why)
                                return;
                            shown = server->text();
                            shownBeam = beam->value();
                            shownGreyline = grey->isChecked();
                            server->setText(QStringLiteral("localhost"));
                            QTest::keyClick(&d, Qt::Key_Return);
                            refusedStaysOpen = d.isVisible();
                            refusal = why->text();
                            server->setText(address);
                            beam->setValue(30);
                            grey->setChecked(true);
                            QTest::keyClick(&d, Qt::Key_Return);
                            enterAccepts = !d.isVisible() && d.result() == QDialog::Accepted;
                        }));
        QCOMPARE(shown, QStringLiteral("127.0.0.1:4535"));
        QCOMPARE(shownBeam, 60);
        QVERIFY(!shownGreyline);
        QVERIFY(refusedStaysOpen);
        QVERIFY2(refusal.contains(QStringLiteral("localhost")) &&
                     refusal.contains(QStringLiteral("host:port")),
                 qPrintable(refusal));
        QVERIFY(enterAccepts);

        QCOMPARE(k.state().Rotator, address);
        QCOMPARE(k.state().BeamWidth, 30);
        QVERIFY(k.state().Greyline);
        QVERIFY(a.greylineAction->isChecked());
        QVERIFY(a.greylineTimer->isActive());
        QVERIFY(a.headingClient->server());
        QCOMPARE(a.headingClient->server()->port, rotator.serverPort());
        QTRY_VERIFY(rotator.hasPendingConnections()); // the client went to the new server
        QTRY_VERIFY(dialogs::settingsLines(dir.path()).contains("ROTATOR=" + address));
        QStringList lines = dialogs::settingsLines(dir.path());
        QVERIFY(lines.contains("BEAMWIDTH=30"));
        QVERIFY(lines.contains("GREYLINE=ON"));

        // Esc: nothing changes.
        QVERIFY(onModal([&] { a.liveMapAction->trigger(); },
                        [&](QDialog &d) {
                            if (auto *beam =
                                    d.findChild<QSpinBox *>(QStringLiteral("beamWidthSpin")))
                                beam->setValue(90);
                            if (auto *s = d.findChild<QLineEdit *>(QStringLiteral("rotatorEdit")))
                                s->setText(QString());
                            QTest::keyClick(&d, Qt::Key_Escape);
                        }));
        QCOMPARE(k.state().BeamWidth, 30);
        QCOMPARE(k.state().Rotator, address);
        QCOMPARE(a.headingClient->server()->port, rotator.serverPort());

        // Empty turns the heading off, and is kept as such.
        QVERIFY(onModal([&] { a.liveMapAction->trigger(); },
                        [&](QDialog &d) {
                            if (auto *s = d.findChild<QLineEdit *>(QStringLiteral("rotatorEdit")))
                                s->setText(QString());
                            QTest::keyClick(&d, Qt::Key_Return);
                        }));
        QVERIFY(!a.headingClient->server());
        QCOMPARE(a.headingClient->state(), kartovia::HeadingClient::State::Off);
        QTRY_VERIFY(dialogs::settingsLines(dir.path()).contains("ROTATOR="));
    }

    // A ROTATOR= of the file that is no address is said on the antenna line and shown in the
    // dialog; corrected there, the line says the antenna again.
    void liveMapDialogCorrectsAFaultyServer()
    {
        QTemporaryDir dir;
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()),
                                  "[KARTOVIA]\r\nLANGUAGE=ENGLISH\r\nROTATOR=nowhere\r\n"));
        Kartovia k(dir.path());
        kartovia::AzimuthWindow &a = k.azimuth();
        QVERIFY2(a.readouts().rotatorText->text().contains(QStringLiteral("nowhere")),
                 qPrintable(a.readouts().rotatorText->text()));
        QString shown;
        QVERIFY(onModal([&] { a.liveMapAction->trigger(); },
                        [&](QDialog &d) {
                            auto *server = d.findChild<QLineEdit *>(QStringLiteral("rotatorEdit"));
                            if (!server)
                                return;
                            shown = server->text();
                            server->setText(QStringLiteral("0"));
                            QTest::keyClick(&d, Qt::Key_Return);
                        }));
        QCOMPARE(shown, QStringLiteral("nowhere"));
        QCOMPARE(k.state().Rotator, QStringLiteral("0"));
        QVERIFY2(!a.readouts().rotatorText->text().contains(QStringLiteral("nowhere")),
                 qPrintable(a.readouts().rotatorText->text()));
        QTRY_VERIFY(dialogs::settingsLines(dir.path()).contains("ROTATOR=0"));
    }

    void firstRunWritesOnlyWhatWasChosen()
    {
        QTemporaryDir dir;
        Kartovia k(dir.path());
        k.program->hooks.SaveSettings();
        QCOMPARE(dialogs::settingsLines(dir.path()),
                 QStringList({"[KARTOVIA]", "UNIT=KM", "WTOP=0", "WLEFT=0", "WHEIGHT=683",
                              "WWIDTH=860", "WHSB=0"}));
    }

    // Every row starts with the locator JN18DU on the command line: it is taken whenever the file
    // could be read. A faulty line is skipped (one box for the whole file) and the rest is read.
    void startsWithWhateverTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("miles");
        QTest::addColumn<QString>("centreText");
        QTest::addColumn<int>("wtop");
        QTest::addColumn<int>("wleft");
        QTest::addColumn<int>("wheight");
        QTest::addColumn<int>("stations");
        QTest::addColumn<QString>("error"); // part of the error box's text; empty: no box

        QTest::newRow("section line only")
            << QByteArray("[KARTOVIA]\r\n") << "" << false << "" << 0 << 0 << 683 << 0 << "";
        QTest::newRow("keys and values are case-sensitive")
            << QByteArray("language=ENGLISH\r\nLANGUAGE=english\r\nunit=MILE\r\n") << "" << false
            << "" << 0 << 0 << 683 << 0 << "";
        QTest::newRow("lines without a key are skipped")
            << QByteArray("=ENGLISH\r\nno equals sign\r\nLANGUAGE=FRENCH\r\n") << "F" << false << ""
            << 0 << 0 << 683 << 0 << "";
        QTest::newRow("the unit is never set back to km")
            << QByteArray("UNIT=MILE\r\nUNIT=KM\r\n") << "" << true << "" << 0 << 0 << 683 << 0
            << "";
        QTest::newRow("two DX lines, two stations")
            << QByteArray("DX=A1\tOne\t1\tN\t1\tE\r\nDX=B2\tTwo\t2\tS\t2\tW\r\n") << "" << false
            << "" << 0 << 0 << 683 << 2 << "";
        QTest::newRow("centre with the 0xB0 degree sign")
            << QByteArray("CENTRE_IMAGE=48\xB0"
                          "51' N / 2\xB0"
                          "17' E\r\n")
            << "" << false << QString::fromUtf8("48°51' N / 2°17' E") << 0 << 0 << 683 << 0 << "";
        QTest::newRow("centre without marks, no message")
            << QByteArray("CENTRE_IMAGE=48 51 N / 2 17 E\r\nWTOP=7\r\n") << "" << false
            << "48 51 N / 2 17 E" << 7 << 0 << 683 << 0 << "";
        QTest::newRow("WTOP=abc is skipped")
            << QByteArray("WLEFT=5\r\nWTOP=abc\r\nWHEIGHT=400\r\nLANGUAGE=ENGLISH\r\n") << "E"
            << false << "" << 0 << 5 << 400 << 0 << "'abc' is not a valid integer value";
        QTest::newRow("a number beyond an integer is skipped")
            << QByteArray("WTOP=3\r\nWHEIGHT=99999999999\r\nWLEFT=9\r\n") << "" << false << "" << 3
            << 9 << 683 << 0 << "99999999999";
        QTest::newRow("WHSB=0x before the stations keeps them all")
            << QByteArray("[KARTOVIA]\r\nLANGUAGE=FRENCH\r\nWHSB=0x\r\nDX=A1\tOne\t1\tN\t1\tE\r\n"
                          "WTOP=x\r\nDX=B2\tTwo\t2\tS\t2\tW\r\n")
            << "F" << false << "" << 0 << 0 << 683 << 2
            << "'0x' is not a valid integer value\n\n" + dialogs::settingsPath("DIR") +
                   ", ligne 3 : cette ligne est ignorée. 1 autre(s) ligne(s) fautive(s) aussi.";
        QTest::newRow("binary junk, then a good line")
            << junk(64 * 1024) + "\r\nLANGUAGE=FRENCH\r\n"
            << "F" << false << "" << 0 << 0 << 683 << 0 << "";
        QTest::newRow("huge lines")
            << QByteArray(700 * 1024, 'X') + "\r\nDX=ABC\t" + QByteArray(200 * 1024, 'c') +
                   "\t45\tN\t5\tE\r\nLANGUAGE=ENGLISH\r\n"
            << "E" << false << "" << 0 << 0 << 683 << 1 << "";
    }
    void startsWithWhateverTheFileHolds()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, language);
        QFETCH(bool, miles);
        QFETCH(QString, centreText);
        QFETCH(int, wtop);
        QFETCH(int, wleft);
        QFETCH(int, wheight);
        QFETCH(int, stations);
        QFETCH(QString, error);

        QTemporaryDir dir;
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), file));
        Kartovia k(dir.path(), {QStringLiteral("JN18DU")});
        QVERIFY(k.state().SettingsFileExisted);
        if (error.isEmpty()) {
            QVERIFY(k.boxes.shown.empty());
        } else {
            QCOMPARE(k.boxes.shown.size(), std::size_t(1));
            QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
            error.replace(dialogs::settingsPath("DIR"), dialogs::settingsPath(dir.path()));
            QVERIFY2(k.boxes.shown[0].text.contains(error), qPrintable(k.boxes.shown[0].text));
        }
        QVERIFY(k.state().CentreFromLocator);
        QCOMPARE(k.state().LanguageCode, language);
        QCOMPARE(k.state().UnitFactor != 1.0L, miles);
        if (!centreText.isEmpty())
            QCOMPARE(k.state().CentreText, centreText);
        QCOMPARE(k.state().AzimutTop, wtop);
        QCOMPARE(k.state().AzimutLeft, wleft);
        QCOMPARE(k.state().AzimutHeight, wheight);
        QCOMPARE(k.azimuth().pos(), QPoint(wleft, wtop));
        QCOMPARE(filledRows(k.myDx()), stations);

        // Whatever it read, the program writes a good file at its end, with every station.
        const std::size_t boxes = k.boxes.shown.size();
        k.program->hooks.SaveSettings();
        QCOMPARE(k.boxes.shown.size(), boxes);
        const QStringList written = dialogs::settingsLines(dir.path());
        QCOMPARE(written.value(0), QStringLiteral("[KARTOVIA]"));
        QCOMPARE(written.filter(QRegularExpression("^DX=")).size(), stations);
    }

    // Beyond the size cap of a settings file: one box names the file and the reason, the
    // program runs on its defaults, and its end does not write over the file.
    void fileBeyondTheCapIsRefusedAndKept()
    {
        QTemporaryDir dir;
        const QByteArray file = "LANGUAGE=ENGLISH\r\nWTOP=7\r\n" + QByteArray(2 << 20, 'X');
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), file));
        Kartovia k(dir.path(), {});
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY2(k.boxes.shown[0].text.contains(dialogs::settingsPath(dir.path())) &&
                     k.boxes.shown[0].text.contains(QLatin1String("file too large")),
                 qPrintable(k.boxes.shown[0].text));
        QCOMPARE(k.state().AzimutTop, 0);
        k.program->hooks.SaveSettings();
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QFile written(dialogs::settingsPath(dir.path()));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll() == file);
    }

    void centreOfTheFileIsTheCentre()
    {
        QTemporaryDir dir;
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), "CENTRE_IMAGE=48\xB0"
                                                                     "51' N / 2\xB0"
                                                                     "17' E\r\n"));
        Kartovia k(dir.path());
        QCOMPARE(double(k.state().Geo.CentreLat), 48.85);
        QVERIFY(std::abs(double(k.state().Geo.CentreLon) - (2 + 17 / 60.0)) < 1e-9);
        QCOMPARE(k.state().ImageCentreText, QString::fromUtf8("48°51' N / 2°17' E"));
    }

    // The file is left read-only; that never stops the next write.
    void readOnlyFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dialogs::settingsPath(dir.path());
        QVERIFY(dialogs::writeAll(path, "[KARTOVIA]\r\nLANGUAGE=FRENCH\r\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        Kartovia k(dir.path());
        k.generator().englishTriggered();
        k.program->hooks.SaveSettings();
        QVERIFY(k.boxes.shown.empty());
        QCOMPARE(dialogs::settingsLines(dir.path()).value(1), QStringLiteral("LANGUAGE=ENGLISH"));
        QVERIFY(!(QFile::permissions(path) & QFileDevice::WriteOwner));
    }

    // The write fails: the error box in the session's language, the old file as it was, and the
    // program still ends.
    void failedWriteLosesNothing_data()
    {
        QTest::addColumn<bool>("dirIsAFile");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("text");
        QTest::newRow("settings folder under a plain file, English")
            << true << true << "Can't create kartovia.ini";
        QTest::newRow("temporary name taken by a folder, French")
            << false << false << "Ne peut créer kartovia.ini";
    }
    void failedWriteLosesNothing()
    {
        QFETCH(bool, dirIsAFile);
        QFETCH(bool, english);
        QFETCH(QString, text);
        QTemporaryDir root;
        QString dir = root.path();
        const QByteArray old("[KARTOVIA]\r\nLANGUAGE=FRENCH\r\nIMAGE=old.bmp\r\n");
        if (dirIsAFile) {
            QVERIFY(dialogs::writeAll(root.filePath("plain"), "x"));
            dir = root.filePath("plain/kartovia");
        } else {
            QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir), old));
            QVERIFY(QDir(dir).mkpath("kartovia.~in/inside"));
        }
        Kartovia k(dir);
        k.boxes.shown.clear(); // the saved map of the old file is not there: "Bitmap error"
        if (english)
            k.generator().englishTriggered();
        else
            k.generator().frenchTriggered();
        k.azimuth().close();
        QCOMPARE(k.ended, 1);
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QCOMPARE(k.boxes.shown[0].text, text);
        if (!dirIsAFile)
            QCOMPARE(dialogs::readAll(dialogs::settingsPath(dir)), old);
    }

    // A signal from the desktop ends the program without a question, even with a client
    // connected and an unsaved map: the settings as at a normal end, the link closed.
    void signalEndsInOrder_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signalEndsInOrder()
    {
        QFETCH(int, sig);
        QTemporaryDir dir;
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()),
                                  "[KARTOVIA]\r\nIMAGE=old.bmp\r\nCENTRE_IMAGE=1\xB0"
                                  "0' N / 2\xB0"
                                  "0' E\r\n"));
        Kartovia k(dir.path(), {}, QLatin1Char(','), QStringLiteral("Kartovia"));
        QVERIFY(k.azimuth().linkServer->isServing());
        auto *watcher = k.generator().findChild<kv::UnixSignalWatcher *>();
        QVERIFY(watcher && watcher->isInstalled());
        k.boxes.shown.clear(); // "Bitmap error": old.bmp is not there
        k.generator().frenchTriggered();
        k.state().MapUnsaved = true; // a rendered map nobody saved

        QLocalSocket client;
        client.connectToServer(kv::link::socketPath(QStringLiteral("Kartovia")));
        QVERIFY(client.waitForConnected(2000));
        client.write("CONNECT Kartovia\n");
        QTRY_VERIFY(k.state().ClientConnected);

        ::raise(sig);
        QTRY_COMPARE(k.ended, 1);
        QVERIFY(k.boxes.shown.empty());
        QCOMPARE(dialogs::settingsLines(dir.path()).mid(0, 4),
                 QStringList({"[KARTOVIA]", "LANGUAGE=FRENCH", "UNIT=KM", "IMAGE=old.bmp"}));
        QVERIFY(!k.azimuth().linkServer->isServing());
        QVERIFY(!k.state().ClientConnected);
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);

        // A second signal while the program winds down changes nothing.
        dialogs::writeAll(dialogs::settingsPath(dir.path()), "unchanged");
        ::raise(SIGHUP);
        QTest::qWait(100);
        QCOMPARE(k.ended, 1);
        QCOMPARE(dialogs::readAll(dialogs::settingsPath(dir.path())), QByteArray("unchanged"));
    }
};

QTEST_MAIN(TestDialogsSettings)
#include "test_dialogs_settings.moc"
