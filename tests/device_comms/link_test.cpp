#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/dialogs/dly_can_dlg.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/request_socket.h"
#include "device_comms/services/ied_meter.h"
#include "device_comms/services/ied_record.h"
#include "device_comms/services/ied_time.h"
#include "platform/net/dial_up.h"
#include "platform/net/local_listener.h"
#include "platform/net/tcp_connection.h"

#include <QMainWindow>
#include <QScopeGuard>
#include <QStatusBar>

#include <sys/socket.h>
#include <unistd.h>

namespace zek::linkwell {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

Result askTime(cCommBase& service)
{
    std::int32_t seconds = 0;
    bool synchronised = false;
    return service.GetTime(seconds, synchronised);
}

TEST(Link, APasswordIsAskedOncePerLink)
{
    LinkedRecorder link({.changePassword = "Change", .servicePassword = "service"});
    link.recorder.addRecord(1000, 4);
    link.recorder.addRecord(2000, 4);
    cIEDrecord records(device);
    EXPECT_EQ(link.recorder.requestData("SYSTLGIN"), QByteArrayList{QByteArray(60, '\0')});

    PasswordTypist user;
    EXPECT_EQ(records.DeleteRecord({1000, 4}), 131);
    EXPECT_THAT(link.recorder.requestCodes(), ElementsAre("SYSTLGIN"));

    user.answers = {"service", "cHANGE"};
    EXPECT_EQ(records.DeleteRecord({1000, 4}), 0);
    EXPECT_EQ(cIEDrecord(device).DeleteRecord({2000, 4}), 0);
    EXPECT_EQ(user.prompts, QStringList(3, "Enter the CHANGE level password"));
    EXPECT_TRUE(link.recorder.records().isEmpty());
    EXPECT_EQ(records.RequestSecurityLevel(eSecurityLevel::Service), eSecurityLevel::Change);
}

TEST(Link, AnObjectThatIsNotCountedTakesNobodysUseAway)
{
    LinkedRecorder link;
    auto ofTheOldLink = std::make_unique<cIEDtime>(device);
    link.connection.Disconnect();
    auto neverJoined = std::make_unique<cIEDtime>(device);
    EXPECT_FALSE(neverJoined->IsConnected());
    EXPECT_EQ(neverJoined->SetTime(1), 386);
    EXPECT_EQ(neverJoined->GetChannelGroups(), 4);

    ASSERT_TRUE(link.connection.Connect(eConnectMode::Network, &link.status, link.recorder.address(), nullptr));
    // Until the recorder has answered on the new link.
    EXPECT_EQ(link.status.text(), "Connecting...");
    ofTheOldLink.reset();
    neverJoined.reset();
    cIEDtime(device).GoodBye();
    EXPECT_TRUE(cIEDtime(device).IsConnected());
    sUnitIdent unit;
    EXPECT_EQ(link.connection.GetUnitID(unit, AccessCheck::Skip), 0);
    EXPECT_EQ(link.status.text(), "Connected");
    EXPECT_THAT(link.document.hints, ElementsAre(300, 301, 300));
    EXPECT_EQ(sandbox().prompts.texts(), QStringList());
}

TEST(Link, AFailedConnectSaysWhy)
{
    HintedDocument document;
    cIEDConnection connection(device);
    EXPECT_FALSE(connection.Connect(eConnectMode::Network, nullptr, "127.0.0.1", nullptr));
    const test::RunningSkiffer skiffer;
    EXPECT_FALSE(connection.Connect(eConnectMode::Network, nullptr, "127.0.0.1", nullptr));
    EXPECT_FALSE(connection.Connect(eConnectMode::Network, nullptr, "1\nQuitNow", nullptr));
    EXPECT_FALSE(cIEDtime(device).IsConnected());

    EXPECT_THAT(sandbox().prompts.texts(),
                ElementsAre("Could not find Skiffer", "Could not find Skiffer",
                            "Communications Server returned error\nERROR;Connection refused\n",
                            "Communications Server returned error\nERROR;Connect line not valid, programming error"));
    EXPECT_THAT(document.hints, ElementsAre(301, 301, 301));

    // The console tells Skiffer's refusal in a box of its own.
    connection.ShowServerErrors(false);
    EXPECT_FALSE(connection.Connect(eConnectMode::Network, nullptr, "127.0.0.1", nullptr));
    EXPECT_EQ(connection.LastServerError(), "ERROR;Connection refused");
    EXPECT_EQ(sandbox().prompts.texts().size(), 4);
}

TEST(Link, ADialCanBeCancelledAndMadeAgain)
{
    const test::RunningSkiffer skiffer;
    const test::SimRecorder recorder({.address = "127.0.0.2"});
    test::addStandInDialEntry(net::modemEntry, recorder.address());
    cIEDConnection connection(device);
    QLabel status;
    keelson::cDlyCanDlg dialog("Connecting", "Wait");
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (status.text() == "Dialing")
            dialog.OnCancel();
    });
    user.start(5ms);
    EXPECT_FALSE(connection.Connect(eConnectMode::Modem, &status, "slow", &dialog));
    EXPECT_TRUE(waitUntil([] { return net::dialUpLinks().empty(); }, 10s));

    ASSERT_TRUE(connection.Connect(eConnectMode::Modem, &status, "555", nullptr));
    EXPECT_EQ(cIEDtime(device).SetTime(1), 0);
    connection.DisconnectConnectThrough();
    EXPECT_TRUE(net::dialUpLinks().empty());
}

