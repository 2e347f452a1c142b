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
for folder, files in (("corpus/image", images), ("corpus/fnt", fonts), ("seeds/image", sound)):
    (here / folder).mkdir(parents=True, exist_ok=True)
    for name, contents in files.items():
        (here / folder / name).write_bytes(contents if isinstance(contents, bytes) else contents.encode())
if shutil.which("convert"):
    for name, how in (("progressive.jpg", ["-interlace", "JPEG"]), ("cmyk.jpg", ["-colorspace", "CMYK"]),
                      ("interlaced.png", ["-interlace", "PNG"])):
        subprocess.run(["convert", "-size", "8x8", "gradient:red-blue", *how, "-strip", here / "seeds/image" / name],
                       check=True)
