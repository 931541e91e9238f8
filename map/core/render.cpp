// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/render.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

namespace kartovia
{

namespace
{

bool validInputs(const IndexedImage &world, const IndexedImage &blankTemplate)
{
    return world.width == kWorldWidth && world.height == kWorldHeight &&
           world.pixels.size() == static_cast<std::size_t>(kWorldWidth) * kWorldHeight &&
           blankTemplate.width == kMapSize && blankTemplate.height == kMapSize &&
           blankTemplate.pixels.size() == static_cast<std::size_t>(kMapSize) * kMapSize;
}

// Place of one world pixel through the long-double routines, or -1 when it falls outside.
int exactTarget(const GeoState &centre, int x, int y)
{
    GeoState s = centre;
    PixelToPosition(x, y, s.TargetLat, s.TargetLon);
    ComputeDistanceAzimuth(s);
    const Placement p = AzimuthalPlacement(s.TargetAzimuth, s.CentralAngle);
    if (p.x < 0 || p.y < 0 || p.x >= kMapSize || p.y >= kMapSize)
        return -1;
    return p.y * kMapSize + p.x;
}

// The quick path works in double with the closed forms
//   sin A * sin d = cos h * sin D,   cos A * sin d = cos f * sin h - sin f * cos h * cos D,
// so a place is 300 + (d / sin d) * (300 / pi) * (the right-hand side), one acos and one sqrt per
// pixel. The long-double routine reaches the azimuth through B = sin^2(A/2) instead, whose own
// rounding error grows near the poles and the antipode. For every pixel a bound on the difference
// between the two results is computed; when a coordinate lies within that bound of a rounding
// boundary (a half), the pixel is placed by the long-double routine, so the rounded places agree.
class QuickPlacer
{
  public:
    explicit QuickPlacer(const GeoState &centre) : centre_(centre)
    {
        const long double f = DegToRad(centre.CentreLat);
        sinF_ = static_cast<double>(std::sin(f));
        cosF_ = static_cast<double>(std::cos(f));
        // Error of the long-double B (absolute), times sin^2 d.
        kBOld_ = kEpsLong * (32.0 / std::fabs(cosF_) + 16.0);
        for (int y = 0; y < kWorldHeight; ++y) {
            long double lat = 0;
            long double lon = 0;
            PixelToPosition(0, y, lat, lon);
            if (lat == 90.0L)
                lat = kPoleSubstitute;
            const long double h = DegToRad(lat);
            Row &r = rows_[y];
            r.sinH = static_cast<double>(std::sin(h));
            r.cosH = static_cast<double>(std::cos(h));
            r.a = sinF_ * r.sinH;
            r.b = cosF_ * r.cosH;
            r.c = cosF_ * r.sinH;
            r.d = sinF_ * r.cosH;
        }
        for (int x = 0; x < kWorldWidth; ++x) {
            long double lat = 0;
            long double lon = 0;
            PixelToPosition(x, 0, lat, lon);
            const long double delta = DegToRad(lon) - DegToRad(centre.CentreLon);
            columns_[x] = {static_cast<double>(std::cos(delta)),
                           static_cast<double>(std::sin(delta))};
        }
    }

    // Target index y * 600 + x, or -1 outside the picture. Counts long-double fallbacks.
    int target(int x, int y, int &exactCount) const
    {
        const Row &r = rows_[y];
        const Column &c = columns_[x];
        const double cosD = r.a + r.b * c.cosDelta;
        // Within about 1e-4 rad of the centre: far less than half a pixel whatever the azimuth.
        if (cosD > 1.0 - 1e-8)
            return kMapCentre * kMapSize + kMapCentre;
        const double sin2 = (1.0 - cosD) * (1.0 + cosD);
        const double invSin = 1.0 / std::sqrt(sin2);
        const double d = std::acos(cosD);
        const double k = d * invSin * kPixelsPerRadian;
        const double px = kMapCentre + r.cosH * c.sinDelta * k;
        const double py = kMapCentre - (r.c - r.d * c.cosDelta) * k;

        const double inv2 = invSin * invSin;
        const double errD = kErrAngle * invSin;
        const double errB = kBOld_ * inv2;
        // The last term covers the two signs disagreeing where sin A is within rounding of 0.
        const double errSinFast = kEpsDouble * (4.0 + 4.0 * inv2) + 1e-17 * invSin;
        const double errCos = std::min(2.0, 2.0 * errB + kEpsDouble * (4.0 * invSin + 4.0 * inv2));
        const double boundY = kSafety * (kPixelsPerRadian * (errD + d * errCos) + 1e-9);
        // NaN and infinite bounds fail these tests too and take the exact path.
        if (!(std::fabs(py - std::floor(py) - 0.5) > boundY)) {
            ++exactCount;
            return exactTarget(centre_, x, y);
        }
        // sin A = 2 sqrt(B (1 - B)): an error e of B moves it by up to 2 sqrt(2e) near north and
        // south, but only by 2e / sqrt(b) where B stays at least b away from 0 and 1.
        const double marginX = std::fabs(px - std::floor(px) - 0.5);
        const double errSinNearAxis = std::min(2.0, 2.0 * std::sqrt(2.0 * errB) + errSinFast);
        if (!(marginX > kSafety * (kPixelsPerRadian * (errD + d * errSinNearAxis) + 1e-9))) {
            const double cosA = (r.c - r.d * c.cosDelta) * invSin;
            const double b = (1.0 - std::fabs(cosA)) / 2.0 - errCos;
            const double errSin = 2.0 * errB / std::sqrt(b) + errSinFast;
            if (!(errB <= b / 2.0) ||
                !(marginX > kSafety * (kPixelsPerRadian * (errD + d * errSin) + 1e-9))) {
                ++exactCount;
                return exactTarget(centre_, x, y);
            }
        }
        const int ix = static_cast<int>(std::floor(px + 0.5));
        const int iy = static_cast<int>(std::floor(py + 0.5));
        if (ix < 0 || iy < 0 || ix >= kMapSize || iy >= kMapSize)
            return -1;
        return iy * kMapSize + ix;
    }