TEST(Link, DisconnectCarriesOutTheDocumentsRequests)
{
    LinkedRecorder link;
    link.document.mSafeShutdown = true;
    link.recorder.planFault("SYSTESSM", ReplyFault::Refuse);
    link.connection.Disconnect();
    EXPECT_THAT(
        sandbox().prompts.texts(),
        ElementsAre("The VORAN unit is unable to safely shut down at this time.\nPlease reconnect and try again."));
    EXPECT_EQ(link.status.text(), "Not Connected");

    ASSERT_TRUE(link.connection.Connect(eConnectMode::Network, nullptr, link.recorder.address(), nullptr));
    link.document.mSaveToBaseMemory = true;
    sandbox().speedUpClock(25);
    link.connection.Disconnect();
    sandbox().speedUpClock(1);
    EXPECT_TRUE(waitUntil([&] { return link.recorder.requestCodes().contains("CNFGSDOC"); }, 60s));
    EXPECT_FALSE(link.document.mSaveToBaseMemory || link.document.mSafeShutdown);
}

TEST(Link, ALostLinkIsPostedToTheMainWindow)
{
    struct Window : QMainWindow {
        void customEvent(QEvent* event) override { notice = static_cast<keelson::ConsoleNoticeEvent*>(event)->notice; }
        std::optional<keelson::ConsoleNotice> notice;
    } window;
    LinkedRecorder link;
    cIEDtime clock(device);
    link.recorder.planFault("TIMEGTIM", ReplyFault::Reset);
    EXPECT_EQ(askTime(clock), 144);
    EXPECT_EQ(askTime(clock), 131);
    EXPECT_FALSE(window.notice);

    // Any new object lifts the stop, after which the old one joins the link again.
    const cIEDtime other(device);
    EXPECT_EQ(askTime(clock), 0);

    link.recorder.resetConnections();
    waitUntil([&] { return window.notice.has_value(); }, 10s);
    EXPECT_EQ(window.notice, keelson::ConsoleNotice::LinkLost);
    EXPECT_TRUE(link.connection.IsConnected());
}

TEST(Link, AnOrderlyCloseIsALossForTheConsoleAndAQuietRecorderIsTold)
{
    struct Window : QMainWindow {
        void customEvent(QEvent* event) override { notice = static_cast<keelson::ConsoleNoticeEvent*>(event)->notice; }
        std::optional<keelson::ConsoleNotice> notice;
    } window;
    LinkedRecorder link;
    int unanswered = 0;
    cCommBase::SetUnansweredHandler([&] { ++unanswered; });
    cIEDtime clock(device);
    link.recorder.planFault("TIMEGTIM", ReplyFault::Silent);
    sandbox().speedUpClock(100);
    EXPECT_EQ(askTime(clock), 144);
    EXPECT_EQ(unanswered, 1);
    EXPECT_EQ(askTime(clock), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.notice);

    // The waits for the close at the pace of a busy machine.
    sandbox().speedUpClock(1);
    link.recorder.closeConnections();
    EXPECT_TRUE(waitUntil([&] { return window.notice.has_value(); }, 10s));
    EXPECT_EQ(window.notice, keelson::ConsoleNotice::LinkLost);
    EXPECT_TRUE(link.connection.IsConnected());
    // Whether or not the close of its own connection has arrived yet, the request fails at once, and says so.
    EXPECT_EQ(askTime(clock), 131);
    EXPECT_EQ(unanswered, 2);
    cCommBase::SetUnansweredHandler({});
}

