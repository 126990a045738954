"""Drawing on a supersampled canvas, and turning the result into picture files.

Every picture is drawn at SCALE times its size in picture coordinates (one
unit = one final pixel) and filtered down, which gives clean anti-aliased
edges. The palette and the line weight below are shared by every picture so
that the set reads as one family.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import file_formats

SCALE = 4
LINE = 1.4  # the one outline weight, in final pixels

FONT_PATH = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc'

# One palette for the whole set.
INK = (48, 54, 68)
PAPER = (251, 251, 252)  # "white" inside a drawing, kept apart from the background
METAL_LIGHT = (232, 236, 242)
METAL = (178, 186, 198)
METAL_DARK = (110, 120, 136)
BRASS_LIGHT = (252, 228, 150)
BRASS = (224, 180, 72)
BRASS_DARK = (160, 118, 36)
COPPER_LIGHT = (244, 178, 118)
COPPER = (208, 118, 58)
COPPER_DARK = (138, 72, 32)
WOOD_LIGHT = (242, 216, 174)
WOOD = (224, 186, 132)
WOOD_DARK = (168, 126, 76)
RED = (228, 66, 60)
RED_DARK = (168, 34, 34)
BLUE = (60, 120, 214)
BLUE_DARK = (30, 70, 150)
GREEN = (90, 180, 108)
GREEN_DARK = (42, 120, 64)
CASE_LIGHT = (126, 176, 230)
CASE = (76, 130, 198)
CASE_DARK = (42, 86, 150)
CREAM = (254, 250, 234)
GLASS = (226, 238, 248)
YELLOW = (255, 222, 80)
GLOW = (255, 244, 160)


def font(size):
    return ImageFont.truetype(FONT_PATH, int(round(size * SCALE)))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Canvas:
    """A transparent picture drawn in final-pixel coordinates."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.image = Image.new('RGBA', (width * SCALE, height * SCALE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    # Coordinates: a box (x0, y0, x1, y1) runs from edge x0 to edge x1.
    @staticmethod
    def _box(box):
        x0, y0, x1, y1 = box
        return [x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1]

    @staticmethod
    def _points(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    @staticmethod
    def _width(width):
        return max(1, int(round(width * SCALE)))

    def rect(self, box, fill=None, outline=INK, width=LINE, radius=0):
        self.draw.rounded_rectangle(self._box(box), radius=radius * SCALE, fill=fill,
                                    outline=outline, width=self._width(width) if outline else 0)

    def ellipse(self, box, fill=None, outline=INK, width=LINE):
        self.draw.ellipse(self._box(box), fill=fill, outline=outline,
                          width=self._width(width) if outline else 0)

    def circle(self, cx, cy, r, fill=None, outline=INK, width=LINE):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def polygon(self, points, fill=None, outline=INK, width=LINE):
        self.draw.polygon(self._points(points), fill=fill, outline=outline,
                          width=self._width(width) if outline else 0)

    def line(self, points, colour=INK, width=LINE, round_caps=True):
        pts = self._points(points)
        w = self._width(width)
        self.draw.line(pts, fill=colour, width=w, joint='curve')
        if round_caps and w > 2:
            r = w / 2
            for x, y in (pts[0], pts[-1]):
                self.draw.ellipse([x - r, y - r, x + r - 1, y + r - 1], fill=colour)

    def arc(self, box, start, end, colour=INK, width=LINE):
        """Angles in degrees, clockwise from 3 o'clock, as PIL measures them."""
        self.draw.arc(self._box(box), start, end, fill=colour, width=self._width(width))

    def text(self, x, y, words, size, colour=INK, anchor='mm'):
        self.draw.text((x * SCALE, y * SCALE), words, font=font(size), fill=colour,
                       anchor=anchor)

    def shaded(self, shape, box, colours, vertical=True):
        """Fills a shape with a gradient through the given colours.

        shape(draw) draws the shape's mask in white on an 'L' image in the
        same supersampled coordinates; box bounds the gradient.
        """
        mask = Image.new('L', self.image.size, 0)
        shape(ImageDraw.Draw(mask))
        x0, y0, x1, y1 = [v * SCALE for v in box]
        ramp = Image.new('RGBA', self.image.size, (0, 0, 0, 0))
        ramp_draw = ImageDraw.Draw(ramp)
        start, stop = (y0, y1) if vertical else (x0, x1)
        span = max(1, int(stop - start))
        for i in range(span + 1):
            t = i / span
            colour = _along(colours, t) + (255,)
            p = start + i
            if vertical:
                ramp_draw.line([(0, p), (self.image.size[0], p)], fill=colour)
            else:
                ramp_draw.line([(p, 0), (p, self.image.size[1])], fill=colour)
        if vertical:
            ramp_draw.rectangle([0, 0, self.image.size[0], start], fill=colours[0] + (255,))
            ramp_draw.rectangle([0, stop, self.image.size[0], self.image.size[1]],
                                fill=colours[-1] + (255,))
        else:
            ramp_draw.rectangle([0, 0, start, self.image.size[1]], fill=colours[0] + (255,))
            ramp_draw.rectangle([stop, 0, self.image.size[0], self.image.size[1]],
                                fill=colours[-1] + (255,))
        self.image.paste(ramp, (0, 0), mask)

    def shaded_rect(self, box, colours, radius=0, vertical=True, outline=INK, width=LINE):
        b = self._box(box)
        self.shaded(lambda d: d.rounded_rectangle(b, radius=radius * SCALE, fill=255), box,
                    colours, vertical)
        if outline:
            self.rect(box, None, outline, width, radius)

    def shaded_ellipse(self, box, colours, vertical=True, outline=INK, width=LINE):
        b = self._box(box)
        self.shaded(lambda d: d.ellipse(b, fill=255), box, colours, vertical)
        if outline:
            self.ellipse(box, None, outline, width)

    def shaded_polygon(self, points, colours, vertical=True, outline=INK, width=LINE):
        pts = self._points(points)
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shaded(lambda d: d.polygon(pts, fill=255), (min(xs), min(ys), max(xs), max(ys)),
                    colours, vertical)
        if outline:
            self.polygon(points, None, outline, width)

    def glow(self, cx, cy, radius, colour, strength=1.0, margin=4):
        """A soft halo, blended under what is drawn afterwards. It fades out
        within `margin` pixels of the picture's edge, so that it never ends
        in a hard line where the picture is cut."""
        layer = Image.new('RGBA', self.image.size, colour + (0,))
        d = ImageDraw.Draw(layer)
        r = radius * SCALE
        d.ellipse([cx * SCALE - r, cy * SCALE - r, cx * SCALE + r, cy * SCALE + r],
                  fill=colour + (int(255 * strength),))
        layer = layer.filter(ImageFilter.GaussianBlur(radius * SCALE / 3))
        alpha = ImageChops.multiply(layer.getchannel('A'), self._edge_fade(margin))
        layer.putalpha(alpha)
        self.image = Image.alpha_composite(self.image, layer)
        self.draw = ImageDraw.Draw(self.image)

    def _edge_fade(self, margin):
        mask = Image.new('L', self.image.size, 255)
        d = ImageDraw.Draw(mask)
        steps = int(margin * SCALE)
        w, h = self.image.size
        for i in range(steps):
            d.rectangle([i, i, w - 1 - i, h - 1 - i], outline=int(255 * i / steps))
        return mask

    def overlay(self, other, dx=0, dy=0):
        self.image.alpha_composite(other.image, (int(dx * SCALE), int(dy * SCALE)))
        self.draw = ImageDraw.Draw(self.image)

    def rotated(self, degrees, cx, cy):
        """A copy turned clockwise about (cx, cy)."""
        turned = Canvas(self.width, self.height)
        turned.image = self.image.rotate(-degrees, resample=Image.BICUBIC,
                                         center=(cx * SCALE, cy * SCALE))
        turned.draw = ImageDraw.Draw(turned.image)
        return turned

    def finish(self):
        """The picture at its final size, RGBA."""
        small = self.image.convert('RGBa').resize((self.width, self.height), Image.BOX)
        return small.convert('RGBA')


def _along(colours, t):
    if len(colours) == 1:
        return colours[0]
    pos = t * (len(colours) - 1)
    i = min(int(pos), len(colours) - 2)
    return mix(colours[i], colours[i + 1], pos - i)


# Turning a finished RGBA picture into files.

BACKGROUND = (255, 255, 255)
OFF_WHITE = (254, 254, 254)


def on_white(rgba, threshold=40):
    """RGB on pure white; pure white is left only where the picture is background,
    so that making the top-left colour transparent never eats into a drawing."""
    out = Image.new('RGB', rgba.size, BACKGROUND)
    out.paste(rgba, (0, 0), rgba)
    src = rgba.load()
    dst = out.load()
    for y in range(rgba.size[1]):
        for x in range(rgba.size[0]):
            if src[x, y][3] < threshold:
                dst[x, y] = BACKGROUND
            elif dst[x, y] == BACKGROUND:
                dst[x, y] = OFF_WHITE
    return out


def bmp(rgba):
    return file_formats.bmp24(on_white(rgba))


def gif(rgba, transparent_index=None, background_index=255, threshold=128):
    """A 256-colour GIF whose background (and top-left pixel) is pure white at
    background_index; that index is marked transparent when transparent_index
    is given (and must then equal it)."""
    if transparent_index is not None:
        assert transparent_index == background_index
    rgb = on_white(rgba, threshold)
    quantised = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                             dither=Image.Dither.NONE)
    flat = quantised.getpalette()[:255 * 3]
    flat += [0] * (255 * 3 - len(flat))
    colours = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
    colours = [OFF_WHITE if c == BACKGROUND else c for c in colours]
    palette = colours[:background_index] + [BACKGROUND] + colours[background_index:]
    src = rgb.load()
    q = quantised.load()
    indices = []
    for y in range(rgb.size[1]):
        for x in range(rgb.size[0]):
            if src[x, y] == BACKGROUND:
                indices.append(background_index)
            else:
                i = q[x, y]
                indices.append(i if i < background_index else i + 1)
    return file_formats.gif89a(rgb.size[0], rgb.size[1], palette, indices, transparent_index)
