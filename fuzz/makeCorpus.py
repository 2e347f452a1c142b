#!/usr/bin/env python3
"""Writes the hostile art files that once cost a render gigabytes or drew garbage, which the tests replay, and sound
small files for the fuzzers to start from."""
import pathlib
import shutil
import struct
import subprocess
import zlib

here = pathlib.Path(__file__).parent


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, color_type, rows, depth=8, extra=b""):
    depth_and_kind = struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", depth_and_kind) + extra + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


def segment(marker, data):
    return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data


def jpeg(width, height, scan, comment=b""):
    """Grey, baseline, with tables of one code each: every block is a plain grey that takes two bits."""
    one_code = bytes([1] + [0] * 15 + [0])
    return (b"\xff\xd8" + segment(0xDB, bytes(1) + bytes([1] * 64)) + (segment(0xFE, comment) if comment else b"") +
            segment(0xC0, struct.pack(">BHHB", 8, height, width, 1) + b"\x01\x11\x00") +
            segment(0xC4, b"\x00" + one_code) + segment(0xC4, b"\x10" + one_code) +
            segment(0xDA, b"\x01\x01\x00\x00\x3f\x00") + scan)


def progressive_jpeg(scans):
    """Grey, 8 x 8, progressive, sending its one block's first coefficient again in every scan, which a decoder only
    warns of."""
    one_code = bytes([1] + [0] * 15 + [0])
    return (b"\xff\xd8" + segment(0xDB, bytes(1) + bytes([1] * 64)) +
            segment(0xC2, struct.pack(">BHHB", 8, 8, 8, 1) + b"\x01\x11\x00") + segment(0xC4, b"\x00" + one_code) +
            segment(0xDA, b"\x01\x01\x00\x00\x00\x00") + b"\x7f" +
            (segment(0xDA, b"\x01\x01\x00\x00\x00\x00") + b"\x7f") * (scans - 1) + b"\xff\xd9")


def text_chunks(count):
    """Text and colour profiles that unpack to just under the 8 MB that a chunk may hold, with a short text before
    and after the pixels."""
    bomb = zlib.compress(bytes((8 << 20) - 64), 9)
    kinds = (b"zTXt", b"iCCP", b"iTXt")
    return b"".join(chunk(kinds[i % 3], b"name%d\0\0" % i + (b"\0\0\0" if i % 3 == 2 else b"") + bomb)
                    for i in range(count)) + chunk(b"tEXt", b"Title\0a picture")


