// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/cli/cli.h"

#include "common/settings_file.h"
#include "map/core/bmp.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/dx_target.h"
#include "map/core/geo.h"
#include "map/core/render.h"
#include "map/core/template.h"
#include "map/paint/image_convert.h"
#include "map/paint/map_canvas.h"
#include "map/vector/map_export.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QTimeZone>

#include <cstdio>
#include <memory>

namespace kartovia::cli
{

namespace
{

const char *const kHelp =
    "Usage: Kartovia [LOCATOR]\n"
    "       Kartovia --render LOCATOR FILE [--axes] [--circles]\n"
    "       Kartovia --render LOCATOR FILE.png|.pdf|.svg [--size N] [--page a4|a3] [--rings]\n"
    "                [--spokes] [--grid] [--labels] [--legend] [--miles]\n"
    "                [--greyline [YYYY-MM-DDTHH:MMZ]] [--dx CALL] [--title TEXT]\n"
    "       Kartovia --help\n"
    "\n"
    "Without options Kartovia opens its windows. A six-character QRA locator as the first\n"
    "parameter (for example JN18DU) is rendered right after start-up.\n"
    "\n"
    "  --render LOCATOR FILE  Render the azimuthal equidistant map centred on the middle of the\n"
    "                         locator's subsquare and write it to FILE without opening a window\n"
    "                         or needing a display. The centre caption is drawn into the picture.\n"
    "                         FILE ending in \".bmp\": 16-colour 600 x 600 bitmap, as the save\n"
    "                         dialog writes it; ending in \".png\": PNG picture.\n"
    "  --axes                 With --render: add the axes with their bearings.\n"
    "  --circles              With --render: add the circles at 5000, 10000 and 15000 km.\n"
    "\n"
    "Printable maps: with any of the options below, or a FILE ending in \".pdf\" or \".svg\",\n"
    "--render draws the anti-aliased vector map (coastlines, lakes and countries):\n"
    "  --size N               PNG of N x N pixels, N from 64 to 8192 (default 4096).\n"
    "  --page a4|a3           Page of the PDF or SVG (default a4).\n"
    "  --rings                Distance rings with their distances.\n"
    "  --spokes               Bearing spokes every 15 degrees with their bearings.\n"
    "  --grid                 The Maidenhead field grid with the fields' letters.\n"
    "  --labels               The catalogue's prefixes where they fit.\n"
    "  --legend               A legend of the overlays and the data credits.\n"
    "  --miles                Rings and distances in miles instead of km.\n"
    "  --greyline [TIME]      Night shaded for TIME (UTC, e.g. 2026-12-21T18:00Z); now when\n"
    "                         no time is given.\n"
    "  --dx CALL              The great-circle path to CALL, short and long, resolved like the\n"
    "                         call-sign entry.\n"
    "  --title TEXT           A title, with the locator, position and date below it.\n"
    "  --help                 Show this help.\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be written, 2 bad arguments.\n";

struct Request {
    QString locator;
    QString file;
    bool axes = false;
    bool circles = false;
    // The printable map: set by any of its options (or a .pdf/.svg file name).
    bool vector = false;
    std::optional<int> size;
    std::optional<PageFormat> page;
    VectorMapOptions map;
    QString dxCall;
};

// "2026-12-21T18:00Z", always UTC.
std::optional<QDateTime> parseUtcTime(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm'Z'"));
    if (!t.isValid())
        return std::nullopt;
    t.setTimeZone(QTimeZone::utc());
    return t;
}

bool parseVectorOption(const QStringList &arguments, qsizetype &i, Request &request,
                       QString &error);

// Parses the arguments of --render; on failure `error` says why.
bool parseRender(const QStringList &arguments, Request &request, QString &error)
{
    QStringList positional;
    bool sawRender = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--render")) {
            if (sawRender) {
                error = QStringLiteral("--render given twice");
                return false;
            }
            sawRender = true;
            if (i + 2 >= arguments.size()) {
                error = QStringLiteral("--render needs a locator and a file name");
                return false;
            }
            request.locator = arguments[++i];
            request.file = arguments[++i];
        } else if (a == QLatin1String("--axes")) {
            request.axes = true;
        } else if (a == QLatin1String("--circles")) {
            request.circles = true;
        } else if (!parseVectorOption(arguments, i, request, error)) {
            if (error.isEmpty())
                error = QStringLiteral("unexpected argument \"%1\"").arg(a);
            return false;
        }
    }
    const std::optional<ExportFormat> format = exportFormatFor(request.file);
    if (format == ExportFormat::Pdf || format == ExportFormat::Svg)
        request.vector = true;
    if (request.vector && (request.axes || request.circles)) {
        error = QStringLiteral("--axes and --circles belong to the 600 x 600 picture; the "
                               "printable map has --spokes and --rings");
        return false;
    }
    return true;
}

