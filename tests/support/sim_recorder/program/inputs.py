"""What the recorder measures: its meters and the calibration of its analog inputs."""

import math
import time

from wire import pack, text, unpack

ANALOG, STATE = 1, 3

# The key of a meter is its place here: name, kind, value.
METERS = [
    ("Line 2:Va:Mag", ANALOG, 69.0),
    ("Line 2:Vseq:+", ANALOG, 69.0),
    ("Feeder:Ia:3:Har", ANALOG, 0.2),
    ("Bus:W/V:P", ANALOG, 1035.0),
    ("Bank1 Frequency", ANALOG, 60.0),
    ("Breaker 52a", STATE, 1),
]
UNCONFIGURED = ("Unconfigured", ANALOG, 0.0)
GROUPS = [("Analog", 3, [0, 1, 2, 3, 4]), ("Digital", 2, [5])]

# Name, units, full scale, nominal level.
INPUTS = [("Line 2:Va", "V", 138.0, 69.0), ("Line 2:Vb", "V", 138.0, 69.0), ("Feeder:Ia", "A", 100.0, 5.0)]


def _meter(key):
    return METERS[key] if key < len(METERS) else UNCONFIGURED


def meter_definition(request):
    key, = unpack("H", request)
    name, kind, _ = _meter(key)
    tail = text("Closed", 9) + text("Open", 9) if kind == STATE else bytes(18)
    return pack("HHHHHf2x", key, kind, 0, 0, 1, 2000.0) + text(name, 34) + tail


def meter_readings(request):
    def reading(key):
        _, kind, value = _meter(key)
        if kind == STATE:
            return pack("Ii", key, value)
        return pack("If", key, value * (1 + 0.002 * math.sin(time.time() + key)))

    return bytes(6) + b"".join(map(reading, unpack("%dH" % unpack("H", request)[0], request, 2)))


def meter_groups(_):
    return pack("H", len(GROUPS)) + b"".join(
        text(name, 12) + pack("74h", len(keys), kind, *keys, *[-1] * (72 - len(keys))) for name, kind, keys in GROUPS)


def input_definitions(_):
    """The calibration table runs the other way round, so that a mix-up of the two numbers shows."""
    return pack("H", len(INPUTS)) + b"".join(
        pack("HHHHffff", number, len(INPUTS) - 1 - number, 1, 0, scale, 1.0, nominal, 0.0) + text(name, 34) +
        text(units, 12) for number, (name, units, scale, nominal) in enumerate(INPUTS))


def uncalibrated_reading(request):
    _, _, scale, nominal = INPUTS[unpack("HH", request)[1] % len(INPUTS)]
    return pack("ff", nominal / scale, 0.001)


def initial_calibration():
    return pack("H", len(INPUTS)) + pack("ff", 1.0, 0.0) * len(INPUTS)
