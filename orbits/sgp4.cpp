// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/sgp4.h"

#include "orbits/time.h"

#include <cmath>

namespace orbits
{

namespace
{

constexpr double kTwoPi = 2 * kPi;
constexpr double kX2o3 = 2.0 / 3.0;
constexpr double kRe = wgs72::kRadiusKm;
constexpr double kJ2 = wgs72::kJ2;
constexpr double kJ4 = wgs72::kJ4;
constexpr double kJ3oJ2 = wgs72::kJ3 / wgs72::kJ2;
// Square root of mu in earth radii^1.5 per minute.
const double kXke = 60.0 / std::sqrt(kRe * kRe * kRe / wgs72::kMu);
const double kVkmPerSec = kRe * kXke / 60.0;

// Rates of the sun's and moon's mean anomalies (rad/min) and their orbits' eccentricities.
constexpr double kZns = 1.19459e-5, kZes = 0.01675;
constexpr double kZnl = 1.5835218e-4, kZel = 0.05490;
// The earth's rotation rate in rad/min, as the resonance terms use it.
constexpr double kRptim = 4.37526908801129966e-3;

} // namespace

const char *sgp4ErrorText(Sgp4Error error)
{
    switch (error) {
    case Sgp4Error::None:
        return "no error";
    case Sgp4Error::MeanEccentricity:
        return "mean eccentricity out of range";
    case Sgp4Error::NegativeMeanMotion:
        return "mean motion below zero";
    case Sgp4Error::PerturbedEccentricity:
        return "perturbed eccentricity out of range";
    case Sgp4Error::NegativeSemiLatusRectum:
        return "semi-latus rectum below zero";
    case Sgp4Error::Decayed:
        return "satellite decayed";
    }
    return "unknown error";
}

// Terms shared by the deep-space set-up's secular and periodic parts (the paper's DSCOM).
struct Sgp4::DeepSpace {
    double snodm, cnodm, sinim, cosim, sinomm, cosomm, day, em, emsq, gam, rtemsq, nm;
    double s1, s2, s3, s4, s5, s6, s7, ss1, ss2, ss3, ss4, ss5, ss6, ss7;
    double sz1, sz2, sz3, sz11, sz12, sz13, sz21, sz22, sz23, sz31, sz32, sz33;
    double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

Sgp4::Sgp4(const Tle &tle)
{
    const double xpdotp = 1440.0 / kTwoPi;
    const double noKozai = tle.meanMotion / xpdotp;
    bstar = tle.bstar;
    ecco = tle.eccentricity;
    inclo = tle.inclination * kDeg;
    nodeo = tle.raan * kDeg;
    argpo = tle.argPerigee * kDeg;
    mo = tle.meanAnomaly * kDeg;

    splitJulianDate(tle.epochJd(), jdEpoch_, jdEpochFraction_);
    const double epoch = (jdEpoch_ - 2433281.5) + jdEpochFraction_;

    // Recovery of the Brouwer mean motion from the Kozai one.
    const double eccsq = ecco * ecco;
    const double omeosq = 1.0 - eccsq;
    const double rteosq = std::sqrt(omeosq);
    const double cosio = std::cos(inclo);
    const double cosio2 = cosio * cosio;
    const double ak = std::pow(kXke / noKozai, kX2o3);
    const double d1 = 0.75 * kJ2 * (3.0 * cosio2 - 1.0) / (rteosq * omeosq);
    double del = d1 / (ak * ak);
    const double adel = ak * (1.0 - del * del - del * (1.0 / 3.0 + 134.0 * del * del / 81.0));
    del = d1 / (adel * adel);
    noUnkozai = noKozai / (1.0 + del);
    const double ao = std::pow(kXke / noUnkozai, kX2o3);
    const double sinio = std::sin(inclo);
    const double po = ao * omeosq;
    const double con42 = 1.0 - 5.0 * cosio2;
    con41 = -con42 - cosio2 - cosio2;
    const double posq = po * po;
    const double rp = ao * (1.0 - ecco);
    gsto = gmst1982(epoch + 2433281.5);

    // Drag: the density function's parameter s and (q0 - s)^4, lowered for low perigees.
    simple_ = rp < (220.0 / kRe + 1.0);
    double sfour = 78.0 / kRe + 1.0;
    double qzms24 = std::pow((120.0 - 78.0) / kRe, 4);
    const double perige = (rp - 1.0) * kRe;
    if (perige < 156.0) {
        sfour = perige - 78.0;
        if (perige < 98.0)
            sfour = 20.0;
        qzms24 = std::pow((120.0 - sfour) / kRe, 4);
        sfour = sfour / kRe + 1.0;
    }
    const double pinvsq = 1.0 / posq;
    const double tsi = 1.0 / (ao - sfour);
    eta = ao * ecco * tsi;
    const double etasq = eta * eta;
    const double eeta = ecco * eta;
    const double psisq = std::fabs(1.0 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * noUnkozai *
                       (ao * (1.0 + 1.5 * etasq + eeta * (4.0 + etasq)) +
                        0.375 * kJ2 * tsi / psisq * con41 * (8.0 + 3.0 * etasq * (8.0 + etasq)));
    cc1 = bstar * cc2;
    double cc3 = 0.0;
    if (ecco > 1.0e-4)
        cc3 = -2.0 * coef * tsi * kJ3oJ2 * noUnkozai * sinio / ecco;
    x1mth2 = 1.0 - cosio2;
    cc4 = 2.0 * noUnkozai * coef1 * ao * omeosq *
          (eta * (2.0 + 0.5 * etasq) + ecco * (0.5 + 2.0 * etasq) -
           kJ2 * tsi / (ao * psisq) *
               (-3.0 * con41 * (1.0 - 2.0 * eeta + etasq * (1.5 - 0.5 * eeta)) +
                0.75 * x1mth2 * (2.0 * etasq - eeta * (1.0 + etasq)) * std::cos(2.0 * argpo)));
    cc5 = 2.0 * coef1 * ao * omeosq * (1.0 + 2.75 * (etasq + eeta) + eeta * etasq);

    // Secular rates of the mean anomaly, perigee and node from J2 and J4.
    const double cosio4 = cosio2 * cosio2;
    const double temp1 = 1.5 * kJ2 * pinvsq * noUnkozai;
    const double temp2 = 0.5 * temp1 * kJ2 * pinvsq;
    const double temp3 = -0.46875 * kJ4 * pinvsq * pinvsq * noUnkozai;
    mdot = noUnkozai + 0.5 * temp1 * rteosq * con41 +
           0.0625 * temp2 * rteosq * (13.0 - 78.0 * cosio2 + 137.0 * cosio4);
    argpdot = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7.0 - 114.0 * cosio2 + 395.0 * cosio4) +
              temp3 * (3.0 - 36.0 * cosio2 + 49.0 * cosio4);
    const double xhdot1 = -temp1 * cosio;
    nodedot =
        xhdot1 + (0.5 * temp2 * (4.0 - 19.0 * cosio2) + 2.0 * temp3 * (3.0 - 7.0 * cosio2)) * cosio;
    omgcof = bstar * cc3 * std::cos(argpo);
    xmcof = 0.0;
    if (ecco > 1.0e-4)
        xmcof = -kX2o3 * coef * bstar / eeta;
    nodecf = 3.5 * omeosq * xhdot1 * cc1;
    t2cof = 1.5 * cc1;
    // Long-period J3 terms; the divisor is kept away from zero for retrograde equatorial orbits.
    const double cosPlus = std::fabs(cosio + 1.0) > 1.5e-12 ? 1.0 + cosio : 1.5e-12;
    xlcof = -0.25 * kJ3oJ2 * sinio * (3.0 + 5.0 * cosio) / cosPlus;
    aycof = -0.5 * kJ3oJ2 * sinio;
    delmo = std::pow(1.0 + eta * std::cos(mo), 3);
    sinmao = std::sin(mo);
    x7thm1 = 7.0 * cosio2 - 1.0;

    if (kTwoPi / noUnkozai >= 225.0) {
        deepSpace_ = true;
        simple_ = true;
        initDeepSpace(epoch);
    }

    if (!simple_) {
        const double cc1sq = cc1 * cc1;
        d2 = 4.0 * ao * tsi * cc1sq;
        const double temp = d2 * tsi * cc1 / 3.0;
        d3 = (17.0 * ao + sfour) * temp;
        d4 = 0.5 * temp * ao * tsi * (221.0 * ao + 31.0 * sfour) * cc1;
        t3cof = d2 + 2.0 * cc1sq;
        t4cof = 0.25 * (3.0 * d3 + cc1 * (12.0 * d2 + 10.0 * cc1sq));
        t5cof =
            0.2 * (3.0 * d4 + 12.0 * cc1 * d3 + 6.0 * d2 * d2 + 15.0 * cc1sq * (2.0 * d2 + cc1sq));
    }

    initError_ = at(0.0).error;
}

void Sgp4::initDeepSpace(double epoch)
{
    DeepSpace c{};
    // Lunar and solar terms (after DSCOM): the moon's node and the geometry of both bodies.
    constexpr double c1ss = 2.9864797e-6, c1l = 4.7968065e-7;
    constexpr double zsinis = 0.39785416, zcosis = 0.91744867;
    constexpr double zcosgs = 0.1945905, zsings = -0.98088458;
    c.nm = noUnkozai;
    c.em = ecco;
    c.snodm = std::sin(nodeo);
    c.cnodm = std::cos(nodeo);
    c.sinomm = std::sin(argpo);
    c.cosomm = std::cos(argpo);
    c.sinim = std::sin(inclo);
    c.cosim = std::cos(inclo);
    c.emsq = c.em * c.em;
    const double betasq = 1.0 - c.emsq;
    c.rtemsq = std::sqrt(betasq);
    c.day = epoch + 18261.5; // days since 1900 January 0.5
    const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * c.day, kTwoPi);
    const double stem = std::sin(xnodce), ctem = std::cos(xnodce);
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
    c.gam = 5.8351514 + 0.0019443680 * c.day;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    zx = std::atan2(zx, zy);
    zx = c.gam + zx - xnodce;
    const double zcosgl = std::cos(zx), zsingl = std::sin(zx);

