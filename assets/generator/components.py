"""The component bodies and their extra objects (needle, rotor, slider).

Every terminal marker is placed by the program at a fixed offset from the
body's top-left; each body draws a brass post with a white seat exactly under
its markers (TERMINALS below), so the markers' white corners sit on white.
"""

import math

from paint import *  # noqa: F401,F403 - the shared palette and canvas

PLUS_SIZE = (12, 16)
MINUS_SIZE = (13, 15)

# Terminal 1 (plus marker) and terminal 2 (minus marker) offsets per kind.
TERMINALS = {
    'power_source': ((148, 14), (2, 16)),
    'bulb': ((50, 37), (3, 37)),
    'switch': ((8, 40), (57, 40)),
    'resistor': ((77, 10), (0, 10)),
    'meter': ((122, 188), (15, 188)),
    'motor': ((45, 59), (4, 60)),
    'rheostat': ((208, 6), (55, 56)),
    'bell': ((45, 0), (15, 0)),
}


def marker_box(kind, terminal):
    (x, y) = TERMINALS[kind][terminal - 1]
    w, h = PLUS_SIZE if terminal == 1 else MINUS_SIZE
    return x, y, x + w, y + h


def marker_centre(kind, terminal):
    x0, y0, x1, y1 = marker_box(kind, terminal)
    return (x0 + x1) / 2, (y0 + y1) / 2


def post(c, kind, terminal):
    """A brass ring with a white seat under one terminal marker."""
    x0, y0, x1, y1 = marker_box(kind, terminal)
    c.shaded_ellipse((x0 - 2.5, y0 - 2.5, x1 + 2.5, y1 + 2.5), [BRASS_LIGHT, BRASS, BRASS_DARK])
    c.ellipse((x0 - 0.5, y0 - 0.5, x1 + 0.5, y1 + 0.5), PAPER, INK, LINE * 0.8)


def lead(c, points, colour=COPPER, width=2.2):
    """A wire on the body: dark edge, coloured core."""
    c.line(points, INK, width + 1.4)
    c.line(points, colour, width)


# Power source: two dry cells in a tray, minus pole left, plus pole right.

def _dry_cell(c, x0, x1, y0, y1):
    nub = 4
    body = (x0, y0, x1 - nub, y1)
    c.shaded_rect(body, [mix(GREEN, PAPER, 0.45), GREEN, GREEN_DARK], radius=3)
    c.shaded_rect((x0, y0, x0 + 6, y1), [METAL_LIGHT, METAL, METAL_DARK], radius=2)
    c.shaded_rect((x1 - nub - 9, y0, x1 - nub, y1), [mix(RED, PAPER, 0.4), RED, RED_DARK],
                  radius=2)
    cy = (y0 + y1) / 2
    c.shaded_rect((x1 - nub - 0.5, cy - 5, x1, cy + 5), [METAL_LIGHT, METAL, METAL_DARK],
                  radius=1.5)
    c.line([(x0 + 9, y0 + 4), (x1 - nub - 12, y0 + 4)], mix(GREEN, PAPER, 0.7), 1.6)
    mid = (x0 + 6 + x1 - nub - 9) / 2
    c.text(mid, cy + 1, '1.5V', 9, PAPER)
    c.text(x1 - nub - 4.5, cy, '+', 9, PAPER)


def power_source():
    c = Canvas(161, 48)
    c.shaded_rect((9, 5, 152, 43), [METAL_LIGHT, mix(METAL_LIGHT, METAL, 0.5)], radius=6)
    lead(c, [(14, 23), (20, 23)], METAL_DARK, 3)
    lead(c, [(145, 22), (149, 22)], METAL_DARK, 3)
    _dry_cell(c, 19, 82, 9, 39)
    _dry_cell(c, 82, 145, 9, 39)
    post(c, 'power_source', 2)
    post(c, 'power_source', 1)
    return c.finish()


# Bulb: a lamp in a socket on a wooden base, in four brightness steps.

BULB_STEPS = {
    # glass colours (top, bottom), filament colour, halo radius and strength, rays
    'dark': ((GLASS, mix(GLASS, METAL, 0.35)), METAL_DARK, 0, 0, 0),
    'dim': (((255, 244, 214), (246, 226, 180)), (236, 120, 40), 13, 0.35, 0),
    'medium': (((255, 240, 160), (255, 214, 90)), (255, 150, 30), 22, 0.55, 0),
    'bright': (((255, 255, 226), (255, 230, 110)), (255, 250, 210), 30, 0.85, 12),
}

BULB_CENTRE = (31.5, 17.0)
BULB_RADIUS = 14.5


