#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Propagation speed of Kartovia's orbits library next to python3-sgp4's Satrec.sgp4_array (its
# compiled core when the installed package has one: Debian 12's has not), in one run, over the
# same elements and times: the verification set's cases that propagate without error over a day,
# each at COUNT times one minute apart from its epoch. Medians of REPEATS runs of each.
# Usage: bench/orbits/bench_orbits.py BUILD_DIR [COUNT] [REPEATS]
import os
import subprocess
import sys
import tempfile
import time

import numpy as np
import sgp4
from sgp4.api import Satrec, WGS72, accelerated

build = sys.argv[1]
count = int(sys.argv[2]) if len(sys.argv) > 2 else 1440
repeats = int(sys.argv[3]) if len(sys.argv) > 3 else 5

pairs = []
line1 = None
for line in open(os.path.join(os.path.dirname(sgp4.__file__), "SGP4-VER.TLE")):
    if line.startswith("1 "):
        line1 = line[:69]
    elif line.startswith("2 "):
        sat = Satrec.twoline2rv(line1, line[:69], WGS72)
        e, _, _ = sat.sgp4_array(sat.jdsatepoch + np.zeros(count),
                                 sat.jdsatepochF + np.arange(count) / 1440.0)
        # The hand-made cases with wrong checksums are left out: our reader refuses them.
        sums = [sum(int(c) if c.isdigit() else c == "-" for c in l[:68]) % 10 for l in (line1, line)]
        good = sums == [int(line1[68]), int(line[68])]
        if good and not e.any() and sat.satnum not in [s.satnum for s, _, _ in pairs]:
            pairs.append((sat, line1, line[:69]))

with tempfile.NamedTemporaryFile("w", suffix=".tle", delete=False) as f:
    for _, l1, l2 in pairs:
        f.write(l1 + "\n" + l2 + "\n")
    path = f.name

ours = subprocess.run([os.path.join(build, "bin", "bench_orbits"), path, "0", "1",
                       str(count), str(repeats)], capture_output=True, text=True, check=True)
our_rate, our_sum, our_errors = ours.stdout.split()
os.unlink(path)

# python3-sgp4: Satrec.sgp4_array, each satellite over its own times (offsets from its epoch).
minutes = np.arange(count, dtype=float)
rates = []
for _ in range(repeats):
    t0 = time.perf_counter()
    total = 0.0
    for s, _, _ in pairs:
        e, r, v = s.sgp4_array(s.jdsatepoch + np.zeros(count), s.jdsatepochF + minutes / 1440.0)
        total += float(np.sum(r))
    took = time.perf_counter() - t0
    rates.append(len(pairs) * count / took)
rates.sort()
their = rates[len(rates) // 2]
print("satellites %d, times %d each, repeats %d" % (len(pairs), count, repeats))
print("python3-sgp4 %s (accelerated C++ core: %s)" % (getattr(sgp4, "__version__", "2.x"), accelerated))
print("orbits (ours)      %12.0f positions/s" % float(our_rate))
print("python3-sgp4       %12.0f positions/s" % their)
print("ratio ours/python  %12.1f" % (float(our_rate) / their))
print("sum of all coordinates (same work): ours %.3f, python3-sgp4 %.3f km, ours failed %s"
      % (float(our_sum), total, our_errors))
