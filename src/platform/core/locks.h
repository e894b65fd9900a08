// Locks between the processes of one user, and keeping a program to a single instance.
#pragma once

#include "platform/core/wait.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;

namespace zek {

/// A shared lock may be held by many at once, and keeps out an exclusive one.
enum class LockKind { Exclusive, Shared };

/// Held until it is destroyed or its process dies. It also excludes other threads, and is not recursive.
class NamedLock {
public:
    /// Blocks, without running the event loop, for at most the timeout; 0ms only tries.
    explicit NamedLock(const QString& name, Milliseconds timeout = 30s, LockKind kind = LockKind::Exclusive);
    /// Locks a file of the caller's choice, which is created when missing and must hold no data.
    static NamedLock onFile(const QString& path, Milliseconds timeout = 30s, LockKind kind = LockKind::Exclusive);
    /// Locks a file that the caller has made and holds open, through its descriptor, and only while `path` still
    /// names that file: another process that wants to sweep such files away as leftovers may have got there first.
    /// Lets other processes tell a file in use from one left by a process that died. Not held on any failure.
    static NamedLock onOpenFile(int descriptor, const QString& path);
    /// Locks an existing file unless another process holds it; creates nothing. Not held otherwise.
    static NamedLock ifUnused(const QString& path);
    NamedLock(NamedLock&& other) noexcept;
    ~NamedLock();

    bool isHeld() const { return m_descriptor >= 0; }

private:
    NamedLock() = default;

    int m_descriptor = -1;
};

/// The first instance of a name is the primary one; later ones hand it their arguments and exit.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance() override;

    bool isPrimary() const { return m_lock.isHeld(); }
    /// Empty once the primary instance has answered that it took the arguments, which it has 30 s for on the suite's
    /// clock; else why not, for a sentence that names the program and the returned socket's path.
    QString notifyPrimary(const QStringList& arguments = {}) const;
    QString socketPath() const { return m_socketPath; }

signals:
    void anotherStarted(const QStringList& arguments);

private:
    QString m_socketPath;
    NamedLock m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace zek
