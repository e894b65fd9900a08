"""The event list inside a record file of version 6 or later: found, moved in time, and read as the recorder tells it."""

import struct

from wire import read_text, unpack

TYPE_AT = 20
FIRST_CHUNK_AT = 12
EVENTS, DATA = b"EVNT", b"DATA"
FOUR_PARAMETERS = 11

# The texts of an event, at their places after its 22 bytes of times and numbers.
TEXTS = {"UI": (22, 21, "."), "EL": (43, 11, ":"), "TY": (54, 6, ":"), "DE": (60, 13, ":"), "DT": (73, 10, ":")}
STATE = (83, 9)
PARAMETERS_AT = 92
INTEGER, FLOAT, TICKS = 2, 3, 14
NO_CONVERSION, GROUND_WORDS = 0, 2
GROUND = ["", "CG", "BG", "BCG", "AG", "CAG", "ABG", "ABCG"]
LOG_TEXT_SIZE = 50


def _chunks(content, start, end):
    while start + 8 <= end:
        length, = unpack("I", content, start + 4)
        body = start + 8
        yield bytes(content[start:start + 4]), body, min(body + length, end)
        start = body + length


def _parameter_count(content):
    return 4 if unpack("H", content, TYPE_AT + 2)[0] >= FOUR_PARAMETERS else 3


def event_places(content):
    """Where each event begins, and how many parameters each has."""
    count = _parameter_count(content)
    size = PARAMETERS_AT + count * 24 + LOG_TEXT_SIZE
    for chunk, body, end in _chunks(content, FIRST_CHUNK_AT, len(content)):
        if chunk == EVENTS:
            for part, start, stop in _chunks(content, body, end):
                if part == DATA:
                    return list(range(start, stop - size + 1, size)), count
    return [], count


def shift(content, microseconds):
    """Moves every event by that much, in a bytearray."""
    for at in event_places(content)[0]:
        seconds, fraction = unpack("II", content, at)
        moment = seconds * 10**6 + fraction + microseconds
        struct.pack_into("<II", content, at, *divmod(moment, 10**6))


def _parameter(content, at, count, index):
    value_type, bits = unpack("hI", content, at + PARAMETERS_AT + 6 * index)
    definition = at + PARAMETERS_AT + 6 * count + 18 * index
    kind, = unpack("h", content, definition)
    pattern = read_text(content[definition + 2:definition + 14])
    conversion, = unpack("h", content, definition + 16)
    number = struct.unpack("<f", struct.pack("<I", bits))[0] if kind == FLOAT else struct.unpack(
        "<i", struct.pack("<I", bits))[0]
    if kind == TICKS:
        number /= 5760
    if conversion == GROUND_WORDS:
        return GROUND[number] if 0 <= number < len(GROUND) else "?"
    try:
        return pattern % number if conversion == NO_CONVERSION and pattern else str(number)
    except (TypeError, ValueError):
        return str(number)


def _text(content, at, count):
    """The log text with its tokens filled in, as the viewer shows it."""
    source = read_text(content[at + PARAMETERS_AT + 24 * count:at + PARAMETERS_AT + 24 * count + LOG_TEXT_SIZE])
    shown, position = "", 0
    while position < len(source):
        if source[position] != "~":
            shown += source[position]
            position += 1
            continue
        name = source[position + 1:position + 3]
        field = None
        if len(name) == 2 and name[0] == "p" and name[1].isdigit():
            index = int(name[1]) - 1
            field = _parameter(content, at, count, index) if 0 <= index < count else ""
        elif name == "st":
            field = read_text(content[at + STATE[0]:at + sum(STATE)])
        elif name.upper() in TEXTS:
            place, width, separator = TEXTS[name.upper()]
            field = read_text(content[at + place:at + place + width])
            if name[0].isupper() and field:
                field = separator + field
        if field is None:
            shown += source[position + 1:position + 2]
            position += 2
        else:
            shown += field
            position += 3
    return shown[:LOG_TEXT_SIZE - 1]


def events(content):
    """(seconds, milliseconds, text) of each event."""
    places, count = event_places(content)
    listed = []
    for at in places:
        seconds, fraction = unpack("II", content, at)
        listed.append((seconds, fraction // 1000, _text(content, at, count)))
    return listed
