"""The real program on an X server without a window manager, driven by real
mouse events (xdotool) and watched through screenshots (xwd).

A power source and a bulb are placed and wired: the bulb is dark after the
first wire and lit after the second. A bend handle is dragged, the bulb is
moved and its wires follow at the release, a switch is wired in, opened with
a double-click, and the bulb is deleted with its wires. A new bulb is dragged
across the board and let go over the tool box: it stays where the board last
showed it, and the document saved through the file dialog puts it there. The
program is then ended through 退出, and started again and ended through the
close box: each time it must return from its event loop with exit code 0,
which under the sanitizers means that LeakSanitizer found nothing either.

usage: mouse_road.py PROGRAM SHOTS_DIR   (with DISPLAY set)
"""
import ctypes
import os
import struct
import subprocess
import sys
import time
import zlib

DEADLINE = time.monotonic() + 70
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "files")

# Where the form puts things, in window client coordinates.
BOARD = (99, 51)
NEW_BUTTON = (24, 20)
EXIT_BUTTON = (239, 20)  # 退出
SAVE_BUTTON = (84, 20)
OVER_TOOL_BOX = (48, 300)
RADIOS = {  # centres of the tool-box radio boxes, 77 x 24 each
    "移动": (5 + 5 + 38, 51 + 55 + 12),
    "删除": (5 + 5 + 38, 51 + 79 + 12),
    "电源": (5 + 5 + 38, 189 + 35 + 12),
    "开关": (5 + 5 + 38, 189 + 59 + 12),
    "电灯": (5 + 5 + 38, 189 + 83 + 12),
}

# Board coordinates. A press places a body at the press point less its kind's creation
# offset; the terminals sit at the kind's layout offsets from the body's top-left.
SOURCE_PRESS = (150, 240)  # power source offset (80, 15): body at (70, 225)
SOURCE_PLUS = (70 + 148 + 6, 225 + 14 + 8)  # terminal 1, 12 x 16
SOURCE_MINUS = (70 + 2 + 6, 225 + 16 + 7)  # terminal 2, 13 x 15
BULB_PRESS = (450, 400)  # bulb offset (30, 40): body at (420, 360), 63 x 61
BULB_BODY = (420, 360)
BULB_PLUS = (420 + 50 + 6, 360 + 37 + 8)
BULB_MINUS = (420 + 3 + 6, 360 + 37 + 7)
BULB_GLASS = (31, 20)  # a point on the bulb's glass, from its top-left
BULB_GLASS_ROWS = range(0, 34)  # the bulb's picture above its terminals
BULB_GRIP = (30, 40)  # where a dragged bulb hangs on the cursor
SWITCH_PRESS = (300, 450)  # switch offset (30, 40): body at (270, 410)
SWITCH_1 = (270 + 8 + 6, 410 + 40 + 8)
SWITCH_2 = (270 + 57 + 6, 410 + 40 + 7)
SWITCH_BASE = (270 + 38, 410 + 60)  # the switch's wooden base
AWAY = (700, 80)  # empty board, where the cursor rests while the screen is read


def fail(message):
    raise SystemExit("FAIL: " + message)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def wait_for(what, probe, timeout=5.0):
    """Polls probe() until it answers true, within the timeout and the run's deadline."""
    end = min(time.monotonic() + timeout, DEADLINE)
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > end:
            fail(what)
        time.sleep(0.1)


def visible_window(name):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


class Screen:
    """One xwd picture of the root window; pixels as (r, g, b)."""

    def __init__(self):
        raw = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
        fields = struct.unpack(">25I", raw[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, self.line = fields[7], fields[11], fields[12]
        masks, colours = fields[14:17], fields[19]
        # 24-bit pixels come packed, each line padded to the length the header gives.
        self.step = bits_per_pixel // 8
        if self.step not in (3, 4):
            fail("screenshot with %d bits per pixel" % bits_per_pixel)
        self.order = "little" if byte_order == 0 else "big"
        self.shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in masks]
        self.pixels = raw[header_size + 12 * colours:]
        self.size = (width, height)

    def at(self, x, y):
        i = y * self.line + self.step * x
        value = int.from_bytes(self.pixels[i:i + self.step], self.order)
        return tuple((value & mask) >> shift for mask, shift in self.shifts)

    def save_png(self, path, left, top, width, height):
        rows = b"".join(b"\0" + bytes(c for x in range(left, left + width) for c in self.at(x, y))
                        for y in range(top, top + height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data)))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(rows)))
            out.write(chunk(b"IEND", b""))