  private:
    static constexpr int kMapCentre = DiscRadius;
    static constexpr double kPixelsPerRadian = DiscRadius / std::numbers::pi;
    static constexpr double kEpsDouble = 0x1p-52;
    static constexpr double kEpsLong = 0x1p-63;
    // Error of the central angle, times sin d: both computations' cos d errors through acos.
    static constexpr double kErrAngle = 8.0 * kEpsDouble + 16.0 * kEpsLong;
    static constexpr double kSafety = 16.0;

    // a = sin f sin h, b = cos f cos h, c = cos f sin h, d = sin f cos h
    struct Row {
        double sinH, cosH, a, b, c, d;
    };
    struct Column {
        double cosDelta, sinDelta;
    };

    GeoState centre_;
    double sinF_ = 0, cosF_ = 0;
    double kBOld_ = 0;
    std::array<Row, kWorldHeight> rows_{};
    std::array<Column, kWorldWidth> columns_{};
};

void leaveLastPixelState(GeoState &state)
{
    PixelToPosition(kWorldWidth - 1, kWorldHeight - 1, state.TargetLat, state.TargetLon);
    ComputeDistanceAzimuth(state);
}

} // namespace

bool RenderAzimuthalMap(const IndexedImage &world, const IndexedImage &blankTemplate,
                        GeoState &state, IndexedImage &map, const RenderProgress &progress,
                        RenderStats *stats)
{
    if (!validInputs(world, blankTemplate))
        return false;
    if (state.CentreLat == 90.0L)
        state.CentreLat = kPoleSubstitute;
    map = blankTemplate;

    const auto placer = std::make_unique<QuickPlacer>(state);
    std::vector<std::int32_t> targets(static_cast<std::size_t>(kWorldWidth) * kWorldHeight);
    std::vector<std::atomic<std::uint8_t>> ready(kWorldWidth);
    std::atomic<int> nextColumn{0};
    std::atomic<int> exactPixels{0};

    // Columns are computed on every core in any order; they are written strictly in column order
    // on this thread, so the last write wins as in the plain loop.
    auto computeNextColumn = [&]() -> bool {
        const int x = nextColumn.fetch_add(1, std::memory_order_relaxed);
        if (x >= kWorldWidth)
            return false;
        int exact = 0;
        std::int32_t *out = targets.data() + static_cast<std::size_t>(x) * kWorldHeight;
        for (int y = 0; y < kWorldHeight; ++y)
            out[y] = placer->target(x, y, exact);
        exactPixels.fetch_add(exact, std::memory_order_relaxed);
        ready[x].store(1, std::memory_order_release);
        ready[x].notify_one();
        return true;
    };

    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < cores; ++i)
        helpers.emplace_back([&] {
            while (computeNextColumn()) {
            }
        });

    for (int x = 0; x < kWorldWidth; ++x) {
        while (ready[x].load(std::memory_order_acquire) == 0) {
            if (!computeNextColumn())
                ready[x].wait(0, std::memory_order_acquire);
        }
        const std::int32_t *in = targets.data() + static_cast<std::size_t>(x) * kWorldHeight;
        for (int y = 0; y < kWorldHeight; ++y)
            if (in[y] >= 0)
                map.pixels[static_cast<std::size_t>(in[y])] = world.at(x, y);
        if (progress)
            progress(x);
    }
    helpers.clear(); // joins

    leaveLastPixelState(state);
    if (stats)
        stats->exactPixels = exactPixels.load();
    return true;
}

bool RenderAzimuthalMapReference(const IndexedImage &world, const IndexedImage &blankTemplate,
                                 GeoState &state, IndexedImage &map, const RenderProgress &progress)
{
    if (!validInputs(world, blankTemplate))
        return false;
    map = blankTemplate;
    for (int x = 0; x < kWorldWidth; ++x) {
        for (int y = 0; y < kWorldHeight; ++y) {
            const std::uint8_t colour = world.at(x, y);
            PixelToPosition(x, y, state.TargetLat, state.TargetLon);
            ComputeDistanceAzimuth(state);
            const Placement p = AzimuthalPlacement(state.TargetAzimuth, state.CentralAngle);
            if (p.x >= 0 && p.y >= 0 && p.x < kMapSize && p.y < kMapSize)
                map.set(p.x, p.y, colour);
        }
        if (progress)
            progress(x);
    }
    return true;
}

} // namespace kartovia
