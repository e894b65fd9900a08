// A command's answer from Skiffer while other clients keep it busy, against the same command alone.
#include "targets.h"

#include "platform/net/ports.h"
#include "support/running_skiffer.h"

#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace zek::skiffer {
namespace {

constexpr int busyClients = 10;
/// What one busy client sends before it reads the replies: one block of the server's, about 2,500 lines.
constexpr int linesAtOnce = 32768 / 13;
const QByteArray question = "security;X;0\n";

test::RunningSkiffer& skiffer()
{
    static test::RunningSkiffer running;
    return running;
}

/// Sends a line and waits for its reply, without an event loop.
bool ask(QTcpSocket& socket, const QByteArray& lines, int replies)
{
    socket.write(lines);
    for (int received = 0; received < replies;) {
        if (!socket.canReadLine() && !socket.waitForReadyRead(30'000))
            return false;
        while (socket.canReadLine()) {
            socket.readLine();
            ++received;
        }
    }
    return true;
}

/// Clients on threads of their own that send as fast as the server answers.
class BusyClients {
public:
    explicit BusyClients(int count)
    {
        for (int client = 0; client < count; ++client) {
            m_threads.emplace_back([this] {
                QTcpSocket socket;
                socket.connectToHost(net::loopback, net::skifferPort());
                if (!socket.waitForConnected())
                    return;
                const QByteArray block = question.repeated(linesAtOnce);
                ++m_connected;
                while (!m_stop && ask(socket, block, linesAtOnce)) {
                }
            });
        }
        while (m_connected < count)
            std::this_thread::yield();
    }
    BusyClients(const BusyClients&) = delete;
    ~BusyClients()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::vector<std::thread> m_threads;
    std::atomic<int> m_connected = 0;
    std::atomic<bool> m_stop = false;
};

void command(benchmark::State& state)
{
    skiffer();
    const auto busy = std::make_unique<BusyClients>(int(state.range(0)));
    QTcpSocket socket;
    socket.connectToHost(net::loopback, net::skifferPort());
    socket.waitForConnected();
    for (auto _ : state) {
        if (!ask(socket, question, 1))
            state.SkipWithError("Skiffer did not answer");
    }
}

BENCHMARK(command)->Name("skiffer_command/alone")->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(command)
    ->Name("skiffer_command/beside_busy_clients")
    ->Arg(busyClients)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
ZEK_BENCH_TARGET("skiffer_command/beside_busy_clients", "skiffer_command/alone", 3);

} // namespace
} // namespace zek::skiffer