def request_close(window):
    """Sends the window the WM_DELETE_WINDOW message a window manager's close box sends."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):  # XClientMessageEvent, padded to an XEvent
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 12)]

    display = x11.XOpenDisplay(None)
    if not display:
        fail("cannot open the X display")
    event = ClientMessage(type=33, window=int(window), format=32,  # 33: ClientMessage
                          message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", False))
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(display, int(window), False, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def read_document_moves(path):
    """The (x, y) of the last move record of each component id in a saved document: its
    records, each followed by "$$", lie between the first and second "##"."""
    with open(path, "rb") as f:
        records = f.read().split(b"##")[1].split(b"$$")
    moves = {}
    for record in records:
        if record[:1] == b"/":
            x, y, component = struct.unpack("<iii", record[1:13])
            moves[component] = (x, y)
    return moves


def read_bmp(name):
    """A 24-bit bottom-up BMP as rows of (r, g, b)."""
    with open(os.path.join(ASSETS, name), "rb") as f:
        data = f.read()
    start = struct.unpack("<I", data[10:14])[0]
    width, height = struct.unpack("<ii", data[18:26])
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for row in range(height - 1, -1, -1):
        line = data[start + row * stride:start + row * stride + width * 3]
        rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, width * 3, 3)])
    return rows


DARK_BULB = read_bmp("bulb_dark.bmp")
BRIGHT_BULB = read_bmp("bulb_bright.bmp")


def distance(a, b):
    return sum(abs(p - q) for p, q in zip(a, b))


def mismatch(screen, origin, picture, rows):
    """Mean colour distance between the screen at origin and the picture's opaque pixels
    (its top-left colour is transparent on the board) in the given rows."""
    key = picture[0][0]
    total = count = 0
    for y in rows:
        for x, colour in enumerate(picture[y]):
            if colour == key:
                continue
            total += distance(screen.at(origin[0] + x, origin[1] + y), colour)
            count += 1
    return total / count


class Lab:
    def __init__(self, program, shots):
        self.shots = shots
        self.shot = 0
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program], env=env)
        self.window = wait_for("the Vantoril window shows", self.window_or_start_up_box, 15)
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell",
                                                             self.window).split())
        self.origin = (int(geometry["X"]), int(geometry["Y"]))
        self.size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))

    def window_or_start_up_box(self):
        if self.process.poll() is not None:
            fail("the program ended with %d" % self.process.returncode)
        window = visible_window("Vantoril")
        if window:
            return window
        # Without the example document beside it the program says so before its window shows.
        box = visible_window("^信息：$")
        if box:
            xdotool("windowfocus", "--sync", box)
            xdotool("key", "Return")
        return None

    def answer(self, caption, key):
        """Answers the message box of that caption with a key, once it shows."""
        box = wait_for("the box " + caption + " shows",
                       lambda: visible_window("^" + caption + "$"))
        xdotool("windowfocus", "--sync", box)
        xdotool("key", key)

    def wait_for_end(self, how):
        """The program must end by itself and with exit code 0: a leak report or any other
        error under the sanitizers gives another code."""
        try:
            code = self.process.wait(timeout=max(1, DEADLINE - time.monotonic()))
        except subprocess.TimeoutExpired:
            self.kill()
            fail("the program did not end after " + how)
        if code != 0:
            fail("the program ended with %d after %s" % (code, how))

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def end_through_exit(self):
        """退出, Cancel to the web question, then No to the save question if it comes."""
        self.click_client(EXIT_BUTTON)
        self.answer("访问官网", "Escape")
        save_question = wait_for("the program ends or asks to save", lambda: (
            self.process.poll() is not None or visible_window("^询问：$")))
        if save_question is not True:
            xdotool("windowfocus", "--sync", save_question)
            xdotool("key", "n")
        self.wait_for_end("退出")

    def end_through_close_box(self):
        """What a window manager's close box sends, then Cancel to the web question."""
        request_close(self.window)
        self.answer("访问官网", "Escape")
        self.wait_for_end("the close box")

    # Pointer and buttons, in window client or board coordinates.
    def client_to_screen(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def board_to_screen(self, point):
        return self.client_to_screen((BOARD[0] + point[0], BOARD[1] + point[1]))

    def move(self, point):
        xdotool("mousemove", *self.board_to_screen(point))
        time.sleep(0.03)

    def click_client(self, point):
        xdotool("mousemove", *self.client_to_screen(point))
        time.sleep(0.05)
        xdotool("click", "1")
        time.sleep(0.1)

    def click(self, point):
        self.move(point)
        xdotool("click", "1")
        time.sleep(0.1)

    def double_click(self, point):
        self.move(point)
        xdotool("click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(0.1)

    def press_and_drag(self, start, end, steps=10):
        self.move(start)
        xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            self.move((start[0] + (end[0] - start[0]) * i // steps,
                       start[1] + (end[1] - start[1]) * i // steps))

    def release(self):
        xdotool("mouseup", "1")
        time.sleep(0.1)

    def drag(self, start, end):
        self.press_and_drag(start, end)
        self.release()

    def choose(self, radio):
        self.click_client(RADIOS[radio])

    def other_window(self):
        """A visible window of the program other than the main one: a dialog or a box."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True)
        others = [w for w in found.stdout.split() if w != self.window]
        return others[0] if others else None

    def save(self, path):
        """保存, the path typed into the file dialog, and the box that tells of success."""
        self.click_client(SAVE_BUTTON)
        dialog = wait_for("the save dialog shows", self.other_window)
        xdotool("windowfocus", "--sync", dialog)
        xdotool("type", "--delay", "20", path)
        xdotool("key", "Return")
        box = wait_for("the program tells the document is saved", lambda: visible_window("^信息：$"))
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
        wait_for("the box closes", lambda: not visible_window("^信息：$"))

    # The screen, read with the cursor off the board's objects unless told otherwise.
    def look(self, title, rest=True):
        if rest:
            self.move(AWAY)
        time.sleep(0.15)
        screen = Screen()
        self.shot += 1
        name = "%02d_%s.png" % (self.shot, title)
        screen.save_png(os.path.join(self.shots, name), *self.origin, *self.size)
        return screen

    def pixel(self, screen, point):
        return screen.at(*self.board_to_screen(point))

    def inked(self, screen, point):
        return max(self.pixel(screen, point)) < 80

    def bulb(self, screen, top_left):
        """'dark', 'bright' or None, by the nearer of the two pictures' glass and rays,
        which lie above the terminals."""
        origin = self.board_to_screen(top_left)
        dark = mismatch(screen, origin, DARK_BULB, BULB_GLASS_ROWS)
        bright = mismatch(screen, origin, BRIGHT_BULB, BULB_GLASS_ROWS)
        nearest = min(dark, bright)
        if nearest > 40:
            return None
        return "dark" if dark < bright else "bright"

    def expect(self, title, check, rest=True):
        """Reads the screen until check(screen) holds; the last picture is kept."""
        wait_for(title, lambda: check(self.look(title, rest)), 3)


def road(lab):
    bulb_at = BULB_BODY
    lab.click_client(NEW_BUTTON)  # whatever the start-up opened, the board is empty now

    lab.choose("电源")
    lab.click(SOURCE_PRESS)
    lab.choose("电灯")
    lab.click(BULB_PRESS)
    lab.expect("placed", lambda s: lab.bulb(s, bulb_at) == "dark")

    # Plus to plus: the wire is drawn, the bulb stays dark.
    lab.drag(SOURCE_PLUS, BULB_PLUS)
    lab.expect("first_wire", lambda s: lab.inked(s, (350, 246)) and lab.inked(s, (475, 360)) and
               lab.bulb(s, bulb_at) == "dark")
    # Minus to minus: the circuit closes and the bulb glows.
    lab.drag(SOURCE_MINUS, BULB_MINUS)
    lab.expect("second_wire", lambda s: lab.inked(s, (77, 300)) and lab.inked(s, (250, 404)) and
               lab.bulb(s, bulb_at) == "bright")

    # The plus wire's second bend handle, from the corner column out to the right.
    lab.drag((475, 328), (600, 330))
    lab.expect("bend_handle", lambda s: not lab.inked(s, (475, 290)) and
               lab.inked(s, (537, 286)))

    # Moving the bulb: its wires stay where they were drawn until the release.
    lab.choose("移动")
    to = (600, 200)
    lab.press_and_drag((BULB_BODY[0] + BULB_GLASS[0], BULB_BODY[1] + BULB_GLASS[1]), to)
    lab.expect("moving", lambda s: lab.inked(s, (250, 404)) and
               lab.bulb(s, bulb_at) is None, rest=False)
    lab.release()
    bulb_at = (to[0] - BULB_GRIP[0], to[1] - BULB_GRIP[1])
    lab.expect("moved", lambda s: not lab.inked(s, (250, 404)) and lab.inked(s, (300, 204)) and
               lab.inked(s, (625, 225)) and lab.bulb(s, bulb_at) == "bright")

    # The minus wire is replaced by two through a switch.
    lab.choose("开关")
    lab.click(SWITCH_PRESS)
    lab.choose("删除")
    lab.click((77, 229))  # the minus wire's first bend handle, in the source's column
    lab.expect("minus_wire_deleted", lambda s: not lab.inked(s, (300, 204)) and
               lab.bulb(s, bulb_at) == "dark")
    lab.drag(SOURCE_MINUS, SWITCH_1)
    bulb_minus = (bulb_at[0] + 3 + 6, bulb_at[1] + 37 + 7)
    lab.drag(SWITCH_2, bulb_minus)
    lab.expect("switch_wired", lambda s: lab.inked(s, (283, 300)) and lab.inked(s, (450, 204)) and
               lab.bulb(s, bulb_at) == "bright")

    lab.double_click(SWITCH_BASE)
    lab.expect("switch_opened", lambda s: lab.bulb(s, bulb_at) == "dark")

    glass = (bulb_at[0] + BULB_GLASS[0], bulb_at[1] + BULB_GLASS[1])
    lab.choose("删除")
    lab.click(glass)
    # The wire from the source to the switch stays.
    lab.expect("bulb_deleted", lambda s: lab.bulb(s, bulb_at) is None and
               min(lab.pixel(s, glass)) > 200 and not lab.inked(s, (300, 246)) and
               not lab.inked(s, (625, 225)) and not lab.inked(s, (450, 204)) and
               lab.inked(s, (283, 300)))


def off_the_board(lab):
    # Dragged across the board, then straight over the tool box and let go there.
    lab.choose("电灯")
    lab.click(BULB_PRESS)  # the fourth component since 新建
    lab.choose("移动")
    last = (560, 300)
    lab.press_and_drag((BULB_BODY[0] + BULB_GLASS[0], BULB_BODY[1] + BULB_GLASS[1]), last)
    xdotool("mousemove", *lab.client_to_screen(OVER_TOOL_BOX))
    time.sleep(0.05)
    lab.release()
    bulb_at = (last[0] - BULB_GRIP[0], last[1] - BULB_GRIP[1])
    lab.expect("released_off_the_board", lambda s: lab.bulb(s, bulb_at) == "dark")
    lab.click(AWAY)  # a plain click on the empty board logs no move
    lab.expect("clicked_after", lambda s: lab.bulb(s, bulb_at) == "dark")

    path = os.path.join(lab.shots, "off_the_board.sy")
    lab.save(path)
    moves = wait_for("the document is written", lambda: os.path.exists(path) and
                     read_document_moves(path))
    saved = moves.get(4)
    if saved != last:
        fail("the saved document moves the bulb to %s, the screen shows it at %s" % (saved, last))


def main():
    program, shots = sys.argv[1], sys.argv[2]
    lab = Lab(program, shots)
    try:
        road(lab)
        off_the_board(lab)
        lab.end_through_exit()
        lab = Lab(program, shots)
        lab.end_through_close_box()
    finally:
        lab.kill()
    print("mouse road passed")


if __name__ == "__main__":
    main()