def checksum(data):
    data += bytes(-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def ttf(left, bottom, right, top, units_per_em=16):
    """A TrueType font of two glyphs, nothing and one rectangle, whose one rectangle stands for every character."""
    # Round by the axes, so that no step is longer than a coordinate.
    xs, ys = (left, 0, right, right, right, 0, left, left), (bottom, bottom, bottom, 0, top, top, top, 0)
    steps = lambda values: [b - a for a, b in zip((0,) + values, values)]
    square = (struct.pack(">hhhhh", 1, left, bottom, right, top) + struct.pack(">HH", 7, 0) + bytes([1] * 8) +
              struct.pack(">8h", *steps(xs)) + struct.pack(">8h", *steps(ys)))
    square += bytes(-len(square) % 4)
    tables = {
        b"cmap": struct.pack(">HHHHI", 0, 1, 3, 10, 12) + struct.pack(">HHIII", 13, 0, 28, 0, 1) +
                 struct.pack(">III", 0x20, 0x10FFFF, 1),
        b"glyf": square,
        b"head": struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0, units_per_em, 0, 0,
                             left, bottom, right, top, 0, 8, 2, 1, 0),
        b"hhea": struct.pack(">I3hH3h3h5hH", 0x10000, units_per_em, 0, 0, units_per_em, 0, 0, units_per_em, 1, 0, 0,
                             0, 0, 0, 0, 0, 2),
        b"hmtx": struct.pack(">HhHh", units_per_em // 2, 0, units_per_em, 0),
        b"loca": struct.pack(">III", 0, 0, len(square)),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, 2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
    }
    offset = 12 + 16 * len(tables)
    directory, body = b"", b""
    for tag in sorted(tables):
        data = tables[tag]
        directory += tag + struct.pack(">III", checksum(data), offset + len(body), len(data))
        body += data + bytes(-len(data) % 4)
    return struct.pack(">IHHHH", 0x10000, len(tables), 0, 0, 0) + directory + body


images = {
    "huge.png": png(60000, 60000, 6, bytes(4 * 64)),
    "hugeGrey.png": png(60000, 60000, 0, bytes(64)),
    "hugeSof.jpg": jpeg(65384, 65279, b"\x3f\xff\xd9"),
    # The image data ends after a few blocks, and the end marker stands in a comment.
    "cutAfterAComment.jpg": jpeg(64, 64, bytes(4), comment=b"\xff\xd9"),
    # Ten of sixty-four rows.
    "tooLittleData.png": png(64, 64, 2, bytes(10 * (1 + 3 * 64))),
    "tooWide.png": png(4097, 1, 0, bytes(1 + 4097)),
    "tooManyScans.jpg": progressive_jpeg(101),
}
fonts = {
    "absurd.fnt": "info size=-2147483648\ncommon lineHeight=2147483647\npage id=0 file=\"page.png\"\n"
                  "char id=65 x=0 y=0 width=2147483647 height=2147483647 xoffset=-2147483648 yoffset=0 xadvance=1e9\n"
                  "char id=-5 x=0 y=0 width=8 height=8 xadvance=8\nkerning first=65 second=65 amount=2147483647\n",
    "farOff.fnt": "info size=32\ncommon lineHeight=36\npage id=0 file=\"page.png\"\npage id=99999999 file=\"page.png\"\n"
                  "char id=65 x=900000 y=900000 width=16 height=16 xadvance=16\n"
                  "char id=66 x=0 y=0 width=16 height=16 xoffset=99999 xadvance=99999\n"
                  "char id=1114112 x=0 y=0 width=16 height=16 xadvance=16\n"
                  "char id=67 x=0 y=0 width=16 height=16 xadvance=16 page=7\n"
                  "char id=68 x=0 y=0 width=16 height=16 xadvance=16\n",
    "noLine.fnt": "info size=1e9\ncommon lineHeight=0\npage id=0 file=\"page.png\"\n"
                  "char id=65 x=0 y=0 width=16 height=16 xadvance=16\n",
}
outlines = {
    # 1250 ems square, at 16 units an em.
    "hugeGlyph.ttf": ttf(0, 0, 20000, 20000),
    "largeGlyph.ttf": ttf(0, 0, 7000, 7000),
    # A unit higher than the largest glyph taken.
    "tooTallGlyph.ttf": ttf(0, 0, 1024, 4097, units_per_em=1024),
}
sound = {
    "grey.png": png(4, 4, 0, bytes(4 * 5)),
    "palette.png": png(4, 4, 3, bytes(4 * 5), extra=chunk(b"PLTE", b"\xff\x00\x00" * 2) + chunk(b"tRNS", b"\x80")),
    "greyAlpha.png": png(4, 4, 4, bytes(4 * 9)),
    "deep.png": png(2, 2, 6, bytes(2 * 17), depth=16),
    "grey.jpg": jpeg(16, 8, bytes(4) + b"\xff\xd9"),
    # A decoder that kept them would hold 80 MB, and unpack them twice.
    "texts.png": png(4, 4, 0, bytes(4 * 5), extra=text_chunks(10)),
    "scans.jpg": progressive_jpeg(100),
}
sound_outlines = {
    # Four ems square, the largest glyph taken.
    "largestGlyph.ttf": ttf(0, 0, 4096, 4096, units_per_em=1024),
}
for folder, files in (("corpus/image", images), ("corpus/fnt", fonts), ("seeds/image", sound),
                      ("corpus/ttf", outlines), ("seeds/ttf", sound_outlines)):
    (here / folder).mkdir(parents=True, exist_ok=True)
    for name, contents in files.items():
        (here / folder / name).write_bytes(contents if isinstance(contents, bytes) else contents.encode())
if shutil.which("convert"):
    for name, how in (("progressive.jpg", ["-interlace", "JPEG"]), ("cmyk.jpg", ["-colorspace", "CMYK"]),
                      ("interlaced.png", ["-interlace", "PNG"])):
        subprocess.run(["convert", "-size", "8x8", "gradient:red-blue", *how, "-strip", here / "seeds/image" / name],
                       check=True)


def life_script(*steps, shape=0, raw=False):
    """A script for the life fuzzer, as fuzz/life.cpp reads it: the stage's shape, whether the game feeds it every
    finger itself, and a controller's steps."""
    return bytes([shape, 0 if raw else 1]) + b"".join(steps)


# Numbers by their place in the fuzzer's table; any byte from 64 on is (byte - 64) * 8 - 300.
NAN, INFINITY, HUGE, SIZE_10001, SIZE_12000, TEXT_SIZE, WIDE, TALL, FAR = 2, 3, 7, 14, 15, 20, 22, 23, 24
# Factories by their place in the catalog, as `fabs list` orders it.
BATTLE_VIEW = 889        # active.groomSearchView.groomSearchFabs createBattleView: two lists that are not virtual
MISSION_ITEM = 1070      # active.krvCookStreetTastView.krvCookStreetTastFabs1 createMissionItem3: a self-sizing strip
CUMULATIVE = 671         # active.cumulativeView.CumulativeViewFabs createCumulative: a slider
ROUTE = 2852             # default.routeViewFabs createRoute
VISIT_ITEM = 2015        # active.southToNorthView.southToNorthViewFabs createVisitMsgItem3: an input field
USE_POPUP = 170          # active.QNChessView.QNChessViewFabs createMultiUseTili: a slider, 12th kept, and its count
SLIDER, SLIDER_COUNT = 12, 9
# In the battle view, the kept elements: 2 its upper list, 3 a bar, 4 the bar's text, 10 the title, 15 the skip button.
UPPER_LIST, BAR, BAR_TEXT, TITLE, SKIP = 2, 3, 4, 10, 15


def build(factory, placed=True):
    return bytes([0]) + struct.pack("<H", factory) + bytes([2 if placed else 4])


def set_text(label, words, repeats=0):
    words = words.encode()
    return bytes([4, 1 | label << 1, len(words)]) + words + bytes([240 + repeats if repeats else 0])


def set_size(label, number):
    return bytes([5, 1 | label << 1, number])


def by_hand(kind, element, field, number):
    """kind: 0 a list, 1 a scroll view, 2 a slider, 3 a bar, 4 any element; field as the fuzzer reads it."""
    return bytes([6, kind | element << 3, field, number])


def set_rows(list_, count, maker=b"", filler=None, catalog_rows=False, scroll_to=None):
    """count: the place of the row count in the fuzzer's table (6 is 20, 9 is 100,000)."""
    how = count | (0x10 if catalog_rows else 0) | (0x20 if filler is not None else 0) | (0x40 if scroll_to else 0)
    filler = filler or b""
    return (bytes([8, list_, how]) + struct.pack("<H", MISSION_ITEM) + bytes([len(maker)]) + maker +
            bytes([len(filler)]) + filler + (bytes([scroll_to]) if scroll_to else b""))


def on_tap(element, script):
    return bytes([11, element, 0, len(script)]) + script


def touch(finger, phase, x, y):
    """finger: its device (4) and id (0 to 3); phase: 0 down, 1 moved, 2 up, 3 cancelled; x and y in 3 and 6 units."""
    return bytes([13, finger | phase << 3, x, y])


def type_text(words):
    words = words.encode()
    return bytes([12, 1, len(words)]) + words + bytes([0])


def press(key):
    """key: 0 Backspace, 1 Delete, 2 left, 3 right, 4 Home, 5 End, 6 Return, into the field that has the keyboard."""
    return bytes([12, 3 | key << 2])


def touch_at(finger, phase, element, dx=0, dy=0):
    """As `touch`, about the middle of a kept element, (dx, dy) from it in steps of 2 units."""
    return bytes([13, 0x80 | finger | phase << 3, element, 128 + dx // 2, 128 + dy // 2])


def on_drag(element, script):
    return bytes([11, element, 2, len(script)]) + script


def on_change(element, script):
    return bytes([11, element, 5, len(script)]) + script


def frames(count=1):
    return bytes([14, 127 + count])


def frame_of(number):
    return bytes([14, 0, number])


THROW_ONCE, THROW = bytes([17]), bytes([37])
FREE_OWNER, FREE_PARENT, FREE_SCREEN, FREE_STAGE = bytes([16]), bytes([36]), bytes([76]), bytes([116])

# Everyday scripts for the fuzzer to start from.
lives = {
    "tapSetsATitle": life_script(build(BATTLE_VIEW), on_tap(SKIP, set_text(TITLE, "第二回合")), frames(),
                                 touch_at(0, 0, SKIP), touch_at(0, 2, SKIP), frames(2)),
    "sliderDragged": life_script(build(USE_POPUP), on_change(SLIDER, set_text(SLIDER_COUNT, "6/99")), frames(),
                                 touch_at(0, 0, SLIDER), touch_at(0, 1, SLIDER, 30), touch_at(0, 1, SLIDER, 90),
                                 touch_at(0, 2, SLIDER, 90), frames()),
    "rowsDraggedAndFlung": life_script(build(BATTLE_VIEW), set_rows(UPPER_LIST, 8, filler=b""), frames(),
                                       touch(0, 0, 200, 23), touch(0, 1, 150, 23), touch(0, 1, 100, 23),
                                       touch(0, 1, 40, 24), touch(0, 2, 33, 24), frames(5), frames(30)),
    "buttonDraggedAway": life_script(build(BATTLE_VIEW), on_drag(SKIP, by_hand(4, SKIP, 0, 22)), frames(),
                                     touch_at(0, 0, SKIP), touch_at(0, 1, SKIP, -40), touch_at(0, 1, SKIP, -120, 60),
                                     touch_at(0, 2, SKIP, -120, 60), frames()),
    "typedIntoAField": life_script(build(VISIT_ITEM), bytes([12, 0]), type_text("abc大人"), press(0), press(6),
                                   frames(), touch(0, 0, 125, 111), touch(0, 2, 125, 111), frames()),
}
# Scripts of what a game's own code and devices do that has left screens wrong: texts too large, rows that throw,
# fields set by hand, two touch devices. Beside them, corpus/life keeps what the fuzzer itself found.
hostile_lives = {
    "rowMakerThrowsOnce": life_script(build(BATTLE_VIEW), set_rows(UPPER_LIST, 6, THROW_ONCE), frames(), frames(3)),
    "fillerFreesItsList": life_script(build(BATTLE_VIEW), set_rows(UPPER_LIST, 7, filler=FREE_OWNER), frames(),
                                      build(ROUTE), set_rows(0, 9, filler=FREE_SCREEN, catalog_rows=True), frames(2)),
    "tapFreesItsScreen": life_script(build(BATTLE_VIEW), on_tap(SKIP, FREE_SCREEN + build(CUMULATIVE)), frames(),
                                     touch(0, 0, 234, 146), touch(0, 2, 234, 146), frames()),
    # A list's top padding NaN, its line gap NaN, a bar's fill infinitely wide; then its left padding NaN, its bottom
    # padding infinite and the bar 1e30 wide.
    "fieldsByHand": life_script(build(BATTLE_VIEW), set_rows(UPPER_LIST, 6), by_hand(1, UPPER_LIST, 0, NAN),
                                by_hand(0, UPPER_LIST, 1, NAN), by_hand(3, BAR, 3, INFINITY), frames(2),
                                by_hand(1, UPPER_LIST, 2, NAN), by_hand(1, UPPER_LIST, 1, INFINITY),
                                by_hand(3, BAR, 0, HUGE), frames()),
    "textsTooLarge": life_script(build(MISSION_ITEM), build(BATTLE_VIEW), set_size(BAR_TEXT, HUGE),
                                 set_text(BAR_TEXT, "大人，您的门客 ", repeats=8), frame_of(NAN), frames(),
                                 set_size(BAR_TEXT, SIZE_10001), frames(), set_size(1, SIZE_12000), frames(),
                                 shape=1),
    "scrollAsRowsAreSet": life_script(build(BATTLE_VIEW), set_rows(UPPER_LIST, 8, scroll_to=FAR), frames(2)),
    "twoDevices": life_script(build(BATTLE_VIEW), on_tap(SKIP, FREE_OWNER), touch(0, 0, 234, 146),
                              touch(4, 0, 100, 50), touch(4, 1, 120, 60), touch(0, 2, 234, 146),
                              touch(4, 2, 120, 60), frames()),
    "everyFingerFedRaw": life_script(build(CUMULATIVE), touch(0, 0, 125, 100), touch(1, 0, 130, 100),
                                     touch(0, 1, 150, 100), touch(1, 2, 130, 100), touch(0, 2, 150, 100),
                                     touch(0, 2, 10, 10), frames(), raw=True),
}

# Screens whose masks the window fuzzer draws, by their place in the catalog.
FIGHT_VIEW = 515         # active.bwEventNoteView.bwEventNoteFabs2 createFightView
PAWN_SHOP = 1549         # active.pawnShopView.mainViewFabs createMainView: three masked groups


def window_script(*steps):
    """A phone's events for the window fuzzer, as fuzz/window.cpp reads them."""
    return b"".join(steps)


# A byte of the window's normalised coordinates: 8 is 0, 255 is 1.
def share(fraction):
    return 8 + round(fraction * 247)


def screen(factory):
    return bytes([11]) + struct.pack("<H", factory)


def finger(phase, x, y, device=0, number=0, twin=False, made=False):
    """phase: 0 down, 1 moved, 2 up; device: 0 the screen, 1 a pen, 2 a pad, 3 SDL's from the mouse."""
    return bytes([0x80 if made else 0, device | number << 2 | phase << 4 | (0x80 if twin else 0), share(x), share(y),
                  share(0.5), share(0.5)])


def tap(x, y, **how):
    return finger(0, x, y, **how) + finger(2, x, y, **how)


def window_event(index, made=False):
    """index: in the fuzzer's table, 1 hidden, 0 shown, 6 minimised, 8 restored, 11 focus gained, 12 focus lost."""
    return bytes([5 | (0x80 if made else 0), index, 0, 0, 0, 0])


def app_event(index, made=False):
    """index: 0 and 1 to the background, 2 and 3 back, 4 low memory, 6 the targets reset, 7 the device reset."""
    return bytes([6 | (0x80 if made else 0), index])


def resized(index):
    """index: 0 a phone's, 2 a tall phone's, 3 turned, 8 and 9 past the GPU's largest texture."""
    return bytes([7, index])


def typed(words, how=0, start=0):
    """how: 0 typed text, 1 a short composition, 2 a long one, with the caret at `start`."""
    words = words.encode()
    caret = [start + 8, 0] if how == 1 else list(struct.pack("<H", start + 8)) if how == 2 else []
    return bytes([4 | how << 4, 0, len(words)]) + words + bytes([0] + caret)


def step():
    return bytes([9])


# A phone's everyday life, and what has locked or thrown out of a window.
windows = {
    "tapsOnAScreen": window_script(screen(BATTLE_VIEW), step(), tap(0.5, 0.9, twin=True), step(), tap(0.3, 0.2),
                                   step()),
    "shadeTakesTheTouch": window_script(screen(BATTLE_VIEW), step(), finger(0, 0.5, 0.9, twin=True), step(),
                                        window_event(12), step(), window_event(11), tap(0.5, 0.9, number=1), step(),
                                        tap(0.5, 0.9, device=1), step()),
    "backgroundMidPress": window_script(screen(CUMULATIVE), step(), finger(0, 0.4, 0.5), finger(1, 0.45, 0.5),
                                        app_event(0), app_event(1, made=True), step(), app_event(2), app_event(3),
                                        step(), tap(0.4, 0.5), step()),
    "resetsAndLowMemory": window_script(screen(ROUTE), step(), app_event(6), step(), app_event(7), step(),
                                        app_event(4), step()),
    "turnedAndPastTheLargest": window_script(screen(PAWN_SHOP), step(), resized(3), step(), resized(8), step(),
                                             resized(9), step(), resized(0), step()),
    "maskedAndTapped": window_script(screen(FIGHT_VIEW), step(), tap(0.5, 0.5, twin=True), resized(2), step(),
                                     tap(0.5, 0.5), step()),
    "typedAndComposed": window_script(screen(VISIT_ITEM), step(), bytes([14, 0]), step(), typed("abc"),
                                      typed("大人", how=1), typed("ni hao " * 8, how=2, start=3), typed("你好"), step()),
    "hiddenByTheGame": window_script(screen(BATTLE_VIEW), step(), window_event(1, made=True), step(), step(),
                                     window_event(0, made=True), step()),
}
for folder, scripts in (("seeds/life", lives), ("corpus/life", hostile_lives), ("seeds/window", windows)):
    (here / folder).mkdir(parents=True, exist_ok=True)
    for name, contents in scripts.items():
        (here / folder / name).write_bytes(contents)
