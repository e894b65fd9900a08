"""The recorder's settings blocks, each in the layout of its communication version."""

import socket

from wire import pack, result, text, unpack


def _recording(rate, length, longest):
    return pack("HH6IH", rate, 1, length, 200, longest, 167, 333, 4000, 1)


def _high_speed(rate):
    """A quarter of a second, and at most two: lengths that a recorder holds in either trigger mode."""
    return _recording(rate, rate // 4, 2 * rate)


class Settings:
    def __init__(self, options):
        version = self._version = options.comm_version
        names = [options.serial_number, "Northfield", "12", "Bay 4", "Recorder 1", "Simulated"]
        self.unit = b"".join(text(name, 21) for name in names)
        self.unit += pack("hhh", 4 if version > 200 else 2, 60, 1) + text(options.firmware, 22)

        # Old firmware leaves rubbish in the bytes that it does not define.
        suffix = text("-SIM", 8) if version >= 8 else b"\xEE" * 8
        flags = options.status_flags if version >= 9 else 0xEEEE
        self.identification = (pack("2xH16xhh22x", 3000, 203 if version > 200 else 7, version) +
                               text(options.serial_number, 22) + suffix + pack("H22x", flags))

        self.ports = self._initial_ports(options.address)
        self.time_source = pack("f5h", -6.0, 0, 0, 1, 1, 0)
        dial_out = text("192.0.2.9", 16) + pack("I", 2) if version >= 9 else b""
        self.notification = text("555 0100", 32) + dial_out + pack("4I", 60, 3, 1, 2)
        self.cooperative = bytes(64)
        self.storage = pack("HH4I", 0, 0, 0, 1, 0, 90)
        self.recording = {1: _high_speed(5760), 2: _recording(60, 60000, 120000)}
        self.trend = pack("3H4I", 0, 1, 0, 7, 1, 1, 85)

    def _initial_ports(self, address):
        scada = pack("4I", 38400, 1, 19200, 1)
        port2 = pack("2I", 57600, 1)
        modem = text("M0S0=1", 102)
        if self._version < 1:
            return scada + pack("I", 5) + port2 + modem
        if self._version < 7:
            return scada + pack("2I", 5, 500) + port2 + modem
        lan = int.from_bytes(socket.inet_aton(address), "big")
        return (scada + pack("4I", 5, 500, 20000, 0) + port2 + pack("HHI", 1, 1, lan) + modem + pack("I", 33600) +
                modem + pack("2I", 1, 0) + text("192.0.2.7", 16) + pack("I", 4712))

    def set_sample_rate(self, rate):
        """Samples per second of fault records."""
        self.recording[1] = _high_speed(rate)

    def store(self, name, request):
        """Takes a block only when it has the size that this firmware uses."""
        size = len(getattr(self, name))
        if len(request) == size:
            setattr(self, name, request)
        return result(len(request) == size)

    def store_unit(self, request):
        self.unit = request[:126] + self.unit[126:]
        return result()

    def combined(self, _):
        return bytes(8) + self.storage + self.recording[1] + self.recording[2] + self.trend

    def store_combined(self, request):
        self.storage, self.trend = request[8:28], request[88:110]
        self.recording = {1: request[28:58], 2: request[58:88]}
        return bytes(8)

    def one_recording(self, request):
        block = self.recording[unpack("H", request)[0]]
        return request[:2] + (block if self._version >= 6 else block[:20] + block[24:28])

    def store_recording(self, request):
        block = request[2:] if self._version >= 6 else request[2:22] + bytes(4) + request[22:26] + bytes(2)
        self.recording[unpack("H", request)[0]] = block
        return result()

    def short_trend(self, _):
        return self.trend[:6] + self.trend[10:]

    def store_short_trend(self, request):
        self.trend = request[:6] + bytes(4) + request[6:18]
        return result()
