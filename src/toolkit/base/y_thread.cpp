#include "toolkit/base/y_thread.h"

#include "platform/core/wait.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace zek {

namespace {

constexpr int LongestSleepMs = YThread::TIMEOUT - 10;

} // namespace

struct YThread::State {
    explicit State(YThread* owner) : owner(owner) {}

    std::atomic<bool> alive = false;
    std::atomic<bool> stopRequested = false;
    std::atomic<int> exitCode = 0;
    /// Held while the worker calls into its owner, and cleared when the owner gives the worker up.
    std::mutex ownerLock;
    YThread* owner;
};

YThread::YThread(std::shared_ptr<YRunnable> target, bool startNow)
    : m_target(std::move(target)), m_state(std::make_shared<State>(this))
{
    if (startNow)
        start();
}

YThread::~YThread()
{
    stop();
    // A worker that is no longer alive has only to return.
    if (m_thread && !m_state->alive)
        m_thread->wait();
    if (m_thread && !m_thread->isFinished()) {
        {
            const std::scoped_lock lock(m_state->ownerLock);
            m_state->owner = nullptr;
        }
        // Destroying a running QThread aborts the program: the thread deletes itself once its step is over.
        QThread* abandoned = m_thread.release();
        QObject::connect(abandoned, &QThread::finished, abandoned, &QObject::deleteLater);
        if (abandoned->isFinished())
            abandoned->deleteLater();
    }
}

bool YThread::isAlive() const
{
    return m_state->alive;
}

int YThread::getExitCode() const
{
    return m_state->exitCode;
}

void YThread::start()
{
    if (m_state->alive)
        return;
    if (m_thread)
        m_thread->wait();
    m_state->alive = true;
    m_state->stopRequested = false;
    m_state->exitCode = 0;
    m_thread.reset(QThread::create([state = m_state, target = m_target]() mutable { work(state, std::move(target)); }));
    m_thread->setObjectName(m_name);
    m_thread->start(QThread::IdlePriority);
}

void YThread::stop()
{
    if (!m_state->alive)
        return;
    m_state->stopRequested = true;
    if (m_thread) {
        m_thread->setPriority(QThread::HighPriority);
        m_thread->wait(QDeadlineTimer(scaled(Milliseconds(TIMEOUT))));
    }
}

void YThread::join()
{
    m_state->stopRequested = true;
    if (m_thread)
        m_thread->wait();
}

void YThread::sleep(int milliseconds)
{
    QThread::msleep(std::clamp(milliseconds, 0, LongestSleepMs));
}

void YThread::initialize()
{
    if (m_target)
        m_target->initialize();
}

void YThread::finalize()
{
    if (m_target)
        m_target->finalize();
}

bool YThread::run()
{
    return false;
}

void YThread::work(const std::shared_ptr<State>& state, std::shared_ptr<YRunnable> target)
{
    // The owner is looked up under the lock each time, so that a given-up worker calls nothing more of it. A target
    // is called without the lock: the worker holds it.
    const auto withOwner = [&](auto call) {
        const std::scoped_lock lock(state->ownerLock);
        if (state->owner)
            call(*state->owner);
    };

    QEventLoop loop;
    // One step a turn of the loop, which waits for nothing in between: events posted to the thread are served
    // between steps, and the loop ends once a step says it is finished or a stop is asked for.
    QTimer steps;
    steps.setInterval(0);
    QObject::connect(&steps, &QTimer::timeout, &loop, [&] {
        bool finished = state->stopRequested;
        if (!finished) {
            try {
                if (target) {
                    finished = target->run();
                } else {
                    finished = true;
                    withOwner([&](YThread& owner) { finished = owner.run(); });
                }
            } catch (const std::exception&) {
                state->exitCode = -1;
                finished = true;
            }
        }
        if (finished || state->stopRequested) {
            steps.stop();
            loop.exit(state->exitCode);
        }
    });

    bool started = true;
    try {
        if (target)
            target->initialize();
        else
            withOwner([](YThread& owner) { owner.initialize(); });
    } catch (const std::exception&) {
        state->exitCode = -1;
        started = false;
    }
    if (started) {
        steps.start();
        loop.exec();
    }
    if (target)
        target->finalize();
    else
        withOwner([](YThread& owner) { owner.finalize(); });
    state->alive = false;
}

} // namespace zek
