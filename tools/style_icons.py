"""The interface's line icons, drawn for tools/make-style-resources.py.

Every design is a list of strokes on a 24 x 24 grid; an icon names its
designs for the plain and (when the button can be checked) the checked state
and its default size in pixels. The script writes each design as SVG in every
variant colour of a theme: "-normal", "-normal-hovered", "-normal-clicked"
and, for checkable icons, "-checked" and "-checked-hovered". The stroke keeps
about 1.6 pixels at the default size, so the icons read at 16 to 32 pixels.
"""

# Theme colours: plain stroke, hovered, pressed, checked (the accent),
# checked and hovered. Checked toggles use the accent, so "on" shows at a
# glance on both themes.
THEMES = {
    "dark": {"normal": "#cdcdcd", "hovered": "#ffffff", "clicked": "#8fcdf2", "checked": "#4fb0ea",
             "checked-hovered": "#8fd0ff", "fill": "#cdcdcd"},
    "light": {"normal": "#3c3c3c", "hovered": "#000000", "clicked": "#1a6aa4", "checked": "#1f7fc4",
              "checked-hovered": "#0d5a92", "fill": "#3c3c3c"},
}

# Elements: ("l", x1, y1, x2, y2) line; ("pl", "x,y x,y ...") open polyline;
# ("pg", "x,y ...") closed outline; ("c", cx, cy, r) circle outline;
# ("d", cx, cy, r) filled dot; ("r", x, y, w, h, rx) rectangle outline;
# ("fr", x, y, w, h) filled rectangle; ("p", d) path outline; ("fp", d)
# filled path; ("e", cx, cy, rx, ry) ellipse outline; ("w", f, element)
# the element with its stroke width scaled by f.


def plus(cx=12, cy=12, r=6):
    return [("l", cx - r, cy, cx + r, cy), ("l", cx, cy - r, cx, cy + r)]


def cross(cx=12, cy=12, r=5.5):
    return [("l", cx - r, cy - r, cx + r, cy + r), ("l", cx + r, cy - r, cx - r, cy + r)]


def chevron(direction, cx=12, cy=12, r=5):
    h = r / 1.6
    return [("pl", {
        "down": f"{cx - r},{cy - h} {cx},{cy + h} {cx + r},{cy - h}",
        "up": f"{cx - r},{cy + h} {cx},{cy - h} {cx + r},{cy + h}",
        "left": f"{cx + h},{cy - r} {cx - h},{cy} {cx + h},{cy + r}",
        "right": f"{cx - h},{cy - r} {cx + h},{cy} {cx - h},{cy + r}",
    }[direction])]


def arrow(direction):
    shaft = {"up": ("l", 12, 19, 12, 5), "down": ("l", 12, 5, 12, 19),
             "left": ("l", 19, 12, 5, 12), "right": ("l", 5, 12, 19, 12)}[direction]
    head = {"up": "6,11 12,5 18,11", "down": "6,13 12,19 18,13",
            "left": "11,6 5,12 11,18", "right": "13,6 19,12 13,18"}[direction]
    return [shaft, ("pl", head)]


def rays(cx, cy, r1, r2, count, phase=0.0):
    import math
    out = []
    for k in range(count):
        a = phase + 2 * math.pi * k / count
        out.append(("l", round(cx + r1 * math.cos(a), 2), round(cy + r1 * math.sin(a), 2),
                    round(cx + r2 * math.cos(a), 2), round(cy + r2 * math.sin(a), 2)))
    return out


def star(cx, cy, r1, r2, points=4):
    import math
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + math.pi * k / points
        r = r1 if k % 2 == 0 else r2
        pts.append(f"{round(cx + r * math.cos(a), 2)},{round(cy + r * math.sin(a), 2)}")
    return ("pg", " ".join(pts))


