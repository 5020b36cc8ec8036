#!/usr/bin/env python3
"""Writes the resource folders of the skinned styles (resources/Styles/<style>):
the two palette files and the standard icons, plain stand-in art of our own,
and the resource list src/style/StyleResources.qrc that compiles them in.
Colours follow from one base grey per style; every extended role gets a
colour derived from its name, so each folder has all roles. Rerun after
changing a design or adding an extended role, and commit the outputs."""
import os
import re
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# Style folder: (window grey, text grey, accent, icon stroke, icon fill)
STYLES = {
    "OrbelStyle": (232, 24, (52, 120, 200), "#303030", "#f4f4f4"),
    "DarkStyle": (58, 222, (70, 140, 220), "#e0e0e0", "#505050"),
    "MidStyle": (112, 240, (80, 150, 230), None, None),  # icons: DarkStyle's
    "ModernStyle": (244, 36, (38, 132, 180), "#2c2c2c", "#fafafa"),
    "ModernGray": (86, 228, (64, 160, 200), None, None),  # icons: DarkStyle's
}

# The modern styles' drop-down arrows: (fill of normal, checked, disabled).
ARROWS = {
    "ModernStyle": ("#505050", "#2684b4", "#b4b4b4"),
    "ModernGray": ("#d8d8d8", "#40a0c8", "#707070"),
}


def arrow_svg(colour):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" viewBox="0 0 10 6">\n'
            f'  <polygon points="0,0 10,0 5,6" fill="{colour}"/>\n</svg>\n')


def clamp(v):
    return max(0, min(255, int(v)))


def grey(v, alpha=None):
    v = clamp(v)
    return f"{v};{v};{v}" + (f";{alpha}" if alpha is not None else "")


def rgb(c):
    return ";".join(str(clamp(x)) for x in c)


def standard_palette(window, text, accent):
    dark = window < 128
    step = 16 if dark else -16
    disabled_text = (window + text) // 2
    roles = [
        ("WindowText", grey(text), grey(text), grey(disabled_text)),
        ("Button", grey(window + step), grey(window + step), grey(window)),
        ("Light", grey(window + 2 * step), grey(window + 2 * step), grey(window + 2 * step)),
        ("Midlight", grey(window + step), grey(window + step), grey(window + step)),
        ("Dark", grey(window - 2 * step), grey(window - 2 * step), grey(window - 2 * step)),
        ("Mid", grey(window - step), grey(window - step), grey(window - step)),
        ("Text", grey(text), grey(text), grey(disabled_text)),
        ("BrightText", grey(255), grey(255), grey(window)),
        ("ButtonText", grey(text), grey(text), grey(disabled_text)),
        ("Base", grey(window + 3 * step if dark else 255), grey(window + 3 * step if dark else 255), grey(window)),
        ("Window", grey(window), grey(window), grey(window)),
        ("Shadow", grey(window - 3 * step), grey(window - 3 * step), grey(window - 3 * step)),
        ("Highlight", rgb(accent), rgb(accent), grey(window - step)),
        ("HighlightedText", grey(255), grey(255), grey(255)),
        ("Link", rgb(accent), rgb(accent), rgb(accent)),
        ("LinkVisited", rgb(accent), rgb(accent), rgb(accent)),
        ("AlternateBase", grey(window + step), grey(window + step), grey(window + step)),
        ("ToolTipBase", "250;248;225", "250;248;225", "250;248;225"),
        ("ToolTipText", grey(20), grey(20), grey(80)),
    ]
    lines = [f'  <color name="{n}" active="{a}" inactive="{i}" disabled="{d}"/>' for n, a, i, d in roles]
    return document(lines)


def extended_roles():
    with open(os.path.join(ROOT, "src", "style", "ExtendedPalette.h")) as f:
        return re.findall(r"^\s*X\((\w+)\)", f.read(), re.M)


def extended_palette(window, text, accent):
    lines = []
    for name in extended_roles():
        h = zlib.crc32(name.encode())
        if re.search("Highlight|Focus|Selected|Active|Hover", name):
            colour = rgb(tuple(c + (h % 21) - 10 for c in accent))
        elif re.search("Text|Pen", name):
            colour = grey(text + (h % 17) - 8)
        else:
            colour = grey(window + (h % 41) - 20)
        lines.append(f'  <color name="{name}" active="{colour}"/>')
    return document(lines)


def document(lines):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE palette>\n<palette version="1.0">\n'
            + "\n".join(lines) + "\n</palette>\n")


