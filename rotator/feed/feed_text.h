// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Rotovia makes of a data block of the azimuth link: the feed keeps the first line and drops
// its last character, so a value of 47 CR LF arrives as 47 on the display and in the entry.

#include <QByteArray>
#include <QString>

namespace rotovia
{

// The item's text: the block up to its zero byte (Windows-1252), every character with a code
// from 1 to 31 turned into a space, and of that the first line. "47\r\n\0" -> "47  ".
QString itemTextOf(const QByteArray &block);

// The text for the display and the entry: the first space removed (only the first), then the
// last character removed. "47  " -> "47"; "" stays "".
QString azimuthTextOf(const QString &itemText);

} // namespace rotovia
