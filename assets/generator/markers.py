"""Terminal markers, wire bend handles and the templates' initial pictures."""

from paint import *  # noqa: F401,F403

MARKER_BLACK = (30, 32, 38)


def _marker(width, height, plus):
    c = Canvas(width, height)
    c.shaded_ellipse((0, 0, width, height), [(74, 78, 90), MARKER_BLACK, (14, 15, 18)],
                     outline=None)
    cx, cy = width / 2, height / 2
    c.rect((cx - 3.5, cy - 1, cx + 3.5, cy + 1), PAPER, None)
    if plus:
        c.rect((cx - 1, cy - 3.5, cx + 1, cy + 3.5), PAPER, None)
    return c.finish()


def plus_terminal():
    return _marker(12, 16, True)


def minus_terminal():
    return _marker(13, 15, False)


def _handle(colours):
    c = Canvas(10, 10)
    c.shaded_ellipse((0.5, 0.5, 9.5, 9.5), colours, outline=None)
    c.circle(3.6, 3.4, 1.4, mix(colours[0], PAPER, 0.6), None)
    return c.finish()


def handle1():
    return _handle([(255, 120, 110), RED, RED_DARK])


def handle2():
    return _handle([(150, 196, 255), BLUE, BLUE_DARK])


def body_template():
    """Shown only until the first body's picture replaces it: a blank part."""
    c = Canvas(40, 39)
    c.shaded_rect((3, 6, 37, 33), [METAL_LIGHT, METAL], radius=5)
    c.line([(0, 19.5), (3, 19.5)], INK, 2)
    c.line([(37, 19.5), (40, 19.5)], INK, 2)
    c.polygon([(22, 9), (14, 21), (20, 21), (17, 30), (26, 17), (20, 17)], YELLOW)
    return c.finish()


def handle_template():
    """Shown only until a handle's own picture replaces it: a piece of wire."""
    c = Canvas(50, 10)
    c.line([(3, 5), (47, 5)], INK, 3)
    c.circle(5, 5, 3.5, RED, None)
    c.circle(45, 5, 3.5, BLUE, None)
    return c.finish()