    double zcosg = zcosgs, zsing = zsings, zcosi = zcosis, zsini = zsinis;
    double zcosh = c.cnodm, zsinh = c.snodm;
    double cc = c1ss;
    const double xnoi = 1.0 / c.nm;
    for (int body = 0; body < 2; ++body) { // the sun, then the moon
        const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
        const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
        const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
        const double a8 = zsing * zsini;
        const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
        const double a10 = zcosg * zsini;
        const double a2 = c.cosim * a7 + c.sinim * a8;
        const double a4 = c.cosim * a9 + c.sinim * a10;
        const double a5 = -c.sinim * a7 + c.cosim * a8;
        const double a6 = -c.sinim * a9 + c.cosim * a10;
        const double x1 = a1 * c.cosomm + a2 * c.sinomm;
        const double x2 = a3 * c.cosomm + a4 * c.sinomm;
        const double x3 = -a1 * c.sinomm + a2 * c.cosomm;
        const double x4 = -a3 * c.sinomm + a4 * c.cosomm;
        const double x5 = a5 * c.sinomm;
        const double x6 = a6 * c.sinomm;
        const double x7 = a5 * c.cosomm;
        const double x8 = a6 * c.cosomm;
        c.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
        c.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
        c.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
        c.z1 = 3.0 * (a1 * a1 + a2 * a2) + c.z31 * c.emsq;
        c.z2 = 6.0 * (a1 * a3 + a2 * a4) + c.z32 * c.emsq;
        c.z3 = 3.0 * (a3 * a3 + a4 * a4) + c.z33 * c.emsq;
        c.z11 = -6.0 * a1 * a5 + c.emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
        c.z12 = -6.0 * (a1 * a6 + a3 * a5) +
                c.emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
        c.z13 = -6.0 * a3 * a6 + c.emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
        c.z21 = 6.0 * a2 * a5 + c.emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
        c.z22 = 6.0 * (a4 * a5 + a2 * a6) +
                c.emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
        c.z23 = 6.0 * a4 * a6 + c.emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
        c.z1 = c.z1 + c.z1 + betasq * c.z31;
        c.z2 = c.z2 + c.z2 + betasq * c.z32;
        c.z3 = c.z3 + c.z3 + betasq * c.z33;
        c.s3 = cc * xnoi;
        c.s2 = -0.5 * c.s3 / c.rtemsq;
        c.s4 = c.s3 * c.rtemsq;
        c.s1 = -15.0 * c.em * c.s4;
        c.s5 = x1 * x3 + x2 * x4;
        c.s6 = x2 * x3 + x1 * x4;
        c.s7 = x2 * x4 - x1 * x3;
        if (body == 0) {
            c.ss1 = c.s1, c.ss2 = c.s2, c.ss3 = c.s3, c.ss4 = c.s4;
            c.ss5 = c.s5, c.ss6 = c.s6, c.ss7 = c.s7;
            c.sz1 = c.z1, c.sz2 = c.z2, c.sz3 = c.z3;
            c.sz11 = c.z11, c.sz12 = c.z12, c.sz13 = c.z13;
            c.sz21 = c.z21, c.sz22 = c.z22, c.sz23 = c.z23;
            c.sz31 = c.z31, c.sz32 = c.z32, c.sz33 = c.z33;
            zcosg = zcosgl;
            zsing = zsingl;
            zcosi = zcosil;
            zsini = zsinil;
            zcosh = zcoshl * c.cnodm + zsinhl * c.snodm;
            zsinh = c.snodm * zcoshl - c.cnodm * zsinhl;
            cc = c1l;
        }
    }
    zmol = std::fmod(4.7199672 + 0.22997150 * c.day - c.gam, kTwoPi);
    zmos = std::fmod(6.2565837 + 0.017201977 * c.day, kTwoPi);