# Standard icons: 24 x 24 drawings of simple shapes in one stroke and fill.
def icon_body(name, stroke, fill):
    circle = f'<circle cx="12" cy="12" r="10" fill="{fill}" stroke="{stroke}" stroke-width="2"/>'
    line = lambda x1, y1, x2, y2: (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
                                   f'stroke-width="2.5" stroke-linecap="round"/>')
    dot = lambda x, y: f'<circle cx="{x}" cy="{y}" r="1.6" fill="{stroke}"/>'
    poly = lambda pts: (f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="2" '
                        f'stroke-linejoin="round"/>')
    rect = lambda x, y, w, h: (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{stroke}" '
                               f'stroke-width="1.5"/>')
    folder = poly("2,6 9,6 11,8 22,8 22,20 2,20")
    return {
        "MessageBoxInformation": [circle, dot(12, 7), line(12, 11, 12, 17)],
        "MessageBoxWarning": [poly("12,2 22,21 2,21"), line(12, 8, 12, 14), dot(12, 18)],
        "MessageBoxCritical": [circle, line(8, 8, 16, 16), line(16, 8, 8, 16)],
        "MessageBoxQuestion": [circle, f'<path d="M9,9 A3,3 0 1 1 13,12 L12,14" fill="none" stroke="{stroke}" '
                                       f'stroke-width="2.5" stroke-linecap="round"/>', dot(12, 18)],
        "to_parent": [folder, line(12, 18, 12, 11), line(9, 13, 12, 10), line(15, 13, 12, 10)],
        "new_folder": [folder, line(12, 11, 12, 18), line(8.5, 14.5, 15.5, 14.5)],
        "view_detail": [rect(3, 4, 4, 4), rect(3, 10, 4, 4), rect(3, 16, 4, 4),
                        line(10, 6, 21, 6), line(10, 12, 21, 12), line(10, 18, 21, 18)],
        "view_thumb": [rect(3, 3, 8, 8), rect(13, 3, 8, 8), rect(3, 13, 8, 8), rect(13, 13, 8, 8)],
        "view_list": [line(4, 6, 20, 6), line(4, 12, 20, 12), line(4, 18, 20, 18)],
        "arrow_back": [poly("3,12 12,4 12,9 21,9 21,15 12,15 12,20")],
        "arrow_forward": [poly("21,12 12,4 12,9 3,9 3,15 12,15 12,20")],
    }[name]


ICONS = ["MessageBoxInformation", "MessageBoxWarning", "MessageBoxCritical", "MessageBoxQuestion", "to_parent",
         "new_folder", "view_detail", "view_thumb", "view_list", "arrow_back", "arrow_forward"]


# The legacy proxy style's slider pieces, 8 pixels high: (name, width, colour
# of each column as (r, g, b, a)).
OLD_SLIDER = [
    ("slider_blue_brush", [(56, 120, 196, 255)]),
    ("slider_grey_brush", [(168, 168, 168, 255)]),
    ("slider_left_brush", [(96, 96, 96, 255), (56, 120, 196, 255)]),
    ("slider_right_brush", [(168, 168, 168, 255), (96, 96, 96, 255)]),
    ("slider_brush", [(72, 72, 72, 255), (236, 236, 236, 255), (72, 72, 72, 255)]),
]


# Check-box and radio-button skins (13 x 13): the box colour tells the
# variant apart, the mark the check state, so every image differs.
SKIN_VARIANTS = {"": "#f0f0f0", "-hovered": "#d8e8f8", "-clicked": "#b0c8e8", "-disabled": "#c8c8c8"}


def indicator_svg(kind, check, variant, stroke):
    fill = SKIN_VARIANTS[variant]
    if kind == "checkbox":
        body = [f'<rect x="0.5" y="0.5" width="12" height="12" fill="{fill}" stroke="{stroke}"/>']
        if check == "checked":
            body.append(f'<polyline points="3,6.5 5.5,9 10,3.5" fill="none" stroke="{stroke}" stroke-width="2"/>')
        elif check == "partial":
            body.append(f'<rect x="3" y="5" width="7" height="3" fill="{stroke}"/>')
    else:
        body = [f'<circle cx="6.5" cy="6.5" r="6" fill="{fill}" stroke="{stroke}"/>']
        if check == "checked":
            body.append(f'<circle cx="6.5" cy="6.5" r="3" fill="{stroke}"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="13" height="13" viewBox="0 0 13 13">\n  '
            + "\n  ".join(body) + "\n</svg>\n")


