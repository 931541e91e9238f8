#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds map/resources/world_vector.bin, the vector world of Kartovia's printable maps.

Sources (Debian packages, read through GMT itself):
  gmt-dcw          country polygons with their ISO 3166 codes and names (DCW, Digital Chart of
                   the World, as packaged for GMT)
  gmt-gshhg-low    GSHHG shorelines at the "low" resolution: coastlines (level 1), lakes
                   (level 2), islands in lakes (level 3)

Countries are simplified (Douglas-Peucker, 2 km) to suit a map of about 4 000 pixels (10 km per
pixel across the world); shorelines are kept as GSHHG's low resolution has them (same data as
"gmt coast -Dl"). Every ring is made continuous in longitude (no jump of 360 degrees at the date
line) so that straight edges between vertices are short.

File layout, little endian:
  "KVW1"
  u16 country count, then per country: 2 bytes ISO code, u8 name length, name (UTF-8),
      u16 ring count, rings
  u32 coastline count, rings          (closed, level 1)
  u32 lake count, rings               (closed, levels 2 and 4)
  u32 lake island count, rings        (closed, level 3)
  ring: u32 point count, then per point i32 lon, i32 lat in 1e-5 degrees, the first point as is,
        the following as differences to the previous one (zigzag varint).
Usage: make_world_vector.py OUTPUT
"""
import math
import struct
import subprocess
import sys

DCW_LIST = "/usr/share/gmt/dcw/dcw-countries.txt"
TOLERANCE_KM = 2.0
EARTH_KM_PER_DEG = 111.195


def gmt(*args):
    return subprocess.run(["gmt", *args], check=True, capture_output=True, text=True).stdout


def read_segments(text):
    """Yields (header, [(lon, lat), ...]) of GMT multi-segment text."""
    header, points = None, []
    for line in text.splitlines():
        if line.startswith(">"):
            if points:
                yield header, points
            header, points = line[1:].strip(), []
        elif line.strip() and not line.startswith("#"):
            lon, lat = line.split()[:2]
            points.append((float(lon), float(lat)))
    if points:
        yield header, points


def unwrap(points):
    out = [points[0]]
    for lon, lat in points[1:]:
        prev = out[-1][0]
        while lon - prev > 180:
            lon -= 360
        while lon - prev < -180:
            lon += 360
        out.append((lon, lat))
    return out


def simplify(points, tol_km):
    """Douglas-Peucker on a local equirectangular plane; keeps first and last point."""
    if len(points) < 4:
        return points
    lat0 = sum(p[1] for p in points) / len(points)
    kx = math.cos(math.radians(lat0)) * EARTH_KM_PER_DEG
    ky = EARTH_KM_PER_DEG
    xy = [(p[0] * kx, p[1] * ky) for p in points]
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        a, b = stack.pop()
        if b <= a + 1:
            continue
        ax, ay = xy[a]
        bx, by = xy[b]
        dx, dy = bx - ax, by - ay
        norm = math.hypot(dx, dy)
        best, best_i = -1.0, -1
        for i in range(a + 1, b):
            px, py = xy[i]
            if norm == 0:
                d = math.hypot(px - ax, py - ay)
            else:
                d = abs(dy * (px - ax) - dx * (py - ay)) / norm
            if d > best:
                best, best_i = d, i
        if best > tol_km:
            keep[best_i] = True
            stack.append((a, best_i))
            stack.append((best_i, b))
    return [p for p, k in zip(points, keep) if k]


def chain(pieces):
    """Joins GMT's per-bin shoreline pieces end to start into closed rings."""
    def key(p):
        return (round(p[0], 6) % 360, round(p[1], 6))
    by_start = {}
    for i, pts in enumerate(pieces):
        by_start.setdefault(key(pts[0]), []).append(i)
    used = [False] * len(pieces)
    rings = []
    for i in range(len(pieces)):
        if used[i]:
            continue
        used[i] = True
        ring = list(pieces[i])
        while key(ring[-1]) != key(ring[0]):
            nxt = [j for j in by_start.get(key(ring[-1]), []) if not used[j]]
            if not nxt:
                break
            used[nxt[0]] = True
            ring.extend(pieces[nxt[0]][1:])
        rings.append(ring)
    return rings


def varint(value):
    value = (value << 1) ^ (value >> 63)  # zigzag
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def ring_bytes(points):
    out = bytearray(struct.pack("<I", len(points)))
    px = py = 0
    for i, (lon, lat) in enumerate(points):
        x, y = round(lon * 1e5), round(lat * 1e5)
        if i == 0:
            out += struct.pack("<ii", x, y)
        else:
            out += varint(x - px) + varint(y - py)
        px, py = x, y
    return bytes(out)


def closed(points):
    """Closes an unwrapped ring. A ring that ends 360 degrees east or west of its start runs
    around a pole (Antarctica); it stays open here and Kartovia closes it through the pole."""
    (lon0, lat0), (lon1, lat1) = points[0], points[-1]
    if abs(abs(lon1 - lon0) - 360) < 1e-6 and abs(lat1 - lat0) < 1e-6:
        return points
    if points[0] != points[-1]:
        points = points + [points[0]]
    return points


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    countries = []
    for line in open(DCW_LIST, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        _, code, name = line.split(None, 2)
        countries.append((code, name.strip()))
    code_of = {name: code for code, name in countries}

    rings_of = {code: [] for code, _ in countries}
    # One call per continent: GMT cuts a long list of country codes short.
    continents = sorted({line.split()[0] for line in open(DCW_LIST, encoding="utf-8")
                         if line.strip() and not line.startswith("#")})
    dump = "".join(gmt("coast", "-E=" + c, "-M") for c in continents)
    for header, pts in read_segments(dump):
        # "-Ph" marks a hole (Lesotho in South Africa); a country is filled even-odd.
        name = header.rsplit(" Segment ", 1)[0].replace("-Ph", "").strip()
        code = code_of[name]
        pts = simplify(unwrap(pts), TOLERANCE_KM)
        if len(pts) >= 3:
            rings_of[code].append(closed(pts))

    levels = {1: [], 2: [], 3: [], 4: []}
    for header, pts in read_segments(gmt("coast", "-Rd", "-Dl", "-W", "-M")):
        levels[int(header.split()[-1])].append(pts)

    out = bytearray(b"KVW1")
    out += struct.pack("<H", len(countries))
    for code, name in countries:
        raw = name.encode("utf-8")
        out += code.encode("ascii") + struct.pack("<B", len(raw)) + raw
        out += struct.pack("<H", len(rings_of[code]))
        for ring in rings_of[code]:
            out += ring_bytes(ring)
    total = sum(len(r) for rs in rings_of.values() for r in rs)
    for group in ([1], [2, 4], [3]):
        rings = [closed(unwrap(r)) for lv in group for r in chain(levels[lv])]
        rings = [r for r in rings if len(r) >= 4]
        out += struct.pack("<I", len(rings))
        for ring in rings:
            out += ring_bytes(ring)
        total += sum(len(r) for r in rings)
    with open(sys.argv[1], "wb") as f:
        f.write(out)
    print(f"{sys.argv[1]}: {len(out)} bytes, {total} points", file=sys.stderr)


if __name__ == "__main__":
    main()