def _bulb_base(c):
    c.shaded_rect((9, 44, 54, 60), [WOOD_LIGHT, WOOD, WOOD_DARK], radius=3)
    lead(c, [(15, 44), (26, 44)], COPPER, 2)
    lead(c, [(37, 44), (50, 44)], COPPER, 2)
    c.shaded_rect((23, 32, 40, 46), [BRASS_DARK, BRASS_LIGHT, BRASS, BRASS_DARK],
                  radius=2, vertical=False)
    for y in (35.5, 39, 42.5):
        c.line([(23.5, y), (39.5, y - 1.5)], BRASS_DARK, 1)
    post(c, 'bulb', 2)
    post(c, 'bulb', 1)


def _filament(c, colour):
    cx, cy = BULB_CENTRE
    c.line([(28.5, 32), (27, 18)], METAL_DARK, 1.1)
    c.line([(34.5, 32), (36, 18)], METAL_DARK, 1.1)
    points = []
    for i in range(17):
        t = i / 16
        points.append((27 + 9 * t, 18 - 2.2 * math.sin(t * math.pi * 5)))
    c.line(points, colour, 1.3)


def _glass_outline(c, fill_colours):
    cx, cy = BULB_CENTRE
    r = BULB_RADIUS
    neck = [(25.5, cy + r - 4), (37.5, cy + r - 4), (36, 34), (27, 34)]
    c.shaded_polygon(neck, list(fill_colours), outline=None)
    c.shaded_ellipse((cx - r, cy - r, cx + r, cy + r), list(fill_colours), outline=None)
    c.arc((cx - r, cy - r, cx + r, cy + r), 118, 62 + 360)
    c.line([(cx - r * math.cos(math.radians(62)) + 0.2, cy + r * math.sin(math.radians(62))),
            (27, 33)], INK, LINE)
    c.line([(cx + r * math.cos(math.radians(62)) - 0.2, cy + r * math.sin(math.radians(62))),
            (36, 33)], INK, LINE)


def bulb(step):
    glass, filament, halo, strength, rays = BULB_STEPS[step]
    c = Canvas(63, 61)
    cx, cy = BULB_CENTRE
    if halo:
        c.glow(cx, cy, halo, (255, 214, 70), strength)
    for i in range(rays):
        a = math.radians(i * 360 / rays + 15)
        r0, r1 = BULB_RADIUS + 3.5, BULB_RADIUS + 8.5
        p0 = (cx + r0 * math.cos(a), cy + r0 * math.sin(a))
        p1 = (cx + r1 * math.cos(a), cy + r1 * math.sin(a))
        if p1[1] < 30:
            c.line([p0, p1], (250, 180, 30), 1.6)
    _bulb_base(c)
    _glass_outline(c, glass)
    if strength:
        c.glow(cx, 18, 5 + 6 * strength, (255, 250, 200), min(1.0, strength + 0.2))
    _filament(c, filament)
    c.arc((cx - 10, cy - 10, cx + 10, cy + 10), 200, 250, PAPER, 1.6)
    return c.finish()