FOLDER = ("pg", "3,6 9,6 11,8 21,8 21,19 3,19")
FOLDER_OPEN = [("pl", "3,18 3,6 9,6 11,8 19,8 19,11"), ("pg", "3,18 6,11 22,11 19,18")]
PAGE = ("pg", "6,3 14,3 19,8 19,21 6,21")
TRAY = ("pl", "4,15 4,20 20,20 20,15")
EYE = ("p", "M2.5,12 C6,6 18,6 21.5,12 C18,18 6,18 2.5,12 Z")
GEAR = [("c", 12, 12, 3)] + rays(12, 12, 5.5, 8.5, 8) + [("c", 12, 12, 5.5)]
BELL = [("p", "M6,17 L6,11 C6,7 8.5,5 12,5 C15.5,5 18,7 18,11 L18,17 L20,19 L4,19 Z"), ("l", 12, 3, 12, 5),
        ("p", "M10,20.5 C10.5,22 13.5,22 14,20.5")]
MAGNIFIER = [("c", 10, 10, 6), ("w", 1.4, ("l", 14.5, 14.5, 20, 20))]
TRASH = [("l", 4, 6, 20, 6), ("pl", "9,6 9,3.5 15,3.5 15,6"), ("pg", "6,6 7,21 17,21 18,6"),
         ("l", 10, 10, 10, 17), ("l", 14, 10, 14, 17)]
DISK = [("pg", "4,4 17,4 20,7 20,20 4,20"), ("r", 8, 4, 8, 5, 0), ("r", 7, 13, 10, 7, 0)]
PENCIL = [("pg", "4,20 5,15 16,4 20,8 9,19"), ("l", 14, 6, 18, 10)]
BRUSH = [("p", "M20,4 L11,13"), ("p", "M11,13 C8,12 5,14 5,17 C5,19 4,20 3,20.5 C7,21.5 12,19 11,13 Z")]
ERASER = [("pg", "3,15 13,5 20,12 12,20 8,20"), ("l", 8, 10, 15, 17), ("l", 12, 20, 21, 20)]
LOCK = [("r", 5, 11, 14, 10, 1.5), ("p", "M8,11 L8,8 C8,3 16,3 16,8 L16,11"), ("d", 12, 16, 1.4)]
HAND = [("p", "M8,13 L8,6 C8,4.5 10,4.5 10,6 L10,11 M10,6 L10,4.5 C10,3 12,3 12,4.5 L12,11 M12,5 C12,3.5 14,3.5 "
              "14,5 L14,11 M14,7 C14,5.5 16,5.5 16,7 L16,15 C16,19 14,21 11,21 C8,21 7,19 5,16 L3.5,13.5 "
              "C3,12.5 4.5,11.5 5.5,12.5 L8,15")]
PLAY = ("pg", "7,4 19,12 7,20")
IMAGE = [("r", 3, 4, 18, 16, 1.5), ("pl", "3,17 9,11 13,15 16,12 21,16"), ("c", 15.5, 8.5, 1.6)]
SPARKLE = [star(11, 12, 8, 2.2), star(18.5, 5.5, 3, 0.9)]
MASK = [("p", "M12,3 L20,6 L20,11 C20,16 16.5,19.5 12,21 C7.5,19.5 4,16 4,11 L4,6 Z"),
        ("p", "M12,3 L12,21 C16.5,19.5 20,16 20,11 L20,6 Z")]
LAYOUT = [("r", 3, 4, 18, 16, 1.5), ("l", 9, 4, 9, 20), ("l", 9, 10, 21, 10)]
LOGO = ([("c", 12, 12, 3.5)] + rays(12, 12, 6, 10.5, 4, 0.0) + rays(12, 12, 6, 8.5, 4, 0.785398))
TWO_SQUARES = [("r", 4, 8, 11, 11, 1.5), ("pl", "9,8 9,4 20,4 20,15 15,15")]
REFRESH = [("p", "M19,12 A7,7 0 1 1 16.9,7"), ("pl", "17.5,2.5 17.5,7.5 12.5,7.5")]
CHECK = [("pl", "4,12.5 9.5,18 20,6.5")]
CIRCLE = ("c", 12, 12, 9)

