// SPDX-License-Identifier: GPL-3.0-or-later
// Kartovia's settings file: the reader's rules, the exact bytes written, a round trip of every
// value, and bad files and places.

#include "common/file_io.h"
#include "map/core/geo.h"
#include "map/core/kartovia_settings.h"
#include "map/core/saved_map.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace kartovia;

namespace
{

// Every value of the struct in one line, so a table row can state the whole outcome.
QString describe(const KartoviaSettings &s)
{
    const char *lang = s.Language == kv::Language::English  ? "E"
                       : s.Language == kv::Language::French ? "F"
                                                            : "-";
    return QStringLiteral("lang=%1 unit=%2 image=%3 centreText=%4 imageCentre=%5 lat=%6 lon=%7 "
                          "top=%8 left=%9 height=%10 width=%11 hsb=%12 dx=[%13]")
        .arg(QLatin1String(lang),
             s.UnitFactor == 1.0L ? QStringLiteral("km") : QStringLiteral("mile"), s.ImageFileName,
             s.CentreText, s.ImageCentreText)
        .arg(double(s.CentreLat), 0, 'f', 4)
        .arg(double(s.CentreLon), 0, 'f', 4)
        .arg(s.AzimutTop)
        .arg(s.AzimutLeft)
        .arg(s.AzimutHeight)
        .arg(s.AzimutWidth)
        .arg(s.AzimutScrollPos)
        .arg(s.DxLines.join(u'|'));
}

const QString kDefaults = QStringLiteral(
    "lang=- unit=km image= centreText= imageCentre= lat=0.0000 lon=0.0000 top=0 left=0 "
    "height=683 width=860 hsb=0 dx=[]");

KartoviaSettings everyValue()
{
    KartoviaSettings s;
    s.Language = kv::Language::French;
    s.UnitFactor = kMileKm;
    s.ImageFileName = QStringLiteral("/home/op/cartes/paris é.bmp");
    s.ImageCentreText = QStringLiteral("48°51' N / 2°17' E");
    s.AzimutTop = -20;
    s.AzimutLeft = 1200;
    s.AzimutHeight = 500;
    s.AzimutWidth = 700;
    s.AzimutScrollPos = 37;
    s.DxLines = {QStringLiteral("4X1AB\tIsraël\t31,77\tN\t35,22\tE"),
                 QStringLiteral("VK0XX\tHeard Is\t53.1\tS\t73.5\tE")};
    return s;
}

} // namespace

class TestKartoviaSettings : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void reading_data();
    void reading();
    void readingKeepsPriorState();
    void writtenBytes_data();
    void writtenBytes();
    void roundTripOfEveryValue();

    void unknownLinesAndTheStation();
    void fileRoundTripAndReadOnly();
    void missingFile();
    void unreadableFile();
    void unwritablePlaces();
    void binaryJunkAndHugeLines();
    void savedMapLocation_data();
    void savedMapLocation();
};

void TestKartoviaSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("faultyAt"); // first faulty line, 0: none

    auto with = [](const QString &change) {
        QString d = kDefaults;
        for (const QString &kv : change.split(u' ', Qt::SkipEmptyParts)) {
            const QString key = kv.section(u'=', 0, 0) + u'=';
            const qsizetype at = d.indexOf(QLatin1Char(' ') + key) + 1;
            const qsizetype end = d.indexOf(u' ', at + key.size());
            d.replace(at, (end < 0 ? d.size() : end) - at, kv);
        }
        return d;
    };

    QTest::newRow("empty file") << QByteArray() << kDefaults << 0;
    QTest::newRow("section only") << QByteArray("[KARTOVIA]\r\n") << kDefaults << 0;
    QTest::newRow("keys and values are case-sensitive")
        << QByteArray("language=ENGLISH\r\nLANGUAGE=english\r\nunit=MILE\r\nUNIT=mile\r\n")
        << kDefaults << 0;
    QTest::newRow("no key") << QByteArray("=ENGLISH\r\nLANGUAGE\r\nWTOP 5\r\n=\r\n") << kDefaults
                            << 0;
    QTest::newRow("spaces around the = make another key")
        << QByteArray("WTOP = 5\r\n LANGUAGE=FRENCH\r\n") << kDefaults << 0;
    QTest::newRow("English") << QByteArray("[KARTOVIA]\r\nLANGUAGE=ENGLISH\r\n") << with("lang=E")
                             << 0;
    QTest::newRow("last language wins")
        << QByteArray("LANGUAGE=ENGLISH\r\nLANGUAGE=FRENCH\r\nLANGUAGE=GERMAN\r\n")
        << with("lang=F") << 0;
    QTest::newRow("UNIT=KM never sets back")
        << QByteArray("UNIT=MILE\r\nUNIT=KM\r\n") << with("unit=mile") << 0;
    QTest::newRow("two DX lines in file order")
        << QByteArray("DX=B\tb\t1\tN\t1\tE\r\nWTOP=3\r\nDX=A\ta\t2\tS\t2\tW\r\n")
        << with("top=3").replace(QStringLiteral("dx=[]"),
                                 QStringLiteral("dx=[B\tb\t1\tN\t1\tE|A\ta\t2\tS\t2\tW]"))
        << 0;
    QTest::newRow("empty DX value kept") << QByteArray("DX=\r\n") << with("dx=[]") << 0;
    QTest::newRow("centre image")
        << QByteArray("IMAGE=c:\\cartes\\a=b.bmp\r\nCENTRE_IMAGE=48\xB0"
                      "51' N / 2\xB0"
                      "17' E\r\n")
        << with(QStringLiteral("image=c:\\cartes\\a=b.bmp lat=48.8500 lon=2.2833"))
               .replace(
                   QStringLiteral("centreText= imageCentre="),
                   QStringLiteral("centreText=48°51' N / 2°17' E imageCentre=48°51' N / 2°17' E"))
        << 0;
    QTest::newRow("centre image without marks")
        << QByteArray("CENTRE_IMAGE=somewhere\r\nWTOP=4\r\n")
        << with("centreText=somewhere imageCentre=somewhere top=4") << 0;
    QTest::newRow("centre image, unknown hemisphere letter")
        << QByteArray("CENTRE_IMAGE=10\xB0"
                      "0' Q / 2\xB0"
                      "0' E\r\nWTOP=4\r\n")
        << with("top=4").replace(
               QStringLiteral("centreText= imageCentre="),
               QStringLiteral("centreText=10°0' Q / 2°0' E imageCentre=10°0' Q / 2°0' E"))
        << 0;
    // A faulty line is skipped: its key keeps what it had, the lines after it are read.
    QTest::newRow("centre image, bad degrees keep the centre")
        << QByteArray("WLEFT=5\r\nCENTRE_IMAGE=4x\xB0"
                      "51' N / 2\xB0"
                      "17' E\r\nWTOP=4\r\n")
        << with("left=5 top=4") << 2;
    QTest::newRow("centre image, bad longitude minutes keep the whole centre")
        << QByteArray("CENTRE_IMAGE=48\xB0"
                      "51' N / 2\xB0"
                      "1x' E\r\nWTOP=4\r\n")
        << with("top=4") << 1;
    QTest::newRow("a later good centre after a bad one")
        << QByteArray("CENTRE_IMAGE=4x\xB0"
                      "0' N / 2\xB0"
                      "0' E\r\nCENTRE_IMAGE=10\xB0"
                      "30' S / 2\xB0"
                      "0' W\r\n")
        << with("lat=-10.5000 lon=-2.0000")
               .replace(
                   QStringLiteral("centreText= imageCentre="),
                   QStringLiteral("centreText=10°30' S / 2°0' W imageCentre=10°30' S / 2°0' W"))
        << 1;
    QTest::newRow("WTOP=abc is skipped")
        << QByteArray("[KARTOVIA]\r\nLANGUAGE=FRENCH\r\nWLEFT=5\r\nWTOP=abc\r\nWWIDTH=700\r\nDX="
                      "A\ta\t1\tN\t1\tE\r\n")
        << with("lang=F left=5 width=700")
               .replace(QStringLiteral("dx=[]"), QStringLiteral("dx=[A\ta\t1\tN\t1\tE]"))
        << 4;
    QTest::newRow("WHSB=0x before the stations keeps them all")
        << QByteArray("WHSB=0x\r\nDX=A\ta\t1\tN\t1\tE\r\nWHSB=x2\r\nDX=B\tb\t2\tS\t2\tW\r\n")
        << with("").replace(QStringLiteral("dx=[]"),
                            QStringLiteral("dx=[A\ta\t1\tN\t1\tE|B\tb\t2\tS\t2\tW]"))
        << 1;
    QTest::newRow("integers with signs")
        << QByteArray("WTOP=-12\r\nWHEIGHT=+500\r\nWHSB=0\r\n") << with("top=-12 height=500") << 0;
    QTest::newRow("empty integer") << QByteArray("WHSB=\r\nWTOP=1\r\n") << with("top=1") << 1;
    QTest::newRow("integer with a space") << QByteArray("WTOP= 5\r\n") << kDefaults << 1;
    QTest::newRow("integer too large") << QByteArray("WWIDTH=2147483648\r\n") << kDefaults << 1;
    QTest::newRow("largest integer") << QByteArray("WWIDTH=2147483647\r\nWTOP=-2147483648\r\n")
                                     << with("width=2147483647 top=-2147483648") << 0;
    QTest::newRow("LF and lone CR line ends")
        << QByteArray("LANGUAGE=ENGLISH\nUNIT=MILE\rWTOP=9") << with("lang=E unit=mile top=9") << 0;
}

void TestKartoviaSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(int, faultyAt);
    KartoviaSettings s;
    const KartoviaSettingsRead r = readKartoviaSettings(file, s);
    QCOMPARE(describe(s), expected);
    QCOMPARE(r.failed, faultyAt != 0);
    QCOMPARE(r.errorLine, faultyAt);
    QCOMPARE(r.error.isEmpty(), faultyAt == 0);
}

void TestKartoviaSettings::readingKeepsPriorState()
{
    // The reader changes only what the file names; faulty lines change nothing. The first fault
    // is the one reported.
    KartoviaSettings s = everyValue();
    const QString before = describe(s);
    const KartoviaSettingsRead r = readKartoviaSettings("WHSB=x\r\nWTOP=\r\nWLEFT=1,5\r\n", s);
    QVERIFY(r.failed);
    QVERIFY(r.error.contains(QLatin1String("'x'")));
    QCOMPARE(r.errorLine, 1);
    QCOMPARE(r.faultyLines, 3);
    QCOMPARE(describe(s), before);

    // A faulty value of a megabyte is quoted by its beginning only: the box stays narrow.
    for (const QByteArray &key : {QByteArray("WHSB="), QByteArray("WTOP=")}) {
        const KartoviaSettingsRead huge =
            readKartoviaSettings(key + QByteArray(1 << 20, '7') + "x\r\n", s);
        QVERIFY(huge.failed);
        QVERIFY2(huge.error.startsWith(QStringLiteral("'") + QString(37, u'7') + "...'"),
                 qPrintable(huge.error.left(200)));
        QVERIFY2(huge.error.size() < 100, qPrintable(huge.error.left(200)));
        QCOMPARE(describe(s), before);
    }
}

void TestKartoviaSettings::writtenBytes_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no language, no map")
        << false
        << QByteArray("[KARTOVIA]\r\nUNIT=KM\r\nWTOP=0\r\nWLEFT=0\r\nWHEIGHT=683\r\nWWIDTH=860\r\n"
                      "WHSB=0\r\n");
    QTest::newRow("every value")
        << true
        << QByteArray("[KARTOVIA]\r\nLANGUAGE=FRENCH\r\nUNIT=MILE\r\n"
                      "IMAGE=/home/op/cartes/paris \xE9.bmp\r\n"
                      "CENTRE_IMAGE=48\xB0"
                      "51' N / 2\xB0"
                      "17' E\r\n"
                      "WTOP=-20\r\nWLEFT=1200\r\nWHEIGHT=500\r\nWWIDTH=700\r\nWHSB=37\r\n"
                      "DX=4X1AB\tIsra\xEBl\t31,77\tN\t35,22\tE\r\n"
                      "DX=VK0XX\tHeard Is\t53.1\tS\t73.5\tE\r\n");
}

