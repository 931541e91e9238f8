// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SGP4/SDP4 orbit propagation of NORAD mean elements (two-line element sets), after Hoots and
// Roehrich, "Spacetrack Report #3" (1980), with the corrections of Vallado, Crawford, Hujsak
// and Kelso, "Revisiting Spacetrack Report #3" (AIAA 2006-6753): WGS-72 constants, the improved
// ('i') operation mode. Orbits of a period of 225 minutes or more take the deep-space branch:
// lunar-solar secular and periodic terms and the 12-hour and one-day resonances.
//
// Positions and velocities are in the TEME frame of the elements' epoch (true equator, mean
// equinox), km and km/s.

#include "orbits/tle.h"

#include <array>

namespace orbits
{

using Vec3 = std::array<double, 3>;

// Why a propagation gave no position; the numbers are those of the published reference
// implementation's error codes, so a comparison with it can be exact.
enum class Sgp4Error {
    None = 0,
    MeanEccentricity = 1,      // mean eccentricity outside [-0.001, 1), or a below 0.95 earth radii
    NegativeMeanMotion = 2,    // the mean motion fell below zero
    PerturbedEccentricity = 3, // eccentricity outside [0, 1] after the lunar-solar periodics
    NegativeSemiLatusRectum = 4,
    Decayed = 6, // the orbit's radius fell below the earth's
};

const char *sgp4ErrorText(Sgp4Error error);

struct StateVector {
    Sgp4Error error = Sgp4Error::None;
    Vec3 position{}; // km, TEME; meaningful only without error
    Vec3 velocity{}; // km/s, TEME
};

class Sgp4
{
  public:
    explicit Sgp4(const Tle &elements);

    // The state `minutes` after the elements' epoch (negative: before it).
    StateVector at(double minutes) const;
    // The error found while setting up (already at the epoch), None if the elements are usable.
    Sgp4Error initError() const { return initError_; }
    // Julian date (UTC) of the elements' epoch, as whole day and fraction.
    double epochJd() const { return jdEpoch_; }
    double epochJdFraction() const { return jdEpochFraction_; }
    bool deepSpace() const { return deepSpace_; }
    // The Brouwer mean motion at epoch, radians per minute.
    double meanMotion() const { return noUnkozai; }

  private:
    struct DeepSpace;
    void initDeepSpace(double epoch);
    void deepSecular(double t, double &em, double &argpm, double &inclm, double &nodem, double &mm,
                     double &nm) const;
    void deepPeriodics(double t, double &ep, double &inclp, double &nodep, double &argpp,
                       double &mp) const;

    Sgp4Error initError_ = Sgp4Error::None;
    double jdEpoch_ = 0, jdEpochFraction_ = 0;
    bool deepSpace_ = false;
    bool simple_ = false;
    // Mean elements at epoch (radians, radians per minute).
    double ecco = 0, inclo = 0, nodeo = 0, argpo = 0, mo = 0, noUnkozai = 0, bstar = 0;
    // Near-earth set-up.
    double aycof = 0, con41 = 0, cc1 = 0, cc4 = 0, cc5 = 0, d2 = 0, d3 = 0, d4 = 0, delmo = 0,
           eta = 0, argpdot = 0, omgcof = 0, sinmao = 0, t2cof = 0, t3cof = 0, t4cof = 0, t5cof = 0,
           x1mth2 = 0, x7thm1 = 0, mdot = 0, nodedot = 0, xlcof = 0, xmcof = 0, nodecf = 0,
           gsto = 0;
    // Deep-space set-up.
    int irez = 0;
    double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0, d5220 = 0, d5232 = 0,
           d5421 = 0, d5433 = 0, dedt = 0, del1 = 0, del2 = 0, del3 = 0, didt = 0, dmdt = 0,
           dnodt = 0, domdt = 0, e3 = 0, ee2 = 0, se2 = 0, se3 = 0, sgh2 = 0, sgh3 = 0, sgh4 = 0,
           sh2 = 0, sh3 = 0, si2 = 0, si3 = 0, sl2 = 0, sl3 = 0, sl4 = 0, xfact = 0, xgh2 = 0,
           xgh3 = 0, xgh4 = 0, xh2 = 0, xh3 = 0, xi2 = 0, xi3 = 0, xl2 = 0, xl3 = 0, xl4 = 0,
           xlamo = 0, zmol = 0, zmos = 0;
};

// WGS-72, the constants the elements are fitted with.
namespace wgs72
{
inline constexpr double kMu = 398600.8;       // km^3/s^2
inline constexpr double kRadiusKm = 6378.135; // equatorial radius
inline constexpr double kJ2 = 0.001082616;
inline constexpr double kJ3 = -0.00000253881;
inline constexpr double kJ4 = -0.00000165597;
} // namespace wgs72

} // namespace orbits
