// SPDX-License-Identifier: GPL-3.0-or-later
// How the plan is chosen. The satellite's track is sampled at the command times (its true
// position) and half a step later (where each command points, so that the rotator, arriving
// early within the step, is as far ahead of the satellite at the start of the step as behind
// it at the end). Every attitude that could follow it is written out as commands:
//   - direct, on each azimuth branch (the track unwrapped, plus a multiple of 360) that meets
//     the range;
//   - flipped (azimuth + 180, elevation 180 - el) likewise, when the elevation goes past 90;
//   - over the top, for a pass culminating above 70 degrees on such a rotator: a pass seen from
//     the ground is nearly a great circle on the sky, and the vertical plane through its two
//     horizon points is at most 90 - culmination degrees from it. Holding the azimuth in that
//     plane and sweeping the elevation through the zenith avoids the half turn of azimuth
//     that a high pass asks for within a minute around its culmination, faster than most
//     rotators turn (about 12 degrees per second at 85 degrees for a station in low orbit);
//   - when none of those holds the pass without the stops cutting it, two branches with one
//     unwind between them, at the time where the unwind costs least.
// Commands are clamped into the ranges. Each attitude is then simulated: the rotator starts
// from its current position, waits at the AOS position, and each axis moves towards the
// latest command at its speed; the error is the angle to the satellite's true position at
// every command time. The plan kept is the one that is the shortest time off the beam, then
// the smallest worst error (within a degree), then the quickest to reach at AOS (within a
// second), then direct before flipped before over the top before an unwind.
#include "orbits/pass_plan.h"

