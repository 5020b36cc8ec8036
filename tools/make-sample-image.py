#!/usr/bin/env python3
"""Writes resources/samples/sample.png, the image ./run.sh runs the filter on:
a 320 x 200 8-bit RGBA picture of colour ramps, a soft disc and a
transparent border, drawn here so that it comes from nowhere else."""
import math
import os
import struct
import zlib

W, H = 320, 200


def pixel(x, y):
    r = int(255 * x / (W - 1))
    g = int(255 * y / (H - 1))
    d = math.hypot(x - W * 0.62, y - H * 0.45) / 60.0
    b = int(255 * max(0.0, 1.0 - d * d))
    edge = min(x, y, W - 1 - x, H - 1 - y)
    a = 255 if edge >= 12 else int(255 * edge / 12)
    return bytes((r, g, b, a))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = b"".join(b"\x00" + b"".join(pixel(x, y) for x in range(W)) for y in range(H))
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9))
           + chunk(b"IEND", b""))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "samples", "sample.png")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
