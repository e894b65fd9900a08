// Runs the real Skiffer on the sandbox's port, and gives it something to dial.
#pragma once

#include <QProcess>

namespace zek::test {

/// Listening once it is constructed, or it throws; killed when it is destroyed.
class RunningSkiffer {
public:
    /// With a limit, the process may hold no more descriptors than that.
    explicit RunningSkiffer(int descriptorLimit = 0);
    ~RunningSkiffer();

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

/// Adds a phonebook entry with a stand-in dial program, whose link leads from `localAddress` to `remoteAddress`.
/// The number "busy" fails, and "slow" rings for ever. The number dialled last is in the sandbox's file "dialled".
void addStandInDialEntry(const QString& entry, const QString& remoteAddress,
                         const QString& localAddress = "127.0.0.200");

} // namespace zek::test
