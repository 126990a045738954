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
    # A lightning mark, not a voltage: the source's rating is set in the program.
    mid = (x0 + 6 + x1 - nub - 9) / 2
    bolt = [(3, -11), (-6, 1.5), (-0.5, 1.5), (-3, 11), (6, -1.5), (0.5, -1.5)]
    c.polygon([(mid + x, cy + 1 + y) for x, y in bolt], YELLOW, GREEN_DARK, 1.0)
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
    # glass (top, bottom), filament, glow around the filament, halo behind the
    # glass, rays: each step adds one more sign of light
    'dark': ((GLASS, mix(GLASS, METAL, 0.35)), METAL_DARK, 0, None, False),
    'dim': (((255, 246, 222), (246, 228, 186)), (236, 120, 40), 5, None, False),
    'medium': (((255, 240, 160), (255, 214, 90)), (255, 160, 30), 8, (255, 246, 196), False),
    'bright': (((255, 254, 232), (255, 226, 100)), (255, 250, 214), 11, (255, 236, 140), True),
}

BULB_CENTRE = (31.5, 17.0)
BULB_RADIUS = 14.5
BULB_HALO = 17.5  # reaches the top edge of the picture and no further
BULB_RAYS = (0, 28, -28, 180, 152, 208)  # degrees, clockwise from the right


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
    c.line([(28.5, 32), (27, 18)], METAL_DARK, 1.1)
    c.line([(34.5, 32), (36, 18)], METAL_DARK, 1.1)
    points = []
    for i in range(17):
        t = i / 16
        points.append((27 + 9 * t, 18 - 2.2 * math.sin(t * math.pi * 5)))
    c.line(points, colour, 1.3)


def _glass(c, fill_colours):
    cx, cy = BULB_CENTRE
    r = BULB_RADIUS
    neck = [(25.5, cy + r - 4), (37.5, cy + r - 4), (36, 34), (27, 34)]
    c.shaded_polygon(neck, list(fill_colours), outline=None)
    c.shaded_ellipse((cx - r, cy - r, cx + r, cy + r), list(fill_colours), outline=None)
    c.arc((cx - r, cy - r, cx + r, cy + r), 118, 62 + 360)
    for side in (-1, 1):
        x = cx + side * (r * math.cos(math.radians(62)) - 0.2)
        c.line([(x, cy + r * math.sin(math.radians(62))), (cx + side * 4.5, 33)], INK, LINE)


def bulb(step):
    glass, filament, glow, halo, rays = BULB_STEPS[step]
    c = Canvas(63, 61)
    cx, cy = BULB_CENTRE
    if halo:
        c.circle(cx, cy, BULB_HALO, halo, None)
    if rays:
        for degrees in BULB_RAYS:
            a = math.radians(degrees)
            c.line([(cx + 19.5 * math.cos(a), cy + 19.5 * math.sin(a)),
                    (cx + 26.5 * math.cos(a), cy + 26.5 * math.sin(a))], (248, 170, 20), 2)
    _bulb_base(c)
    _glass(c, glass)
    if glow:
        c.glow(cx, 18, glow, (255, 250, 190), 0.9)
    _filament(c, filament)
    c.arc((cx - 10, cy - 10, cx + 10, cy + 10), 200, 250, PAPER, 1.6)
    return c.finish()


def burst_bulb():
    c = Canvas(63, 61)
    cx, cy = BULB_CENTRE
    r = BULB_RADIUS
    # A flash behind the broken globe, then smoke drifting up from it.
    star = []
    for i in range(22):
        a = math.radians(i * 360 / 22 - 90)
        rr = 19 if i % 2 == 0 else 12.5
        star.append((cx + rr * math.cos(a), cy - 1 + rr * math.sin(a) * 0.9))
    c.polygon(star, (255, 214, 120), (240, 150, 40), 1.0)
    for (x, y, rr) in ((26, 8, 4.5), (31, 5.5, 4.2), (36, 8.5, 4.2)):
        c.circle(x, y, rr, (186, 190, 200), None)
    c.circle(30, 7, 2.2, (210, 214, 222), None)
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
    return c.finish()


