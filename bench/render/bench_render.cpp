// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the azimuthal map for a table of centres with the quick renderer, the literal
// long-double renderer and (when PROJ is there) PROJ's spherical azimuthal equidistant projection
// of the same 405 960 points, then prints nanoseconds per pixel and the ratios.
// Before timing anything it checks that the quick and the literal renderer agree pixel for pixel.

#include "map/core/bmp.h"
#include "map/core/palette.h"
#include "map/core/render.h"
#include "map/core/template.h"

#include <benchmark/benchmark.h>

#ifdef KV_HAVE_PROJ
#include <proj.h>
#endif

#include <QFile>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace kartovia;

namespace
{

constexpr double kPixels = double(kWorldWidth) * kWorldHeight;

struct Centre {
    const char *name;
    long double lat;
    long double lon;
};

GeoState locator(const char *text)
{
    GeoState s;
    LocatorToPosition(QString::fromLatin1(text), s.CentreLat, s.CentreLon);
    return s;
}

// The table takes in both poles, the equator and the 180° meridian next to two ordinary places.
// Each name also becomes part of a benchmark's name and the key under which main() finds its
// timings, so names must stay unique.
std::vector<Centre> centres()
{
    const GeoState paris = locator("JN18DU");
    const GeoState sydney = locator("QF56OD");
    const GeoState southPole = locator("AA00AA");
    return {
        {"JN18DU", paris.CentreLat, paris.CentreLon},
        {"QF56OD", sydney.CentreLat, sydney.CentreLon},
        {"0,0", 0, 0},
        {"north-pole", 90, 0},
        {"AA00AA", southPole.CentreLat, southPole.CentreLon},
        {"0,180", 0, 180},
    };
}

struct Inputs {
    IndexedImage world;
    IndexedImage blank = MakeBlankTemplate();
    bool realWorld = false;
};

// A missing resource leads to the synthetic picture without a message, a failed read prints its
// error first. Either way the benchmark can run, and `realWorld` tells main() which picture to
// name.
Inputs loadInputs()
{
    Inputs in;
    const QString resource = QStringLiteral(":/kartovia/world.bmp");
    if (QFile::exists(resource)) {
        BmpReadResult r = ReadBmpFile(resource, kWorldWidth, kWorldHeight);
        if (r.ok) {
            in.world = std::move(r.image);
            in.realWorld = true;
            return in;
        }
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
    }
    in.world = IndexedImage(kWorldWidth, kWorldHeight);
    in.world.palette = kStandardPalette;
    // Neighbours differ by 7 across and by 3 down, modulo 16, so a pixel taken from the next
    // column or row shows up in the comparison. For example x = 3, y = 2 gives 27 % 16 = 11.
    for (int y = 0; y < kWorldHeight; ++y)
        for (int x = 0; x < kWorldWidth; ++x)
            in.world.set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
    return in;
}

GeoState stateFor(const Centre &c)
{
    GeoState s;
    s.CentreLat = c.lat;
    s.CentreLon = c.lon;
    return s;
}

// The rate counter yields pixels per second over all iterations, and kInvert turns it into seconds
// per pixel. A render of 4.0596 ms over 405 960 pixels comes out as 10 ns. Call it after the
// timing loop.
void setPixelRate(benchmark::State &state)
{
    state.counters["per_pixel"] = benchmark::Counter(
        kPixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#ifdef KV_HAVE_PROJ
// The same forward mapping through PROJ: every world pixel projected on a unit sphere around
// the centre, scaled to the 300-pixel disc, rounded and painted in column order.
class ProjRender
{
  public:
    // Prepares all that need not be timed: the projection and the coordinates of every world
    // pixel, in radians as PROJ expects them. They are stored column by column, and render() must
    // walk them in that same order.
    ProjRender(const Centre &c) : ctx_(proj_context_create())
    {
        const GeoState s = [&] {
            GeoState g = stateFor(c);
            if (g.CentreLat == 90.0L)
                g.CentreLat = kPoleSubstitute;
            return g;
        }();
        // With a radius of 1, the distances PROJ returns are angles in radians, which render()
        // relies on for its scale.
        const std::string def = "+proj=aeqd +R=1 +lat_0=" + std::to_string(double(s.CentreLat)) +
                                " +lon_0=" + std::to_string(double(s.CentreLon));
        pj_ = proj_create(ctx_, def.c_str());
        lon_.reserve(std::size_t(kPixels));
        lat_.reserve(std::size_t(kPixels));
        for (int x = 0; x < kWorldWidth; ++x)
            for (int y = 0; y < kWorldHeight; ++y) {
                long double la = 0;
                long double lo = 0;
                PixelToPosition(x, y, la, lo);
                if (la == 90.0L)
                    la = kPoleSubstitute;
                lat_.push_back(double(la) * std::numbers::pi / 180);
                lon_.push_back(double(lo) * std::numbers::pi / 180);
            }
        xs_.resize(lon_.size());
        ys_.resize(lat_.size());
    }
    ~ProjRender()
    {
        proj_destroy(pj_);
        proj_context_destroy(ctx_);
    }
    // proj_create() returns null when it refuses the definition. Ask this before calling render(),
    // which does not check.
    bool valid() const { return pj_ != nullptr; }

    void render(const Inputs &in, IndexedImage &map)
    {
        map = in.blank;
        // PROJ transforms the arrays in place, so each render starts from a fresh copy of the
        // coordinates. That copying is part of the measured time, as is the copy of the blank map.
        xs_ = lon_;
        ys_ = lat_;
        proj_trans_generic(pj_, PJ_FWD, xs_.data(), sizeof(double), xs_.size(), ys_.data(),
                           sizeof(double), ys_.size(), nullptr, 0, 0, nullptr, 0, 0);
        // The antipode lies π from the centre and falls on the disc's edge; a point a quarter of
        // the way round the globe, at π/2, falls at half the radius.
        constexpr double scale = DiscRadius / std::numbers::pi;
        std::size_t i = 0;
        for (int x = 0; x < kWorldWidth; ++x)
            for (int y = 0; y < kWorldHeight; ++y, ++i) {
                const double px = std::nearbyint(DiscRadius + xs_[i] * scale);
                // Subtracted because picture rows count downwards while the projected y grows to
                // the north.
                const double py = std::nearbyint(DiscRadius - ys_[i] * scale);
                // The test also drops the infinite values PROJ gives for a point it cannot
                // project. Where several world pixels land on one map pixel the last one painted
                // stays, so the loop order affects the picture.
                if (px >= 0 && py >= 0 && px < kMapSize && py < kMapSize)
                    map.set(int(px), int(py), in.world.at(x, y));
            }
    }

  private:
    PJ_CONTEXT *ctx_;
    PJ *pj_ = nullptr;
    std::vector<double> lon_, lat_, xs_, ys_;
};
#endif

// Keeps every timing so the table of ratios can follow the usual output.
class Collector : public benchmark::ConsoleReporter
{
  public:
    // Prints the usual output through the base class, then stores the times. Aggregates and failed
    // runs are passed over, and with repetitions the last one stays.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            // The multiplier is the number of units in a second: for milliseconds 1e9 / 1e3 = 1e6,
            // so 4 ms is stored as 4 000 000 ns.
            const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            // The function name is the registered one, such as "quick/JN18DU", without the
            // suffixes the library adds for the timing options. The table in main() looks it up in
            // that form.
            wallNs[r.run_name.function_name] = r.GetAdjustedRealTime() * toNs;
            cpuNs[r.run_name.function_name] = r.GetAdjustedCPUTime() * toNs;
        }
    }
    // Per render, by benchmark name; CPU time sums all threads of the process.
    std::map<std::string, double> wallNs;
    std::map<std::string, double> cpuNs;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const Inputs in = loadInputs();
    const std::vector<Centre> table = centres();
    std::printf("World picture: %s\n",
                in.realWorld ? "the built-in world map" : "synthetic stripes");

    std::map<std::string, int> exactPixels;
    for (const Centre &c : table) {
        GeoState quick = stateFor(c);
        GeoState literal = stateFor(c);
        IndexedImage a;
        IndexedImage b;
        RenderStats stats;
        // The count of exact pixels is taken from this untimed run; the timed renders below ask
        // for no statistics.
        RenderAzimuthalMap(in.world, in.blank, quick, a, {}, &stats);
        RenderAzimuthalMapReference(in.world, in.blank, literal, b);
        if (!(a == b)) {
            std::fprintf(stderr, "ABORT: quick and literal renderings differ for centre %s\n",
                         c.name);
            return 1;
        }
        exactPixels[c.name] = stats.exactPixels;
    }
    std::printf("Quick == literal, pixel for pixel, for all %zu centres.\n", table.size());

    for (const Centre &c : table) {
        const std::string name = c.name;
        // The inputs are captured by reference and must outlive RunSpecifiedBenchmarks(), which is
        // where these functions run. Wall time decides the number of iterations, while CPU time
        // covers the whole process, so work on other threads is counted.
        benchmark::RegisterBenchmark(("quick/" + name).c_str(),
                                     [&in, c](benchmark::State &state) {
                                         // Kept outside the loop so that its storage can be reused
                                         // from one iteration to the next.
                                         IndexedImage map;
                                         for (auto _ : state) {
                                             GeoState s = stateFor(c);
                                             RenderAzimuthalMap(in.world, in.blank, s, map);
                                             benchmark::DoNotOptimize(map.pixels.data());
                                         }
                                         setPixelRate(state);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(("literal/" + name).c_str(),
                                     [&in, c](benchmark::State &state) {
                                         IndexedImage map;
                                         for (auto _ : state) {
                                             GeoState s = stateFor(c);
                                             RenderAzimuthalMapReference(in.world, in.blank, s,
                                                                         map);
                                             benchmark::DoNotOptimize(map.pixels.data());
                                         }
                                         setPixelRate(state);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
#ifdef KV_HAVE_PROJ
        benchmark::RegisterBenchmark(("proj/" + name).c_str(),
                                     [&in, c](benchmark::State &state) {
                                         // Built before the loop, so setting up the projection and
                                         // the coordinates is not timed.
                                         ProjRender proj(c);
                                         if (!proj.valid()) {
                                             // A skipped run never reaches the Collector's maps,
                                             // so its column in the table shows nan.
                                             state.SkipWithError("PROJ refused the projection");
                                             return;
                                         }
                                         IndexedImage map;
                                         for (auto _ : state) {
                                             proj.render(in, map);
                                             benchmark::DoNotOptimize(map.pixels.data());
                                         }
                                         setPixelRate(state);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
#endif
    }

    Collector collector;
    // The reporter passed here takes the place of the default one, which is why Collector derives
    // from ConsoleReporter.
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf(
        "\nNanoseconds per world pixel (wall clock; CPU time of all threads in brackets)\n");
    std::printf("%-11s %17s %17s %17s %9s %10s %9s\n", "centre", "quick", "literal", "PROJ",
                "lit/quick", "PROJ/quick", "exact px");
    for (const Centre &c : table) {
        // Turns nanoseconds per render into nanoseconds per pixel. A benchmark that was filtered
        // out, skipped or not built has no entry and gives NAN, which carries through into the
        // ratios.
        const auto get = [&](const std::map<std::string, double> &m, const char *kind) {
            const auto it = m.find(std::string(kind) + "/" + c.name);
            return it == m.end() ? NAN : it->second / kPixels;
        };
        const double q = get(collector.wallNs, "quick");
        const double l = get(collector.wallNs, "literal");
        const double p = get(collector.wallNs, "proj");
        // A ratio above 1 means the quick renderer is faster: 20 ns literal against 5 ns quick
        // prints 4.0x.
        std::printf("%-11s %7.1f [%7.1f] %7.1f [%7.1f] %7.1f [%7.1f] %8.1fx %9.2fx %9d\n", c.name,
                    q, get(collector.cpuNs, "quick"), l, get(collector.cpuNs, "literal"), p,
                    get(collector.cpuNs, "proj"), l / q, p / q, exactPixels[c.name]);
    }
#ifndef KV_HAVE_PROJ
    std::printf("(built without PROJ: no PROJ column)\n");
#endif
    return 0;
}