#include "orbits/time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace orbits
{

namespace
{

struct Candidate {
    PlanMode mode = PlanMode::Direct;
    std::vector<AzEl> raw; // per sample, before clamping
    std::vector<RotatorCommand> commands;
    double clampedBy = 0;
    bool unwind = false;
    size_t unwindIndex = 0;
    AzEl preposition;
    double start = 0, arrival = 0, travel = 0;
    bool late = false;
    double worst = 0, offBeam = 0, integrated = 0;
};

Vec3 direction(const AzEl &p)
{
    const double a = p.azimuth * kDeg, e = p.elevation * kDeg;
    return {std::cos(e) * std::sin(a), std::cos(e) * std::cos(a), std::sin(e)};
}

double moveAxis(double from, double to, double most)
{
    return from + std::clamp(to - from, -most, most);
}

double travelTime(const AzEl &from, const AzEl &to, const RotatorModel &r)
{
    return std::max(std::fabs(to.azimuth - from.azimuth) / r.azimuthSpeed,
                    std::fabs(to.elevation - from.elevation) / r.elevationSpeed);
}

std::string format(const char *pattern, double a, double b = 0, double c = 0, double d = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

class Planner
{
  public:
    Planner(const RotatorModel &rotator, const AzEl &current, const PlanOptions &options,
            const Pass &pass)
        : r_(rotator), current_(current), o_(options), pass_(pass)
    {
    }

    std::vector<double> times;
    std::vector<Look> truth, target;

    // Clamps, thins and simulates a candidate whose raw positions are set.
    void finish(Candidate &c) const
    {
        c.commands.clear();
        c.clampedBy = 0;
        AzEl last{};
        for (size_t i = 0; i < times.size(); ++i) {
            const AzEl raw = c.raw[i];
            const AzEl p{std::clamp(raw.azimuth, r_.azimuthMin, r_.azimuthMax),
                         std::clamp(raw.elevation, r_.elevationMin, r_.elevationMax)};
            c.clampedBy = std::max(c.clampedBy, pointingError(raw, p));
            const bool moved = std::fabs(p.azimuth - last.azimuth) >= o_.minimumMove ||
                               std::fabs(p.elevation - last.elevation) >= o_.minimumMove;
            if (i == 0 || i + 1 == times.size() || moved || (c.unwind && i == c.unwindIndex)) {
                c.commands.push_back({times[i], p.azimuth, p.elevation});
                last = p;
            }
        }
        if (c.clampedBy < 0.1)
            c.clampedBy = 0;
        c.preposition = {c.commands.front().azimuth, c.commands.front().elevation};
        c.travel = travelTime(current_, c.preposition, r_);
        c.start = pass_.aos - o_.arriveEarly - c.travel;
        if (o_.notBefore && c.start < *o_.notBefore)
            c.start = *o_.notBefore;
        c.arrival = c.start + c.travel;
        c.late = c.arrival > pass_.aos;
        simulate(c);
    }

  private:
    void simulate(Candidate &c) const
    {
        AzEl pos = current_;
        const double head = std::max(pass_.aos - c.start, 0.0);
        pos.azimuth = moveAxis(pos.azimuth, c.preposition.azimuth, r_.azimuthSpeed * head);
        pos.elevation = moveAxis(pos.elevation, c.preposition.elevation, r_.elevationSpeed * head);
        c.worst = c.offBeam = c.integrated = 0;
        size_t next = 0;
        AzEl aim = c.preposition;
        for (size_t i = 0; i < times.size(); ++i) {
            const double error =
                pointingError(pos, {truth[i].azimuth, std::max(truth[i].elevation, 0.0)});
            const double dt = i + 1 < times.size() ? times[i + 1] - times[i] : 0.0;
            c.worst = std::max(c.worst, error);
            c.integrated += error * std::max(dt, 1e-3);
            if (error > o_.beamHalfWidth)
                c.offBeam += dt;
            while (next < c.commands.size() && c.commands[next].time <= times[i] + 1e-9) {
                aim = {c.commands[next].azimuth, c.commands[next].elevation};
                ++next;
            }
            pos.azimuth = moveAxis(pos.azimuth, aim.azimuth, r_.azimuthSpeed * dt);
            pos.elevation = moveAxis(pos.elevation, aim.elevation, r_.elevationSpeed * dt);
        }
    }

    const RotatorModel &r_;
    AzEl current_;
    const PlanOptions &o_;
    const Pass &pass_;
};

// The branches k of a track [lo, hi] (+ 360 k) that meet the range at all.
std::vector<int> branches(double lo, double hi, const RotatorModel &r)
{
    std::vector<int> out;
    const int first = int(std::ceil((r.azimuthMin - hi) / 360.0 - 1e-9));
    const int last = int(std::floor((r.azimuthMax - lo) / 360.0 + 1e-9));
    for (int k = first; k <= last && out.size() < 8; ++k)
        out.push_back(k);
    return out;
}

// The plan kept, by the rules above, of simulated candidates.
std::vector<Candidate>::const_iterator choose(const std::vector<Candidate> &all, double step)
{
    double off = std::numeric_limits<double>::infinity();
    for (const Candidate &c : all)
        off = std::min(off, c.offBeam);
    double worst = std::numeric_limits<double>::infinity();
    for (const Candidate &c : all)
        if (c.offBeam <= off + 0.5 * step)
            worst = std::min(worst, c.worst);
    auto keep = [&](const Candidate &c) {
        return c.offBeam <= off + 0.5 * step && c.worst <= worst + 1.0;
    };
    double travel = std::numeric_limits<double>::infinity();
    for (const Candidate &c : all)
        if (keep(c))
            travel = std::min(travel, c.travel);
    auto best = all.end();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (!keep(*it) || it->travel > travel + 1.0)
            continue;
        if (best == all.end() || int(it->mode) < int(best->mode) ||
            (it->mode == best->mode && it->travel < best->travel))
            best = it;
    }
    return best;
}

bool finiteAll(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

const char *planModeName(PlanMode mode)
{
    switch (mode) {
    case PlanMode::Direct:
        return "direct";
    case PlanMode::Flipped:
        return "flipped";
    case PlanMode::OverTheTop:
        return "over the top";
    case PlanMode::Unwind:
        return "unwind";
    }
    return "?";
}

double pointingError(const AzEl &a, const AzEl &b)
{
    const Vec3 u = direction(a), v = direction(b);
    const Vec3 x{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double s = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    return std::atan2(s, u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) / kDeg;
}

PassPlan planPass(const Sgp4 &satellite, const Station &station, const Pass &pass,
                  const RotatorModel &r, const AzEl &current, const PlanOptions &o)
{
    PassPlan plan;
    if (!finiteAll({r.azimuthMin, r.azimuthMax, r.elevationMin, r.elevationMax, r.azimuthSpeed,
                    r.elevationSpeed, current.azimuth, current.elevation, pass.aos, pass.los,
                    o.step, o.lead, o.minimumMove, o.arriveEarly, o.beamHalfWidth}) ||
        !(r.azimuthMax > r.azimuthMin) || !(r.elevationMax > r.elevationMin) ||
        r.elevationMin < -90 || r.elevationMax > 180 || !(r.azimuthSpeed > 0) ||
        !(r.elevationSpeed > 0)) {
        plan.reason = "the rotator's ranges or speeds are not usable";
        return plan;
    }
    if (!(o.step > 0) || o.lead < 0 || o.minimumMove < 0 || o.arriveEarly < 0) {
        plan.reason = "the planning options are not usable";
        return plan;
    }
    if (!(pass.los > pass.aos) || (pass.los - pass.aos) / o.step > 1e6) {
        plan.reason = "the pass has no usable length";
        return plan;
    }
    if (o.notBefore && !(*o.notBefore < pass.los)) {
        plan.reason = "the pass is over before the rotator can start";
        return plan;
    }
    if (r.park && (r.park->azimuth < r.azimuthMin || r.park->azimuth > r.azimuthMax ||
                   r.park->elevation < r.elevationMin || r.park->elevation > r.elevationMax)) {
        plan.reason = "the park position is outside the rotator's range";
        return plan;
    }

    Planner planner(r, current, o, pass);
    for (double t = pass.aos; t < pass.los - 1e-6; t += o.step)
        planner.times.push_back(t);
    planner.times.push_back(pass.los);
    const size_t n = planner.times.size();
    std::vector<double> azU(n);
    double maxElevation = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = planner.times[i];
        const Look now = lookAt(satellite, station, t, o.ut1MinusUtc);
        const Look ahead =
            lookAt(satellite, station, std::min(t + o.lead, pass.los), o.ut1MinusUtc);
        if (now.error != Sgp4Error::None || ahead.error != Sgp4Error::None) {
            plan.error = now.error != Sgp4Error::None ? now.error : ahead.error;
            plan.reason = std::string("the orbit cannot be propagated over the pass: ") +
                          sgp4ErrorText(plan.error);
            return plan;
        }
        planner.truth.push_back(now);
        planner.target.push_back(ahead);
        azU[i] =
            i == 0 ? ahead.azimuth : azU[i - 1] + std::remainder(ahead.azimuth - azU[i - 1], 360.0);
        maxElevation = std::max(maxElevation, now.elevation);
    }
    const auto [loIt, hiIt] = std::minmax_element(azU.begin(), azU.end());
    const double lo = *loIt, hi = *hiIt;
    const bool overTop = r.elevationMax > 90.0;

    std::vector<Candidate> all;
    auto branchCandidate = [&](PlanMode mode, double shift) {
        Candidate c;
        c.mode = mode;
        c.raw.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const double el = std::max(planner.target[i].elevation, 0.0);
            c.raw[i] = mode == PlanMode::Flipped ? AzEl{azU[i] + 180.0 + shift, 180.0 - el}
                                                 : AzEl{azU[i] + shift, el};
        }
        return c;
    };
    for (int k : branches(lo, hi, r)) {
        Candidate c = branchCandidate(PlanMode::Direct, 360.0 * k);
        planner.finish(c);
        all.push_back(std::move(c));
    }
    if (overTop)
        for (int k : branches(lo + 180.0, hi + 180.0, r)) {
            Candidate c = branchCandidate(PlanMode::Flipped, 360.0 * k);
            planner.finish(c);
            all.push_back(std::move(c));
        }
    double bestDirectWorst = std::numeric_limits<double>::infinity();
    bool directFits = false;
    for (const Candidate &c : all)
        if (c.mode == PlanMode::Direct) {
            bestDirectWorst = std::min(bestDirectWorst, c.worst);
            directFits = directFits || c.clampedBy <= 1.0;
        }

    double planeAzimuth = 0;
    if (overTop && maxElevation > 70.0) {
        // The vertical plane nearest the whole track: the largest angle of the track from the
        // plane of azimuth a is asin(max |s . n(a)|), n the plane's horizontal normal.
        std::vector<Vec3> s(n);
        for (size_t i = 0; i < n; ++i)
            s[i] = direction({planner.target[i].azimuth, planner.target[i].elevation});
        auto spread = [&](double a) {
            const double ce = std::cos(a * kDeg), se = std::sin(a * kDeg);
            double most = 0;
            for (const Vec3 &v : s)
                most = std::max(most, std::fabs(v[0] * ce - v[1] * se));
            return most;
        };
        double best = 0, bestSpread = 2;
        for (double a = 0; a < 180.0; a += 1.0)
            if (const double sp = spread(a); sp < bestSpread)
                bestSpread = sp, best = a;
        for (double a = best - 1.0; a <= best + 1.0; a += 0.02)
            if (const double sp = spread(a); sp < bestSpread)
                bestSpread = sp, best = a;
        for (double a : {best, best + 180.0}) {
            const double ha = std::sin(a * kDeg), hb = std::cos(a * kDeg);
            for (int k : branches(a, a, r)) {
                Candidate c;
                c.mode = PlanMode::OverTheTop;
                c.raw.resize(n);
                for (size_t i = 0; i < n; ++i) {
                    const double along = s[i][0] * ha + s[i][1] * hb;
                    c.raw[i] = {a + 360.0 * k, std::atan2(std::max(s[i][2], 0.0), along) / kDeg};
                }
                planner.finish(c);
                all.push_back(std::move(c));
            }
        }
        planeAzimuth = std::remainder(best, 360.0);
    }

    bool fits = false;
    for (const Candidate &c : all)
        fits = fits || c.clampedBy <= 1.0;
    if (!fits) {
        // Two branches, the unwind from one to the other at one of up to 200 times spread over
        // the pass, then refined around the best of them; the best is the shortest time off
        // the beam, then the least error summed over the pass.
        Candidate bestUnwind;
        bool found = false;
        auto better = [&](const Candidate &a, const Candidate &b) {
            if (std::fabs(a.offBeam - b.offBeam) > 0.5 * o.step)
                return a.offBeam < b.offBeam;
            return a.integrated < b.integrated;
        };
        const size_t stride = std::max<size_t>(1, n / 200);
        int bestK1 = 0, bestK2 = 0;
        size_t bestAt = 0;
        PlanMode bestBase = PlanMode::Direct;
        auto tryAt = [&](PlanMode mode, int k1, int k2, size_t at) {
            Candidate c = branchCandidate(mode, 0);
            c.mode = PlanMode::Unwind;
            c.unwind = true;
            c.unwindIndex = at;
            for (size_t i = 0; i < n; ++i)
                c.raw[i].azimuth += 360.0 * (i < at ? k1 : k2);
            planner.finish(c);
            if (!found || better(c, bestUnwind)) {
                bestUnwind = std::move(c);
                found = true;
                bestK1 = k1, bestK2 = k2, bestAt = at, bestBase = mode;
            }
        };
        for (PlanMode mode : {PlanMode::Direct, PlanMode::Flipped}) {
            if (mode == PlanMode::Flipped && !overTop)
                continue;
            const double shift = mode == PlanMode::Flipped ? 180.0 : 0.0;
            const std::vector<int> ks = branches(lo + shift, hi + shift, r);
            for (int k1 : ks)
                for (int k2 : ks)
                    if (k1 != k2)
                        for (size_t at = 1; at + 1 < n; at += stride)
                            tryAt(mode, k1, k2, at);
        }
        // Refined around the best in two rounds, each twenty times finer.
        for (size_t coarse = stride; found && coarse > 1;) {
            const size_t fine = std::max<size_t>(1, coarse / 20);
            const size_t from = bestAt > coarse ? bestAt - coarse : 1;
            const size_t to = std::min(bestAt + coarse, n - 2);
            const int k1 = bestK1, k2 = bestK2;
            const PlanMode base = bestBase;
            for (size_t at = from; at <= to; at += fine)
                tryAt(base, k1, k2, at);
            coarse = fine;
        }
        if (found)
            all.push_back(std::move(bestUnwind));
    }

    const auto chosen = choose(all, o.step);
    if (chosen == all.end()) {
        plan.reason = "no azimuth branch of the rotator's range meets the pass";
        return plan;
    }
    const Candidate &c = *chosen;
    plan.ok = true;
    plan.mode = c.mode;
    plan.commands = c.commands;
    plan.preposition = c.preposition;
    plan.prepositionStart = c.start;
    plan.prepositionArrival = c.arrival;
    plan.prepositionLate = c.late;
    plan.unwind = c.unwind;
    plan.unwindTime = c.unwind ? planner.times[c.unwindIndex] : 0;
    plan.clampedBy = c.clampedBy;
    plan.predictedWorstError = c.worst;
    plan.predictedSecondsOffBeam = c.offBeam;

    const std::string span = format("%.1f to %.1f", lo, hi);
    switch (c.mode) {
    case PlanMode::Direct:
        plan.reason = "the pass's azimuth track (" + span + ") is followed on one branch";
        break;
    case PlanMode::Flipped:
        plan.reason = "flipped (azimuth + 180, elevation 180 - el): the pass's azimuth track (" +
                      span + ") " +
                      (!directFits ? std::string("fits no branch of the range")
                                   : format("points better so (worst %.1f degrees against %.1f)",
                                            c.worst, bestDirectWorst));
        break;
    case PlanMode::OverTheTop:
        plan.reason = format("over the top: the pass culminates at %.1f degrees; the azimuth "
                             "stays in the vertical plane of azimuth %.1f and the elevation "
                             "sweeps through the zenith (worst predicted %.1f degrees, %.1f "
                             "turning the azimuth)",
                             maxElevation, planeAzimuth < 0 ? planeAzimuth + 360 : planeAzimuth,
                             c.worst, bestDirectWorst);
        break;
    case PlanMode::Unwind: {
        const size_t u = c.unwindIndex;
        plan.reason =
            "the pass's azimuth track (" + span +
            format(", %.1f degrees wide) fits no branch of the range [%.1f, %.1f]", hi - lo,
                   r.azimuthMin, r.azimuthMax) +
            (overTop ? "" : " and the elevation cannot go over the top") + ": " +
            format("the rotator unwinds at elevation %.1f, ", planner.truth[u].elevation) +
            isoUtc(planner.times[u]) + format(", off the beam for about %.0f s", c.offBeam);
        break;
    }
    }
    if (c.clampedBy > 0)
        plan.reason +=
            format("; the stops keep the antenna up to %.1f degrees off the track", c.clampedBy);
    if (c.late)
        plan.reason += format("; the rotator reaches the AOS position only %.0f s after AOS",
                              c.arrival - pass.aos);
    if (r.park)
        plan.park = RotatorCommand{pass.los + o.step, r.park->azimuth, r.park->elevation};
    return plan;
}

} // namespace orbits
