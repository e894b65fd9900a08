// Runs a piece of work step by step on a background thread.
#pragma once

#include <QString>

#include <atomic>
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

/// Runs its target, or itself when it has none, at idle priority. A subclass that overrides `run` must call `join`
/// in its own destructor.
class YThread : public YRunnable {
public:
    /// How long `stop` waits, in milliseconds.
    static constexpr int TIMEOUT = 10000;

    explicit YThread(YRunnable* target = nullptr, bool startNow = false);
    ~YThread() override;

    void start();
    /// Asks the thread to end after its current step and waits for that at most `TIMEOUT`.
    void stop();
    /// Like `stop`, but waits however long it takes.
    void join();

    bool isAlive() const { return m_alive; }
    /// -1 when a step threw, else 0.
    int getExitCode() const { return m_exitCode; }

    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }

    /// Pauses the calling thread, always for less than `TIMEOUT`, so that `stop` can outwait it.
    static void sleep(int milliseconds);

    void initialize() override;
    void finalize() override;
    bool run() override;

private:
    void work();

    YRunnable* m_target;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_alive = false;
    std::atomic<bool> m_stopRequested = false;
    std::atomic<int> m_exitCode = 0;
    QString m_name;
};

} // namespace zek
