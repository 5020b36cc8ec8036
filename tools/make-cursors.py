#!/usr/bin/env python3
"""Draws the cursor images of the image window (resources/cursors): each
design is a list of shapes written once as SVG and once rasterised to a
32 x 32 PNG (4 x 4 supersampling, white shapes with a black outline), so the
two forms show the same picture. Rerun after changing a design and commit
the outputs."""
import math
import os
import struct
import sys
import zlib

SIZE = 32
SS = 4  # supersamples per axis


# Shapes: ("circle", cx, cy, r), ("ring", cx, cy, r, width),
# ("line", x1, y1, x2, y2, width), ("rect", x, y, w, h, radius).
def sdf(shape, x, y):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r = shape
        return math.hypot(x - cx, y - cy) - r
    if kind == "ring":
        _, cx, cy, r, w = shape
        return abs(math.hypot(x - cx, y - cy) - r) - w / 2
    if kind == "line":
        _, x1, y1, x2, y2, w = shape
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - x1 - t * dx, y - y1 - t * dy) - w / 2
    if kind == "rect":
        _, rx, ry, w, h, rad = shape
        qx = abs(x - (rx + w / 2)) - (w / 2 - rad)
        qy = abs(y - (ry + h / 2)) - (h / 2 - rad)
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    raise ValueError(kind)


def svg_of(shape, fill, stroke, outline):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r = shape
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{outline}"/>'
    if kind == "ring":
        _, cx, cy, r, w = shape
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{fill}" stroke-width="{w}"/>'
    if kind == "line":
        _, x1, y1, x2, y2, w = shape
        return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{fill}" stroke-width="{w}" '
                f'stroke-linecap="round"/>')
    _, rx, ry, w, h, rad = shape
    return (f'<rect x="{rx}" y="{ry}" width="{w}" height="{h}" rx="{rad}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{outline}"/>')


def magnifier(extra):
    return [("ring", 13, 13, 8, 3.5), ("line", 19, 19, 28, 28, 4.5)] + extra


def plus(cx, cy):
    return [("line", cx - 4, cy, cx + 4, cy, 2), ("line", cx, cy - 4, cx, cy + 4, 2)]


def double_arrow(x1, y1, x2, y2):
    # A line with an arrowhead at each end (horizontal or vertical).
    if y1 == y2:
        return [("line", x1, y1, x2, y2, 2), ("line", x1, y1, x1 + 4, y1 - 4, 2), ("line", x1, y1, x1 + 4, y1 + 4, 2),
                ("line", x2, y2, x2 - 4, y2 - 4, 2), ("line", x2, y2, x2 - 4, y2 + 4, 2)]
    return [("line", x1, y1, x2, y2, 2), ("line", x1, y1, x1 - 4, y1 + 4, 2), ("line", x1, y1, x1 + 4, y1 + 4, 2),
            ("line", x2, y2, x2 - 4, y2 - 4, 2), ("line", x2, y2, x2 + 4, y2 - 4, 2)]


# A pointer with its tip at the top left (the hot spot of the moving cursors).
POINTER = [("line", 3, 1, 3, 17, 2), ("line", 3, 1, 14, 12, 2), ("line", 3, 17, 7, 13, 2), ("line", 7, 13, 14, 12, 2)]

