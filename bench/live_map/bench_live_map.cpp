// SPDX-License-Identifier: GPL-3.0-or-later
// Times the azimuth window's map view side by side in one run, medians of N rounds (wall clock
// and CPU time of the process):
//   full      the vector map drawn anew at 1000 x 1000 device pixels with the live overlays,
//             around a new centre each round (nothing kept: the world is projected again);
//   full@2x   the same device pixels at a device-pixel ratio of 2 (500 x 500 logical);
//   repaint   a repaint over the kept map (what the greyline, the beam or the marker cost);
//   picture   the 600 x 600 picture scaled to 1000 x 1000 (the window before the vector map);
//   resize    one step of a live resize drawn within the paint (new size, redraw, paint), sizes
//             900 .. 1100: the world projected around the centre is kept, the map is drawn anew;
//   resize/bg the same step as the window does it: the last map scaled at once, the new one
//             drawn on a thread of its own (the paint's time is the input-to-paint time);
//   parts     the world projected around a centre, and the map drawn from it with no overlay.
// Run with QT_QPA_PLATFORM=offscreen. Before timing, it checks that the map was really drawn:
// the disc's middle is not the black ground, its corner is.

#include "map/app/map_view.h"
#include "map/vector/live_overlays.h"
#include "map/vector/vector_map.h"
#include "map/vector/world_vector.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace kartovia;

namespace
{

// CPU time of the whole process (all threads), milliseconds: steadier than the wall clock on
// a shared machine.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Timing {
    double wall = 0; // median wall time, ms
    double cpu = 0;  // median CPU time of the process, ms
};

// The medians of `rounds` runs of `work`.
Timing medianMs(int rounds, const std::function<void()> &work)
{
    std::vector<double> times, cpu;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - c0);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    return {times[times.size() / 2], cpu[cpu.size() / 2]};
}

QImage target(int devicePixels, qreal dpr)
{
    QImage img(devicePixels, devicePixels, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    return img;
}

void addOverlays(MapView &view)
{
    view.setShade(QPainterPath(), QColor()); // the greyline is added by the window; see below
    view.setOverlay(QStringLiteral("antenna"), [](QPainter &p, const MapView &v) {
        paintBeam(p, v.fromPicture({300, 300}), v.mapSquare().width() / 2, 47, 60);
        paintBearingLine(p, v.fromPicture({300, 300}), v.mapSquare().width() / 2, 80, kCommandLine);
    });
    view.setOverlay(QStringLiteral("shortPath"), [](QPainter &p, const MapView &v) {
        paintShortPath(p, v.fromPicture({300, 300}), v.fromGeo(35.7, 139.7));
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 21;
    if (!builtInVectorWorld().error.isEmpty()) {
        std::fprintf(stderr, "no vector world: %s\n", qPrintable(builtInVectorWorld().error));
        return 1;
    }

    MapView view;
    view.resize(1000, 1000);
    view.setCentre(GeoPoint{48.85, 2.29});
    view.setPictureMarks(true, true, QStringLiteral(" Centre : 48°51' N / 2°17' E "));
    addOverlays(view);

    // The map is really drawn: sea or land in the middle, black ground in the corner.
    {
        QImage check = target(1000, 1);
        QPainter p(&check);
        view.render(p);
        p.end();
        const QColor middle = check.pixelColor(520, 520);
        const QColor corner = check.pixelColor(2, 2);
        if (corner != QColor(Qt::black) || middle == QColor(Qt::black) ||
            middle == QColor(Qt::white)) {
            std::fprintf(stderr, "the map was not drawn (middle %s, corner %s)\n",
                         qPrintable(middle.name()), qPrintable(corner.name()));
            return 1;
        }
    }

    QImage picture(600, 600, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 255));

    int turn = 0;
    const Timing full = medianMs(rounds, [&] {
        // A new centre each time: nothing kept, the world projected anew.
        view.setCentre(GeoPoint{48.85, 2.29 + 1e-9 * (++turn % 2)});
        QImage img = target(1000, 1);
        QPainter p(&img);
        view.render(p);
    });
    const Timing repaint = medianMs(rounds, [&] {
        QImage img = target(1000, 1);
        QPainter p(&img);
        view.render(p);
    });
    MapView hidpi;
    hidpi.resize(500, 500);
    hidpi.setCentre(GeoPoint{48.85, 2.29});
    addOverlays(hidpi);
    const Timing full2x = medianMs(rounds, [&] {
        hidpi.setCentre(GeoPoint{48.85, 2.29 + 1e-9 * (++turn % 2)});
        QImage img = target(1000, 2);
        QPainter p(&img);
        hidpi.render(p);
    });
    const Timing scaled = medianMs(rounds, [&] {
        QImage img = target(1000, 1);
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(0, 0, 1000, 1000), picture);
    });
    int step = 0;
    const Timing resize = medianMs(rounds, [&] {
        const int side = 900 + (step++ * 37) % 200;
        view.resize(side, side);
        QImage img = target(side, 1);
        QPainter p(&img);
        view.render(p);
    });

    MapView live;
    live.setBackgroundRedraw(true);
    live.resize(1000, 1000);
    live.setCentre(GeoPoint{48.85, 2.29});
    addOverlays(live);
    {
        QImage first = target(1000, 1);
        QPainter p(&first);
        live.render(p);
    }
    while (!live.mapReady()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QImage img = target(1000, 1);
        QPainter p(&img);
        live.render(p);
    }
    step = 0;
    const Timing resizeBackground = medianMs(rounds, [&] {
        const int side = 900 + (step++ * 37) % 200;
        live.resize(side, side);
        QImage img = target(side, 1);
        QPainter p(&img);
        live.render(p);
        p.end();
        QCoreApplication::processEvents(); // as the event loop between two mouse moves
    });
    // The window repaints when a drawing ends; here each round paints as that repaint would.
    QElapsedTimer settle;
    settle.start();
    while (!live.mapReady()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QImage img = target(live.width(), 1);
        QPainter p(&img);
        live.render(p);
    }
    const double settled = double(settle.nsecsElapsed()) / 1e6;

    // The parts of a full redraw: the world projected around a new centre (the paths for a
    // 500-pixel disc), and the map drawn from them with nothing over it.
    const VectorWorld &world = builtInVectorWorld();
    const Timing project = medianMs(rounds, [&] { projectWorld(world, 48.85, 2.29, 500); });
    const ProjectedWorld projected = projectWorld(world, 48.85, 2.29, 500);
    VectorMapOptions plain;
    plain.centreLat = 48.85;
    plain.centreLon = 2.29;
    const Timing drawOnly = medianMs(rounds, [&] {
        QImage img = target(1000, 1);
        QPainter p(&img);
        paintVectorMap(p, QRectF(0, 0, 1000, 1000), world, {}, plain, nullptr, &projected);
    });

    std::printf("live map view, medians of %d rounds, ms (wall, CPU)\n", rounds);
    const auto row = [](const char *what, const Timing &t) {
        std::printf("  %-34s %8.2f %8.2f\n", what, t.wall, t.cpu);
    };
    row("full redraw 1000x1000 @1x", full);
    row("full redraw 1000x1000 @2x", full2x);
    row("repaint over kept map", repaint);
    row("600 picture scaled (before)", scaled);
    row("resize step 900..1100", resize);
    row("resize step, background", resizeBackground);
    std::printf("  %-34s %8.2f (one run)\n", "sharp map after last step", settled);
    row("world projected (part of full)", project);
    row("map from projected world (part)", drawOnly);
    std::printf("  ratio full / picture (wall)        %8.1f\n", full.wall / scaled.wall);
    return 0;
}
