// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line export: which command lines it takes over, its exit statuses and messages, and
// the files it writes.

#include "map/cli/cli.h"
#include "map/core/bmp.h"
#include "map/core/geo.h"
#include "map/core/palette.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

using namespace kartovia;

namespace
{

// run(argc, argv) on a list of arguments after the program name.
std::optional<int> runArgv(const QStringList &arguments)
{
    std::vector<QByteArray> storage{QByteArray("Kartovia")};
    for (const QString &a : arguments)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : storage)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    return cli::run(static_cast<int>(storage.size()), argv.data());
}

struct Outcome {
    std::optional<int> status;
    QString out;
    QString err;
};

Outcome runStreams(const QStringList &arguments)
{
    Outcome o;
    QTextStream out(&o.out);
    QTextStream err(&o.err);
    o.status = cli::run(arguments, out, err);
    return o;
}

Outcome runWithInput(const QStringList &arguments, QString input)
{
    Outcome o;
    QTextStream in(&input);
    QTextStream out(&o.out);
    QTextStream err(&o.err);
    o.status = cli::run(arguments, in, out, err);
    return o;
}

bool worldAvailable()
{
    return QFile::exists(QString::fromLatin1(cli::kWorldResource));
}

} // namespace

class TestMapCli : public QObject
{
    Q_OBJECT
  private slots:
    void leavesOtherCommandLinesToTheWindows_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("locator") << QStringList{"JN18DU"};
        QTest::newRow("overlay options alone") << QStringList{"--axes", "--circles"};
    }
    void leavesOtherCommandLinesToTheWindows()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(runArgv(arguments), std::nullopt);
    }

    void help()
    {
        const Outcome o = runStreams({"--help"});
        QCOMPARE(o.status, std::optional<int>(0));
        for (const char *word : {"--render", "--axes", "--circles", "LOCATOR", ".bmp", ".png"})
            QVERIFY2(o.out.contains(QLatin1String(word)), word);
        QVERIFY(o.err.isEmpty());
        QCOMPARE(runArgv({"--help"}), std::optional<int>(0));
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("invalid locator") << QStringList{"--render", "JN18D", "x.bmp"} << "JN18D";
        QTest::newRow("locator out of range")
            << QStringList{"--render", "SN18DU", "x.bmp"} << "SN18DU";
        QTest::newRow("missing file") << QStringList{"--render", "JN18DU"} << "locator and a file";
        QTest::newRow("other extension")
            << QStringList{"--render", "JN18DU", "x.jpg"} << ".bmp or .png";
        QTest::newRow("upper-case extension")
            << QStringList{"--render", "JN18DU", "x.BMP"} << ".bmp";
        QTest::newRow("unknown option")
            << QStringList{"--render", "JN18DU", "x.bmp", "--frame"} << "--frame";
        QTest::newRow("radius too small")
            << QStringList{"--render", "JN18DU", "x.png", "--radius", "100"} << "500 to 20000";
        QTest::newRow("radius not a number")
            << QStringList{"--render", "JN18DU", "x.pdf", "--radius", "far"} << "--radius";
        // The printable map's options.
        const auto printable = [](const char *file, QStringList extra) {
            return QStringList{"--render", "JN18DU", QString::fromLatin1(file)} + extra;
        };
        QTest::newRow("printable option on a bitmap")
            << printable("x.bmp", {"--grid"}) << ".png, .pdf or .svg";
        QTest::newRow("printable option, other extension")
            << printable("x.jpg", {"--rings"}) << ".png, .pdf or .svg";
        QTest::newRow("size zero") << printable("x.png", {"--size", "0"}) << "--size";
        QTest::newRow("size too large") << printable("x.png", {"--size", "8193"}) << "8192";
        QTest::newRow("size not a number") << printable("x.png", {"--size", "big"}) << "big";
        QTest::newRow("size without value") << printable("x.png", {"--size"}) << "--size needs";
        QTest::newRow("size of a PDF") << printable("x.pdf", {"--size", "800"}) << "--size is for";
        QTest::newRow("other page") << printable("x.pdf", {"--page", "a5"}) << "a4, a3, a2";
        QTest::newRow("size and page of a PNG")
            << printable("x.png", {"--page", "a4", "--size", "800"}) << "either --size or --page";
        QTest::newRow("dpi of a PDF") << printable("x.pdf", {"--dpi", "300"}) << "--dpi is for";
        QTest::newRow("dpi too low") << printable("x.png", {"--dpi", "10"}) << "--dpi must";
        QTest::newRow("margin too wide") << printable("x.pdf", {"--margin", "80"}) << "--margin";
        QTest::newRow("label size too small")
            << printable("x.pdf", {"--label-size", "2"}) << "--label-size must";
        QTest::newRow("spoke step zero")
            << printable("x.png", {"--spoke-step", "0"}) << "--spoke-step must";
        QTest::newRow("ring step not a number")
            << printable("x.png", {"--ring-step", "far"}) << "far";
        QTest::newRow("other palette") << printable("x.png", {"--palette", "neon"}) << "neon";
        QTest::newRow("call without call") << printable("x.png", {"--call", " "}) << "--call";
        QTest::newRow("locator and centre")
            << printable("x.png", {"--centre", "48.85,2.35"}) << "either a locator or --centre";
        QTest::newRow("centre out of range")
            << QStringList{"--render", "x.png", "--centre", "95,2"} << "--centre takes";
        QTest::newRow("centre without longitude")
            << QStringList{"--render", "x.png", "--centre", "48.85"} << "--centre takes";
        QTest::newRow("centre on a bitmap")
            << QStringList{"--render", "x.bmp", "--centre", "48.85,2.35"} << ".png, .pdf or .svg";
        QTest::newRow("greyline bad time")
            << printable("x.png", {"--greyline", "2026-13-01T10:00Z"}) << "2026-13-01T10:00Z";
        QTest::newRow("greyline time without Z")
            << printable("x.png", {"--greyline", "2026-12-01T10:00"}) << "--greyline";
        QTest::newRow("dx without call") << printable("x.png", {"--dx"}) << "--dx needs";
        QTest::newRow("dx maritime mobile")
            << printable("x.png", {"--dx", "F5XYZ/MM"}) << "cannot be pointed: maritime mobile";
        QTest::newRow("title without text") << printable("x.svg", {"--title"}) << "--title needs";
        QTest::newRow("axes on a PDF") << printable("x.pdf", {"--axes"}) << "--spokes";
        QTest::newRow("twice") << QStringList{"--render", "JN18DU", "x.bmp",
                                              "--render", "JN18DU", "y.bmp"}
                               << "twice";
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        const Outcome o = runStreams(arguments);
        QCOMPARE(o.status, std::optional<int>(2));
        QVERIFY2(o.err.contains(message), qPrintable(o.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{});
        QCOMPARE(runArgv(arguments), std::optional<int>(2));
    }

    void writesPrintableMaps_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("start");
        const QStringList every = {"--rings",  "--spokes",   "--grid",           "--labels",
                                   "--legend", "--dx",       "VK2ABC",           "--title",
                                   "Station",  "--greyline", "2026-12-21T18:00Z"};
        QTest::newRow("png") << "map.png" << QStringList{"--size", "256"} + every
                             << QByteArray("\x89PNG");
        QTest::newRow("pdf a3") << "map.pdf" << QStringList{"--page", "A3"} + every
                                << QByteArray("%PDF-");
        QTest::newRow("svg") << "map.svg" << every << QByteArray("<?xml");
        QTest::newRow("pdf, radius 5000 km")
            << "map.pdf" << QStringList{"--radius", "5000"} + every << QByteArray("%PDF-");
        QTest::newRow("png, grid squares")
            << "map.png" << QStringList{"--size", "256", "--grid", "squares", "--radius", "2000"}
            << QByteArray("\x89PNG");
        QTest::newRow("png, radius 3000 mi")
            << "map.png" << QStringList{"--size", "256", "--radius", "3000", "--miles"} + every
            << QByteArray("\x89PNG");
        QTest::newRow("greyline now, miles")
            << "now.png" << QStringList{"--size", "128", "--greyline", "--rings", "--miles"}
            << QByteArray("\x89PNG");
    }

    void writesPrintableMaps()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        const Outcome o = runStreams(QStringList{"--render", "JN18DU", path} + options);
        QVERIFY2(o.status == std::optional<int>(0), qPrintable(o.err));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5).startsWith(start));
        if (file == QLatin1String("map.png"))
            QCOMPARE(QImage(path).size(), QSize(256, 256));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
    }

    void centreInsteadOfLocator_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %1 is the file
        QTest::addColumn<QSize>("size");
        QTest::newRow("file first")
            << QStringList{"--render", "%1", "--centre", "-33.9,151.2", "--size", "128"}
            << QSize(128, 128);
        QTest::newRow("centre first")
            << QStringList{"--render", "--centre", "40.7,-74", "%1", "--size", "96"}
            << QSize(96, 96);
        // A PNG of a page at its resolution: A4 at 30 dpi.
        QTest::newRow("page picture")
            << QStringList{"--render", "JN18DU", "%1",        "--page", "a4",
                           "--dpi",    "30",     "--palette", "grey"}
            << QSize(248, 351);
    }
    void centreInsteadOfLocator()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("map.png"));
        arguments.replaceInStrings(QStringLiteral("%1"), path);
        const Outcome o = runStreams(arguments);
        QVERIFY2(o.status == std::optional<int>(0), qPrintable(o.err));
        QCOMPARE(QImage(path).size(), size);
    }

    // Greyline times are UTC whatever the local zone: 02:30 UTC on the night the clocks go
    // forward in Paris is a valid time.
    void greylineTimeIsUtc()
    {
        const QByteArray previous = qgetenv("TZ");
        qputenv("TZ", "Europe/Paris");
        tzset();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("night.png"));
        const Outcome o = runStreams({"--render", "JN18DU", path, "--size", "64", "--greyline",
                                      "2026-03-29T02:30Z", "--legend"});
        if (previous.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous);
        tzset();
        QVERIFY2(o.status == std::optional<int>(0), qPrintable(o.err));
        QVERIFY(QFile::exists(path));
    }

    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("room"); // the size of the disk
        QTest::newRow("pdf") << "map.pdf" << QStringList{"--labels"} << "64k";
        QTest::newRow("svg") << "map.svg" << QStringList{} << "64k";
        QTest::newRow("png") << "map.png" << QStringList{"--size", "1024"} << "64k";
        // The 600 x 600 picture of File > Save (180 118 bytes) and its PNG (a few pages of the
        // disk are taken by the old file).
        QTest::newRow("600 x 600 bmp") << "map.bmp" << QStringList{"--axes", "--circles"} << "64k";
        QTest::newRow("600 x 600 png") << "map.png" << QStringList{"--axes", "--circles"} << "8k";
    }
    // On a disk too small for the map the export fails with the system's reason and the file
    // that was there stays as it was, with no temporary left beside it.
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QString, room);
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=") + room, QStringLiteral("tmpfs"), dir.path()});
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            QSKIP("no tmpfs can be mounted here; test_map_vector's fullDevice injects the "
                  "failure instead");
        const QString path = dir.filePath(file);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old map");
        }
        const Outcome o = runStreams(QStringList{"--render", "JN18DU", path} + options);
        const QByteArray kept = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const QStringList left =
            QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QProcess::execute(QStringLiteral("umount"), {dir.path()});
        QCOMPARE(o.status, std::optional<int>(1));
        QVERIFY2(o.err.contains(QStringLiteral("no space left"), Qt::CaseInsensitive),
                 qPrintable(o.err));
        QCOMPARE(kept, QByteArray("old map"));
        QCOMPARE(left, QStringList{file});
    }

    void bearingUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no station") << QStringList{"--bearing"} << "needs the locator";
        QTest::newRow("station not a locator")
            << QStringList{"--bearing", "F5XYZ", "W1AW"} << "\"F5XYZ\" is not a QRA locator";
        QTest::newRow("five-character station")
            << QStringList{"--bearing", "JN18D", "W1AW"} << "\"JN18D\" is not a QRA locator";
        QTest::newRow("an option after it")
            << QStringList{"--bearing", "JN18DU", "W1AW", "--axes"} << "\"--axes\"";
        QTest::newRow("with --render")
            << QStringList{"--render", "JN18DU", "x.bmp", "--bearing", "JN18DU"}
            << "--bearing comes first";
    }
    void bearingUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Outcome o = runWithInput(arguments, QStringLiteral("W1AW\n"));
        QCOMPARE(o.status, std::optional<int>(2));
        QVERIFY2(o.err.contains(message), qPrintable(o.err));
        QVERIFY(o.out.isEmpty());
        QCOMPARE(runArgv(arguments), std::optional<int>(2));
    }

    void bearing_data()
    {
        // Entries on the command line or on standard input; the output lines exactly.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::newRow("calls and a locator")
            << QStringList{"--bearing", "JN18DU", "8J1CJ", "R6AA", "JN03"} << "" << 0
            << "8J1CJ\tJapan\tarea 1\t35.8000\t139.7000\t33\t9698\n"
               "R6AA\tRussia\tKrasnodar Krai\t45.0400\t38.9800\t85\t2787\n"
               "JN03\tLocator\tJN03\t43.5000\t1.0000\t190\t603\n";
        QTest::newRow("standard input, blank lines skipped")
            << QStringList{"--bearing", "fn31pr"} << "KD4ABC\n\n  F5XYZ   JN03 \n"
            << 0
            // District 4 in the direction that serves its people from FN31PR (221.6 to 225.5
            // degrees leave the fewest more than 15 degrees off), at their centre's distance.
            << "KD4ABC\tUSA\tdistrict 4\t33.0300\t-82.0700\t223\t1270\n"
               "F5XYZ JN03\tFrance\tJN03\t43.5000\t1.0000\t61\t5824\n";
        QTest::newRow("not pointed: status 1, the others still given")
            << QStringList{"--bearing", "JN18DU"} << "F5XYZ/MM\nW1AW/AM\nQ1\nJN03\n"
            << 1
            << "F5XYZ/MM\t-\tmaritime mobile\t-\t-\t-\t-\n"
               "W1AW/AM\t-\taeronautical mobile\t-\t-\t-\t-\n"
               "Q1\t-\tunknown call\t-\t-\t-\t-\n"
               "JN03\tLocator\tJN03\t43.5000\t1.0000\t190\t603\n";
        QTest::newRow("nearby square") << QStringList{"--bearing", "JN18DU", "JN19"} << "" << 0
                                       << "JN19\tLocator\tJN19\t49.5000\t3.0000\t35\t88\n";
        QTest::newRow("north is published as 0")
            << QStringList{"--bearing", "JN18DU", "JO18DU"} << "" << 0
            << "JO18DU\tLocator\tJO18DU\t58.8542\t2.2917\t0\t1111\n";
        QTest::newRow("no input at all") << QStringList{"--bearing", "JN18DU"} << "" << 0 << "";
    }
    void bearing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, output);
        if (!QFile::exists(QStringLiteral("/usr/share/hamradio-files/cty.dat")))
            QSKIP("Debian's cty.dat (hamradio-files) is not installed");
        const Outcome o = runWithInput(arguments, input);
        QCOMPARE(o.status, std::optional<int>(status));
        QCOMPARE(o.out, output);
    }

    void rendersEveryLocatorLength_data()
    {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("caption"); // the centre the caption states
        QTest::newRow("square") << "JN03"
                                << "43\u00b030' N / 1\u00b00' E";
        QTest::newRow("subsquare") << "JN18DU"
                                   << "48\u00b051' N / 2\u00b018' E";
        QTest::newRow("extended square") << "JN18DU47"
                                         << "48\u00b052' N / 2\u00b017' E";
    }
    void rendersEveryLocatorLength()
    {
        QFETCH(QString, locator);
        QFETCH(QString, caption);
        if (!worldAvailable())
            QSKIP("the world picture resource is not built yet");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("map.bmp"));
        QCOMPARE(runArgv({"--render", locator, path}), std::optional<int>(0));
        QVERIFY(QFileInfo(path).size() > 0);
        long double lat = 0;
        long double lon = 0;
        QVERIFY(LocatorToPosition(locator, lat, lon));
        QCOMPARE(PositionText(lat, lon), caption);
    }

    void writesTheBitmap()
    {
        if (!worldAvailable())
            QSKIP("the world picture resource is not built yet");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("jn18du.bmp"));
        QCOMPARE(runArgv({"--render", "jn18du", path}), std::optional<int>(0));
        QCOMPARE(QFileInfo(path).size(), qint64(180118));
        const BmpReadResult map = ReadBmpFile(path, 600, 600);
        QVERIFY2(map.ok, qPrintable(map.error));
        QCOMPARE(map.image.palette, kStandardPalette);
        // The caption " Centre : 48°51' N / 2°18' E " in black on white at (2, 585).
        int black = 0;
        int white = 0;
        for (int y = 585; y < 600; ++y)
            for (int x = 2; x < 150; ++x) {
                black += map.image.at(x, y) == colour::Black;
                white += map.image.at(x, y) == colour::White;
            }
        QVERIFY(black > 50);
        QVERIFY(white > 300); // outside the disc the template is black: the box is the caption's
        // Without overlays nothing is pure red... unless the world map uses red; the corner above
        // the caption keeps the template's black.
        QCOMPARE(map.image.at(5, 5), colour::Black);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("jn18du.bmp")});
    }

    void overlaysAndPng()
    {
        if (!worldAvailable())
            QSKIP("the world picture resource is not built yet");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("io91wm.png"));
        QCOMPARE(runArgv({"--render", "IO91WM", path, "--axes", "--circles"}),
                 std::optional<int>(0));
        const QImage png(path, "PNG");
        QCOMPARE(png.size(), QSize(600, 600));
        QCOMPARE(png.pixel(300, 30) & 0xFFFFFF, 0xFF0000u);  // vertical axis
        QCOMPARE(png.pixel(300, 150) & 0xFFFFFF, 0xFF0000u); // circle of 10000 km
        QCOMPARE(png.pixel(5, 5) & 0xFFFFFF, 0x000000u);
    }

    void unwritableFolder()
    {
        if (!worldAvailable())
            QSKIP("the world picture resource is not built yet");
        // A read-only folder; root writes into those anyway, but not into /proc.
        QTemporaryDir dir;
        QString folder = QStringLiteral("/proc");
        if (geteuid() != 0) {
            folder = dir.filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        }
        const QString path = folder + QStringLiteral("/kartovia-export-test.bmp");
        const Outcome o = runStreams({"--render", "JN18DU", path});
        QCOMPARE(o.status, std::optional<int>(1));
        QVERIFY2(o.err.contains(QStringLiteral("cannot write")), qPrintable(o.err));
        QVERIFY(!QFile::exists(path));
        if (geteuid() != 0) {
            QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                     QStringList{});
            ::chmod(QFile::encodeName(folder).constData(), 0755);
        }
    }

    void missingFolder()
    {
        if (!worldAvailable())
            QSKIP("the world picture resource is not built yet");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/such/folder/map.bmp"));
        const Outcome o = runStreams({"--render", "JN18DU", path});
        QCOMPARE(o.status, std::optional<int>(1));
        QVERIFY2(o.err.contains(QStringLiteral("cannot write")), qPrintable(o.err));
        QCOMPARE(runArgv({"--render", "JN18DU", path}), std::optional<int>(1));
        QVERIFY(!QFile::exists(path));
    }

    void existingFileKeptOnFailure()
    {
        // The target is a folder: the write fails and the folder is left as it was.
        if (!worldAvailable())
            QSKIP("the world picture resource is not built yet");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("taken.bmp"));
        QVERIFY(QDir().mkdir(path));
        const Outcome o = runStreams({"--render", "JN18DU", path});
        QCOMPARE(o.status, std::optional<int>(1));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("taken.bmp")});
    }

    void missingWorldPicture()
    {
        if (worldAvailable())
            QSKIP("the world picture is built in");
        QTemporaryDir dir;
        const Outcome o = runStreams({"--render", "JN18DU", dir.filePath(QStringLiteral("m.bmp"))});
        QCOMPARE(o.status, std::optional<int>(1));
        QVERIFY2(o.err.contains(QStringLiteral("world picture")), qPrintable(o.err));
    }
};

QTEST_MAIN(TestMapCli)
#include "test_map_cli.moc"
