"""The recorder's FTP server."""

import logging
import os
import socket
import warnings

warnings.simplefilter("ignore", DeprecationWarning)

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

from device_server import stop_answering
from wire import pack


class DataChannel(DTPHandler):
    """Stops a download part of the way when a fault is planned for its file."""

    _stalled = False

    def writable(self):
        return not self._stalled and super().writable()

    def send(self, data):
        session = self.cmd_channel
        if session.fault is None:
            return super().send(data)
        fault, size = session.fault
        if self.tot_bytes_sent < size:
            return super().send(data[:size - self.tot_bytes_sent])
        if fault == "hang":
            session.fault = None
            stop_answering()
            return super().send(data)
        if fault in ("stall", "stall_confirmed"):
            if fault == "stall_confirmed" and not self._stalled:
                session.respond("226 Transfer complete.")
            self._stalled = True
            self.modify_ioloop_events(self.ioloop.READ)
        elif fault == "cut":
            self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
            self.close()
        else:
            for channel in (self, session):
                channel.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, pack("ii", 1, 0))
            session.close()
        return 0


class Session(FTPHandler):
    dtp_handler = DataChannel
    use_sendfile = False
    auth_failed_timeout = 0.001
    permit_foreign_addresses = True
    banner = "Recorder ready."
    fault = None
    _size = None

    def pre_process_command(self, line, cmd, arg):
        self.server.commands.append("PASS" if cmd == "PASS" else line)
        super().pre_process_command(line, cmd, arg)

    def ftp_RETR(self, file):
        self.fault = self.server.faults.pop(os.path.basename(file), None)
        if self.fault and self.fault[0] == "refuse":
            self.fault = None
            self.respond("550 Cannot open the file.")
            return None
        announced = os.path.isfile(file) and not (self.fault and self.fault[0] == "stall_confirmed")
        self._size = os.path.getsize(file) if announced else None
        return super().ftp_RETR(file)

    def ftp_STOR(self, file, mode="w"):
        """A refusal planned for a file's name refuses its upload as well; one planned for its upload waits for it."""
        name = os.path.basename(file)
        fault = self.server.upload_faults.pop(name, None)
        if fault is None and self.server.faults.get(name, ("",))[0] in ("hang", "refuse"):
            fault = self.server.faults.pop(name)
        if fault and fault[0] == "hang":
            stop_answering()
        elif fault and fault[0] == "refuse":
            self.respond("550 Cannot open the file.")
            return None
        return super().ftp_STOR(file, mode)

    def respond(self, resp, *more, **named):
        """Announces a download with its size, as recorders do."""
        if self._size is not None and resp[:3] in ("125", "150"):
            resp, self._size = f"150 Opening BINARY mode data connection ({self._size} bytes)", None
        super().respond(resp, *more, **named)


class FtpServer(FTPServer):
    def __init__(self, disk, options):
        logging.basicConfig(level=logging.ERROR)
        Session.authorizer = DummyAuthorizer()
        Session.authorizer.add_user("Ftp", options.ftp_password, str(disk), perm="elrdw")
        super().__init__((options.address, options.ftp_port), Session)
        self.commands = []
        self.faults = {}
        self.upload_faults = {}

    def serve(self):
        self.serve_forever(handle_exit=False)