void TestKartoviaSettings::writtenBytes()
{
    QFETCH(bool, full);
    QFETCH(QByteArray, expected);
    QCOMPARE(writeKartoviaSettings(full ? everyValue() : KartoviaSettings()), expected);

    KartoviaSettings english;
    english.Language = kv::Language::English;
    QVERIFY(
        writeKartoviaSettings(english).startsWith("[KARTOVIA]\r\nLANGUAGE=ENGLISH\r\nUNIT=KM\r\n"));
}

void TestKartoviaSettings::roundTripOfEveryValue()
{
    const KartoviaSettings written = everyValue();
    KartoviaSettings read;
    const KartoviaSettingsRead r = readKartoviaSettings(writeKartoviaSettings(written), read);
    QVERIFY(!r.failed);
    QCOMPARE(read.Language, written.Language);
    QCOMPARE(read.UnitFactor, written.UnitFactor);
    QCOMPARE(read.ImageFileName, written.ImageFileName);
    QCOMPARE(read.ImageCentreText, written.ImageCentreText);
    QCOMPARE(read.CentreText, written.ImageCentreText);
    QVERIFY(qAbs(double(read.CentreLat) - 48.85) < 1e-12);
    QVERIFY(qAbs(double(read.CentreLon) - (2.0 + 17.0 / 60.0)) < 1e-12);
    QCOMPARE(read.AzimutTop, written.AzimutTop);
    QCOMPARE(read.AzimutLeft, written.AzimutLeft);
    QCOMPARE(read.AzimutHeight, written.AzimutHeight);
    QCOMPARE(read.AzimutWidth, written.AzimutWidth);
    QCOMPARE(read.AzimutScrollPos, written.AzimutScrollPos);
    QCOMPARE(read.DxLines, written.DxLines);
}

void TestKartoviaSettings::unknownLinesAndTheStation()
{
    // A newer version's keys, a stray line and another program's section come back as they
    // were, each in its section and order; the station is written only when set.
    const QByteArray file = "; my notes\r\n[KARTOVIA]\r\nUNIT=KM\r\nFUTURE_KEY=1\r\n"
                            "a line without a key\r\nSTATION=-33.865000,151.209444\r\n"
                            "[SPOTS]\r\nWSJTX_UDP=2237\r\nSPOT_FUTURE=yes\r\n"
                            "[LOGGER]\r\nPATH=/home/f5xyz/log.adi\r\n\r\nX=1\r\n";
    KartoviaSettings s;
    QVERIFY(!readKartoviaSettings(file, s).failed);
    QVERIFY(s.HasStation);
    QCOMPARE(double(s.StationLat), -33.865);
    QCOMPARE(double(s.StationLon), 151.209444);
    QCOMPARE(s.UnknownLines, (QStringList{"; my notes", "FUTURE_KEY=1", "a line without a key"}));
    QCOMPARE(s.UnknownSpotsLines, QStringList{"SPOT_FUTURE=yes"});
    QCOMPARE(s.OtherSections, (QStringList{"[LOGGER]", "PATH=/home/f5xyz/log.adi", "X=1"}));
    const QByteArray written = writeKartoviaSettings(s);
    QVERIFY(written.contains("\r\nSTATION=-33.865000,151.209444\r\n; my notes\r\nFUTURE_KEY=1\r\n"
                             "a line without a key\r\n[SPOTS]\r\n"));
    QVERIFY(written.contains("SPOT_AGE=30\r\nSPOT_FUTURE=yes\r\n[LOGGER]\r\n"
                             "PATH=/home/f5xyz/log.adi\r\nX=1\r\n"));
    QVERIFY(written.endsWith("X=1\r\n"));
    // Read again, nothing more is unknown and nothing is lost.
    KartoviaSettings again;
    readKartoviaSettings(written, again);
    QCOMPARE(again.UnknownLines, s.UnknownLines);
    QCOMPARE(again.OtherSections, s.OtherSections);
    QCOMPARE(writeKartoviaSettings(again), written);

    QVERIFY(!writeKartoviaSettings(KartoviaSettings{}).contains("STATION="));
    KartoviaSettings bad;
    const KartoviaSettingsRead r = readKartoviaSettings("[KARTOVIA]\r\nSTATION=north\r\n", bad);
    QCOMPARE(r.errorLine, 2);
    QVERIFY(!bad.HasStation);
}

