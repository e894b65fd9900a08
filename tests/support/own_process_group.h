// For the programs that a test stops with SIGSTOP, as a recorder or a server that hangs.
#pragma once

#include <unistd.h>

namespace zek::test {

/// Given to QProcess::setChildProcessModifier: the program runs in a process group of its own, linked to the session
/// by the test's process in another group. The kernel sends SIGHUP, then SIGCONT, to the stopped processes of a group
/// that is left orphaned, as the group of the whole run is when the shell that started it ends first; this one stays
/// linked for as long as its test runs, and a stop lasts until the test ends it.
inline void runInOwnProcessGroup()
{
    ::setpgid(0, 0);
}

} // namespace zek::test
