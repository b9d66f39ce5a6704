#!/usr/bin/env python3
"""Draws the program's three icons and writes them as .ico files.

One drawing (an arrow pointer, its shadow, and for "off" a prohibition sign)
is rendered at every size Windows asks for between 100 % and 400 % scaling:
16, 20, 24, 32, 40, 48, 64 and 256 pixels, in 32-bit colour with alpha.
Windows Vista and later read a PNG frame at any size, and the program runs
on 7 and later, so every frame is PNG (a 64 px BMP is 17 KB, its PNG 2 KB;
the 16 to 24 px ones the tray shows at 100 to 150 % were 11 KB of the exe as
BMP, and the icon the tray shows is the one the program decoded itself). Shapes are filled by exact span coverage on sub-rows, so edges are
smooth; at the small sizes the corners snap to whole pixels, so the straight
edges stay crisp at 16 px. Only the standard library is used.

Usage: make_icons.py OUTPUT_DIR
Writes program.ico, focus_on.ico and focus_off.ico into OUTPUT_DIR.
"""

import math
import os
import struct
import sys
import zlib

SIZES = (256, 64, 48, 40, 32, 24, 20, 16)
# The two focus pictures are only ever the window's and the tray's icon, for
# which the program loads 16 to 64 px; Explorer's large views show the
# program icon. Their 256 px frames were 13 KB of the exe.
FOCUS_SIZES = SIZES[1:]
PNG_FROM = 16  # the smallest frame stored as PNG

# The arrow pointer in a unit square, tip at the top left.
ARROW = [
    (0.19, 0.06), (0.19, 0.80), (0.35, 0.65), (0.47, 0.94),
    (0.64, 0.86), (0.52, 0.59), (0.74, 0.59),
]
BODY = (30, 111, 217)      # the arrow
OUTLINE = (10, 38, 92)     # its edge; the bright body carries it on a dark taskbar
SHADOW = (0, 0, 0)
RED = (214, 30, 30)        # the prohibition sign
TILE_TOP, TILE_BOTTOM = (250, 252, 255), (198, 214, 236)  # program icon only
TILE_EDGE = (96, 118, 150)


def sub_rows(size):
    """Sub-rows per pixel: more where a pixel is a larger share of the picture."""
    return 4 if size > 64 else 8


# A shape is a function from a y (in pixels) to a sorted list of disjoint
# (x0, x1) spans in pixels.

def polygon(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def spans(y):
        xs = sorted((x0 + (y - y0) * (x1 - x0) / (y1 - y0))
                    for (x0, y0), (x1, y1) in edges if (y0 > y) != (y1 > y))
        return [(xs[i], xs[i + 1]) for i in range(0, len(xs) - 1, 2)]
    return spans


def disc(cx, cy, r):
    def spans(y):
        d = r * r - (y - cy) ** 2
        if d <= 0:
            return []
        h = math.sqrt(d)
        return [(cx - h, cx + h)]
    return spans


def union(*shapes):
    def spans(y):
        out = []
        for a, b in sorted(s for shape in shapes for s in shape(y)):
            if out and a <= out[-1][1]:
                out[-1] = (out[-1][0], max(out[-1][1], b))
            else:
                out.append((a, b))
        return out
    return spans


def minus(shape, hole):
    def spans(y):
        out = []
        holes = hole(y)
        for a, b in shape(y):
            for h0, h1 in holes:
                if h1 <= a or h0 >= b:
                    continue
                if h0 > a:
                    out.append((a, h0))
                a = max(a, h1)
            if a < b:
                out.append((a, b))
        return out
    return spans


def coverage(size, shape):
    """The share of each pixel that the shape covers, row by row."""
    n = sub_rows(size)
    cov = [[0.0] * size for _ in range(size)]
    for py in range(size):
        row = cov[py]
        for k in range(n):
            for a, b in shape(py + (k + 0.5) / n):
                a, b = max(a, 0.0), min(b, float(size))
                if a >= b:
                    continue
                ia, ib = int(a), min(int(b), size - 1)
                if ia == ib:
                    row[ia] += (b - a) / n
                    continue
                row[ia] += (ia + 1 - a) / n
                for x in range(ia + 1, ib):
                    row[x] += 1.0 / n
                row[ib] += (b - ib) / n
    return cov


def inset(points, d):
    """The polygon with every edge moved d inwards."""
    ring = list(zip(points, points[1:] + points[:1]))
    # Which side is inside follows from the winding (y grows downwards).
    side = 1 if sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in ring) > 0 else -1
    lines = []
    for (x0, y0), (x1, y1) in ring:
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -side * (y1 - y0) / length, side * (x1 - x0) / length
        lines.append(((x0 + nx * d, y0 + ny * d), (x1 - x0, y1 - y0)))
    out = []
    for i in range(len(lines)):
        (p, r), (q, s) = lines[i - 1], lines[i]
        cross = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / cross
        out.append((p[0] + t * r[0], p[1] + t * r[1]))
    return out


