// The TCP ports of the suite, which the environment can move.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zek::net {

inline constexpr char loopback[] = "127.0.0.1";

/// The port that the whole text is: decimal digits alone, without a leading zero, from 1 to 65535. "4821O", "0x3039",
/// "010", "+80", " 80" and "65536" are none.
std::optional<quint16> portIn(QByteArrayView text);

/// A variable of the environment that moves one of the suite's ports, and the port used while it is unset or empty.
struct PortVariable {
    const char* name;
    quint16 usual;
};
/// Every such variable; each port of the suite is read through this list alone.
inline constexpr PortVariable skifferPortVariable{"ZEK_SKIFFER_PORT", 3210};
inline constexpr PortVariable devicePortVariable{"ZEK_DEVICE_PORT", 2000};
inline constexpr PortVariable ftpPortVariable{"ZEK_FTP_PORT", 21};
inline constexpr const PortVariable* portVariables[] = {&skifferPortVariable, &devicePortVariable, &ftpPortVariable};
/// Empty when each of `portVariables` is unset or a port (`portIn`); else a sentence that names the first that is
/// not, for a program to refuse to start with.
QString portVariableFault();
/// The port that the variable holds, else its usual one.
quint16 portFrom(const PortVariable& variable);

/// Skiffer's command port: the one on which the user's own Skiffer said it listens, else the preferred one.
quint16 skifferPort();
/// The port that a Skiffer takes when it is free: ZEK_SKIFFER_PORT, or 3210. When another user's Skiffer has it, the
/// system chooses one.
quint16 preferredSkifferPort();

/// Tells the user's other programs where their Skiffer listens, for as long as it lives. The note is believed only
/// while the process that wrote it runs, so that one left by a Skiffer that was killed sends nobody to a port that
/// another program may have taken since.
class SkifferPortNote {
public:
    explicit SkifferPortNote(quint16 port);
    SkifferPortNote(const SkifferPortNote&) = delete;
    SkifferPortNote& operator=(const SkifferPortNote&) = delete;
    /// Takes the note back, unless another Skiffer has written its own since.
    ~SkifferPortNote();

    /// False when it could not be written.
    bool isWritten() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

/// Removes the note of a Skiffer that was ended from outside, and so could not take it back.
void forgetStaleSkifferPort();

/// The recorders' message port: ZEK_DEVICE_PORT, or 2000.
quint16 devicePort();
/// The recorders' FTP port: ZEK_FTP_PORT, or 21.
quint16 ftpPort();

} // namespace zek::net
