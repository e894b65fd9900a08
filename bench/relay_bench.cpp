// What Skiffer adds to an exchange with a recorder, what a short-lived service costs, and what a command costs while
// many clients are connected. All in elapsed time.
#include "targets.h"

#include "device_comms/services/ied_connection.h"
#include "device_comms/services/ied_time.h"
#include "platform/net/ports.h"
#include "platform/net/tcp_connection.h"
#include "support/running_skiffer.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace zek {
namespace {

void exchangeOver(quint16 port, benchmark::State& state)
{
    constexpr qint64 replySize = 16;
    const QByteArray request = linkwell::sICMessage{"TIME", "GTIM", {}}.toBytes();
    QTcpSocket socket;
    socket.connectToHost(net::loopback, port);
    socket.waitForConnected();
    for (auto _ : state) {
        socket.write(request);
        while (socket.bytesAvailable() < replySize) {
            if (!socket.waitForReadyRead())
                return state.SkipWithError("No reply");
        }
        benchmark::DoNotOptimize(socket.readAll());
    }
}

void direct(benchmark::State& state)
{
    const test::SimRecorder recorder;
    exchangeOver(net::devicePort(), state);
}

void throughSkiffer(benchmark::State& state)
{
    const test::SimRecorder recorder;
    const test::RunningSkiffer skiffer;
    QTcpSocket command;
    command.connectToHost(net::loopback, net::skifferPort());
    command.write(QString("connect;network;%1;%2;X\n").arg(recorder.address()).arg(net::devicePort()).toLatin1());
    command.waitForReadyRead();
    exchangeOver(command.readLine().split(';').value(1).toUShort(), state);
}

void shortLivedService(benchmark::State& state)
{
    const test::SimRecorder recorder;
    const test::RunningSkiffer skiffer;
    linkwell::cIEDConnection connection("X");
    connection.Connect(linkwell::eConnectMode::Network, nullptr, recorder.address(), nullptr);
    for (auto _ : state) {
        if (linkwell::cIEDtime("X").SetTime(1) != linkwell::result::Ok)
            return state.SkipWithError("The request failed");
    }
}

/// One command line on a connection of its own, as each service sends it, while `clients` others stay connected.
void commandAmong(benchmark::State& state, int clients)
{
    const test::SimRecorder recorder;
    const test::RunningSkiffer skiffer;
    const auto ask = [](QTcpSocket& socket, const QByteArray& line) {
        socket.write(line);
        while (!socket.canReadLine()) {
            if (!socket.waitForReadyRead())
                return false;
        }
        socket.readLine();
        return true;
    };
    QTcpSocket maker;
    maker.connectToHost(net::loopback, net::skifferPort());
    if (!ask(maker, QString("connect;network;%1;%2;X\n").arg(recorder.address()).arg(net::devicePort()).toLatin1()))
        return state.SkipWithError("No link");

    // Each has been answered once, so that Skiffer holds all of them as clients before the clock starts. Then they
    // are left alone, so that they cost this process nothing.
    std::vector<std::unique_ptr<net::TcpConnection>> others;
    for (int client = 0; client < clients; ++client) {
        auto& other = *others.emplace_back(std::make_unique<net::TcpConnection>());
        bool answered = false;
        QObject::connect(&other, &net::TcpConnection::received, [&answered] { answered = true; });
        if (!other.openAndWait(net::loopback, net::skifferPort(), 10s) || !other.send("security;X;0\n") ||
            !waitUntil([&] { return answered; }, 10s))
            return state.SkipWithError("A client got no reply");
        QObject::disconnect(&other, nullptr, nullptr, nullptr);
        other.setReadingPaused(true);
    }
    for (auto _ : state) {
        QTcpSocket command;
        command.connectToHost(net::loopback, net::skifferPort());
        if (!ask(command, "check;X;2000\n"))
            return state.SkipWithError("No reply");
    }
}

BENCHMARK(direct)->Name("relay/direct")->UseRealTime()->Iterations(5000);
BENCHMARK(throughSkiffer)->Name("relay/skiffer")->UseRealTime()->Iterations(5000);
BENCHMARK(shortLivedService)->Name("relay/service")->UseRealTime()->Iterations(200);
BENCHMARK_CAPTURE(commandAmong, few, 10)->Name("relay/command_10")->UseRealTime()->Iterations(3000);
BENCHMARK_CAPTURE(commandAmong, many, 200)->Name("relay/command_200")->UseRealTime()->Iterations(3000);
ZEK_BENCH_TARGET("relay/skiffer", "relay/direct", 4);
ZEK_BENCH_TARGET("relay/command_200", "relay/command_10", 1.5);

} // namespace
} // namespace zek