void TestKartoviaSettings::fileRoundTripAndReadOnly()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = tmp.path();
    QVERIFY(!kartoviaSettingsFileExists(dir));

    KartoviaSettings first;
    first.AzimutTop = 11;
    KartoviaSettingsWrite w = writeKartoviaSettingsFile(dir, first);
    QVERIFY2(w.ok, qPrintable(w.reason));
    QVERIFY(kartoviaSettingsFileExists(dir));
    QVERIFY(!QFile::exists(QDir(dir).filePath(QStringLiteral("kartovia.~in"))));
    const QFile::Permissions perms =
        QFile::permissions(QDir(dir).filePath(QStringLiteral("kartovia.ini")));
    QVERIFY(!(perms & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));

    // The read-only file does not hinder the next write.
    w = writeKartoviaSettingsFile(dir, everyValue());
    QVERIFY2(w.ok, qPrintable(w.reason));
    KartoviaSettings read;
    const KartoviaSettingsFileRead r = readKartoviaSettingsFile(dir, read);
    QVERIFY(r.existed);
    QVERIFY(!r.read.failed);
    QCOMPARE(describe(read), describe([] {
                 KartoviaSettings s = everyValue();
                 s.CentreText = s.ImageCentreText;
                 s.CentreLat = 48.85L;
                 s.CentreLon = 2.0L + 17.0L / 60.0L;
                 return s;
             }()));
}

void TestKartoviaSettings::missingFile()
{
    QTemporaryDir tmp;
    KartoviaSettings s;
    const KartoviaSettingsFileRead r = readKartoviaSettingsFile(tmp.path(), s);
    QVERIFY(!r.existed);
    QVERIFY(!r.read.failed);
    QCOMPARE(describe(s), kDefaults);
}

void TestKartoviaSettings::unreadableFile()
{
    // A directory in the file's place exists but cannot be read: the reading stops with the file
    // error, and the values stay.
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("kartovia.ini")));
    KartoviaSettings s = everyValue();
    const QString before = describe(s);
    const KartoviaSettingsFileRead r = readKartoviaSettingsFile(tmp.path(), s);
    QVERIFY(r.existed);
    QVERIFY(r.read.failed);
    QVERIFY(!r.read.error.isEmpty());
    QCOMPARE(describe(s), before);
}

void TestKartoviaSettings::unwritablePlaces()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();

    // A directory that cannot exist (below a plain file).
    QFile plain(QDir(dir).filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    KartoviaSettingsWrite w =
        writeKartoviaSettingsFile(QDir(dir).filePath(QStringLiteral("plain/sub")), everyValue());
    QVERIFY(!w.ok);
    QCOMPARE(w.message, QStringLiteral("Ne peut créer kartovia.ini"));

    // The temporary file cannot be created: the old settings stay untouched.
    KartoviaSettings old;
    old.AzimutLeft = 77;
    QVERIFY(writeKartoviaSettingsFile(dir, old).ok);
    const QByteArray oldBytes = writeKartoviaSettings(old);
    QVERIFY(QDir(dir).mkdir(QStringLiteral("kartovia.~in")));
    w = writeKartoviaSettingsFile(dir, everyValue());
    QVERIFY(!w.ok);
    QCOMPARE(w.message, QStringLiteral("Ne peut créer kartovia.ini"));
    QFile f(QDir(dir).filePath(QStringLiteral("kartovia.ini")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), oldBytes);
}

