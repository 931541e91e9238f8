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

#include <csignal>
#include <sys/resource.h>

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
        QCOMPARE(k.state().ImageFileName, accepted ? name : QStringLiteral("old.bmp"));
        QCOMPARE(k.state().MapUnsaved, !accepted);
        QCOMPARE(filesIn(dir.path()), accepted ? QStringList{name} : QStringList{});
        if (accepted)
            QCOMPARE(QFileInfo(dir.filePath(name)).size(), qint64(180118));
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

    // A file that cannot be written: the reason in an error box, the dialog stays, nothing changes.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "nofolder/map.bmp";
        QTest::newRow("a folder of that name") << "taken.bmp";
    }
    void failedSaveChangesNothing()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("taken.bmp"));
        Kartovia k(dir.path());
        k.state().ImageFileName = QStringLiteral("old.bmp");
        k.state().ImageCentreText = QStringLiteral("old centre");
        k.state().CentreText = QStringLiteral("new centre");
        k.state().MapUnsaved = true;
        k.azimuth().saveTriggered();
        k.save().fileNameEdit->setText(dir.filePath(name));
        k.save().okButton->click();

        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(k.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY2(k.boxes.shown[0].text.contains(dir.filePath(name)),
                 qPrintable(k.boxes.shown[0].text));
        QCOMPARE(k.beeper.count, 0);
        QVERIFY(k.save().isVisible());
        QCOMPARE(k.state().ImageFileName, QStringLiteral("old.bmp"));
        QCOMPARE(k.state().ImageCentreText, QStringLiteral("old centre"));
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

    void savedMapThatCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("file");     // the IMAGE= name, in the test's folder
        QTest::addColumn<QByteArray>("bytes"); // what the file holds; empty: no file
        QTest::addColumn<int>("box");          // kv::BoxKind of the one box shown
        QTest::addColumn<QString>("text");     // the box's text; empty: any
        const QByteArray good =
            kartovia::EncodeBmp16(IndexedImage(600, 600, kartovia::colour::Blue));
        QTest::newRow("missing") << "none.bmp" << QByteArray() << int(kv::BoxKind::Plain)
                                 << "Bitmap error";
        QTest::newRow("upper-case extension")
            << "MAP.BMP" << good << int(kv::BoxKind::Plain) << "Bitmap error";
        QTest::newRow("not a bitmap")
            << "text.bmp" << QByteArray("hello, world") << int(kv::BoxKind::Error) << "";
        QTest::newRow("truncated") << "cut.bmp" << good.left(5000) << int(kv::BoxKind::Error) << "";
        QTest::newRow("wrong size")
            << "small.bmp" << kartovia::EncodeBmp16(IndexedImage(100, 100, kartovia::colour::Blue))
            << int(kv::BoxKind::Error) << "";
    }
    void savedMapThatCannotBeLoaded()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, box);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (!bytes.isEmpty())
            QVERIFY(dialogs::writeAll(path, bytes));
        QVERIFY(dialogs::writeAll(dialogs::settingsPath(dir.path()), settingsWithMap(path)));
        Kartovia k(dir.path());
        QCOMPARE(k.boxes.shown.size(), std::size_t(1));
        QCOMPARE(int(k.boxes.shown[0].kind), box);
        if (!text.isEmpty())
            QCOMPARE(k.boxes.shown[0].text, text);
        QVERIFY(!k.state().SavedMapLoaded);
        QVERIFY(k.azimuth().mapPicture() == k.azimuth().templatePicture());
        QCOMPARE(k.azimuth().workingList().size(), 566);
        k.generator().windowActivated();
        QVERIFY(!k.azimuth().isVisible());
    }

    // A locator on the command line wins over the saved map, which is then not loaded at all.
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
