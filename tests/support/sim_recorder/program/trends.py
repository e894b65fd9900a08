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
    def __init__(self, disk, source, now):
        self._disk = disk
        self._today = now - now % DAY
        self._models = {}
        for suffix in (".vrt", ".vre"):
            self._models[suffix] = [path.read_bytes() for path in sorted(source.glob("*" + suffix))] if source else []
        self._days = [(self._today - (DAYS_KEPT - number) * DAY, number) for number in range(DAYS_KEPT)]
        self._files = {}
        for stamp, number in self._days:
            for channel in [*range(len(CHANNELS)), EVENTS]:
                self._make(_folder_path(stamp, number), (stamp, 0x1A00 + channel, channel, number, 0))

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
        name = CHANNELS[file_id[2]] if found and file_id[2] != EVENTS else ""
        return pack("I", 60) + text(name, 32) + pack("H", 0)

    def erase(self, request):
        folder, file_id, found = self._find(request)
        if found:
            del self._files[folder.strip("/")][file_id]
            self._path(folder, file_id).unlink()
        return found

    def make_current_files(self, request):
        wanted = unpack("%dh" % unpack("H", request)[0], request, 2)
        made = [self._make(CURRENT_TRENDS, (self._today, 0x1A00 + channel, channel, DAYS_KEPT, MADE_ON_REQUEST))
                for channel in wanted if 0 <= channel < len(CHANNELS)]
        return pack("hh", 0, len(made)) + text(CURRENT_TRENDS, 52) + b"".join(made)

    def make_current_events(self, _):
        self._make(CURRENT_EVENTS, (self._today, 0, EVENTS, DAYS_KEPT, MADE_ON_REQUEST))
        return pack("h", 0) + text(CURRENT_EVENTS, 52)

    @staticmethod
    def current_indices(_):
        slots = [-1] * 60
        slots[0:2 * len(CHANNELS):2] = range(len(CHANNELS))
        return pack("61h", len(CHANNELS), *slots)

    @staticmethod
    def channel_name(request):
        channel, = unpack("H", request)
        name = CHANNELS[channel] if channel < len(CHANNELS) else ""
        return pack("HhHH", channel, 0, 0, 0x1A00 + channel & 0xFFFF) + text(name, 34)
