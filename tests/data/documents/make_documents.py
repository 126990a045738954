#!/usr/bin/env python3
"""Writes the circuit documents the inspector tests read (authoring only; run it here).

Each document is built record by record in the byte layouts the editor writes: a kind
byte, little-endian int32 and float32 fields, GBK names ended by four zero bytes.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).parent
HEADER = "Ostrel2011年国庆节夕制作完成!".encode("gbk")
END = "已经到文件尾".encode("gbk")


def add(x, y, name):
    return b"+" + struct.pack("<ii", x, y) + name.encode("gbk") + b"\0\0\0\0"


def move(x, y, component):
    return b"/" + struct.pack("<iii", x, y, component)


def ratings(volts, ohms, amperes, component):
    return b"," + struct.pack("<fffi", volts, ohms, amperes, component)


def delete_component(component):
    return b"." + struct.pack("<i", component)


def delete_wire(wire):
    return b";" + struct.pack("<i", wire)


def wire(pairing, a, b):
    return b"-" + struct.pack("<Bii", pairing, a, b)


def drag_handle(handle, x, y, wire_id):
    return b"*" + struct.pack("<Biii", handle, x, y, wire_id)


def document(records, header=HEADER, tail=END + b"##"):
    return header + b"##" + b"".join(r + b"$$" for r in records) + b"##" + tail


# A source, a switch and a bulb in one loop, reached through a deleted resistor (its id
# and its wire's stay used), a deleted and redrawn wire, a move, new bulb ratings and a
# dragged bend handle.
LIT_BULB = [
    add(100, 300, "电源1"),
    add(400, 150, "灯泡2"),
    add(400, 400, "开关3"),
    add(600, 300, "电阻4"),
    wire(1, 1, 3),  # 1: + pole to the switch
    wire(3, 3, 2),  # 2: switch to the bulb
    wire(4, 2, 1),  # 3: bulb back to the - pole
    wire(1, 4, 2),  # 4: the resistor, deleted with it
    delete_component(4),
    delete_wire(2),
    wire(3, 3, 2),  # 5: drawn again
    move(450, 170, 2),
    ratings(2.5, 8, 0.9, 2),
    drag_handle(1, 300, 250, 5),
]

# Every kind past its limits: a resistor, a bulb rated 0.5 A, a motor rated 5 ohms and a
# bell, each straight across the source; an ammeter in the bell's line; a voltmeter on its
# 3 V range across the source.
OVERLOADED = [
    add(40, 450, "电源1"),
    add(300, 450, "电阻2"),
    add(300, 350, "灯泡3"),
    add(300, 250, "电机4"),
    add(500, 200, "电铃5"),
    add(560, 300, "电流表6"),
    add(40, 120, "电压表7"),
    ratings(2.5, 10, 0.5, 3),
    ratings(6, 5, 1, 4),
    ratings(3, 1e10, 0, 7),
    wire(1, 1, 2), wire(4, 2, 1),
    wire(1, 1, 3), wire(4, 3, 1),
    wire(1, 1, 4), wire(4, 4, 1),
    wire(1, 1, 6), wire(3, 6, 5), wire(4, 5, 1),
    wire(1, 7, 1), wire(4, 7, 1),
]

# Records no editor writes: each is passed over, and the "+" and "-" ones still take
# their ids, so that the good records after them find theirs.
ODD_RECORDS = [
    add(100, 100, "未知1"),        # no kind: component id 1 is used up
    add(100, 300, "电源2"),
    add(400, 300, "电阻3"),
    wire(1, 2, 9),                 # wire 1: no component 9
    wire(0, 2, 3),                 # wire 2: no pairing 0
    wire(5, 2, 3),                 # wire 3: nor 5
    wire(1, 3, 3),                 # wire 4: one component twice
    b"/" + struct.pack("<i", 50),  # short: the id reads 0
    b",\x00\x00",                  # short: the id reads 0
    b"",                           # empty record
    b"\0",                         # the blank record
    b"X" + struct.pack("<i", 2),   # no kind byte
    delete_component(7),           # names nothing
    delete_wire(7),                # names nothing
    wire(1, 2, 3),                 # wire 5: + pole to the resistor
    wire(4, 3, 2),                 # wire 6: and back
]

DOCUMENTS = {
    "empty.sy": document([]),
    "one_bulb.sy": document([add(200, 200, "灯泡1")]),
    "lit_bulb.sy": document(LIT_BULB),
    "overloaded.sy": document(OVERLOADED),
    "odd_records.sy": document(ODD_RECORDS),
    # Tolerated framing: each reads as one_bulb.sy does.
    "other_header.sy": document([add(200, 200, "灯泡1")], header="另一个文件头".encode("gbk")),
    "end_marker_then_zero.sy": document([add(200, 200, "灯泡1")], tail=END + b"\0rest##"),
    "extra_pieces.sy": document([add(200, 200, "灯泡1")], tail=END + b"##more##pieces##"),
    # Damaged: nothing is read.
    "no_separator.sy": HEADER + END,
    "two_pieces.sy": HEADER + b"##" + add(200, 200, "灯泡1") + b"$$",
    "wrong_end_marker.sy": document([add(200, 200, "灯泡1")], tail="已经到文件头##".encode("gbk")),
    "empty_file.sy": b"",
}

if __name__ == "__main__":
    for name, data in DOCUMENTS.items():
        (HERE / name).write_bytes(data)