def arrow_points(size):
    pts = [(x * size, y * size) for x, y in ARROW]
    if size <= 48:
        # Whole-pixel corners keep the upright and level edges sharp.
        pts = [(round(x), round(y)) for x, y in pts]
    return pts


def stroke(size):
    """Outline width in pixels: one pixel up to 32, then growing with the size."""
    return 1.0 if size <= 32 else size / 32


def layers(size, picture):
    """(colour, opacity, shape) from the bottom up."""
    out = []
    if picture == 'program':
        corner = size * 0.18
        edge = max(1.0, size / 32)
        out.append(('tile-edge', 1.0, rounded_square(0, size, corner)))
        out.append(('tile', 1.0, rounded_square(edge, size - edge, corner - edge)))
    pts = arrow_points(size)
    shift = max(1.0, round(size / 20)) if size <= 48 else size / 20
    shadow = [(x + shift, y + shift) for x, y in pts]
    out.append((SHADOW, 0.38, polygon(shadow)))
    out.append((OUTLINE, 1.0, polygon(pts)))
    out.append((BODY, 1.0, polygon(inset(pts, stroke(size)))))
    if picture == 'off':
        c = size / 2
        outer, ring = size * 0.49, max(2.0, size * 0.12)
        inner = outer - ring
        half_bar = ring / 2
        mid = (inner + outer) / 2
        u = 1 / math.sqrt(2)
        # The bar runs from upper left to lower right, its ends hidden in the ring.
        bar = [(c + (-mid * u) + half_bar * u, c + (-mid * u) - half_bar * u),
               (c + mid * u + half_bar * u, c + mid * u - half_bar * u),
               (c + mid * u - half_bar * u, c + mid * u + half_bar * u),
               (c + (-mid * u) - half_bar * u, c + (-mid * u) + half_bar * u)]
        sign = union(minus(disc(c, c, outer), disc(c, c, inner)), polygon(bar))
        out.append((RED, 1.0, sign))
    return out


def rounded_square(lo, hi, r):
    corners = union(disc(lo + r, lo + r, r), disc(hi - r, lo + r, r),
                    disc(lo + r, hi - r, r), disc(hi - r, hi - r, r))
    cross = union(polygon([(lo + r, lo), (hi - r, lo), (hi - r, hi), (lo + r, hi)]),
                  polygon([(lo, lo + r), (hi, lo + r), (hi, hi - r), (lo, hi - r)]))
    return union(corners, cross)


def render(size, picture):
    """Rows of (r, g, b, a) bytes, top row first, straight (not premultiplied) alpha."""
    acc = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for colour, opacity, shape in layers(size, picture):
        cov = coverage(size, shape)
        for y in range(size):
            for x in range(size):
                a = min(cov[y][x], 1.0) * opacity
                if a <= 0:
                    continue
                rgb = colour
                if colour == 'tile':
                    t = y / max(size - 1, 1)
                    rgb = tuple(p + (q - p) * t for p, q in zip(TILE_TOP, TILE_BOTTOM))
                elif colour == 'tile-edge':
                    rgb = TILE_EDGE
                r, g, b, da = acc[y][x]  # premultiplied
                acc[y][x] = (rgb[0] * a + r * (1 - a), rgb[1] * a + g * (1 - a),
                             rgb[2] * a + b * (1 - a), a + da * (1 - a))
    rows = []
    for line in acc:
        row = bytearray()
        for r, g, b, a in line:
            if a <= 0:
                row += b'\0\0\0\0'
                continue
            row += bytes((min(255, round(r / a)), min(255, round(g / a)),
                          min(255, round(b / a)), min(255, round(a * 255))))
        rows.append(bytes(row))
    return rows


def bmp_image(rows):
    """BITMAPINFOHEADER, 32-bit BGRA image bottom-up, and the 1-bit AND mask
    (set where a pixel is fully clear, for whatever still reads the mask)."""
    size = len(rows)
    and_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(and_stride)
        for x in range(size):
            r, g, b, a = row[4 * x:4 * x + 4]
            xor += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def png_image(rows):
    size = len(rows)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    raw = b''.join(b'\0' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def ico(picture, sizes):
    """An .ico file with these frames, largest first."""
    blobs = []
    for size in sizes:
        rows = render(size, picture)
        blobs.append((size, png_image(rows) if size >= PNG_FROM else bmp_image(rows)))
    out = struct.pack('<HHH', 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for size, blob in blobs:
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return out + b''.join(blob for _, blob in blobs)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    for name, picture, sizes in (('program.ico', 'program', SIZES), ('focus_on.ico', 'on', FOCUS_SIZES),
                                 ('focus_off.ico', 'off', FOCUS_SIZES)):
        with open(os.path.join(outdir, name), 'wb') as f:
            f.write(ico(picture, sizes))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
