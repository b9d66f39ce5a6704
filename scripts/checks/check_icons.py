#!/usr/bin/env python3
"""Checks the program's .ico files: every frame Windows picks between 100 %
and 400 % scaling is there once (the focus pictures up to the 64 px the
program loads for the window and the tray), in 32-bit colour with a real alpha channel
(256 px as PNG; any other frame as PNG, which Windows Vista and later read at
every size, or as BMP with its AND mask), the directory agrees
with the images, and the two tray pictures differ at 16 px.

Usage: check_icons.py ICON_DIR...   (each holding program.ico, focus_on.ico, focus_off.ico)
"""

import struct
import sys
import zlib

SIZES = {16, 20, 24, 32, 40, 48, 64, 256}
# The focus pictures are the window's and the tray's icon only (16 to 64 px).
SIZES_OF = {'program.ico': SIZES, 'focus_on.ico': SIZES - {256}, 'focus_off.ico': SIZES - {256}}
NAMES = ('program.ico', 'focus_on.ico', 'focus_off.ico')


class Bad(Exception):
    pass


def png_pixels(blob):
    """Width, height and RGBA rows of an 8-bit RGBA PNG (filters undone)."""
    if blob[:8] != b'\x89PNG\r\n\x1a\n':
        raise Bad('not a PNG')
    pos, idat, ihdr = 8, b'', None
    while pos < len(blob):
        length, kind = struct.unpack('>I4s', blob[pos:pos + 8])
        data = blob[pos + 8:pos + 8 + length]
        if zlib.crc32(kind + data) & 0xffffffff != struct.unpack('>I', blob[pos + 8 + length:pos + 12 + length])[0]:
            raise Bad(f'PNG chunk {kind!r} has a wrong CRC')
        if kind == b'IHDR':
            ihdr = struct.unpack('>IIBBBBB', data)
        elif kind == b'IDAT':
            idat += data
        pos += 12 + length
    if not ihdr:
        raise Bad('PNG without IHDR')
    w, h, depth, colour = ihdr[:4]
    if (depth, colour) != (8, 6):
        raise Bad(f'PNG is depth {depth} colour type {colour}, not 8-bit RGBA')
    raw = zlib.decompress(idat)
    stride = 4 * w
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            elif f != 0:
                raise Bad(f'PNG filter {f}')
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def bmp_alphas(blob, size):
    hsize, w, h, planes, bits = struct.unpack('<IiiHH', blob[:16])
    if hsize != 40 or w != size or h != 2 * size or planes != 1:
        raise Bad(f'BMP header {hsize} {w}x{h} planes {planes} for a {size} px frame')
    if bits != 32:
        raise Bad(f'{size} px frame has {bits} bits per pixel, not 32')
    xor = 4 * size * size
    mask = ((size + 31) // 32) * 4 * size
    if len(blob) != 40 + xor + mask:
        raise Bad(f'{size} px frame is {len(blob)} bytes, not {40 + xor + mask}')
    return blob[40 + 3:40 + xor:4]


def check_file(path, sizes):
    data = open(path, 'rb').read()
    reserved, kind, count = struct.unpack('<HHH', data[:6])
    if (reserved, kind) != (0, 1):
        raise Bad('not an icon file')
    seen, alphas = {}, {}
    for i in range(count):
        w, h, colours, _, planes, bits, length, offset = struct.unpack('<BBBBHHII', data[6 + 16 * i:22 + 16 * i])
        size = w or 256
        if w != h:
            raise Bad(f'frame {i} is {w}x{h}')
        if size in seen:
            raise Bad(f'two {size} px frames')
        if bits != 32 or colours != 0:
            raise Bad(f'{size} px frame: directory says {bits} bits, {colours} colours')
        if offset + length > len(data):
            raise Bad(f'{size} px frame runs past the end of the file')
        blob = data[offset:offset + length]
        if blob[:4] == b'\x89PNG':
            pw, ph, rows = png_pixels(blob)
            if (pw, ph) != (size, size):
                raise Bad(f'{size} px frame holds a {pw}x{ph} PNG')
            alpha = b''.join(row[3::4] for row in rows)
        else:
            if size == 256:
                raise Bad('256 px frame is not a PNG')
            alpha = bmp_alphas(blob, size)
        seen[size] = blob
        alphas[size] = alpha
    missing = sizes - set(seen)
    extra = set(seen) - sizes
    if missing or extra:
        raise Bad(f'frames missing {sorted(missing)}, unexpected {sorted(extra)}')
    for size, alpha in alphas.items():
        clear = sum(1 for a in alpha if a == 0)
        solid = sum(1 for a in alpha if a == 255)
        soft = len(alpha) - clear - solid
        # A picture, not a square: a solid body, clear or soft surroundings,
        # and smoothed edges from 32 px on.
        if clear + soft == 0 or solid < len(alpha) // 8 or (size >= 32 and soft == 0):
            raise Bad(f'{size} px frame alpha: {clear} clear, {solid} solid, {soft} in between')
    return seen


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    failed = 0
    for folder in argv[1:]:
        frames = {}
        for name in NAMES:
            path = f'{folder}/{name}'
            try:
                frames[name] = check_file(path, SIZES_OF[name])
                print(f'ok   {path}: {len(frames[name])} frames, 32-bit with alpha')
            except (Bad, OSError, struct.error, zlib.error) as e:
                print(f'FAIL {path}: {e}')
                failed += 1
        if 'focus_on.ico' in frames and 'focus_off.ico' in frames:
            if frames['focus_on.ico'][16] == frames['focus_off.ico'][16]:
                print(f'FAIL {folder}: the on and off pictures are the same at 16 px')
                failed += 1
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
