"""A simulated disturbance recorder: device messages on one port, files by FTP on another."""

import argparse
import os
import pathlib
import signal
import sys
import tempfile
import threading

from control import Control
from device_server import DeviceServer
from ftp_server import FtpServer
from recorder import Recorder


def parse_arguments():
    parser = argparse.ArgumentParser(prog="sim_recorder", description=__doc__)
    add = parser.add_argument
    add("--address", default="127.0.0.1", help="address to listen on")
    add("--port", type=int, default=int(os.environ.get("ZEK_DEVICE_PORT") or 2000))
    add("--ftp-port", type=int, default=int(os.environ.get("ZEK_FTP_PORT") or 21))
    add("--ftp-password", default="qelmor")
    add("--records", type=pathlib.Path, help="serve copies of the fault and swing records (version 6 or later) here")
    add("--settings", type=pathlib.Path, help="the settings file that is in use")
    add("--comm-version", type=int, default=204, help="chooses the layouts of the messages")
    add("--firmware", default="v2.4")
    add("--serial-number", default="VORAN-SIM-0001")
    add("--status-flags", type=int, default=0)
    add("--view-password", default="")
    add("--change-password", default="")
    add("--service-password", default="")
    add("--keep-alive", type=float, default=5.0, help="seconds between keep-alives, 0 for none")
    add("--control", action="store_true", help="obey JSON lines on standard input, end when it closes")
    return parser.parse_args()


def main():
    options = parse_arguments()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    with tempfile.TemporaryDirectory(prefix="sim_recorder-") as disk:
        recorder = Recorder(options, pathlib.Path(disk))
        try:
            devices = DeviceServer(recorder, options)
            files = FtpServer(recorder.disk, options)
        except OSError as error:
            sys.exit(f"sim_recorder: cannot listen on {options.address}: {error.strerror or error}")
        for server in (devices, files):
            threading.Thread(target=server.serve, daemon=True).start()
        print(f"Recorder ready on {options.address}: messages on port {options.port}, "
              f"files on port {options.ftp_port}, {len(recorder.records)} records", flush=True)
        try:
            if options.control:
                Control(recorder, devices, files).obey(sys.stdin, sys.stdout)
            else:
                signal.pause()
        except KeyboardInterrupt:
            pass


main()
