"""The trend files on the recorder's disk: one a channel and day, and one of the day's events."""

from wire import pack, read_text, text, unpack

ROOT = "/trend/"
CURRENT_TRENDS = "/trend/today/"
CURRENT_EVENTS = "/trend/events/"
CHANNELS = ["Line 1:Va:Mag", "Line 1:Ia:Mag", "Bank1 Frequency"]
EVENTS = -1
MADE_ON_REQUEST = 0x80
DAY = 86400
DAYS_KEPT = 3
FILE_ID = "IHhBB"


def _file_name(seconds, signature, channel, sequence, flags):
    return "%08X%04X%s%02d%02X" % (seconds, signature, "FFFF" if channel < 0 else "%04d" % channel, sequence, flags)


def _folder_path(stamp, number):
    return "%s%08Xdir%02d" % (ROOT, stamp, number)


class Trends:
    def __init__(self, disk, source, clock):
        """`clock` gives the recorder's time, which the files made on request follow."""
        self._disk = disk
        self._clock = clock
        self._models = {}
        for suffix in (".vrt", ".vre"):
            self._models[suffix] = [path.read_bytes() for path in sorted(source.glob("*" + suffix))] if source else []
        self._days = [(self._today - (DAYS_KEPT - number) * DAY, number) for number in range(DAYS_KEPT)]
        self._files = {}
        self._names = {}
        self._listed_sizes = {}
        self._current = [(name, 0, 0x1A00 + channel) for channel, name in enumerate(CHANNELS)]
        self._today_files = {}
        self._today_events = None
        for stamp, number in self._days:
            for channel in [*range(len(CHANNELS)), EVENTS]:
                self._make(_folder_path(stamp, number), (stamp, 0x1A00 + channel, channel, number, 0))

    @property
    def _today(self):
        now = self._clock()
        return now - now % DAY

    def clear(self):
        """Forgets every directory and file, for a test that lays out its own."""
        self._days, self._files, self._names, self._listed_sizes = [], {}, {}, {}

    def add_folder(self, stamp, number):
        if (stamp, number) not in self._days:
            self._days.append((stamp, number))
            self._files.setdefault(_folder_path(stamp, number).strip("/"), {})

    def add_file(self, stamp, number, file_id, content, channel_name, listed_size):
        """A file of that directory; `listed_size` is what the listing says, when it is not the file's own size."""
        self.add_folder(stamp, number)
        file_id = tuple(file_id)
        folder = _folder_path(stamp, number)
        path = self._path(folder, file_id)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        self._files[folder.strip("/")][file_id] = listed_size or len(content)
        self._names[file_id] = channel_name

    def add_listing(self, stamp, number, entries):
        """Files that are only listed, each [seconds, signature, index, folder, flags, size]; none can be fetched."""
        self.add_folder(stamp, number)
        files = self._files[_folder_path(stamp, number).strip("/")]
        for *file_id, size in entries:
            files[tuple(file_id)] = size

    def file_names(self):
        return sorted(_file_name(*key) for files in self._files.values() for key in files)

    def set_current(self, channels):
        """The trends being recorded now: [name, option, signature] each."""
        self._current = [tuple(channel) for channel in channels]

    def set_today_file(self, channel, file_id, content):
        """What the recorder makes when asked for today's file of that current trend."""
        self._today_files[channel] = (tuple(file_id), content)

    def set_today_events(self, file_id, content):
        self._today_events = (tuple(file_id), content)

    def _path(self, folder, file_id):
        return self._disk / folder.strip("/") / _file_name(*file_id)

    def _make(self, folder, file_id):
        channel = file_id[2]
        models = self._models[".vre" if channel == EVENTS else ".vrt"]
        content = models[channel % len(models)] if models else _file_name(*file_id).encode() * 3000
        path = self._path(folder, file_id)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        self._files.setdefault(folder.strip("/"), {})[file_id] = len(content)
        return pack(FILE_ID, *file_id)

    def _find(self, request):
        folder = _folder_path(*unpack("IB", request))
        file_id = unpack(FILE_ID, request, 6)
        return folder, file_id, file_id in self._files.get(folder.strip("/"), {})

    def folders(self, with_days):
        days = pack("h", DAYS_KEPT) if with_days else b""
        entries = b"".join(pack("IBx", *day) for day in self._days)
        return pack("hh", DAYS_KEPT, len(CHANNELS)) + days + text(ROOT, 52) + pack("h", len(self._days)) + entries

    def listing(self, request):
        room, cursor = unpack("ii", request)
        files = list(self._files.get(read_text(request[8:60]).strip("/"), {}).items())
        page = files[cursor:cursor + room]
        following = cursor + room if cursor + room < len(files) else 0
        return pack("ii", len(page), following) + b"".join(pack("I" + FILE_ID, size, *key) for key, size in page)

    def details(self, request):
        _, file_id, found = self._find(request)
        name = self._names.get(file_id) if file_id in self._names else (
            CHANNELS[file_id[2] % len(CHANNELS)] if found and file_id[2] != EVENTS else "")
        return pack("I", 60 if name else 0) + text(name or "", 32) + pack("H", 0)

    def erase(self, request):
        folder, file_id, found = self._find(request)
        if found:
            del self._files[folder.strip("/")][file_id]
            self._path(folder, file_id).unlink()
        return found

    def _make_planned(self, folder, planned):
        file_id, content = planned
        path = self._path(folder, file_id)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        self._files.setdefault(folder.strip("/"), {})[file_id] = len(content)
        return pack(FILE_ID, *file_id)

    def make_current_files(self, request):
        wanted = unpack("%dh" % unpack("H", request)[0], request, 2)
        if self._today_files:
            made = [self._make_planned(CURRENT_TRENDS, self._today_files[channel])
                    for channel in wanted if channel in self._today_files]
            return pack("hh", 0, len(made)) + text(CURRENT_TRENDS, 52) + b"".join(made)
        made = [self._make(CURRENT_TRENDS, (self._today, 0x1A00 + channel, channel, DAYS_KEPT, MADE_ON_REQUEST))
                for channel in wanted if 0 <= channel < len(CHANNELS)]
        return pack("hh", 0, len(made)) + text(CURRENT_TRENDS, 52) + b"".join(made)

    def make_current_events(self, _):
        if self._today_events:
            self._make_planned(CURRENT_EVENTS, self._today_events)
            return pack("h", 0) + text(CURRENT_EVENTS, 52)
        self._make(CURRENT_EVENTS, (self._today, 0, EVENTS, DAYS_KEPT, MADE_ON_REQUEST))
        return pack("h", 0) + text(CURRENT_EVENTS, 52)

    def current_indices(self, _):
        slots = [-1] * 60
        slots[0:2 * len(self._current):2] = range(len(self._current))
        return pack("61h", len(self._current), *slots)

    def channel_name(self, request):
        channel, = unpack("H", request)
        name, option, signature = self._current[channel] if channel < len(self._current) else ("", 0, 0)
        return pack("HhHH", channel, option, 0, signature & 0xFFFF) + text(name, 34)