# name: (default size, plain design, checked design or None, checked uses
# the plain colours). Names are relative to a style folder.
ICONS = {
    # The plug-in window's top bar.
    "topbar/click_me": (44, LOGO, None, False),
    "topbar/newdoc": (32, [PAGE, ("pl", "14,3 14,8 19,8")] + plus(12.5, 14.5, 3.5), None, False),
    "topbar/open": (32, FOLDER_OPEN, None, False),
    "topbar/save": (32, [TRAY] + arrow("down")[:0] + [("l", 12, 4, 12, 15), ("pl", "7,10 12,15 17,10")], None,
                    False),
    "topbar/print": (32, [("pl", "7,9 7,3 17,3 17,9"), ("p", "M7,17 L4,17 L4,9 L20,9 L20,17 L17,17"),
                          ("r", 7, 14, 10, 7, 0)], None, False),
    "topbar/undo": (32, [("p", "M5,9 L15,9 C18.5,9 20,11.5 20,14 C20,16.5 18.5,19 15,19 L9,19"),
                         ("pl", "9,5 5,9 9,13")], None, False),
    "topbar/redo": (32, [("p", "M19,9 L9,9 C5.5,9 4,11.5 4,14 C4,16.5 5.5,19 9,19 L15,19"),
                         ("pl", "15,5 19,9 15,13")], None, False),
    "halvane/topbar/show_bg": (32, IMAGE, IMAGE, False),
    "topbar/strokes": (32, SPARKLE, SPARKLE, False),
    "halvane/topbar/show_mask": (32, MASK[:1] + [("l", 12, 3, 12, 21)], MASK, False),
    "topbar/ok": (32, CHECK, None, False),
    "topbar/help": (32, [CIRCLE, ("p", "M9,9.5 C9,6 15,6 15,9.5 C15,12 12,12 12,14.5"), ("d", 12, 17.5, 1.2)], None,
                    False),
    "topbar/info": (32, [CIRCLE, ("d", 12, 7.5, 1.2), ("l", 12, 11, 12, 17)], None, False),
    "topbar/settings": (32, GEAR, None, False),
    "halvane/topbar/workspace": (32, LAYOUT, None, False),
    "topbar/notifications": (32, BELL, BELL + [("d", 18.5, 5.5, 3)], False),
    # The tool palette.
    "tools/move": (24, [("c", 12, 12, 7), ("d", 12, 12, 2)] + rays(12, 12, 7, 10.5, 4), None, False),
    "tools/magic_brush": (24, [("w", 1.3, ("l", 4, 20, 14, 10)), star(17, 7, 5, 1.4)], None, False),
    "tools/hand": (24, HAND, None, False),
    "tools/zoom": (24, MAGNIFIER + [("l", 7.5, 10, 12.5, 10), ("l", 10, 7.5, 10, 12.5)], None, False),
    "halvane/tools/erase_star": (24, ERASER + [star(18, 4.5, 3, 0.9)], None, False),
    "halvane/tools/mask_brush": (24, BRUSH + [("r", 13, 14, 8, 7, 1)], None, False),
    "halvane/tools/mask_erase": (24, ERASER[:2] + [("r", 15, 2.5, 7, 7, 1)], None, False),
    "halvane/tools/preset_show": (24, [("r", 3, 3, 8, 8, 1), ("r", 13, 3, 8, 8, 1), ("r", 3, 13, 8, 8, 1),
                                       ("r", 13, 13, 8, 8, 1)], "plain-checked", False),
    # Buttons of the element and preset lists.
    "halvane/tools/copy_item": (16, TWO_SQUARES, None, False),
    "halvane/tools/move_up": (16, arrow("up"), None, False),
    "halvane/tools/move_down": (16, arrow("down"), None, False),
    "halvane/tools/run": (16, [PLAY], None, False),
    "halvane/tools/ren_preset": (16, PENCIL, None, False),
    "halvane/view/group": (16, [FOLDER], FOLDER_OPEN, True),
    "components/add": (16, plus(12, 12, 7.5), None, False),
    "components/delete": (16, TRASH, None, False),
    "components/load": (16, [FOLDER, ("l", 12, 17, 12, 10.5), ("pl", "9,13 12,10 15,13")], None, False),
    "components/save": (16, DISK, None, False),
    "components/undo_collapse": (16, REFRESH, None, False),
    "components/layers_group_empty": (16, [FOLDER] + plus(12, 13.5, 3), None, False),
    "components/layers_visible": (16, [("p", "M3,11 C7,16 17,16 21,11"), ("l", 6, 14, 4.5, 16.5),
                                       ("l", 12, 15.5, 12, 18.5), ("l", 18, 14, 19.5, 16.5)],
                                  [EYE, ("c", 12, 12, 3.2), ("d", 12, 12, 1.2)], True),
    "components/layers_lock_all": (16, LOCK, None, False),
    "components/checkpoint": (16, [("l", 6, 21, 6, 3), ("pg", "6,4 19,4 16,8.5 19,13 6,13")], None, False),
    # The docking headers and the roll-up bar.
    "Docking/close": (16, cross(12, 12, 5), None, False),
    "Docking/expander": (16, chevron("down", 12, 12, 5.5), chevron("up", 12, 12, 5.5), True),
    "Docking/menu_c": (16, [("l", 5, 7, 19, 7), ("l", 5, 12, 19, 12), ("l", 5, 17, 19, 17)], None, False),
    "png/expand_to_left": (16, chevron("left", 12, 12, 6), None, False),
    "png/expand_to_right": (16, chevron("right", 12, 12, 6), None, False),
    "png/expand_to_top": (16, chevron("up", 12, 12, 6), None, False),
    "png/expand_to_bottom": (16, chevron("down", 12, 12, 6), None, False),
    # The navigator's zoom buttons and the skinned title bars.
    "skin/palette-button-minus": (16, [("l", 6, 12, 18, 12)], None, False),
    "skin/palette-button-plus": (16, plus(12, 12, 6), None, False),
    "skin/top-icon-minw": (16, [("l", 6, 17, 18, 17)], None, False),
    "skin/top-icon-maxw": (16, [("r", 5, 5, 14, 14, 1)], None, False),
    "skin/top-icon-restoresize": (16, [("r", 4, 9, 11, 11, 1), ("pl", "9,9 9,4 20,4 20,15 15,15")], None, False),
    "skin/top-icon-closew": (16, cross(12, 12, 6), None, False),
    # Standard pixmaps of the styles (message boxes, file dialogs).
    "std/MessageBoxInformation": (24, [CIRCLE, ("d", 12, 7.5, 1.3), ("l", 12, 11, 12, 17)], None, False),
    "std/MessageBoxWarning": (24, [("pg", "12,3 21.5,20 2.5,20"), ("l", 12, 9, 12, 14), ("d", 12, 17, 1.2)],
                              None, False),
    "std/MessageBoxCritical": (24, [CIRCLE] + cross(12, 12, 4.5), None, False),
    "std/MessageBoxQuestion": (24, [CIRCLE, ("p", "M9,9.5 C9,6 15,6 15,9.5 C15,12 12,12 12,14.5"),
                                    ("d", 12, 17.5, 1.2)], None, False),
    "std/to_parent": (24, [FOLDER, ("l", 12, 17, 12, 10.5), ("pl", "9,13 12,10 15,13")], None, False),
    "std/new_folder": (24, [FOLDER] + plus(12, 13.5, 3), None, False),
    "std/view_detail": (24, [("r", 3, 4, 4, 4, 0), ("r", 3, 10, 4, 4, 0), ("r", 3, 16, 4, 4, 0),
                             ("l", 10, 6, 21, 6), ("l", 10, 12, 21, 12), ("l", 10, 18, 21, 18)], None, False),
    "std/view_thumb": (24, [("r", 3, 3, 8, 8, 1), ("r", 13, 3, 8, 8, 1), ("r", 3, 13, 8, 8, 1),
                            ("r", 13, 13, 8, 8, 1)], "plain-checked", False),
    "std/view_list": (24, [("l", 4, 6, 20, 6), ("l", 4, 12, 20, 12), ("l", 4, 18, 20, 18)], None, False),
    "std/arrow_back": (24, arrow("left"), None, False),
    "std/arrow_forward": (24, arrow("right"), None, False),
    # The shape layers' stroke and fill panel.
    "DocumentFilters/flat_cap": (16, [("w", 3, ("l", 4, 12, 15, 12)), ("l", 15, 5, 15, 19)], None, False),
    "DocumentFilters/round_cap": (16, [("p", "M4,9 L15,9 A3,3 0 0 1 15,15 L4,15"), ("l", 15, 5, 15, 19)], None,
                                  False),
    "DocumentFilters/square_cap": (16, [("pl", "4,9 18,9 18,15 4,15"), ("l", 15, 5, 15, 19)], None, False),
    "DocumentFilters/miter_join": (16, [("pl", "4,20 4,4 20,4"), ("pl", "9,20 9,9 20,9")], None, False),
    "DocumentFilters/round_join": (16, [("p", "M4,20 L4,10 A6,6 0 0 1 10,4 L20,4"), ("pl", "9,20 9,9 20,9")],
                                   None, False),
    "DocumentFilters/bevel_join": (16, [("pl", "4,20 4,9 9,4 20,4"), ("pl", "9,20 9,9 20,9")], None, False),
    "DocumentFilters/stroke_line": (16, [("l", 3, 12, 21, 12)], None, False),
    "DocumentFilters/stroke_dash": (16, [("l", 3, 12, 8, 12), ("l", 11, 12, 16, 12), ("l", 19, 12, 21, 12)], None,
                                    False),
    "DocumentFilters/stroke_dot": (16, [("d", 4, 12, 1.5), ("d", 9, 12, 1.5), ("d", 14, 12, 1.5),
                                        ("d", 19, 12, 1.5)], None, False),
    "DocumentFilters/stroke_dash_dot": (16, [("l", 3, 12, 8, 12), ("d", 11.5, 12, 1.5), ("l", 15, 12, 21, 12)],
                                        None, False),
    "DocumentFilters/stroke_dash_dot_dot": (16, [("l", 3, 12, 7, 12), ("d", 10, 12, 1.5), ("d", 14, 12, 1.5),
                                                 ("l", 17, 12, 21, 12)], None, False),
    "DocumentFilters/select_no_color_mode": (16, [("r", 4, 4, 16, 16, 1.5), ("l", 5, 19, 19, 5)], "plain-checked",
                                             False),
    "DocumentFilters/select_solid_mode": (16, [("r", 4, 4, 16, 16, 1.5), ("fr", 7, 7, 10, 10)], "plain-checked",
                                          False),
    "DocumentFilters/select_gradient_mode": (16, [("r", 4, 4, 16, 16, 1.5), ("fr", 7, 7, 3, 10),
                                                  ("fr", 11, 7, 2, 10), ("fr", 14.5, 7, 1, 10)], "plain-checked",
                                             False),
    "DocumentFilters/Gradient/reverse_gradient": (16, [("pl", "4,8 20,8"), ("pl", "16,4 20,8 16,12"),
                                                       ("pl", "20,16 4,16"), ("pl", "8,12 4,16 8,20")], None, False),
    "DocumentFilters/Gradient/gradient_linear": (16, [("r", 3, 3, 18, 18, 1.5), ("fr", 6, 6, 3, 12),
                                                      ("fr", 10.5, 6, 2, 12), ("fr", 14, 6, 1, 12)], "plain-checked",
                                                 False),
    "DocumentFilters/Gradient/gradient_radial": (16, [("r", 3, 3, 18, 18, 1.5), ("d", 12, 12, 2.5),
                                                      ("c", 12, 12, 5.5)], "plain-checked", False),
    "DocumentFilters/Gradient/gradient_angle": (16, [("r", 3, 3, 18, 18, 1.5), ("l", 12, 12, 19, 12),
                                                     ("p", "M12,12 L12,5 A7,7 0 1 0 19,12")], "plain-checked", False),
    "DocumentFilters/Gradient/gradient_reflected": (16, [("r", 3, 3, 18, 18, 1.5), ("fr", 11, 6, 2, 12),
                                                         ("fr", 7, 6, 1, 12), ("fr", 16, 6, 1, 12)], "plain-checked",
                                                    False),
    "DocumentFilters/Gradient/gradient_diamond": (16, [("r", 3, 3, 18, 18, 1.5), ("pg", "12,6 18,12 12,18 6,12"),
                                                       ("d", 12, 12, 1.6)], "plain-checked", False),
}


