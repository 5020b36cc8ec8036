#!/usr/bin/env python3
"""Writes resources/profile/cmyk.icc, the CMYK printer profile compiled into
the colour engine.

The press is a simple model of our own: four inks that filter three broad
bands independently (each band's reflectance is the product over the inks of
1 - a + a x 10^-density, a being the printed dot area after dot gain), a small
surface reflection that keeps the darkest black above L* 0, and the bands
turned into XYZ with a D50-adapted primaries matrix. The forward tables
(A2B0..A2B2, lut16Type) sample the model; the inverse tables (B2A0..B2A2,
lut8Type) solve it for every Lab node with a gray-component replacement and a
300 % total ink limit; "gamt" (lut8Type) marks the Lab nodes the press cannot
reach. ICC version 2, printer class, Lab connection space.

Only the standard library is used, so the output can be rebuilt anywhere:
    python3 tools/make-cmyk-profile.py [output]
"""
import math
import multiprocessing
import os
import struct
import sys

# --- the press model ------------------------------------------------------

# Optical densities of the solid inks in the red, green and blue bands.
DENSITY = (
    (1.70, 0.42, 0.12),  # cyan
    (0.08, 1.55, 0.50),  # magenta
    (0.02, 0.08, 1.35),  # yellow
    (1.55, 1.52, 1.45),  # black
)
DOT_GAIN = (0.17, 0.17, 0.17, 0.19)  # added dot area at a 50 % tint
SURFACE = 0.012                      # light reflected before it meets any ink
INK_LIMIT = 3.0                      # total area coverage, 300 %

# Band reflectance to XYZ under D50 (columns: red, green, blue band).
BAND_TO_XYZ = (
    (0.4360747, 0.3850649, 0.1430804),
    (0.2225045, 0.7168786, 0.0606169),
    (0.0139322, 0.0971045, 0.7141733),
)
D50 = (0.9642, 1.0, 0.8249)
# The paper as measured (absolute), for the media white point tag.
PAPER_LAB = (94.0, 0.5, -2.5)

SOLID_T = [[10.0 ** -d for d in ink] for ink in DENSITY]
PAPER_XYZ_REL = tuple(sum(row) for row in BAND_TO_XYZ)


def dot_area(tint, gain):
    # A gain that adds `gain` at 50 % and vanishes at 0 and 100 %.
    return tint + gain * 4.0 * tint * (1.0 - tint)


def f_lab(t):
    return t ** (1.0 / 3.0) if t > (6.0 / 29.0) ** 3 else t / (3.0 * (6.0 / 29.0) ** 2) + 4.0 / 29.0


def xyz_to_lab(xyz, white):
    fx, fy, fz = (f_lab(v / w) for v, w in zip(xyz, white))
    return (116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz))


def lab_to_xyz(lab, white):
    L, a, b = lab
    fy = (L + 16.0) / 116.0
    fx = fy + a / 500.0
    fz = fy - b / 200.0

    def inv(f):
        return f ** 3 if f > 6.0 / 29.0 else 3.0 * (6.0 / 29.0) ** 2 * (f - 4.0 / 29.0)

    return tuple(w * inv(f) for w, f in zip(white, (fx, fy, fz)))


def press_lab(cmyk):
    """Lab of a CMYK tint (0..1 each) relative to the paper (paper = L* 100)."""
    bands = [1.0, 1.0, 1.0]
    for ink, tint in enumerate(cmyk):
        if tint <= 0.0:
            continue
        a = dot_area(min(tint, 1.0), DOT_GAIN[ink])
        t = SOLID_T[ink]
        for b in range(3):
            bands[b] *= 1.0 - a + a * t[b]
    refl = [SURFACE + (1.0 - SURFACE) * v for v in bands]
    xyz = [sum(m * r for m, r in zip(row, refl)) for row in BAND_TO_XYZ]
    # Relative colorimetry: scale so that the paper lands exactly on D50.
    xyz = [v * d / p for v, d, p in zip(xyz, D50, PAPER_XYZ_REL)]
    return xyz_to_lab(xyz, D50)


# --- the inverse: Lab to CMYK ---------------------------------------------

def delta_e(l1, l2):
    return math.sqrt(sum((a - b) ** 2 for a, b in zip(l1, l2)))


def clamp_cmy(cmy, k):
    cmy = [min(max(v, 0.0), 1.0) for v in cmy]
    total = sum(cmy) + k
    if total > INK_LIMIT:
        # Take the excess off the colour inks in proportion.
        s = sum(cmy)
        scale = max(INK_LIMIT - k, 0.0) / s if s > 0 else 0.0
        cmy = [v * scale for v in cmy]
    return cmy