DESIGNS = {
    "HandOpen": [("rect", 9, 14, 15, 14, 5), ("rect", 9, 5, 3.5, 14, 1.75), ("rect", 13, 3, 3.5, 14, 1.75),
                 ("rect", 17, 4, 3.5, 14, 1.75), ("rect", 21, 7, 3.5, 12, 1.75), ("line", 5, 15, 10, 21, 3.5)],
    "HandClose": [("rect", 9, 12, 15, 15, 5), ("rect", 9, 9, 3.5, 8, 1.75), ("rect", 13, 8, 3.5, 8, 1.75),
                  ("rect", 17, 8, 3.5, 8, 1.75), ("rect", 21, 9, 3.5, 8, 1.75)],
    "ZoomIn": magnifier([("line", 9, 13, 17, 13, 2), ("line", 13, 9, 13, 17, 2)]),
    "ZoomOut": magnifier([("line", 9, 13, 17, 13, 2)]),
    "ZoomNone": magnifier([]),
    "EyeDrop_32x32": [("line", 4, 28, 19, 13, 3), ("circle", 23, 9, 5), ("line", 16, 10, 22, 16, 3)],
    "move_pivot_cursor": [("ring", 16, 16, 6, 2.5), ("line", 16, 2, 16, 30, 2), ("line", 2, 16, 30, 16, 2),
                          ("line", 16, 2, 13, 6, 2), ("line", 16, 2, 19, 6, 2), ("line", 16, 30, 13, 26, 2),
                          ("line", 16, 30, 19, 26, 2), ("line", 2, 16, 6, 13, 2), ("line", 2, 16, 6, 19, 2),
                          ("line", 30, 16, 26, 13, 2), ("line", 30, 16, 26, 19, 2)],
    # The splitters' and the transform tools' cursors (compiled in with the styles).
    "split_hor_cursor": [("line", 13, 6, 13, 26, 2), ("line", 19, 6, 19, 26, 2), ("line", 3, 16, 29, 16, 2),
                         ("line", 3, 16, 7, 12, 2), ("line", 3, 16, 7, 20, 2), ("line", 29, 16, 25, 12, 2),
                         ("line", 29, 16, 25, 20, 2)],
    "split_ver_cursor": [("line", 6, 13, 26, 13, 2), ("line", 6, 19, 26, 19, 2), ("line", 16, 3, 16, 29, 2),
                         ("line", 16, 3, 12, 7, 2), ("line", 16, 3, 20, 7, 2), ("line", 16, 29, 12, 25, 2),
                         ("line", 16, 29, 20, 25, 2)],
    "copy_cursor": [("rect", 4, 4, 14, 16, 2), ("rect", 12, 12, 14, 16, 2), ("line", 19, 16, 19, 24, 2),
                    ("line", 15, 20, 23, 20, 2)],
    "rotate_cursor": [("ring", 16, 16, 9, 2.5), ("line", 25, 16, 21, 11, 2.5), ("line", 25, 16, 29, 11, 2.5),
                      ("circle", 16, 16, 1.5)],
    # The guide tool's cursors: a plus marks the copying forms.
    "split_hor_copy_cursor": [("line", 13, 6, 13, 26, 2), ("line", 19, 6, 19, 26, 2)] + double_arrow(3, 16, 29, 16)
    + plus(26, 26),
    "split_ver_copy_cursor": [("line", 6, 13, 26, 13, 2), ("line", 6, 19, 26, 19, 2)] + double_arrow(16, 3, 16, 29)
    + plus(26, 26),
    "move_cursor": POINTER + double_arrow(16, 23, 30, 23) + double_arrow(23, 16, 23, 30),
    "size_hor_cursor": double_arrow(3, 16, 29, 16),
    "size_hor_copy_cursor": double_arrow(3, 16, 29, 16) + plus(26, 26),
    "size_ver_cursor": double_arrow(16, 3, 16, 29),
    "size_ver_copy_cursor": double_arrow(16, 3, 16, 29) + plus(26, 26),
    "copy_rotate_cursor": [("ring", 16, 16, 9, 2.5), ("line", 25, 16, 21, 11, 2.5), ("line", 25, 16, 29, 11, 2.5),
                           ("circle", 16, 16, 1.5)] + plus(27, 27),
}

OUTLINE = 1.5


def render(shapes):
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            white = black = 0.0
            for sy in range(SS):
                for sx in range(SS):
                    x = px + (sx + 0.5) / SS
                    y = py + (sy + 0.5) / SS
                    d = min(sdf(s, x, y) for s in shapes)
                    if d <= 0:
                        white += 1
                    elif d <= OUTLINE:
                        black += 1
            n = SS * SS
            a = (white + black) / n
            v = white / (white + black) if white + black else 0.0
            row += bytes((round(v * 255),) * 3 + (round(a * 255),))
        rows.append(bytes(row))
    return rows


def png(rows):
    raw = b"".join(b"\0" + r for r in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg(shapes):
    # Outlines first (black, wider), then the white shapes over them.
    body = []
    for s in shapes:
        if s[0] in ("ring", "line"):
            w = s[-1] + 2 * OUTLINE
            body.append(svg_of(s[:-1] + (w,), "black", "none", 0))
        else:
            body.append(svg_of(s, "black", "black", 2 * OUTLINE))
    body += [svg_of(s, "white", "none", 0) for s in shapes]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n  '
            + "\n  ".join(body) + "\n</svg>\n")


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, shapes in DESIGNS.items():
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(png(render(shapes)))
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(svg(shapes))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "cursors"))
