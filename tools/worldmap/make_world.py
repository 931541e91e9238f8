#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Kartovia's world picture (map/resources/world.bmp) from GMT's data.

The picture is 796 x 510 pixels, linear in longitude and latitude (column 0 is 180 W, row 0 is
90 N), a political map in the fixed 16-colour table the azimuthal map shares: seas in one colour,
every country filled so that neighbours differ, national borders in black. Red stays free for the
overlays drawn over the map and white for the blank disc around it.

Needs the Debian packages gmt, gmt-dcw, gmt-gshhg-low, python3-numpy and python3-pil (run it with
Debian's /usr/bin/python3). Takes about a minute.

Usage: make_world.py [--out BMP] [--png PNG]
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))

WIDTH, HEIGHT = 796, 510

# The standard 16-colour table, in this order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, RED, WHITE = 0, 9, 15
SEA = 14                       # aqua
LAND = [11, 10, 13, 7, 3]      # yellow, lime, fuchsia, silver, olive
ANTARCTICA = 7                 # silver: it has no neighbours; also land that no country covers
BORDER = BLACK
NONE = 255                     # no country drawn here

# Kartovia reads pixel (X, Y) as the point longitude 360 X / 796 - 180, latitude 90 - 180 Y / 510,
# while GMT colours a pixel by the point at its centre. So GMT draws rows 1 to 509 on a region
# shifted by half a pixel, which puts each pixel's centre on the point Kartovia reads there; row 0
# is the North Pole, open sea.
HALF_LON = 180.0 / WIDTH
HALF_LAT = 90.0 / HEIGHT
GEOMETRY = ['-R%.6f/%.6f/%.6f/%.6f' % (-180 - HALF_LON, 180 - HALF_LON, -90 + HALF_LAT, 90 - HALF_LAT),
            '-JX%.2fid/%.2fid' % (WIDTH / 100, (HEIGHT - 1) / 100)]
# Countries whose outlines come closer than this many pixels (at twice the final size) count as
# neighbours, so that countries across a narrow strait get different colours too.
NEAR = 4
# GMT paints without anti-aliasing, so along a coast whichever fill comes last takes every pixel
# it touches. The fills are therefore drawn at four times the size and each pixel takes the
# majority of its block, with a bias to land so that coastal cities and islands stay on the map.
SUPER = 4
LAND_SHARE = 6 / 16


def hexcolour(index):
    return '#%02X%02X%02X' % PALETTE[index]


