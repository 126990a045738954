"""The window icon, the tool box's radio pictures and the file tool bar's images."""

import math

from paint import *  # noqa: F401,F403

# Tool-box pictures: a textbook symbol on the left, the caption on the right.

TOOL_SIZE = (71, 23)
SYMBOL_X = 15.0
MID_Y = 11.5


def _leads(c, left, right, y=MID_Y):
    c.line([(2.5, y), (left, y)], INK)
    c.line([(right, y), (27.5, y)], INK)


def _pointer(c, x, y, scale=1.0, fill=PAPER):
    shape = [(0, 0), (0, 15), (3.8, 11.4), (6.4, 17), (8.8, 16), (6.3, 10.5), (11, 10.5)]
    c.polygon([(x + px * scale, y + py * scale) for px, py in shape], fill, INK, LINE)


def _select(c):
    _pointer(c, 10, 3, 1.0)


def _arrowhead(c, tip, direction, size=3.2, colour=BLUE):
    dx, dy = direction
    px, py = -dy, dx
    base = (tip[0] - dx * size, tip[1] - dy * size)
    c.polygon([tip, (base[0] + px * size * 0.8, base[1] + py * size * 0.8),
               (base[0] - px * size * 0.8, base[1] - py * size * 0.8)], colour, colour, 0.6)


def _move(c):
    cx, cy = SYMBOL_X, MID_Y
    c.line([(cx - 7.5, cy), (cx + 7.5, cy)], BLUE, 1.6)
    c.line([(cx, cy - 7.5), (cx, cy + 7.5)], BLUE, 1.6)
    for d in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        _arrowhead(c, (cx + d[0] * 10, cy + d[1] * 10), d)
    _pointer(c, cx + 1.5, cy + 1, 0.62)


def _delete(c):
    body = Canvas(*TOOL_SIZE)
    body.rect((7, 7.5, 24, 15.5), mix(RED, PAPER, 0.45), INK, LINE, radius=2)
    body.rect((7, 7.5, 12.5, 15.5), PAPER, INK, LINE, radius=2)
    c.overlay(body.rotated(-30, 15.5, 11.5))
    c.line([(4, 20), (14, 20)], METAL, 1.2)


def _wire(c):
    c.line([(4, MID_Y), (26, MID_Y)], INK, 2)
    c.circle(4, MID_Y, 2, INK, None)
    c.circle(26, MID_Y, 2, INK, None)


def _cell(c):
    _leads(c, 12, 17.5)
    c.line([(12, 4), (12, 19)], INK, 1.4, round_caps=False)
    c.line([(17.5, 7.5), (17.5, 15.5)], INK, 3, round_caps=False)


def _switch(c):
    _leads(c, 8, 22)
    c.circle(8, MID_Y, 1.6, INK, None)
    c.circle(22, MID_Y, 1.6, PAPER)
    c.line([(8, MID_Y), (20.5, 4.5)], INK)


def _lamp(c):
    _leads(c, 8.5, 21.5)
    c.circle(SYMBOL_X, MID_Y, 6.5, mix(YELLOW, PAPER, 0.55))
    r = 6.5 * math.cos(math.radians(45))
    c.line([(SYMBOL_X - r, MID_Y - r), (SYMBOL_X + r, MID_Y + r)], INK)
    c.line([(SYMBOL_X - r, MID_Y + r), (SYMBOL_X + r, MID_Y - r)], INK)


def _resistor(c):
    _leads(c, 8, 22)
    c.rect((8, 8, 22, 15), PAPER)


def _rheostat(c):
    _leads(c, 7, 23, 14)
    c.rect((7, 11, 23, 17), PAPER)
    c.line([(15, 3), (15, 8)], INK)
    _arrowhead(c, (15, 11), (0, 1), 3, INK)
    c.line([(15, 3), (25, 3), (25, 14)], INK)


def _circled(letter, fill):
    def draw(c):
        _leads(c, 7.5, 22.5)
        c.circle(SYMBOL_X, MID_Y, 7.5, fill)
        c.text(SYMBOL_X, MID_Y + 0.3, letter, 10, INK)
    return draw