// One option of the printable map at arguments[i] (moving i past its value). False with `error`
// empty when the argument is not one of them.
bool parseVectorOption(const QStringList &arguments, qsizetype &i, Request &request, QString &error)
{
    const QString &a = arguments[i];
    const auto value = [&](const char *what) -> std::optional<QString> {
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("%1 needs %2").arg(a, QLatin1String(what));
            return std::nullopt;
        }
        return arguments[++i];
    };
    if (a == QLatin1String("--size")) {
        const std::optional<QString> text = value("a size in pixels");
        if (!text)
            return false;
        bool ok = false;
        const int n = text->toInt(&ok);
        if (!ok || n < kMinExportSize || n > kMaxExportSize) {
            error = QStringLiteral("--size must be a whole number from %1 to %2: \"%3\"")
                        .arg(kMinExportSize)
                        .arg(kMaxExportSize)
                        .arg(*text);
            return false;
        }
        request.size = n;
    } else if (a == QLatin1String("--page")) {
        const std::optional<QString> text = value("a4 or a3");
        if (!text)
            return false;
        if (text->compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) {
            request.page = PageFormat::A4;
        } else if (text->compare(QLatin1String("a3"), Qt::CaseInsensitive) == 0) {
            request.page = PageFormat::A3;
        } else {
            error = QStringLiteral("--page must be a4 or a3: \"%1\"").arg(*text);
            return false;
        }
    } else if (a == QLatin1String("--rings")) {
        request.map.rings = true;
    } else if (a == QLatin1String("--spokes")) {
        request.map.spokes = true;
    } else if (a == QLatin1String("--grid")) {
        request.map.grid = true;
    } else if (a == QLatin1String("--labels")) {
        request.map.labels = true;
    } else if (a == QLatin1String("--legend")) {
        request.map.legend = true;
    } else if (a == QLatin1String("--miles")) {
        request.map.miles = true;
    } else if (a == QLatin1String("--greyline")) {
        // The time is optional: a following argument that is not an option must be one.
        if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) {
            const std::optional<QDateTime> t = parseUtcTime(arguments[++i]);
            if (!t) {
                error = QStringLiteral("--greyline takes a UTC time such as "
                                       "2026-12-21T18:00Z: \"%1\"")
                            .arg(arguments[i]);
                return false;
            }
            request.map.greyline = *t;
        } else {
            request.map.greyline = QDateTime::currentDateTimeUtc();
        }
    } else if (a == QLatin1String("--dx")) {
        const std::optional<QString> text = value("a call sign");
        if (!text)
            return false;
        if (text->trimmed().isEmpty()) {
            error = QStringLiteral("--dx needs a call sign");
            return false;
        }
        request.dxCall = text->trimmed();
    } else if (a == QLatin1String("--title")) {
        const std::optional<QString> text = value("a text");
        if (!text)
            return false;
        request.map.title = *text;
    } else {
        return false;
    }
    request.vector = true;
    return true;
}

