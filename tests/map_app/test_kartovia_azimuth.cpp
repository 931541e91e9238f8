// SPDX-License-Identifier: GPL-3.0-or-later
// The azimuth window as a user drives it: the mouse readouts in both languages and units, the
// overlays drawn into the 16-colour map, the remembered geometry with scrolling, the DX list with
// the call-sign search, the blinking marker, the azimuth published on the link, and closing.

#include "window_harness.h"

#include "map/app/dx_list_box.h"
#include "map/app/dx_panel.h"
#include "map/app/export_map_dialog.h"
#include "map/app/map_view.h"
#include "map/app/picture_box.h"
#include "map/core/azimuthal_projection.h"
#include "map/core/bmp.h"
#include "map/core/palette.h"
#include "map/core/sun_position.h"
#include "map/core/template.h"

#include "common/program_translator.h"
#include "link/link_server.h"
#include "map/app/readout_panel.h"
#include "map/core/kartovia_settings.h"
#include "map/net/heading_client.h"
#include "tests/rotator_net/net_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <numbers>

using harness::hover;
using harness::Kartovia;
using kartovia::AzimuthWindow;

namespace
{

QAction *menuAction(QWidget *window, const char *name)
{
    auto *a = window->findChild<QAction *>(QString::fromLatin1(name));
    if (!a)
        qFatal("no action %s", name);
    return a;
}

int rowStarting(const QListWidget *list, const QString &start)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(start))
            return i;
    return -1;
}

void clickRow(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Great-circle azimuth (degrees) and central angle (radians) by the textbook formulas, to check
// the window against an independent computation.
struct Bearing {
    double azimuthDeg;
    double angle;
};
Bearing bearing(double lat1, double lon1, double lat2, double lon2)
{
    const double r = std::numbers::pi / 180;
    const double p1 = lat1 * r, p2 = lat2 * r, dl = (lon2 - lon1) * r;
    double az =
        std::atan2(std::sin(dl) * std::cos(p2),
                   std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
    if (az < 0)
        az += 2 * std::numbers::pi;
    const double angle =
        std::acos(std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl));
    return {az / r, angle};
}

QPoint markerPixel(const Bearing &b)
{
    const double a = b.azimuthDeg * std::numbers::pi / 180;
    return {int(std::lround(300 + std::sin(a) * b.angle * 300 / std::numbers::pi)),
            int(std::lround(300 - std::cos(a) * b.angle * 300 / std::numbers::pi))};
}

int redPixels(const kartovia::IndexedImage &img)
{
    return int(std::count(img.pixels.begin(), img.pixels.end(), kartovia::colour::Red));
}

} // namespace

class TestKartoviaAzimuth : public QObject
{
    Q_OBJECT
    QTemporaryDir m_runtime;