    // Coefficients of the periodic terms: solar, then lunar.
    se2 = 2.0 * c.ss1 * c.ss6;
    se3 = 2.0 * c.ss1 * c.ss7;
    si2 = 2.0 * c.ss2 * c.sz12;
    si3 = 2.0 * c.ss2 * (c.sz13 - c.sz11);
    sl2 = -2.0 * c.ss3 * c.sz2;
    sl3 = -2.0 * c.ss3 * (c.sz3 - c.sz1);
    sl4 = -2.0 * c.ss3 * (-21.0 - 9.0 * c.emsq) * kZes;
    sgh2 = 2.0 * c.ss4 * c.sz32;
    sgh3 = 2.0 * c.ss4 * (c.sz33 - c.sz31);
    sgh4 = -18.0 * c.ss4 * kZes;
    sh2 = -2.0 * c.ss2 * c.sz22;
    sh3 = -2.0 * c.ss2 * (c.sz23 - c.sz21);
    ee2 = 2.0 * c.s1 * c.s6;
    e3 = 2.0 * c.s1 * c.s7;
    xi2 = 2.0 * c.s2 * c.z12;
    xi3 = 2.0 * c.s2 * (c.z13 - c.z11);
    xl2 = -2.0 * c.s3 * c.z2;
    xl3 = -2.0 * c.s3 * (c.z3 - c.z1);
    xl4 = -2.0 * c.s3 * (-21.0 - 9.0 * c.emsq) * kZel;
    xgh2 = 2.0 * c.s4 * c.z32;
    xgh3 = 2.0 * c.s4 * (c.z33 - c.z31);
    xgh4 = -18.0 * c.s4 * kZel;
    xh2 = -2.0 * c.s2 * c.z22;
    xh3 = -2.0 * c.s2 * (c.z23 - c.z21);

