#!/usr/bin/env python3
"""Writes the resource folders of the skinned styles (resources/Styles/<style>):
the two palette files, the skin images and the line icons of the interface
(designs in tools/style_icons.py), with the resource list
src/style/StyleResources.qrc that compiles them in; and the light-effect
filter's pictures (resources/halvane, src/filters/halvane/window/FilterImages.qrc).
ModernGray's colours are the design table below; the other styles map its
greys onto their own ramp, so every folder has every role. Rerun after
changing a design or adding an extended role, and commit the outputs."""
import os
import re
import shutil
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import style_icons  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# Style folder: the icon theme drawn into it and the stroke of its check
# boxes. The other styles find their icons through the folder fallback:
# ModernGray and MidStyle in DarkStyle's, ModernStyle in OrbelStyle's.
STYLES = {
    "OrbelStyle": ("light", "#303030"),
    "DarkStyle": ("dark", "#e0e0e0"),
    "MidStyle": (None, None),
    "ModernStyle": (None, None),
    "ModernGray": (None, None),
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


# The default style's colours, role by role: (name, active, inactive,
# disabled) and (name, (r, g, b, a)). Every other style's palettes follow from
# these, so the styles stay one family. Texts read at a contrast of 4.5:1 or
# more on what they are drawn on, in every state, in both themes; a disabled
# text at 3:1 or more, and at least 1.8:1 from the same text enabled so that
# a disabled panel looks disabled. On the field grey (96) no grey does both,
# so a disabled field is the window grey, and a disabled chosen tab's text is
# dimmed too. A selection stands 3:1 or more from the rows beside it, on the
# field grey and the window grey alike, which on these greys only a light
# one does: a light blue with dark text.
MODERN_GRAY_STANDARD = [
    ("WindowText", (220, 220, 220), (220, 220, 220), (160, 160, 160)),
    ("Button", (74, 74, 74), (74, 74, 74), (66, 66, 66)),
    ("Light", (96, 96, 96), (96, 96, 96), (96, 96, 96)),
    ("Midlight", (96, 96, 96), (96, 96, 96), (80, 80, 80)),
    ("Dark", (41, 41, 41), (41, 41, 41), (41, 41, 41)),
    ("Mid", (52, 52, 52), (52, 52, 52), (52, 52, 52)),
    ("Text", (220, 220, 220), (220, 220, 220), (160, 160, 160)),
    ("BrightText", (255, 255, 255), (255, 255, 255), (52, 52, 52)),
    ("ButtonText", (220, 220, 220), (220, 220, 220), (160, 160, 160)),
    ("Base", (96, 96, 96), (96, 96, 96), (74, 74, 74)),
    ("Window", (74, 74, 74), (74, 74, 74), (74, 74, 74)),
    ("Shadow", (102, 102, 102), (102, 102, 102), (102, 102, 102)),
    ("Highlight", (150, 190, 235), (150, 190, 235), (52, 52, 52)),
    ("HighlightedText", (20, 20, 20), (20, 20, 20), (185, 185, 185)),
    ("Link", (100, 144, 177), (100, 144, 177), (100, 144, 177)),
    ("LinkVisited", (100, 144, 177), (100, 144, 177), (100, 144, 177)),
    ("AlternateBase", (52, 52, 52), (90, 90, 90), (90, 90, 90)),
    ("ToolTipBase", (255, 255, 220), (255, 255, 220), (255, 255, 220)),
    ("ToolTipText", (24, 24, 24), (24, 24, 24), (53, 53, 53)),
]

MODERN_GRAY_EXTENDED = [
    ("ToolButtonHighlight", (52, 52, 52, 255)),
    ("MenuItemHighlight", (52, 52, 52, 255)),
    ("Button1", (141, 141, 141, 255)),
    ("Button2", (171, 171, 171, 255)),
    ("Splitter1", (74, 74, 74, 74)),
    ("ChartPen", (44, 44, 44, 255)),
    ("ChartGrid", (187, 187, 187, 255)),
    ("Layers1", (255, 0, 0, 255)),
    ("Layers2", (179, 179, 179, 255)),
    ("Layers3", (30, 30, 30, 255)),
    ("ColorComponent1", (94, 94, 94, 255)),
    ("RangeGradientSlider1", (135, 131, 126, 255)),
    ("RangeGradientSlider2", (74, 74, 74, 255)),
    ("ColorWidget2Pen", (200, 0, 0, 255)),
    ("ColorPalette1", (0, 0, 0, 100)),
    ("ColorPalette2", (74, 74, 74, 155)),
    ("ColorPaletteDelimiter", (74, 74, 74, 255)),
    ("ColorPaletteInnerFrame", (217, 217, 217, 255)),
    ("ColorPaletteGradient0", (80, 80, 80, 255)),
    ("ColorPaletteGradient1", (185, 185, 185, 255)),
    ("ColorPaletteGradient2", (0, 0, 3, 0)),
    ("ColorBasketDark", (70, 70, 70, 255)),
    ("ColorBasketLight", (96, 96, 96, 255)),
    ("ColorBasketSelected", (123, 123, 123, 255)),
    ("ColorBasketNormal", (0, 0, 0, 0)),
    ("ColorButton1", (192, 220, 192, 255)),
    ("ColorButton2", (217, 217, 217, 255)),
    ("ColorButton3", (119, 119, 119, 255)),
    ("ColorButton4", (185, 185, 185, 255)),
    ("ColorButton5", (74, 74, 74, 255)),
    ("ComponentDark", (102, 102, 102, 255)),
    ("ComponentLight", (102, 102, 102, 255)),
    ("ViewportTilteScheme", (255, 255, 255, 160)),
    ("ZipViewUiBase", (64, 64, 64, 255)),
    ("ZipViewUiHighlight", (119, 119, 119, 255)),
    ("ZipViewUiText", (22, 24, 26, 255)),
    ("OverlayEdge", (255, 160, 0, 255)),
    ("OverlayTransparent", (255, 160, 0, 100)),
    ("SwatchesLine", (4, 94, 94, 255)),
    ("HintText", (230, 230, 230, 255)),
    ("HintBackground", (90, 90, 90, 255)),
    ("SepartingLines", (102, 102, 102, 255)),
    ("TabLineHighlight", (96, 96, 96, 255)),
    ("TabLineShadow", (74, 74, 74, 255)),
    ("TabShadow", (74, 74, 74, 255)),
    ("TabBorder", (96, 96, 96, 255)),
    ("WindowTitle", (220, 220, 220, 255)),
    ("WindowBorder", (96, 96, 96, 255)),
    ("RulersBackground", (165, 165, 165, 255)),
    ("RulersMarks", (48, 48, 48, 255)),
    ("RulersMouseMark", (136, 136, 136, 255)),
    ("NavigatorTicks", (160, 160, 160, 255)),
    ("RollupHeaderColor", (74, 74, 74, 255)),
    ("IndicatorArrowBase", (194, 194, 194, 255)),
    ("IndicatorArrowShadow", (126, 126, 126, 255)),
    ("IndicatorArrowHidhlight", (255, 255, 255, 255)),
    ("IndicatorArrowDisabled", (126, 126, 126, 255)),
    ("SliderFrame", (102, 102, 102, 255)),
    ("SliderArrow", (224, 225, 227, 255)),
    ("TopBarBackground", (74, 74, 74, 255)),
    ("ProgressBarBackground", (74, 74, 74, 255)),
    ("ProgressBarItem", (136, 136, 136, 255)),
    ("ShowCaseCheckedItem", (131, 131, 131, 255)),
    ("WindowBase", (74, 74, 74, 255)),
    ("WindowAlternateBase", (96, 96, 96, 255)),
    ("ViewportBackground", (74, 74, 74, 255)),
    ("DualSliderMiddleArea", (91, 91, 91, 255)),
    ("ViewportSplitterLine", (225, 225, 225, 255)),
    ("ViewportSplitterLineDisabled", (128, 128, 128, 255)),
    ("ActiveTabHeaderColor", (96, 97, 97, 255)),
    ("TabSelectedTextColor", (255, 255, 255, 255)),
    ("ButtonNormalColor", (74, 74, 74, 255)),
    ("ButtonHoveredColor", (52, 52, 52, 255)),
    ("ButtonClickedColor", (93, 93, 93, 255)),
    ("ButtonCheckedColor", (38, 38, 38, 255)),
    ("ButtonDisabledColor", (66, 66, 66, 255)),
    ("TooLButtonBorder", (38, 38, 38, 255)),
    ("RollupHeaderTextColor", (220, 220, 220, 255)),
    ("RollupTableInnerBorderColor", (96, 96, 96, 255)),
    ("DockingUnderTabTitleLineColor", (74, 74, 74, 255)),
    ("DockingWindowBorderColor", (74, 74, 74, 255)),
    ("DockingFilterFooterSeparatorColor", (96, 96, 96, 255)),
    ("SpinBoxBackgroundColor", (66, 66, 66, 255)),
    ("ScrollAreaDelimeter", (96, 96, 96, 255)),
    ("ShadowEffectColor", (0, 0, 0, 128)),
    ("ComboBoxFrameColor", (150, 150, 150, 255)),
    ("NavigatorImageFrameColor", (137, 137, 137, 255)),
    ("SliderHandleColor", (130, 131, 131, 255)),
    ("SliderLeftColor", (91, 91, 91, 255)),
    ("SpinBoxFrameColor", (151, 151, 151, 255)),
    ("RGBSliderHandleColor", (41, 41, 41, 255)),
    ("BrushPresetHoveredColor", (108, 109, 109, 255)),
    ("NewDockPresetClickedColor", (33, 33, 33, 255)),
    ("NewDockPresetHoveredColor", (47, 47, 47, 255)),
    ("NewDockPresetCheskedColor", (52, 52, 52, 255)),
    ("HistoryDefaultColor", (96, 96, 96, 255)),
    ("FileInfoDefaultColor", (102, 102, 102, 255)),
    ("FileInfoAlternativeColor", (120, 120, 120, 255)),
    ("BrushPresetUncheckedColor", (96, 96, 96, 255)),
    ("SliderHandleFrameColor", (150, 150, 150, 255)),
    ("ImageWindowCentralWidgetColor", (84, 84, 84, 255)),
    ("MenuAndComboboxSplittersColor", (110, 110, 110, 255)),
    ("FloatingDockFrameColor", (108, 108, 108, 255)),
    ("DoubleSliderHandsArea", (66, 66, 66, 255)),
    ("SliderDisableHandleFrameColor", (151, 151, 151, 255)),
    ("SliderDisableHandleColor", (113, 114, 114, 255)),
    ("PicturePresetComboBackSelectColor", (61, 61, 61, 255)),
    ("PicturePresetComboBackHoverColor", (124, 124, 124, 255)),
    ("PicturePresetComboFrameNormalColor", (110, 110, 110, 255)),
    ("PicturePresetComboFrameSelectColor", (87, 87, 87, 255)),
    ("NotificationsNewsItemBackgroundColor", (76, 76, 76, 255)),
    ("ProductModeHoveredColor", (215, 215, 215, 255)),
    ("ProductModeSelectedColor", (255, 255, 255, 255)),
    ("ProductModeActiveColor", (215, 215, 215, 255)),
    ("OnKeyBoardFocusColor", (52, 158, 217, 255)),
    ("HighLightDecorationColor", (174, 174, 174, 255)),
    ("ScrollSliderColor", (144, 144, 144, 255)),
]

# The grey stand-ins of the other styles: where ModernGray's window grey (74)
# and text grey (220) land. A neutral grey v becomes
# window + (v - 74) * (text - window) / 146, so a light style reverses the
# ramp; coloured and translucent entries (accents, overlays, shadows) keep
# their values.
GREY_RAMP = {
    "OrbelStyle": (232, 28),
    "DarkStyle": (58, 222),
    "MidStyle": (112, 240),
    "ModernStyle": (242, 34),
    "ModernGray": (74, 220),
}

# The light styles' standard palettes cannot follow the reversed ramp: Light,
# Dark, Mid and Shadow keep their meaning (lighter or darker than Button), so
# they are written out; the dark styles map ModernGray's through the ramp.
# Active (also inactive) and disabled colour of each role: a grey or an RGB
# triple; None stands for the style's window grey (Window) or accent
# (Highlight).
LIGHT_STANDARD = {
    "WindowText": (28, 110),
    "Button": (236, 226),
    "Light": (255, 255),
    "Midlight": (246, 246),
    "Dark": (160, 160),
    "Mid": (200, 200),
    "Text": (20, 110),
    "BrightText": (255, 230),
    "ButtonText": (28, 110),
    "Base": (255, 246),
    "Window": (None, None),
    "Shadow": (110, 110),
    "Highlight": (None, 225),
    "HighlightedText": (20, 100),
    "Link": ((26, 110, 178), (26, 110, 178)),
    "LinkVisited": ((26, 110, 178), (26, 110, 178)),
    "AlternateBase": (246, 240),
    "ToolTipBase": ((255, 255, 220), (255, 255, 220)),
    "ToolTipText": (24, 53),
}
# The light styles' selection: dark enough to stand 3:1 from the white and
# the window grey rows beside it, light enough that the dark text on it
# reads at 4.5:1.
LIGHT_ACCENT = {"OrbelStyle": (70, 140, 215), "ModernStyle": (70, 140, 215)}
# Extended roles the reversed ramp cannot give a light style: a hovered menu
# item takes the accent (white on the menu's near-white would not show), the
# chosen tab a grey its dark text reads on, and the mode button that is not
# chosen stays as far from the chosen one's black as before.
LIGHT_EXTENDED = {
    "MenuItemHighlight": None,
    "ActiveTabHeaderColor": (200, 200, 200, 255),
    "ProductModeActiveColor": (62, 62, 62, 255),
}


def ramp(style, v):
    window, text = GREY_RAMP[style]
    return clamp(round(window + (v - 74) * (text - window) / 146))


def mapped(style, colour):
    """A ModernGray colour in the given style: neutral opaque greys follow
    the style's ramp, everything else stays."""
    r, g, b = colour[:3]
    alpha = colour[3] if len(colour) > 3 else 255
    if r == g == b and alpha == 255 and style != "ModernGray":
        v = ramp(style, r)
        return (v, v, v, 255)
    return (r, g, b, alpha)


def rgb(c):
    return ";".join(str(clamp(x)) for x in c)


def standard_palette(style):
    lines = []
    for name, active, inactive, disabled in MODERN_GRAY_STANDARD:
        if style in LIGHT_ACCENT:
            def colour(value):
                if value is None:
                    return LIGHT_ACCENT[style] if name == "Highlight" else (GREY_RAMP[style][0],) * 3
                return value if isinstance(value, tuple) else (value,) * 3
            on, off = LIGHT_STANDARD[name]
            groups = [colour(on), colour(on), colour(off)]
        else:
            groups = [mapped(style, c)[:3] for c in (active, inactive, disabled)]
        a, i, d = (rgb(c) for c in groups)
        lines.append(f'  <color name="{name}" active="{a}" inactive="{i}" disabled="{d}"/>')
    return document(lines)


def extended_roles():
    with open(os.path.join(ROOT, "src", "style", "ExtendedPalette.h")) as f:
        return re.findall(r"^\s*X\((\w+)\)", f.read(), re.M)


def extended_palette(style):
    table = dict(MODERN_GRAY_EXTENDED)
    names = extended_roles()
    if names != [n for n, _ in MODERN_GRAY_EXTENDED]:
        sys.exit("src/style/ExtendedPalette.h and MODERN_GRAY_EXTENDED list different roles")
    lines = []
    for name in names:
        colour = mapped(style, table[name])
        if style in LIGHT_ACCENT and name in LIGHT_EXTENDED:
            colour = LIGHT_EXTENDED[name] or LIGHT_ACCENT[style] + (255,)
        lines.append(f'  <color name="{name}" active="{rgb(colour)}"/>')
    if style == "ModernGray":
        # Not a role: the reader skips it, as it skips every unknown name.
        lines.append('  <color name="TabTextColor" active="220;220;220"/>')
    return document(lines)


def document(lines):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE palette>\n<palette version="1.0">\n'
            + "\n".join(lines) + "\n</palette>\n")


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
# The dark theme's boxes are dark, so its light mark shows.
DARK_SKIN_VARIANTS = {"": "#3a3a3a", "-hovered": "#2e4a62", "-clicked": "#24405a", "-disabled": "#505050"}