  private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        harness::useOwnRuntimeDir(m_runtime);
    }

    void shouldHaveDefaultValues()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        QVERIFY(!a.isVisible());
        QCOMPARE(a.windowTitle(), QStringLiteral("Carte azimutale"));
        QCOMPARE(a.size(), QSize(860, 683));
        // It can be made larger than its default size.
        QVERIFY(a.maximumWidth() > 2000 && a.maximumHeight() > 2000);
        const struct {
            const char *name;
            QRect place;
        } places[] = {
            {"mapImage", {0, 0, 600, 600}},        {"shortPathText", {8, 604, 209, 19}},
            {"longPathText", {376, 604, 209, 19}}, {"catalogueList", {608, 0, 233, 601}},
            {"dxList", {608, 0, 233, 601}},        {"callEdit", {656, 604, 73, 23}},
            {"languageButton", {8, 80, 49, 25}},
        };
        for (const auto &p : places)
            QCOMPARE(a.findChild<QWidget *>(QString::fromLatin1(p.name))->geometry(), p.place);
        QCOMPARE(a.longPathLabel->pos(), QPoint(220, 604));
        QCOMPARE(a.callLabel->pos(), QPoint(611, 608));
        // The captions end before the next control begins.
        QVERIFY2(a.longPathLabel->geometry().right() < a.longPathText->x(),
                 qPrintable(QString::number(a.longPathLabel->geometry().right())));
        QVERIFY(a.callLabel->geometry().right() < a.callEdit->x());

        QVERIFY(!a.languageButton->isVisible() && !a.catalogueList->isVisibleTo(&a));
        QVERIFY(!a.dxMarker->isVisibleTo(&a) && !a.dxMarkerDiagonal->isVisibleTo(&a));
        QCOMPARE(a.dxMarker->size(), QSize(29, 29));
        QCOMPARE(a.markerTimer->interval(), 400);
        QVERIFY(!a.markerTimer->isActive());
        QVERIFY(a.shortPathText->text().isEmpty() && a.longPathText->text().isEmpty());
        QVERIFY(menuAction(&a, "kmAction")->isChecked());
        QVERIFY(!menuAction(&a, "milesAction")->isChecked());
        QCOMPARE(a.mapPicture(), a.templatePicture());
        QVERIFY(a.linkServer->isServing());

        // The built-in table, and the working list sorted without regard to case.
        QCOMPARE(a.catalogueList->count(), 566);
        QCOMPARE(a.dxList->count(), 566);
        QVERIFY(a.catalogueList->item(0)->text().startsWith(QStringLiteral("1A\t")));
        for (int i = 1; i < a.dxList->count(); ++i)
            QVERIFY(a.dxList->item(i - 1)->text().toUpper() <= a.dxList->item(i)->text().toUpper());
        QCOMPARE(a.dxList->visualItemRect(a.dxList->item(0)).height(), 15);
        QVERIFY(a.dxList->selectedItems().isEmpty());

        // File, Options, Spots, Satellites, Language, Info, Help
        QCOMPARE(a.menuBar()->actions().size(), 7);
        QCOMPARE(k.boxes.shown.size(), std::size_t(0));
    }

    // Every control where scripts and habits expect it at the default size, relative to its
    // parent, and the window's own frame.
    void controlsAtDefaultSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        const struct {
            const char *name;
            QRect place;
        } rows[] = {
            {"scrollArea", {0, 18, 860, 665}},      {"ClientAzimut", {0, 0, 860, 665}},
            {"mapImage", {0, 0, 600, 600}},         {"shortPathText", {8, 604, 209, 19}},
            {"longPathLabel", {220, 604, 154, 14}}, {"longPathText", {376, 604, 209, 19}},
            {"catalogueList", {608, 0, 233, 601}},  {"dxList", {608, 0, 233, 601}},
            {"callLabel", {611, 608, 43, 14}},      {"callEdit", {656, 604, 73, 23}},
            {"languageButton", {8, 80, 49, 25}},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.place;
    }
    void controlsAtDefaultSize()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        QCOMPARE(a.size(), QSize(860, 683));
        auto *w = a.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), place);
    }

    // At any size the readout under the mouse is the azimuth and distance of the point from the
    // disc's centre: the map is the largest square of the area left of the DX column and above
    // the readouts, centred in it. The expected values come from that rule, not from the view.
    void readoutAtAnySize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("azimuth"); // degrees
        QTest::addColumn<double>("range");   // km; beyond 20000 is off the disc
        const QSize sizes[] = {{860, 683}, {1400, 1000}, {700, 520}};
        const struct {
            const char *name;
            double azimuth, range;
        } points[] = {{"north", 0.5, 13333},
                      {"east", 90, 5000},
                      {"south-west", 225, 15000},
                      {"near rim", 300, 19500},
                      {"off the disc", 45, 21500}};
        for (QSize size : sizes)
            for (const auto &p : points)
                QTest::addRow("%dx%d %s", size.width(), size.height(), p.name)
                    << size << p.azimuth << p.range;
    }
    void readoutAtAnySize()
    {
        QFETCH(QSize, window);
        QFETCH(double, azimuth);
        QFETCH(double, range);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show(); // showing puts the remembered size back; the user resizes afterwards
        a.resize(window);
        QTRY_COMPARE(a.size(), window);
        // The map's area: the client less the DX column (260) and the readouts' band (65).
        const QSize area(a.Client->width() - 260, a.Client->height() - 65);
        QCOMPARE(a.mapImage->size(), area);
        const double side = std::min(area.width(), area.height());
        const QPointF centre((area.width() - side) / 2 + side / 2,
                             (area.height() - side) / 2 + side / 2);
        const double r = range / 20000 * side / 2;
        const double t = azimuth * std::numbers::pi / 180;
        const QPoint at = (centre + QPointF(std::sin(t) * r, -std::cos(t) * r)).toPoint();
        hover(a.mapImage, at);
        const QString text = a.shortPathText->text();
        if (range > 20000) {
            QCOMPARE(text, QStringLiteral(" Azimuth =  /  Range = "));
            return;
        }
        const QRegularExpression re(QStringLiteral("^ Azimuth = (\\d+)° /  Range = (\\d+) km$"));
        const QRegularExpressionMatch m = re.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        // One widget pixel is 40000 / side km; the readout rounds to whole degrees.
        const double pixelKm = 40000.0 / side;
        QVERIFY2(std::fabs(m.captured(2).toDouble() - range) <= 2 * pixelKm, qPrintable(text));
        const double gap =
            std::fabs(std::fmod(m.captured(1).toDouble() - azimuth + 540, 360) - 180);
        QVERIFY2(gap <= 1.0 + std::atan2(2 * 600.0 / side, r) * 180 / std::numbers::pi,
                 qPrintable(text));
    }

    // On a 1366 x 768 screen at scale 1, and on a 1600 x 1000 screen at scale 2 (800 x 500 to
    // lay out), the window fits and every control is inside it, without scrolling.
    void fitsOnSmallScreens_data() { harness::addSmallScreenRows(); }
    void fitsOnSmallScreens()
    {
        QFETCH(QSize, screen);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        QVERIFY(a.minimumSizeHint().width() <= screen.width());
        a.show();
        a.resize(a.size().boundedTo(screen));
        QTRY_VERIFY(a.width() <= screen.width() && a.height() <= screen.height());
        QCOMPARE(a.scrollArea->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(a.scrollArea->verticalScrollBar()->maximum(), 0);
        const QString outside = harness::firstControlOutside(&a, harness::azimuthControls(a));
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY(a.mapImage->mapSquare().width() >= AzimuthWindow::kMinimumMapSide);
        // Nothing of the readouts runs under the DX column or the call-sign box.
        for (QWidget *w :
             {static_cast<QWidget *>(a.shortPathText), static_cast<QWidget *>(a.longPathText),
              static_cast<QWidget *>(a.longPathLabel)})
            QVERIFY2(w->geometry().right() < a.callLabel->x() &&
                         w->geometry().right() < a.dxList->x(),
                     qPrintable(w->objectName()));
    }

    // A double click on the map points the place as the DX: readouts, marker and the azimuth
    // published to a real azimuth-listen; the status says "map point".
    void doubleClickPointsThePlace()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        QProcess listen;
        listen.start(QStringLiteral(AZIMUTH_LISTEN), {QStringLiteral("-q")});
        QVERIFY(listen.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(k.state().ClientConnected, 5000);

        // 47° east of north, a third of the way to the rim: centre (0, 0), 6667 km.
        const double t = 47 * std::numbers::pi / 180;
        const QPoint at(int(std::lround(300.5 + std::sin(t) * 100)),
                        int(std::lround(300.5 - std::cos(t) * 100)));
        QTest::mouseDClick(a.mapImage, Qt::LeftButton, {}, at);
        QCOMPARE(a.readouts().status(), QStringLiteral("map point"));
        QVERIFY2(a.shortPathText->text().startsWith(QStringLiteral(" Azimuth = 47° /  Range = 66")),
                 qPrintable(a.shortPathText->text()));
        QVERIFY(a.dxMarker->isVisible());
        QVERIFY((a.dxMarker->pos() + QPoint(14, 14) - at).manhattanLength() <= 2);
        QVERIFY(a.dxList->selectedItems().isEmpty());
        QByteArray heard;
        QTRY_VERIFY2_WITH_TIMEOUT((heard += listen.readAllStandardOutput()).endsWith("47\n"),
                                  heard.constData(), 5000);

        // Off the disc nothing happens; a list selection clears the status.
        QTest::mouseDClick(a.mapImage, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(a.shortPathText->text().startsWith(QStringLiteral(" Azimuth = 47°")));
        QTest::keyClicks(a.callEdit, QStringLiteral("F"));
        QVERIFY(a.readouts().status().isEmpty());
        listen.kill();
        listen.waitForFinished(5000);
    }

    // The desktop's keys reach their commands.
    void desktopKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("quit") << "quitAction" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("help") << "helpAction" << QKeySequence(Qt::Key_F1);
        QTest::newRow("save") << "saveAction" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("export") << "exportAction" << QKeySequence(Qt::CTRL | Qt::Key_E);
        QTest::newRow("call box") << "focusCallAction" << QKeySequence(Qt::CTRL | Qt::Key_L);
    }
    void desktopKeys()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        QAction *act = menuAction(&a, action.toLatin1().constData());
        QCOMPARE(act->shortcut(), keys);
        QSignalSpy fired(act, &QAction::triggered);
        // The shortcut map needs an active window; the offscreen platform gives one on request.
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        if (action == QLatin1String("exportAction") || action == QLatin1String("quitAction") ||
            action == QLatin1String("saveAction")) {
            // Their dialogs would stop the test: only that the key reaches the action is checked.
            act->disconnect(&a);
        }
        QTest::keySequence(&a, keys);
        QCOMPARE(fired.size(), 1);
        if (action == QLatin1String("focusCallAction"))
            QCOMPARE(QApplication::focusWidget(), a.callEdit);
    }

    // The new entries follow the language, and so does Quit ("Quitter" in French).
    void newTextsInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("shortPath");
        QTest::addColumn<QString>("about");
        QTest::newRow("English") << "E"
                                 << "Quit"
                                 << "Short path to the DX"
                                 << "About Kartovia";
        QTest::newRow("French") << "F"
                                << "Quitter"
                                << "Chemin court vers le DX"
                                << "À propos de Kartovia";
    }
    void newTextsInBothLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, quit);
        QFETCH(QString, shortPath);
        QFETCH(QString, about);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, language == QLatin1String("E") ? "englishAction" : "frenchAction")
            ->trigger();
        QCOMPARE(a.quitAction->text(), quit);
        QCOMPARE(a.shortPathAction->text(), shortPath);
        QCOMPARE(a.aboutAction->text(), about);
        QCOMPARE(a.readouts().rotatorText->text().startsWith(QStringLiteral("Antenna")),
                 language == QLatin1String("E"));
    }

    void escapeClearsTheCallBox()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        a.callEdit->setFocus();
        QTest::keyClicks(a.callEdit, QStringLiteral("JA1"));
        QCOMPARE(a.callEdit->text(), QStringLiteral("JA1"));
        QTest::keyClick(a.callEdit, Qt::Key_Escape);
        QVERIFY(a.callEdit->text().isEmpty());
        // Help holds the About entry, which shows the Info box.
        QVERIFY(a.helpMenu->actions().contains(a.aboutAction));
        QVERIFY(a.helpMenu->actions().contains(a.helpAction));
    }

    // The beam follows Hamlib's dummy rotator turning; the wedge goes when the server does.
    void beamFollowsRotctld()
    {
        if (!nettest::haveHamlib())
            QSKIP("rotctld / rotctl are not installed (Debian package libhamlib-utils)");
        nettest::Rotctld rotctld(nettest::freeTcpPort());
        QVERIFY(rotctld.start());
        const QString address = QStringLiteral("127.0.0.1:%1").arg(rotctld.port());
        Kartovia k(harness::Options().withBefore(
            [address](kartovia::KartoviaProgram &p) { p.state.Rotator = address; }));
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        QTRY_VERIFY_WITH_TIMEOUT(a.antennaHeading().has_value(), 5000);
        QCOMPARE(a.readouts().rotatorText->text(), QStringLiteral("Antenna: 0°"));
        QVERIFY(a.mapImage->overlayKeys().contains(QStringLiteral("antenna")));

        // Where the beam is drawn: orange at half the radius along the heading, none opposite.
        const auto beamAt = [&a](double azimuth) {
            const QImage shot = a.mapImage->grab().toImage();
            const double t = azimuth * std::numbers::pi / 180;
            const QPoint p(int(300.5 + std::sin(t) * 150), int(300.5 - std::cos(t) * 150));
            const QColor c = shot.pixelColor(p);
            return c.red() > c.blue() + 60 && c.green() > 40;
        };
        QTcpSocket command;
        command.connectToHost(QHostAddress::LocalHost, rotctld.port());
        QVERIFY(command.waitForConnected(2000));
        command.write("P 120 0\n");
        QTRY_VERIFY_WITH_TIMEOUT(a.antennaHeading() && *a.antennaHeading() > 40, 20000);
        const double moving = *a.antennaHeading();
        QTRY_VERIFY_WITH_TIMEOUT(*a.antennaHeading() > moving + 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(a.antennaHeading() && *a.antennaHeading() > 119.9, 20000);
        QVERIFY(beamAt(120));
        QVERIFY(!beamAt(300));
        QCOMPARE(a.readouts().rotatorText->text(), QStringLiteral("Antenna: 120°"));

        rotctld.kill();
        QTRY_VERIFY_WITH_TIMEOUT(!a.antennaHeading(), 6000);
        QVERIFY(!a.mapImage->overlayKeys().contains(QStringLiteral("antenna")));
        QCOMPARE(a.readouts().rotatorText->text(), QStringLiteral("Antenna: rotator unreachable"));
        QVERIFY(!beamAt(120));
    }

    // ROTATOR, BEAMWIDTH, GREYLINE and SHORTPATH go through the settings file; at their defaults
    // no line is written, so older files stay as they were.
    void liveMapSettings_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("rotator");
        QTest::addColumn<int>("beam");
        QTest::addColumn<bool>("greyline");
        QTest::addColumn<bool>("shortPath");
        QTest::addColumn<bool>("faulty");
        QTest::newRow("none") << QByteArray() << "127.0.0.1:4535" << 60 << false << false << false;
        QTest::newRow("rotctld") << QByteArray("ROTATOR=[::1]:4533") << "[::1]:4533" << 60 << false
                                 << false << false;
        QTest::newRow("off") << QByteArray("ROTATOR=0") << "0" << 60 << false << false << false;
        QTest::newRow("beam") << QByteArray("BEAMWIDTH=30") << "127.0.0.1:4535" << 30 << false
                              << false << false;
        QTest::newRow("beam 0") << QByteArray("BEAMWIDTH=0") << "127.0.0.1:4535" << 60 << false
                                << false << true;
        QTest::newRow("beam 400") << QByteArray("BEAMWIDTH=400") << "127.0.0.1:4535" << 60 << false
                                  << false << true;
        QTest::newRow("greyline") << QByteArray("GREYLINE=ON") << "127.0.0.1:4535" << 60 << true
                                  << false << false;
        QTest::newRow("short path")
            << QByteArray("SHORTPATH=ON") << "127.0.0.1:4535" << 60 << false << true << false;
    }
    void liveMapSettings()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, rotator);
        QFETCH(int, beam);
        QFETCH(bool, greyline);
        QFETCH(bool, shortPath);
        QFETCH(bool, faulty);
        kartovia::KartoviaSettings s;
        const QByteArray bytes = "[KARTOVIA]\r\n" + (line.isEmpty() ? QByteArray() : line + "\r\n");
        const kartovia::KartoviaSettingsRead r = kartovia::readKartoviaSettings(bytes, s);
        QCOMPARE(r.failed, faulty);
        QCOMPARE(s.Rotator, rotator);
        QCOMPARE(s.BeamWidth, beam);
        QCOMPARE(s.Greyline, greyline);
        QCOMPARE(s.ShortPath, shortPath);
        const QByteArray written = kartovia::writeKartoviaSettings(s);
        QCOMPARE(written.contains(line) && !line.isEmpty(), !line.isEmpty() && !faulty);
        for (const char *key : {"ROTATOR=", "BEAMWIDTH=", "GREYLINE=", "SHORTPATH="})
            if (!line.startsWith(key) || faulty)
                QVERIFY(!written.contains(key));
    }

    // The remembered greyline and short path are on at start; the short path goes from the
    // centre to the selected DX.
    void rememberedOverlays()
    {
        Kartovia k(harness::Options().withBefore([](kartovia::KartoviaProgram &p) {
            p.state.Greyline = true;
            p.state.ShortPath = true;
            p.state.Rotator = QStringLiteral("0");
        }));
        AzimuthWindow &a = k.azimuth();
        a.show();
        QVERIFY(a.greylineAction->isChecked() && a.greylineTimer->isActive());
        QVERIFY(!a.mapImage->shade().isEmpty());
        QVERIFY(a.shortPathAction->isChecked());
        QVERIFY(!a.mapImage->overlayKeys().contains(QStringLiteral("shortPath")));
        QTest::keyClicks(a.callEdit, QStringLiteral("JA"));
        QVERIFY(a.mapImage->overlayKeys().contains(QStringLiteral("shortPath")));
        a.shortPathAction->trigger();
        QVERIFY(!k.state().ShortPath);
        QVERIFY(!a.mapImage->overlayKeys().contains(QStringLiteral("shortPath")));
        a.greylineAction->trigger();
        QVERIFY(!k.state().Greyline);
        QVERIFY(a.readouts().rotatorText->text().isEmpty()); // ROTATOR=0: no rotator, no word
        QVERIFY(!a.headingClient->server());
    }

    void mouseReadout_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("miles");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("direct");
        QTest::addColumn<QString>("longPath");
        QTest::newRow("centre") << "E" << false << QPoint(300, 300)
                                << " Azimuth = 90° /  Range = 0 km"
                                << " Azimuth = 270° /  Range = 40000 km";
        QTest::newRow("just west of north")
            << "E" << false << QPoint(299, 150) << " Azimuth = 360° /  Range = 10000 km"
            << " Azimuth = 180° /  Range = 30000 km";
        QTest::newRow("on the rim")
            << "E" << false << QPoint(0, 300) << " Azimuth = 270° /  Range = 20000 km"
            << " Azimuth = 90° /  Range = 20000 km";
        QTest::newRow("just outside") << "E" << false << QPoint(0, 299) << " Azimuth =  /  Range = "
                                      << " Azimuth =  /  Range = ";
        QTest::newRow("corner English") << "E" << false << QPoint(0, 0) << " Azimuth =  /  Range = "
                                        << " Azimuth =  /  Range = ";
        QTest::newRow("corner French")
            << "F" << false << QPoint(599, 599) << " Azimut =  /  Distance = "
            << " Azimut =  /  Distance = ";
        QTest::newRow("north French")
            << "F" << false << QPoint(300, 100) << " Azimut = 0° /  Distance = 13333 km"
            << " Azimut = 180° /  Distance = 26667 km";
        QTest::newRow("north in miles")
            << "E" << true << QPoint(300, 100) << " Azimuth = 0° /  Range = 8285 miles"
            << " Azimuth = 180° /  Range = 16570 miles";
        QTest::newRow("no language") << "" << false << QPoint(300, 100) << "0° / 13333 km"
                                     << "180° / 26667 km";
        QTest::newRow("no language, corner") << "" << false << QPoint(0, 0) << " / "
                                             << " / ";
    }
    void mouseReadout()
    {
        QFETCH(QString, language);
        QFETCH(bool, miles);
        QFETCH(QPoint, pos);
        QFETCH(QString, direct);
        QFETCH(QString, longPath);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        if (language == QLatin1String("E"))
            menuAction(&a, "englishAction")->trigger();
        if (language == QLatin1String("F"))
            menuAction(&a, "frenchAction")->trigger();
        if (miles)
            menuAction(&a, "milesAction")->trigger();
        a.show();
        hover(a.mapImage, pos);
        QCOMPARE(a.shortPathText->text(), direct);
        QCOMPARE(a.longPathText->text(), longPath);
        for (QLabel *l : {a.shortPathText, a.longPathText})
            QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width());
    }

    // In a window as narrow as a 1600 x 1000 screen at scale 2 allows, the longest readouts
    // (miles, three-digit azimuths, five-digit distances) are drawn whole: a little smaller
    // where the box is too narrow, never cut off, and still legible.
    void longestReadoutsFitANarrowWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("window");
        for (const char *language : {"E", "F"})
            for (QSize size : {QSize(860, 683), QSize(800, 470), QSize(853, 480)})
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
    }
    void longestReadoutsFitANarrowWindow()
    {
        QFETCH(QString, language);
        QFETCH(QSize, window);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, language == QLatin1String("E") ? "englishAction" : "frenchAction")
            ->trigger();
        menuAction(&a, "milesAction")->trigger();
        a.show();
        a.resize(window);
        QTRY_COMPARE(a.size(), window);
        // Just west of north near the rim: 359° and the longest distances there are.
        const QRectF disc = a.mapImage->mapSquare();
        hover(a.mapImage, (disc.center() + QPointF(-1.5, -disc.height() / 2 + 3)).toPoint());
        QVERIFY2(a.shortPathText->text().contains(QLatin1String("miles")),
                 qPrintable(a.shortPathText->text()));
        for (QLabel *l : {a.shortPathText, a.longPathText}) {
            const QFont drawn = kartovia::ReadoutPanel::fittingFont(*l);
            const int room = l->contentsRect().width() - kartovia::ReadoutPanel::textIndent(*l);
            QVERIFY2(QFontMetrics(drawn).horizontalAdvance(l->text()) <= room,
                     qPrintable(QStringLiteral("%1 in %2").arg(l->text()).arg(room)));
            QVERIFY2(drawn.pixelSize() >= 8 || drawn.pointSizeF() >= 6, qPrintable(l->text()));
            // The whole text shows: nothing of it is painted over the frame's right edge.
            const QImage shot = l->grab().toImage();
            const int inner = l->width() - l->frameWidth() - 1;
            const QColor background = shot.pixelColor(inner, 2);
            for (int y = 2; y < shot.height() - 2; ++y)
                QCOMPARE(shot.pixelColor(inner, y), background);
        }
    }

    void unitsSwitchOnlyForTheNextReadout()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        hover(a.mapImage, QPoint(300, 100));
        QCOMPARE(a.shortPathText->text(), QStringLiteral("0° / 13333 km"));
        menuAction(&a, "milesAction")->trigger();
        QVERIFY(menuAction(&a, "milesAction")->isChecked());
        QVERIFY(!menuAction(&a, "kmAction")->isChecked());
        QCOMPARE(k.state().UnitFactor, 1.609344L);
        QCOMPARE(a.shortPathText->text(), QStringLiteral("0° / 13333 km"));
        hover(a.mapImage, QPoint(300, 101));
        QVERIFY(a.shortPathText->text().endsWith(QStringLiteral(" miles")));
        menuAction(&a, "kmAction")->trigger();
        QCOMPARE(k.state().UnitFactor, 1.0L);
        QVERIFY(menuAction(&a, "kmAction")->isChecked());

        // A remembered unit in miles puts the check mark on "Mile" at each showing.
        Kartovia m(harness::Options().withBefore(
            [](kartovia::KartoviaProgram &p) { p.state.UnitFactor = 1.609344L; }));
        QVERIFY(!menuAction(&m.azimuth(), "milesAction")->isChecked());
        m.azimuth().show();
        QVERIFY(menuAction(&m.azimuth(), "milesAction")->isChecked());
    }

    void axesAndCircles()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        using kartovia::colour::Red;

        menuAction(&a, "axesAction")->trigger();
        const kartovia::IndexedImage once = a.mapPicture();
        for (QPoint p : {QPoint(300, 150), QPoint(300, 580), QPoint(150, 300), QPoint(0, 300),
                         QPoint(570, 300), QPoint(88, 88), QPoint(200, 200), QPoint(480, 480),
                         QPoint(88, 512), QPoint(400, 200), QPoint(511, 89)})
            QVERIFY2(once.at(p.x(), p.y()) == Red,
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // The labels lie over the lines ("180" at (291, 586) on an opaque box).
        QVERIFY(once.at(300, 595) != Red);
        // Each line stops short of its second point.
        QVERIFY(once.at(512, 512) != Red);
        QVERIFY(once.at(512, 88) != Red);
        // Labels are written into the picture: "90" at (584, 294) leaves dark ink on the white
        // disc.
        bool ink = false;
        for (int y = 294; y < 306; ++y)
            for (int x = 584; x < 598; ++x)
                ink |= once.at(x, y) == kartovia::colour::Black;
        QVERIFY(ink);
        QCOMPARE(a.windowTitle(), QStringLiteral("Kartovia")); // the language refresh ran
        menuAction(&a, "axesAction")->trigger();
        QCOMPARE(a.mapPicture(), once); // the same figures again

        a.StartFromTemplate();
        menuAction(&a, "circlesAction")->trigger();
        const kartovia::IndexedImage circles = a.mapPicture();
        for (int r : {225, 150, 75}) {
            QVERIFY(circles.at(300 - r, 300) == Red);
            QVERIFY(circles.at(300, 300 - r) == Red);
            QVERIFY(circles.at(300 - r - 3, 300) != Red);
            QVERIFY(circles.at(300 - r + 3, 300) != Red);
        }
        QVERIFY(circles.at(300, 300) != Red);
        menuAction(&a, "circlesAction")->trigger();
        QCOMPARE(a.mapPicture(), circles);
        QCOMPARE(redPixels(a.templatePicture()), 0);
    }

    // The night is shaded over the map on screen, every minute while on; the picture that is
    // saved stays as rendered.
    void greylineShadesTheScreenOnly()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        k.state().Geo.CentreLat = 48.85L;
        k.state().Geo.CentreLon = 2.29L;
        a.englishTriggered();
        QAction *greyline = menuAction(&a, "greylineAction");
        QCOMPARE(greyline->text(), QStringLiteral("Greyline"));
        QVERIFY(!greyline->isChecked());
        QVERIFY(a.mapImage->shade().isEmpty());
        QVERIFY(!a.greylineTimer->isActive());
        const kartovia::IndexedImage before = a.mapPicture();

        greyline->trigger();
        QVERIFY(greyline->isChecked());
        QVERIFY(a.greylineTimer->isActive());
        QCOMPARE(a.greylineTimer->interval(), 60 * 1000);
        QVERIFY(!a.mapImage->shade().isEmpty());
        QCOMPARE(a.mapPicture(), before);
        // Where the sun is overhead the screen shows the picture; opposite it, darker.
        const kartovia::SubsolarPoint sun =
            kartovia::subsolarPoint(QDateTime::currentDateTimeUtc());
        const kartovia::AzimuthalProjection projection(48.85, 2.29);
        const auto screenAt = [&](double lat, double lon) {
            const kartovia::ProjectedPoint p = projection.project(lat, lon);
            return QPoint(int(300.5 + p.x * 300), int(300.5 + p.y * 300));
        };
        const QImage screen = a.mapImage->grab().toImage();
        const QImage picture = a.mapImage->image();
        const QPoint day = screenAt(sun.lat, sun.lon);
        const QPoint night = screenAt(-sun.lat, sun.lon > 0 ? sun.lon - 180 : sun.lon + 180);
        QCOMPARE(screen.pixel(day), picture.pixel(day));
        QVERIFY(qGray(screen.pixel(night)) < qGray(picture.pixel(night)) ||
                qGray(picture.pixel(night)) == 0);

        greyline->trigger();
        QVERIFY(a.mapImage->shade().isEmpty());
        QVERIFY(!a.greylineTimer->isActive());
    }

    void exportDialogWritesTheChosenMap()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.englishTriggered();
        QCOMPARE(menuAction(&a, "exportAction")->text(), QStringLiteral("Export map…"));

        kartovia::VectorMapOptions base;
        base.centreLat = 48.85;
        base.centreLon = 2.29;
        base.locator = QStringLiteral("JN18DU");
        kartovia::ExportMapDialog dialog(base, {});
        QCOMPARE(dialog.preview->pixmap().size(), QSize(360, 360));
        QVERIFY(!dialog.dxBox->isEnabled()); // no DX selected
        {
            const kv::ScopedLanguage french(kv::Language::French);
            dialog.applyLanguage();
        }
        QCOMPARE(dialog.exportButton->text(), QStringLiteral("Exporter…"));
        QCOMPARE(dialog.namesBox->text(), QStringLiteral("Noms des pays"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Exporter la carte"));
        dialog.applyLanguage(); // English is in force
        QCOMPARE(dialog.exportButton->text(), QStringLiteral("Export…"));
        QTemporaryDir dir;
        QString error;
        dialog.sizeBox->setValue(200);
        dialog.gridBox->setChecked(true);
        QVERIFY2(dialog.exportTo(dir.filePath("map.png"), error), qPrintable(error));
        QCOMPARE(QImage(dir.filePath("map.png")).size(), QSize(200, 200));
        QVERIFY(dialog.request().map.grid);

        dialog.formatBox->setCurrentIndex(1);
        QVERIFY(!dialog.sizeBox->isEnabled());
        QVERIFY(dialog.pageBox->isEnabled());
        // The preview is the A4 page, then the A3 page on its side.
        QCOMPARE(dialog.preview->pixmap().size(), QSize(254, 360));
        dialog.pageBox->setCurrentIndex(1);
        dialog.landscapeBox->setChecked(true);
        QCOMPARE(dialog.request().page, kartovia::PageFormat::A3);
        QCOMPARE(dialog.preview->pixmap().size(), QSize(360, 254));
        QVERIFY2(dialog.exportTo(dir.filePath("map.pdf"), error), qPrintable(error));
        QFile pdf(dir.filePath("map.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        QVERIFY(!dialog.exportTo(dir.filePath("missing/map.pdf"), error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("map.pdf"), QStringLiteral("map.png")}));
    }

    void centreCaptionAtEachShowing()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        k.state().CentreText = QStringLiteral("48°51' N / 2°21' E");
        auto captionPixels = [&] {
            int n = 0;
            for (int y = 585; y < 600; ++y)
                for (int x = 2; x < 150; ++x)
                    n += a.mapPicture().at(x, y) != a.templatePicture().at(x, y);
            return n;
        };
        QCOMPARE(captionPixels(), 0);
        a.show();
        QVERIFY(captionPixels() > 50);
        // Nothing is drawn outside the caption's corner.
        for (int y = 0; y < 580; ++y)
            for (int x = 0; x < 600; ++x)
                QCOMPARE(a.mapPicture().at(x, y), a.templatePicture().at(x, y));
    }

    void rememberedGeometryAndScrolling()
    {
        Kartovia k(harness::Options().withBefore([](kartovia::KartoviaProgram &p) {
            p.state.AzimutLeft = 30;
            p.state.AzimutTop = 40;
            p.state.AzimutWidth = 500;
            p.state.AzimutHeight = 400;
            p.state.AzimutScrollPos = 120;
        }));
        AzimuthWindow &a = k.azimuth();
        QCOMPARE(a.size(), QSize(500, 400));
        a.show();
        QCOMPARE(a.pos(), QPoint(30, 40));
        QCOMPARE(a.size(), QSize(500, 400));
        QCOMPARE(a.horizontalScrollPos(), 120);
        QVERIFY(a.scrollArea->verticalScrollBar()->maximum() > 0);

        // Moved and resized during the run, it comes back at its start-up place when shown again.
        a.move(200, 200);
        a.resize(450, 350);
        a.hide();
        a.show();
        QCOMPARE(a.pos(), QPoint(30, 40));
        QCOMPARE(a.size(), QSize(500, 400));

        // Made larger, the map grows square in its area; the DX column keeps to the right edge
        // and the readouts to the bottom.
        a.resize(2000, 1500);
        QCOMPARE(a.size(), QSize(2000, 1500));
        QCOMPARE(a.horizontalScrollPos(), 0);
        QCOMPARE(a.scrollArea->verticalScrollBar()->maximum(), 0);
        QCOMPARE(a.mapImage->geometry(), QRect(0, 0, 2000 - 260, a.Client->height() - 65));
        QCOMPARE(a.mapImage->mapSquare().width(), a.Client->height() - 65.0);
        QCOMPARE(a.dxList->geometry(), QRect(2000 - 252, 0, 233, a.mapImage->height() + 1));
        QCOMPARE(a.callEdit->geometry().bottomRight(),
                 QPoint(2000 - 252 + 48 + 72, a.mapImage->height() + 26));
        QCOMPARE(a.shortPathText->pos(), QPoint(8, a.mapImage->height() + 4));
    }

    // The map saved in an earlier session comes back at start, and the generator hands the screen
    // to the azimuth window at its first activation. Anything unusable leaves the template.
    void savedMapAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // "map": a valid saved map; empty: no file
        QTest::addColumn<QString>("locator");
        QTest::addColumn<int>("box"); // -1: none, else kv::BoxKind
        QTest::newRow("saved map") << "saved.bmp" << QByteArray("map") << "" << -1;
        QTest::newRow("upper-case extension")
            << "saved.BMP" << QByteArray("map") << "" << int(kv::BoxKind::Plain);
        QTest::newRow("missing file")
            << "gone.bmp" << QByteArray() << "" << int(kv::BoxKind::Plain);
        QTest::newRow("not a bitmap")
            << "junk.bmp" << QByteArray("BM\x01junk") << "" << int(kv::BoxKind::Plain);
        QTest::newRow("locator on the command line")
            << "saved.bmp" << QByteArray("map") << "JN18DU" << -1;
    }
    void savedMapAtStart()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, locator);
        QFETCH(int, box);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        kartovia::IndexedImage saved = kartovia::MakeBlankTemplate();
        for (int x = 100; x < 200; ++x)
            saved.set(x, 300, kartovia::colour::Green);
        if (content == "map") {
            QVERIFY(kartovia::WriteBmpFile(path, saved));
        } else if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Kartovia k(
            harness::Options()
                .withArgs(locator.isEmpty() ? QStringList() : QStringList{locator})
                .withBefore([&](kartovia::KartoviaProgram &p) { p.state.ImageFileName = path; }));
        const bool loaded = box < 0 && locator.isEmpty();
        QCOMPARE(k.state().SavedMapLoaded, loaded);
        QCOMPARE(k.azimuth().mapPicture() == saved, loaded);
        if (!loaded)
            QCOMPARE(k.azimuth().mapPicture(), k.azimuth().templatePicture());
        QCOMPARE(k.boxes.shown.size(), std::size_t(box < 0 ? 0 : 1));
        if (box >= 0) {
            QCOMPARE(int(k.boxes.shown[0].kind), box);
            // No language chosen: the French text, naming the file once.
            const QString text = k.boxes.shown[0].text;
            QVERIFY2(
                text.startsWith(
                    QStringLiteral("Erreur de bitmap : la carte enregistrée « %1 » ").arg(path)) &&
                    text.count(name) == 1,
                qPrintable(text));
        }
        QCOMPARE(k.azimuth().dxList->count(), 566); // the list is built all the same
        if (!loaded)
            return;

        kartovia::GeneratorWindow &c = k.generator();
        c.show();
        c.activateWindow();
        QTRY_VERIFY(k.azimuth().isVisible());
        QVERIFY(c.viewMapAction->isEnabled());
        QVERIFY(!k.state().SavedMapLoaded);
        QVERIFY(k.state().FocusAzimutPending);
        QTRY_VERIFY(!c.isVisible());
        QVERIFY(!k.state().MapUnsaved);
    }

    // Typing "F5" searches twice, selects France both times and publishes twice.
    void callSignSearchPublishes()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());
        QCOMPARE(peer.request(), QByteArray("\0", 1)); // nothing selected yet
        QCOMPARE(peer.command("ADVISE azimuth TEXT"), QByteArray("OK"));

        QTest::keyClicks(a.callEdit, QStringLiteral("f5"));
        QCOMPARE(peer.takeChanged(), 2);
        QCOMPARE(a.callEdit->text(), QStringLiteral("f5")); // the search writes nothing back
        const int france = rowStarting(a.dxList, QStringLiteral("F\t"));
        QCOMPARE(a.dxList->currentRow(), france);
        QCOMPARE(a.workingList().selectedIndex(), france);

        const Bearing b = bearing(0, 0, 46, 2); // centre (0, 0), France at 46 N 2 E
        const long km = std::lround(b.angle * 180 / std::numbers::pi * 60 * 1.852);
        const long az = std::lround(b.azimuthDeg);
        QCOMPARE(a.shortPathText->text(),
                 QStringLiteral(" Azimuth = %1° /  Range = %2 km").arg(az).arg(km));
        QCOMPARE(a.longPathText->text(), QStringLiteral(" Azimuth = %1° /  Range = %2 km")
                                             .arg((az + 180) % 360)
                                             .arg(40000 - km));
        QCOMPARE(a.readouts().savedDirect, a.shortPathText->text());
        QCOMPARE(peer.request(), QByteArray::number(qlonglong(az)) + QByteArray("\r\n\0", 3));
        QCOMPARE(a.dxList->toolTip(), QStringLiteral("  F  France (Eu)  46N  2E"));
        QVERIFY(a.dxMarker->isVisible());
        QVERIFY(a.markerTimer->isActive());
        QCOMPARE(a.dxMarker->pos() + QPoint(14, 14), markerPixel(b));

        // Deleting the entry leaves everything as it was.
        const QString shown = a.shortPathText->text();
        a.callEdit->clear();
        QCOMPARE(a.dxList->currentRow(), france);
        QCOMPARE(a.shortPathText->text(), shown);
        QCOMPARE(peer.takeChanged(), 0);

        // Further characters move the selection only while a longer prefix matches.
        QTest::keyClicks(a.callEdit, QStringLiteral("VK9"));
        QVERIFY(a.dxList->currentItem()->text().startsWith(QStringLiteral("VK\t")));
        QTest::keyClicks(a.callEdit, QStringLiteral("X"));
        QVERIFY(a.dxList->currentItem()->text().startsWith(QStringLiteral("VK9X\t")));
        QCOMPARE(peer.takeChanged(), 4);
        QCOMPARE(k.beeper.count, 0);
        peer.leave();
    }

    // A DX just west of north reads 360 but goes out as 0, which the rotator side accepts.
    void northIsPublishedAsZero()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        a.AddWorkingRow(QStringLiteral("QQ1\tNorth\t10N\t0,05W")); // 359.7 degrees from (0, 0)
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());
        QCOMPARE(peer.command("ADVISE azimuth TEXT"), QByteArray("OK"));
        QTest::keyClicks(a.callEdit, QStringLiteral("qq1"));
        QCOMPARE(peer.takeChanged(), 3);
        QVERIFY(a.dxList->currentItem()->text().startsWith(QStringLiteral("QQ1\t")));
        QCOMPARE(a.shortPathText->text(), QStringLiteral(" Azimuth = 360° /  Range = 1111 km"));
        QCOMPARE(peer.request(), QByteArray("0\r\n\0", 4));
        peer.leave();
    }

    // With a country file, a call whose country has no row points at the country itself; a
    // country file that cannot be read is said once and the DX list alone serves.
    void countryFile()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.dat"));
        const QString broken = dir.filePath(QStringLiteral("cty.dat"));
        QVERIFY(harness::writeFile(
            good, "Conway Reef: 32: 56: OC: -22.00: -175.00: -12.0: 3D2/c:\n    =3D2CR;\n"
                  "Fiji: 32: 56: OC: -17.78: -177.92: -12.0: 3D2:\n    3D2;\n"));
        QVERIFY(harness::writeFile(broken, "Fiji: 32: 56\n"));

        {
            harness::Options o;
            o.withBefore([&](kartovia::KartoviaProgram &p) {
                p.services.countryFiles = {broken, good};
            });
            Kartovia k(o);
            AzimuthWindow &a = k.azimuth();
            a.show();
            harness::LinkPeer peer;
            QVERIFY(peer.connectTo());
            QTest::keyClicks(a.callEdit, QStringLiteral("3D2CR"));
            QCOMPARE(k.boxes.shown.size(), size_t(1));
            QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Warning);
            QVERIFY(k.boxes.shown[0].text.contains(broken + QStringLiteral(": line 1:")));
            QCOMPARE(a.dxList->currentRow(), -1);
            QCOMPARE(a.workingList().selectedIndex(), -1);
            QVERIFY(a.dxList->toolTip().contains(QStringLiteral("Conway Reef")));
            const Bearing bc = bearing(0, 0, -22, 175);
            QCOMPARE(peer.request(), QByteArray::number(qlonglong(std::lround(bc.azimuthDeg))) +
                                         QByteArray("\r\n\0", 3));
            QVERIFY(a.dxMarker->isVisible());
            // One more character: 3D2CRX is no whole call any more, Fiji's row takes it.
            QTest::keyClicks(a.callEdit, QStringLiteral("X"));
            QVERIFY(a.dxList->currentItem()->text().startsWith(QStringLiteral("3D2\t")));
            QCOMPARE(k.boxes.shown.size(), size_t(1));
            peer.leave();
        }

        // Only the broken file: the message, and the DX list alone places the call.
        harness::Options only;
        only.withBefore([&](kartovia::KartoviaProgram &p) { p.services.countryFiles = {broken}; });
        Kartovia k2(only);
        k2.azimuth().show();
        QTest::keyClicks(k2.azimuth().callEdit, QStringLiteral("F5"));
        QCOMPARE(k2.boxes.shown.size(), size_t(1));
        QVERIFY(k2.azimuth().dxList->currentItem()->text().startsWith(QStringLiteral("F\t")));
    }

    // The country file is read after the first paint: untouched, the window reads it by itself
    // shortly after it appears (a faulty file is said without any keystroke), and a call typed
    // before that reads it at once.
    void countryFileReadAfterTheFirstPaint()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("cty.dat"));
        const QString good = dir.filePath(QStringLiteral("good.dat"));
        QVERIFY(harness::writeFile(broken, "Fiji: 32: 56\n"));
        QVERIFY(harness::writeFile(
            good, "Conway Reef: 32: 56: OC: -22.00: -175.00: -12.0: 3D2/c:\n    =3D2CR;\n"));

        {
            harness::Options o;
            o.withBefore([&](kartovia::KartoviaProgram &p) { p.services.countryFiles = {broken}; });
            Kartovia k(o);
            k.azimuth().show();
            QTRY_COMPARE_WITH_TIMEOUT(k.boxes.shown.size(), size_t(1), 5000);
            QVERIFY(k.boxes.shown[0].text.contains(broken + QStringLiteral(": line 1:")));
        }
        {
            // Typed before any event was handled: the call waits for the file, not a guess.
            harness::Options o;
            o.withBefore([&](kartovia::KartoviaProgram &p) { p.services.countryFiles = {good}; });
            Kartovia k(o);
            AzimuthWindow &a = k.azimuth();
            a.show();
            QTest::keyClicks(a.callEdit, QStringLiteral("3D2CR"));
            // Without the file the catalogue's 3D2 row (Fiji) would take the call.
            QVERIFY(a.choiceText->text().startsWith(QStringLiteral("Conway Reef")));
            QVERIFY(a.shortPathText->text() != QStringLiteral("---"));
            QVERIFY(k.boxes.shown.empty());
        }
    }

    // The entry shows what it chose; a maritime mobile is not pointed and nothing new goes out.
    void choiceShownAndMobileNotPublished()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cty.dat"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n    JA,8J;\n"
                "France: 14: 27: EU: 46.00: -2.00: -1.0: F:\n    F;\n");
        f.close();
        harness::Options o;
        o.withBefore([&](kartovia::KartoviaProgram &p) { p.services.countryFiles = {file}; });
        Kartovia k(o);
        AzimuthWindow &a = k.azimuth();
        a.show();
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());
        a.callEdit->setText(QStringLiteral("8J1CJ"));
        QCOMPARE(a.choiceText->text(),
                 QStringLiteral("Japon \u00b7 zone 1")); // French at first start
        const QByteArray japan = peer.request();
        QVERIFY(!japan.startsWith(QByteArray("\r\n")));
        const QString readout = a.shortPathText->text();
        QVERIFY(readout != QStringLiteral("---"));

        a.callEdit->setText(QStringLiteral("F5XYZ/MM"));
        QVERIFY(a.choiceText->text().startsWith(QStringLiteral("Mobile maritime")));
        QCOMPARE(a.shortPathText->text(), QStringLiteral("---"));
        QCOMPARE(a.longPathText->text(), QStringLiteral("---"));
        QVERIFY(!a.dxMarker->isVisible());
        QCOMPARE(peer.request(), japan); // France was not published

        // A typed locator points at its square.
        a.callEdit->setText(QStringLiteral("F5XYZ JN03"));
        QCOMPARE(a.choiceText->text(), QStringLiteral("France \u00b7 locator JN03"));
        const Bearing b = bearing(0, 0, 43.5, 1.0);
        QCOMPARE(peer.request(), QByteArray::number(qlonglong(std::lround(b.azimuthDeg))) +
                                     QByteArray("\r\n\0", 3));
        peer.leave();
    }

    // A row chosen in the list writes its prefix into the entry without searching; the next key
    // typed searches as usual. Choosing the same row again publishes again.
    void listSelectionWritesPrefix()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());
        QCOMPARE(peer.command("ADVISE azimuth TEXT"), QByteArray("OK"));

        const int un = rowStarting(a.dxList, QStringLiteral("4U\tUN"));
        QVERIFY(un > 0);
        clickRow(a.dxList, un);
        QCOMPARE(a.callEdit->text(), QStringLiteral("4U"));
        QCOMPARE(a.dxList->currentRow(), un); // a search for "4U" would have chosen ITU Geneva
        QVERIFY(!a.dxPanel().skipCallChange);
        QCOMPARE(a.dxList->toolTip(), QStringLiteral("  4U  UN Headquaters (NAm)  40,7N  73,8W"));
        clickRow(a.dxList, un);
        QCOMPARE(peer.takeChanged(), 2);

        // The entry already says "4U": the next character is searched all the same.
        QTest::keyClick(a.callEdit, Qt::Key_End);
        QTest::keyClicks(a.callEdit, QStringLiteral("A"));
        QCOMPARE(peer.takeChanged(), 1);
        QVERIFY(a.dxList->currentRow() != un);

        // The keyboard moves the selection and points the next row.
        a.dxList->setFocus();
        const int before = a.dxList->currentRow();
        QTest::keyClick(a.dxList, Qt::Key_Down);
        QCOMPARE(a.dxList->currentRow(), before + 1);
        QCOMPARE(a.workingList().selectedIndex(), before + 1);
        QCOMPARE(a.callEdit->text(),
                 a.dxList->currentItem()->text().section(QLatin1Char('\t'), 0, 0));
        QCOMPARE(peer.takeChanged(), 1);
        QCOMPARE(k.beeper.count, 0);
        peer.leave();
    }

    void faultyRowsBeepAndPublishNothing_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("entry"); // what the call-sign entry then holds
        QTest::newRow("no tab") << "XNOTAB"
                                << "";
        QTest::newRow("missing fields") << "X1\tNowhere"
                                        << "X1";
        QTest::newRow("no N or S") << "X2\tNo letter\t12\t3E"
                                   << "X2";
        QTest::newRow("no E or W") << "X3\tNo letter\t12N\t3"
                                   << "X3";
        QTest::newRow("both separators") << "X4\tBoth\t1,2.5N\t3E"
                                         << "X4";
        QTest::newRow("not a number") << "X5\tWords\tabcN\t3E"
                                      << "X5";
    }
    void faultyRowsBeepAndPublishNothing()
    {
        QFETCH(QString, row);
        QFETCH(QString, entry);
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());
        QCOMPARE(peer.command("ADVISE azimuth TEXT"), QByteArray("OK"));
        a.AddWorkingRow(row);
        QCOMPARE(a.dxList->count(), 567);
        const int index = rowStarting(a.dxList, row);
        QCOMPARE(a.workingList().row(index), row); // the view mirrors the working list
        clickRow(a.dxList, index);
        QCOMPARE(k.beeper.count, 1);
        QCOMPARE(a.callEdit->text(), entry);
        QCOMPARE(a.dxList->toolTip(),
                 QStringLiteral("  ") +
                     QString(row).replace(QLatin1Char('\t'), QStringLiteral("  ")));
        QVERIFY(a.shortPathText->text().isEmpty());
        QVERIFY(!a.dxMarker->isVisible());
        QVERIFY(!a.markerTimer->isActive());
        QCOMPARE(peer.takeChanged(), 0);
        QCOMPARE(peer.request(), QByteArray("\0", 1));
        peer.leave();
    }

    // With the window made smaller and scrolled, the marker still sits on the target, hovering it
    // reads the map point under the mouse, and the list brings the last DX back.
    void markerWithScrolledWindow()
    {
        Kartovia k(harness::Options().withBefore([](kartovia::KartoviaProgram &p) {
            p.state.AzimutWidth = 420;
            p.state.AzimutHeight = 330;
        }));
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "englishAction")->trigger();
        a.show();
        a.scrollArea->horizontalScrollBar()->setValue(150);
        a.scrollArea->verticalScrollBar()->setValue(60);
        QTest::keyClicks(a.callEdit, QStringLiteral("F"));

        // The window is below its minimum size: the map is at its smallest.
        const int side = AzimuthWindow::kMinimumMapSide;
        QCOMPARE(a.mapImage->mapSquare(), QRectF(0, 0, side, side));
        const QPoint pixel = markerPixel(bearing(0, 0, 46, 2));
        const QPoint target(std::lround((pixel.x() + 0.5) * side / 600 - 0.5),
                            std::lround((pixel.y() + 0.5) * side / 600 - 0.5));
        QCOMPARE(a.dxMarker->mapTo(a.Client, QPoint(14, 14)) - a.mapImage->pos(), target);
        QCOMPARE(a.dxMarker->mapTo(&a, QPoint(14, 14)),
                 target - QPoint(150, 60) + a.scrollArea->mapTo(&a, QPoint(0, 0)));
        QVERIFY(a.scrollArea->viewport()->rect().contains(
            a.dxMarker->mapTo(a.scrollArea->viewport(), QPoint(14, 14))));
        const QString dxReadout = a.shortPathText->text();

        hover(a.dxMarker, QPoint(14, 14));
        const QString overMarker = a.shortPathText->text();
        QVERIFY(overMarker != dxReadout);
        QVERIFY(!a.dxMarker->isVisible() && !a.dxMarkerDiagonal->isVisible());
        QVERIFY(!a.markerTimer->isActive());
        hover(a.mapImage, target);
        QCOMPARE(a.shortPathText->text(), overMarker);

        hover(a.dxList->viewport(), QPoint(20, 20));
        QCOMPARE(a.shortPathText->text(), dxReadout);
        QCOMPARE(a.longPathText->text(), a.readouts().savedLongPath);
        QVERIFY(a.dxMarker->isVisible());
        QVERIFY(a.markerTimer->isActive());
        // While the marker blinks, moves over the list change nothing.
        a.shortPathText->setText(QStringLiteral("x"));
        hover(a.dxList->viewport(), QPoint(20, 30));
        QCOMPARE(a.shortPathText->text(), QStringLiteral("x"));
    }

    void markerBlinks()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        // Before any selection, moving over the list empties the readouts and shows no marker.
        hover(a.mapImage, QPoint(300, 100));
        hover(a.dxList->viewport(), QPoint(20, 20));
        QVERIFY(a.shortPathText->text().isEmpty() && a.longPathText->text().isEmpty());
        QVERIFY(!a.dxMarker->isVisible() && !a.markerTimer->isActive());

        QTest::keyClicks(a.callEdit, QStringLiteral("JA"));
        QVERIFY(a.dxMarker->isVisible() && !a.dxMarkerDiagonal->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(a.dxMarkerDiagonal->isVisible() && !a.dxMarker->isVisible(), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(a.dxMarker->isVisible() && !a.dxMarkerDiagonal->isVisible(), 1000);
        QCOMPARE(a.dxMarkerDiagonal->pos(), a.dxMarker->pos());
    }

    // Showing the window with a row selected points it again from the new centre and publishes.
    void showingAgainFollowsTheNewCentre()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());
        QCOMPARE(peer.command("ADVISE azimuth TEXT"), QByteArray("OK"));
        QTest::keyClicks(a.callEdit, QStringLiteral("F"));
        QCOMPARE(peer.takeChanged(), 1);
        const QByteArray fromEquator = peer.request();

        a.hide();
        k.state().Geo.CentreLat = 60; // north of France now
        k.state().Geo.CentreLon = 2;
        a.show();
        QCOMPARE(peer.takeChanged(), 1);
        QCOMPARE(peer.request(), QByteArray("180\r\n\0", 6));
        QVERIFY(peer.request() != fromEquator);
        QVERIFY(a.shortPathText->text().startsWith(QStringLiteral("180°")));
        peer.leave();
    }

    void secondKartoviaRunsWithoutServing()
    {
        kv::LinkServer first;
        QCOMPARE(first.start(QStringLiteral("Kartovia")), kv::LinkServer::StartResult::Serving);
        Kartovia k;
        QVERIFY(!k.azimuth().linkServer->isServing());
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Warning);
        QVERIFY(k.boxes.shown[0].text.contains(QStringLiteral("Kartovia")));
        QVERIFY(first.isServing());
        // It still works as a map: a selection just reaches nobody.
        QTest::keyClicks(k.azimuth().callEdit, QStringLiteral("F"));
        QVERIFY(!k.azimuth().shortPathText->text().isEmpty());
    }

    void closing_data()
    {
        QTest::addColumn<bool>("saveDialog"); // the save dialog is plugged in
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("answer"); // kv::BoxButton
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("saving"); // the save dialog is shown to end the program
        QTest::newRow("saved map") << true << false << int(kv::BoxButton::Yes) << false << false;
        QTest::newRow("unsaved, Yes") << true << true << int(kv::BoxButton::Yes) << true << true;
        QTest::newRow("unsaved, No") << true << true << int(kv::BoxButton::No) << true << false;
        QTest::newRow("unsaved, no save dialog")
            << false << true << int(kv::BoxButton::Yes) << false << false;
    }
    void closing()
    {
        QFETCH(bool, saveDialog);
        QFETCH(bool, unsaved);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, saving);
        int dialogShown = 0;
        Kartovia k(harness::Options().withBefore([&](kartovia::KartoviaProgram &p) {
            if (saveDialog)
                p.hooks.ShowSaveDialog = [&] { ++dialogShown; };
        }));
        AzimuthWindow &a = k.azimuth();
        menuAction(&a, "frenchAction")->trigger();
        k.generator().show();
        a.show();
        k.state().MapUnsaved = unsaved;
        k.state().SavedMapLoaded = true;
        k.boxes.answers.push_back(kv::BoxButton(answer));

        menuAction(&a, "quitAction")->trigger();
        QCOMPARE(k.boxes.shown.size(), std::size_t(asked ? 1 : 0));
        if (asked) {
            QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Confirmation);
            QCOMPARE(k.boxes.shown[0].text,
                     QStringLiteral("Voulez-vous enregistrer la carte pour la session suivante ?"));
            QCOMPARE(k.boxes.shown[0].buttons,
                     (std::vector<kv::BoxButton>{kv::BoxButton::Yes, kv::BoxButton::No}));
        }
        QVERIFY(!k.state().SavedMapLoaded);
        QCOMPARE(dialogShown, saving ? 1 : 0);
        QCOMPARE(k.state().QuitAfterSave, saving);
        QCOMPARE(k.generator().isVisible(), !saving);
        QCOMPARE(k.settingsWritten, saving ? 0 : 1);
        QCOMPARE(k.ended, saving ? 0 : 1);
        QVERIFY(a.isVisible()); // the window never closes itself
    }

    // Closing is refused while a client is connected; one flag, cleared by the first to leave.
    void closeGuardedByConnectedClients()
    {
        Kartovia k;
        AzimuthWindow &a = k.azimuth();
        a.show();
        k.state().MapUnsaved = true;
        harness::LinkPeer first, second;
        QVERIFY(first.connectTo());
        QVERIFY(second.connectTo());
        QTRY_VERIFY(k.state().ClientConnected);

        a.close();
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Warning);
        QCOMPARE(k.boxes.shown[0].text,
                 QStringLiteral("Une application est connectée à Kartovia. Veuillez la fermer"));
        QCOMPARE(k.settingsWritten + k.ended, 0);
        QVERIFY(k.state().MapUnsaved);

        first.leave();
        QTRY_VERIFY(!k.state().ClientConnected);
        a.close();
        QCOMPARE(k.settingsWritten, 1);
        QCOMPARE(k.ended, 1);
        second.leave();
    }

    void backToGeneratorHidesTheEditor()
    {
        int editorHidden = 0;
        Kartovia k(harness::Options().withBefore([&](kartovia::KartoviaProgram &p) {
            p.hooks.HideMyDxEditor = [&] { ++editorHidden; };
        }));
        k.azimuth().show();
        menuAction(&k.azimuth(), "generatorAction")->trigger();
        QCOMPARE(editorHidden, 1);
        QVERIFY(k.generator().isVisible());
        QVERIFY(!k.azimuth().isVisible());
    }
};

QTEST_MAIN(TestKartoviaAzimuth)
#include "test_kartovia_azimuth.moc"
