// The user's phonebook, whose entries say how a dial-up link is made.
#pragma once

#include <QStringList>

#include <optional>

namespace zek::net {

/// A profile file in the suite's configuration folder, with one section an entry:
///
///     [ZEK_MODEM]
///     Device=/dev/ttyS0
///     Speed=38400
///     Arguments=further options
///
/// Such an entry runs pppd, and chat for every entry but the serial one. An entry with a `Program` runs that instead,
/// with `Arguments` and then the telephone number; it must report in pppd's words and keep running while the link is
/// up.
QString phonebookPath();

struct DialCommand {
    QString program;
    QStringList arguments;
};

/// Nothing when the phonebook lacks the entry.
std::optional<DialCommand> dialCommand(const QString& entry, const QString& number);

} // namespace zek::net
