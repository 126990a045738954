"""Writers for the picture files the board reads: 24-bit BMP and one-frame GIF89a.

Both are written by hand so that every byte is under our control: the GIF keeps
its 256-entry palette in the order we give it, with the transparent colour at
the index the program expects.
"""

import struct


def bmp24(image):
    """A bottom-up 24-bit BMP of an RGB PIL image."""
    width, height = image.size
    row_bytes = (width * 3 + 3) & ~3
    pixels = image.load()
    body = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixels[x, y][:3]
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        body += row
    header_size = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', header_size + len(body), 0, 0, header_size)
    info_header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(body),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(body)


def _lzw(indices, min_code_size=8):
    """GIF's variable-width LZW, emitting a clear code whenever the table fills."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def reset():
        return {}, min_code_size + 1, end + 1

    table, width, next_code = reset()
    emit(clear, width)
    prefix = indices[0]
    for index in indices[1:]:
        key = (prefix, index)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, width)
        if next_code < 4095:
            table[key] = next_code
            # The decoder adds its entries one code late, so widen only once
            # the entry just added no longer fits the current width.
            if next_code == 1 << width:
                width += 1
            next_code += 1
        else:
            emit(clear, width)
            table, width, next_code = reset()
        prefix = index
    emit(prefix, width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def _sub_blocks(data):
    out = bytearray()
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def gif89a(width, height, palette, indices, transparent_index=None):
    """One-frame GIF89a with a global table of 256 colours.

    palette: 256 (r, g, b) tuples; indices: width * height palette indices,
    row by row; transparent_index: written in a Graphic Control Extension.
    """
    assert len(palette) == 256 and len(indices) == width * height
    out = bytearray(b'GIF89a')
    out += struct.pack('<HHBBB', width, height, 0xF7, 0, 0)  # global table of 2^8
    for r, g, b in palette:
        out += bytes((r, g, b))
    if transparent_index is not None:
        out += struct.pack('<BBBBHBB', 0x21, 0xF9, 4, 0x01, 0, transparent_index, 0)
    out += struct.pack('<BHHHHB', 0x2C, 0, 0, width, height, 0)
    out.append(8)
    out += _sub_blocks(_lzw(list(indices)))
    out.append(0x3B)
    return bytes(out)
