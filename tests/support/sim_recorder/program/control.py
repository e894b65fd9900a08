"""Lets a test drive the recorder: a line is the JSON list [operation, arguments...], and gets one back."""

import contextlib
import time
import json

import inputs


class Control:
    def __init__(self, recorder, devices, files):
        self._recorder = recorder
        self._devices = devices
        self._files = files

    def obey(self, lines, replies):
        for line in lines:
            operation, *arguments = json.loads(line)
            with self._recorder.lock:
                print(json.dumps([getattr(self, operation)(*arguments)]), file=replies, flush=True)

    def disk(self):
        return str(self._recorder.disk)

    def add_record(self, seconds, fraction, content, size):
        self._recorder.records.add((seconds, fraction), bytes.fromhex(content), size)

    def add_fillers(self, first_seconds, count, fraction, size):
        for second in range(first_seconds, first_seconds + count):
            self._recorder.records.add((second, fraction), None, size)

    def records(self):
        return ["%08X%04X" % identifier for identifier in self._recorder.records.newest_first()]

    def trigger(self, kind):
        return "%08X%04X" % self._recorder.records.trigger(kind, self._recorder.now())

    def events(self):
        return self._recorder.events

    def set_events(self, events, last_line_ended):
        self._recorder.events = list(events)
        self._recorder.events_end_with_line_end = last_line_ended

    def set_cooperative(self, block):
        self._recorder.settings.cooperative = bytes.fromhex(block)

    def set_meters(self, meters, groups):
        self._recorder.meters.replace(meters, groups)

    def set_meter_value(self, key, value):
        self._recorder.meters.set_value(key, value)

    def set_pmu_names(self, names):
        self._recorder.meters.pmu_channels = [(name, number if name else -1) for number, name in enumerate(names)]

    def set_sample_rate(self, rate):
        self._recorder.settings.set_sample_rate(rate)

    def change_settings(self):
        self._recorder.settings_loads += 1
    # Calibration: the inputs, their uncalibrated readings and the table that the recorder holds.
    def set_inputs(self, channels):
        self._recorder.inputs = channels
        self._recorder.readings = {}
        self._recorder.calibration = inputs.calibration_of(channels)

    def set_reading(self, channel, magnitude, mean):
        self._recorder.readings[channel] = (magnitude, mean)

    def calibration(self):
        return self._recorder.calibration.hex()

    def set_continuous(self, state, longest, first, last):
        recorder = self._recorder
        recorder.continuous_state, recorder.continuous_longest = state, longest
        recorder.continuous_period = (first, last) if first or last else None

    def requests(self):
        return [[code, data.hex()] for code, data in list(self._devices.requests)]

    def ftp_commands(self):
        return list(self._files.commands)

    def forget_traffic(self):
        self._devices.requests.clear()
        self._files.commands.clear()

    def connections(self):
        return len(self._devices.connections)

    def connections_made(self):
        return self._devices.connections_made

    def drop_connections(self, reset):
        for connection in list(self._devices.connections):
            with contextlib.suppress(OSError):
                connection.close(reset)

    def plan_fault(self, code, fault, value):
        self._devices.plan_fault(code, fault, value)

    def set_clock(self, seconds):
        self._recorder.clock_offset = seconds - int(time.time())

    def clear_trends(self):
        self._recorder.trends.clear()

    def add_trend_file(self, stamp, number, file_id, content, channel_name, listed_size):
        self._recorder.trends.add_file(stamp, number, file_id, bytes.fromhex(content), channel_name, listed_size)

    def add_trend_listing(self, stamp, number, entries):
        self._recorder.trends.add_listing(stamp, number, entries)

    def add_trend_folder(self, stamp, number):
        self._recorder.trends.add_folder(stamp, number)

    def trend_files(self):
        return self._recorder.trends.file_names()

    def set_current_trends(self, channels):
        self._recorder.trends.set_current(channels)

    def set_today_file(self, channel, file_id, content):
        self._recorder.trends.set_today_file(channel, file_id, bytes.fromhex(content))

    def set_today_events(self, file_id, content):
        self._recorder.trends.set_today_events(file_id, bytes.fromhex(content))

    def plan_download_fault(self, name, fault, size):
        self._files.faults[name] = (fault, size)

    def plan_upload_fault(self, name, fault):
        self._files.upload_faults[name] = (fault, 0)

    # The utility manager's pages.
    def set_synchronised(self, synchronised):
        self._recorder.synchronised = synchronised
