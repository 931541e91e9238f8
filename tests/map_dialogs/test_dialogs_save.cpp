// SPDX-License-Identifier: GPL-3.0-or-later
// The map save dialog as the operator uses it: its title and texts in each language, the ".bmp"
// rule, the 16-colour file with overlays and captions but without the marker, failed writes that
// change nothing, the quitting path, and the saved map coming back at the next start.

#include "dialogs_harness.h"

#include "common/cp1252.h"
#include "map/app/picture_box.h"
#include "map/core/bmp.h"
#include "map/core/palette.h"

#include <QAction>
#include <QDirIterator>
#include <QTimer>

#include <algorithm>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using dialogs::Kartovia;
using kartovia::IndexedImage;
using kartovia::SaveMapDialog;

namespace
{

// Renders a map around the world-picture pixel (x, y), as a click on the generator does.
void render(Kartovia &k, int x, int y)
{
    k.generator().worldClicked(Qt::LeftButton, x, y);
}

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The settings file with a saved map.
QByteArray settingsWithMap(const QString &image)
{
    return "[KARTOVIA]\r\nIMAGE=" + QFile::encodeName(image) +
           "\r\nCENTRE_IMAGE=10\xB0"
           "0' N / 20\xB0"
           "0' E\r\n";
}

} // namespace

class TestDialogsSave : public QObject
{
    Q_OBJECT

  private slots:
    void init() { QVERIFY(QDir::setCurrent(QDir::tempPath())); }

