// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/cli/cli.h"

#include "map/cli/satellite_cli.h"
#include "map/cli/uls_cli.h"

#include "common/file_io.h"
#include "common/settings_file.h"
#include "map/core/bmp.h"
#include "map/core/call_resolution.h"
#include "map/core/catalogue.h"
#include "map/core/cty_dat.h"
#include "map/core/dx_pointing.h"
#include "map/core/dx_target.h"
#include "map/core/geo.h"
#include "map/core/render.h"
#include "map/core/template.h"
#include "map/core/working_list.h"
#include "map/paint/image_convert.h"
#include "map/paint/map_canvas.h"
#include "map/vector/map_export.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPointF>
#include <QTimeZone>

#include <cmath>
#include <cstdio>
#include <memory>

namespace kartovia::cli
{

namespace
{

const char *const kHelp =
    "Usage: Kartovia [LOCATOR]\n"
    "       Kartovia --render LOCATOR FILE [--axes] [--circles]\n"
    "       Kartovia --render LOCATOR|--centre LAT,LON FILE.png|.pdf|.svg [OPTIONS]\n"
    "       Kartovia --bearing FROM [CALL|LOCATOR ...]\n"
    "       Kartovia --import-uls l_amat.zip|EN.dat HD.dat [--settings-dir DIR]\n"
    "       Kartovia --help\n"
    "\n"
    "Without options Kartovia opens its windows. A QRA locator of 4, 6 or 8 characters as the\n"
    "first parameter (for example JN18DU) is rendered right after start-up.\n"
    "\n"
    "  --render LOCATOR FILE  Render the azimuthal equidistant map centred on the middle of the\n"
    "                         locator's square and write it to FILE without opening a window\n"
    "                         or needing a display. The centre caption is drawn into the picture.\n"
    "                         FILE ending in \".bmp\": 16-colour 600 x 600 bitmap, as the save\n"
    "                         dialog writes it; ending in \".png\": PNG picture.\n"
    "  --axes                 With --render: add the axes with their bearings.\n"
    "  --circles              With --render: add the circles at 5000, 10000 and 15000 km.\n"
    "\n"
    "Printable maps: with any of the options below, or a FILE ending in \".pdf\" or \".svg\",\n"
    "--render draws the anti-aliased vector map (coastlines, lakes and countries):\n"
    "  --centre LAT,LON       Centre on a position in decimal degrees, north and east positive\n"
    "                         (e.g. --centre 48.85,2.35), in place of the LOCATOR.\n"
    "  --size N               PNG of N x N pixels, N from 64 to 8192 (default 4096).\n"
    "  --page SIZE            A page: a4, a3, a2, a1, a0, letter, legal or tabloid (PDF and SVG\n"
    "                         default a4; a PNG with --page is the page at --dpi).\n"
    "  --landscape            The page turned sideways.\n"
    "  --margin MM            Margin of the page in millimetres (default 12).\n"
    "  --dpi N                Resolution of a PNG, written into the file (default 300).\n"
    "  --palette NAME         colour (default), grey (laser printers) or ink (light fills).\n"
    "  --radius KM            The distance from the centre to the rim, from 500 to 20000 km\n"
    "                         (in miles with --miles; default 20000: the whole world out to the\n"
    "                         antipode): a closer view of one's own part of the world.\n"
    "  --rings                Distance rings with their distances.\n"
    "  --ring-step KM         Distance between rings (default 2500 km, 2000 mi with --miles,\n"
    "                         about a fifth of --radius;\n"
    "                         in miles with --miles).\n"
    "  --spokes               Bearing spokes with their bearings.\n"
    "  --spoke-step DEG       Degrees between spokes (default 15).\n"
    "  --grid [squares]       The Maidenhead field grid with the fields' letters; with\n"
    "                         \"squares\" also the squares (JN18), named where they fit.\n"
    "  --labels               One prefix per country (cty.dat's prefix of the country),\n"
    "                         inside the country where it fits.\n"
    "  --names                The country names under their prefixes (with --labels).\n"
    "  --label-size PT        Label size in points (by default 8 on an A4 page, growing with\n"
    "                         the page, about 16 on A0; at least 9 pixels on a picture, 6 points\n"
    "                         on a page).\n"
    "  --legend               A legend of the overlays and the data credits.\n"
    "  --miles                Rings and distances in miles instead of km.\n"
    "  --greyline [TIME]      Night, twilight bands and the sub-solar point for TIME, always\n"
    "                         UTC (e.g. 2026-12-21T18:00Z); now when no time is given.\n"
    "  --call CALL            The operator's call and locator beside the centre marker.\n"
    "  --dx CALL|LOCATOR      The great-circle path to a call sign (resolved like the\n"
    "                         call-sign entry, to cty.dat's position for its country) or a\n"
    "                         locator. Repeat it for several paths; the first also gets its\n"
    "                         long path.\n"
    "  --title TEXT           A title, with the locator, position and date below it.\n"
    "  --help                 Show this help.\n"
    "\n"
    "A PNG's picture is at most 32768 pixels a side and 1074 MB (an A0 page up to 400 dpi).\n"
    "A symbolic link is written through to its file; a named pipe, a device or a folder is\n"
    "refused. Characters of --title or --call that no installed font draws are named.\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be written (the reason is given and the old\n"
    "file stays: no memory for the picture, a picture over the caps, a target that is not a\n"
    "regular file, a full disk), 2 bad arguments.\n"
    "\n"
    "Bearings for loggers and scripts, without any window:\n"
    "  --bearing FROM [CALL|LOCATOR ...]\n"
    "                         From the locator FROM, where each call or locator lies, found as\n"
    "                         the call-sign entry finds it (cty.dat, call areas, catalogue).\n"
    "                         Without further arguments one entry per line is read from standard\n"
    "                         input; \"F5XYZ JN03\" (a call, a space, a locator) points at the\n"
    "                         locator. One line per entry, tab-separated: the entry, country,\n"
    "                         place (area or catalogue row), latitude and longitude (decimal\n"
    "                         degrees, north and east positive), short-path azimuth as Kartovia\n"
    "                         publishes it (0-359), distance in km. An entry without a direction\n"
    "                         (/MM, /AM, unknown) gives the entry, \"-\", the reason and \"-\" in\n"
    "                         the four number fields.\n"
    "                         Exit status: 0 every entry pointed, 1 some could not be, 2 bad\n"
    "                         arguments.\n"
    "\n"
    "An offline US callbook:\n"
    "  --import-uls FILE [FILE]\n"
    "                         Reads the FCC's ULS amateur licences (l_amat.zip, or its EN.dat\n"
    "                         and HD.dat) into the callbook index of the settings folder: an\n"
    "                         active US call then points at its holder's state. A bad or cut\n"
    "                         file leaves the old index. Exit status: 0 imported, 1 not.\n";

struct Request {
    QString locator;
    QString file;
    bool axes = false;
    bool circles = false;
    // The printable map: set by any of its options (or a .pdf/.svg file name).
    bool vector = false;
    std::optional<int> size;
    std::optional<PageFormat> page;
    bool landscape = false;
    std::optional<double> marginMm;
    std::optional<int> dpi;
    std::optional<QPointF> centre; // --centre: longitude, latitude
    VectorMapOptions map;
    QStringList dxCalls;
};

// "48.85,2.35": latitude and longitude in decimal degrees.
std::optional<QPointF> parseLatLon(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool okLat = false, okLon = false;
    const double lat = parts[0].trimmed().toDouble(&okLat);
    const double lon = parts[1].trimmed().toDouble(&okLon);
    if (!okLat || !okLon || !std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90 ||
        std::fabs(lon) > 180)
        return std::nullopt;
    return QPointF(lon, lat);
}

// "2026-12-21T18:00Z", always UTC: read as a date and a time of day, never through the local
// time zone (whose daylight-saving gap would refuse valid UTC times).
std::optional<QDateTime> parseUtcTime(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('T'));
    if (parts.size() != 2 || !parts[1].endsWith(QLatin1Char('Z')))
        return std::nullopt;
    const QDate date = QDate::fromString(parts[0], QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(parts[1].chopped(1), QStringLiteral("HH:mm"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, QTimeZone::utc());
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
            // The locator may be left out when --centre gives the position.
            const bool centreGiven = arguments.contains(QLatin1String("--centre"));
            const bool locatorFollows = i + 2 < arguments.size() &&
                                        !arguments[i + 1].startsWith(QLatin1String("--")) &&
                                        !arguments[i + 2].startsWith(QLatin1String("--"));
            if (i + 3 < arguments.size() && arguments[i + 1] == QLatin1String("--centre")) {
                // --render --centre LAT,LON FILE
                ++i;
                if (!parseVectorOption(arguments, i, request, error))
                    return false;
                request.file = arguments[++i];
                continue;
            }
            if (centreGiven && !locatorFollows && i + 1 < arguments.size() &&
                !arguments[i + 1].startsWith(QLatin1String("--"))) {
                request.file = arguments[++i];
                continue;
            }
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
        const std::optional<QString> text = value("a page size");
        if (!text)
            return false;
        request.page = pageFormatNamed(*text);
        if (!request.page) {
            error = QStringLiteral("--page must be a4, a3, a2, a1, a0, letter, legal or "
                                   "tabloid: \"%1\"")
                        .arg(*text);
            return false;
        }
    } else if (a == QLatin1String("--landscape")) {
        request.landscape = true;
    } else if (a == QLatin1String("--margin") || a == QLatin1String("--label-size") ||
               a == QLatin1String("--ring-step") || a == QLatin1String("--radius")) {
        const std::optional<QString> text = value("a number");
        if (!text)
            return false;
        bool ok = false;
        const double v = text->toDouble(&ok);
        const bool margin = a == QLatin1String("--margin");
        const bool labelSize = a == QLatin1String("--label-size");
        const bool radius = a == QLatin1String("--radius");
        const double low = margin ? 0 : labelSize ? 4 : radius ? 500 : 100;
        const double high = margin ? 50 : labelSize ? 72 : 20000;
        if (!ok || !std::isfinite(v) || v < low || v > high) {
            error = QStringLiteral("%1 must be a number from %2 to %3: \"%4\"")
                        .arg(a)
                        .arg(low)
                        .arg(high)
                        .arg(*text);
            return false;
        }
        if (margin)
            request.marginMm = v;
        else if (labelSize)
            request.map.labelPoints = v;
        else if (radius)
            request.map.radiusKm = v; // turned into km once --miles is known
        else
            request.map.ringStepKm = v; // turned into km once --miles is known
    } else if (a == QLatin1String("--dpi") || a == QLatin1String("--spoke-step")) {
        const std::optional<QString> text = value("a whole number");
        if (!text)
            return false;
        bool ok = false;
        const int v = text->toInt(&ok);
        const bool dpi = a == QLatin1String("--dpi");
        const int low = dpi ? 30 : 1;
        const int high = dpi ? 2400 : 90;
        if (!ok || v < low || v > high) {
            error = QStringLiteral("%1 must be a whole number from %2 to %3: \"%4\"")
                        .arg(a)
                        .arg(low)
                        .arg(high)
                        .arg(*text);
            return false;
        }
        if (dpi)
            request.dpi = v;
        else
            request.map.spokeStepDeg = v;
    } else if (a == QLatin1String("--palette")) {
        const std::optional<QString> text = value("colour, grey or ink");
        if (!text)
            return false;
        const QString name = text->toLower();
        if (name == QLatin1String("colour") || name == QLatin1String("color"))
            request.map.palette = MapPalette::Colour;
        else if (name == QLatin1String("grey") || name == QLatin1String("gray"))
            request.map.palette = MapPalette::Grey;
        else if (name == QLatin1String("ink"))
            request.map.palette = MapPalette::Ink;
        else {
            error = QStringLiteral("--palette must be colour, grey or ink: \"%1\"").arg(*text);
            return false;
        }
    } else if (a == QLatin1String("--centre")) {
        const std::optional<QString> text = value("a position LAT,LON");
        if (!text)
            return false;
        request.centre = parseLatLon(*text);
        if (!request.centre) {
            error = QStringLiteral("--centre takes latitude and longitude in degrees such as "
                                   "48.85,2.35: \"%1\"")
                        .arg(*text);
            return false;
        }
    } else if (a == QLatin1String("--names")) {
        request.map.names = true;
    } else if (a == QLatin1String("--call")) {
        const std::optional<QString> text = value("a call sign");
        if (!text)
            return false;
        if (text->trimmed().isEmpty()) {
            error = QStringLiteral("--call needs a call sign");
            return false;
        }
        request.map.call = text->trimmed().toUpper();
    } else if (a == QLatin1String("--rings")) {
        request.map.rings = true;
    } else if (a == QLatin1String("--spokes")) {
        request.map.spokes = true;
    } else if (a == QLatin1String("--grid")) {
        request.map.grid = true;
        // "--grid squares" adds the squares; "--grid fields" is the plain --grid.
        if (i + 1 < arguments.size() && (arguments[i + 1] == QLatin1String("squares") ||
                                         arguments[i + 1] == QLatin1String("fields")))
            request.map.gridSquares = arguments[++i] == QLatin1String("squares");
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
        request.dxCalls << text->trimmed();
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
    if (*format == ExportFormat::Png && request.page && request.size) {
        err << "Kartovia: a PNG takes either --size or --page\n";
        return kExitBadArguments;
    }
    if (*format != ExportFormat::Png && request.size) {
        err << "Kartovia: --size is for .png files; a PDF or SVG takes --page\n";
        return kExitBadArguments;
    }
    if (*format != ExportFormat::Png && request.dpi) {
        err << "Kartovia: --dpi is for .png files\n";
        return kExitBadArguments;
    }
    if (request.centre) {
        request.map.centreLat = request.centre->y();
        request.map.centreLon = request.centre->x();
        request.map.locator.clear();
    } else {
        long double lat = 0;
        long double lon = 0;
        LocatorToPosition(request.locator, lat, lon);
        request.map.centreLat = double(lat);
        request.map.centreLon = double(lon);
        request.map.locator = request.locator.toUpper();
    }
    if (request.map.miles && request.map.ringStepKm > 0)
        request.map.ringStepKm *= double(kMileKm);
    if (request.map.miles && request.map.radiusKm > 0)
        request.map.radiusKm = std::min(20000.0, request.map.radiusKm * double(kMileKm));
    const QStringList catalogue = LoadCatalogue();
    std::optional<CtyLoad> cty;
    if (!request.dxCalls.isEmpty() || request.map.labels) {
        // Read like the call-sign entry reads it: an operator's cty.dat in the settings folder,
        // else the system's copy; without one, the catalogue alone.
        cty = loadCtyDat(ctyDatSearchPaths(kv::settingsDirectory(
            QCoreApplication::applicationDirPath(), QStringLiteral("kartovia"))));
        // A file that exists but cannot be used (refused, or faulty) is named and passed over.
        for (const QString &problem : cty->problems)
            err << "Kartovia: " << problem << " (passed over)\n";
    }
    const CtyDat *ctyDat = cty && cty->cty ? &*cty->cty : nullptr;
    if (request.map.labels && ctyDat)
        request.map.prefixPlaces = prefixPlacesFromCty(*ctyDat);
    for (const QString &call : request.dxCalls) {
        // Resolved like the call-sign entry: typed locators, call areas, slashed calls.
        QString why;
        const std::optional<DxTarget> target = resolveDxCall(call, catalogue, ctyDat, &why);
        if (!target && !why.isEmpty()) {
            err << "Kartovia: \"" << call << "\" cannot be pointed: " << why << "\n";
            return kExitBadArguments;
        }
        if (!target) {
            err << "Kartovia: no catalogue entry for the call sign \"" << call << "\"\n";
            return kExitBadArguments;
        }
        if (!request.map.dx)
            request.map.dx = target;
        else
            request.map.moreDx.push_back(*target);
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << "Kartovia: rendering needs a graphical application object for its fonts\n";
        return kExitWriteFailed;
    }
    // One picture: the world is projected once, so without its stored sines and cosines.
    const VectorWorld &world = builtInVectorWorld(false);
    if (!world.ok()) {
        err << "Kartovia: " << world.error << "\n";
        return kExitWriteFailed;
    }
    ExportRequest exportRequest;
    exportRequest.map = request.map;
    exportRequest.format = *format;
    exportRequest.size = request.size.value_or(exportRequest.size);
    exportRequest.page = request.page.value_or(PageFormat::A4);
    exportRequest.pngPage = *format == ExportFormat::Png && request.page;
    exportRequest.landscape = request.landscape;
    exportRequest.marginMm = request.marginMm.value_or(exportRequest.marginMm);
    exportRequest.dpi = request.dpi.value_or(exportRequest.dpi);
    const QString tooLarge = exportSizeProblem(exportRequest);
    if (!tooLarge.isEmpty()) {
        err << "Kartovia: cannot write " << request.file << ": " << tooLarge << "\n";
        return kExitWriteFailed;
    }
    const QString undrawable = charactersNoFontDraws(request.map.title + request.map.call);
    if (!undrawable.isEmpty()) {
        QStringList each;
        for (const char32_t c : undrawable.toUcs4())
            each << QStringLiteral("%1 (U+%2)")
                        .arg(QString::fromUcs4(&c, 1),
                             QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
        err << "Kartovia: warning: no installed font can draw " << each.join(QStringLiteral(", "))
            << "; they print as empty boxes\n";
    }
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
    if (request.centre && !request.vector) {
        err << "Kartovia: --centre is for the printable maps (.png with their options, .pdf, "
               ".svg)\n";
        return kExitBadArguments;
    }
    if (request.centre && !request.locator.isEmpty()) {
        err << "Kartovia: give either a locator or --centre\n";
        return kExitBadArguments;
    }
    if (!request.centre && !LocatorToPosition(request.locator, state.CentreLat, state.CentreLon)) {
        err << "Kartovia: \"" << request.locator
            << "\" is not a QRA locator (4, 6 or 8 characters such as JN18DU)\n";
        return kExitBadArguments;
    }
    // Refused before anything is drawn: a named pipe, a device, a folder, a link to nothing.
    const ExportTarget target = exportTarget(request.file);
    if (!target.problem.isEmpty()) {
        err << "Kartovia: cannot write " << request.file << ": " << target.problem << "\n";
        return kExitWriteFailed;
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

    // Made in memory, then written beside the target and renamed over it: a failed write (a
    // full disk) leaves the old file as it was and says why.
    QByteArray bytes;
    if (png) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(toQImage(canvas.image))) {
            err << "Kartovia: cannot write " << request.file << ": " << writer.errorString()
                << "\n";
            return kExitWriteFailed;
        }
    } else {
        bytes = EncodeBmp16(canvas.image);
    }
    const kv::FileWriteResult written = kv::replaceFile(target.path, bytes);
    if (!written.ok) {
        err << "Kartovia: cannot write " << request.file << ": "
            << kv::fileErrorMessage(written.error) << "\n";
        return kExitWriteFailed;
    }
    return kExitOk;
}

// One entry of --bearing as a line of output; false when it could not be pointed.
bool bearingLine(const QString &entry, const CallResolver &resolver, const WorkingList &list,
                 const GeoState &from, QTextStream &out)
{
    const CallTarget t = resolver.resolve(entry);
    const QString input = entry.simplified();
    if (t.kind == CallTarget::Kind::None || t.kind == CallTarget::Kind::NotPointable) {
        const QString reason = t.kind == CallTarget::Kind::None
                                   ? unpointableReason(Unpointable::Unknown)
                                   : unpointableReason(t.reason);
        out << input << "\t-\t" << reason << "\t-\t-\t-\t-\n";
        return false;
    }
    // Pointed as the window points it: the same row text through the same selection.
    const QString row = t.kind == CallTarget::Kind::Row ? list.row(t.row) : entityRow(t, u'.');
    long double lat = 0;
    long double lon = 0;
    const bool placed = dxRowPosition(row, u',', lat, lon) || dxRowPosition(row, u'.', lat, lon);
    DxSelection sel;
    if (placed)
        sel = selectDx(row, from, 1.0L, row.contains(u',') ? u',' : u'.', ReadoutLabels{});
    else
        sel.stop = DxStop::MissingField;
    if (!sel.ok()) {
        out << input << "\t-\t"
            << "unreadable position"
            << "\t-\t-\t-\t-\n";
        return false;
    }
    const QString country = t.country.isEmpty() ? QStringLiteral("Locator") : t.country;
    const QString place = t.place.isEmpty() ? country : t.place;
    out << input << '\t' << country << '\t' << place << '\t' << QString::number(double(lat), 'f', 4)
        << '\t' << QString::number(double(lon), 'f', 4) << '\t' << sel.published << '\t'
        << sel.directDistance << '\n';
    return true;
}

int bearing(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err)
{
    const qsizetype at = arguments.indexOf(QLatin1String("--bearing"));
    const QStringList rest = arguments.mid(at + 1);
    const auto usage = [&err](const QString &what) {
        err << "Kartovia: " << what << "\nTry \"Kartovia --help\".\n";
        err.flush();
        return kExitBadArguments;
    };
    if (at != 0)
        return usage(QStringLiteral("--bearing comes first and takes no other option"));
    if (rest.isEmpty())
        return usage(QStringLiteral("--bearing needs the locator of the station it works from"));
    for (const QString &a : rest)
        if (a.startsWith(QLatin1String("--")))
            return usage(QStringLiteral("unexpected option \"%1\" after --bearing").arg(a));
    GeoState from;
    if (!LocatorToPosition(rest.first(), from.CentreLat, from.CentreLon))
        return usage(QStringLiteral("\"%1\" is not a QRA locator (4, 6 or 8 characters such as "
                                    "JN18DU)")
                         .arg(rest.first()));

    // The call-sign entry's resolver: the operator's cty.dat, else the system's, else the
    // catalogue alone.
    const QString settingsDir =
        kv::settingsDirectory(QCoreApplication::applicationDirPath(), QStringLiteral("kartovia"));
    const CtyLoad cty = loadCtyDat(ctyDatSearchPaths(settingsDir));
    for (const QString &problem : cty.problems)
        err << "Kartovia: the country file cannot be read: " << problem << "\n";
    const QStringList catalogue = LoadCatalogue();
    WorkingList list;
    RebuildWorkingList(list, catalogue, u',');
    CallResolver resolver(cty.cty ? &*cty.cty : nullptr);
    resolver.setRows(list.rows(), catalogue);
    resolver.setStation(double(from.CentreLat), double(from.CentreLon));
    // Locators heard on the air point their calls exactly, as in the window; the FCC's
    // licences, when imported, place US calls in their holders' states.
    const LearnedLocators learned = LearnedLocators::load(settingsDir);
    resolver.setLearnedLocators(&learned);
    const std::optional<UlsIndex> callbook = UlsIndex::load(settingsDir);
    resolver.setUsCallbook(callbook ? &*callbook : nullptr);

    bool all = true;
    if (rest.size() > 1) {
        for (qsizetype i = 1; i < rest.size(); ++i)
            all = bearingLine(rest[i], resolver, list, from, out) && all;
    } else {
        QString line;
        while (in.readLineInto(&line)) {
            if (line.trimmed().isEmpty())
                continue;
            all = bearingLine(line, resolver, list, from, out) && all;
            out.flush();
        }
    }
    out.flush();
    err.flush();
    return all ? kExitOk : kExitWriteFailed;
}

} // namespace

std::optional<int> run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QTextStream in(stdin);
    return run(arguments, in, out, err);
}

std::optional<int> run(const QStringList &arguments, QTextStream &in, QTextStream &out,
                       QTextStream &err)
{
    if (isSatelliteCommand(arguments))
        return runSatellite(arguments, out, err);
    if (isUlsImport(arguments))
        return runUlsImport(arguments, out, err);
    if (arguments.contains(QLatin1String("--bearing")) &&
        !arguments.contains(QLatin1String("--help")))
        return bearing(arguments, in, out, err);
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
    if (isSatelliteCommand(arguments)) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runSatellite(arguments, out, err);
    }
    if (!arguments.contains(QLatin1String("--help")) &&
        !arguments.contains(QLatin1String("--render")) &&
        !arguments.contains(QLatin1String("--bearing")) && !isUlsImport(arguments))
        return std::nullopt;

    QTextStream out(stdout);
    QTextStream err(stderr);
    if ((arguments.contains(QLatin1String("--bearing")) || isUlsImport(arguments)) &&
        !arguments.contains(QLatin1String("--help"))) {
        // Display-free: no fonts are needed, only the program's folder for the settings.
        std::unique_ptr<QCoreApplication> core;
        char name[] = "Kartovia";
        char *coreArgv[] = {name, nullptr};
        int coreArgc = 1;
        if (!QCoreApplication::instance())
            core = std::make_unique<QCoreApplication>(coreArgc, coreArgv);
        return run(arguments, out, err);
    }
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