TEST(Link, ALinkKnownLostIsNotJoinedAgainUntilTheNextConnect)
{
    QStringList boxes;
    const WindowWatcher watcher([&](QDialog& window) {
        boxes << window.windowTitle();
        window.reject();
    });
    LinkedRecorder link;
    int unanswered = 0;
    cCommBase::SetUnansweredHandler([&] { ++unanswered; });
    std::optional<cIEDtime> clock(std::in_place, device);
    for (const bool inOrder : {true, false}) {
        const auto logins = link.recorder.requestData("SYSTLGIN").size();
        if (inOrder)
            link.recorder.closeConnections();
        else
            link.recorder.resetConnections();
        // The end reaches this object's connection a little later, or its next request finds it out.
        waitUntil([&] { return askTime(*clock) != 0 && unanswered > 0; }, 10s);

        // A service made now, as by a fetch still running, would fail to log in and say so before the question.
        cIEDtime late(device);
        EXPECT_FALSE(late.IsConnected()) << inOrder;
        EXPECT_NE(askTime(late), 0) << inOrder;
        EXPECT_NE(askTime(*clock), 0) << inOrder;
        QCoreApplication::processEvents();
        EXPECT_EQ(link.recorder.requestData("SYSTLGIN").size(), logins) << inOrder;
        EXPECT_THAT(boxes, testing::IsEmpty()) << inOrder;

        EXPECT_TRUE(link.connection.Connect(eConnectMode::Network, &link.status, link.recorder.address(), nullptr));
        const cIEDtime joined(device);
        EXPECT_TRUE(joined.IsConnected()) << inOrder;
        clock.emplace(device);
        EXPECT_EQ(askTime(*clock), 0) << inOrder;
        unanswered = 0;
    }
    cCommBase::SetUnansweredHandler({});
}

// The pane tells whether there is a link, and the rest of the bar what the services are doing: a request that waits
// in vain for its reply ends, and takes its word with it, without saying anything of the link there.
TEST(Link, ThePaneShowsTheLinkAndTheBarTheWorkOnIt)
{
    LinkedRecorder link;
    QStatusBar bar;
    bar.addPermanentWidget(&link.status);
    const auto giveBack = qScopeGuard([&] {
        bar.removeWidget(&link.status);
        link.status.setParent(nullptr);
    });
    QStringList panes;
    QStringList messages;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        panes << link.status.text();
        messages << bar.currentMessage();
    });
    watch.start(5ms);

    link.recorder.planFault("CNFGGMGD", ReplyFault::Silent);
    sandbox().speedUpClock(20);
    cIEDmeter meter(device);
    int groups = 0;
    EXPECT_NE(meter.GetMeterGroupDefs(groups), result::Ok);
    panes.removeDuplicates();
    EXPECT_THAT(panes, ElementsAre("Connected"));
    EXPECT_TRUE(messages.contains("Getting Groups"));
    EXPECT_EQ(bar.currentMessage(), "");

    link.connection.Disconnect();
    EXPECT_EQ(link.status.text(), "Not Connected");
}