def indicator_svg(kind, check, variant, stroke, theme):
    fill = (DARK_SKIN_VARIANTS if theme == "dark" else SKIN_VARIANTS)[variant]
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


def write_binary(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    out = os.path.join(ROOT, "resources", "Styles")
    # Start from empty folders so a renamed or dropped icon leaves no stale file.
    for style in STYLES:
        shutil.rmtree(os.path.join(out, style), ignore_errors=True)
    files = []
    for style, (theme, stroke) in STYLES.items():
        folder = os.path.join(out, style)
        write(os.path.join(folder, "Standard.palette"), standard_palette(style))
        write(os.path.join(folder, "Extended.palette"), extended_palette(style))
        files += [f"{style}/Standard.palette", f"{style}/Extended.palette"]
        for state, colour in zip(("normal", "checked", "disabled"), ARROWS.get(style, ())):
            name = f"components/arrow_down-{state}.svg"
            write(os.path.join(folder, name), arrow_svg(colour))
            files.append(f"{style}/{name}")
        if theme is None:
            continue
        for kind, checks in (("checkbox", ("normal", "checked", "partial")), ("radiobutton", ("normal", "checked"))):
            for check in checks:
                for variant in SKIN_VARIANTS:
                    name = f"skin/{kind}-{check}{variant}.svg"
                    write(os.path.join(folder, name), indicator_svg(kind, check, variant, stroke, theme))
                    files.append(f"{style}/{name}")
        if style == "OrbelStyle":
            grip_palette = [(0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255)]
            for name, rows in (("skin/toolbar-handle.png", TOOLBAR_HANDLE),
                               ("skin/toolbar-handle-simple.png", TOOLBAR_HANDLE_SIMPLE)):
                write_binary(os.path.join(folder, name), indexed_png(rows, grip_palette))
                files.append(f"{style}/{name}")
            for state, colour in SIZE_GRIPS.items():
                name = f"skin/statusbar-resizeico{state}.png"
                write_binary(os.path.join(folder, name), png([colour] * 12, 12))
                files.append(f"{style}/{name}")
        for name, text in style_icons.icon_files(theme):
            write(os.path.join(folder, name), text)
            files.append(f"{style}/{name}")
    old_files = []
    for name, columns in OLD_SLIDER:
        write_binary(os.path.join(ROOT, "resources", "OldStyle", "skin", name + ".png"), png(columns, 8))
        old_files.append(f"skin/{name}.png")
    entries = "\n".join(f'    <file alias="{f}">../../resources/Styles/{f}</file>' for f in sorted(files))
    old_entries = "\n".join(f'    <file alias="{f}">../../resources/OldStyle/{f}</file>' for f in old_files)
    write(os.path.join(ROOT, "src", "style", "StyleResources.qrc"),
          '<!DOCTYPE RCC>\n<RCC version="1.0">\n'
          "  <!-- The styles' folders (written by tools/make-style-resources.py). -->\n"
          f'  <qresource prefix="/Styles">\n{entries}\n  </qresource>\n'
          f'  <qresource prefix="/OldStyle">\n{old_entries}\n  </qresource>\n</RCC>\n')

    # The light-effect filter's own pictures: element kinds and handles.
    images = os.path.join(ROOT, "resources", "halvane")
    shutil.rmtree(images, ignore_errors=True)
    names = []
    for name, data in style_icons.filter_images():
        write_binary(os.path.join(images, name), data)
        names.append(name)
    entries = "\n".join(f'    <file alias="Resources/{n}">../../../../resources/halvane/{n}</file>' for n in names)
    write(os.path.join(ROOT, "src", "filters", "halvane", "window", "FilterImages.qrc"),
          '<!DOCTYPE RCC>\n<RCC version="1.0">\n'
          "  <!-- The filter's pictures (written by tools/make-style-resources.py). -->\n"
          f'  <qresource prefix="/halvane">\n{entries}\n  </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
