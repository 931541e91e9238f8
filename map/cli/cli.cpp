#include "map/cli/cli.h"

#include "map/core/bmp.h"
#include "map/core/geo.h"
#include "map/core/render.h"
#include "map/core/template.h"
#include "map/paint/image_convert.h"
#include "map/paint/map_canvas.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <memory>

namespace kartovia::cli
{

namespace
{

const char *const kHelp =
    "Usage: Kartovia [LOCATOR]\n"
    "       Kartovia --render LOCATOR FILE [--axes] [--circles]\n"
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
    "  --help                 Show this help.\n"
    "\n"
    "Exit status: 0 written, 1 the file could not be written, 2 bad arguments.\n";

struct Request {
    QString locator;
    QString file;
    bool axes = false;
    bool circles = false;
};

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
        } else {
            error = QStringLiteral("unexpected argument \"%1\"").arg(a);
            return false;
        }
    }
    return true;
}

int render(const Request &request, QTextStream &err)
{
    GeoState state;
    if (!LocatorToPosition(request.locator, state.CentreLat, state.CentreLon)) {
        err << "Kartovia: \"" << request.locator
            << "\" is not a QRA locator (six characters such as JN18DU)\n";
        return kExitBadArguments;
    }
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