int renderVector(Request &request, QTextStream &err)
{
    const std::optional<ExportFormat> format = exportFormatFor(request.file);
    if (!format) {
        err << "Kartovia: the file name of a printable map must end in .png, .pdf or .svg: "
            << request.file << "\n";
        return kExitBadArguments;
    }
    if (*format == ExportFormat::Png && request.page) {
        err << "Kartovia: --page is for .pdf and .svg files; a PNG takes --size\n";
        return kExitBadArguments;
    }
    if (*format != ExportFormat::Png && request.size) {
        err << "Kartovia: --size is for .png files; a PDF or SVG takes --page\n";
        return kExitBadArguments;
    }
    long double lat = 0;
    long double lon = 0;
    LocatorToPosition(request.locator, lat, lon);
    request.map.centreLat = double(lat);
    request.map.centreLon = double(lon);
    request.map.locator = request.locator.toUpper();
    const QStringList catalogue = LoadCatalogue();
    if (!request.dxCall.isEmpty()) {
        // Resolved like the call-sign entry: an operator's cty.dat in the settings folder, else
        // the system's copy, else the catalogue alone.
        const CtyLoad cty = loadCtyDat(ctyDatSearchPaths(kv::settingsDirectory(
            QCoreApplication::applicationDirPath(), QStringLiteral("kartovia"))));
        // A file that exists but cannot be used (refused, or faulty) is named and passed over.
        for (const QString &problem : cty.problems)
            err << "Kartovia: " << problem << " (passed over)\n";
        request.map.dx = resolveDxCall(request.dxCall, catalogue, cty.cty ? &*cty.cty : nullptr);
        if (!request.map.dx) {
            err << "Kartovia: no catalogue entry for the call sign \"" << request.dxCall << "\"\n";
            return kExitBadArguments;
        }
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "Kartovia: rendering needs a graphical application object for its fonts\n";
        return kExitWriteFailed;
    }
    const VectorWorld &world = builtInVectorWorld();
    if (!world.ok()) {
        err << "Kartovia: " << world.error << "\n";
        return kExitWriteFailed;
    }
    ExportRequest exportRequest;
    exportRequest.map = request.map;
    exportRequest.format = *format;
    exportRequest.size = request.size.value_or(exportRequest.size);
    exportRequest.page = request.page.value_or(PageFormat::A4);
    QString error;
    if (!exportVectorMap(exportRequest, world, catalogue, request.file, error)) {
        err << "Kartovia: cannot write " << request.file << ": " << error << "\n";
        return kExitWriteFailed;
    }
    return kExitOk;
}

int render(Request &request, QTextStream &err)
{
    GeoState state;
    if (!LocatorToPosition(request.locator, state.CentreLat, state.CentreLon)) {
        err << "Kartovia: \"" << request.locator
            << "\" is not a QRA locator (six characters such as JN18DU)\n";
        return kExitBadArguments;
    }
    if (request.vector)
        return renderVector(request, err);
    const bool png = request.file.endsWith(QLatin1String(".png"));
    if (!png && !request.file.endsWith(QLatin1String(".bmp"))) {
        err << "Kartovia: the file name must end in .bmp or .png: " << request.file << "\n";
        return kExitBadArguments;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "Kartovia: rendering needs a graphical application object for its fonts\n";
        return kExitWriteFailed;
    }

    const QString worldPath = QString::fromLatin1(kWorldResource);
    if (!QFile::exists(worldPath)) {
        err << "Kartovia: the world picture " << worldPath << " is not built into this program\n";
        return kExitWriteFailed;
    }
    const BmpReadResult world = ReadBmpFile(worldPath, kWorldWidth, kWorldHeight);
    if (!world.ok) {
        err << "Kartovia: unusable world picture: " << world.error << "\n";
        return kExitWriteFailed;
    }

    const QString centreText = PositionText(state.CentreLat, state.CentreLon);
    MapCanvas canvas;
    RenderAzimuthalMap(world.image, MakeBlankTemplate(), state, canvas.image);
    DrawCentreCaption(canvas, centreText);
    if (request.axes)
        DrawAxes(canvas);
    if (request.circles)
        DrawCircles(canvas);

    // Written beside the target and renamed over it: never a partial file.
    QSaveFile file(request.file);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok && png) {
        QImageWriter writer(&file, "png");
        ok = writer.write(toQImage(canvas.image));
        if (!ok)
            file.cancelWriting();
    } else if (ok) {
        const QByteArray bytes = EncodeBmp16(canvas.image);
        ok = file.write(bytes) == bytes.size();
    }
    ok = ok && file.commit();
    if (!ok) {
        err << "Kartovia: cannot write " << request.file << ": " << file.errorString() << "\n";
        return kExitWriteFailed;
    }
    return kExitOk;
}

} // namespace

std::optional<int> run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.contains(QLatin1String("--help"))) {
        out << kHelp;
        out.flush();
        return kExitOk;
    }
    if (!arguments.contains(QLatin1String("--render")))
        return std::nullopt;

    Request request;
    QString error;
    int status = kExitBadArguments;
    if (!parseRender(arguments, request, error))
        err << "Kartovia: " << error << "\nTry \"Kartovia --help\".\n";
    else
        status = render(request, err);
    err.flush();
    return status;
}

std::optional<int> run(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!arguments.contains(QLatin1String("--help")) &&
        !arguments.contains(QLatin1String("--render")))
        return std::nullopt;

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The application keeps references to these; they outlive it.
    char programName[] = "Kartovia";
    char *qtArgv[] = {programName, nullptr};
    int qtArgc = 1;
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance() && !arguments.contains(QLatin1String("--help"))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    }
    return run(arguments, out, err);
}

} // namespace kartovia::cli
