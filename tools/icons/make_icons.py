#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the small pictures of both programs and renders their icons.

  map/resources/dx.png, dx45.png      the blinking DX marker, 29 x 29, black on transparent,
                                      aimed at pixel (14, 14)
  map/resources/logo.png              the 80 x 17 Kartovia logo over the world picture
  map/resources/kartovia.png          program icon, 64 x 64, from data/icons/kartovia.svg
  rotator/resources/led_off.png,      Rotovia's motion lamp, unlit and lit, 31 x 31
                    led_on.png
  rotator/resources/rotovia.png       program icon, 64 x 64, from data/icons/rotovia.svg
  data/icons/<n>x<n>/*.png            both icons at the usual desktop sizes

Needs python3-pil and rsvg-convert (librsvg2-bin); run it with Debian's /usr/bin/python3.
"""

import math
import os
import subprocess

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
MAP = os.path.join(ROOT, 'map', 'resources')
ROTATOR = os.path.join(ROOT, 'rotator', 'resources')
ICONS = os.path.join(ROOT, 'data', 'icons')

BLACK = (0, 0, 0, 255)
CLEAR = (0, 0, 0, 0)


# --- DX marker -----------------------------------------------------------------------------------

MARKER = 29
TARGET = 14


def inside(poly, x, y):
    """Even-odd test of the point (x, y) against a polygon."""
    hit = False
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (x1 - x0) * (y - y0) / (y1 - y0):
            hit = not hit
    return hit


def arrowhead(diagonal):
    """One arrowhead in the upper or upper-left quarter, pointing at the target with its tip
    5 pixels away so the target itself stays visible. Pixels are taken by their centres, which
    keeps the head symmetric about its own axis."""
    if diagonal:
        # On the pixel grid a notch in a diagonal head only frays its corners: keep it plain.
        a, tip, back, notch, half = math.radians(-45), 4.5, 12.5, 12.5, 4.6
    else:
        a, tip, back, notch, half = 0.0, 4.5, 13.0, 10.0, 5.2
    ux, uy = math.sin(a), -math.cos(a)        # from the target outwards
    px, py = -uy, ux                          # across
    poly = [(TARGET + tip * ux, TARGET + tip * uy),
            (TARGET + back * ux + half * px, TARGET + back * uy + half * py),
            (TARGET + notch * ux, TARGET + notch * uy),
            (TARGET + back * ux - half * px, TARGET + back * uy - half * py)]
    im = Image.new('RGBA', (MARKER, MARKER), CLEAR)
    for y in range(MARKER):
        for x in range(MARKER):
            if inside(poly, x, y):
                im.putpixel((x, y), BLACK)
    return im


def marker(diagonal):
    """Four arrowheads around the target: the one drawn and its mirror images, which are exact
    because the target is the middle pixel of the picture."""
    head = arrowhead(diagonal)
    if diagonal:
        parts = [head, head.transpose(Image.FLIP_LEFT_RIGHT), head.transpose(Image.FLIP_TOP_BOTTOM),
                 head.transpose(Image.ROTATE_180)]
    else:
        parts = [head, head.transpose(Image.ROTATE_90), head.transpose(Image.ROTATE_180),
                 head.transpose(Image.ROTATE_270)]
    im = Image.new('RGBA', (MARKER, MARKER), CLEAR)
    for part in parts:
        im.alpha_composite(part)
    if diagonal:
        d = ImageDraw.Draw(im)
        d.line([(TARGET - 2, TARGET), (TARGET + 2, TARGET)], fill=BLACK)
        d.line([(TARGET, TARGET - 2), (TARGET, TARGET + 2)], fill=BLACK)
    return im


# --- Kartovia logo -------------------------------------------------------------------------------

# Our own bold pixel letters; '#' is ink. Lower-case letters sit on the same base line as K.
GLYPHS = {
    'K': ['##..##', '##..##', '##.##.', '####..', '###...', '####..', '##.##.', '##..##',
          '##..##'],
    'a': ['.####.', '....##', '.#####', '##..##', '##..##', '##.###', '.###.#'],
    'r': ['##.##.', '######', '###...', '##....', '##....', '##....', '##....'],
    't': ['.##...', '.##...', '#####.', '.##...', '.##...', '.##...', '.##...', '.##.#.',
          '..##..'],
    'o': ['.####.', '##..##', '##..##', '##..##', '##..##', '##..##', '.####.'],
    'v': ['##..##', '##..##', '##..##', '##..##', '.####.', '.####.', '..##..'],
    'i': ['##', '..', '##', '##', '##', '##', '##', '##', '##'],
}
LOGO_W, LOGO_H = 80, 17
LOGO_BG = (0, 0, 128, 255)         # navy
LOGO_INK = (255, 255, 0, 255)      # yellow
LOGO_EDGE = (0, 255, 255, 255)     # aqua


def logo():
    im = Image.new('RGBA', (LOGO_W, LOGO_H), LOGO_BG)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, LOGO_W - 1, LOGO_H - 1], outline=LOGO_EDGE)
    # A small azimuthal disc: rim, axes and the centre.
    cx, cy, r = 9, 8, 6
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(0, 255, 255, 255), outline=(255, 255, 255, 255))
    d.line([(cx - r + 1, cy), (cx + r - 1, cy)], fill=(255, 0, 0, 255))
    d.line([(cx, cy - r + 1), (cx, cy + r - 1)], fill=(255, 0, 0, 255))
    d.point((cx, cy), fill=(0, 0, 0, 255))
    text = 'Kartovia'
    width = sum(len(GLYPHS[c][0]) for c in text) + (len(text) - 1)
    x = 18 + (LOGO_W - 1 - 18 - width) // 2
    baseline = 12
    for c in text:
        rows = GLYPHS[c]
        top = baseline - len(rows) + 1
        for j, row in enumerate(rows):
            for i, ink in enumerate(row):
                if ink == '#':
                    d.point((x + i, top + j), fill=LOGO_INK)
        x += len(rows[0]) + 1
    return im


# --- Rotovia's lamp ------------------------------------------------------------------------------

LAMP = 31


def lamp(body, glow, light):
    """A round lamp in a dark bezel, drawn eight times larger and scaled down for smooth edges;
    transparent around the bezel."""
    s = 8
    big = Image.new('RGBA', (LAMP * s, LAMP * s), CLEAR)
    d = ImageDraw.Draw(big)
    c = LAMP * s / 2

    def disc(radius, colour):
        d.ellipse([c - radius * s, c - radius * s, c + radius * s, c + radius * s], fill=colour)

    disc(15.0, (40, 40, 44, 255))      # bezel
    disc(13.6, (110, 110, 118, 255))
    disc(12.4, (30, 30, 32, 255))
    for k in range(12, 0, -1):         # the lens, lighter towards its middle
        t = k / 12
        colour = tuple(round(glow[i] + (body[i] - glow[i]) * t) for i in range(3)) + (255,)
        disc(11.2 * t, colour)
    # A highlight up left.
    hx, hy, hr = c - 4.0 * s, c - 4.2 * s, 3.0 * s
    d.ellipse([hx - hr, hy - hr * 0.7, hx + hr, hy + hr * 0.7], fill=light)
    return big.resize((LAMP, LAMP), Image.LANCZOS)


# --- program icons -------------------------------------------------------------------------------

def render_svg(svg, size, out):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), svg, '-o', out], check=True)


def save(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, optimize=True)
    print(path)


def main():
    save(marker(diagonal=True), os.path.join(MAP, 'dx.png'))
    save(marker(diagonal=False), os.path.join(MAP, 'dx45.png'))
    save(logo(), os.path.join(MAP, 'logo.png'))
    save(lamp(body=(70, 8, 8), glow=(120, 30, 30), light=(150, 110, 110, 160)),
         os.path.join(ROTATOR, 'led_off.png'))
    save(lamp(body=(210, 0, 0), glow=(255, 150, 120), light=(255, 235, 225, 230)),
         os.path.join(ROTATOR, 'led_on.png'))
    for name, folder in (('kartovia', MAP), ('rotovia', ROTATOR)):
        svg = os.path.join(ICONS, name + '.svg')
        render_svg(svg, 64, os.path.join(folder, name + '.png'))
        print(os.path.join(folder, name + '.png'))
        for size in (48, 64, 128, 256):
            out = os.path.join(ICONS, '%dx%d' % (size, size), name + '.png')
            render_svg(svg, size, out)
            print(out)


if __name__ == '__main__':
    main()
