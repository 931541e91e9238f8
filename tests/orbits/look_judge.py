#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The judge of the look angles and passes: python3-skyfield with its builtin timescale (no
# downloads). Usage: look_judge.py ELEMENT_FILE < requests, one request a line:
#   LOOK|<name>|<lat>|<lon>|<height km>|<unix seconds>
#     -> LOOK <azimuth> <elevation> <range km> <range rate km/s> <UT1-UTC s>
#   PASS|<name>|<lat>|<lon>|<height km>|<start unix>|<end unix>|<horizon deg>
#     -> DUT1 <UT1-UTC s at start>, then one line per event:
#        EVENT <rise|culminate|set> <unix seconds> <elevation deg> <azimuth deg>
#   SUB|<name>|<unix seconds>
#     -> SUB <latitude> <longitude> <height km> <UT1-UTC s> (the sub-satellite point on WGS-84)
#   followed by END.
import sys
from datetime import datetime, timezone
from skyfield.api import load, wgs84, EarthSatellite

ts = load.timescale(builtin=True)
lines = [l.rstrip("\r\n") for l in open(sys.argv[1])]
satellites = {}
for i in range(len(lines) - 1):
    if lines[i].startswith("1 ") and lines[i + 1].startswith("2 "):
        name = lines[i - 1].strip() if i > 0 else ""
        if name.startswith("0 "):
            name = name[2:].strip()
        if name.startswith("2 ") or not name:
            name = lines[i][2:7].strip()
        satellites[name] = EarthSatellite(lines[i], lines[i + 1], name, ts)


def at(unix):
    # Through a calendar date: seconds counted from 1970 by ts.utc() would take the leap
    # seconds of 1970 for the whole span.
    return ts.from_datetime(datetime.fromtimestamp(unix, tz=timezone.utc))


for request in sys.stdin:
    f = request.strip().split("|")
    if not f[0]:
        continue
    sat = satellites[f[1]]
    if f[0] == "SUB":
        t = at(float(f[2]))
        p = wgs84.geographic_position_of(sat.at(t))
        print("SUB %.9f %.9f %.9f %.6f" % (p.latitude.degrees, p.longitude.degrees, p.elevation.km, t.dut1))
        print("END")
        sys.stdout.flush()
        continue
    station = wgs84.latlon(float(f[2]), float(f[3]), elevation_m=float(f[4]) * 1000.0)
    if f[0] == "LOOK":
        t = at(float(f[5]))
        topocentric = (sat - station).at(t)
        alt, az, distance, _, _, range_rate = topocentric.frame_latlon_and_rates(station)
        print("LOOK %.9f %.9f %.9f %.9f %.6f" % (az.degrees, alt.degrees, distance.km, range_rate.km_per_s, t.dut1))
    else:
        t0, t1 = at(float(f[5])), at(float(f[6]))
        print("DUT1 %.6f" % t0.dut1)
        times, events = sat.find_events(station, t0, t1, altitude_degrees=float(f[7]))
        names = ("rise", "culminate", "set")
        for t, e in zip(times, events):
            alt, az, _ = (sat - station).at(t).altaz()
            print("EVENT %s %.3f %.6f %.6f" % (names[e], t.utc_datetime().timestamp(), alt.degrees, az.degrees))
    print("END")
    sys.stdout.flush()