    void showing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no language yet") << ""
                                         << "KARTOVIA V1.7 - Enregistrer la carte azimutale"
                                         << "Annuler"
                                         << "Name must be like *.bmp";
        QTest::newRow("English") << "E"
                                 << "KARTOVIA V1.7 - Save this azimuth map"
                                 << "Cancel"
                                 << "File name must be like *.bmp !";
        QTest::newRow("French") << "F"
                                << "KARTOVIA V1.7 - Enregister la carte azimutale"
                                << "Annuler"
                                << "Entrer un nom de fichier sous la forme *.bmp !";
    }
    void showing()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        Kartovia k(dir.path());
        if (language == QLatin1String("E"))
            k.generator().englishTriggered();
        else if (language == QLatin1String("F"))
            k.generator().frenchTriggered();
        k.azimuth().show();
        k.azimuth().saveAction->trigger();

        SaveMapDialog &save = k.save();
        QVERIFY(save.isVisible());
        QCOMPARE(save.windowTitle(), title);
        QCOMPARE(save.cancelButton->text(), cancel);
        QCOMPARE(save.okButton->text(), QStringLiteral("OK"));
        QCOMPARE(save.fileNameEdit->text(), QStringLiteral("image1.bmp"));
        QCOMPARE(save.focusWidget(), save.fileNameEdit);

        save.fileNameEdit->setText(QStringLiteral("map.BMP"));
        save.okButton->click();
        QCOMPARE(k.beeper.count, 1);
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Plain);
        QCOMPARE(k.boxes.shown[0].text, refusal);
        QVERIFY(save.isVisible());
    }

    // Esc leaves the save window as Cancel does; Enter in the name field is OK.
    void keysOfTheSaveWindow()
    {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        Kartovia k(dir.path());
        k.azimuth().show();
        k.azimuth().saveAction->trigger();
        SaveMapDialog &save = k.save();
        QVERIFY(save.isVisible());
        save.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&save));
        QTest::keyClick(save.fileNameEdit, Qt::Key_Escape);
        QVERIFY(!save.isVisible());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("image1.bmp"))));

        k.azimuth().saveAction->trigger();
        QVERIFY(save.isVisible());
        save.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&save));
        save.fileNameEdit->setText(QStringLiteral("enter.bmp"));
        QTest::keyClick(save.fileNameEdit, Qt::Key_Return);
        QVERIFY(!save.isVisible());
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("enter.bmp"))));
    }

    void nameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no dot") << "bmp" << false;
        QTest::newRow("upper-case extension") << "map.BMP" << false;
        QTest::newRow("trailing space") << "map.bmp " << false;
        QTest::newRow("another extension") << "map.png" << false;
        QTest::newRow("the extension alone") << ".bmp" << true;
        QTest::newRow("the first name offered") << "image1.bmp" << true;
    }
    void nameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path())); // a relative name is taken from here
        Kartovia k(dir.path());
        k.state().ImageFileName = QStringLiteral("old.bmp");
        k.state().MapUnsaved = true;
        k.azimuth().saveTriggered();
        SaveMapDialog &save = k.save();
        save.fileNameEdit->setText(name);
        save.okButton->click();
        QCOMPARE(save.isVisible(), !accepted);
        QCOMPARE(k.beeper.count, accepted ? 0 : 1);
        QCOMPARE(k.boxes.shown.size(), std::size_t(accepted ? 0 : 1));
        // The settings remember the full path of the file written.
        QCOMPARE(k.state().ImageFileName,
                 accepted ? dir.filePath(name) : QStringLiteral("old.bmp"));
        QCOMPARE(k.state().MapUnsaved, !accepted);
        QCOMPARE(filesIn(dir.path()), accepted ? QStringList{name} : QStringList{});
        if (accepted)
            QCOMPARE(QFileInfo(dir.filePath(name)).size(), qint64(180118));
    }

    // Enter in the name field saves, as the OK button does; a refused name is refused the same.
    void enterInTheNameSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a bitmap name") << "enter.bmp" << true;
        QTest::newRow("another extension") << "enter.png" << false;
    }
    void enterInTheNameSaves()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        Kartovia k(dir.path());
        k.azimuth().saveTriggered();
        SaveMapDialog &save = k.save();
        QVERIFY(save.isVisible());
        save.fileNameEdit->setText(name);
        QTest::keyClick(save.fileNameEdit, Qt::Key_Return);
        QCOMPARE(save.isVisible(), !accepted);
        QCOMPARE(filesIn(dir.path()), accepted ? QStringList{name} : QStringList{});
        QCOMPARE(k.boxes.shown.size(), std::size_t(accepted ? 0 : 1));
        if (accepted)
            QCOMPARE(k.state().ImageFileName, dir.filePath(name));
    }

    // Browse opens the file chooser on the name typed so far; what it returns goes to the name
    // field (short when in the current folder), nothing is written until OK.
    void browsePutsTheChoiceInTheName_data()
    {
        QTest::addColumn<QString>("chosen"); // relative to the test's folder; "" = cancelled
        QTest::addColumn<QString>("field");  // what the name field then shows
        QTest::newRow("in the current folder") << "chosen.bmp"
                                               << "chosen.bmp";
        QTest::newRow("without an extension") << "plain"
                                              << "plain.bmp";
        QTest::newRow("in a subfolder") << "sub/deep.bmp"
                                        << "<dir>/sub/deep.bmp";
        QTest::newRow("cancelled") << ""
                                   << "typed.bmp";
    }
    void browsePutsTheChoiceInTheName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, field);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QDir::setCurrent(dir.path()));
        Kartovia k(dir.path());
        k.generator().englishTriggered();
        k.azimuth().saveTriggered();
        SaveMapDialog &save = k.save();
        save.fileNameEdit->setText(QStringLiteral("typed.bmp"));
        QString proposed, filter, title;
        QWidget *parentSeen = nullptr;
        int asked = 0;
        save.chooseFile = [&](QWidget *parent, const QString &caption, const QString &start,
                              const QString &filters) {
            ++asked;
            parentSeen = parent;
            title = caption;
            proposed = start;
            filter = filters;
            return chosen.isEmpty() ? QString() : dir.filePath(chosen);
        };
        QCOMPARE(save.browseButton->text(), QStringLiteral("Browse…"));
        save.browseButton->click();
        QCOMPARE(asked, 1);
        QCOMPARE(parentSeen, &save);
        QCOMPARE(title, save.windowTitle());
        QCOMPARE(proposed, dir.filePath(QStringLiteral("typed.bmp")));
        QVERIFY2(filter.contains(QLatin1String("*.bmp")), qPrintable(filter));
        field.replace(QLatin1String("<dir>"), QDir(dir.path()).canonicalPath());
        QString shown = save.fileNameEdit->text();
        shown.replace(dir.path(), QDir(dir.path()).canonicalPath());
        QCOMPARE(shown, field);
        QVERIFY(save.isVisible());
        QCOMPARE(filesIn(dir.path()), QStringList{});
        QCOMPARE(filesIn(dir.filePath(QStringLiteral("sub"))), QStringList{});
        // OK writes where the field says.
        save.okButton->click();
        QVERIFY(!save.isVisible());
        QVERIFY(QFileInfo::exists(QDir(dir.path()).absoluteFilePath(save.fileNameEdit->text())));
    }

    // The whole title fits in the window's width in both languages, with the desktop's icon and
    // buttons beside it, and every control lies inside the window.
    void titleAndControlsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("no language yet") << "";
        QTest::newRow("English") << "E";
        QTest::newRow("French") << "F";
    }
    void titleAndControlsFit()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        Kartovia k(dir.path());
        if (language == QLatin1String("E"))
            k.generator().englishTriggered();
        else if (language == QLatin1String("F"))
            k.generator().frenchTriggered();
        k.azimuth().show();
        k.azimuth().saveTriggered();
        SaveMapDialog &save = k.save();
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int title = QFontMetrics(titleFont).horizontalAdvance(save.windowTitle());
        QVERIFY2(save.width() >= title + 120,
                 qPrintable(QStringLiteral("%1 < %2 + 120").arg(save.width()).arg(title)));
        for (QWidget *w :
             {static_cast<QWidget *>(save.fileNameEdit), static_cast<QWidget *>(save.browseButton),
              static_cast<QWidget *>(save.okButton), static_cast<QWidget *>(save.cancelButton)}) {
            QVERIFY2(save.rect().contains(w->geometry()), qPrintable(w->objectName()));
            if (auto *b = qobject_cast<QPushButton *>(w))
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(),
                         qPrintable(b->text()));
        }
        QVERIFY(save.fileNameEdit->geometry().right() < save.browseButton->x());
        QVERIFY(save.okButton->geometry().right() < save.cancelButton->x());
        // The 8.3 name field keeps its design place.
        QCOMPARE(save.fileNameEdit->geometry(), QRect(24, 16, 289, 23));
    }

    void savesOverlaysAndCaptionsButNotTheMarker()
    {
        QTemporaryDir dir;
        Kartovia k(dir.path());
        kartovia::AzimuthWindow &a = k.azimuth();
        render(k, 400, 150);
        a.show();
        a.axesTriggered();
        a.circlesTriggered();
        QTest::keyClicks(a.callEdit, QStringLiteral("JA"));
        QVERIFY(a.dxMarker->isVisible());
        const IndexedImage picture = a.mapPicture();
        // The axis through the centre is in the picture.
        QCOMPARE(picture.palette[picture.at(300, 100)], 0xFF0000u);

        const QString path = dir.filePath("map.bmp");
        a.saveTriggered();
        k.save().fileNameEdit->setText(path);
        k.save().okButton->click();
        QVERIFY(k.boxes.shown.empty());
        QVERIFY(!k.save().isVisible());
        QCOMPARE(QFileInfo(path).size(), qint64(180118));
        const kartovia::BmpReadResult read = kartovia::ReadBmpFile(path, 600, 600);
        QVERIFY2(read.ok, qPrintable(read.error));
        QVERIFY(read.image == picture);
        QCOMPARE(k.state().ImageFileName, path);
        QCOMPARE(k.state().ImageCentreText, k.state().CentreText);
        QVERIFY(!k.state().CentreText.isEmpty());
        QVERIFY(!k.state().MapUnsaved);

        // The next showing offers that name again.
        a.saveTriggered();
        QCOMPARE(k.save().fileNameEdit->text(), path);
    }

    // A file that cannot be written: the reason in an error box in the current language, the
    // dialog stays, nothing changes.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text"); // %1: the full path
        QTest::newRow("missing folder")
            << "nofolder/map.bmp"
            << ""
            << "Impossible d'enregistrer la carte dans « %1 » : fichier ou dossier introuvable.";
        QTest::newRow("missing folder, English")
            << "nofolder/map.bmp"
            << "E"
            << "Cannot save the map to \"%1\": no such file or folder.";
        QTest::newRow("a folder of that name, French")
            << "taken.bmp"
            << "F"
            << "Impossible d'enregistrer la carte dans « %1 » : c'est un dossier.";
    }
    void failedSaveChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("taken.bmp"));
        Kartovia k(dir.path());
        if (language == QLatin1String("E"))
            k.generator().englishTriggered();
        else if (language == QLatin1String("F"))
            k.generator().frenchTriggered();
        k.state().ImageFileName = QStringLiteral("old.bmp");
        k.state().ImageCentreText = QStringLiteral("old centre");
        k.state().CentreText = QStringLiteral("new centre");
        k.state().MapUnsaved = true;
        k.azimuth().saveTriggered();
        k.save().fileNameEdit->setText(dir.filePath(name));
        k.save().okButton->click();

        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QCOMPARE(k.boxes.shown[0].text, text.arg(dir.filePath(name)));
        QCOMPARE(k.beeper.count, 0);
        QVERIFY(k.save().isVisible());
        QCOMPARE(k.state().ImageFileName, QStringLiteral("old.bmp"));
        QCOMPARE(k.state().ImageCentreText, QStringLiteral("old centre"));
        QVERIFY(k.state().MapUnsaved);
    }

    // The settings file is Windows-1252: a path it cannot hold is refused where it is typed, in
    // the current language, and nothing is written.
    void nameTheSettingsCannotHold_data()
    {
        QTest::addColumn<QString>("folder"); // the current folder, below the test's folder
        QTest::addColumn<QString>("name");   // as typed
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text"); // part of the box's text
        QTest::newRow("Cyrillic name")
            << "" << QStringLiteral("карта.bmp") << ""
            << QStringLiteral("le fichier de réglages ne peut pas contenir les caractères карт.");
        QTest::newRow("plain name in a Polish folder, English")
            << QStringLiteral("Łódź") << "image1.bmp"
            << "E" << QStringLiteral("the settings file cannot hold the characters Łź.");
    }
    void nameTheSettingsCannotHold()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString current = dir.filePath(folder);
        QVERIFY(QDir().mkpath(current));
        QVERIFY(QDir::setCurrent(current));
        Kartovia k(dir.path());
        if (language == QLatin1String("E"))
            k.generator().englishTriggered();
        k.state().ImageFileName = QStringLiteral("old.bmp");
        k.state().MapUnsaved = true;
        k.azimuth().saveTriggered();
        k.save().fileNameEdit->setText(name);
        k.save().okButton->click();

        QCOMPARE(k.beeper.count, 1);
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY2(k.boxes.shown[0].text.contains(text), qPrintable(k.boxes.shown[0].text));
        QVERIFY(k.boxes.shown[0].text.contains(QDir(current).filePath(name)));
        QVERIFY(k.save().isVisible());
        QCOMPARE(k.save().fileNameEdit->text(), name);
        QCOMPARE(filesIn(current), QStringList{});
        QCOMPARE(k.state().ImageFileName, QStringLiteral("old.bmp"));
        QVERIFY(k.state().MapUnsaved);
    }

    // The disk fills up halfway through the file: the map saved before is still there, whole.
    void existingMapSurvivesAFailedSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("map.bmp");
        const QByteArray old =
            kartovia::EncodeBmp16(IndexedImage(600, 600, kartovia::colour::Blue));
        QVERIFY(dialogs::writeAll(path, old));
        Kartovia k(dir.path());
        k.azimuth().saveTriggered();
        k.save().fileNameEdit->setText(path);

        struct rlimit saved {
        };
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        small.rlim_cur = 64 * 1024; // files of this process may not grow beyond 64 KiB
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        k.save().okButton->click();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY(k.save().isVisible());
        QCOMPARE(dialogs::readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{"map.bmp"}); // no half-written file left
        QVERIFY(k.state().ImageFileName.isEmpty());
    }

    // Closing the azimuth window with an unsaved map, answering Yes: however the dialog closes,
    // the program ends, and the settings name the map that was really saved.
    void quittingPath_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("title bar") << "close" << false;
        QTest::newRow("OK") << "OK" << true;
        QTest::newRow("failed OK, then Cancel") << "fail" << false;
    }
    void quittingPath()
    {
        QFETCH(QString, how);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString oldMap = dir.filePath("old.bmp");
        QVERIFY(kartovia::WriteBmpFile(oldMap, IndexedImage(600, 600, kartovia::colour::Blue)));
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), settingsWithMap(oldMap)));
        Kartovia k(dir.path());
        QVERIFY(k.state().SavedMapLoaded);
        render(k, 100, 100);
        QVERIFY(k.state().MapUnsaved);
        const QString newCentre = k.state().CentreText;

        k.boxes.answers.push_back(kv::BoxButton::Yes);
        k.azimuth().close();
        SaveMapDialog &save = k.save();
        QVERIFY(save.isVisible());
        QVERIFY(!k.generator().isVisible());
        QCOMPARE(k.ended, 0);

        const QString newMap = dir.filePath("new.bmp");
        if (how == QLatin1String("Cancel")) {
            save.cancelButton->click();
        } else if (how == QLatin1String("close")) {
            save.close();
        } else if (how == QLatin1String("OK")) {
            save.fileNameEdit->setText(newMap);
            save.okButton->click();
        } else {
            save.fileNameEdit->setText(dir.filePath("nofolder/new.bmp"));
            save.okButton->click();
            QCOMPARE(k.ended, 0); // the dialog stays for another name
            QVERIFY(save.isVisible());
            save.cancelButton->click();
        }
        QCOMPARE(k.ended, 1);
        QVERIFY(!k.state().FocusAzimutPending);
        const QStringList lines = dialogs::settingsLines(dir.path());
        QVERIFY2(lines.contains("IMAGE=" + (saved ? newMap : oldMap)),
                 qPrintable(lines.join('\n')));
        QCOMPARE(lines.contains("CENTRE_IMAGE=" + newCentre), saved);
        QCOMPARE(QFile::exists(newMap), saved);
    }

    // The same in a running program, ended as main() ends it: the question is asked once, the
    // settings are written once and the event loop returns, whichever way the dialog closes.
    void quittingEndsTheRunningProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("title bar") << "close";
        QTest::newRow("OK") << "OK";
    }
    void quittingEndsTheRunningProgram()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        Kartovia k(dir.path());
        k.onEnd = kartovia::endKartovia;
        int writes = 0;
        const auto write = k.program->hooks.SaveSettings;
        k.program->hooks.SaveSettings = [&] {
            ++writes;
            write();
        };
        render(k, 100, 100);
        QVERIFY(k.state().MapUnsaved);
        k.azimuth().show();
        QVERIFY(QTest::qWaitForWindowExposed(&k.azimuth()));
        // Should the question come again, it would be answered Yes again.
        k.boxes.answers = {kv::BoxButton::Yes, kv::BoxButton::Yes, kv::BoxButton::Yes};

        SaveMapDialog &save = k.save();
        QTimer::singleShot(0, &k.azimuth(), [&] {
            k.azimuth().quitTriggered();
            QTimer::singleShot(0, &save, [&] {
                QVERIFY(save.isVisible());
                if (how == QLatin1String("Cancel")) {
                    save.cancelButton->click();
                } else if (how == QLatin1String("close")) {
                    save.close();
                } else {
                    save.fileNameEdit->setText(dir.filePath("map.bmp"));
                    save.okButton->click();
                }
            });
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        const int status = QCoreApplication::exec();
        guard.stop();

        QCOMPARE(status, 0);
        QCOMPARE(k.ended, 1);
        QCOMPARE(writes, 1);
        QCOMPARE(std::count_if(k.boxes.shown.begin(), k.boxes.shown.end(),
                               [](const auto &b) { return b.kind == kv::BoxKind::Confirmation; }),
                 1);
        QVERIFY(dialogs::settingsLines(dir.path()).contains("UNIT=KM"));
    }

    void savedMapComesBackWithItsCentre()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("map.bmp");
        IndexedImage picture;
        QString centreText;
        long double lat = 0;
        long double lon = 0;
        {
            Kartovia k(dir.path());
            render(k, 420, 130);
            k.azimuth().show();
            k.azimuth().axesTriggered();
            k.azimuth().circlesTriggered();
            k.azimuth().saveTriggered();
            k.save().fileNameEdit->setText(path);
            k.save().okButton->click();
            picture = k.azimuth().mapPicture();
            centreText = k.state().CentreText;
            lat = k.state().Geo.CentreLat;
            lon = k.state().Geo.CentreLon;
            k.azimuth().close(); // the map is saved: no question
            QCOMPARE(k.ended, 1);
            QVERIFY(k.boxes.shown.empty());
        }
        // The degree sign is the byte 0xB0 in the file.
        QVERIFY(dialogs::readAll(dialogs::settingsPath(dir.path()))
                    .contains("CENTRE_IMAGE=" + kv::toCp1252(centreText)));

        Kartovia k(dir.path());
        QVERIFY(k.boxes.shown.empty());
        QVERIFY(k.state().SavedMapLoaded);
        QVERIFY(k.azimuth().mapPicture() == picture);
        QCOMPARE(k.state().CentreText, centreText);
        QCOMPARE(k.state().ImageFileName, path);
        // Position texts hold whole minutes.
        QVERIFY(std::abs(double(k.state().Geo.CentreLat - lat)) <= 1.0 / 60);
        QVERIFY(std::abs(double(k.state().Geo.CentreLon - lon)) <= 1.0 / 60);
        // The generator brings the map forward at its first activation.
        k.generator().windowActivated();
        QVERIFY(k.azimuth().isVisible());
    }

    // A saved map that cannot be shown: one plain box in the current language naming the file
    // once and saying why; the start goes on with the template. Whatever the settings name, only
    // a regular file no larger than a map is read, and nothing waits for a writer.
    void savedMapThatCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("file");     // the IMAGE= name, in the test's folder
        QTest::addColumn<QByteArray>("bytes"); // what the file holds; empty: see `special`
        QTest::addColumn<QString>("special");  // "fifo", "zero" (link to /dev/zero), "huge"
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        const QByteArray good =
            kartovia::EncodeBmp16(IndexedImage(600, 600, kartovia::colour::Blue));
        const QString notAMap =
            QStringLiteral("ce n'est pas une carte de 600 × 600 en 16 couleurs");
        QTest::newRow("missing") << "none.bmp" << QByteArray() << ""
                                 << ""
                                 << "fichier ou dossier introuvable";
        QTest::newRow("missing, English") << "none.bmp" << QByteArray() << ""
                                          << "E"
                                          << "no such file or folder";
        QTest::newRow("upper-case extension") << "MAP.BMP" << good << ""
                                              << "F"
                                              << "le nom doit finir par .bmp";
        QTest::newRow("not a bitmap") << "text.bmp" << QByteArray("hello, world") << ""
                                      << "" << notAMap;
        QTest::newRow("truncated") << "cut.bmp" << good.left(5000) << ""
                                   << "" << notAMap;
        QTest::newRow("wrong size, English")
            << "small.bmp" << kartovia::EncodeBmp16(IndexedImage(100, 100, kartovia::colour::Blue))
            << ""
            << "E"
            << "not a 600 × 600 map of 16 colours";
        QTest::newRow("FIFO") << "fifo.bmp" << QByteArray() << "fifo"
                              << ""
                              << "ce n'est pas un fichier ordinaire";
        QTest::newRow("endless device") << "zero.bmp" << QByteArray() << "zero"
                                        << "E"
                                        << "not a regular file";
        QTest::newRow("1 GiB file") << "huge.bmp" << QByteArray() << "huge"
                                    << ""
                                    << "fichier trop grand";
    }
    void savedMapThatCannotBeLoaded()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, special);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        const QByteArray encoded = QFile::encodeName(path);
        if (!bytes.isEmpty())
            QVERIFY(dialogs::writeAll(path, bytes));
        else if (special == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        else if (special == QLatin1String("zero"))
            QCOMPARE(::symlink("/dev/zero", encoded.constData()), 0);
        else if (special == QLatin1String("huge")) {
            QFile huge(path); // sparse: takes no room on the disk
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(qint64(1) << 30));
        }
        QByteArray settings = settingsWithMap(path);
        if (!language.isEmpty())
            settings +=
                language == QLatin1String("E") ? "LANGUAGE=ENGLISH\r\n" : "LANGUAGE=FRENCH\r\n";
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), settings));
        Kartovia k(dir.path());
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Plain);
        const QString expected =
            language == QLatin1String("E")
                ? QStringLiteral("Bitmap error: the saved map \"%1\" cannot be shown (%2).")
                : QStringLiteral("Erreur de bitmap : la carte enregistrée « %1 » ne peut pas être "
                                 "affichée (%2).");
        QCOMPARE(k.boxes.shown[0].text, expected.arg(path, reason));
        QVERIFY(!k.state().SavedMapLoaded);
        QVERIFY(k.azimuth().mapPicture() == k.azimuth().templatePicture());
        QCOMPARE(k.azimuth().workingList().size(), 566);
        k.generator().windowActivated();
        QVERIFY(!k.azimuth().isVisible());
    }

    // An older settings file names the map as it was typed, relative to the folder of that run:
    // it is found in the settings folder whatever the current folder is now.
    void relativeNameOfAnOlderFile()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const IndexedImage picture(600, 600, kartovia::colour::Green);
        QVERIFY(kartovia::WriteBmpFile(dir.filePath("image1.bmp"), picture));
        QVERIFY(
            dialogs::writeAll(dialogs::settingsPath(dir.path()), settingsWithMap("image1.bmp")));
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        Kartovia k(dir.path());
        QVERIFY(k.boxes.shown.empty());
        QVERIFY(k.state().SavedMapLoaded);
        QVERIFY(k.azimuth().mapPicture() == picture);
    }

    void locatorOnTheCommandLineSkipsTheSavedMap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("map.bmp");
        QVERIFY(kartovia::WriteBmpFile(path, IndexedImage(600, 600, kartovia::colour::Blue)));
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), settingsWithMap(path)));
        Kartovia k(dir.path(), {QStringLiteral("JN18DU")});
        QVERIFY(k.boxes.shown.empty());
        QVERIFY(k.state().CentreFromLocator);
        QVERIFY(!k.state().SavedMapLoaded);
        QVERIFY(k.azimuth().mapPicture() == k.azimuth().templatePicture());
    }
};

QTEST_MAIN(TestDialogsSave)
#include "test_dialogs_save.moc"
