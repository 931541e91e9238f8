// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an element file (Celestrak's TLE text) through the common file guard: regular files
// only, no waiting on a FIFO, refused unread above the size cap.

#include "orbits/tle.h"

#include <QString>

namespace orbits
{

// Celestrak's largest set, every object in orbit, is about 5 MB of elements in 2026.
inline constexpr qint64 kTleFileMaxBytes = qint64(16) << 20;

struct TleFileResult {
    bool ok = false;
    QString error; // why the file could not be read, when !ok
    TleReadResult contents;
};

TleFileResult readTleFile(const QString &path);

} // namespace orbits
