#!/usr/bin/python3
"""Draws every picture and synthesises every sound of the program into
assets/files/, and writes assets/assets.qrc listing them.

Authoring only: the build embeds the committed files and never runs this.
Run with /usr/bin/python3 (python3-pil).
"""

import io
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import components  # noqa: E402
import controls  # noqa: E402
import markers  # noqa: E402
import paint  # noqa: E402
import sounds  # noqa: E402
import wave_formats  # noqa: E402

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILES = os.path.join(ASSETS, 'files')


def png(rgba):
    out = io.BytesIO()
    rgba.save(out, 'PNG', optimize=True)
    return out.getvalue()


def jpeg(rgba):
    out = io.BytesIO()
    paint.on_white(rgba).save(out, 'JPEG', quality=92)
    return out.getvalue()


def sixteen_colour_png(rgba):
    """A 4-bit palette PNG with index 0 transparent."""
    opaque = paint.on_white(rgba, 128)
    quantised = opaque.quantize(colors=15, method=paint.Image.Quantize.MEDIANCUT,
                                dither=paint.Image.Dither.NONE)
    flat = quantised.getpalette()[:15 * 3]
    flat += [0] * (15 * 3 - len(flat))
    icon = paint.Image.new('P', rgba.size, 0)
    icon.putpalette([255, 255, 255] + flat)
    alpha = rgba.getchannel('A').load()
    q = quantised.load()
    pixels = icon.load()
    for y in range(rgba.size[1]):
        for x in range(rgba.size[0]):
            pixels[x, y] = q[x, y] + 1 if alpha[x, y] >= 128 else 0
    out = io.BytesIO()
    icon.save(out, 'PNG', bits=4, transparency=0, optimize=True)
    return out.getvalue()


def pictures():
    """(file name, bytes) of every picture."""
    c = components
    m = markers
    yield 'power_source.bmp', paint.bmp(c.power_source())
    for step in ('dark', 'dim', 'medium', 'bright'):
        yield f'bulb_{step}.bmp', paint.bmp(c.bulb(step))
    yield 'bulb_burst.gif', paint.gif(c.burst_bulb(), 255)
    yield 'switch_open.gif', paint.gif(c.switch(True), 255)
    yield 'switch_closed.gif', paint.gif(c.switch(False), 255)
    yield 'resistor.gif', paint.gif(c.resistor(False), 255)
    yield 'resistor_glowing.gif', paint.gif(c.resistor(True), 255)
    yield 'ammeter.gif', paint.gif(c.ammeter(), 255)
    yield 'voltmeter.gif', paint.gif(c.voltmeter(), 255)
    yield 'needle.gif', paint.gif(c.needle(), 255)
    yield 'motor.gif', paint.gif(c.motor(), 255)
    yield 'rotor.gif', paint.gif(c.rotor(), 132, 132)
    yield 'rheostat.gif', paint.gif(c.rheostat(), 249, 249)
    yield 'slider.gif', paint.gif(c.slider(), 157, 157)
    yield 'bell.gif', paint.gif(c.bell(), 255)
    yield 'terminal_plus.bmp', paint.bmp(m.plus_terminal())
    yield 'terminal_minus.bmp', paint.bmp(m.minus_terminal())
    yield 'handle1.gif', paint.gif(m.handle1())
    yield 'handle2.gif', paint.gif(m.handle2())
    yield 'body_template.gif', paint.gif(m.body_template())
    yield 'handle_template.jpg', jpeg(m.handle_template())
    yield 'window_icon.png', sixteen_colour_png(controls.window_icon())
    for _, name, symbol, caption in controls.TOOL_BOX:
        yield name, png(controls.tool_picture(symbol, caption))
    for i, (name, draw) in enumerate(zip(controls.FILE_TOOL_BAR_NAMES, controls.FILE_TOOL_BAR)):
        yield f'file_{i:02d}_{name}.png', png(controls.tool_bar_image(draw))


def sound_files():
    left, right = sounds.resistor_burn()
    yield 'resistor_burn.wav', wave_formats.ms_adpcm_stereo(left, right, 22050)
    yield 'bell.wav', wave_formats.pcm_u8(sounds.bell(), 11025)
    yield 'delete.wav', wave_formats.pcm_s16(sounds.delete_swoosh(), 22050)


def write_qrc(names):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/assets">']
    lines += [f'  <file alias="{n}">files/{n}</file>' for n in names]
    lines += ['</qresource>', '</RCC>', '']
    with open(os.path.join(ASSETS, 'assets.qrc'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


def main():
    os.makedirs(FILES, exist_ok=True)
    names = []
    for name, data in list(pictures()) + list(sound_files()):
        with open(os.path.join(FILES, name), 'wb') as f:
            f.write(data)
        names.append(name)
        print(f'{name:28} {len(data):7} bytes')
    write_qrc(sorted(names))


if __name__ == '__main__':
    main()