def _bell(c):
    cx, y = SYMBOL_X, 14
    c.shaded(lambda d: d.pieslice(Canvas._box((cx - 8, y - 8, cx + 8, y + 8)), 180, 360,
                                  fill=255), (cx - 8, y - 8, cx + 8, y), [mix(BRASS, PAPER, 0.5)])
    c.arc((cx - 8, y - 8, cx + 8, y + 8), 180, 360)
    c.line([(cx - 8, y), (cx + 8, y)], INK)
    c.line([(cx - 4, y), (cx - 4, 20), (2.5, 20)], INK)
    c.line([(cx + 4, y), (cx + 4, 20), (27.5, 20)], INK)


TOOL_BOX = [
    # objectName, file, symbol, caption
    ('单选框_选择', 'tool_select.png', _select, '设置'),
    ('单选框_移动', 'tool_move.png', _move, '移动'),
    ('单选框_删除', 'tool_delete.png', _delete, '删除'),
    ('单选框_导线', 'tool_wire.png', _wire, '导线'),
    ('单选框_电源', 'tool_power_source.png', _cell, '电源'),
    ('单选框_开关', 'tool_switch.png', _switch, '开关'),
    ('单选框_电灯', 'tool_bulb.png', _lamp, '电灯'),
    ('单选框_电阻', 'tool_resistor.png', _resistor, '电阻'),
    ('单选框_变阻器', 'tool_rheostat.png', _rheostat, '变阻器'),
    ('单选框_电动机', 'tool_motor.png', _circled('M', mix(GREEN, PAPER, 0.65)), '电动机'),
    ('单选框_电流器', 'tool_ammeter.png', _circled('A', mix(CASE_LIGHT, PAPER, 0.55)), '电流器'),
    ('单选框_电压器', 'tool_voltmeter.png', _circled('V', mix(CASE_LIGHT, PAPER, 0.55)), '电压器'),
    ('单选框_电压器1', 'tool_bell.png', _bell, '电铃'),
]


def tool_picture(symbol, caption):
    c = Canvas(*TOOL_SIZE)
    symbol(c)
    c.text(32, MID_Y, caption, 12.5, INK, anchor='lm')
    return c.finish()


# File tool bar: 24 x 24 images with alpha, in the image list's order.

def _document(c, fill=PAPER):
    c.polygon([(5, 2.5), (15, 2.5), (19.5, 7), (19.5, 21.5), (5, 21.5)], fill)
    c.polygon([(15, 2.5), (15, 7), (19.5, 7)], METAL_LIGHT)


def _folder(c, open_):
    c.polygon([(2, 5), (9, 5), (11, 7.5), (20, 7.5), (20, 20), (2, 20)], BRASS)
    if open_:
        c.polygon([(5, 11), (23, 11), (20, 20), (2, 20)], YELLOW)
    else:
        c.rect((2, 9.5, 20, 20), YELLOW)


def _floppy(c):
    c.polygon([(3, 3), (18, 3), (21, 6), (21, 21), (3, 21)], BLUE)
    c.rect((7, 3, 16, 9), METAL_LIGHT)
    c.rect((12.5, 4.2, 14.5, 7.8), BLUE_DARK, None)
    c.rect((6, 13, 18, 21), PAPER)
    c.line([(8, 16), (16, 16)], METAL, 1)
    c.line([(8, 18.5), (16, 18.5)], METAL, 1)


def _curved_arrow(c, mirror):
    """A hooked arrow: pointing left at the top for undo, mirrored for redo."""
    def m(x):
        return 24 - x if mirror else x
    points = [(m(8), 8.5), (m(14), 8.5)]
    for i in range(1, 13):
        a = math.radians(-90 + i * 15)
        points.append((m(14 + 6 * math.cos(a)), 14.5 + 6 * math.sin(a)))
    points.append((m(9), 20.5))
    c.line(points, INK, 4.4)
    c.line(points, GREEN, 2.4)
    c.polygon([(m(2), 8.5), (m(9), 3), (m(9), 14)], GREEN, INK, 1.2)


def img_open(c):
    _folder(c, True)


def img_close(c):
    _folder(c, False)
    c.line([(13, 11), (19, 17)], RED_DARK, 2.2)
    c.line([(19, 11), (13, 17)], RED_DARK, 2.2)


