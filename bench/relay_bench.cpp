// What Skiffer adds to an exchange with a recorder, and what a short-lived service costs. All in elapsed time.
#include "targets.h"

#include "device_comms/services/ied_connection.h"
#include "device_comms/services/ied_time.h"
#include "platform/net/ports.h"
#include "support/running_skiffer.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QTcpSocket>

#include <benchmark/benchmark.h>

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

BENCHMARK(direct)->Name("relay/direct")->UseRealTime()->Iterations(5000);
BENCHMARK(throughSkiffer)->Name("relay/skiffer")->UseRealTime()->Iterations(5000);
BENCHMARK(shortLivedService)->Name("relay/service")->UseRealTime()->Iterations(200);
ZEK_BENCH_TARGET("relay/skiffer", "relay/direct", 4);

} // namespace
} // namespace zek