def solve3(A, r):
    """Solves the 3 x 3 system A x = r by Cramer's rule; None when singular."""
    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    d = det(A)
    if abs(d) < 1e-12:
        return None
    out = []
    for c in range(3):
        m = [list(row) for row in A]
        for i in range(3):
            m[i][c] = r[i]
        out.append(det(m) / d)
    return out


def fit_cmy(target, k, start, iterations=12):
    """Damped Gauss-Newton for the C, M, Y that reach `target` with black k,
    kept inside the bounds and the ink limit: the nearest printable colour
    when the target lies outside the gamut."""
    cmy = clamp_cmy(start, k)
    lab = press_lab(cmy + [k])
    err = delta_e(lab, target)
    damping = 1e-3
    h = 1e-4
    for _ in range(iterations):
        if err < 0.02:
            break
        J = []
        for i in range(3):
            p = list(cmy)
            p[i] = p[i] + h if p[i] + h <= 1.0 else p[i] - h
            step = p[i] - cmy[i]
            lp = press_lab(p + [k])
            J.append([(lp[j] - lab[j]) / step for j in range(3)])
        # Normal equations (J^T J + damping I) d = J^T (target - lab); J[i] is column i.
        res = [t - v for t, v in zip(target, lab)]
        A = [[sum(J[i][j] * J[c][j] for j in range(3)) + (damping if i == c else 0.0)
              for c in range(3)] for i in range(3)]
        g = [sum(J[i][j] * res[j] for j in range(3)) for i in range(3)]
        d = solve3(A, g)
        if d is None:
            break
        trial = clamp_cmy([v + s for v, s in zip(cmy, d)], k)
        tlab = press_lab(trial + [k])
        terr = delta_e(tlab, target)
        if terr < err:
            cmy, lab, err = trial, tlab, terr
            damping = max(damping * 0.3, 1e-6)
        else:
            damping *= 10.0
            if damping > 1e4:
                break
    return cmy, err


def black_generation(gray):
    """Medium gray-component replacement: black starts at a 20 % gray
    component and takes over most of it towards the shadows."""
    if gray <= 0.2:
        return 0.0
    return min(1.0, ((gray - 0.2) / 0.8) ** 1.15 * 0.92)


def lab_to_cmyk(target):
    cmy0, err0 = fit_cmy(target, 0.0, [0.3, 0.3, 0.3])
    k = black_generation(min(cmy0))
    cmy, err = fit_cmy(target, k, cmy0)
    if err > 0.5:
        # Darker than the colour inks can reach with this black: more black,
        # the first black level that does not improve the match ends the search.
        best = (err, k, cmy)
        for step in range(1, 9):
            kk = k + (1.0 - k) * step / 8.0
            c2, e2 = fit_cmy(target, kk, best[2])
            if e2 < best[0] - 0.05:
                best = (e2, kk, c2)
            else:
                break
        err, k, cmy = best
    return cmy + [k], err


# --- table sampling ---------------------------------------------------------

A2B_GRID = 11
B2A_GRID = 33
GAMT_GRID = 33


def lab_node(i, j, k, n):
    """The Lab of node (i, j, k) of an 8-bit Lab grid of n points per axis:
    L* 0..100 and a*, b* -128..127 over the byte range."""
    v = [x * 255.0 / (n - 1) for x in (i, j, k)]
    return (v[0] * 100.0 / 255.0, v[1] - 128.0, v[2] - 128.0)


def inverse_row(args):
    i, n = args
    out = []
    for j in range(n):
        for k in range(n):
            cmyk, err = lab_to_cmyk(lab_node(i, j, k, n))
            out.append((cmyk, err))
    return out


def encode_lab16_v2(lab):
    L, a, b = lab
    vals = (L * 652.8, (a + 128.0) * 256.0, (b + 128.0) * 256.0)
    return [min(max(int(round(v)), 0), 65535) for v in vals]


def byte(v):
    return min(max(int(round(v)), 0), 255)


# --- ICC writing ------------------------------------------------------------

def s15f16(v):
    return struct.pack(">i", int(round(v * 65536.0)))


def pad4(b):
    return b + b"\0" * (-len(b) % 4)


def text_type(text):
    return b"text" + b"\0" * 4 + text.encode("ascii") + b"\0"