void TestKartoviaSettings::savedMapLocation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>(
        "present");                        // folders (settings, program, current) holding the name
    QTest::addColumn<QString>("expected"); // folder of the result, or the absolute name

    const QString abs = QStringLiteral("/elsewhere/maps/paris.bmp");
    QTest::newRow("absolute name as it is") << abs << QStringList{"settings"} << abs;
    QTest::newRow("settings folder first")
        << QStringLiteral("image1.bmp") << QStringList{"settings", "program", "current"}
        << "settings";
    QTest::newRow("then the program's folder")
        << QStringLiteral("image1.bmp") << QStringList{"program", "current"} << "program";
    QTest::newRow("then the current folder")
        << QStringLiteral("image1.bmp") << QStringList{"current"} << "current";
    QTest::newRow("nowhere: named in the current folder")
        << QStringLiteral("image1.bmp") << QStringList{} << "current";
    QTest::newRow("relative path with a folder")
        << QStringLiteral("maps/a.bmp") << QStringList{"program"} << "program";
}

void TestKartoviaSettings::savedMapLocation()
{
    QFETCH(QString, name);
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    const QStringList roles = {"settings", "program", "current"};
    QStringList folders;
    for (const QString &role : roles) {
        const QString folder = QDir(tmp.path()).filePath(role);
        QVERIFY(QDir().mkpath(QFileInfo(QDir(folder).filePath(name)).absolutePath()));
        folders << folder;
        if (present.contains(role)) {
            QFile f(QDir(folder).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    const QString found = locateSavedMap(name, folders);
    if (QDir::isAbsolutePath(expected))
        QCOMPARE(found, expected);
    else
        QCOMPARE(found, QDir(QDir(tmp.path()).filePath(expected)).absoluteFilePath(name));
}

void TestKartoviaSettings::binaryJunkAndHugeLines()
{
    QRandomGenerator rng(1234);
    QByteArray junk(1 << 16, '\0');
    for (char &c : junk)
        c = char(rng.bounded(256));

    QByteArray file = "[KARTOVIA]\r\nWLEFT=7\r\nDX=A\ta\t1\tN\t1\tE\r\n";
    file += junk;
    file +=
        "\r\nIMAGE=" + QByteArray(4 << 20, 'i') + "\r\nDX=" + QByteArray(1 << 20, '\t') + "\r\n";

    KartoviaSettings s;
    s.AzimutWidth = 123; // held before reading and not named by the file
    const KartoviaSettingsRead r = readKartoviaSettings(file, s);
    QVERIFY(!r.failed);
    QCOMPARE(s.AzimutLeft, 7);
    QCOMPARE(s.AzimutWidth, 123);
    QCOMPARE(s.ImageFileName.size(), qsizetype(4 << 20));
    QCOMPARE(s.DxLines.size(), 2);
    QCOMPARE(s.DxLines.first(), QStringLiteral("A\ta\t1\tN\t1\tE"));
    QCOMPARE(s.DxLines.last().size(), qsizetype(1 << 20));

    // The same through the file: beyond the size cap of a settings file it is refused unread.
    QTemporaryDir tmp;
    QFile f(QDir(tmp.path()).filePath(QStringLiteral("kartovia.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    KartoviaSettings refused;
    const KartoviaSettingsFileRead tooLarge = readKartoviaSettingsFile(tmp.path(), refused);
    QVERIFY(tooLarge.existed && tooLarge.refused && tooLarge.read.failed);
    QCOMPARE(tooLarge.fileError, kv::FileReadResult::TooLarge);
    QCOMPARE(refused.AzimutLeft, 0);

    // With its huge lines cut to fit, it is read, and the state it reads can be written again.
    file = "[KARTOVIA]\r\nWLEFT=7\r\nDX=A\ta\t1\tN\t1\tE\r\n" + junk +
           "\r\nIMAGE=" + QByteArray(600 << 10, 'i') + "\r\nDX=" + QByteArray(300 << 10, '\t') +
           "\r\n";
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    KartoviaSettings fromFile;
    const KartoviaSettingsFileRead read = readKartoviaSettingsFile(tmp.path(), fromFile);
    QVERIFY(!read.refused);
    QCOMPARE(fromFile.AzimutLeft, 7);
    QCOMPARE(fromFile.DxLines.size(), 2);
    QVERIFY(writeKartoviaSettingsFile(tmp.path(), fromFile).ok);
}

QTEST_GUILESS_MAIN(TestKartoviaSettings)
#include "test_kartovia_settings.moc"
