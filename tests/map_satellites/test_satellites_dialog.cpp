// SPDX-License-Identifier: GPL-3.0-or-later
// The Satellites dialog offscreen: the element file read and listed with check boxes, its bad
// records counted with their line numbers, a file that cannot be read said and the choice kept,
// Browse…, the horizon; and the whole program: kartovia.ini's "[SATELLITES]" read at the start,
// shown on the map, and written back unchanged with the rest of the file.

#include "../map_dialogs/dialogs_harness.h"

#include "map/app/map_view.h"
#include "map/app/satellite_overlay_view.h"
#include "map/dialogs/satellites_dialog.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

using namespace kartovia;

namespace
{

QByteArray fixtureBytes()
{
    return dialogs::readAll(qEnvironmentVariable("KV_SOURCE_DIR") +
                            QStringLiteral("/tests/orbits/data/satellites.tle"));
}

// The fixture with a record whose second line's checksum is wrong, on lines 16 and 17.
QByteArray withBadRecord()
{
    QByteArray bytes = fixtureBytes();
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    bytes += "BROKEN SAT\n"
             "1 25544U 98067A   18135.61844383  .00002728  00000-0  48567-4 0  9998\n"
             "2 25544  51.6402 181.0633 0004018  88.8954  22.2246 15.54059185113451\n";
    return bytes;
}

QStringList checked(const SatellitesDialog &d)
{
    QStringList out;
    for (int i = 0; i < d.satelliteList->count(); ++i)
        if (d.satelliteList->item(i)->checkState() == Qt::Checked)
            out << d.satelliteList->item(i)->text();
    return out;
}

QListWidgetItem *itemOf(const SatellitesDialog &d, int catalogue)
{
    for (int i = 0; i < d.satelliteList->count(); ++i)
        if (d.satelliteList->item(i)->data(Qt::UserRole).toInt() == catalogue)
            return d.satelliteList->item(i);
    return nullptr;
}

} // namespace

class TestSatellitesDialog : public QObject
{
    Q_OBJECT
  private slots:
    void listsTheFileAndItsBadRecords();
    void unreadableFileKeepsTheChoice();
    void browseAndFilter();
    void programReadsShowsAndKeepsTheSection();
};

void TestSatellitesDialog::listsTheFileAndItsBadRecords()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("amateur.txt"));
    QVERIFY(dialogs::writeAll(path, withBadRecord()));
    SatellitesDialog d;
    d.setValues({path, {25544, 99999}, 5});
    QCOMPARE(d.findChild<QListWidget *>(QStringLiteral("satelliteList")), d.satelliteList);
    QCOMPARE(d.satelliteList->count(), 5);
    QCOMPARE(checked(d), QStringList{QStringLiteral("ISS (ZARYA)  (25544)")});
    // The record without a name is listed by its number.
    QVERIFY(itemOf(d, 29273));
    QCOMPARE(itemOf(d, 29273)->text(), QStringLiteral("29273"));
    const QString status = d.findChild<QLabel *>(QStringLiteral("fileStatus"))->text();
    QVERIFY2(status.contains(QLatin1String("Satellites in the file: 5.")), qPrintable(status));
    QVERIFY2(status.contains(QLatin1String("Bad records skipped: 1 ")), qPrintable(status));
    QVERIFY2(status.contains(QLatin1String("99999")), qPrintable(status));
    const auto *problems = d.findChild<QPlainTextEdit *>(QStringLiteral("problemsText"));
    QVERIFY(!problems->isHidden());
    QVERIFY2(problems->toPlainText().startsWith(QLatin1String("line 17: ")),
             qPrintable(problems->toPlainText()));
    QCOMPARE(problems->toPlainText().count(u'\n'), 0);

    // Checked in the file's order, whatever the order of the clicks.
    itemOf(d, 8195)->setCheckState(Qt::Checked);
    d.findChild<QDoubleSpinBox *>(QStringLiteral("horizonSpin"))->setValue(12.5);
    const SatelliteSettings v = d.values();
    QCOMPARE(v.TleFile, path);
    QCOMPARE(v.Satellites, (QList<int>{25544, 8195}));
    QCOMPARE(v.Horizon, 12.5);
    itemOf(d, 25544)->setCheckState(Qt::Unchecked);
    QCOMPARE(d.values().Satellites, QList<int>{8195});
}