def desc_type(text):
    ascii_ = text.encode("ascii") + b"\0"
    return (b"desc" + b"\0" * 4 + struct.pack(">I", len(ascii_)) + ascii_
            + struct.pack(">II", 0, 0)          # no Unicode description
            + struct.pack(">HB", 0, 0) + b"\0" * 67)  # no ScriptCode description


def xyz_type(xyz):
    return b"XYZ " + b"\0" * 4 + b"".join(s15f16(v) for v in xyz)


IDENTITY_MATRIX = b"".join(s15f16(1.0 if r == c else 0.0) for r in range(3) for c in range(3))


def lut16_type(inputs, outputs, grid, grid_values):
    entries = 256
    ramp = b"".join(struct.pack(">H", i * 257) for i in range(entries))
    return (b"mft2" + b"\0" * 4 + struct.pack(">BBBB", inputs, outputs, grid, 0) + IDENTITY_MATRIX
            + struct.pack(">HH", entries, entries) + ramp * inputs
            + b"".join(struct.pack(">H", v) for v in grid_values) + ramp * outputs)


def lut8_type(inputs, outputs, grid, grid_values):
    ramp = bytes(range(256))
    return (b"mft1" + b"\0" * 4 + struct.pack(">BBBB", inputs, outputs, grid, 0) + IDENTITY_MATRIX
            + ramp * inputs + bytes(grid_values) + ramp * outputs)


def build_profile(tags):
    """tags: list of (signature, data). Equal data blocks are stored once."""
    count = len(tags)
    offset = 128 + 4 + 12 * count
    directory = b""
    body = b""
    placed = {}
    for sig, data in tags:
        if data not in placed:
            placed[data] = offset + len(body)
            body += pad4(data)
        directory += sig.encode("ascii") + struct.pack(">II", placed[data], len(data))
    size = offset + len(body)
    header = (struct.pack(">I", size) + b"\0" * 4        # size, no preferred CMM
              + struct.pack(">I", 0x02100000)             # version 2.1
              + b"prtrCMYKLab "
              + struct.pack(">6H", 2026, 1, 1, 0, 0, 0)   # fixed date: reproducible output
              + b"acsp" + b"\0" * 4                       # no primary platform
              + struct.pack(">I", 0)                      # flags
              + b"ORBL" + b"\0" * 4                       # manufacturer, model
              + b"\0" * 8                                 # attributes: reflective, glossy
              + struct.pack(">I", 0)                      # perceptual
              + s15f16(0.9642) + s15f16(1.0) + s15f16(0.8249)
              + b"ORBL" + b"\0" * 16 + b"\0" * 28)
    assert len(header) == 128
    return header + struct.pack(">I", count) + directory + body


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "profile", "cmyk.icc")

    # Forward: CMYK grid nodes to 16-bit Lab.
    n = A2B_GRID
    a2b = []
    for c in range(n):
        for m in range(n):
            for y in range(n):
                for k in range(n):
                    a2b += encode_lab16_v2(press_lab([c / (n - 1), m / (n - 1), y / (n - 1), k / (n - 1)]))

    # Inverse and gamut: Lab grid nodes to CMYK, one L* plane per task.
    n = B2A_GRID
    assert GAMT_GRID == B2A_GRID
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        rows = pool.map(inverse_row, [(i, n) for i in range(n)])
    b2a, gamt = [], []
    for row in rows:
        for cmyk, err in row:
            b2a += [byte(v * 255.0) for v in cmyk]
            # 0 inside the gamut, else the distance to the nearest printable
            # colour (4 steps per unit of delta E).
            gamt.append(0 if err <= 1.0 else max(1, byte(err * 4.0)))

    a2b_tag = lut16_type(4, 3, A2B_GRID, a2b)
    b2a_tag = lut8_type(3, 4, B2A_GRID, b2a)
    gamt_tag = lut8_type(3, 1, GAMT_GRID, gamt)
    paper = lab_to_xyz(PAPER_LAB, D50)
    profile = build_profile([
        ("desc", desc_type("Halvane CMYK (coated offset model)")),
        ("cprt", text_type("Copyright ORBEL. Generated by make-cmyk-profile.py from a simple press model.")),
        ("wtpt", xyz_type(paper)),
        ("A2B0", a2b_tag), ("A2B1", a2b_tag), ("A2B2", a2b_tag),
        ("B2A0", b2a_tag), ("B2A1", b2a_tag), ("B2A2", b2a_tag),
        ("gamt", gamt_tag),
    ])
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(profile)
    print("%s: %d bytes" % (out, len(profile)))


if __name__ == "__main__":
    main()