# Knife switch: a blade on a hinge, its tip dropping into a spring jaw; the
# red grip at its end is what a pupil takes hold of.

SWITCH_PIVOT = (26.0, 31.0)
SWITCH_OPEN_DEGREES = 42


def _switch_base(c):
    c.shaded_rect((1, 37, 76, 66), [WOOD_LIGHT, WOOD, WOOD_DARK], radius=5)
    lead(c, [(19, 53), (26, 53), (26, 45)], COPPER, 2)
    lead(c, [(58, 53), (50, 53), (50, 45)], COPPER, 2)
    px, py = SWITCH_PIVOT
    c.shaded_polygon([(px - 4.5, 46), (px - 4.5, py), (px + 4.5, py), (px + 4.5, 46)],
                     [METAL_LIGHT, METAL, METAL_DARK], vertical=False)
    c.circle(px, py, 4.5, METAL_LIGHT)
    c.shaded_rect((46, 27, 54, 46), [METAL_LIGHT, METAL, METAL_DARK], radius=1.5,
                  vertical=False)
    c.rect((49, 25.5, 51, 33), (70, 78, 94), None, radius=0.8)
    post(c, 'switch', 1)
    post(c, 'switch', 2)


def _blade():
    c = Canvas(77, 68)
    px, py = SWITCH_PIVOT
    c.shaded_rect((px, py - 2.6, 55, py + 2.6), [METAL_LIGHT, METAL, METAL_DARK], radius=1)
    c.shaded_rect((53, py - 4, 68, py + 4), [mix(RED, PAPER, 0.35), RED, RED_DARK],
                  radius=4)
    c.circle(px, py, 2, METAL_DARK)
    return c


def _placed_blade(open_):
    blade = _blade()
    return blade.rotated(-SWITCH_OPEN_DEGREES, *SWITCH_PIVOT) if open_ else blade


def _shadow(canvas, colour):
    """The canvas's shape in one flat colour."""
    shadow = Canvas(canvas.width, canvas.height)
    shadow.image = Image.new('RGBA', canvas.image.size, colour + (255,))
    shadow.image.putalpha(canvas.image.getchannel('A'))
    shadow.draw = ImageDraw.Draw(shadow.image)
    return shadow


def switch(open_):
    c = Canvas(77, 68)
    # A faint shadow where the blade lies in the other state: the board hits only opaque
    # pixels, so both places of the blade hold the mouse in both pictures, and a
    # double-click toggles the switch back from the very spot that toggled it.
    c.overlay(_shadow(_placed_blade(not open_), mix(METAL_LIGHT, PAPER, 0.5)))
    _switch_base(c)
    c.overlay(_placed_blade(open_))
    if not open_:
        # The jaw's front lip over the blade: the tip sits inside the jaw.
        c.shaded_rect((46, 33, 54, 46), [METAL_LIGHT, METAL, METAL_DARK], radius=1.5,
                      vertical=False)
    return c.finish()


# Resistor: a banded resistor between two posts.