def indexed_png(rows, palette):
    """A 4-bit indexed PNG; palette entry 0 is transparent."""
    import struct
    width = len(rows[0])
    raw = b""
    for row in rows:
        packed = bytearray()
        for i in range(0, width, 2):
            hi = row[i]
            lo = row[i + 1] if i + 1 < width else 0
            packed.append((hi << 4) | lo)
        raw += b"\0" + bytes(packed)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, len(rows), 4, 3, 0, 0, 0)
    plte = b"".join(bytes(c) for c in palette)
    trns = bytes([0] + [255] * (len(palette) - 1))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte) + chunk(b"tRNS", trns)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The tool-bar grip: two dots on the diagonal, entries 1-3 recoloured by the style.
TOOLBAR_HANDLE = [
    [1, 1, 0, 0, 0, 0],
    [1, 2, 3, 0, 0, 0],
    [0, 3, 3, 0, 0, 0],
    [0, 0, 0, 1, 1, 0],
    [0, 0, 0, 1, 2, 3],
    [0, 0, 0, 0, 3, 3],
]


# The splitter grip: one dot of the same pattern.
TOOLBAR_HANDLE_SIMPLE = [[1, 1, 0], [1, 2, 3], [0, 3, 3]]

# The size grip (12 x 12): one column colour per state.
SIZE_GRIPS = {"": (128, 128, 128, 255), "-hover": (64, 128, 200, 255), "-clicked": (32, 96, 168, 255),
              "-disabled": (192, 192, 192, 255)}


def png(columns, height):
    """An RGBA PNG whose every row holds the given column colours."""
    import struct
    row = b"\0" + b"".join(bytes(c) for c in columns)
    raw = row * height

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(columns), height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n  '
            + "\n  ".join(body) + "\n</svg>\n")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    out = os.path.join(ROOT, "resources", "Styles")
    files = []
    for style, (window, text, accent, stroke, fill) in STYLES.items():
        folder = os.path.join(out, style)
        write(os.path.join(folder, "Standard.palette"), standard_palette(window, text, accent))
        write(os.path.join(folder, "Extended.palette"), extended_palette(window, text, accent))
        files += [f"{style}/Standard.palette", f"{style}/Extended.palette"]
        for state, colour in zip(("normal", "checked", "disabled"), ARROWS.get(style, ())):
            name = f"components/arrow_down-{state}.svg"
            write(os.path.join(folder, name), arrow_svg(colour))
            files.append(f"{style}/{name}")
        if stroke is None:
            continue
        if style in ("OrbelStyle", "DarkStyle"):
            for kind, checks in (("checkbox", ("normal", "checked", "partial")), ("radiobutton", ("normal", "checked"))):
                for check in checks:
                    for variant in SKIN_VARIANTS:
                        name = f"skin/{kind}-{check}{variant}.svg"
                        write(os.path.join(folder, name), indicator_svg(kind, check, variant, stroke))
                        files.append(f"{style}/{name}")
        if style == "OrbelStyle":
            name = "skin/toolbar-handle.png"
            with open(os.path.join(folder, name), "wb") as f:
                f.write(indexed_png(TOOLBAR_HANDLE, [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255)]))
            files.append(f"{style}/{name}")
            name = "skin/toolbar-handle-simple.png"
            with open(os.path.join(folder, name), "wb") as f:
                f.write(indexed_png(TOOLBAR_HANDLE_SIMPLE,
                                    [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255)]))
            files.append(f"{style}/{name}")
            for state, colour in SIZE_GRIPS.items():
                name = f"skin/statusbar-resizeico{state}.png"
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(png([colour] * 12, 12))
                files.append(f"{style}/{name}")
        hover = "#3c7fd0"
        for icon in ICONS:
            write(os.path.join(folder, "std", icon + "-normal.svg"), svg(icon_body(icon, stroke, fill)))
            write(os.path.join(folder, "std", icon + "-normal-hovered.svg"), svg(icon_body(icon, hover, fill)))
            files += [f"{style}/std/{icon}-normal.svg", f"{style}/std/{icon}-normal-hovered.svg"]
    old_files = []
    for name, columns in OLD_SLIDER:
        path = os.path.join(ROOT, "resources", "OldStyle", "skin", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(columns, 8))
        old_files.append(f"skin/{name}.png")
    entries = "\n".join(f'    <file alias="{f}">../../resources/Styles/{f}</file>' for f in files)
    old_entries = "\n".join(f'    <file alias="{f}">../../resources/OldStyle/{f}</file>' for f in old_files)
    write(os.path.join(ROOT, "src", "style", "StyleResources.qrc"),
          '<!DOCTYPE RCC>\n<RCC version="1.0">\n'
          "  <!-- The styles' folders (written by tools/make-style-resources.py). -->\n"
          f'  <qresource prefix="/Styles">\n{entries}\n  </qresource>\n'
          f'  <qresource prefix="/OldStyle">\n{old_entries}\n  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
