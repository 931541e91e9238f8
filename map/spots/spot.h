// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One spot: a station heard on a frequency, from the DX cluster or from WSJT-X's decodes, and
// the small helpers that classify it (band from frequency, mode from a comment, locators).

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>

namespace kartovia
{
enum class Unpointable; // map/core/call_resolution.h
}

namespace kartovia::spots
{

enum class SpotSource { Cluster, Wsjtx };

// How the spot's position was found.
enum class SpotPlace {
    Unknown, // nothing fits the call: the spot is listed but not drawn
    Locator, // a locator came with the spot: exact
    Call,    // the call sign's country or call area, as the call-sign box places it
};

struct Spot {
    QString call;            // upper case
    double frequencyKHz = 0; // 0 when unknown
    QString band;            // "20m", ...; empty when the frequency lies outside the bands
    QString mode;            // "CW", "FT8", ...; empty when unknown
    QString spotter;         // cluster spots: who spotted; WSJT-X: the program's id
    QString comment;         // the cluster line's comment, or the decoded message
    QString utc;             // "1234Z" as the source gave it; empty when none
    QString locator;         // the DX's locator when one came with the spot
    SpotSource source = SpotSource::Cluster;
    qint64 receivedMs = 0; // when the spot arrived, monotonicMs() (its age counts from it)

    SpotPlace place = SpotPlace::Unknown;
    // Why an unplaced spot is not drawn (kartovia::Unpointable: unknown call, /MM, /AM); None (0)
    // for a placed one.
    kartovia::Unpointable unplacedReason{};
    // What the resolver chose ("Japan · area 1", "France · locator JN03"), in the language in
    // force when the spot was placed; empty when unplaced.
    QString choice;
    // The DX row the spot is pointed from, as the call-sign box points it
    // ("prefix<TAB>name<TAB>lat<TAB>lon", '.' decimals); empty when unplaced.
    QString row;
    double lat = std::numeric_limits<double>::quiet_NaN(); // degrees, north positive
    double lon = std::numeric_limits<double>::quiet_NaN(); // degrees, east positive
    // From the map centre; NaN until placed.
    double azimuthDeg = std::numeric_limits<double>::quiet_NaN();
    double distanceKm = std::numeric_limits<double>::quiet_NaN();
    // The azimuth as it is published (0..359) and the distance in whole km, as the call-sign box
    // and --bearing give them for the same row; -1 until placed.
    int publishedAzimuth = -1;
    qint64 publishedKm = -1;

    bool placed() const { return place != SpotPlace::Unknown && std::isfinite(lat); }
};

// Milliseconds of a clock that never steps (the system's steady clock): spot ages count on it,
// so that setting the wall clock neither empties nor freezes the list.
qint64 monotonicMs();

// The amateur band holding a frequency in kHz ("160m" ... "23cm"); empty outside them.
QString bandOfKHz(double kHz);
// The bands that bandOfKHz names, lowest first (the filter menu lists them in this order).
const QStringList &allBands();
// The modes a spot comment names, as read by modeInComment; the filter menu lists them.
const QStringList &allModes();

// The first mode named in a comment ("CW 599" -> "CW"; "USB"/"LSB" count as "SSB"); empty when
// none is named.
QString modeInComment(QStringView comment);

// Whether `text` is a Maidenhead locator of 4 or 6 characters (any case). "RR73", which FT8
// messages use as a sign-off, is not taken for one.
bool isLocator(QStringView text);
// The centre of the square (4 characters) or subsquare (6) a locator names, degrees; false for
// anything else, leaving lat/lon alone.
bool locatorPosition(QStringView locator, double &lat, double &lon);

// Whether `text` looks like a call sign: letters, digits and '/', 3 to 15 characters, at least
// one letter and one digit.
bool isCallSign(QStringView text);

} // namespace kartovia::spots
