"""Frames and fields as they travel: little-endian, packed, texts in Windows-1252."""

import struct

HEADER = struct.Struct("<8sH")


def pack(layout, *values):
    return struct.pack("<" + layout, *values)


def unpack(layout, data, offset=0):
    return struct.unpack_from("<" + layout, data, offset)


def text(value, width):
    """A NUL-terminated text in a field of fixed width."""
    return value.encode("cp1252")[:width - 1].ljust(width, b"\0")


def read_text(field):
    return field.split(b"\0")[0].decode("cp1252", "replace")


def frame(code, data=b""):
    """`code` is the module and the command in one text of eight characters."""
    return HEADER.pack(code.encode("latin-1"), len(data)) + data


def result(accepted=True):
    return pack("I", 1 if accepted else 0)


KEEP_ALIVE = frame("SYSTPING", b"\0\0")
