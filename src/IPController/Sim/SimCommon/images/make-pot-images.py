#!/usr/bin/env python3
# Paints the simulators' rotary pictures (the project's own drawings): the
# knob with its ring unlit and lit, and the pointer drawn over it, each
# 64 x 64 RGBA, written as PNG next to this script. Run it again after a
# change; it needs nothing beyond the standard library.
import math
import os
import struct
import zlib

SIZE = 64
HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


def coverage(distance, edge):
    # Anti-aliased step: 1 inside, 0 outside, linear over one pixel.
    return max(0.0, min(1.0, edge - distance + 0.5))


def paint(shade):
    pixels = []
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = math.hypot(x - centre, y - centre)
            row += shade(x - centre, y - centre, d)
        pixels.append(row)
    return pixels


def knob(ring):
    def shade(dx, dy, d):
        outer = coverage(d, 31)
        ring_part = outer - coverage(d, 26)
        body = coverage(d, 24)
        light = 0.5 + 0.5 * (-dy / 24 if d > 0 else 0)
        grey = int(40 + 45 * light * body)
        r = ring[0] * ring_part + grey * body
        g = ring[1] * ring_part + grey * body
        b = ring[2] * ring_part + grey * body
        alpha = max(ring_part, body)
        if alpha <= 0:
            return [0, 0, 0, 0]
        return [int(min(255, r / alpha)), int(min(255, g / alpha)), int(min(255, b / alpha)), int(255 * alpha)]
    return shade


def dial(dx, dy, d):
    # A pointer from near the centre to the knob's edge, straight up.
    along = -dy
    across = abs(dx)
    inside = coverage(across, 2.0) * coverage(abs(along - 14), 9.5)
    if inside <= 0:
        return [0, 0, 0, 0]
    return [245, 245, 245, int(255 * inside)]


png(os.path.join(HERE, "NR5PotOff.png"), paint(knob((70, 70, 70))))
png(os.path.join(HERE, "NR5PotOn.png"), paint(knob((247, 173, 52))))
png(os.path.join(HERE, "NR5PotDial.png"), paint(dial))