    // Secular rates from the sun and moon (after DSINIT).
    constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
    constexpr double root22 = 1.7891679e-6, root44 = 7.3636953e-9, root54 = 2.1765803e-9;
    constexpr double root32 = 3.7393792e-7, root52 = 1.1428639e-7;
    const double nm = c.nm;
    const double em = c.em;
    const double sinim = c.sinim, cosim = c.cosim, emsq = c.emsq;
    irez = 0;
    if (nm < 0.0052359877 && nm > 0.0034906585)
        irez = 1;
    if (nm >= 8.26e-3 && nm <= 9.24e-3 && em >= 0.5)
        irez = 2;

    const bool nearEquatorial = inclo < 5.2359877e-2 || inclo > kPi - 5.2359877e-2;
    const double ses = c.ss1 * kZns * c.ss5;
    const double sis = c.ss2 * kZns * (c.sz11 + c.sz13);
    const double sls = -kZns * c.ss3 * (c.sz1 + c.sz3 - 14.0 - 6.0 * emsq);
    const double sghs = c.ss4 * kZns * (c.sz31 + c.sz33 - 6.0);
    double shs = -kZns * c.ss2 * (c.sz21 + c.sz23);
    if (nearEquatorial)
        shs = 0.0;
    if (sinim != 0.0)
        shs = shs / sinim;
    const double sgs = sghs - cosim * shs;
    dedt = ses + c.s1 * kZnl * c.s5;
    didt = sis + c.s2 * kZnl * (c.z11 + c.z13);
    dmdt = sls - kZnl * c.s3 * (c.z1 + c.z3 - 14.0 - 6.0 * emsq);
    const double sghl = c.s4 * kZnl * (c.z31 + c.z33 - 6.0);
    double shll = -kZnl * c.s2 * (c.z21 + c.z23);
    if (nearEquatorial)
        shll = 0.0;
    domdt = sgs + sghl;
    dnodt = shs;
    if (sinim != 0.0) {
        domdt = domdt - cosim / sinim * shll;
        dnodt = dnodt + shll / sinim;
    }

