#include "toolkit/base/y_thread.h"

#include <QThread>

#include <algorithm>

namespace zek {

namespace {

constexpr int LongestSleepMs = YThread::TIMEOUT - 10;

} // namespace

YThread::YThread(YRunnable* target, bool startNow) : m_target(target)
{
    if (startNow)
        start();
}

YThread::~YThread()
{
    join();
}

void YThread::start()
{
    if (m_alive)
        return;
    join();
    m_alive = true;
    m_stopRequested = false;
    m_exitCode = 0;
    m_thread.reset(QThread::create([this] { work(); }));
    m_thread->setObjectName(m_name);
    m_thread->start(QThread::IdlePriority);
}

void YThread::stop()
{
    m_stopRequested = true;
    if (m_thread)
        m_thread->wait(TIMEOUT);
}

void YThread::join()
{
    m_stopRequested = true;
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

void YThread::work()
{
    YRunnable& runnable = m_target ? *m_target : *this;
    try {
        initialize();
        while (!runnable.run() && !m_stopRequested)
            QThread::yieldCurrentThread();
    } catch (const std::exception&) {
        m_exitCode = -1;
    }
    finalize();
    m_alive = false;
}

} // namespace zek
