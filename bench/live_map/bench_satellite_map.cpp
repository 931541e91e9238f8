// SPDX-License-Identifier: GPL-3.0-or-later
// CPU of the live map with satellites shown: the map view on the screen (shown, painted by the
// platform) for a stretch of wall time with the event loop running, the process's CPU time
// divided by the wall time, side by side in one run:
//   map alone         the vector map with nothing over it ticking;
//   20 satellites     the satellite overlay with 20 low orbits, their tracks and footprints,
//                     updated every second (the map repainted when a marker moved on screen);
//   20, one selected  the same with one selected (its footprint filled, its pass line);
// then the parts: one tick of the tracker (20 propagations and look angles, the tracks followed),
// one full repaint with the overlay, and the first computation of the 20 satellites (their next
// passes searched a day ahead), medians of N rounds.
// Usage: bench_satellite_map [SECONDS per stretch, default 60] [MAP SIDE, default 600]
// Run with QT_QPA_PLATFORM=offscreen, or under Xvfb with xcb. The elements are the ISS's of the
// orbits fixture turned into 20 orbits (other planes and phases); the clock runs from their
// epoch at the real pace.

#include "map/app/map_view.h"
#include "map/app/satellite_overlay_view.h"
#include "map/vector/world_vector.h"
#include "orbits/time.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace kartovia;

namespace
{

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double medianMs(int rounds, const std::function<void()> &work)
{
    std::vector<double> cpu;
    for (int i = 0; i < rounds; ++i) {
        const double c0 = cpuMs();
        work();
        cpu.push_back(cpuMs() - c0);
    }
    std::sort(cpu.begin(), cpu.end());
    return cpu[cpu.size() / 2];
}

// The system's one-second timer, with the time running from `start` at the real pace.
class EpochClock final : public SatelliteClock
{
  public:
    explicit EpochClock(double start) : m_start(start)
    {
        m_elapsed.start();
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (m_tick)
                m_tick();
        });
    }
    double now() const override { return m_start + double(m_elapsed.nsecsElapsed()) / 1e9; }
    void start(std::function<void()> tick) override
    {
        m_tick = std::move(tick);
        m_timer.start();
    }
    void stop() override { m_timer.stop(); }

  private:
    double m_start;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
    std::function<void()> m_tick;
};

class PaintCounter final : public QObject
{
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

std::vector<orbits::Tle> twentyOrbits()
{
    const char *l1 = "1 25544U 98067A   18135.61844383  .00002728  00000-0  48567-4 0  9998";
    const char *l2 = "2 25544  51.6402 181.0633 0004018  88.8954  22.2246 15.54059185113452";
    orbits::Tle iss;
    std::string reason;
    if (!orbits::parseTle(l1, l2, iss, reason))
        qFatal("elements: %s", reason.c_str());
    std::vector<orbits::Tle> out;
    for (int i = 0; i < 20; ++i) {
        orbits::Tle t = iss;
        t.catalogue = 90000 + i;
        t.name = "SAT " + std::to_string(i + 1);
        t.raan = std::fmod(iss.raan + 18.0 * i, 360.0);
        t.meanAnomaly = std::fmod(iss.meanAnomaly + 137.0 * i, 360.0);
        t.inclination = 45.0 + 2.5 * i;
        t.meanMotion = 14.2 + 0.08 * i;
        out.push_back(t);
    }
    return out;
}

struct Stretch {
    double cpuPercent = 0;
    int paints = 0;
};

Stretch run(MapView &view, PaintCounter &counter, int seconds)
{
    QCoreApplication::processEvents();
    counter.paints = 0;
    const double c0 = cpuMs();
    QElapsedTimer wall;
    wall.start();
    // A loop of its own: the application's quit() would close the window.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!view.isVisible())
        qFatal("the map was not on the screen");
    return {100.0 * (cpuMs() - c0) / double(wall.elapsed()), counter.paints};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, atoi(argv[1])) : 60;
    const int side = argc > 2 ? std::max(200, atoi(argv[2])) : 600;
    if (!builtInVectorWorld().error.isEmpty()) {
        std::fprintf(stderr, "no vector world: %s\n", qPrintable(builtInVectorWorld().error));
        return 1;
    }
    const std::vector<orbits::Tle> elements = twentyOrbits();
    const double epoch = orbits::unixFromJd(elements.front().epochJd()) + 3600;

    QWidget client;
    MapView *view = new MapView(&client);
    view->setGeometry(0, 0, side, side);
    client.resize(side, side + 60);
    view->setCentre(GeoPoint{48.85, 2.35});
    PaintCounter counter;
    view->installEventFilter(&counter);
    EpochClock clock(epoch);
    SatelliteOverlay overlay(*view, &client, &clock);
    overlay.setStation({48.85L, 2.35L, StationSource::Position});
    client.show();
    while (!view->mapReady())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    const Stretch alone = run(*view, counter, seconds);

    const double c0 = cpuMs();
    overlay.tracker().setSatellites(elements);
    const double firstMs = cpuMs() - c0;
    // The satellites are really drawn: a green or white marker's middle on the map.
    {
        QImage check(view->size(), QImage::Format_ARGB32_Premultiplied);
        check.fill(Qt::black);
        QPainter p(&check);
        view->render(p);
        p.end();
        int markers = 0;
        for (const TrackedSatellite &s : overlay.tracker().satellites()) {
            const QPointF m = satelliteMarkerPosition(*view, s);
            const QColor c = check.pixelColor(int(m.x()), int(m.y()));
            markers += c == QColor(0, 230, 0) || c == QColor(Qt::white);
        }
        if (markers < 18) {
            std::fprintf(stderr, "only %d of 20 markers drawn\n", markers);
            return 1;
        }
    }
    const Stretch twenty = run(*view, counter, seconds);
    overlay.tracker().select(elements[3].catalogue);
    const Stretch selected = run(*view, counter, seconds);

    const int rounds = 21;
    const double tick = medianMs(rounds, [&] { overlay.tracker().update(); });
    const double repaint = medianMs(rounds, [&] {
        QImage img(view->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        view->render(p);
    });
    const double overlayOnly = medianMs(rounds, [&] {
        QImage img(view->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter p(&img);
        paintSatellites(p, *view, overlay.tracker().satellites(), overlay.tracker().selected());
    });

    std::printf("live map %dx%d, platform %s, %d s per stretch\n", side, side,
                qPrintable(QGuiApplication::platformName()), seconds);
    std::printf("  %-34s %7s %8s\n", "", "CPU %", "repaints");
    std::printf("  %-34s %7.3f %8d\n", "map alone", alone.cpuPercent, alone.paints);
    std::printf("  %-34s %7.3f %8d\n", "20 satellites", twenty.cpuPercent, twenty.paints);
    std::printf("  %-34s %7.3f %8d\n", "20 satellites, one selected", selected.cpuPercent,
                selected.paints);
    std::printf("  %-34s %7.3f\n", "added by the 20 satellites",
                twenty.cpuPercent - alone.cpuPercent);
    std::printf("parts, CPU medians of %d rounds, ms\n", rounds);
    std::printf("  %-34s %8.3f\n", "one tick of the tracker (20)", tick);
    std::printf("  %-34s %8.3f\n", "full repaint with the overlay", repaint);
    std::printf("  %-34s %8.3f\n", "the overlay alone", overlayOnly);
    std::printf("  %-34s %8.1f (one run)\n", "first computation, 20 passes", firstMs);
    return 0;
}
