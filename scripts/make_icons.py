#!/usr/bin/env python3
"""Draws the program's three icons and writes them as .ico files.

Each icon holds a 32x32 and a 16x16 image in 16 colours (4 bits per pixel,
BMP-in-ICO with an AND mask), so they look the same on every Windows from 7 on
and in the notification area. Everything is drawn from shapes here, so the
pictures can be changed without an icon editor.

Usage: make_icons.py OUTPUT_DIR
Writes program.ico, focus_on.ico and focus_off.ico into OUTPUT_DIR.
"""

import math
import os
import struct
import sys

# The standard 16-colour palette (R, G, B).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, GREY, RED, BLUE, WHITE = 0, 4, 8, 9, 12, 15
CLEAR = None  # transparent pixel

# The arrow pointer in a unit square, tip at the top left.
ARROW = [
    (0.16, 0.06), (0.16, 0.78), (0.33, 0.62), (0.46, 0.92),
    (0.57, 0.87), (0.44, 0.58), (0.66, 0.58),
]


def inside_polygon(x, y, poly):
    """Even-odd rule for the point (x, y)."""
    hit = False
    j = len(poly) - 1
    for i, (xi, yi) in enumerate(poly):
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def raster(size, test):
    """Which pixels of a size x size grid have their centre inside a shape."""
    return [[test((px + 0.5) / size, (py + 0.5) / size) for px in range(size)]
            for py in range(size)]


def arrow_layer(size, shadow_offset):
    """Blue arrow with a dark outline over a grey shadow."""
    pixels = [[CLEAR] * size for _ in range(size)]
    d = shadow_offset / size
    body = raster(size, lambda x, y: inside_polygon(x, y, ARROW))
    shadow = raster(size, lambda x, y: inside_polygon(x - d, y - d, ARROW))
    for y in range(size):
        for x in range(size):
            if shadow[y][x]:
                pixels[y][x] = GREY
    for y in range(size):
        for x in range(size):
            if not body[y][x]:
                continue
            # At 16 pixels an outline would leave hardly any blue.
            edge = size >= 32 and any(
                not (0 <= x + dx < size and 0 <= y + dy < size and body[y + dy][x + dx])
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            pixels[y][x] = NAVY if edge else BLUE
    return pixels


def prohibition(pixels, size):
    """A red ring with a bar from its upper left to its lower right, on top."""
    cx = cy = 0.5
    outer, inner = (0.48, 0.35) if size >= 32 else (0.49, 0.36)
    half_bar = 0.075 if size >= 32 else 0.06
    for py in range(size):
        for px in range(size):
            x, y = (px + 0.5) / size, (py + 0.5) / size
            r = math.hypot(x - cx, y - cy)
            ring = inner <= r <= outer
            # Distance from the diagonal y = x through the centre.
            bar = r <= inner and abs((x - cx) - (y - cy)) / math.sqrt(2) <= half_bar
            if ring or bar:
                pixels[py][px] = RED


def focus_on(size):
    return arrow_layer(size, 2 if size >= 32 else 1)


def focus_off(size):
    pixels = focus_on(size)
    prohibition(pixels, size)
    return pixels


def bmp_image(pixels):
    """BITMAPINFOHEADER, palette, 4-bit XOR image and 1-bit AND mask."""
    size = len(pixels)
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(pixels):  # bottom-up
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, colour in enumerate(row):
            index = 0 if colour is CLEAR else colour
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if colour is CLEAR:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += line
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(xor) + bytes(mask)


def ico(images):
    """An .ico file holding the given square images, largest first."""
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for pixels in images:
        blob = bmp_image(pixels)
        size = len(pixels)
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 16, 0, 1, 4,
                           len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    return out + b''.join(blobs)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    pictures = {
        'program.ico': focus_on,
        'focus_on.ico': focus_on,
        'focus_off.ico': focus_off,
    }
    for name, draw in pictures.items():
        with open(os.path.join(outdir, name), 'wb') as f:
            f.write(ico([draw(32), draw(16)]))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
