// Runs a piece of work step by step on a background thread.
#pragma once

#include <QString>

#include <memory>

class QThread;

namespace zek {

class YRunnable {
public:
    virtual ~YRunnable() = default;

    virtual void initialize() {}
    virtual void finalize() {}
    /// One step; true when the work is finished.
    virtual bool run() = 0;
};

/// Runs its target, or itself when it has none, at idle priority, one step each turn of the worker's event loop. A
/// subclass that overrides `run` must call `join` in its own destructor.
class YThread : public YRunnable {
public:
    /// How long `stop` waits, in milliseconds.
    static constexpr int TIMEOUT = 10000;

    /// The worker shares the target, so that a step still running when everyone else has let go of it can end.
    explicit YThread(std::shared_ptr<YRunnable> target = nullptr, bool startNow = false);
    /// Stops the thread. A step still running after `TIMEOUT` is left to end on its own, keeping the target alive
    /// until then; the thread then touches this object no more.
    ~YThread() override;

    void start();
    /// Asks the thread to end after its current step and waits for that at most `TIMEOUT`.
    void stop();
    /// Like `stop`, but waits however long it takes.
    void join();

    bool isAlive() const;
    /// -1 when a step threw, else 0.
    int getExitCode() const;

    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }

    /// Pauses the calling thread, always for less than `TIMEOUT`, so that `stop` can outwait it.
    static void sleep(int milliseconds);

    void initialize() override;
    void finalize() override;
    bool run() override;

private:
    struct State;

    /// Lets go of the target when it ends, so that the last owner's share may be the worker's.
    static void work(const std::shared_ptr<State>& state, std::shared_ptr<YRunnable> target);

    std::shared_ptr<YRunnable> m_target;
    std::unique_ptr<QThread> m_thread;
    /// Shared with the worker, which may outlive this object by a step.
    std::shared_ptr<State> m_state;
    QString m_name;
};

} // namespace zek
