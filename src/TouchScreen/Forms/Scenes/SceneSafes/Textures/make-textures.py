#!/usr/bin/env python3
# Draws the safes screens' state, header and label images (plain RGBA PNGs)
# into this folder. Run it again after changing a colour.
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    data += chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


def cell(fill, partial=False, size=50):
    edge = (20, 20, 24, 255)
    grey = (70, 72, 78, 255)

    def pixel(x, y):
        if x < 2 or y < 2 or x >= size - 2 or y >= size - 2:
            return edge
        if partial and x + y >= size:
            return grey
        return fill

    return pixel


STATES = {
    "GlobalSafe": (46, 184, 92, 255),
    "RecallFilter": (214, 52, 52, 255),
    "UpdateFilter": (52, 120, 224, 255),
    "RoleFilter": (232, 150, 30, 255),
}

for name, colour in STATES.items():
    write_png(name + "On.png", 50, 50, cell(colour))
    write_png(name + "Partial.png", 50, 50, cell(colour, partial=True))
write_png("Off.png", 50, 50, cell((70, 72, 78, 255)))


def empty(x, y):
    # Inside the part the tab's circle keeps of it.
    inner = 4 <= x < 46 and 4 <= y < 46
    ring = inner and (x < 12 or y < 12 or x >= 38 or y >= 38)
    return (150, 150, 150, 255) if ring else (0, 0, 0, 0)


write_png("Empty.png", 50, 50, empty)


def all_label(x, y):
    if x < 2 or y < 2 or x >= 68 or y >= 68:
        return (180, 186, 196, 255)
    return (36, 44, 60, 255)


write_png("AllLabel.png", 70, 70, all_label)


def sign(vertical):
    def pixel(x, y):
        bar = 10 <= x < 40 and 22 <= y < 28
        upright = vertical and 22 <= x < 28 and 10 <= y < 40
        return (255, 255, 255, 255) if bar or upright else (0, 0, 0, 0)

    return pixel


write_png("Expand plus.png", 50, 50, sign(True))
write_png("Expand minus.png", 50, 50, sign(False))


def header(fill, width, height):
    def pixel(x, y):
        if x < 1 or y < 1 or x >= width - 1 or y >= height - 1:
            return (14, 16, 20, 255)
        return fill

    return pixel


write_png("ColumnHeaderFolded.png", 50, 100, header((58, 70, 92, 255), 50, 100))
write_png("AltColumnHeaderFolded.png", 50, 100, header((72, 86, 110, 255), 50, 100))
write_png("RowHeaderFolded.png", 100, 50, header((58, 70, 92, 255), 100, 50))
write_png("AltRowHeaderFolded.png", 100, 50, header((72, 86, 110, 255), 100, 50))
for depth in range(5):
    shade = (40 + 14 * depth, 52 + 14 * depth, 76 + 12 * depth, 255)
    write_png("ColumnHeaderUnfolded%d.png" % depth, 50, 100, header(shade, 50, 100))
    if depth < 4:
        write_png("RowHeaderUnfolded%d.png" % depth, 100, 50, header(shade, 100, 50))


def grid_tile(x, y):
    # The grid's background behind its cells: four cell squares in two
    # shades with a thin line where cells meet. One repeat spans 2 x 2 cells.
    if x % 50 == 0 or y % 50 == 0:
        return (44, 48, 58, 255)
    if (x // 50 + y // 50) % 2 == 0:
        return (26, 28, 34, 255)
    return (32, 35, 42, 255)


write_png("Grid.png", 100, 100, grid_tile)
