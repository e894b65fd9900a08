"""The recorder's state, and its answer to each request."""

import threading
import time

import inputs
import records
from settings import Settings
from trends import Trends
from wire import pack, read_text, result, text, unpack

CONTINUOUS_FOLDER = "/continuous/"
CONTINUOUS_PATTERN = "%08lX_%lu.vrr"
CONTINUOUS_FILE_SECONDS = 600
CONTINUOUS_FILE_LIMIT = 49
FIRST_CONTINUOUS_VERSION = 204
SYSTEM_FOLDER = "/system"
ACTIVE_SETTINGS, NEW_SETTINGS, PASSWORDS, EVENTS = "active.vcs", "new.vcs", "PASSWORD", "events.txt"
EVENTS_HEADING = "Events of Recorder 1"


def _location(name, last_word=0):
    return text(SYSTEM_FOLDER, 101) + text(name, 51) + pack("h", last_word)


class Recorder:
    def __init__(self, options, disk):
        self.disk = disk
        self.lock = threading.RLock()
        self.version = options.comm_version
        self.clock_offset = 0
        self.synchronised = True
        self.settings = Settings(options)
        self.records = records.Records(disk, options.records)
        self.trends = Trends(disk, options.records, self.now)
        self.calibration = inputs.initial_calibration()
        self.meters = inputs.Meters()
        self.events = ["Recorder started", "Clock synchronised to IRIG-B"]
        self.events_end_with_line_end = True
        self.settings_loads = 0
        self.continuous_since = self.now() - 7 * 86400
        # The state, the longest period of one request, and a fixed retention period (start, end) or None.
        self.continuous_state, self.continuous_longest, self.continuous_period = 3, 3600, None
        self._system = disk / SYSTEM_FOLDER[1:]
        self._system.mkdir()
        (disk / CONTINUOUS_FOLDER.strip("/")).mkdir()
        settings_text = options.settings.read_bytes() if options.settings else b"NoCh\r\n[END]\r\n"
        (self._system / ACTIVE_SETTINGS).write_bytes(settings_text)
        passwords = (options.view_password, options.change_password, options.service_password)
        if any(passwords):
            (self._system / PASSWORDS).write_bytes(b"".join(text(word, 20) + b"\n" for word in passwords))
        self._answers = self._answer_table()

    def now(self):
        return int(time.time()) + self.clock_offset

    def answer(self, code, request):
        """The reply's code and data; None for a request that gets no reply."""
        if code not in self._answers:
            return None
        command, make_reply = self._answers[code]
        with self.lock:
            return code[:4] + command, make_reply(request)

    def reply_code(self, code):
        """The code of the reply to such a request, without carrying the request out."""
        return code[:4] + self._answers[code][0]

    def _answer_table(self):
        settings, trends = self.settings, self.trends
        table = {
            "SYSTLGIN": ("LGIN", self._passwords),
            "SYSTESSM": ("RET ", lambda _: result()),
            "SYSTMRTT": ("RET ", lambda request: result(len(request) == 18)),
            "SYSTGCST": ("CST ", lambda _: pack("3H", 1, 1, 1)),
            "TIMEGTIM": ("TIM ", lambda _: pack("hi", 1, self.now())),
            "TIMESTIM": ("RET ", self._set_clock),
            "TIMEGTCS": ("TCS ", lambda _: settings.time_source),
            "TIMESTCS": ("RET ", lambda request: settings.store("time_source", request[:-10])),
            "CNFGGUID": ("UID ", lambda _: settings.unit),
            "CNFGSUID": ("RET ", settings.store_unit),
            "CNFGGVER": ("VER ", lambda _: settings.identification),
            "CNFGGSPS": ("SPS ", lambda _: settings.ports),
            "CNFGSSPS": ("RET ", lambda request: settings.store("ports", request)),
            "CNFGGNFI": ("NFI ", lambda _: settings.notification),
            "CNFGSNFI": ("RET ", lambda request: settings.store("notification", request)),
            "CNFGGGCP": ("GCP ", lambda _: settings.cooperative),
            "CNFGSGCP": ("RET ", lambda request: settings.store("cooperative", request)),
            "CNFGGPMV": ("PMV ", lambda _: pack("4H", 0, 1, 2, 3).ljust(52, b"\0")),
            "CNFGGPCD": ("PCD ", self.meters.pmu_names),
            "CNFGGASF": ("ASF ", lambda _: _location(ACTIVE_SETTINGS)),
            "CNFGGNSF": ("NSF ", lambda _: _location(NEW_SETTINGS)),
            "CNFGLDST": ("RET ", self._load_settings),
            "CNFGGSIN": ("GSIN", self._settings_info),
            "CNFGGPWF": ("PWF ", lambda _: _location(PASSWORDS, 1 if (self._system / PASSWORDS).exists() else -1)),
            "CNFGGMCD": ("MCD ", self.meters.definition),
            "CNFGGMGD": ("MGD ", self.meters.group_list),
            "CNFGGHCD": ("HCD ", inputs.input_definitions),
            "METRREAD": ("RED ", self.meters.readings),
            "CALBGCAL": ("CAL ", lambda _: self.calibration),
            "CALBSCAL": ("RET ", self._load_calibration),
            "CALBUCAL": ("UCA ", inputs.uncalibrated_reading),
            "EVNTCETF": ("ETF ", self._write_events),
            "EVNTERAS": ("RET ", self._erase_events),
            "RCRDGPTH": ("GPTH", lambda _: text(records.FOLDER, 100)),
            "RCRDGIDS": ("GIDS", self._list_records),
            "RCRDGSUM": ("GSUM", lambda request: self.records.summary(unpack("IH", request))),
            "RCRDGREV": ("GREV", lambda request: self.records.events(unpack("IH", request))),
            "RCRDERSL": ("RET ", lambda request: result(self.records.erase(self._requested_record(request)))),
            "RCRDERSA": ("RET ", self._erase_records),
            "RCRDSTRT": ("DONE", self._trigger),
            "TRNDGTDR": ("TDIR", lambda _: trends.folders(self.version >= 8)),
            "TRNDGTFN": ("TFLN", trends.listing),
            "TRNDGTFD": ("TFLD", trends.details),
            "TRNDCDFL": ("TDFL", trends.make_current_files),
            "TRNDCDEV": ("TDEV", trends.make_current_events),
            "TRNDTGIX": ("TIND", trends.current_indices),
            "TRNDTGCN": ("TCHN", trends.channel_name),
            "TRNDTETF": ("RET ", lambda request: result(trends.erase(request))),
        }
        if self.version >= FIRST_CONTINUOUS_VERSION:
            table["CDRDGINF"] = ("INFO", self._continuous_info)
            table["CDRDGDAT"] = ("DATA", self._cut_continuous)
            table["CDRDEDAT"] = ("RET ", self._erase_continuous)
        if self.version >= 8:
            table["CNFGGRTP"] = ("RTP ", settings.combined)
            table["CNFGSRTP"] = ("RRTP", settings.store_combined)
        else:
            table["CNFGGPAR"] = ("PAR ", settings.one_recording)
            table["CNFGSPAR"] = ("RET ", settings.store_recording)
        if 4 <= self.version < 8:
            table["CNFGGTRS"] = ("TRS ", settings.short_trend)
            table["CNFGSTRS"] = ("RET ", settings.store_short_trend)
        # The utility manager's time page: the clock follows IRIG-B or not.
        table["TIMEGTIM"] = ("TIM ", lambda _: pack("hi", 1 if self.synchronised else 0, self.now()))
        # The analog inputs and their readings, as a test of calibration sets them.
        self.inputs, self.readings = inputs.default_inputs(), {}
        table["CNFGGHCD"] = ("HCD ", lambda _: inputs.definitions_of(self.inputs))
        table["CALBUCAL"] = ("UCA ", lambda request: inputs.reading_of(self.inputs, self.readings, request))
        return table

    def _passwords(self, _):
        path = self._system / PASSWORDS
        stored = path.read_bytes() if path.exists() else b""
        return b"".join(text(read_text(stored[start:start + 20]).ljust(19), 20) for start in (0, 21, 42))

    def _set_clock(self, request):
        self.clock_offset = unpack("i", request)[0] - int(time.time())
        return result()

    def _settings_info(self, _):
        """The date and comment of the settings in use, as their [ID] section gives them."""
        identification = {}
        for line in (self._system / ACTIVE_SETTINGS).read_bytes().decode("cp1252").splitlines():
            key, equals, value = line.partition("=")
            if equals:
                identification.setdefault(key.strip().upper(), value.strip())
        date = identification.get("SET_DATE", "24 Jan 15 08:00:00")
        comment = identification.get("COMMENTS", f"Load {self.settings_loads}")
        return text(date, 81) + text(comment, 81)

    def _load_settings(self, _):
        if not (self._system / NEW_SETTINGS).exists():
            return result(False)
        (self._system / NEW_SETTINGS).replace(self._system / ACTIVE_SETTINGS)
        self.settings_loads += 1
        self.events.append("New settings loaded")
        return result()

    def _load_calibration(self, request):
        complete = len(request) == len(self.calibration) + 8
        if complete:
            self.calibration = request[:-8]
        return result(complete)

    def _write_events(self, _):
        lines = [EVENTS_HEADING, "-" * len(EVENTS_HEADING), *self.events]
        ending = "\r\n" if self.events_end_with_line_end else ""
        (self._system / EVENTS).write_bytes(("\r\n".join(lines) + ending).encode("cp1252"))
        return _location(EVENTS, len(self.events))

    def _erase_events(self, _):
        self.events.clear()
        return result()

    def _requested_record(self, request):
        return unpack("IH", request, 8 if self.version >= 8 else 4)

    def _list_records(self, request):
        wanted, = unpack("H", request)
        after = self._requested_record(request)
        rest = [key for key in self.records.newest_first() if after == (0, 0) or key < after]
        page = rest[:wanted]
        level = pack("f", self.records.storage_level()) if self.version >= 8 else b""
        return pack("hH", len(page), len(rest) - len(page)) + level + b"".join(pack("IH", *key) for key in page)

    def _erase_records(self, _):
        for identifier in self.records.newest_first():
            self.records.erase(identifier)
        return result()

    def _trigger(self, request):
        self.events.append("Manual trigger")
        return pack("IHh", *self.records.trigger(unpack("H", request)[0] & 3, self.now()), 1)

    def _retention(self):
        return self.continuous_period or (self.continuous_since, self.now())

    def _continuous_info(self, _):
        first, last = self._retention()
        return pack("hhII10xI10x", self.continuous_state, 30, self.continuous_longest, first, last)

    def _cut_continuous(self, request):
        start, length = unpack("II", request)
        first, last = self._retention()
        starts = range(max(start, first), min(start + length, last), CONTINUOUS_FILE_SECONDS)
        files = [(seconds, number) for number, seconds in enumerate(starts[:CONTINUOUS_FILE_LIMIT], 1)]
        for values in files:
            model = self.records.continuous_model
            content = records.restamped(model, (values[0], 0)) if model else pack("II", *values) * 500
            (self.disk / CONTINUOUS_FOLDER.strip("/") / (CONTINUOUS_PATTERN % values)).write_bytes(content)
        head = pack("h", 0) + text(CONTINUOUS_FOLDER, 51) + text(CONTINUOUS_PATTERN, 33) + pack("h", len(files))
        return (head + b"".join(pack("II", *values) for values in files)).ljust(486, b"\0")

    def _erase_continuous(self, _):
        self.continuous_since, self.continuous_period = self.now(), None
        return result()
