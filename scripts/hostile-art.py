#!/usr/bin/env python3
"""Writes art that is legal but costly into an art folder, for measuring a render against it.

usage: hostile-art.py KIND COUNT FILE...   KIND is one of:
  ztxt      a small PNG with COUNT zTXt chunks, each of which unpacks to just under 8 MB
  png       a PNG of 4096 x 2048 pixels (COUNT is unused)
  jpeg      a progressive JPEG of 4096 x 2048 pixels in COUNT scans (needs a C compiler and libjpeg's headers)
  cmyk      a progressive JPEG of 4096 x 2048 pixels in CMYK, in libjpeg's usual scans (COUNT is unused)
  plain     ordinary art: each FILE a picture of COUNT x COUNT pixels, a PNG or a baseline JPEG as its name says
The first FILE is written, and the others are copies of it; plain art is made for each FILE anew."""
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

WIDTH, HEIGHT = 4096, 2048


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, rows, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(rows, 1)) +
            chunk(b"IEND", b""))


def gradient_rows(width, height):
    """Every row different, so that a decoder does real work."""
    return b"".join(b"\0" + bytes((x + y) & 0xFF for x in range(3 * width)) for y in range(height))


def ztxt(count):
    text = zlib.compress(bytes((8 << 20) - 64), 9)
    chunks = b"".join(chunk(b"zTXt", b"Comment%d\0\0" % i + text) for i in range(count))
    return png(16, 16, bytes(16 * (1 + 3 * 16)), extra=chunks)


def progressive_jpeg(scans):
    """The first coefficients of every colour in one scan, the rest of each colour's in scans of their own; the
    brightness's, one coefficient a scan and refined bit by bit, as far as it takes to make up the number. A scan is
    (colours, first coefficient, last, bit sent before, bit sent now)."""
    script, luma = [("0,1,2", 0, 0, 0, 0), ("1", 1, 63, 0, 0), ("2", 1, 63, 0, 0)], scans - 3
    if not 1 <= luma <= 63 * 11:
        sys.exit("can't make %d scans" % scans)
    bands = [(k, k) for k in range(1, min(luma, 63))] + [(min(luma, 63), 63)]
    extra = max(0, luma - 63)
    for first, last in bands:
        bits = min(extra, 10)
        extra -= bits
        script.append(("0", first, last, 0, bits))
        script += [("0", first, last, bit, bit - 1) for bit in range(bits, 0, -1)]
    return write_jpeg(WIDTH, HEIGHT, "out.scan_info = scans, out.num_scans = %d;" % len(script), ",".join(
        "{%d,{%s},%d,%d,%d,%d}" % (colours.count(",") + 1, colours, *rest) for colours, *rest in script))


def write_jpeg(width, height, progression, scans="{0}", cmyk=False, seed=0):
    """A JPEG of `width` x `height`, written by a few lines against libjpeg, as its own tools take no more than 100
    scans. `progression` is the C that sets the scans."""
    with tempfile.TemporaryDirectory() as scratch:
        source, program = pathlib.Path(scratch) / "write.c", pathlib.Path(scratch) / "write"
        source.write_text(JPEG_WRITER % {"scans": scans, "progression": progression, "width": width,
                                         "height": height, "components": 4 if cmyk else 3,
                                         "space": "JCS_CMYK" if cmyk else "JCS_RGB", "seed": seed})
        subprocess.run(["cc", "-O2", "-o", program, source, "-ljpeg"], check=True)
        return subprocess.run([program], check=True, capture_output=True).stdout


def plain(file, side, seed):
    """A picture that is neither hostile nor trivial: its pixels vary, so that it packs as art does."""
    if file.suffix.lower() in (".jpg", ".jpeg"):
        return write_jpeg(side, side, "", seed=seed)
    rows = b"".join(b"\0" + bytes((x * 7 + y * 3 + seed + (x * y >> 5)) & 0xFF for x in range(3 * side))
                    for y in range(side))
    return png(side, side, rows)


JPEG_WRITER = r"""
#include <stdio.h>
#include <jpeglib.h>
int main(void) {
  static jpeg_scan_info scans[] = {%(scans)s};
  struct jpeg_compress_struct out;
  struct jpeg_error_mgr errors;
  static JSAMPLE row[%(components)d * %(width)d];
  out.err = jpeg_std_error(&errors);
  jpeg_create_compress(&out);
  jpeg_stdio_dest(&out, stdout);
  out.image_width = %(width)d, out.image_height = %(height)d;
  out.input_components = %(components)d, out.in_color_space = %(space)s;
  jpeg_set_defaults(&out);
  jpeg_set_quality(&out, 95, TRUE);
  %(progression)s
  jpeg_start_compress(&out, TRUE);
  for (JDIMENSION y = 0; y < out.image_height; ++y) {
    for (int x = 0; x < %(components)d * %(width)d; ++x) row[x] = (JSAMPLE)(x * 7 + y * 3 + %(seed)d);
    JSAMPROW rows[] = {row};
    jpeg_write_scanlines(&out, rows, 1);
  }
  jpeg_finish_compress(&out);
  return 0;
}
"""


kind, count, files = sys.argv[1], int(sys.argv[2]), [pathlib.Path(name) for name in sys.argv[3:]]
if kind == "plain":
    for seed, file in enumerate(files):
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(plain(file, count, seed))
    sys.exit()
made = {"ztxt": lambda: ztxt(count), "png": lambda: png(WIDTH, HEIGHT, gradient_rows(WIDTH, HEIGHT)),
        "jpeg": lambda: progressive_jpeg(count),
        "cmyk": lambda: write_jpeg(WIDTH, HEIGHT, "jpeg_simple_progression(&out);", cmyk=True)}[kind]()
for file in files:
    file.parent.mkdir(parents=True, exist_ok=True)
    if file == files[0]:
        file.write_bytes(made)
    else:
        shutil.copyfile(files[0], file)