def svg_element(element, colour, width):
    kind = element[0]
    stroke = (f'fill="none" stroke="{colour}" stroke-width="{width:.3g}" stroke-linecap="round" '
              f'stroke-linejoin="round"')
    if kind == "w":
        return svg_element(element[2], colour, width * element[1])
    if kind == "l":
        _, x1, y1, x2, y2 = element
        return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {stroke}/>'
    if kind == "pl":
        return f'<polyline points="{element[1]}" {stroke}/>'
    if kind == "pg":
        return f'<polygon points="{element[1]}" {stroke}/>'
    if kind == "c":
        _, cx, cy, r = element
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" {stroke}/>'
    if kind == "e":
        _, cx, cy, rx, ry = element
        return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {stroke}/>'
    if kind == "d":
        _, cx, cy, r = element
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>'
    if kind == "r":
        _, x, y, w, h, rx = element
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {stroke}/>'
    if kind == "fr":
        _, x, y, w, h = element
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}"/>'
    if kind == "p":
        return f'<path d="{element[1]}" {stroke}/>'
    if kind == "fp":
        return f'<path d="{element[1]}" fill="{colour}"/>'
    raise ValueError(kind)


def icon_svg(design, colour, size):
    # About 1.6 px at the default size, never thinner than 1.4 grid units.
    width = max(1.4, 1.6 * 24 / size)
    body = "\n  ".join(svg_element(e, colour, width) for e in design)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 24 24">\n  '
            + body + "\n</svg>\n")