def img_new(c):
    _document(c)
    c.polygon([(17, 12.5), (18.4, 16), (22, 16.4), (19.2, 18.6), (20.2, 22), (17, 20),
               (13.8, 22), (14.8, 18.6), (12, 16.4), (15.6, 16)], YELLOW, INK, 1)


def img_save_as(c):
    _floppy(c)
    c.line([(13, 20), (21, 12)], INK, 3.4)
    c.line([(13, 20), (21, 12)], BRASS, 1.8)


def img_exit(c):
    c.rect((4, 2.5, 15, 21.5), WOOD, INK, LINE, radius=1)
    c.circle(12.5, 12.5, 1, INK, None)
    c.line([(13, 12), (21, 12)], INK, 4)
    c.line([(13, 12), (20, 12)], RED, 2.2)
    c.polygon([(22.5, 12), (18, 8), (18, 16)], RED, INK, 1)


def img_help(c):
    c.circle(12, 12, 9.5, BLUE)
    c.text(12, 12.5, '?', 15, PAPER)


def img_save(c):
    _floppy(c)


def img_picture(c):
    c.rect((2.5, 4.5, 21.5, 19.5), mix(CASE_LIGHT, PAPER, 0.4))
    c.polygon([(3.2, 19), (9, 11), (13, 15.5), (16, 12.5), (20.8, 19)], GREEN, INK, 1)
    c.circle(16.5, 8.5, 2, YELLOW, INK, 1)


def img_print(c):
    c.rect((7, 2.5, 17, 9), PAPER)
    c.rect((3, 8.5, 21, 17), METAL)
    c.rect((7, 14, 17, 21.5), PAPER)
    c.circle(18, 11, 0.9, GREEN, None)


def img_about(c):
    c.circle(12, 12, 9.5, GREEN)
    c.circle(12, 7.2, 1.6, PAPER, None)
    c.rect((10.6, 10, 13.4, 17.5), PAPER, None, radius=0.8)


def img_cut(c):
    c.line([(8, 3), (16, 15)], METAL_DARK, 2)
    c.line([(16, 3), (8, 15)], METAL_DARK, 2)
    c.circle(7, 18, 3.2, None, RED, 1.8)
    c.circle(17, 18, 3.2, None, RED, 1.8)


def img_copy(c):
    c.rect((3, 2.5, 14, 16), PAPER)
    c.rect((9, 8, 20.5, 21.5), PAPER)
    for y in (12, 15, 18):
        c.line([(11.5, y), (18, y)], METAL, 1)


def img_paste(c):
    c.rect((4, 4, 18, 21.5), WOOD, INK, LINE, radius=1.5)
    c.rect((8, 2.5, 14, 6), METAL)
    c.rect((10, 10, 21, 22), PAPER)


def img_undo(c):
    _curved_arrow(c, False)


def img_redo(c):
    _curved_arrow(c, True)


FILE_TOOL_BAR = [img_open, img_close, img_new, img_save_as, img_exit, img_help, img_save,
                 img_picture, img_print, img_about, img_cut, img_copy, img_paste, img_undo,
                 img_redo]
FILE_TOOL_BAR_NAMES = ['open', 'close', 'new', 'save_as', 'exit', 'help', 'save', 'picture',
                       'print', 'about', 'cut', 'copy', 'paste', 'undo', 'redo']


def tool_bar_image(draw):
    c = Canvas(24, 24)
    draw(c)
    return c.finish()


# Window icon: a lit bulb over a cell, on a blue tile.

def window_icon():
    c = Canvas(32, 32)
    c.rect((1, 1, 31, 31), CASE, CASE_DARK, 1.5, radius=6)
    c.circle(16, 12.5, 9, YELLOW, INK, 1.5)
    c.circle(13, 9.5, 2.5, GLOW, None)
    c.rect((12, 20, 20, 25.5), METAL_LIGHT, INK, 1.5, radius=1)
    c.line([(12.5, 22.7), (19.5, 22.7)], INK, 1)
    c.line([(14.5, 14.5), (16, 17.5), (17.5, 14.5)], RED_DARK, 1.2)
    return c.finish()
