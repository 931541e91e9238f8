// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Planning how an azimuth-elevation rotator follows one pass: where to wait at AOS and when to
// start moving there, the commands from AOS to LOS, and the park after LOS.
//
// Units and ranges: angles in degrees, speeds in degrees per second, times Unix seconds of UTC.
// Azimuths of the rotator are in its own extended scale: degrees from north through east, the
// same direction repeated every 360 degrees, its stops at [azimuthMin, azimuthMax] (0..360,
// 0..450, -180..180, -180..540, ...). Elevations run [elevationMin, elevationMax], 0..90 for an
// ordinary rotator, 0..180 for one that can point over the top (elevation e above 90 looks at
// azimuth + 180 at elevation 180 - e). Every command lies inside both ranges.
//
// The plan keeps the whole pass on one azimuth branch when any fits. A pass that fits on no
// branch is followed over the back (flipped) when the elevation range allows it, else on two
// branches with one unwind between them, placed where it costs least; the plan says which and
// why. Its choice is made by simulating the rotator at its speeds against the satellite's true
// position (see pass_plan.cpp).

#include "orbits/look.h"

#include <optional>
#include <string>
#include <vector>

namespace orbits
{

struct AzEl {
    double azimuth = 0;
    double elevation = 0;
};

// A rotator as the planner sees it.
struct RotatorModel {
    double azimuthMin = 0, azimuthMax = 360;
    double elevationMin = 0, elevationMax = 90;
    double azimuthSpeed = 6, elevationSpeed = 3; // degrees per second
    std::optional<AzEl> park;                    // in the rotator's scale
};

struct PlanOptions {
    double step = 1.0;           // seconds between commands
    double minimumMove = 0.1;    // a command that moves neither axis by this much is left out
    double lead = 0.5;           // seconds ahead of the satellite each command points (half a step)
    double arriveEarly = 5.0;    // seconds the rotator should wait at the AOS position
    double beamHalfWidth = 20.0; // degrees: farther off counts as off the beam
    double ut1MinusUtc = 0;
    std::optional<double> notBefore; // the earliest time the rotator can start (now)
};

enum class PlanMode {
    Direct,     // the satellite's own azimuth and elevation, on one branch
    Flipped,    // azimuth + 180 and elevation 180 - el throughout, on one branch
    OverTheTop, // one vertical plane through the zenith: the azimuth stays, the elevation
                // sweeps from one horizon over the zenith to the other
    Unwind,     // two branches of the satellite's azimuth with a full turn between them
};

const char *planModeName(PlanMode mode);

struct RotatorCommand {
    double time = 0;
    double azimuth = 0, elevation = 0; // in the rotator's scale
};

struct PassPlan {
    bool ok = false;                   // false: no plan, `reason` says why
    Sgp4Error error = Sgp4Error::None; // the propagation failed
    PlanMode mode = PlanMode::Direct;
    std::string reason; // why this plan was chosen, and what it cannot do

    AzEl preposition;            // where the rotator waits for AOS
    double prepositionStart = 0; // when it must start moving there from its current position
    double prepositionArrival = 0;
    bool prepositionLate = false; // it cannot be there by AOS (notBefore too late)

    std::vector<RotatorCommand> commands; // AOS..LOS, times rising
    std::optional<RotatorCommand> park;   // after LOS, when the rotator has a park position

    bool unwind = false;
    double unwindTime = 0; // the command that starts the unwind
    // The stops keep the antenna off the satellite by up to this many degrees (0: they never do).
    double clampedBy = 0;

    // The planner's own simulation of the rotator against the satellite, AOS..LOS.
    double predictedWorstError = 0;     // degrees
    double predictedSecondsOffBeam = 0; // seconds farther off than the beam's half-width
};

// The plan of `pass` for the rotator, now at `current` (its own scale).
PassPlan planPass(const Sgp4 &satellite, const Station &station, const Pass &pass,
                  const RotatorModel &rotator, const AzEl &current,
                  const PlanOptions &options = {});

// The angle (degrees) between two directions given as azimuth and elevation; elevations above
// 90 are read over the top.
double pointingError(const AzEl &a, const AzEl &b);

} // namespace orbits