def icon_files(theme):
    """(relative path, SVG text) of every variant of every icon."""
    colours = THEMES[theme]
    out = []
    for name, (size, plain, checked, checked_plain) in ICONS.items():
        out.append((f"{name}-normal.svg", icon_svg(plain, colours["normal"], size)))
        out.append((f"{name}-normal-hovered.svg", icon_svg(plain, colours["hovered"], size)))
        out.append((f"{name}-normal-clicked.svg", icon_svg(plain, colours["clicked"], size)))
        if checked is None:
            continue
        design = plain if checked == "plain-checked" else checked
        on, on_hover = ((colours["normal"], colours["hovered"]) if checked_plain
                        else (colours["checked"], colours["checked-hovered"]))
        out.append((f"{name}-checked.svg", icon_svg(design, on, size)))
        out.append((f"{name}-checked-hovered.svg", icon_svg(design, on_hover, size)))
    return out


# Raster pictures: the element kinds' small icons and the light-line tool's
# round handles. Shapes are signed distance functions in pixels, sampled
# 4 x 4 per pixel; a shape is filled in its colour over a one-pixel dark rim,
# so the pictures read on the dark and the light theme alike.
import math
import struct
import zlib

SS = 4


def _segment(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - x1 - t * dx, py - y1 - t * dy)