def gmt_png(workdir, name, dpi, layers):
    """Runs one GMT modern-mode session and returns the picture, without anti-aliasing."""
    env = dict(os.environ, GMT_SESSION_NAME=name)
    opts = 'A+r,E%d,Qg1,Qt1' % dpi
    subprocess.run(['gmt', 'begin', name, 'png', opts], cwd=workdir, env=env, check=True)
    try:
        for layer in layers:
            subprocess.run(['gmt', 'coast'] + GEOMETRY + layer, cwd=workdir, env=env, check=True)
    finally:
        subprocess.run(['gmt', 'end'], cwd=workdir, env=env, check=True)
    im = Image.open(os.path.join(workdir, name + '.png')).convert('RGB')
    expected = (WIDTH * dpi // 100, (HEIGHT - 1) * dpi // 100)
    if im.size != expected:
        sys.exit('GMT drew %dx%d, not %dx%d' % (im.size + expected))
    return im


def country_codes():
    out = subprocess.run(['gmt', 'coast', '-E+l'], check=True, capture_output=True, text=True)
    codes = []
    for line in out.stdout.splitlines():
        code = line.split('\t')[0].strip()
        if len(code) == 2 and code.isalpha() and code.isupper():
            codes.append(code)
    return sorted(set(codes))


def neighbours(workdir, codes):
    """Pairs of countries that touch or nearly touch, found on a picture with one colour each."""
    def ident(i):
        return '#%02X%02X%02X' % ((i + 1) >> 8, (i + 1) & 0xFF, 0x80)
    fills = ['-E%s+g%s' % (c, ident(i)) for i, c in enumerate(codes)]
    rgb = np.asarray(gmt_png(workdir, 'ids', 200, [['-S#FFFFFF'] + fills]), dtype=np.int32)
    grid = np.where(rgb[:, :, 2] == 0x80, rgb[:, :, 0] << 8 | rgb[:, :, 1], 0)
    h = grid.shape[0]
    pairs = set()
    for dy in range(0, NEAR + 1):
        for dx in range(-NEAR, NEAR + 1):
            if dy == 0 and dx <= 0:
                continue
            a = grid[:h - dy]
            b = np.roll(grid, -dx, axis=1)[dy:]      # the map wraps at the date line
            hit = (a != 0) & (b != 0) & (a != b)
            for u, v in set(zip(a[hit].tolist(), b[hit].tolist())):
                pairs.add((min(u, v) - 1, max(u, v) - 1))
    return pairs


def colour_countries(codes, pairs):
    """DSatur colouring with the land colours; fails loudly if they do not suffice."""
    adj = {i: set() for i in range(len(codes))}
    for a, b in pairs:
        adj[a].add(b)
        adj[b].add(a)
    colour = {}
    fixed = {'AQ': ANTARCTICA}
    for i, c in enumerate(codes):
        if c in fixed:
            colour[i] = fixed[c]
    while len(colour) < len(codes):
        def key(i):
            sat = len({colour[j] for j in adj[i] if j in colour})
            return (sat, len(adj[i]), -i)
        i = max((i for i in range(len(codes)) if i not in colour), key=key)
        used = {colour[j] for j in adj[i] if j in colour}
        free = [c for c in LAND if c not in used]
        if not free:
            sys.exit('five land colours do not suffice around %s' % codes[i])
        # Spread the colours: take the least used free one.
        counts = {c: sum(1 for v in colour.values() if v == c) for c in free}
        colour[i] = min(free, key=lambda c: (counts[c], LAND.index(c)))
    return {codes[i]: c for i, c in colour.items()}


def nearest_index(rgb):
    """Nearest table colour for every pixel, red and white excluded, no dithering."""
    allowed = [i for i in range(16) if i not in (RED, WHITE)]
    packed = (rgb[:, :, 0].astype(np.int32) << 16) | (rgb[:, :, 1].astype(np.int32) << 8) | rgb[:, :, 2]
    colours, inverse = np.unique(packed, return_inverse=True)
    lut = np.array([min(allowed, key=lambda i: sum((((int(c) >> s) & 0xFF) - PALETTE[i][k]) ** 2
                                                   for k, s in enumerate((16, 8, 0))))
                    for c in colours], dtype=np.uint8)
    return lut[inverse].reshape(packed.shape)


def spread(index, steps):
    """Lets the countries grow into unclaimed pixels (land of the shorelines just outside a
    country polygon) by up to steps pixels, so coasts keep their country's colour."""
    out = index.copy()
    for _ in range(steps):
        empty = out == NONE
        if not empty.any():
            break
        for axis, shift in ((0, 1), (0, -1), (1, 1), (1, -1)):
            moved = np.roll(out, shift, axis=axis)
            take = empty & (moved != NONE)
            out[take] = moved[take]
            empty &= ~take
    return out


def downsample(index, factor):
    """One pixel per factor x factor block: land where land covers at least LAND_SHARE of the
    block, in its most frequent land colour; sea otherwise."""
    h, w = index.shape[0] // factor, index.shape[1] // factor
    blocks = index.reshape(h, factor, w, factor).transpose(0, 2, 1, 3).reshape(h, w, -1)
    counts = np.stack([(blocks == i).sum(axis=2) for i in range(16)], axis=2)
    land = counts.copy()
    land[:, :, SEA] = 0
    out = np.where(land.sum(axis=2) >= LAND_SHARE * factor * factor, land.argmax(axis=2), SEA)
    return out.astype(np.uint8)


def write_bmp4(path, pixels):
    """Uncompressed 4-bit BMP, bottom row first, rows padded to four bytes."""
    stride = ((WIDTH * 4 + 31) // 32) * 4
    body = bytearray()
    for y in range(HEIGHT - 1, -1, -1):
        row = pixels[y * WIDTH:(y + 1) * WIDTH]
        packed = bytearray((row[i] << 4) | (row[i + 1] if i + 1 < WIDTH else 0)
                           for i in range(0, WIDTH, 2))
        body += packed + bytes(stride - len(packed))
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(body), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 4, 0, len(body), 3780, 3780, 16, 16)
    with open(path, 'wb') as f:
        f.write(header + info + table + body)


def write_png(path, pixels):
    im = Image.frombytes('P', (WIDTH, HEIGHT), bytes(pixels))
    im.putpalette([v for rgb in PALETTE for v in rgb])
    im.save(path, optimize=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(ROOT, 'map', 'resources', 'world.bmp'))
    ap.add_argument('--png', default=os.path.join(ROOT, 'docs', 'images', 'world.png'))
    args = ap.parse_args()

    workdir = tempfile.mkdtemp(prefix='kv-world-')
    try:
        codes = country_codes()
        pairs = neighbours(workdir, codes)
        colours = colour_countries(codes, pairs)
        fills = ['-E%s+g%s' % (c, hexcolour(colours[c])) for c in codes]
        # Land and sea from the shorelines, countries from their polygons: the two do not quite
        # agree along the coasts, so the shorelines decide what is land.
        shores = gmt_png(workdir, 'shores', 100 * SUPER,
                         [['-Dl', '-G' + hexcolour(ANTARCTICA), '-S' + hexcolour(SEA)]])
        countries = gmt_png(workdir, 'countries', 100 * SUPER,
                            [['-Dl', '-G#FFFFFF', '-S#FFFFFF'], fills])
        borders = gmt_png(workdir, 'borders', 100,
                          [['-Dl', '-G#FFFFFF', '-S#FFFFFF', '-N1/0.25p,black']])
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    wet = nearest_index(np.asarray(shores)) == SEA
    country = np.asarray(countries)
    claimed = np.where((country == 255).all(axis=2), NONE, nearest_index(country))
    fine = np.where(wet, SEA, spread(claimed, 3 * SUPER))
    fine[fine == NONE] = ANTARCTICA
    body = downsample(fine.astype(np.uint8), SUPER)
    # Borders only on land: the seas stay one colour.
    on_border = np.asarray(borders)[:, :, 0] < 128
    body[on_border & (body != SEA)] = BORDER
    pixels = bytearray([SEA] * WIDTH) + bytearray(body.tobytes())
    write_bmp4(args.out, pixels)
    if args.png:
        os.makedirs(os.path.dirname(args.png), exist_ok=True)
        write_png(args.png, pixels)
    print('%s: %d countries, %d neighbour pairs' % (args.out, len(codes), len(pairs)))


if __name__ == '__main__':
    main()
