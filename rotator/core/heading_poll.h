// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the serial controllers where the antenna points: GS-232 answers "C" with "+0nnn"
// (GS-232A) or "AZ=nnn" (GS-232B), EasyComm answers "AZ" with "AZnnn.n".

#include <QByteArray>

#include <optional>

namespace rotovia
{

inline const QByteArray Gs232HeadingQuery = QByteArrayLiteral("C\r");
inline const QByteArray EasyCommHeadingQuery = QByteArrayLiteral("AZ\r");

// The heading of the last complete answer in `received` (nullopt: none). Values outside 0..450
// and malformed answers are ignored.
std::optional<double> ParseGs232Heading(const QByteArray &received);
std::optional<double> ParseEasyCommHeading(const QByteArray &received);

// The elevation of the last complete answer that starts with "AZ": GS-232B's "AZ=aaa  EL=eee",
// EasyComm's "AZaaa.a ELeee.e". nullopt: that answer has none, or one outside 0..180.
std::optional<double> ParseReportedElevation(const QByteArray &received);

// The heading in the rotator's own scale turned into an azimuth 0 <= x < 360: a rotator with
// its end stop at south counts from south.
double HeadingFromRotatorScale(double reported, int endStopSide);

} // namespace rotovia