def _polygon(px, py, pts):
    d = min(_segment(px, py, *pts[i], *pts[(i + 1) % len(pts)]) for i in range(len(pts)))
    inside = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return -d if inside else d


def regular(cx, cy, r, n, phase=-math.pi / 2, inner=None):
    pts = []
    for k in range(n * (2 if inner else 1)):
        a = phase + 2 * math.pi * k / (n * (2 if inner else 1))
        rr = inner if inner and k % 2 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def _cursor_shapes():
    # The cursors' circles, rings, lines and rectangles, shared with their script.
    import importlib.util
    import os
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-cursors.py")
    spec = importlib.util.spec_from_file_location("make_cursors", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.sdf


_cursor_sdf = _cursor_shapes()


def sdf(shape, x, y):
    kind = shape[0]
    if kind in ("circle", "ring", "line", "rect"):
        return _cursor_sdf(shape, x, y)
    if kind == "poly":
        return _polygon(x, y, shape[1])
    if kind == "outline":
        _, pts, w = shape
        return abs(_polygon(x, y, pts)) - w / 2
    if kind == "ellipse":
        _, cx, cy, rx, ry, w = shape
        k = math.hypot((x - cx) / rx, (y - cy) / ry)
        return abs(k - 1) * min(rx, ry) - w / 2
    raise ValueError(kind)


def raster(shapes, size, colour, rim=(40, 28, 8), glow=None):
    """RGBA rows of the shapes filled in colour over a one-pixel rim; glow
    (cx, cy, r) adds a soft disc of the colour fading to the outside."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            fill = edge = 0.0
            for sy in range(SS):
                for sx in range(SS):
                    x = px + (sx + 0.5) / SS
                    y = py + (sy + 0.5) / SS
                    d = min(sdf(s, x, y) for s in shapes) if shapes else 1e9
                    if d < 0:
                        fill += 1
                    elif d < 1:
                        edge += 1
            fill /= SS * SS
            edge /= SS * SS
            a_fill = fill
            if glow:
                cx, cy, r = glow
                dist = math.hypot(px + 0.5 - cx, py + 0.5 - cy) / r
                a_fill = max(a_fill, max(0.0, 1 - dist) ** 1.5)
            a = a_fill + (1 - a_fill) * edge * 0.85
            if a <= 0:
                row.append((0, 0, 0, 0))
                continue
            mix = a_fill / a
            row.append(tuple(int(round(c * mix + r_ * (1 - mix))) for c, r_ in zip(colour, rim))
                       + (int(round(a * 255)),))
        rows.append(row)
    return rows


def png_rgba(rows):
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


GOLD = (255, 200, 72)
KIND_SIZE = 16
c = KIND_SIZE / 2


def _rays(n, r1, r2, w, phase=0.0):
    return [("line", c + r1 * math.cos(phase + 2 * math.pi * k / n), c + r1 * math.sin(phase + 2 * math.pi * k / n),
             c + r2 * math.cos(phase + 2 * math.pi * k / n), c + r2 * math.sin(phase + 2 * math.pi * k / n), w)
            for k in range(n)]


# The element kinds' small icons, by file: (shapes, glow).
KIND_ICONS = {
    "blob_sm.png": ([("circle", c, c, 2.2)], (c, c, 7.5)),
    "ring_sm.png": ([("ring", c, c, 5, 1.8)], None),
    "poligon_sm.png": ([("outline", regular(c, c, 6, 6), 1.6)], None),
    "stripe_sm.png": ([("line", 1.5, c, 14.5, c, 1.6)], (c, c, 4)),
    "polyStripe_sm.png": ([("line", c - 6.5 * math.cos(a), c - 6.5 * math.sin(a), c + 6.5 * math.cos(a),
                            c + 6.5 * math.sin(a), 1.3) for a in (0, math.pi / 3, 2 * math.pi / 3)], None),
    "particles_sm.png": ([("circle", x, y, r) for x, y, r in ((4, 4, 1.5), (11, 3.5, 1.2), (8, 8, 2), (3.5, 12, 1.2),
                                                              (12.5, 11.5, 1.6), (13, 7, 0.9), (7.5, 13.5, 0.9))],
                         None),
    "SpikeBall_sm.png": ([("circle", c, c, 2.6)] + _rays(12, 2, 7.2, 1.0), None),
    "PolySpikeBall_sm.png": ([("poly", regular(c, c, 7.3, 8, inner=3))], None),
    "PhotonSpikeBall_sm.png": ([("circle", c, c, 1.8)] + _rays(4, 1, 7.6, 1.3) + _rays(4, 1, 5, 0.9, math.pi / 4),
                               (c, c, 5)),
    "Rays_sm.png": ([("line", 2, 14, 2 + 12.5 * math.cos(a), 14 - 12.5 * math.sin(a), 1.2)
                     for a in (0.15, 0.55, 0.95, 1.35)] + [("circle", 2.5, 13.5, 1.8)], None),
    "LensHalo_sm.png": ([("ring", c, c, 6, 1.2), ("circle", c, c, 1.4)], None),
    "LensSpot_sm.png": ([("circle", c, c, 4.2)], (c, c, 7.5)),
    "LensBrick_sm.png": ([("outline", [(3, 3), (13, 3), (13, 13), (3, 13)], 1.6), ("circle", c, c, 1.3)], None),
    "LensEllipse_sm.png": ([("ellipse", c, c, 6.5, 3.6, 1.6)], None),
}

# The light-line tool's round handles, 10 x 10: a filled disc with a dark rim.
HANDLES = {
    "circle_green.png": ((40, 200, 72), [("circle", 5, 5, 3.8)]),
    "circle_white.png": ((255, 255, 255), [("circle", 5, 5, 3.8)]),
}


def filter_images():
    """(relative path, PNG bytes) of the filter's compiled-in pictures."""
    out = [(f"items/{name}", png_rgba(raster(shapes, KIND_SIZE, GOLD, glow=glow)))
           for name, (shapes, glow) in KIND_ICONS.items()]
    out += [(name, png_rgba(raster(shapes, 10, colour, rim=(0, 0, 0))))
            for name, (colour, shapes) in HANDLES.items()]
    return out
