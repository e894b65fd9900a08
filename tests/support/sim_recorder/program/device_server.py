"""The recorder's message port, and the ways in which it can be told to misbehave."""

import collections
import random
import select
import signal
import socket
import struct
import threading
import time

from wire import HEADER, KEEP_ALIVE, frame, pack

BLOCK_GAP = 0.03
REQUESTS_KEPT = 10000


def stop_answering():
    """As a recorder that hangs: every thread stops, and every connection stays open, until the test resumes it."""
    # To this thread, which so stops at once; the others stop with it.
    signal.pthread_kill(threading.get_ident(), signal.SIGSTOP)


class Connection:
    def __init__(self, server, peer):
        self._server = server
        self._peer = peer
        peer.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def serve(self):
        try:
            with self._peer:
                while self._serve_request():
                    pass
        except (OSError, EOFError, struct.error, KeyError):
            pass  # A recorder drops a peer that leaves or talks nonsense.
        finally:
            self._server.connections.discard(self)

    def close(self, reset):
        """Wakes the serving thread, which closes the socket. An orderly close ends both directions at once, so that
        the peer hears of it now and no request that arrives meanwhile is answered; a reset needs the socket closed."""
        if reset:
            self._peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, pack("ii", 1, 0))
        self._peer.shutdown(socket.SHUT_RD if reset else socket.SHUT_RDWR)

    def _read(self, size):
        data = b""
        while len(data) < size:
            while not select.select([self._peer], [], [], self._server.keep_alive or None)[0]:
                self._peer.sendall(KEEP_ALIVE)
            block = self._peer.recv(size - len(data))
            if not block:
                raise EOFError
            data += block
        return data

    def _serve_request(self):
        code, length = HEADER.unpack(self._read(HEADER.size))
        code, request = code.decode("latin-1"), self._read(length)
        self._server.requests.append((code, request))
        fault, value = self._server.take_fault(code)
        if fault == "hang":
            stop_answering()
        if fault == "late":
            # Carried out at once; only the reply waits for the test to resume it.
            reply = self._server.recorder.answer(code, request)
            stop_answering()
            if reply:
                self._peer.sendall(frame(*reply))
            return code != "SYSTQUIT"
        if fault in ("reset", "close"):
            self.close(fault == "reset")
            return False
        if fault == "data":
            self._peer.sendall(frame(self._server.recorder.reply_code(code), bytes.fromhex(value)))
        elif fault == "refuse":
            self._peer.sendall(frame(code[:4] + "RET ", bytes(4)))
        elif fault != "silent" and (reply := self._server.recorder.answer(code, request)):
            for index, block in enumerate(self._blocks(*reply, fault, value)):
                if index:
                    time.sleep(BLOCK_GAP)
                self._peer.sendall(block)
        return code != "SYSTQUIT"

    @staticmethod
    def _blocks(code, data, fault, value):
        whole = frame(code, data)
        if fault == "delay":
            time.sleep(value / 1000)
        return {
            "split": lambda: [whole[:value], whole[value:]],
            "join_keep_alive": lambda: [KEEP_ALIVE + whole + KEEP_ALIVE],
            "split_keep_alive": lambda: [KEEP_ALIVE[:value], KEEP_ALIVE[value:] + whole],
            "short": lambda: [frame(code, data[:value])],
            "cut": lambda: [whole[:value]],
            "garbage": lambda: [frame(code, random.Random(value).randbytes(len(data)))],
            "noise": lambda: [random.Random(value).randbytes(len(whole))],
            "stray": lambda: [frame("SYSTNOTE", bytes(value)), whole],
        }.get(fault, lambda: [whole])()


class DeviceServer:
    def __init__(self, recorder, options):
        self.recorder = recorder
        self.keep_alive = options.keep_alive
        self.connections = set()
        self.connections_made = 0
        self.requests = collections.deque(maxlen=REQUESTS_KEPT)
        self._faults = collections.defaultdict(collections.deque)
        self._listener = socket.create_server((options.address, options.port))

    def serve(self):
        while True:
            connection = Connection(self, self._listener.accept()[0])
            self.connections.add(connection)
            self.connections_made += 1
            threading.Thread(target=connection.serve, daemon=True).start()

    def plan_fault(self, code, fault, value):
        self._faults[code].append((fault, value))

    def take_fault(self, code):
        with self.recorder.lock:
            return self._faults[code].popleft() if self._faults.get(code) else (None, None)
