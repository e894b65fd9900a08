"""What the recorder measures: its meters and the calibration of its analog inputs."""

import math
import time

from wire import pack, text, unpack

ANALOG, STATE = 1, 3

# Unit indices of the recorder's list.
VOLTS, AMPS, MEGAWATTS, KILOVOLTS, HERTZ = 1, 2, 6, 5, 8

# The key of a meter is its place in the list; readings are secondary values, shown as primary times the ratio.
DEFAULT_METERS = [
    ("Line 2:Va:Mag", ANALOG, 69.0, VOLTS, KILOVOLTS, 2.0),
    ("Line 2:Vseq:+", ANALOG, 69.0, VOLTS, KILOVOLTS, 2.0),
    ("Feeder:Ia:3:Har", ANALOG, 0.2, AMPS, AMPS, 120.0),
    ("Bus:W/V:P", ANALOG, 12.5, MEGAWATTS, MEGAWATTS, 1.0),
    ("Bank1 Frequency", ANALOG, 60.0, HERTZ, HERTZ, 1.0),
    ("Breaker 52a", STATE, 1, 0, 0, 1.0),
]
UNCONFIGURED = {"name": "Unconfigured", "kind": ANALOG, "value": 0.0}
DEFAULT_GROUPS = [("Line 2", 1, [0, 1, 2, 3, 4]), ("Digital", 2, [5])]
DEFAULT_PMU_CHANNELS = [("Line 2 V1", 0), ("Spare", -1), ("Feeder I1", 1)]


def _meter_entry(name, kind, value, **rest):
    entry = {"name": name, "kind": kind, "value": value, "secondary_unit": 0, "primary_unit": 0, "value_units": 1,
             "ratio": 2000.0, "offset": 0.0, "set_text": "Closed", "clear_text": "Open", "moving": True}
    entry.update(rest)
    return entry


class Meters:
    """The meters and meter groups that the recorder offers; tests may replace them."""

    def __init__(self):
        self.meters = [_meter_entry(name, kind, value, secondary_unit=secondary, primary_unit=primary, ratio=ratio)
                       for name, kind, value, secondary, primary, ratio in DEFAULT_METERS]
        self.groups = DEFAULT_GROUPS
        self.pmu_channels = DEFAULT_PMU_CHANNELS

    def replace(self, meters, groups):
        self.meters = [_meter_entry(**dict({"moving": False}, **meter)) for meter in meters]
        self.groups = [(name, kind, keys) for name, kind, keys in groups]

    def set_value(self, key, value):
        self.meters[key]["value"] = value

    def _meter(self, key):
        return self.meters[key] if 0 <= key < len(self.meters) else _meter_entry(**UNCONFIGURED)

    def definition(self, request):
        key, = unpack("H", request)
        meter = self._meter(key)
        if meter["kind"] == STATE:
            tail = text(meter["set_text"], 9) + text(meter["clear_text"], 9)
        else:
            tail = pack("f", meter["offset"]) + bytes(14)
        return (pack("HHHHHf2x", key, meter["kind"], meter["secondary_unit"], meter["primary_unit"],
                     meter["value_units"], meter["ratio"]) + text(meter["name"], 34) + tail)

    def readings(self, request):
        def reading(key):
            meter = self._meter(key)
            if meter["kind"] == STATE:
                return pack("Ii", key, int(meter["value"]))
            swing = 1 + 0.002 * math.sin(time.time() + key) if meter["moving"] else 1
            return pack("If", key, meter["value"] * swing)

        return bytes(6) + b"".join(map(reading, unpack("%dH" % unpack("H", request)[0], request, 2)))

    def group_list(self, _):
        return pack("H", len(self.groups)) + b"".join(
            text(name, 12) + pack("74h", len(keys), kind, *keys, *[-1] * (72 - len(keys)))
            for name, kind, keys in self.groups)

    def pmu_names(self, _):
        channels = self.pmu_channels
        return pack("h", len(channels)) + b"".join(text(name, 18) + pack("i16x", source) for name, source in channels)


# Name, units, full scale, nominal level.
INPUTS = [("Line 2:Va", "V", 138.0, 69.0), ("Line 2:Vb", "V", 138.0, 69.0), ("Feeder:Ia", "A", 100.0, 5.0)]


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


# Analog inputs that a test describes, for the calibration page.
def default_inputs():
    return [{"name": name, "units": units, "kind": 1, "range": scale, "nominal": nominal, "second": 0.0,
             "base_gain": 1.0} for name, units, scale, nominal in INPUTS]


def definitions_of(channels):
    """As `input_definitions`, the calibration table running the other way round."""
    count = len(channels)
    return pack("H", count) + b"".join(
        pack("HHHHffff", number, count - 1 - number, channel["kind"], 0, channel["range"], channel["base_gain"],
             channel["nominal"], channel["second"]) + text(channel["name"], 34) + text(channel["units"], 12)
        for number, channel in enumerate(channels))


def calibration_of(channels):
    return pack("H", len(channels)) + b"".join(pack("ff", channel["base_gain"], 0.0) for channel in reversed(channels))


def reading_of(channels, readings, request):
    """The reading set for the channel, or its nominal level with a small offset."""
    number = unpack("HH", request)[1] % len(channels)
    channel = channels[number]
    return pack("ff", *readings.get(number, (channel["nominal"] / channel["range"], 0.001)))
