// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quick PNG writer for large opaque maps: 8-bit RGB rows, each filtered against the row above,
// deflated at zlib's fastest setting for runs. A 4 096-pixel map is written in a fraction of the
// time a general-purpose encoder spends trying every filter on every row, for a file that is
// only somewhat larger.

#include <QImage>

class QIODevice;

namespace kartovia
{

// Writes `image` (any format; converted to RGB32 when it is not) as a PNG without transparency,
// its resolution `dpi` (when above 0) in the pHYs chunk. False when the device fails.
bool writeQuickPng(const QImage &image, QIODevice &device, int dpi = 0);

} // namespace kartovia
