// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal numbers as the DX rows and the My DX grid hold them: the decimal separator is a
// parameter (the catalogue uses ",", the system may use either), never the C locale's.

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace kartovia
{

// Reads a decimal number written with `separator`: optional sign, digits with at most one
// separator (digits on at least one side), optional exponent ("1,5E2"). Nothing else is allowed:
// no spaces, no grouping, no other separator, no "inf"/"nan". Returns nothing for a text that is
// not such a number or whose value does not fit a long double.
std::optional<long double> parseDecimal(QStringView text, QChar separator);

// The shortest general form with at most 15 significant digits and no trailing zeros, written
// with `separator`: 35.83 -> "35.83", 90.80 -> "90.8", 7 -> "7".
QString formatGeneral15(long double value, QChar separator);

// Upper-cases the letters a to z only; every other character stays as it is.
QString upperAsciiLetters(QString text);

} // namespace kartovia
