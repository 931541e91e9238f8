// SPDX-License-Identifier: GPL-3.0-or-later
// The generator window as a user drives it: the position readout, the choice of the centre by
// click, by locator and on the command line, the rendering and the turns the two windows take,
// the language switch of the whole program, the information box, the help and the quit guard.

#include "window_harness.h"

#include "map/app/picture_box.h"
#include "map/core/geo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

using harness::hover;
using harness::Kartovia;
using kartovia::AzimuthWindow;
using kartovia::GeneratorWindow;

namespace
{

// Looks an action up by its object name anywhere below the given window. The window matters: names
// such as quitAction, infoAction, helpAction and frenchAction occur in both the generator and the
// azimuth window, so the name alone doesn't tell which one is meant. A missing action ends the
// whole run through qFatal, because QVERIFY returns without a value and so cannot be used in a
// function that returns a pointer. Callers therefore use the result without a null check.
QAction *menuAction(QWidget *window, const char *name)
{
    auto *a = window->findChild<QAction *>(QString::fromLatin1(name));
    if (!a)
        qFatal("no action %s", name);
    return a;
}

// The same lookup for widgets, menus and labels. T must be the object's class or a base of it, as
// findChild passes over an object of the right name but another type. That is why the geometry
// checks can ask for plain QWidget whatever the control is.
template <typename T> T *child(QWidget *window, const char *name)
{
    auto *w = window->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Needed by tests that depend on keyboard focus: a widget in an inactive window gets no focus-in
// event. The result is false when the window system does not activate the window in time, so
// callers wrap it in QVERIFY and stop before sending keys or clicks.
bool windowShownAndActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace

// Each test builds its own Kartovia, so language, centre, recorded boxes and counters start fresh
// and the tests do not depend on their order. Slots ending in _data fill the table for the slot of
// the same name, which then runs once per row with a new program. The harness object stands in for
// the outside: it records message boxes, beeps, opened help pages, settings writes and the end of
// the program, and the tests compare those records.
class TestKartoviaGenerator : public QObject
{
    Q_OBJECT
    QTemporaryDir m_runtime;

  private slots:
    // Qt Test runs this once before the other slots. The directory has to be handed to the harness
    // before the first Kartovia is built. If it could not be created, the failed QVERIFY here
    // keeps the remaining tests from running. It is a member so that it lives as long as the test
    // object, since QTemporaryDir deletes its folder when destroyed.
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        harness::useOwnRuntimeDir(m_runtime);
    }

    // Pins the state before any language is chosen and before the window is shown. The texts are
    // the built-in French design texts, while the language fields of the state are still empty;
    // the title bar says V1.0 although TitlePrefix already holds V1.7, because the prefix reaches
    // the title only with a language command.
    void shouldHaveDefaultValues()
    {
        Kartovia k;
        GeneratorWindow &c = k.generator();
        QCOMPARE(c.windowTitle(),
                 QStringLiteral("Kartovia V1.0 - Générateur de cartes azimutales par Vexlo"));
        QCOMPARE(c.pos(), QPoint(0, 0));

        // Places are relative to the client area. Two overlaps are intended: the logo lies on the
        // picture (490 + 17 = 507, inside the 510 rows), and the button covers the right end of
        // the locator entry (272 + 89 and 336 + 25 both end at 361).
        const struct {
            const char *name;
            QRect place;
        } places[] = {
            {"worldImage", {0, 0, 796, 510}},        {"logoImage", {710, 490, 80, 17}},
            {"promptText", {-8, 515, 217, 23}},      {"locatorEdit", {272, 515, 89, 21}},
            {"viewButton", {336, 517, 25, 22}},      {"positionText", {368, 515, 129, 24}},
            {"renderProgress", {504, 515, 289, 24}},
        };
        for (const auto &p : places)
            QCOMPARE(child<QWidget>(&c, p.name)->geometry(), p.place);
        // Only the position of this label is compared, as its size follows from the font.
        QCOMPARE(child<QLabel>(&c, "locatorLabel")->pos(), QPoint(224, 520));
        QCOMPARE(child<QLabel>(&c, "locatorLabel")->text(), QStringLiteral("locator="));
        QCOMPARE(c.worldImage->image().size(), QSize(796, 510));
        QCOMPARE(c.promptText->text(),
                 QStringLiteral(" Cliquez la carte ou entrer un locator >>>"));
        QVERIFY(c.positionText->text().isEmpty());
        QVERIFY(c.locatorEdit->text().isEmpty());
        QCOMPARE(c.renderProgress->minimum(), 0);
        // One unit per picture column. Rendering reports columns 0 to 795, so a finished map
        // leaves the bar at 795, one short of this maximum.
        QCOMPARE(c.renderProgress->maximum(), 796);
        QCOMPARE(c.renderProgress->value(), 0);
        // This is the delay in milliseconds before a locator from the command line is rendered.
        // commandLineLocatorRendersAfterFirstPaint measures it from outside.
        QCOMPARE(c.pendingRenderTimer->interval(), 100);
        QVERIFY(!c.pendingRenderTimer->isActive());

        const QList<QAction *> bar = c.menuBar()->actions();
        QStringList captions;
        for (QAction *a : bar)
            captions << a->text();
        QCOMPARE(captions,
                 (QStringList{"Quitter", "Voir la carte azimutale", "Langue", "Info", "Aide"}));
        QVERIFY(!menuAction(&c, "viewMapAction")->isEnabled());
        QCOMPARE(c.languageMenu->actions(), (QList<QAction *>{c.englishAction, c.frenchAction}));
        QCOMPARE(c.englishAction->text(), QStringLiteral("English"));
        QCOMPARE(c.frenchAction->text(), QStringLiteral("Français"));
        QVERIFY(!c.englishAction->isChecked() && !c.frenchAction->isChecked());

        const kartovia::KartoviaState &s = k.state();
        QCOMPARE(s.TitlePrefix, QStringLiteral("KARTOVIA V1.7 - "));
        QVERIFY(s.LanguageCode.isEmpty() && s.PromptText.isEmpty() && s.ProgressText.isEmpty());
        QCOMPARE(s.HelpFile, QStringLiteral("Kartovia_EN.HLP"));
        QVERIFY(!s.Generating && !s.CentreFromLocator && !s.MapUnsaved && !s.SavedMapLoaded &&
                !s.FocusAzimutPending && !s.ClientConnected && !s.QuitAfterSave);
        QCOMPARE(s.UnitFactor, 1.0L);
        QVERIFY(!k.azimuth().isVisible());
        QCOMPARE(k.boxes.shown.size(), std::size_t(0));
    }

    // The picture is equirectangular, 360/796 degrees per column and 180/510 per row, rounded to
    // the nearest minute. Worked for pixel 795,509: the longitude is -180 + 795 * 360 / 796 =
    // 179.548, so 179°33' E, and the latitude is 90 - 509 * 180 / 510 = -89.647, so 89°39' S. The
    // logo rows add the logo's offset of 710,490 first, so its point 10,5 must read exactly like
    // picture pixel 720,495.
    void positionReadout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("expected");
        QTest::newRow("top left") << "worldImage" << QPoint(0, 0) << "90°0' N / 180°0' W";
        QTest::newRow("equator, prime meridian")
            << "worldImage" << QPoint(398, 255) << "0°0' N / 0°0' E";
        QTest::newRow("bottom right") << "worldImage" << QPoint(795, 509) << "89°39' S / 179°33' E";
        QTest::newRow("logo's own 0,0 is picture 710,490")
            << "logoImage" << QPoint(0, 0) << "82°56' S / 141°6' E";
        QTest::newRow("picture under the logo")
            << "worldImage" << QPoint(720, 495) << "84°42' S / 145°38' E";
        QTest::newRow("logo's 10,5 is picture 720,495")
            << "logoImage" << QPoint(10, 5) << "84°42' S / 145°38' E";
    }
    // The window is never shown here, so it keeps its design size, where one screen pixel is one
    // picture pixel and the expected texts hold exactly.
    void positionReadout()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, pos);
        QFETCH(QString, expected);
        Kartovia k;
        hover(k.generator().findChild<QWidget *>(control), pos);
        QCOMPARE(k.generator().positionText->text(), expected);
        // The readout is what the user reads: the panel is wide enough for it.
        QVERIFY(k.generator().positionText->fontMetrics().horizontalAdvance(expected) <=
                k.generator().positionText->contentsRect().width());
    }

    // Shown at its default size the window has every control at its design place, relative to
    // the client area.
    void controlsAtDefaultSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        const struct {
            const char *name;
            QRect place;
        } rows[] = {
            {"ClientCarte", {0, 0, 804, 541}},     {"worldImage", {0, 0, 796, 510}},
            {"logoImage", {710, 490, 80, 17}},     {"promptText", {-8, 515, 217, 23}},
            {"locatorEdit", {272, 515, 89, 21}},   {"viewButton", {336, 517, 25, 22}},
            {"positionText", {368, 515, 129, 24}}, {"renderProgress", {504, 515, 289, 24}},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.place;
    }
    // shouldHaveDefaultValues compares the same places without showing the window. This one
    // repeats them after show(), when the layout code has run, and so catches a resize step that
    // shifts a control by a pixel at the default size.
    void controlsAtDefaultSize()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Kartovia k;
        GeneratorWindow &c = k.generator();
        c.show();
        QCOMPARE(c.width(), 804);
        auto *w = c.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), place);
        QCOMPARE(child<QLabel>(&c, "locatorLabel")->pos(), QPoint(224, 520));
    }

    // At any size the band of controls keeps its place from the bottom and the left edge, the
    // progress bar its gap to the right edge, and the world picture fills the area above the
    // band with its proportions. The readout under the mouse and the centre a click chooses are
    // the place of the picture's pixel there by the picture's own rule (equirectangular: 796
    // pixels for 360° of longitude from 180° W, 510 for 180° of latitude from 90° N), to within
    // the picture pixels one screen pixel covers.
    void resizedWindowKeepsItsGeometry_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("pixel"); // of the 796 x 510 world picture
        // One size larger than the design, one smaller, and one wide and low. In the last the
        // height limits the picture, which leaves free space beside it and makes the centring
        // visible.
        const QSize sizes[] = {{1400, 950}, {700, 420}, {1300, 500}};
        const struct {
            const char *name;
            // The first point is 3,3 and not 0,0 on purpose. At scale 1 the middle of pixel 0
            // falls on floor(0.5) = 0, which gives the null point that QTest::mouseClick replaces
            // with the widget's middle. Pixel 3 still lands on floor(3.5 * 0.7) = 2 in a picture
            // shrunk to 0.7.
            QPoint pixel;
        } points[] = {{"near the top left", {3, 3}},
                      {"equator, prime meridian", {398, 255}},
                      {"bottom right", {795, 509}},
                      {"under the logo", {720, 495}},
                      {"Paris", {403, 130}}};
        for (QSize size : sizes)
            for (const auto &p : points)
                QTest::addRow("%dx%d %s", size.width(), size.height(), p.name) << size << p.pixel;
    }
    void resizedWindowKeepsItsGeometry()
    {
        QFETCH(QSize, window);
        QFETCH(QPoint, pixel);
        Kartovia k;
        GeneratorWindow &c = k.generator();
        c.show();
        c.resize(window);
        // The window system may apply a resize later, so both size checks retry. Reading geometry
        // before they pass could pick up the old layout.
        QTRY_COMPARE(c.size(), window);
        QWidget *client = child<QWidget>(&c, "ClientCarte");
        // The client fills the viewport but never goes below its minimum size; in a window smaller
        // than that the scroll area scrolls instead. The expected places below are therefore
        // computed from the client's real size and not from the requested window size.
        QTRY_COMPARE(client->size(),
                     c.scrollArea->viewport()->size().expandedTo(client->minimumSize()));
        const int w = client->width();
        const int h = client->height();
        // The band: its design places from the left and from the bottom (541 - 515 = 26).
        QCOMPARE(c.promptText->geometry(), QRect(-8, h - 26, 217, 23));
        QCOMPARE(c.locatorEdit->geometry(), QRect(272, h - 26, 89, 21));
        QCOMPARE(c.viewButton->geometry(), QRect(336, h - 24, 25, 22));
        QCOMPARE(c.positionText->geometry(), QRect(368, h - 26, 129, 24));
        // The 11 keeps the design gap on the right: 804 - 504 - 289 = 11. The bar is the one
        // control in the band whose width changes with the window.
        QCOMPARE(c.renderProgress->geometry(), QRect(504, h - 26, w - 504 - 11, 24));
        // The picture: the largest 796 x 510 shape in the area above the band (less the design
        // margins: 8 on the right, 31 under it), centred across.
        const double scale = std::min((w - 8) / 796.0, (h - 31) / 510.0);
        const QRect picture = c.worldImage->geometry();
        // One pixel of tolerance, because the scaled sides are rarely whole numbers and the
        // rounding used by the window is not what is being tested.
        QVERIFY2(std::abs(picture.width() - 796 * scale) <= 1 &&
                     std::abs(picture.height() - 510 * scale) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
        QVERIFY(std::abs(picture.x() - ((w - 8) - picture.width()) / 2) <= 1 && picture.y() == 0);
        // QRect::bottom() is top + height - 1, the last row inside the rectangle. The strict
        // comparison thus lets the picture touch the band but not overlap it.
        QVERIFY(picture.bottom() < c.promptText->y());

        // The place of that pixel, and how far one screen pixel may stray from it.
        const double lat = 90 - pixel.y() * 180.0 / 510;
        const double lon = -180 + pixel.x() * 360.0 / 796;
        // Tolerance in degrees. One screen pixel covers 1/scale picture pixels when the picture is
        // shrunk and is counted as one when it is enlarged; half a pixel is added for aiming at
        // the pixel's middle and one minute for the rounded text. At scale 1 this is 1.5 * 0.452 +
        // 0.017 = 0.695. The longitude step of 360/796 serves for latitude too, since 180/510 =
        // 0.353 is smaller.
        const double slack = (1 / std::min(scale, 1.0) + 0.5) * 360.0 / 796 + 1.0 / 60;
        // Reads a text such as 48°51' N / 2°18' E back into signed degrees, south and west
        // negative, and compares it with the expected place. A text of any other form, the empty
        // one included, counts as a mismatch. The differences are plain and do not wrap at 180°,
        // so a reading of 180° W for a place expected just short of 180° E would fail.
        auto near = [&](const QString &text) {
            static const QRegularExpression re(
                QStringLiteral("^(\\d+)°(\\d+)' ([NS]) / (\\d+)°(\\d+)' ([EW])$"));
            const QRegularExpressionMatch m = re.match(text);
            if (!m.hasMatch())
                return false;
            double a = m.captured(1).toDouble() + m.captured(2).toDouble() / 60;
            double b = m.captured(4).toDouble() + m.captured(5).toDouble() / 60;
            if (m.captured(3) == QLatin1String("S"))
                a = -a;
            if (m.captured(6) == QLatin1String("W"))
                b = -b;
            return std::fabs(a - lat) <= slack && std::fabs(b - lon) <= slack;
        };
        // The mouse over the middle of that pixel, on the picture or on the logo above it.
        const QPointF at((pixel.x() + 0.5) * picture.width() / 796.0,
                         (pixel.y() + 0.5) * picture.height() / 510.0);
        const QPoint inClient =
            picture.topLeft() + QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
        // The logo covers part of the picture, and a real mouse would reach the logo there. The
        // hover goes to whichever widget is on top, with the point converted to that widget's
        // coordinates, so the readout must come out right through either one.
        QWidget *under = c.logoImage->geometry().contains(inClient)
                             ? static_cast<QWidget *>(c.logoImage)
                             : static_cast<QWidget *>(c.worldImage);
        hover(under, under->mapFrom(client, inClient));
        QVERIFY2(near(c.positionText->text()), qPrintable(c.positionText->text()));
        // A click there chooses that place as the centre.
        const QPoint onPicture = c.worldImage->mapFrom(client, inClient);
        QVERIFY(!onPicture.isNull()); // a null point would click the widget's middle
        QTest::mouseClick(c.worldImage, Qt::LeftButton, {}, onPicture);
        QVERIFY2(near(k.state().CentreText), qPrintable(k.state().CentreText));
    }

    // On a 1366 x 768 screen at scale 1 and on a 1600 x 1000 screen at scale 2 (800 x 500 to lay
    // out), the window fits and every control is inside it, without scrolling.
    void fitsOnSmallScreens_data() { harness::addSmallScreenRows(); }
    // The screen is simulated by limiting the window's size, so the test does not depend on the
    // display it runs on. boundedTo takes the smaller value per side: the default width of 804
    // becomes 800 on the 800 x 500 screen and stays 804 on the wider one.
    void fitsOnSmallScreens()
    {
        QFETCH(QSize, screen);
        Kartovia k;
        GeneratorWindow &c = k.generator();
        // Checked before resizing, because a window cannot be made narrower than its minimum and
        // the resize below would stop short.
        QVERIFY(c.minimumSizeHint().width() <= screen.width());
        c.show();
        c.resize(c.size().boundedTo(screen));
        QTRY_VERIFY(c.width() <= screen.width() && c.height() <= screen.height());
        // A scroll bar whose maximum is 0 has no range, which means that the whole client area is
        // in view.
        QCOMPARE(c.scrollArea->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(c.scrollArea->verticalScrollBar()->maximum(), 0);
        const QString outside = harness::firstControlOutside(
            &c, {c.worldImage, c.locatorEdit, c.viewButton, c.positionText, c.renderProgress});
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY(c.renderProgress->width() >= 100);
    }

    // One way of being wrong per row: five characters, seven characters, a letter where the second
    // digit belongs, a first letter beyond R (the 18 fields of 20° run from A to R), and nothing
    // at all.
    void invalidLocatorsAreIgnored_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *t : {"JN18D", "JN18DUX", "JN1ADU", "SN18DU", ""})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void invalidLocatorsAreIgnored()
    {
        QFETCH(QString, text);
        Kartovia k;
        GeneratorWindow &c = k.generator();
        QVERIFY(windowShownAndActive(&c));
        // A marker value that differs from the initial centre. If a rejected text still touched
        // the centre, the 12 would be gone afterwards.
        k.state().Geo.CentreLat = 12;
        QTest::keyClicks(c.locatorEdit, text);
        // Both ways of submitting are tried on the same text: Enter in the entry and the button
        // next to it.
        QTest::keyClick(c.locatorEdit, Qt::Key_Return);
        QTest::mouseClick(c.viewButton, Qt::LeftButton);
        // Gives delayed events time to run, so that a render started late would still be caught by
        // the checks below.
        QTest::qWait(20);
        QCOMPARE(c.locatorEdit->text(), text);
        QCOMPARE(k.state().Geo.CentreLat, 12.0L);
        QVERIFY(!k.state().CentreFromLocator && !k.state().MapUnsaved);
        QVERIFY(!c.viewMapAction->isEnabled());
        QVERIFY(!k.azimuth().isVisible());
        QCOMPARE(k.boxes.shown.size(), std::size_t(0));
        QCOMPARE(k.beeper.count, 0);
    }

    // Enter in the entry renders around the lower-case locator; afterwards the azimuth window is
    // in front, and going back resets the generator.
    void locatorRendersAndWindowsTakeTurns()
    {
        Kartovia k;
        GeneratorWindow &c = k.generator();
        AzimuthWindow &a = k.azimuth();
        c.englishAction->trigger();
        QVERIFY(windowShownAndActive(&c));
        QTest::keyClicks(c.locatorEdit, QStringLiteral("jn18du"));

        // Connected before Enter is pressed, because the render runs inside the key event and is
        // finished when keyClick returns. The sortedness check has to come before the way back to
        // the generator, which sets the bar to 0 and would add a 0 at the end of this list.
        QList<int> progress;
        connect(c.renderProgress, &QProgressBar::valueChanged, this, [&](int v) { progress << v; });
        QTest::keyClick(c.locatorEdit, Qt::Key_Return);

        // A reference to the live state, so the later checks through s see what each step changed.
        const kartovia::KartoviaState &s = k.state();
        // The centre is the middle of the locator square. For jn18du the latitude is 40 + 8
        // degrees plus 20 * 2.5 + 1.25 = 51.25 minutes, which is 48.8542; the longitude is 0 + 2
        // degrees plus 3 * 5 + 2.5 = 17.5 minutes, which is 2.2917.
        QVERIFY(qAbs(double(s.Geo.CentreLat) - 48.8541666667) < 1e-9);
        QVERIFY(qAbs(double(s.Geo.CentreLon) - 2.2916666667) < 1e-9);
        QVERIFY(s.CentreText.startsWith(QStringLiteral("48°51' N")));
        QCOMPARE(c.positionText->text(), s.CentreText);
        QCOMPARE(c.locatorEdit->text(), QStringLiteral("jn18du")); // the locator stays in the box
        QVERIFY(!s.CentreFromLocator && !s.Generating);
        QVERIFY(s.MapUnsaved);
        QCOMPARE(c.renderProgress->value(), 795);
        // One step per column, in order (the first step may equal the reset to 0).
        QVERIFY(progress.size() >= 795);
        QCOMPARE(progress.last(), 795);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QVERIFY(c.viewMapAction->isEnabled());
        QCOMPARE(c.promptText->text(), QStringLiteral("Click the map or enter a locator >>>"));
        QVERIFY(a.isVisible());
        QTRY_VERIFY(!c.isVisible()); // the generator steps aside at its next paint
        QVERIFY(a.mapPicture() != a.templatePicture()); // the map was drawn

        // "Back to the map generator".
        menuAction(&a, "generatorAction")->trigger();
        QVERIFY(c.isVisible());
        QVERIFY(!a.isVisible());
        QCOMPARE(c.renderProgress->value(), 0);
        QVERIFY(c.locatorEdit->text().isEmpty());
        QTest::qWait(50);
        QVERIFY(c.isVisible()); // nothing sends it away again

        // "Display the azimuth map" brings the map back without rendering.
        c.viewMapAction->trigger();
        QVERIFY(!c.isVisible());
        QVERIFY(a.isVisible());
        // Together with the bar still at 0 this shows that the finished map was kept: a new render
        // would have moved the bar to 795.
        QVERIFY(s.MapUnsaved);
        QCOMPARE(c.renderProgress->value(), 0);
    }

    // Focus entering the locator box checks it like the button does.
    void focusGainOfEntryRunsTheLocator()
    {
        Kartovia k;
        GeneratorWindow &c = k.generator();
        QVERIFY(windowShownAndActive(&c));
        // The entry must not hold the focus beforehand, since clicking a widget that already has
        // it sends no focus-in event. setText alone must not start anything, which the check
        // before the click confirms.
        c.viewButton->setFocus(Qt::OtherFocusReason);
        c.locatorEdit->setText(QStringLiteral("IO91WM"));
        QVERIFY(!k.state().MapUnsaved);
        QTest::mouseClick(c.locatorEdit, Qt::LeftButton);
        QTRY_VERIFY(k.state().MapUnsaved);
        QVERIFY(qAbs(double(k.state().Geo.CentreLat) - 51.5208333333) < 1e-9);
        QVERIFY(k.azimuth().isVisible());
    }

    // The locator is decoded while the program is being built, but the render waits for the first
    // paint and then for the 100 ms timer, so that the user sees the window before it becomes
    // busy.
    void commandLineLocatorRendersAfterFirstPaint()
    {
        Kartovia k(harness::Options().withArgs({QStringLiteral("io91wm")}));
        const kartovia::KartoviaState &s = k.state();
        QVERIFY(s.CentreFromLocator); // taken, but nothing rendered before the window is painted
        QVERIFY(!s.MapUnsaved);
        QVERIFY(qAbs(double(s.Geo.CentreLat) - 51.5208333333) < 1e-9);
        // The middle of io91wm is -20 + 18 degrees plus 22 * 5 + 2.5 = 112.5 minutes, which is
        // -0.125. The text further down rounds those 7.5 minutes west to 8.
        QCOMPARE(double(s.Geo.CentreLon), -0.125);

        QElapsedTimer t;
        t.start();
        k.generator().show();
        QTRY_VERIFY_WITH_TIMEOUT(s.MapUnsaved, 3000);
        // Slightly less than the 100 ms interval, because Qt's coarse timers may fire up to 5
        // percent early.
        QVERIFY(t.elapsed() >= 90);
        QVERIFY(!s.CentreFromLocator);
        QCOMPARE(s.CentreText, QStringLiteral("51°31' N / 0°8' W"));
        QVERIFY(k.azimuth().isVisible());
        QTRY_VERIFY(!k.generator().isVisible());
    }

    void invalidCommandLineIsIgnored()
    {
        Kartovia k(harness::Options().withArgs({QStringLiteral("JN18D")}));
        QVERIFY(!k.state().CentreFromLocator);
        k.generator().show();
        // Well beyond the 100 ms of the render timer, so a render started by mistake would have
        // happened by now.
        QTest::qWait(250);
        QVERIFY(!k.state().MapUnsaved);
        QCOMPARE(k.boxes.shown.size(), std::size_t(0));
    }

    void clickChoosesTheCentre()
    {
        Kartovia k;
        GeneratorWindow &c = k.generator();
        QVERIFY(windowShownAndActive(&c));
        c.locatorEdit->setText(QStringLiteral("abc"));

        // The right button, and any button while a render runs, change nothing.
        QTest::mouseClick(c.worldImage, Qt::RightButton, {}, QPoint(398, 255));
        // Set by hand to imitate a running render; the click must then be ignored. It is cleared
        // again before the click that is meant to work.
        k.state().Generating = true;
        QTest::mouseClick(c.worldImage, Qt::LeftButton, {}, QPoint(398, 255));
        k.state().Generating = false;
        QVERIFY(!k.state().MapUnsaved);
        QCOMPARE(c.locatorEdit->text(), QStringLiteral("abc"));
        QVERIFY(k.state().CentreText.isEmpty());
        QVERIFY(!k.azimuth().isVisible());
        // The azimuth picture still equals its template, so the ignored clicks drew nothing, not
        // even out of sight.
        QCOMPARE(k.azimuth().mapPicture(), k.azimuth().templatePicture());

        QTest::mouseClick(c.worldImage, Qt::LeftButton, {}, QPoint(398, 255));
        QCOMPARE(k.state().CentreText, QStringLiteral("0°0' N / 0°0' E"));
        QVERIFY(c.locatorEdit->text().isEmpty());
        QVERIFY(k.state().MapUnsaved);
        // Centre (0, 0): source pixel (398, 255) lands on (300, 300), (597, 255) on (450, 300).
        const kartovia::IndexedImage &world = c.worldPicture();
        const kartovia::IndexedImage &map = k.azimuth().mapPicture();
        QCOMPARE(map.at(300, 300), world.at(398, 255));
        QCOMPARE(map.at(450, 300), world.at(597, 255));
    }

    // Every text of the two language tables, read from the windows: before any language, after
    // the generator's English command and after the azimuth window's French command.
    void languageTexts()
    {
        Kartovia k;
        GeneratorWindow &c = k.generator();
        AzimuthWindow &a = k.azimuth();
        // Counts how often the program announces a language change through its hook. Each language
        // command must raise it, whichever window it was given in.
        int editorRefreshes = 0;
        k.program->hooks.LanguageRefreshed = [&] { ++editorRefreshes; };
        const kartovia::KartoviaState &s = k.state();
        // These helpers return closures that look the object up again on each call, so one table
        // can be read three times and gives the current text each time. They keep the name
        // pointer, which is fine for the string literals used here.
        auto act = [](QWidget *w, const char *name) {
            return [w, name] { return menuAction(w, name)->text(); };
        };
        auto menu = [](QWidget *w, const char *name) {
            return [w, name] { return child<QMenu>(w, name)->title(); };
        };
        // English first, then French: 00 before any choice, 10 for English and 01 for French. A
        // pair of 11 would mean that the commands do not exclude each other.
        auto checks = [](QWidget *w) {
            return [w] {
                return QStringLiteral("%1%2")
                    .arg(menuAction(w, "englishAction")->isChecked())
                    .arg(menuAction(w, "frenchAction")->isChecked());
            };
        };
        // One row per text, with its value before any language and after each of the two commands.
        // The texts are compared as they are, including ampersands, double spaces and unusual
        // spellings, so a change to a language table has to be repeated here.
        const struct Row {
            const char *what;
            std::function<QString()> read;
            QString design, english, french;
        } rows[] = {
            {"generator title", [&] { return c.windowTitle(); },
             "Kartovia V1.0 - Générateur de cartes azimutales par Vexlo",
             "KARTOVIA V1.7 - Kartovia Map Generator by Vexlo",
             "KARTOVIA V1.7 - Générateur de cartes azimutales par Vexlo"},
            {"quitAction", act(&c, "quitAction"), "Quitter", "Quit", "Quitter"},
            {"viewMapAction", act(&c, "viewMapAction"), "Voir la carte azimutale",
             "Display the azimuth map", "Afficher la carte azimutale"},
            {"generator languageMenu", menu(&c, "languageMenu"), "Langue", "Language", "Langue"},
            {"helpAction", act(&c, "helpAction"), "Aide", "Help", "Aide"},
            {"generator infoAction", act(&c, "infoAction"), "Info", "Info", "Info"},
            {"generator englishAction", act(&c, "englishAction"), "English", "English", "English"},
            {"generator frenchAction", act(&c, "frenchAction"), "Français", "Français", "Français"},
            {"locatorLabel", [&] { return child<QLabel>(&c, "locatorLabel")->text(); },
             "locator=", "locator=", "locator="},
            {"generator checks", checks(&c), "00", "10", "01"},
            {"PromptText", [&] { return s.PromptText; }, "", "Click the map or enter a locator >>>",
             "Cliquer la carte ou entrer un locator >>>"},
            {"promptText", [&] { return c.promptText->text(); },
             " Cliquez la carte ou entrer un locator >>>", "Click the map or enter a locator >>>",
             "Cliquer la carte ou entrer un locator >>>"},
            {"ProgressText", [&] { return s.ProgressText; }, "",
             "Generation in progress. Wait please !", "Génération en cours. Patientez S.V.P.!"},
            {"help file", [&] { return s.HelpFile; }, "Kartovia_EN.HLP", "Kartovia_EN.hlp",
             "Kartovia_FR.hlp"},
            {"LanguageCode", [&] { return s.LanguageCode; }, "", "E", "F"},
            {"azimuth caption", [&] { return a.windowTitle(); }, "Carte azimutale", "Kartovia",
             "Kartovia"},
            {"azimuth languageMenu", menu(&a, "languageMenu"), "Langue", "&Language", "&Langue"},
            {"helpAction", act(&a, "helpAction"), "Aide", "&Help", "&Aide"},
            {"azimuth checks", checks(&a), "00", "10", "01"},
            {"fileMenu", menu(&a, "fileMenu"), "Fichier", "&File", "&Fichier"},
            {"unitMenu", menu(&a, "unitMenu"), "Unité", "&Unit", "&Unité"},
            {"axesAction", act(&a, "axesAction"), "Ajouter ou Retirer les axes", "Add &axis",
             "Ajouter les &axes"},
            {"circlesAction", act(&a, "circlesAction"),
             "Ajouter ou Retirer les cercles équidstants", "Add equidistant &circles",
             "Ajouter les &cercles équidistants"},
            {"saveAction", act(&a, "saveAction"), "Enregistrer la carte azimutale",
             "&Save this azimuth map", "&Enregister la carte azimutale"},
            {"generatorAction", act(&a, "generatorAction"), "Retour au générateur de carte",
             "&Back to map generator", "&Retour au générateur de cartes"},
            {"myDxAction", act(&a, "myDxAction"), "Gérer mes DX", "Mana&ge my DX", "&Gérer mes DX"},
            {"azimuth quitAction", act(&a, "quitAction"), "Quitter", "Quit", "Quitter"},
            {"optionsMenu", menu(&a, "optionsMenu"), "Options", "Options", "Options"},
            {"kmAction", act(&a, "kmAction"), "Km", "Km", "Km"},
            {"milesAction", act(&a, "milesAction"), "Mile", "Mile", "Mile"},
            {"azimuth infoAction", act(&a, "infoAction"), "Info", "Info", "Info"},
            {"azimuth englishAction", act(&a, "englishAction"), "&English", "&English", "&English"},
            {"azimuth frenchAction", act(&a, "frenchAction"), "&Français", "&Français",
             "&Français"},
            {"longPathLabel", [&] { return child<QLabel>(&a, "longPathLabel")->text(); },
             "<=Direct          Long Pass =>", "<=Direct          Long Path =>",
             "<=Direct          Long Pass =>"},
            {"callLabel", [&] { return child<QLabel>(&a, "callLabel")->text(); },
             "CALL : ", "CALL : ", "CALL : "},
            {"SaveQuestion", [&] { return s.SaveQuestion; },
             "Voulez_vous enregistrer cette carte azimutale pour la session suivante ?",
             "Do you want to save this map for the next session ?",
             "Voulez-vous enregistrer la carte pour la session suivante ?"},
            {"AzimuthLabel", [&] { return s.Labels.AzimuthLabel; }, "",
             " Azimuth = ", " Azimut = "},
            {"RangeLabel", [&] { return s.Labels.RangeLabel; }, "", " Range = ", " Distance = "},
            {"ConnectedWarning", [&] { return s.ConnectedWarning; },
             "Une application est connectée à Kartovia. Veuillez la fermer",
             "An application is connected to Kartovia. Please, disconnect it.",
             "Une application est connectée à Kartovia. SVP, déconnectez-là."},
            {"SaveItemCaption", [&] { return s.SaveItemCaption; }, "", "Save this azimuth map",
             "Enregister la carte azimutale"},
            {"My DX title", [&] { return s.MyDxCaption; }, "Mes DX", "My DX", "Mes DX"},
            {"My DX country header", [&] { return s.MyDxCountryHeader; }, "PAYS", "COUNTRY",
             "PAYS"},
            {"DXMsgMissing", [&] { return s.DXMsgMissing; },
             "Renseignez tous les champs d'un DX , svp", "Please fill each field of a DX",
             "SVP, remplissez chaque champ d'un DX"},
            {"DXMsgNS", [&] { return s.DXMsgNS; }, "N ou S", "N or S", "N ou S"},
            {"DXMsgEW", [&] { return s.DXMsgEW; }, "E ou W", "E or W", "E ou W"},
            {"DXMsgFormat", [&] { return s.DXMsgFormat; }, "Format erroné !", "Wrong format!",
             "Format érroné!"},
        };
        for (const Row &r : rows)
            QVERIFY2(r.read() == r.design,
                     qPrintable(QStringLiteral("design %1: %2").arg(r.what, r.read())));
        // English is chosen in the generator and French in the azimuth window, while each pass
        // reads both windows and the shared state. This shows that either command changes the
        // whole program and not just its own window.
        c.englishAction->trigger();
        for (const Row &r : rows)
            QVERIFY2(r.read() == r.english,
                     qPrintable(QStringLiteral("English %1: %2").arg(r.what, r.read())));
        QVERIFY(editorRefreshes >= 1);
        const int afterEnglish = editorRefreshes;
        menuAction(&a, "frenchAction")->trigger();
        for (const Row &r : rows)
            QVERIFY2(r.read() == r.french,
                     qPrintable(QStringLiteral("French %1: %2").arg(r.what, r.read())));
        QVERIFY(editorRefreshes > afterEnglish);

        // While a render runs the prompt panel shows the progress text in the new language.
        k.state().Generating = true;
        c.englishAction->trigger();
        QCOMPARE(c.promptText->text(), QStringLiteral("Generation in progress. Wait please !"));
        k.state().Generating = false;
    }

    // The settings reader runs the language command before the azimuth window exists; that
    // window takes the language at its first showing. A file that could not be read leaves the
    // command-line locator alone.
    void settingsReaderHook()
    {
        Kartovia k(harness::Options()
                       .withArgs({QStringLiteral("JN18DU")})
                       .withBefore([](kartovia::KartoviaProgram &p) {
                           p.state.SettingsFileExisted = true;
                           p.hooks.ReadSettings = [&p](GeneratorWindow &generator) {
                               p.state.LoadingSettings = true;
                               generator.englishTriggered();
                               p.state.LoadingSettings = false;
                               return false;
                           };
                       }));
        QVERIFY(k.generator().englishAction->isChecked());
        QCOMPARE(k.state().LanguageCode, QStringLiteral("E"));
        QVERIFY(!k.state().CentreFromLocator);
        // The order matters here: the title has to be read before show(), as the first showing is
        // what replaces the design caption.
        QCOMPARE(k.azimuth().windowTitle(), QStringLiteral("Carte azimutale"));
        k.azimuth().show();
        QCOMPARE(k.azimuth().windowTitle(), QStringLiteral("Kartovia"));
        QVERIFY(menuAction(&k.azimuth(), "englishAction")->isChecked());
        QCOMPARE(k.state().Labels.AzimuthLabel, QStringLiteral(" Azimuth = "));
    }

    void informationBox()
    {
        Kartovia k;
        k.generator().infoAction->trigger();
        // The box text comes from the language tables, which are still empty at this point.
        QCOMPARE(k.boxes.shown.size(), std::size_t(0)); // no language chosen: nothing to say

        k.generator().englishAction->trigger();
        k.generator().infoAction->trigger();
        // Switches to French and opens the box from the other window, so the second recorded box
        // covers both the other language and the other window's command.
        menuAction(&k.azimuth(), "frenchAction")->trigger();
        menuAction(&k.azimuth(), "infoAction")->trigger();
        QCOMPARE(k.boxes.shown.size(), std::size_t(2));
        for (const auto &box : k.boxes.shown) {
            QCOMPARE(box.kind, kv::BoxKind::Information);
            QCOMPARE(box.buttons, std::vector<kv::BoxButton>{kv::BoxButton::Ok});
            const QStringList lines = box.text.split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 4);
            QVERIFY(lines[0].startsWith(QStringLiteral("KARTOVIA V1.7 - ")));
            QVERIFY(lines[2].contains(QStringLiteral("README")));
            QVERIFY(!box.text.contains(QStringLiteral("http")) &&
                    !box.text.contains(QStringLiteral("www")));
        }
        QVERIFY(k.boxes.shown[0].text.contains(QStringLiteral("free program")));
        QVERIFY(k.boxes.shown[1].text.contains(QStringLiteral("programme gratuit")));
    }

    // The first call comes before any language is chosen and relies on the English default of
    // HelpFile. The state holds a name ending in HLP or hlp, while the page opened is the html
    // file of the same base name.
    void helpOpensThePageOfTheLanguage()
    {
        Kartovia k;
        k.generator().helpAction->trigger();
        k.generator().frenchAction->trigger();
        menuAction(&k.azimuth(), "helpAction")->trigger();
        QCOMPARE(k.help.opened.size(), 2);
        QVERIFY(k.help.opened[0].endsWith(QStringLiteral("/Kartovia_EN.html")));
        QVERIFY(k.help.opened[1].endsWith(QStringLiteral("/Kartovia_FR.html")));
        // The pages are read from disk as well, so the test fails if a page is absent from the
        // program directory or does not mention locators and bmp files.
        for (const QString &page : k.help.opened) {
            QFile f(page);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            QVERIFY(html.contains(QStringLiteral("locator")) &&
                    html.contains(QStringLiteral(".bmp")));
        }
        QCOMPARE(k.boxes.shown.size(), std::size_t(0));

        // No viewer could be started: the user is told.
        k.help.succeed = false;
        k.generator().helpAction->trigger();
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY(k.boxes.shown[0].text.contains(QStringLiteral("Kartovia_FR.html")));
    }

    void missingHelpPageIsReported()
    {
        // Declared before the program so that it is destroyed after it and the folder exists for
        // the program's whole life.
        QTemporaryDir empty;
        Kartovia k(harness::Options().withProgramDir(empty.path()));
        k.generator().englishAction->trigger();
        k.generator().helpAction->trigger();
        // The file is looked for before a viewer is asked to open it, so nothing is recorded as
        // opened and the user gets the error box alone.
        QVERIFY(k.help.opened.isEmpty());
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY(k.boxes.shown[0].text.contains(QStringLiteral("Kartovia_EN.html")));
        QVERIFY(k.boxes.shown[0].text.contains(QStringLiteral("not found")));
    }

    // Closing the generator: refused with a warning while a link client is connected, otherwise
    // the settings are written and the program ends.
    void closeGuardedByConnectedClient()
    {
        Kartovia k;
        GeneratorWindow &c = k.generator();
        c.englishAction->trigger();
        c.show();
        harness::LinkPeer peer;
        QVERIFY(peer.connectTo());
        // The connection arrives through the event loop, so the flag is waited for; quitting
        // earlier would take the unguarded path. The same holds for the disconnection below.
        QTRY_VERIFY(k.state().ClientConnected);

        menuAction(&c, "quitAction")->trigger();
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Warning);
        QCOMPARE(k.boxes.shown[0].text,
                 QStringLiteral("An application is connected to Kartovia. Please, disconnect it."));
        QCOMPARE(k.boxes.shown[0].buttons, std::vector<kv::BoxButton>{kv::BoxButton::Ok});
        QCOMPARE(k.settingsWritten, 0);
        QCOMPARE(k.ended, 0);
        QVERIFY(c.isVisible());

        peer.leave();
        QTRY_VERIFY(!k.state().ClientConnected);
        // Set beforehand to show that an accepted close clears it.
        k.state().FocusAzimutPending = true;
        c.close(); // the title bar's close
        QCOMPARE(k.settingsWritten, 1);
        QCOMPARE(k.ended, 1);
        QVERIFY(!k.state().FocusAzimutPending);
        // Still the one box from the refused attempt: the accepted close asks and reports nothing.
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
    }
};

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this source file and not in a header, so the generated moc code has to be included after it.
QTEST_MAIN(TestKartoviaGenerator)
#include "test_kartovia_generator.moc"