def burst_bulb():
    c = Canvas(63, 61)
    cx, cy = BULB_CENTRE
    r = BULB_RADIUS
    # Smoke drifting up from the broken glass.
    for (x, y, rr) in ((26, 7, 4.5), (31, 4.5, 4), (36, 7.5, 4.2)):
        c.circle(x, y, rr, (196, 200, 208), None)
    _bulb_base(c)
    # The lower half of the globe is left, with a jagged top edge.
    jag = [(cx - r, cy + 1), (cx - 10, cy - 4), (cx - 6, cy + 2), (cx - 2, cy - 6),
           (cx + 2, cy + 1), (cx + 6, cy - 5), (cx + 10, cy + 1), (cx + r, cy - 1)]
    shell = jag + [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                   for a in range(0, 63, 6)]
    shell += [(36, 34), (27, 34)]
    shell += [(cx - r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
              for a in range(62, -1, -6)]
    c.shaded_polygon(shell, [mix(GLASS, METAL, 0.3), mix(GLASS, METAL, 0.55)])
    c.line([(27, 33), (25, 24), (22, 21)], METAL_DARK, 1.1)
    c.line([(36, 33), (37, 25), (41, 22)], METAL_DARK, 1.1)
    c.circle(22, 21, 1.2, INK, None)
    c.circle(41, 22, 1.2, INK, None)
    # Shards flying off.
    for pts in (((12, 10), (16, 8), (14, 13)), ((49, 8), (53, 11), (48, 12)),
                ((20, 2), (23, 3), (20, 5))):
        c.polygon(pts, mix(GLASS, METAL, 0.3))
    return c.finish()


# Knife switch: a blade on a hinge post, dropping into a jaw.

SWITCH_PIVOT = (27.0, 37.0)


def _switch_base(c):
    c.shaded_rect((2, 44, 75, 66), [WOOD_LIGHT, WOOD, WOOD_DARK], radius=4)
    lead(c, [(20, 50), (27, 50), (27, 44)], COPPER, 2)
    lead(c, [(57, 50), (50, 50), (50, 44)], COPPER, 2)
    c.shaded_rect((23, 33, 31, 46), [METAL_LIGHT, METAL, METAL_DARK], radius=2,
                  vertical=False)
    for x in (45, 52):
        c.shaded_rect((x, 31, x + 3.5, 46), [METAL_LIGHT, METAL, METAL_DARK], radius=1.2,
                      vertical=False)
    post(c, 'switch', 1)
    post(c, 'switch', 2)


def _blade():
    c = Canvas(77, 68)
    px, py = SWITCH_PIVOT
    c.shaded_rect((px - 1, py - 2.5, 64, py + 2.5), [METAL_LIGHT, METAL, METAL_DARK], radius=2)
    c.shaded_rect((59, py - 18, 67, py - 1), [mix(RED, PAPER, 0.35), RED, RED_DARK], radius=3.5,
                  vertical=False)
    c.circle(px, py, 2.4, METAL_LIGHT)
    return c


def switch(open_):
    c = Canvas(77, 68)
    _switch_base(c)
    blade = _blade()
    if open_:
        blade = blade.rotated(-52, *SWITCH_PIVOT)
    c.overlay(blade)
    if not open_:
        # The jaw's front prong holds the blade.
        c.shaded_rect((45, 31, 48.5, 46), [METAL_LIGHT, METAL, METAL_DARK], radius=1.2,
                      vertical=False)
    return c.finish()


# Resistor: a banded resistor between two posts.

def resistor(glowing):
    c = Canvas(89, 35)
    if glowing:
        c.glow(44.5, 17.5, 26, (255, 120, 40), 0.55)
    lead(c, [(13, 17.5), (22, 17.5)], METAL_DARK, 2)
    lead(c, [(67, 17.5), (77, 17.5)], METAL_DARK, 2)
    if glowing:
        colours = [(255, 200, 120), (255, 110, 50), (200, 40, 20)]
        bands = [(150, 60, 30), (110, 40, 20), (110, 40, 20), (230, 170, 60)]
    else:
        colours = [(246, 232, 196), (226, 204, 156), (180, 152, 104)]
        bands = [(150, 90, 40), INK, INK, BRASS]
    body = (20, 8.5, 69, 26.5)
    c.shaded_rect(body, colours, radius=7)
    for x, colour in zip((28, 35, 42, 56), bands):
        c.rect((x, 9.2, x + 4, 25.8), colour, None)
    c.rect(body, None, INK, LINE, radius=7)
    c.line([(27, 12), (62, 12)], mix(colours[0], PAPER, 0.6), 1.3)
    if glowing:
        for x in (30, 44, 58):
            c.line([(x, 6), (x - 2, 4), (x, 2), (x - 2, 0)], (240, 90, 40), 1.2)
    post(c, 'resistor', 2)
    post(c, 'resistor', 1)
    return c.finish()


# Meters: a dial over 90 degrees with the hub at the picture's centre.

METER_SIZE = (150, 213)
HUB = (75.0, 106.5)
SCALE_RADIUS = 60.0


def _polar(radius, degrees_from_up):
    a = math.radians(degrees_from_up)
    return HUB[0] + radius * math.sin(a), HUB[1] - radius * math.cos(a)


def meter(letter, upper, lower):
    c = Canvas(*METER_SIZE)
    c.shaded_rect((1, 1, 149, 212), [CASE_LIGHT, CASE, CASE_DARK], radius=14)
    c.rect((5, 5, 145, 208), None, mix(CASE_LIGHT, PAPER, 0.4), 1.2, radius=11)
    c.shaded_rect((11, 12, 139, 126), [PAPER, CREAM], radius=10)
    # Scale: 30 divisions over 90 degrees, longer ticks at the fives and tens.
    box = (HUB[0] - SCALE_RADIUS, HUB[1] - SCALE_RADIUS, HUB[0] + SCALE_RADIUS,
           HUB[1] + SCALE_RADIUS)
    c.arc(box, 225, 315, INK, 1.3)
    for i in range(31):
        angle = -45 + i * 3
        length = 9 if i % 10 == 0 else 6 if i % 5 == 0 else 3.5
        c.line([_polar(SCALE_RADIUS, angle), _polar(SCALE_RADIUS + length, angle)], INK,
               1.3 if i % 5 == 0 else 1.0, round_caps=False)
    for i, words in enumerate(upper):
        x, y = _polar(SCALE_RADIUS + 17, -45 + i * 90 / (len(upper) - 1))
        c.text(x, y, words, 11, INK)
    for i, words in enumerate(lower):
        x, y = _polar(SCALE_RADIUS - 10, -45 + i * 90 / (len(lower) - 1))
        c.text(x, y, words, 8.5, CASE_DARK)
    c.text(HUB[0], 82, letter, 20, RED_DARK)
    c.circle(HUB[0], HUB[1], 4.5, METAL, INK)
    # Zero adjuster and the range window.
    c.shaded_ellipse((69, 133, 81, 145), [METAL_LIGHT, METAL_DARK])
    c.line([(71.5, 141.5), (78.5, 136.5)], INK, 1.3)
    c.text(75, 152.5, '量程', 9, PAPER)
    c.shaded_rect((45, 158, 107, 183), [mix(CREAM, METAL, 0.25), CREAM], radius=4)
    post(c, 'meter', 2)
    post(c, 'meter', 1)
    return c.finish()


def ammeter():
    return meter('A', ['0', '1', '2', '3'], ['0', '0.2', '0.4', '0.6'])


def voltmeter():
    return meter('V', ['0', '5', '10', '15'], ['0', '1', '2', '3'])


def needle():
    c = Canvas(*METER_SIZE)
    tip = _polar(SCALE_RADIUS + 4, -45)
    tail = _polar(-11, -45)
    c.line([tail, tip], INK, 2.6)
    c.line([_polar(-10, -45), _polar(SCALE_RADIUS + 3, -45)], RED, 1.3)
    c.circle(HUB[0], HUB[1], 4, INK, None)
    c.circle(HUB[0] - 1, HUB[1] - 1, 1.3, METAL, None)
    return c.finish()


# Motor: a housing with two magnets; the armature is the separate rotor.

MOTOR_CENTRE = (30.0, 30.0)


def motor():
    c = Canvas(60, 60)
    cx, cy = MOTOR_CENTRE
    for terminal in (1, 2):
        mx, _ = marker_centre('motor', terminal)
        lead(c, [(mx, 45), (mx, 60)], COPPER, 2.4)
    c.shaded_ellipse((cx - 27, cy - 27, cx + 27, cy + 27), [METAL_LIGHT, METAL, METAL_DARK])
    c.ellipse((cx - 18, cy - 18, cx + 18, cy + 18), (70, 78, 94), None)
    for start, colour, dark, label, lx in ((135, RED, RED_DARK, 'N', cx - 20.5),
                                           (-45, BLUE, BLUE_DARK, 'S', cx + 20.5)):
        outer = [(cx + 24 * math.cos(math.radians(a)), cy + 24 * math.sin(math.radians(a)))
                 for a in range(start, start + 91, 5)]
        inner = [(cx + 18.5 * math.cos(math.radians(a)), cy + 18.5 * math.sin(math.radians(a)))
                 for a in range(start + 90, start - 1, -5)]
        c.shaded_polygon(outer + inner, [mix(colour, PAPER, 0.3), colour, dark])
        c.text(lx, cy + 0.5, label, 8, PAPER)
    c.ellipse((cx - 27, cy - 27, cx + 27, cy + 27), None, INK)
    c.ellipse((cx - 18, cy - 18, cx + 18, cy + 18), None, INK)
    return c.finish()


def rotor():
    c = Canvas(60, 60)
    cx, cy = MOTOR_CENTRE
    arm = Canvas(60, 60)
    arm.shaded_rect((cx - 2.5, cy - 14, cx + 2.5, cy), [METAL_DARK, METAL_LIGHT, METAL_DARK],
                    vertical=False)
    arm.shaded_rect((cx - 6.5, cy - 16.5, cx + 6.5, cy - 13), [METAL_LIGHT, METAL, METAL_DARK],
                    radius=1.5)
    arm.shaded_rect((cx - 4.5, cy - 12.5, cx + 4.5, cy - 5), [COPPER_LIGHT, COPPER, COPPER_DARK],
                    radius=1.5, vertical=False)
    for y in (cy - 10.5, cy - 8.5, cy - 6.5):
        arm.line([(cx - 4, y), (cx + 4, y)], COPPER_DARK, 0.7)
    for quarter in range(4):
        c.overlay(arm.rotated(quarter * 90, cx, cy))
    c.circle(cx, cy, 4.5, METAL_LIGHT)
    c.circle(cx, cy, 1.5, INK, None)
    return c.finish()


# Rheostat: a coil on a ceramic tube between two end plates, the slider's rail
# above it. The coil runs from x 62 (next to terminal 2) to x 152, so that the
# slider's contact at s + 110 spans the whole coil as s runs from -48 to 42.

COIL = (62, 152)
COIL_TOP = 32


def rheostat():
    c = Canvas(221, 74)
    tx, _ = marker_centre('rheostat', 2)
    lead(c, [(COIL[0], 45), (COIL[0], 50), (tx, 54)], COPPER, 2)
    for x0 in (40, 164):
        c.shaded_rect((x0, 4, x0 + 12, 64), [METAL_LIGHT, METAL_DARK], radius=3,
                      vertical=False)
        c.shaded_rect((x0 - 4, 60, x0 + 16, 66), [METAL, METAL_DARK], radius=2)
    c.shaded_rect((51, COIL_TOP - 1, 165, 53), [mix(CREAM, METAL, 0.2), CREAM,
                                                mix(CREAM, METAL, 0.45)], radius=4)
    c.shaded_rect((COIL[0], COIL_TOP, COIL[1], 52), [COPPER_LIGHT, COPPER, COPPER_DARK],
                  radius=1.5, outline=None)
    x = COIL[0] + 1
    while x < COIL[1]:
        c.line([(x, COIL_TOP + 0.5), (x + 1.2, 51.5)], COPPER_DARK, 0.8, round_caps=False)
        x += 2.25
    c.rect((COIL[0], COIL_TOP, COIL[1], 52), None, INK, LINE * 0.8)
    c.shaded_rect((42, 10, 213, 15), [METAL_LIGHT, METAL, METAL_DARK], radius=1.5)
    post(c, 'rheostat', 1)
    post(c, 'rheostat', 2)
    return c.finish()


SLIDER_BLOCK = (97, 8, 124, 17)     # x 97..123, y 8..16
SLIDER_CONTACT = (106, 17, 115, 33)  # x 106..114, down to y 32


def slider():
    c = Canvas(221, 74)
    x0, y0, x1, y1 = SLIDER_CONTACT
    c.shaded_polygon([(x0, y0 - 1), (x1, y0 - 1), (x1, y1 - 4), (x0 + 4.5 + 1.5, y1),
                      (x0 + 4.5 - 1.5, y1), (x0, y1 - 4)], [BRASS_LIGHT, BRASS, BRASS_DARK],
                     vertical=False)
    c.shaded_rect(SLIDER_BLOCK, [mix(BLUE, PAPER, 0.4), BLUE, BLUE_DARK], radius=2.5)
    for x in (104, 110.5, 117):
        c.line([(x, 10.5), (x, 14.5)], BLUE_DARK, 1.1)
    return c.finish()


# Electric bell: electromagnet and hammer on a board, the gong below.

def bell():
    c = Canvas(77, 75)
    c.shaded_rect((3, 3, 74, 47), [WOOD_LIGHT, WOOD, WOOD_DARK], radius=5)
    lead(c, [(21.5, 16), (21.5, 22), (26, 22)], COPPER, 1.6)
    lead(c, [(51, 16), (51, 22), (49, 22)], COPPER, 1.6)
    c.shaded_rect((22, 18, 54, 22.5), [METAL_LIGHT, METAL_DARK], radius=1.5)
    for x in (24, 43):
        c.shaded_rect((x, 22, x + 10, 36), [COPPER_DARK, COPPER_LIGHT, COPPER, COPPER_DARK],
                      radius=2, vertical=False)
        for y in (25, 28, 31, 34):
            c.line([(x + 0.5, y), (x + 9.5, y)], COPPER_DARK, 0.7)
    c.shaded_rect((12, 37.5, 56, 41), [METAL_LIGHT, METAL_DARK], radius=1.2)
    c.line([(12, 39), (9, 39), (9, 30)], METAL_DARK, 1.6)
    gong_box = (20, 41, 56, 74)
    c.shaded_ellipse(gong_box, [BRASS_LIGHT, BRASS, BRASS_DARK], vertical=False)
    c.ellipse((28, 47, 40, 56), mix(BRASS_LIGHT, PAPER, 0.5), None)
    c.circle(38, 57.5, 2.2, METAL_DARK)
    c.line([(54, 40), (57, 46)], METAL_DARK, 1.8)
    c.shaded_ellipse((53.5, 43, 62.5, 52), [METAL_LIGHT, METAL_DARK])
    post(c, 'bell', 2)
    post(c, 'bell', 1)
    return c.finish()
