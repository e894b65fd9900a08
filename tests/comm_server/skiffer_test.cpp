#include "comm_server/client.h"
#include "comm_server/command_port.h"
#include "comm_server/raw_peers.h"
#include "platform/core/files.h"
#include "platform/net/dial_up.h"
#include "platform/net/local_listener.h"
#include "platform/net/peer_user.h"
#include "platform/net/socket_address.h"
#include "support/running_skiffer.h"
#include "support/sandbox.h"
#include "support/sim_recorder/sim_recorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include <csignal>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace zek::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

const QByteArray getTime("TIMEGTIM\0\0", 10);
const QByteArray getFolder("RCRDGPTH\0\0", 10);
constexpr int timeReplySize = 16;
constexpr int folderReplySize = 110;

QByteArray connectLine(const QByteArray& type, const QByteArray& address, const QByteArray& name = "X")
{
    return "connect;" + type + ';' + address + ';' + QByteArray::number(net::devicePort()) + ';' + name;
}

void tell(const QByteArray& command)
{
    Client().connection.send(QByteArray(command + '\n'));
}

quint16 portOf(const QByteArray& reply)
{
    return reply.split(';').value(1).toUShort();
}

/// What the process holds in memory now, and the most it has held.
struct Memory {
    qint64 residentKilobytes = 0;
    qint64 peakKilobytes = 0;
};

Memory memoryOf(const QProcess& process)
{
    Memory memory;
    const QByteArray status = contentsOf(QString("/proc/%1/status").arg(process.processId()));
    for (const QByteArray& line : status.split('\n')) {
        const QByteArrayList words = line.simplified().split(' ');
        if (words.value(0) == "VmRSS:")
            memory.residentKilobytes = words.value(1).toLongLong();
        else if (words.value(0) == "VmHWM:")
            memory.peakKilobytes = words.value(1).toLongLong();
    }
    return memory;
}

qsizetype openDescriptorsOf(const QProcess& process)
{
    return QDir(QString("/proc/%1/fd").arg(process.processId())).entryList(QDir::Files | QDir::System).size();
}

bool relays(Client& client)
{
    return client.connection.send(getTime) && client.take(timeReplySize).startsWith("TIMETIM ");
}

/// A recorder whose queue is full, so that no trial connection to it gets an answer.
class SilentRecorder {
public:
    SilentRecorder()
    {
        m_listener.start(python, silentListener());
        if (!waitUntil([&] { return m_listener.canReadLine(); }, 20s))
            throw std::runtime_error("The silent recorder does not start");
        m_port = m_listener.readLine().trimmed();
        if (!m_queued.openAndWait(net::loopback, m_port.toUShort(), 10s))
            throw std::runtime_error("The silent recorder takes no connection");
    }
    ~SilentRecorder()
    {
        m_listener.kill();
        m_listener.waitForFinished();
    }

    const QByteArray& port() const { return m_port; }

private:
    QProcess m_listener;
    QByteArray m_port;
    net::TcpConnection m_queued;
};

class Skiffer : public testing::Test {
protected:
    quint16 link() { return portOf(Client().ask(connectLine("network", "127.0.0.2"))); }

    RunningSkiffer skiffer;
    SimRecorder recorder{{.address = "127.0.0.2"}};
};

TEST_F(Skiffer, SharesALinkUntilItsLastUserLeaves)
{
    const QByteArray reply = Client().ask(connectLine("network", "127.0.0.2"));
    EXPECT_THAT(reply.toStdString(), testing::MatchesRegex("OK;[0-9]+;127.0.0.2"));
    EXPECT_EQ(Client().ask("check;X;2000"), reply);

    tell("goodbye;X");
    Client user(portOf(reply));
    EXPECT_TRUE(relays(user));

    tell("goodbye;X");
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_TRUE(user.waitForEnd());
    EXPECT_FALSE(Client(portOf(reply)).connection.isOpen());
}