TEST(Exchange, StaysInStepWithTheFrames)
{
    LinkedRecorder link;
    cIEDtime clock(device);
    const std::tuple<ReplyFault, int, Result> cases[] = {
        {ReplyFault::Split, 3, 0},   {ReplyFault::Split, 12, 0},       {ReplyFault::Short, 5, 144},
        {ReplyFault::Stray, 3, 144}, {ReplyFault::Stray, 30'000, 144},
    };
    for (const auto& [fault, value, expected] : cases) {
        link.recorder.planFault("TIMEGTIM", fault, value);
        EXPECT_EQ(askTime(clock), expected) << value;
        EXPECT_EQ(clock.SetTime(1'000'000'000), 0) << value;
    }
    link.recorder.planFault("TIMESTIM", ReplyFault::Refuse);
    EXPECT_EQ(clock.SetTime(1), 391);
}

TEST(Exchange, ALateReplyIsNotTakenForTheNextOne)
{
    LinkedRecorder link;
    link.recorder.addRecord(1000, 4);
    link.recorder.addRecord(2000, 4);
    cIEDrecord records(device);
    RecordSummary summary;
    link.recorder.planFault("RCRDGSUM", ReplyFault::Delay, 5000);
    sandbox().speedUpClock(1000);
    EXPECT_EQ(records.GetGlimmet({1000, 4}, summary), 144);

    sandbox().speedUpClock(1);
    EXPECT_EQ(records.GetGlimmet({2000, 4}, summary), 0);
    EXPECT_EQ(summary.time.seconds, 2000U);
}

TEST(Exchange, FailsForGoodOnceTheRecorderHasClosed)
{
    LinkedRecorder link;
    cIEDtime clock(device);
    link.recorder.closeConnections();
    waitUntil([&] { return link.recorder.connectionCount() == 0; }, 10s);
    EXPECT_EQ(cIEDtime(device).SetTime(1), 0);
    // Skiffer has closed the old connection too.
    EXPECT_THAT(askTime(clock), AnyOf(131, 144));
    EXPECT_EQ(askTime(clock), 131);
}

TEST(RequestSocket, ExchangesOneRequestDirectly)
{
    test::SimRecorder recorder({.address = "127.0.0.2"});
    recorder.setCooperativeMembers({"127.0.0.3"});
    CTSocketC socket;
    recorder.planFault("RCRDGPTH", ReplyFault::Split, 13);
    ASSERT_EQ(socket.exchange("127.0.0.2", pbUnitFolder), CTSocketC::Outcome::Answered);
    EXPECT_EQ(socket.replyText(), "/records");

    recorder.planFault("CNFGGGCP", ReplyFault::SplitKeepAlive, 11);
    ASSERT_EQ(socket.exchange("127.0.0.2", pbUnitGetCoopConfig), CTSocketC::Outcome::Answered);
    EXPECT_EQ(socket.replyData().mid(16, 9), "127.0.0.3");
    ASSERT_EQ(socket.exchange("127.0.0.2", pbUnitRoute, QByteArray(18, '\0')), CTSocketC::Outcome::Answered);
    EXPECT_EQ(socket.resultWord(), CTSocketC::accepted);

    recorder.planFault("SYSTGCST", ReplyFault::Close);
    EXPECT_EQ(socket.exchange("127.0.0.2", pbUnitCoopStatus), CTSocketC::Outcome::Unanswered);
    EXPECT_EQ(socket.exchange("127.0.0.9", pbUnitCoopStatus), CTSocketC::Outcome::NotConnected);
    EXPECT_THAT(sandbox().prompts.texts(), ElementsAre("The attempt to connect was forcefully rejected.\n"));
}

/// A Skiffer that still lists the link, and takes a connection to its port and resets it at once, as it does when the
/// recorder has just gone.
struct SkifferOfAGoneRecorder {
    SkifferOfAGoneRecorder()
    {
        EXPECT_TRUE(commands.listen(sandbox().skifferPort));
        EXPECT_TRUE(data.listen(0));
        QObject::connect(&commands, &net::LocalListener::accepted, [this](int descriptor) {
            auto& client = *clients.emplace_back(std::make_unique<net::TcpConnection>());
            client.adopt(descriptor);
            QObject::connect(&client, &net::TcpConnection::received, [this, &client](const QByteArray& line) {
                if (line.startsWith("check;"))
                    client.send(QString("OK;%1;127.0.0.2\n").arg(data.port()).toLatin1());
            });
        });
        QObject::connect(&data, &net::LocalListener::accepted, [](int descriptor) {
            const linger reset{1, 0};
            ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(descriptor);
        });
    }

    net::LocalListener commands;
    net::LocalListener data;
    std::vector<std::unique_ptr<net::TcpConnection>> clients;
};

TEST(Link, ARejoinThatSkifferEndsAtOnceIsALostLinkToldOnce)
{
    const SkifferOfAGoneRecorder skiffer;
    // With nobody to ask, as in a script: one message, and no connect failure with the server's reply.
    EXPECT_FALSE(cIEDtime(device).IsConnected());
    const QStringList shown = sandbox().prompts.texts();
    EXPECT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.value(0).startsWith("IED is connected but not communicating")) << shown.value(0).toStdString();

    int unanswered = 0;
    cCommBase::SetUnansweredHandler([&] { ++unanswered; });
    const auto noHandler = qScopeGuard([] { cCommBase::SetUnansweredHandler({}); });
    EXPECT_FALSE(cIEDtime(device).IsConnected());
    // The program's question alone, and the link is given up until the next connect.
    EXPECT_EQ(unanswered, 1);
    EXPECT_EQ(sandbox().prompts.texts().size(), 1);
    EXPECT_FALSE(cIEDtime(device).IsConnected());
    EXPECT_EQ(unanswered, 1);
}

} // namespace
} // namespace zek::linkwell
