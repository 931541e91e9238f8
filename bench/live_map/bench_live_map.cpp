// SPDX-License-Identifier: GPL-3.0-or-later
// Times the azimuth window's map view side by side in one run, medians of N rounds:
//   full      the vector map drawn anew at 1000 x 1000 device pixels with the live overlays
//             (what a resize or a new centre costs);
//   full@2x   the same device pixels at a device-pixel ratio of 2 (500 x 500 logical);
//   repaint   a repaint over the kept map (what the greyline, the beam or the marker cost);
//   picture   the 600 x 600 picture scaled to 1000 x 1000 (the window before the vector map);
//   resize    one step of a live resize drawn within the paint (new size, redraw, paint), sizes
//             900 .. 1100;
//   resize/bg the same step as the window does it: the last map scaled at once, the new one
//             drawn on a thread of its own (the paint's time is the input-to-paint time).
// Run with QT_QPA_PLATFORM=offscreen. Before timing, it checks that the map was really drawn:
// the disc's middle is not the black ground, its corner is.

#include "map/app/map_view.h"
#include "map/vector/live_overlays.h"
#include "map/vector/world_vector.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kartovia;

namespace
{

double medianMs(int rounds, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
        paintBearingLine(p, v.fromPicture({300, 300}), v.mapSquare().width() / 2, 80,
                         kCommandLine);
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

    const double full = medianMs(rounds, [&] {
        view.setCentre(GeoPoint{48.85, 2.29 + 1e-9}); // a new centre: nothing kept
        view.setCentre(GeoPoint{48.85, 2.29});
        QImage img = target(1000, 1);
        QPainter p(&img);
        view.render(p);
    });
    const double repaint = medianMs(rounds, [&] {
        QImage img = target(1000, 1);
        QPainter p(&img);
        view.render(p);
    });
    MapView hidpi;
    hidpi.resize(500, 500);
    hidpi.setCentre(GeoPoint{48.85, 2.29});
    addOverlays(hidpi);
    const double full2x = medianMs(rounds, [&] {
        hidpi.setCentre(GeoPoint{48.85, 2.29 + 1e-9});
        hidpi.setCentre(GeoPoint{48.85, 2.29});
        QImage img = target(1000, 2);
        QPainter p(&img);
        hidpi.render(p);
    });
    const double scaled = medianMs(rounds, [&] {
        QImage img = target(1000, 1);
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(0, 0, 1000, 1000), picture);
    });
    int step = 0;
    const double resize = medianMs(rounds, [&] {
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
    const double resizeBackground = medianMs(rounds, [&] {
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

    std::printf("live map view, medians of %d rounds, ms\n", rounds);
    std::printf("  full redraw 1000x1000 @1x : %8.2f\n", full);
    std::printf("  full redraw 1000x1000 @2x : %8.2f\n", full2x);
    std::printf("  repaint over kept map     : %8.2f\n", repaint);
    std::printf("  600 picture scaled (before): %7.2f\n", scaled);
    std::printf("  resize step 900..1100     : %8.2f\n", resize);
    std::printf("  resize step, background   : %8.2f\n", resizeBackground);
    std::printf("  sharp map after last step : %8.2f (one run)\n", settled);
    std::printf("  ratio full / picture      : %8.1f\n", full / scaled);
    return 0;
}
