// Runs programs as another user of this computer, as a second person at the same machine would.
#pragma once

#include "support/sandbox.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace zek::test {

/// The user "nobody", whom every Linux system has, with a home and runtime folder of their own. The suite's programs
/// run from a copy that this user can read, wherever the checkout lies. That takes root and setpriv.
class OtherUser {
public:
    static constexpr std::uint32_t id = 65534;

    static bool isPossible();

    OtherUser();
    ~OtherUser();
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    QString home() const { return m_root.filePath("home"); }
    /// A folder that both users can read, for files that the other user is to be given.
    QString shared() const { return m_root.filePath("shared"); }

    /// A program of the suite (by name) or any other (by absolute path). A program that does not start fails the
    /// test.
    QProcess& start(const QString& program, const QStringList& arguments = {});
    /// Runs it to its end. A program of the suite that could not be loaded fails the test.
    ProgramResult run(const QString& program, const QStringList& arguments = {});
    /// A program of that user's on a Unix socket at the path that anyone may reach, there once it listens. It greets
    /// each client as an automation server does, and prints "got" and the hexadecimal bytes that the client sent.
    QProcess& listen(const QString& path);

private:
    QString copyOfProgram(const QString& name);

    QTemporaryDir m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace zek::test
