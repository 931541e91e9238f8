// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in DX catalogue: 566 rows "prefix<TAB>name<TAB>latitude<TAB>longitude" in a fixed
// order, stored as a Windows-1252 resource with "," as the decimal separator.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

namespace kartovia
{

inline constexpr char kCatalogueResource[] = ":/kartovia/catalogue.txt";

// The rows of a catalogue file's bytes (Windows-1252; lines end in CR LF, LF or CR). Empty lines
// are dropped.
QStringList catalogueFromBytes(const QByteArray &bytes);

// The rows of the compiled-in catalogue; empty when the resource is not linked in.
QStringList LoadCatalogue();

// A catalogue row with its latitude and longitude rewritten for a system whose decimal separator
// is not ",": "35,83N" -> "35.83N", "90,80W" -> "90.8W", "7N" stays "7N". A row without its four
// fields, or with a number that cannot be read, comes back unchanged.
QString rewriteCatalogueRow(const QString &row, QChar decimalSeparator);

} // namespace kartovia
