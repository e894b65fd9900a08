#include "platform/net/socket_watch.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QSocketNotifier>

#include <sys/epoll.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <unordered_map>

namespace zek::net {

namespace {

/// Taken from the system in one pass of the event loop; the rest wait for the next one, after timers and events.
constexpr int readyAtOnce = 256;

} // namespace

/// One a thread. Level-triggered, as a socket notifier is, so that a socket still ready comes up again.
class SocketPoller {
public:
    SocketPoller() : m_descriptor(::epoll_create1(EPOLL_CLOEXEC)) {}

    static SocketPoller& ofThisThread()
    {
        // Never destroyed: a socket may be watched until the thread's last moment, and the thread's event loop may be
        // gone before its last socket is.
        thread_local auto* poller = new SocketPoller;
        return *poller;
    }

    std::uint64_t add(SocketWatch& watch)
    {
        const std::uint64_t id = ++m_lastId;
        m_watches.emplace(id, &watch);
        return id;
    }

    void remove(const SocketWatch& watch)
    {
        if (watch.m_reading || watch.m_writing)
            ::epoll_ctl(m_descriptor, EPOLL_CTL_DEL, watch.m_descriptor, nullptr);
        m_watches.erase(watch.m_id);
    }

    void update(const SocketWatch& watch, bool wasWatched)
    {
        const bool watched = watch.m_reading || watch.m_writing;
        if (!watched) {
            // A socket watched for nothing would still report its failure or its end, again and again.
            if (wasWatched)
                ::epoll_ctl(m_descriptor, EPOLL_CTL_DEL, watch.m_descriptor, nullptr);
            return;
        }
        epoll_event event{};
        event.events =
            (watch.m_reading ? std::uint32_t(EPOLLIN) : 0U) | (watch.m_writing ? std::uint32_t(EPOLLOUT) : 0U);
        event.data.u64 = watch.m_id;
        ::epoll_ctl(m_descriptor, wasWatched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, watch.m_descriptor, &event);
        joinEventLoop();
    }

private:
    SocketWatch* find(std::uint64_t id) const
    {
        const auto found = m_watches.find(id);
        return found == m_watches.end() ? nullptr : found->second;
    }

    /// A socket may be opened before the thread has an event loop, and a program may make a second one.
    void joinEventLoop()
    {
        auto* loop = QAbstractEventDispatcher::instance();
        if (loop == m_loop || !loop)
            return;
        m_loop = loop;
        m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { dispatch(); });
    }

    void dispatch()
    {
        std::array<epoll_event, readyAtOnce> ready;
        const int count = ::epoll_wait(m_descriptor, ready.data(), readyAtOnce, 0);
        for (int index = 0; index < count; ++index) {
            // Each handler may have changed or ended any watch, this one included, so it is looked up each time.
            const std::uint64_t id = ready[index].data.u64;
            const std::uint32_t events = ready[index].events;
            const bool failed = (events & (EPOLLERR | EPOLLHUP)) != 0;
            // A handler is called through a copy, since it may destroy the watch that holds it.
            SocketWatch* watch = find(id);
            if (watch && watch->m_reading && (events & EPOLLIN || failed))
                std::function(watch->m_onReadable)();
            watch = find(id);
            if (watch && watch->m_writing && (events & EPOLLOUT || (failed && !watch->m_reading)))
                std::function(watch->m_onWritable)();
        }
    }

    int m_descriptor;
    QPointer<QAbstractEventDispatcher> m_loop;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unordered_map<std::uint64_t, SocketWatch*> m_watches;
    std::uint64_t m_lastId = 0;
};

SocketWatch::SocketWatch(int descriptor, std::function<void()> onReadable, std::function<void()> onWritable)
    : m_poller(SocketPoller::ofThisThread()), m_descriptor(descriptor), m_id(m_poller.add(*this)),
      m_onReadable(std::move(onReadable)), m_onWritable(std::move(onWritable))
{
}

SocketWatch::~SocketWatch()
{
    m_poller.remove(*this);
}

void SocketWatch::watchFor(bool reading, bool writing)
{
    if (reading == m_reading && writing == m_writing)
        return;
    const bool wasWatched = m_reading || m_writing;
    m_reading = reading;
    m_writing = writing;
    m_poller.update(*this, wasWatched);
}

} // namespace zek::net
