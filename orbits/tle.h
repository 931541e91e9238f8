// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two-line element sets as Celestrak publishes them: records of two lines ("1 ..." and
// "2 ..."), each optionally after a name line (three-line form, the name possibly written
// "0 NAME"). Every line's modulo-10 checksum is checked (digits count their value, '-' counts
// 1). A bad record is reported with its line number and why; every good record is kept.

#include <string>
#include <string_view>
#include <vector>

namespace orbits
{

struct Tle {
    std::string name; // empty in the two-line form
    int catalogue = 0;
    std::string designator;
    int epochYear = 0;      // four digits
    double epochDay = 0;    // day of the year, 1.0 = 1 January 0h UTC
    double ndot = 0;        // first derivative of the mean motion / 2, rev/day^2
    double nddot = 0;       // second derivative / 6, rev/day^3
    double bstar = 0;       // drag term, 1/earth radii
    double inclination = 0; // degrees
    double raan = 0;        // degrees
    double eccentricity = 0;
    double argPerigee = 0;  // degrees
    double meanAnomaly = 0; // degrees
    double meanMotion = 0;  // revolutions per day
    int revolution = 0;
    std::string line1, line2;

    // Julian date (UTC) of the epoch.
    double epochJd() const;
};

struct TleProblem {
    int line = 0; // 1-based line number in the file
    std::string reason;
};

struct TleReadResult {
    std::vector<Tle> records;
    std::vector<TleProblem> problems;
};

// The checksum a line should end with: the sum of its first 68 characters' digits, '-' counting
// 1, modulo 10.
int tleChecksum(std::string_view line);

// One record from its two lines; false with `reason` set when a line is malformed.
bool parseTle(std::string_view line1, std::string_view line2, Tle &out, std::string &reason,
              bool checkChecksums = true);

// Every record of a file's text. Blank lines are skipped; anything else that is not part of a
// good record is reported.
TleReadResult parseTleText(std::string_view text);

// The record whose name (case and surrounding blanks ignored) or catalogue number is `key`;
// nullptr when none is.
const Tle *findTle(const std::vector<Tle> &records, std::string_view key);

} // namespace orbits
