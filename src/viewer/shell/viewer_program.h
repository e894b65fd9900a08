// The viewer as a process: its command line, its registration and its service to other programs.
#pragma once

namespace zek::sarvex {

/// `Sarvex [FILE...]` opens records, in the user's running viewer if there is one. `-REGSERVER` only registers the
/// program, and `-Embedding` starts it hidden for an automation client. Gives the exit code.
int runViewer(int argc, char** argv);

} // namespace zek::sarvex