def resistor(glowing):
    c = Canvas(89, 35)
    body = (20, 8.5, 69, 26.5)
    if glowing:
        # A GIF has no soft edges: the glow is an aura with a clean outline.
        c.rect((body[0] - 4.5, body[1] - 4.5, body[2] + 4.5, body[3] + 4.5),
               (255, 222, 180), None, radius=11)
        c.rect((body[0] - 2.2, body[1] - 2.2, body[2] + 2.2, body[3] + 2.2),
               (255, 180, 110), None, radius=9)
    lead(c, [(13, 17.5), (22, 17.5)], METAL_DARK, 2)
    lead(c, [(67, 17.5), (77, 17.5)], METAL_DARK, 2)
    if glowing:
        colours = [(255, 214, 120), (255, 110, 40), (206, 40, 20)]
        bands = [(150, 60, 30), (110, 40, 20), (110, 40, 20), (230, 170, 60)]
    else:
        colours = [(246, 232, 196), (226, 204, 156), (180, 152, 104)]
        bands = [(150, 90, 40), INK, INK, BRASS]
    c.shaded_rect(body, colours, radius=7)
    for x, colour in zip((28, 35, 42, 56), bands):
        c.rect((x, 9.2, x + 4, 25.8), colour, None)
    c.rect(body, None, INK, LINE, radius=7)
    c.line([(27, 12), (62, 12)], mix(colours[0], PAPER, 0.6), 1.3)
    if glowing:
        for x in (31, 44.5, 58):
            c.line([(x, 3.5), (x - 1.5, 2.2), (x, 0.9)], (236, 90, 30), 1.1)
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
    c.ellipse((cx - 18, cy - 18, cx + 18, cy + 18), (84, 92, 108), None)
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
    """Four poles, each a copper coil on an iron arm with a curved shoe."""
    c = Canvas(60, 60)
    cx, cy = MOTOR_CENTRE
    arm = Canvas(60, 60)
    arm.shaded_rect((cx - 3, cy - 14, cx + 3, cy), [METAL_DARK, METAL_LIGHT, METAL_DARK],
                    vertical=False)
    shoe = [(cx + 16.8 * math.cos(math.radians(a)), cy + 16.8 * math.sin(math.radians(a)))
            for a in range(-118, -61, 4)]
    shoe += [(cx + 13 * math.cos(math.radians(a)), cy + 13 * math.sin(math.radians(a)))
             for a in range(-62, -119, -4)]
    arm.shaded_polygon(shoe, [METAL_LIGHT, METAL, METAL_DARK])
    arm.shaded_rect((cx - 5.5, cy - 12.5, cx + 5.5, cy - 5), [COPPER_LIGHT, COPPER, COPPER_DARK],
                    radius=1.5, vertical=False)
    for y in (cy - 10.5, cy - 8.7, cy - 6.9):
        arm.line([(cx - 5, y), (cx + 5, y)], COPPER_DARK, 0.7)
    for quarter in range(4):
        c.overlay(arm.rotated(quarter * 90, cx, cy))
    c.circle(cx, cy, 5, METAL_LIGHT)
    c.circle(cx, cy, 1.8, INK, None)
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
    c.shaded_rect((3, 3, 74, 45), [WOOD_LIGHT, WOOD, WOOD_DARK], radius=5)
    # Electromagnet: two coils under an iron yoke, fed from the two posts.
    lead(c, [(21.5, 16), (21.5, 20), (25, 20)], COPPER, 1.6)
    lead(c, [(51, 16), (51, 20), (52, 20)], COPPER, 1.6)
    c.shaded_rect((23, 18, 54, 22.5), [METAL_LIGHT, METAL_DARK], radius=1.5)
    for x in (24.5, 42.5):
        c.shaded_rect((x, 22, x + 10, 35), [COPPER_DARK, COPPER_LIGHT, COPPER, COPPER_DARK],
                      radius=2, vertical=False)
        for y in (25, 28, 31):
            c.line([(x + 0.6, y), (x + 9.4, y)], COPPER_DARK, 0.7)
    # Armature on its spring, carrying the hammer to the gong's rim.
    c.line([(10, 21), (10, 38.5)], METAL_DARK, 1.6)
    c.shaded_rect((9, 36.5, 58, 40), [METAL_LIGHT, METAL_DARK], radius=1.2)
    gong_box = (17, 41, 55, 74.5)
    c.shaded_ellipse(gong_box, [BRASS_LIGHT, BRASS, BRASS_DARK], vertical=False)
    c.ellipse((23, 46, 49, 69.5), None, BRASS_DARK, 1.1)
    c.ellipse((24, 46, 34, 54), mix(BRASS_LIGHT, PAPER, 0.55), None)
    c.circle(36, 57.8, 3, METAL_DARK)
    c.line([(57, 39), (60, 45)], METAL_DARK, 2)
    c.shaded_ellipse((55, 43, 65, 53), [METAL_LIGHT, METAL, METAL_DARK])
    post(c, 'bell', 2)
    post(c, 'bell', 1)
    return c.finish()
