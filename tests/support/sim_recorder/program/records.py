"""The disturbance records on the recorder's disk."""

import struct
import time

import record_events
from wire import pack, read_text, text, unpack

FOLDER = "/records"
CAPACITY = 500
FAULT_OR_SWING = 3
CONTINUOUS = 256

# Places in a record file of version 6 or later, whose header chunk comes first.
TYPE_AT = 20
IDENTIFIER_AT = 30
UNIT_ID_AT = 487
TIME_AT = 508
HEADER_END = 526


def _crc_entry(value):
    for _ in range(8):
        value = value >> 1 ^ (0xA001 if value & 1 else 0)
    return value


_CRC_TABLE = [_crc_entry(value) for value in range(256)]


def _check_word(data):
    crc = 0
    for byte in data:
        crc = _CRC_TABLE[(crc ^ byte) & 0xFF] ^ crc >> 8
    return crc


def _has_header(content):
    return len(content) >= HEADER_END and content[4:8] == b"AIFF" and unpack("H", content, TYPE_AT + 2)[0] >= 6


def restamped(content, identifier):
    """The same record as if it had been made at the identifier's time, its events too."""
    seconds, fraction = identifier
    copy = bytearray(content)
    was_seconds, was_microseconds = unpack("II", content, TIME_AT)
    record_events.shift(copy, (seconds - was_seconds) * 10**6 + (fraction >> 6) * 1000 - was_microseconds)
    struct.pack_into("<IH", copy, IDENTIFIER_AT, seconds, fraction)
    struct.pack_into("<II", copy, TIME_AT, seconds, (fraction >> 6) * 1000)
    struct.pack_into("<I", copy, 0, _check_word(copy[4:]))
    return bytes(copy)


def _kind(identifier):
    return identifier[1] >> 2 & 3


def _filler(identifier, size):
    pattern = pack("IHB", *identifier, 0x0A) + bytes(range(256))
    return (pattern * (size // len(pattern) + 1))[:size]


class Records:
    """Records by identifier, which is the pair (seconds, fraction)."""

    def __init__(self, disk, source):
        self._folder = disk / FOLDER[1:]
        self._folder.mkdir()
        self._summaries = {}
        self._models = {}
        self.continuous_model = None
        for path in sorted(source.iterdir()) if source else []:
            if path.suffix.lower() == ".vrr":
                self._load(path.read_bytes())

    def __len__(self):
        return len(self._summaries)

    def _load(self, content):
        if not _has_header(content):
            return
        identifier = unpack("IH", content, IDENTIFIER_AT)
        record_type, = unpack("H", content, TYPE_AT)
        if record_type == CONTINUOUS:
            self.continuous_model = content
        kind = record_type & FAULT_OR_SWING
        if not kind:
            return
        if identifier[0] == 0 or identifier in self._summaries:
            seconds, microseconds = unpack("II", content, TIME_AT)
            identifier = self._unused(seconds, microseconds // 1000, kind)
            content = restamped(content, identifier)
        self._models.setdefault(kind, content)
        self.add(identifier, content)

    def _unused(self, seconds, milliseconds, kind):
        while (seconds, milliseconds << 6 | kind << 2) in self._summaries:
            seconds += 1
        return seconds, milliseconds << 6 | kind << 2

    def path(self, identifier):
        return self._folder / ("%08X%04X" % identifier)

    def add(self, identifier, content=None, size=2000):
        content = content or _filler(identifier, size)
        self.path(identifier).write_bytes(content)
        if _has_header(content):
            name = read_text(content[UNIT_ID_AT:UNIT_ID_AT + 21])
            numbers = unpack("HHH", content, TYPE_AT)
        else:
            name, numbers = "Simulator", (_kind(identifier), 10, 1)
        moment = pack("IIIH", identifier[0], (identifier[1] >> 6) * 1000, 0, 0)
        self._summaries[identifier] = text(name, 22) + moment + pack("HHHH", *numbers, 0)

    def trigger(self, kind, seconds):
        """Makes a record, after the model of a loaded one when there is one."""
        identifier = self._unused(seconds, time.time_ns() // 10**6 % 1000, kind)
        model = self._models.get(kind) or next(iter(self._models.values()), None)
        self.add(identifier, model and restamped(model, identifier))
        return identifier

    def erase(self, identifier):
        self.path(identifier).unlink(missing_ok=True)
        return self._summaries.pop(identifier, None) is not None

    def newest_first(self):
        return sorted(self._summaries, reverse=True)

    def storage_level(self):
        return min(100.0, 100.0 * len(self) / CAPACITY)

    def summary(self, identifier):
        return self._summaries.get(identifier, bytes(42) + pack("H", 1))

    def events(self, identifier):
        """Those of the record file, which a real recorder keeps in step; made up for a filler."""
        if identifier not in self._summaries:
            return pack("Hh", 1, 0)
        content = self.path(identifier).read_bytes()
        listed = record_events.events(content) if _has_header(content) else []
        if not listed:
            start = identifier[0] * 1000 + (identifier[1] >> 6)
            made_up = [(62, "Breaker 52a: Open"), (0, "Trigger"), (17, "Line protection: Trip")]
            listed = [(*divmod(start + delay, 1000), words) for delay, words in made_up]
        encoded = [(seconds, milliseconds, words.encode("cp1252")) for seconds, milliseconds, words in listed]
        return pack("Hh", 0, len(encoded)) + b"".join(
            pack("Ihh", seconds, milliseconds, len(words)) + words for seconds, milliseconds, words in encoded)