    if (irez == 0)
        return;
    const double theta = std::fmod(gsto, kTwoPi);
    const double aonv = std::pow(nm / kXke, kX2o3);
    if (irez == 2) {
        // Half-day resonance (Molniya orbits): coefficients as polynomials of the eccentricity.
        const double cosisq = cosim * cosim;
        const double e = ecco;
        const double e2 = ecco * ecco;
        const double eoc = e * e2;
        const double g201 = -0.306 - (e - 0.64) * 0.440;
        double g211, g310, g322, g410, g422, g520, g533, g521, g532;
        if (e <= 0.65) {
            g211 = 3.616 - 13.2470 * e + 16.2900 * e2;
            g310 = -19.302 + 117.3900 * e - 228.4190 * e2 + 156.5910 * eoc;
            g322 = -18.9068 + 109.7927 * e - 214.6334 * e2 + 146.5816 * eoc;
            g410 = -41.122 + 242.6940 * e - 471.0940 * e2 + 313.9530 * eoc;
            g422 = -146.407 + 841.8800 * e - 1629.014 * e2 + 1083.4350 * eoc;
            g520 = -532.114 + 3017.977 * e - 5740.032 * e2 + 3708.2760 * eoc;
        } else {
            g211 = -72.099 + 331.819 * e - 508.738 * e2 + 266.724 * eoc;
            g310 = -346.844 + 1582.851 * e - 2415.925 * e2 + 1246.113 * eoc;
            g322 = -342.585 + 1554.908 * e - 2366.899 * e2 + 1215.972 * eoc;
            g410 = -1052.797 + 4758.686 * e - 7193.992 * e2 + 3651.957 * eoc;
            g422 = -3581.690 + 16178.110 * e - 24462.770 * e2 + 12422.520 * eoc;
            if (e > 0.715)
                g520 = -5149.66 + 29936.92 * e - 54087.36 * e2 + 31324.56 * eoc;
            else
                g520 = 1464.74 - 4664.75 * e + 3763.64 * e2;
        }
        if (e < 0.7) {
            g533 = -919.22770 + 4988.6100 * e - 9064.7700 * e2 + 5542.21 * eoc;
            g521 = -822.71072 + 4568.6173 * e - 8491.4146 * e2 + 5337.524 * eoc;
            g532 = -853.66600 + 4690.2500 * e - 8624.7700 * e2 + 5341.4 * eoc;
        } else {
            g533 = -37995.780 + 161616.52 * e - 229838.20 * e2 + 109377.94 * eoc;
            g521 = -51752.104 + 218913.95 * e - 309468.16 * e2 + 146349.42 * eoc;
            g532 = -40023.880 + 170470.89 * e - 242699.48 * e2 + 115605.82 * eoc;
        }
        const double sini2 = sinim * sinim;
        const double f220 = 0.75 * (1.0 + 2.0 * cosim + cosisq);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * sinim * (1.0 - 2.0 * cosim - 3.0 * cosisq);
        const double f322 = -1.875 * sinim * (1.0 + 2.0 * cosim - 3.0 * cosisq);
        const double f441 = 35.0 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 = 9.84375 * sinim *
                            (sini2 * (1.0 - 2.0 * cosim - 5.0 * cosisq) +
                             0.33333333 * (-2.0 + 4.0 * cosim + 6.0 * cosisq));
        const double f523 = sinim * (4.92187512 * sini2 * (-2.0 - 4.0 * cosim + 10.0 * cosisq) +
                                     6.56250012 * (1.0 + 2.0 * cosim - 3.0 * cosisq));
        const double f542 =
            29.53125 * sinim * (2.0 - 8.0 * cosim + cosisq * (-12.0 + 8.0 * cosim + 10.0 * cosisq));
        const double f543 =
            29.53125 * sinim * (-2.0 - 8.0 * cosim + cosisq * (12.0 + 8.0 * cosim - 10.0 * cosisq));
        const double xno2 = nm * nm;
        const double ainv2 = aonv * aonv;
        double temp1 = 3.0 * xno2 * ainv2;
        double temp = temp1 * root22;
        d2201 = temp * f220 * g201;
        d2211 = temp * f221 * g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        d3210 = temp * f321 * g310;
        d3222 = temp * f322 * g322;
        temp1 = temp1 * aonv;
        temp = 2.0 * temp1 * root44;
        d4410 = temp * f441 * g410;
        d4422 = temp * f442 * g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        d5220 = temp * f522 * g520;
        d5232 = temp * f523 * g532;
        temp = 2.0 * temp1 * root54;
        d5421 = temp * f542 * g521;
        d5433 = temp * f543 * g533;
        xlamo = std::fmod(mo + nodeo + nodeo - theta - theta, kTwoPi);
        xfact = mdot + dmdt + 2.0 * (nodedot + dnodt - kRptim) - noUnkozai;
    } else {
        // One-day resonance (geosynchronous orbits).
        const double g200 = 1.0 + emsq * (-2.5 + 0.8125 * emsq);
        const double g310 = 1.0 + 2.0 * emsq;
        const double g300 = 1.0 + emsq * (-6.0 + 6.60937 * emsq);
        const double f220 = 0.75 * (1.0 + cosim) * (1.0 + cosim);
        const double f311 = 0.9375 * sinim * sinim * (1.0 + 3.0 * cosim) - 0.75 * (1.0 + cosim);
        double f330 = 1.0 + cosim;
        f330 = 1.875 * f330 * f330 * f330;
        del1 = 3.0 * nm * nm * aonv * aonv;
        del2 = 2.0 * del1 * f220 * g200 * q22;
        del3 = 3.0 * del1 * f330 * g300 * q33 * aonv;
        del1 = del1 * f311 * g310 * q31 * aonv;
        xlamo = std::fmod(mo + nodeo + argpo - theta, kTwoPi);
        const double xpidot = argpdot + nodedot;
        xfact = mdot + xpidot - kRptim + dmdt + domdt + dnodt - noUnkozai;
    }
}

void Sgp4::deepSecular(double t, double &em, double &argpm, double &inclm, double &nodem,
                       double &mm, double &nm) const
{
    constexpr double fasx2 = 0.13130908, fasx4 = 2.8843198, fasx6 = 0.37448087;
    constexpr double g22 = 5.7686396, g32 = 0.95240898, g44 = 1.8014998, g52 = 1.0508330,
                     g54 = 4.4108898;
    constexpr double stepp = 720.0, stepn = -720.0, step2 = 259200.0;
    const double theta = std::fmod(gsto + t * kRptim, kTwoPi);
    em += dedt * t;
    inclm += didt * t;
    argpm += domdt * t;
    nodem += dnodt * t;
    mm += dmdt * t;
    if (irez == 0)
        return;

    // The resonance's mean longitude and motion, integrated from the epoch in half-day steps
    // (second-order Euler-Maclaurin), then advanced over the rest of the interval by Taylor series.
    double atime = 0.0, xni = noUnkozai, xli = xlamo;
    const double delt = t > 0.0 ? stepp : stepn;
    double xndt = 0, xldot = 0, xnddt = 0, ft = 0;
    for (;;) {
        if (irez != 2) {
            xndt = del1 * std::sin(xli - fasx2) + del2 * std::sin(2.0 * (xli - fasx4)) +
                   del3 * std::sin(3.0 * (xli - fasx6));
            xldot = xni + xfact;
            xnddt = del1 * std::cos(xli - fasx2) + 2.0 * del2 * std::cos(2.0 * (xli - fasx4)) +
                    3.0 * del3 * std::cos(3.0 * (xli - fasx6));
            xnddt *= xldot;
        } else {
            const double xomi = argpo + argpdot * atime;
            const double x2omi = xomi + xomi;
            const double x2li = xli + xli;
            xndt = d2201 * std::sin(x2omi + xli - g22) + d2211 * std::sin(xli - g22) +
                   d3210 * std::sin(xomi + xli - g32) + d3222 * std::sin(-xomi + xli - g32) +
                   d4410 * std::sin(x2omi + x2li - g44) + d4422 * std::sin(x2li - g44) +
                   d5220 * std::sin(xomi + xli - g52) + d5232 * std::sin(-xomi + xli - g52) +
                   d5421 * std::sin(xomi + x2li - g54) + d5433 * std::sin(-xomi + x2li - g54);
            xldot = xni + xfact;
            xnddt =
                d2201 * std::cos(x2omi + xli - g22) + d2211 * std::cos(xli - g22) +
                d3210 * std::cos(xomi + xli - g32) + d3222 * std::cos(-xomi + xli - g32) +
                d5220 * std::cos(xomi + xli - g52) + d5232 * std::cos(-xomi + xli - g52) +
                2.0 * (d4410 * std::cos(x2omi + x2li - g44) + d4422 * std::cos(x2li - g44) +
                       d5421 * std::cos(xomi + x2li - g54) + d5433 * std::cos(-xomi + x2li - g54));
            xnddt *= xldot;
        }
        if (std::fabs(t - atime) < stepp) {
            ft = t - atime;
            break;
        }
        xli = xli + xldot * delt + xndt * step2;
        xni = xni + xndt * delt + xnddt * step2;
        atime += delt;
    }
    nm = xni + xndt * ft + xnddt * ft * ft * 0.5;
    const double xl = xli + xldot * ft + xndt * ft * ft * 0.5;
    if (irez != 1)
        mm = xl - 2.0 * nodem + 2.0 * theta;
    else
        mm = xl - nodem - argpm + theta;
}

void Sgp4::deepPeriodics(double t, double &ep, double &inclp, double &nodep, double &argpp,
                         double &mp) const
{
    // Solar terms.
    double zm = zmos + kZns * t;
    double zf = zm + 2.0 * kZes * std::sin(zm);
    double sinzf = std::sin(zf);
    double f2 = 0.5 * sinzf * sinzf - 0.25;
    double f3 = -0.5 * sinzf * std::cos(zf);
    const double ses = se2 * f2 + se3 * f3;
    const double sis = si2 * f2 + si3 * f3;
    const double sls = sl2 * f2 + sl3 * f3 + sl4 * sinzf;
    const double sghs = sgh2 * f2 + sgh3 * f3 + sgh4 * sinzf;
    const double shs = sh2 * f2 + sh3 * f3;
    // Lunar terms.
    zm = zmol + kZnl * t;
    zf = zm + 2.0 * kZel * std::sin(zm);
    sinzf = std::sin(zf);
    f2 = 0.5 * sinzf * sinzf - 0.25;
    f3 = -0.5 * sinzf * std::cos(zf);
    const double sel = ee2 * f2 + e3 * f3;
    const double sil = xi2 * f2 + xi3 * f3;
    const double sll = xl2 * f2 + xl3 * f3 + xl4 * sinzf;
    const double sghl = xgh2 * f2 + xgh3 * f3 + xgh4 * sinzf;
    const double shll = xh2 * f2 + xh3 * f3;
    const double pe = ses + sel;
    const double pinc = sis + sil;
    const double pl = sls + sll;
    double pgh = sghs + sghl;
    double ph = shs + shll;

    inclp += pinc;
    ep += pe;
    const double sinip = std::sin(inclp), cosip = std::cos(inclp);
    if (inclp >= 0.2) {
        ph /= sinip;
        pgh -= cosip * ph;
        argpp += pgh;
        nodep += ph;
        mp += pl;
    } else {
        // Low inclination: applied to the non-singular elements (Lyddane's modification).
        const double sinop = std::sin(nodep), cosop = std::cos(nodep);
        double alfdp = sinip * sinop;
        double betdp = sinip * cosop;
        const double dalf = ph * cosop + pinc * cosip * sinop;
        const double dbet = -ph * sinop + pinc * cosip * cosop;
        alfdp += dalf;
        betdp += dbet;
        nodep = std::fmod(nodep, kTwoPi);
        double xls = mp + argpp + cosip * nodep;
        const double dls = pl + pgh - pinc * nodep * sinip;
        xls += dls;
        const double xnoh = nodep;
        nodep = std::atan2(alfdp, betdp);
        if (std::fabs(xnoh - nodep) > kPi) {
            if (nodep < xnoh)
                nodep += kTwoPi;
            else
                nodep -= kTwoPi;
        }
        mp += pl;
        argpp = xls - mp - cosip * nodep;
    }
}

StateVector Sgp4::at(double t) const
{
    StateVector out;
    auto fail = [&out](Sgp4Error e) {
        out.error = e;
        return out;
    };

    // Secular gravity and drag.
    const double xmdf = mo + mdot * t;
    const double argpdf = argpo + argpdot * t;
    const double nodedf = nodeo + nodedot * t;
    double argpm = argpdf;
    double mm = xmdf;
    const double t2 = t * t;
    double nodem = nodedf + nodecf * t2;
    double tempa = 1.0 - cc1 * t;
    double tempe = bstar * cc4 * t;
    double templ = t2cof * t2;
    if (!simple_) {
        const double delomg = omgcof * t;
        const double delmtemp = 1.0 + eta * std::cos(xmdf);
        const double delm = xmcof * (delmtemp * delmtemp * delmtemp - delmo);
        const double temp = delomg + delm;
        mm = xmdf + temp;
        argpm = argpdf - temp;
        const double t3 = t2 * t, t4 = t3 * t;
        tempa = tempa - d2 * t2 - d3 * t3 - d4 * t4;
        tempe = tempe + bstar * cc5 * (std::sin(mm) - sinmao);
        templ = templ + t3cof * t3 + t4 * (t4cof + t * t5cof);
    }
    double nm = noUnkozai;
    double em = ecco;
    double inclm = inclo;
    if (deepSpace_)
        deepSecular(t, em, argpm, inclm, nodem, mm, nm);
    if (nm <= 0.0)
        return fail(Sgp4Error::NegativeMeanMotion);
    const double am = std::pow(kXke / nm, kX2o3) * tempa * tempa;
    nm = kXke / std::pow(am, 1.5);
    em -= tempe;
    if (em >= 1.0 || em < -0.001)
        return fail(Sgp4Error::MeanEccentricity);
    if (em < 1.0e-6)
        em = 1.0e-6;
    mm += noUnkozai * templ;
    double xlm = mm + argpm + nodem;
    nodem = std::fmod(nodem, kTwoPi);
    argpm = std::fmod(argpm, kTwoPi);
    xlm = std::fmod(xlm, kTwoPi);
    mm = std::fmod(xlm - argpm - nodem, kTwoPi);

    // Lunar-solar periodics.
    double ep = em, xincp = inclm, argpp = argpm, nodep = nodem, mp = mm;
    double sinip = std::sin(inclm), cosip = std::cos(inclm);
    double aycofT = aycof, xlcofT = xlcof, con41T = con41, x1mth2T = x1mth2, x7thm1T = x7thm1;
    if (deepSpace_) {
        deepPeriodics(t, ep, xincp, nodep, argpp, mp);
        if (xincp < 0.0) {
            xincp = -xincp;
            nodep += kPi;
            argpp -= kPi;
        }
        if (ep < 0.0 || ep > 1.0)
            return fail(Sgp4Error::PerturbedEccentricity);
        sinip = std::sin(xincp);
        cosip = std::cos(xincp);
        aycofT = -0.5 * kJ3oJ2 * sinip;
        const double cosPlus = std::fabs(cosip + 1.0) > 1.5e-12 ? 1.0 + cosip : 1.5e-12;
        xlcofT = -0.25 * kJ3oJ2 * sinip * (3.0 + 5.0 * cosip) / cosPlus;
        const double cosisq = cosip * cosip;
        con41T = 3.0 * cosisq - 1.0;
        x1mth2T = 1.0 - cosisq;
        x7thm1T = 7.0 * cosisq - 1.0;
    }

    // Long-period periodics.
    const double axnl = ep * std::cos(argpp);
    double temp = 1.0 / (am * (1.0 - ep * ep));
    const double aynl = ep * std::sin(argpp) + temp * aycofT;
    const double xl = mp + argpp + nodep + temp * xlcofT * axnl;

    // Kepler's equation in the non-singular elements.
    const double u = std::fmod(xl - nodep, kTwoPi);
    double eo1 = u;
    double tem5 = 9999.9;
    double sineo1 = 0, coseo1 = 0;
    for (int ktr = 1; std::fabs(tem5) >= 1.0e-12 && ktr <= 10; ++ktr) {
        sineo1 = std::sin(eo1);
        coseo1 = std::cos(eo1);
        tem5 = 1.0 - coseo1 * axnl - sineo1 * aynl;
        tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
        if (std::fabs(tem5) >= 0.95)
            tem5 = tem5 > 0.0 ? 0.95 : -0.95;
        eo1 += tem5;
    }

    // Short-period periodics.
    const double ecose = axnl * coseo1 + aynl * sineo1;
    const double esine = axnl * sineo1 - aynl * coseo1;
    const double el2 = axnl * axnl + aynl * aynl;
    const double pl = am * (1.0 - el2);
    if (pl < 0.0)
        return fail(Sgp4Error::NegativeSemiLatusRectum);
    const double rl = am * (1.0 - ecose);
    const double rdotl = std::sqrt(am) * esine / rl;
    const double rvdotl = std::sqrt(pl) / rl;
    const double betal = std::sqrt(1.0 - el2);
    temp = esine / (1.0 + betal);
    const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
    const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
    double su = std::atan2(sinu, cosu);
    const double sin2u = (cosu + cosu) * sinu;
    const double cos2u = 1.0 - 2.0 * sinu * sinu;
    temp = 1.0 / pl;
    const double temp1 = 0.5 * kJ2 * temp;
    const double temp2 = temp1 * temp;
    const double mrt = rl * (1.0 - 1.5 * temp2 * betal * con41T) + 0.5 * temp1 * x1mth2T * cos2u;
    su -= 0.25 * temp2 * x7thm1T * sin2u;
    const double xnode = nodep + 1.5 * temp2 * cosip * sin2u;
    const double xinc = xincp + 1.5 * temp2 * cosip * sinip * cos2u;
    const double mvt = rdotl - nm * temp1 * x1mth2T * sin2u / kXke;
    const double rvdot = rvdotl + nm * temp1 * (x1mth2T * cos2u + 1.5 * con41T) / kXke;

    // Orientation vectors.
    const double sinsu = std::sin(su), cossu = std::cos(su);
    const double snod = std::sin(xnode), cnod = std::cos(xnode);
    const double sini = std::sin(xinc), cosi = std::cos(xinc);
    const double xmx = -snod * cosi;
    const double xmy = cnod * cosi;
    const Vec3 uv{xmx * sinsu + cnod * cossu, xmy * sinsu + snod * cossu, sini * sinsu};
    const Vec3 vv{xmx * cossu - cnod * sinsu, xmy * cossu - snod * sinsu, sini * cossu};
    if (mrt < 1.0)
        return fail(Sgp4Error::Decayed);
    for (int i = 0; i < 3; ++i) {
        out.position[i] = mrt * uv[i] * kRe;
        out.velocity[i] = (mvt * uv[i] + rvdot * vv[i]) * kVkmPerSec;
    }
    return out;
}

} // namespace orbits
