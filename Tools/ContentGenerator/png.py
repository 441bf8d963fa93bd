"""A minimal PNG writer for RGBA8 images (no external imaging library is allowed)."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_rgba(width, height, pixels):
    """pixels: a flat sequence of width*height (r, g, b, a) tuples, rows from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter type "none" keeps the encoder trivial; zlib still compresses well
        for r, g, b, a in pixels[y * width:(y + 1) * width]:
            rows += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + _chunk(b"IEND", b""))


def decode_rgba_size(data):
    """Width and height of an encoded PNG, for checks."""
    return struct.unpack(">II", data[16:24])
