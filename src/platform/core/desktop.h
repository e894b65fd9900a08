// Starting programs and handing things to the desktop: always with an argument list, never through a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zek {

/// Opens a file, folder or web address with the desktop's handler (or with the program that ZEK_OPENER names).
/// False when a named file does not exist or the handler cannot be started.
bool openWithDesktop(const QString& pathOrUrl);

/// Starts a program that outlives this one and shares none of its standard streams; gives its process id.
std::optional<qint64> startDetached(const QString& program, const QStringList& arguments = {});
/// Empty when the program that a setting names, found on the PATH when it has no folder, could only have been put
/// there by this user or the administrator (`othersCouldChange`), or is not there at all; else why it is not run.
QString settingProgramFault(const QString& program);
/// The path of another program of the suite.
QString siblingProgram(const QString& name);
bool isProcessRunning(qint64 processId);
/// Asks a process to end.
bool terminateProcess(qint64 processId);
/// Raises a process's scheduling priority; false where this user may not.
bool raiseProcessPriority(qint64 processId);
bool isAdministrator();

} // namespace zek