void TestSatellitesDialog::unreadableFileKeepsTheChoice()
{
    QTemporaryDir dir;
    SatellitesDialog d;
    // A folder where a file should be, then a file that is not there.
    for (const QString &path : {dir.path(), dir.filePath(QStringLiteral("gone.txt"))}) {
        d.setValues({path, {25544, 43017}, 0});
        QCOMPARE(d.satelliteList->count(), 0);
        const QString status = d.fileStatus->text();
        QVERIFY2(status.contains(QLatin1String("cannot be read")), qPrintable(status));
        QVERIFY2(status.contains(QLatin1String("Satellites chosen before, kept: 2.")),
                 qPrintable(status));
        QCOMPARE(d.values().Satellites, (QList<int>{25544, 43017}));
    }
}

void TestSatellitesDialog::browseAndFilter()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fresh.tle"));
    QVERIFY(dialogs::writeAll(path, fixtureBytes()));
    SatellitesDialog d;
    d.setValues({});
    QVERIFY(d.fileStatus->text().contains(QLatin1String("Choose an element file")));
    QString offered;
    d.chooseFile = [&](QWidget *, const QString &current) {
        offered = current;
        return path;
    };
    d.findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
    QCOMPARE(d.fileEdit->text(), path);
    QCOMPARE(d.satelliteList->count(), 5);
    QVERIFY(d.problemsText->isHidden());
    // Cancelled: nothing changes.
    d.chooseFile = [&](QWidget *, const QString &current) {
        offered = current;
        return QString();
    };
    d.browseButton->click();
    QCOMPARE(offered, path);
    QCOMPARE(d.satelliteList->count(), 5);

    d.findChild<QLineEdit *>(QStringLiteral("filterEdit"))->setText(QStringLiteral("flock"));
    int shown = 0;
    for (int i = 0; i < d.satelliteList->count(); ++i)
        shown += d.satelliteList->item(i)->isHidden() ? 0 : 1;
    QCOMPARE(shown, 1);
    QVERIFY(!itemOf(d, 41483)->isHidden());
}

void TestSatellitesDialog::programReadsShowsAndKeepsTheSection()
{
    QTemporaryDir dir;
    const QString tle = dir.filePath(QStringLiteral("amateur.txt"));
    QVERIFY(dialogs::writeAll(tle, fixtureBytes()));
    const QByteArray ini = "[KARTOVIA]\r\nLANGUAGE=ENGLISH\r\nUNIT=KM\r\nWTOP=0\r\nWLEFT=0\r\n"
                           "WHEIGHT=683\r\nWWIDTH=860\r\nWHSB=0\r\nDX=K1ABC\tfriend\t40\tN\t70\tW"
                           "\r\n[SATELLITES]\r\nTLE_FILE=" +
                           tle.toLocal8Bit() +
                           "\r\nHORIZON=3\r\nSATELLITE=25544\r\nSATELLITE=8195\r\n"
                           "SATELLITE=12345\r\n";
    QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), ini));
    {
        dialogs::Kartovia k(dir.path());
        QVERIFY(k.boxes.shown.empty());
        QCOMPARE(k.state().Satellites.Satellites, (QList<int>{25544, 8195, 12345}));
        SatelliteOverlay &overlay = k.azimuth().satellites();
        QCOMPARE(overlay.tracker().satellites().size(), std::size_t(2));
        QCOMPARE(overlay.tracker().horizon(), 3.0);
        QVERIFY(k.azimuth().mapImage->overlayKeys().contains(QStringLiteral("satellites")));
        // The menu sits in the menu bar and lists the satellites to select.
        QVERIFY(k.azimuth().menuBar()->actions().contains(overlay.menu()->menuAction()));
        // The one the file lacks is said, not dropped in silence.
        QVERIFY2(overlay.passLine->text().contains(QLatin1String("not in the element file: 12345")),
                 qPrintable(overlay.passLine->text()));
        QAction *iss = overlay.menu()->findChild<QAction *>(QStringLiteral("selectSatellite25544"));
        QVERIFY(iss);
        iss->trigger();
        QCOMPARE(overlay.tracker().selected(), std::optional<int>(25544));
        QVERIFY2(overlay.passLine->text().startsWith(QLatin1String("ISS (ZARYA): az ")),
                 qPrintable(overlay.passLine->text()));
        k.program->hooks.SaveSettings();
    }
    // The choice is kept as it was (the missing one too: another file may hold it).
    QCOMPARE(dialogs::readAll(dialogs::settingsPath(dir.path())), ini);
}

QTEST_MAIN(TestSatellitesDialog)
#include "test_satellites_dialog.moc"