TEST_F(Skiffer, AnswersEachCommandLine)
{
    link();
    const QByteArray invalid = "ERROR;Connect line not valid, programming error";
    const std::pair<QByteArray, QByteArrayList> dialogue[] = {
        {"security;X;1", {"ERROR"}},
        {"ssecurity;X;3", {"OK"}},
        {"security;X;2", {"OK"}},
        // A command's word is the whole first field.
        {"securityguard;;X;;3", {}},
        {"security;X;4", {"ERROR"}},
        {"security;x;1", {"ERROR"}},
        {"ssecurity;Y;1", {"ERROR"}},
        {"security;X", {"ERROR", "OK"}},
        // A level is read whole: none of these is level 2 or 3.
        {"security;X;2x", {"ERROR"}},
        {"security;X; 2", {"ERROR"}},
        {"ssecurity;X;9 ", {"ERROR"}},
        {"ssecurity;X;0x9", {"ERROR"}},
        {"security;X;3", {"OK"}},
        {"check", {"ERROR", "ERROR"}},
        {"disconnect;", {"ERROR", "OK"}},
        {"Check;X;2000", {}},
        {"checkout;X", {}},
        {"QuitNowAndThen", {}},
        {"cleanup;X;" + QByteArray(40'000, 'x'), {}},
        {"connect;network;127.0.0.2;2000", {invalid}},
        {"connect;network;127.0.0.2;2000;X;more", {invalid}},
        {"connect;network;127.0.0.2;112858;Y", {invalid}},
        {"connect;network;127.0.0.2;0;Y", {invalid}},
        {"connect;network;127.0.0.2;-2000;Y", {invalid}},
        {"connect;modem;555;65536;Y", {invalid}},
        // A port is read whole: none of these reaches port 4821 or 48210.
        {"connect;network;127.0.0.2;4821O;Y", {invalid}},
        {"connect;network;127.0.0.2;48210x;Y", {invalid}},
        {"connect;network;127.0.0.2; 48210;Y", {invalid}},
        {"connect;network;127.0.0.2;+48210;Y", {invalid}},
        {"connect;network;127.0.0.2;65536;Y", {invalid}},
        {"connect;network;127.0.0.2;-1;Y", {invalid}},
        {connectLine("modem", "555\"1", "Y"), {invalid}},
        {connectLine("radio", "1"), {"ERROR;Unknown connection type requested 'radio'"}},
        {connectLine("serial", "1"), {"ERROR;Attempting to connect serial/modem to an existing network connection"}},
        {connectLine("modem", "555", "Y"), {"ERROR;No ZEK_MODEM dial-up networking entry exists"}},
        {connectLine("network", "127.0.0.9", "Y"), {"ERROR;Connection refused"}},
        {"check;Y;2000", {"ERROR"}},
        {"cleanup;X", {}},
        {"security;X;0", {"ERROR"}},
    };
    Client client;
    for (const auto& [command, replies] : dialogue) {
        client.connection.send(QByteArray(command + '\n'));
        for (const QByteArray& reply : replies)
            ASSERT_EQ(client.line(), reply) << command.left(60).constData();
    }
    EXPECT_EQ(client.held, "");
}

TEST_F(Skiffer, CannotBeReachedFromAnotherAddress)
{
    net::TcpConnection outsider;
    EXPECT_FALSE(outsider.openAndWait("127.0.0.2", link(), 5s));
    EXPECT_FALSE(outsider.openAndWait("127.0.0.2", net::skifferPort(), 5s));
}

TEST_F(Skiffer, AConnectToAnotherAddressReplacesTheEntry)
{
    const SimRecorder other({.address = "127.0.0.3"});
    Client oldUser(link());
    Client().ask("ssecurity;X;3");

    const QByteArray reply = Client().ask(connectLine("network", "127.0.0.3"));
    EXPECT_EQ(Client().ask("check;X;2000"), reply);
    EXPECT_EQ(Client().ask("security;X;1"), "ERROR");
    EXPECT_TRUE(oldUser.waitForEnd());
}

TEST_F(Skiffer, ARepeatedConnectToAnotherPortGetsARedirectorThatLeadsThere)
{
    // Another service of the same address, which only has to be reached.
    net::LocalListener otherService;
    ASSERT_TRUE(otherService.listen(0));
    std::unique_ptr<net::TcpConnection> served;
    QByteArray arrived;
    QObject::connect(&otherService, &net::LocalListener::accepted, [&](int descriptor) {
        served = std::make_unique<net::TcpConnection>();
        QObject::connect(served.get(), &net::TcpConnection::received,
                         [&](const QByteArray& bytes) { arrived += bytes; });
        served->adopt(descriptor);
    });

    SimRecorder local({.address = "127.0.0.1"});
    const QByteArray toRecorder = Client().ask(connectLine("network", "127.0.0.1"));
    const QByteArray toOther =
        Client().ask("connect;network;127.0.0.1;" + QByteArray::number(otherService.port()) + ";X");
    ASSERT_THAT(toOther.toStdString(), MatchesRegex("OK;[0-9]+;127.0.0.1"));
    EXPECT_NE(portOf(toOther), portOf(toRecorder));
    EXPECT_EQ(Client().ask("check;X;2000"), toOther);

    Client(portOf(toOther)).connection.send(getTime);
    EXPECT_TRUE(waitUntil([&] { return arrived == getTime; }, 10s));
    EXPECT_FALSE(local.requestCodes().contains("TIMEGTIM"));
}

TEST_F(Skiffer, SaysThatAnAddressIsNotValidAndKnowsARecorderHoweverItsAddressIsTyped)
{
    for (const char* address : {"localhost", "127.1", "999.1.1.1", "127.0.0.1:47200", "127.0.0.2 ", "0.0.0.0", " "}) {
        EXPECT_EQ(Client().ask(connectLine("network", address)),
                  QByteArray("ERROR;Network address '") + address + "' not valid")
            << address;
    }
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");

    const QByteArray reply = Client().ask(connectLine("network", "127.0.0.02"));
    EXPECT_THAT(reply.toStdString(), MatchesRegex("OK;[0-9]+;127.0.0.2"));
    EXPECT_EQ(Client().ask(connectLine("network", "127.000.0.2")), reply);
    EXPECT_EQ(Client().ask(connectLine("network", "127.0.0.2")), reply);
}

TEST_F(Skiffer, CarriesOutEveryLineOfAClientThatSentManyAndLeftAtOnce)
{
    link();
    constexpr int lines = 300;
    QByteArray sent;
    for (int line = 1; line < lines; ++line)
        sent += "ssecurity;X;1\n";
    sent += "ssecurity;X;3\n";
    // A plain socket, closed as soon as Skiffer has taken it: nothing of it stays to read the replies. One that has
    // gone before that is nobody's, and is refused.
    const int leaving = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in server = net::socketAddress(INADDR_LOOPBACK, net::skifferPort());
    ASSERT_EQ(::connect(leaving, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    ASSERT_EQ(::send(leaving, sent.constData(), size_t(sent.size()), 0), sent.size());
    EXPECT_TRUE(waitUntil([&] { return net::peerSocket(leaving).value_or(net::PeerSocket()).isHeld; }, 10s));
    ::close(leaving);
    EXPECT_TRUE(waitUntil([] { return Client().ask("security;X;3") == "OK"; }, 10s));
}

TEST_F(Skiffer, AClientThatStopsSendingAfterItsConnectStillGetsItsReplyAndItsLink)
{
    const ProgramResult result =
        runProgram(python, rawClient(net::skifferPort(), connectLine("network", "127.0.0.2") + '\n', true));
    const QByteArray reply = rawReceived(result.output);
    ASSERT_THAT(reply.toStdString(), MatchesRegex("OK;[0-9]+;127.0.0.2\n"));
    EXPECT_EQ(Client().ask("check;X;2000") + '\n', reply);
}

TEST_F(Skiffer, CapsTheTrialConnectionsThatOneClientKeepsWaiting)
{
    constexpr int connects = 12;
    constexpr int allowedWaiting = 8;
    const SilentRecorder silent;
    const QByteArray port = silent.port();

    Client greedy;
    for (int connect = 0; connect < connects; ++connect)
        greedy.connection.send("connect;network;127.0.0.1;" + port + ";Y" + QByteArray::number(connect) + '\n');
    // Those beyond the cap are answered at once; the others wait for the recorder.
    for (int refused = 0; refused < connects - allowedWaiting; ++refused)
        EXPECT_EQ(greedy.line(), "ERROR;Too many connections pending");
    zek::pause(200ms);
    EXPECT_EQ(greedy.held, "");

    // Another client is served meanwhile, and the waiting ones go with their client.
    EXPECT_EQ(Client().ask(connectLine("network", "127.0.0.2")).left(3), "OK;");
    greedy.connection.reset();
}

TEST(SkifferLimits, KeepsDescriptorsForItsClientsWhenTrialConnectionsWouldTakeThemAll)
{
    constexpr int descriptorLimit = 64;
    constexpr int greedyClients = 10;
    constexpr int connectsEach = 8;
    RunningSkiffer skiffer(descriptorLimit);
    const SilentRecorder silent;
    const QByteArray port = silent.port();

    // Each keeps no more waiting than it may, but together they would hold more than the server has.
    std::vector<std::unique_ptr<Client>> greedy;
    for (int client = 0; client < greedyClients; ++client) {
        Client& sender = *greedy.emplace_back(std::make_unique<Client>());
        for (int connect = 0; connect < connectsEach; ++connect) {
            sender.connection.send("connect;network;127.0.0.1;" + port + ";Y" +
                                   QByteArray::number(client * connectsEach + connect) + '\n');
        }
    }
    const auto refusals = [&] {
        qsizetype count = 0;
        for (const auto& sender : greedy)
            count += sender->held.count("ERROR;Too many connections pending\n");
        return count;
    };
    EXPECT_TRUE(waitUntil([&] { return refusals() > 0; }, 10s));

    // A client that comes now is still accepted and served.
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    greedy.clear();
}

TEST_F(Skiffer, GivesEachClientItsOwnRepliesWithoutKeepAlives)
{
    const quint16 port = link();
    Client first(port);
    Client second(port);
    recorder.planFault("TIMEGTIM", ReplyFault::JoinKeepAlive);
    recorder.planFault("RCRDGPTH", ReplyFault::SplitKeepAlive, 6);
    for (int round = 0; round < 2; ++round) {
        second.connection.send(getFolder);
        EXPECT_TRUE(relays(first));
        EXPECT_THAT(second.take(folderReplySize).toStdString(), StartsWith("RCRDGPTH"));
    }
    EXPECT_EQ(QByteArray(first.held + second.held), "");
    EXPECT_EQ(recorder.connectionCount(), 2);
}

TEST_F(Skiffer, LosesNothingWhileAClientDoesNotReadAndServesOthersMeanwhile)
{
    constexpr int requests = 200;
    const QByteArray data(60'000, 'd');
    const quint16 port = link();
    for (int request = 0; request < requests; ++request)
        recorder.planReply("RCRDGPTH", data);
    Client slow(port);
    slow.connection.setReadingPaused(true);
    slow.connection.send(getFolder.repeated(requests));

    Client other(port);
    zek::pause(200ms);
    EXPECT_TRUE(relays(other));
    slow.connection.setReadingPaused(false);
    for (int request = 0; request < requests; ++request)
        ASSERT_TRUE(slow.take(10 + data.size()).endsWith(data)) << request;
}

TEST_F(Skiffer, AClientThatDoesNotReadItsRepliesHoldsUpNobodyElse)
{
    constexpr int others = 200;
    // Each answer takes a few milliseconds in a release build; with the sanitizers, among a whole suite running at
    // once, one reached a tenth of a second. While the silent client was read at every accept, one took more than a
    // third of a second in a release build.
    constexpr auto answerBound = 250ms;
    // What the silent client and the others may cost Skiffer: under one megabyte, or 14 MB with the address
    // sanitizer's quarantine of freed blocks. The replies to what it sends come to 48 MB, and while Skiffer read it at
    // every accept, it grew by 64 MB.
    constexpr qint64 memoryBoundKilobytes = 24 * 1024;
    const QByteArray flood = QByteArray("check\n").repeated(4'000'000);

    const Memory before = memoryOf(skiffer.process());
    Client silent;
    silent.connection.setReadingPaused(true);
    silent.connection.send(flood);
    zek::pause(100ms);

    std::vector<std::unique_ptr<Client>> clients;
    Milliseconds slowest{};
    for (int client = 0; client < others; ++client) {
        QElapsedTimer clock;
        clock.start();
        auto& other = *clients.emplace_back(std::make_unique<Client>());
        ASSERT_EQ(other.ask("security;X;0"), "ERROR") << client;
        slowest = std::max(slowest, Milliseconds(clock.elapsed()));
    }
    EXPECT_LT(slowest, answerBound);
    EXPECT_LT(memoryOf(skiffer.process()).peakKilobytes - before.residentKilobytes, memoryBoundKilobytes);

    // Once it reads, it is served in order.
    silent.connection.setReadingPaused(false);
    EXPECT_EQ(silent.take(120'000), QByteArray("ERROR\n").repeated(20'000));
    silent.connection.reset();
}

TEST_F(Skiffer, TakesALineBeforeOneSentLaterOnAnotherConnectionWhileOthersKeepItBusy)
{
    // More busy clients than the server takes up in one pass of its event loop.
    constexpr int busy = 300;
    constexpr int rounds = 40;
    link();
    std::vector<std::unique_ptr<Client>> clients;
    for (int client = 0; client < busy; ++client)
        clients.push_back(std::make_unique<Client>());
    const QByteArray chatter = QByteArray("security;X;0\n").repeated(50);

    for (int round = 1; round <= rounds; ++round) {
        for (auto& client : clients) {
            client->held.clear();
            client->connection.send(chatter);
        }
        // The level is not awaited before the question goes on a connection of its own.
        tell("ssecurity;X;" + QByteArray::number(round));
        ASSERT_EQ(Client().ask("security;X;" + QByteArray::number(round)), "OK") << round;
    }
}

TEST_F(Skiffer, KeepsOneRedirectorForALinkHoweverOftenItIsConnected)
{
    constexpr int connects = 30;
    const QByteArray first = Client().ask(connectLine("network", "127.0.0.2"));
    const qsizetype descriptors = openDescriptorsOf(skiffer.process());
    for (int again = 1; again < connects; ++again)
        ASSERT_EQ(Client().ask(connectLine("network", "127.0.0.2")), first) << again;
    // The trial connections close in the background.
    EXPECT_TRUE(waitUntil([&] { return openDescriptorsOf(skiffer.process()) <= descriptors; }, 10s));

    Client user(portOf(first));
    EXPECT_TRUE(relays(user));
    for (int again = 1; again < connects; ++again)
        tell("goodbye;X");
    EXPECT_EQ(Client().ask("check;X;2000"), first);
    tell("goodbye;X");
    tell("goodbye;X");
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_TRUE(user.waitForEnd());
}

TEST_F(Skiffer, DeliversWhatWasSentJustBeforeTheLinkEnded)
{
    Client(link()).connection.send(QByteArray("CNFGSDOC\0\0", 10));
    tell("cleanup;X");
    EXPECT_TRUE(waitUntil([&] { return recorder.requestCodes().contains("CNFGSDOC"); }, 10s));
}

TEST_F(Skiffer, TellsAnOrderlyCloseFromAReset)
{
    const quint16 port = link();
    Client client(port);
    ASSERT_TRUE(relays(client));
    recorder.closeConnections();
    EXPECT_TRUE(client.waitForEnd());
    EXPECT_FALSE(client.connection.error());
    Client().ask("security;X;0");

    Client unlucky(port);
    ASSERT_TRUE(relays(unlucky));
    recorder.resetConnections();
    EXPECT_TRUE(unlucky.waitForEnd());
    EXPECT_TRUE(unlucky.connection.error());
}

TEST_F(Skiffer, DialsWithProgressAndHangsUpOnDisconnect)
{
    addStandInDialEntry(net::modemEntry, "127.0.0.2");
    Client client;
    client.connection.send(QByteArray(connectLine("modem", "555 $(id)") + '\n'));
    waitUntil([&] { return client.held.endsWith("127.0.0.2\n"); }, Client::patience);
    EXPECT_THAT(client.held.toStdString(),
                StartsWith(" Opening Port\n Port Open\n Dialing\n Device Connected\n All Devices Connected\n"
                           " Authenticating\n Verifying User\n Logging in\n Connection Complete\nOK;"));
    EXPECT_EQ(contentsOf(sandbox().path("dialled")), "555 $(id)");
    ASSERT_EQ(net::dialUpLinks().size(), 1U);
    EXPECT_EQ(net::dialUpLinks().front().addresses()->local, "127.0.0.200");
    EXPECT_EQ(Client().ask(connectLine("modem", "556", "Y")), "ERROR;Connection already in use");

    EXPECT_EQ(Client().ask("disconnect;X"), "OK");
    EXPECT_TRUE(net::dialUpLinks().empty());
}

TEST_F(Skiffer, ServesOthersDuringADialAndHangsUpWhenItsClientLeaves)
{
    addStandInDialEntry(net::modemEntry, "127.0.0.2");
    addStandInDialEntry(net::serialEntry, "127.0.0.2");
    Client dialling;
    EXPECT_EQ(dialling.ask(connectLine("modem", "slow")), "Opening Port");
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_EQ(Client().ask(connectLine("serial", "1", "Y")), "ERROR;Connection already in use");

    // As the console gives up a connect: a client that only stops sending is still owed its reply.
    dialling.connection.reset();
    EXPECT_TRUE(waitUntil([] { return net::dialUpLinks().empty(); }, 10s));
}

TEST_F(Skiffer, AFailedDialLeavesNoLinkAndNoEntry)
{
    addStandInDialEntry(net::modemEntry, "127.0.0.9");
    for (const auto& [number, reply] :
         {std::pair("busy", "ERROR;Connect script failed\n"), {"555", "ERROR;Connection refused\n"}}) {
        Client client;
        client.connection.send(QByteArray(connectLine("modem", number) + '\n'));
        waitUntil([&] { return client.held.contains("ERROR"); }, Client::patience);
        EXPECT_THAT(client.held.toStdString(), EndsWith(reply));
        EXPECT_TRUE(net::dialUpLinks().empty());
        EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    }
}

TEST_F(Skiffer, ASecondCopyGivesWayAndKillSkifferEndsTheFirst)
{
    Client user(link());
    sandbox().setEnv("ZEK_TIME_SCALE", "2");
    const ProgramResult second = runProgram("Skiffer");
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_THAT(second.output.toStdString(), StartsWith("Skiffer v2i1 "));
    EXPECT_TRUE(relays(user));

    const ProgramResult stopped = runProgram("KillSkiffer");
    EXPECT_EQ(stopped.exitCode, 0);
    EXPECT_EQ(stopped.errors, "");
    EXPECT_TRUE(user.waitForEnd());
    skiffer.process().waitForFinished();
    EXPECT_EQ(skiffer.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(skiffer.process().exitCode(), 0);
    // A script can tell that there was nothing to stop.
    const ProgramResult none = runProgram("KillSkiffer");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.errors.trimmed(),
              QString("KillSkiffer: No Skiffer of yours is running on port %1.").arg(net::skifferPort()));
}

TEST_F(Skiffer, IsStoppedOnlyWhenItIsKnownToBeTheUsersOwn)
{
    using StopOutcome = skiffer::cCommandPort::StopOutcome;
    Client user(link());
    const auto restore = qScopeGuard([] { net::setPeerLookup({}); });
    net::setPeerLookup(
        [](int) { return net::PeerSocket{.user = ::geteuid() + 1, .isHeld = true, .isEstablished = true}; });
    EXPECT_EQ(skiffer::cCommandPort::stopServer(), StopOutcome::AnotherUsers);
    net::setPeerLookup([](int) { return std::optional<net::PeerSocket>(); });
    EXPECT_EQ(skiffer::cCommandPort::stopServer(), StopOutcome::CannotTell);
    net::setPeerLookup({});
    // One that takes no connection is nobody's that the kernel could name, and is not told to quit.
    ::kill(pid_t(skiffer.process().processId()), SIGSTOP);
    EXPECT_EQ(skiffer::cCommandPort::stopServer(), StopOutcome::CannotTell);
    ::kill(pid_t(skiffer.process().processId()), SIGCONT);
    EXPECT_TRUE(relays(user));
    EXPECT_EQ(skiffer.process().state(), QProcess::Running);
}

// As on a kernel built without them, or in a sandbox that closes them.
TEST_F(Skiffer, WithoutTheKernelsSocketDiagnosticsNoneStartsAndNoneIsStoppedBlindly)
{
    Client user(link());
    const quint16 port = net::skifferPort();
    sandbox().setEnv("LD_PRELOAD", QFile::encodeName(programFolder() + "/../lib/no_socket_diagnostics.so"));
    // Under the sanitizers their runtime would otherwise insist on being loaded first.
    if (const QByteArray sanitizer = qgetenv("ASAN_OPTIONS"); !sanitizer.isEmpty())
        sandbox().setEnv("ASAN_OPTIONS", sanitizer + ":verify_asan_link_order=0");
    for (int start = 0; start < 3; ++start) {
        const ProgramResult refused = runProgram("Skiffer");
        EXPECT_EQ(refused.exitCode, 3);
        EXPECT_THAT(refused.errors.toStdString(),
                    HasSubstr("cannot tell its user's programs from other users': the kernel's socket diagnostics "
                              "(sock_diag and inet_diag) do not say who holds a connection: Protocol not supported"));
    }
    const ProgramResult killer = runProgram("KillSkiffer");
    EXPECT_EQ(killer.exitCode, 3);
    EXPECT_THAT(killer.errors.toStdString(), HasSubstr("cannot be told, so it was left alone: the kernel's socket"));
    sandbox().setEnv("LD_PRELOAD", {});

    EXPECT_EQ(net::skifferPort(), port);
    EXPECT_TRUE(relays(user));
    EXPECT_EQ(skiffer.process().state(), QProcess::Running);
}

TEST(SkifferStart, APortVariableThatIsNoPortStopsSkifferAndKillSkifferByName)
{
    sandbox().setEnv("ZEK_SKIFFER_PORT", "4821O");
    const ProgramResult server = runProgram("Skiffer");
    EXPECT_EQ(server.exitCode, 2);
    EXPECT_THAT(server.errors.toStdString(), HasSubstr("Skiffer: ZEK_SKIFFER_PORT is \"4821O\", which is no port"));
    sandbox().setEnv("ZEK_SKIFFER_PORT", {});
    sandbox().setEnv("ZEK_DEVICE_PORT", "010");
    const ProgramResult killer = runProgram("KillSkiffer");
    EXPECT_EQ(killer.exitCode, 5);
    EXPECT_EQ(killer.errors, "KillSkiffer: ZEK_DEVICE_PORT is \"010\", which is no port: a port is written in digits "
                             "alone, from 1 to 65535.\n");
}

TEST(SkifferStart, AProgramOfTheUsersOwnThatEndsEachConnectionIsNoOtherUsersSkiffer)
{
    // One that ends the connection as soon as it takes it, and one that ends it when the quit arrives, as though it
    // were a Skiffer that quits; but it still listens.
    for (const bool afterFirstBytes : {false, true}) {
        QProcess dropper;
        dropper.start(python, droppingListener(afterFirstBytes));
        ASSERT_TRUE(waitUntil([&] { return dropper.canReadLine(); }, 20s));
        const QByteArray port = dropper.readLine().trimmed();
        sandbox().setEnv("ZEK_SKIFFER_PORT", port);
        const ProgramResult killer = runProgram("KillSkiffer");
        EXPECT_EQ(killer.exitCode, 1) << afterFirstBytes;
        EXPECT_EQ(killer.errors, "KillSkiffer: No Skiffer of yours is running on port " + port + ".\n");
        EXPECT_EQ(dropper.state(), QProcess::Running);
        dropper.kill();
        dropper.waitForFinished();
    }
}

TEST(SkifferStart, BelievesNoNoteOfAKilledSkiffersPortThatAnotherProgramHasTakenSince)
{
    // Something holds the usual port and answers nobody there, as another user's Skiffer would to us, so that ours
    // takes a port of the system's choosing.
    const int usualPortHolder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in usual = net::socketAddress(INADDR_LOOPBACK, net::preferredSkifferPort());
    ASSERT_EQ(::bind(usualPortHolder, reinterpret_cast<const sockaddr*>(&usual), sizeof usual), 0);
    quint16 killedPort = 0;
    {
        const RunningSkiffer killed;
        killedPort = net::skifferPort();
    }
    ASSERT_NE(killedPort, net::preferredSkifferPort());

    net::LocalListener unrelated;
    ASSERT_TRUE(unrelated.listen(killedPort));
    int reached = 0;
    QObject::connect(&unrelated, &net::LocalListener::accepted, [&](int descriptor) {
        ++reached;
        ::close(descriptor);
    });
    EXPECT_EQ(net::skifferPort(), net::preferredSkifferPort());

    // A new Skiffer serves, rather than giving way to the program on the old port, and that one is never told to quit.
    RunningSkiffer started;
    EXPECT_NE(net::skifferPort(), killedPort);
    EXPECT_EQ(Client().ask("check;X;2000"), "ERROR");
    EXPECT_EQ(runProgram("KillSkiffer").exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return started.process().state() == QProcess::NotRunning; }, 10s));
    zek::pause(100ms);
    EXPECT_EQ(reached, 0);
    ::close(usualPortHolder);
}

} // namespace
} // namespace zek::test
