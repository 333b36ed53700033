"""Pictures taken with xwd: read from its file format, written out as PNG.

Only the standard library: the end-to-end driver needs no imaging package to save
its screenshots or to look at a pixel.
"""

import struct
import zlib


class XwdImage:
    """An X window dump (ZPixmap, true colour), as rows of RGB bytes."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, pixmap_format, _depth, width, height, _xoffset,
         byte_order, _bitmap_unit, _bit_order, _bitmap_pad, bits_per_pixel,
         bytes_per_line, _visual_class, red_mask, green_mask, blue_mask,
         _bits_per_rgb, _colormap_entries, ncolors) = fields[:20]
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise ValueError("xwd: only true-colour ZPixmap dumps are read "
                             f"(format {pixmap_format}, {bits_per_pixel} bits per pixel)")
        self.width = width
        self.height = height
        start = header_size + 12 * ncolors
        pixel_bytes = bits_per_pixel // 8
        self.rows = []
        for y in range(height):
            line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * pixel_bytes]
            self.rows.append(_rgb_row(line, width, pixel_bytes, byte_order,
                                      (red_mask, green_mask, blue_mask)))

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def count(self, colour, left, top, width, height):
        """How many pixels of the rectangle have exactly `colour` (r, g, b)."""
        wanted = bytes(colour)
        found = 0
        for y in range(top, min(top + height, self.height)):
            row = self.rows[y]
            for x in range(left, min(left + width, self.width)):
                if row[3 * x:3 * x + 3] == wanted:
                    found += 1
        return found

    def region(self, left, top, width, height):
        """The bytes of a rectangle, for comparing two pictures of the same place."""
        return b"".join(bytes(row[3 * left:3 * (left + width)])
                        for row in self.rows[top:top + height])

    def differences(self, other):
        """Where this picture differs from `other` of the same size: the bounding box as
        left, top, width, height, or None where they are equal."""
        rows = [y for y in range(self.height) if self.rows[y] != other.rows[y]]
        if not rows:
            return None
        columns = [x for y in rows for x in range(self.width)
                   if self.rows[y][3 * x:3 * x + 3] != other.rows[y][3 * x:3 * x + 3]]
        return min(columns), rows[0], max(columns) - min(columns) + 1, rows[-1] - rows[0] + 1

    def paste(self, other, left, top):
        """Lays the picture `other` over this one with its top left corner at (left, top)."""
        for y in range(max(0, -top), min(other.height, self.height - top)):
            first = max(0, -left)
            last = min(other.width, self.width - left)
            if first < last:
                self.rows[top + y][3 * (left + first):3 * (left + last)] = \
                    other.rows[y][3 * first:3 * last]

    def save_png(self, path):
        raw = b"".join(b"\x00" + bytes(row) for row in self.rows)

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def _shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def _rgb_row(line, width, pixel_bytes, byte_order, masks):
    # The usual cases, a 24-bit screen with 24- or 32-bit pixels stored least
    # significant byte first (Xvfb's screen, and its windows), are a matter of picking
    # bytes; anything else goes pixel by pixel.
    if byte_order == 0 and masks == (0xFF0000, 0xFF00, 0xFF):
        rgb = bytearray(width * 3)
        rgb[0::3] = line[2::pixel_bytes]
        rgb[1::3] = line[1::pixel_bytes]
        rgb[2::3] = line[0::pixel_bytes]
        return rgb
    order = "little" if byte_order == 0 else "big"
    shifts = [_shift(mask) for mask in masks]
    rgb = bytearray()
    for x in range(width):
        value = int.from_bytes(line[x * pixel_bytes:(x + 1) * pixel_bytes], order)
        for mask, shift in zip(masks, shifts):
            rgb.append(((value & mask) >> shift) & 0xFF)
    return rgb
