#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The judge of the SGP4 verification: python3-sgp4 (the published reference implementation,
# WGS-72, improved mode) propagates every case of its own verification set over the case's time
# span, the way the reference test program steps it (the epoch first, then from start to stop by
# step, the last step cut at stop). Prints, for each case:
#   C <line 1>|<line 2>
#   P <minutes> <error> <x> <y> <z> <vx> <vy> <vz>      (km, km/s, TEME; zeros after an error)
# and once, first, R <path of the expected output file tcppver.out>.
import os
import sgp4
from sgp4.api import Satrec, WGS72

folder = os.path.dirname(sgp4.__file__)
print("R", os.path.join(folder, "tcppver.out"))
line1 = None
for line in open(os.path.join(folder, "SGP4-VER.TLE")):
    if line.startswith("1 "):
        line1 = line[:69]
    elif line.startswith("2 "):
        line2 = line[:69]
        start, stop, step = map(float, line[69:].split())
        sat = Satrec.twoline2rv(line1, line2, WGS72)
        print("C %s|%s" % (line1, line2))
        times = [0.0]
        t = start
        while True:
            if t != 0.0 or start != 0.0:
                times.append(min(t, stop))
            if t >= stop:
                break
            t += step
        for t in times:
            e, r, v = sat.sgp4_tsince(t)
            if e != 0:
                r = v = (0.0, 0.0, 0.0)
            print("P %.8f %d %.9f %.9f %.9f %.12f %.12f %.12f" % ((t, e) + tuple(r) + tuple(v)))
