#include "comm_server/client.h"
#include "comm_server/command.h"
#include "comm_server/keep_alive_filter.h"
#include "device_comms/linked_recorder.h"
#include "device_comms/services/cdr.h"
#include "device_comms/services/ied_calib.h"
#include "device_comms/services/ied_config.h"
#include "device_comms/services/ied_meter.h"
#include "device_comms/services/ied_record.h"
#include "device_comms/services/ied_trend.h"
#include "fuzz/driver.h"
#include "platform/core/profile.h"
#include "platform/net/phonebook.h"

#include <QScopedValueRollback>

namespace zek::test {
namespace {

using namespace linkwell;

TEST(Damaged, CommandLines)
{
    Profile phonebook;
    for (const QString entry : {net::modemEntry, net::serialEntry})
        phonebook.set(entry, "Program", "/bin/false");
    ASSERT_TRUE(phonebook.save(net::phonebookPath()));

    net::LocalListener recorder;
    ASSERT_TRUE(recorder.listen(sandbox().devicePort));
    std::unique_ptr<QObject> links;
    QObject::connect(&recorder, &net::LocalListener::accepted,
                     [&](int descriptor) { (new net::TcpConnection(links.get()))->adopt(descriptor); });

    // The address and port replace the '@' only after the damage, so that no stranger is ever called.
    const QByteArray endpoint = ";127.0.0.1;" + QByteArray::number(recorder.port()) + ';';
    const QByteArray connect = "connect;network;@;Bay4\n";
    const QByteArray session = "check;Bay4\nssecurity;Bay4;2\nsecurity;Bay4;1\n" + connect +
                               "goodbye;Bay4\ndisconnect;Bay4\nconnect;modem;5550100;2000;Bay4\ncleanup;Bay4\n";
    fuzz([&](Mutator& mutator) {
        links = std::make_unique<QObject>();
        const skiffer::cCommand server;
        Client client;
        if (!mutator.oneIn(4)) {
            ASSERT_TRUE(client.ask(connect.chopped(1).replace('@', endpoint)).startsWith("OK"));
        }
        client.connection.send(mutator.damageText(session).replace('@', endpoint));
        client.connection.send("\nconnect;last;0;0;0\n");
        EXPECT_TRUE(waitUntil([&] { return client.held.contains("'last'"); }, Client::patience));
        client.connection.reset();
    });
}

TEST(Damaged, RecorderStream)
{
    const QByteArray keepAlive = sICMessage{"SYST", "PING", {}}.toBytes();
    const QByteArray reply = sICMessage{"RCRD", "GPTH", "/records" + keepAlive}.toBytes();
    const QByteArray sound = keepAlive + reply + keepAlive + keepAlive + reply;
    ASSERT_EQ(skiffer::KeepAliveFilter().pass(sound), reply + reply);

    fuzz([&](Mutator& mutator) {
        const QByteArray stream = mutator.damageBinary(sound);
        skiffer::KeepAliveFilter filter;
        QByteArray passed;
        for (qsizetype position = 0, size = 0; position < stream.size(); position += size) {
            size = 1 + mutator.below(sICMessage::headerSize * 2);
            passed += filter.pass(stream.mid(position, size));
        }
        EXPECT_EQ(passed, skiffer::KeepAliveFilter().pass(stream)) << "where the stream is cut must not matter";
    });
}

/// Stands between Skiffer and a recorder, and damages the data of the replies while it has a mutator.
class DamagingLine {
public:
    explicit DamagingLine(const QString& recorderAddress)
    {
        EXPECT_TRUE(m_listener.listen(sandbox().devicePort));
        QObject::connect(&m_listener, &net::LocalListener::accepted, [=, this](int descriptor) {
            auto* caller = new net::TcpConnection(&m_listener);
            auto* recorder = new net::TcpConnection(&m_listener);
            QObject::connect(caller, &net::TcpConnection::received, recorder, &net::TcpConnection::send);
            QObject::connect(recorder, &net::TcpConnection::received,
                             [=, this, held = QByteArray()](const QByteArray& bytes) mutable {
                                 passWholeFrames(held += bytes, *caller);
                             });
            recorder->open(recorderAddress, sandbox().devicePort);
            caller->adopt(descriptor);
        });
    }

    Mutator* mutator = nullptr;
    int damagedCount = 0;

private:
    void passWholeFrames(QByteArray& held, net::TcpConnection& caller)
    {
        for (std::optional<qsizetype> size; (size = sICMessage::frameSize(held)) && *size <= held.size();) {
            sICMessage reply = sICMessage::fromBytes(held.left(*size));
            held.remove(0, *size);
            if (mutator) {
                // Counts and states stand at the front.
                const qsizetype front = mutator->oneIn(2) ? 16 : reply.data.size();
                reply.data = mutator->damageBinary(reply.data.left(front)) + reply.data.mid(front);
                ++damagedCount;
            }
            caller.send(reply.toBytes());
        }
    }

    net::LocalListener m_listener;
};

/// Somewhere to put an answer that is not looked at.
template <typename Answer>
Answer& unread(Answer&& answer = {})
{
    return answer;
}

struct Services {
    cIEDrecord records{device};
    cIEDconfig settings{device};
    cIEDmeter meters{device};
    cIEDcalib calibration{device};
    cIEDtrend trends{device};
    cCDR continuous{device};
};

std::vector<std::function<void()>> questionsFor(Services& to, const sRcdIdentifier& record)
{
    sICTrendDir directory;
    EXPECT_EQ(to.trends.GetTrendDirNames(directory), result::Ok);
    const sTrendDirId day = directory.folders.at(0);
    const QString folder = directory.rootPath + day.folderName();
    std::vector<sTrendFileId> files;
    EXPECT_EQ(to.trends.GetTrendEventFileNames(day, 50, files, unread<int>()), result::Ok);
    const sTrendChanRcdId file = files.at(0).id;

    return {
        [&] { to.records.GetFirst(50, unread<RecordPage>()); },
        [&, record] { to.records.GetGlimmet(record, unread<RecordSummary>()); },
        [&, record] { to.records.GetEventList(record, unread<QStringList>()); },
        [&] { to.settings.GetUnitID(unread<sUnitIdent>()); },
        [&] { to.settings.GetIED_Identification(unread<sIED_Identification>()); },
        [&] { to.settings.GetTime(unread<std::int32_t>(), unread<bool>()); },
        [&] { to.settings.GetRecTrendSettings(unread<sICRecTrendParams>()); },
        [&] { to.settings.GetCommSettings(unread<sCommParams>(), RecorderOptions().commVersion); },
        [&] { to.settings.GetTimeCoord(unread<sTimeCoord>()); },
        [&] { to.settings.GetNotifyInfo(unread<sNotifyInfo>()); },
        [&] { to.settings.GetPMUInfo(unread<sICPmuModuleInfo>()); },
        [&] { to.settings.GetPMUChannelsCfg(unread<QStringList>()); },
        [&] { to.settings.GetCDRInfo(unread<sCdrInfo>()); },
        [&] { to.settings.GetSampleRate(); },
        [&] { to.settings.GetChannelGroups(); },
        [&] { to.settings.GetSettingsInfo(unread<sICSettingsInfo>()); },
        [&] { to.settings.GetSerialPortSettings(unread<sCommDef>()); },
        [&] { to.meters.GetMeterGroupDefs(unread<int>()); },
        [&] {
            to.meters.InvalidateMeterDefs(true);
            to.meters.AddToReadingList(1);
            to.meters.UpdateReadingList();
            to.meters.GetReadingValue(1, unread<std::int32_t>(), unread<QString>());
        },
        [&] {
            to.calibration.GetChanNames(unread<QStringList>());
            to.calibration.GetUncalReading(0, unread<float>(), unread<float>());
            to.calibration.SetChanCal(0, {});
        },
        [&] { to.trends.GetTrendDirNames(unread<sICTrendDir>()); },
        [&, folder] {
            to.trends.GetTrendEventFileNames(folder, 50, unread<std::vector<sTrendFileId>>(), unread<int>());
        },
        [&, day, file] { to.trends.GetTrendFileDetails(day, file, unread<sICTrendFileDetails>()); },
        [&] { to.trends.CreateTrendFiles({0}, unread<QString>(), unread<std::vector<sTrendChanRcdId>>()); },
        [&] { to.trends.GetCurrentTrendIndices(unread<std::vector<std::int16_t>>()); },
        [&] { to.trends.GetCurrentTrendChannelName(0, unread<sICTrendChannelName>()); },
        [&, record] {
            to.continuous.GetCDRData({record.seconds, 60}, unread<std::int16_t>());
        },
    };
}

TEST(Damaged, RecorderReplies)
{
    const RunningSkiffer skiffer;
    SimRecorder recorder({.address = "127.0.0.2"});
    const sRcdIdentifier record{1'049'522'828, 4};
    recorder.addRecord(record.seconds, record.fraction);
    DamagingLine line(recorder.address());

    HintedDocument document;
    document.mCurrentIED.name = device;
    cIEDConnection connection(device);
    ASSERT_TRUE(connection.Connect(eConnectMode::Network, nullptr, net::loopback, nullptr));
    ASSERT_EQ(connection.GetIED_Identification(document.mIEDIdentification.emplace()), result::Ok);
    Services services;
    const auto questions = questionsFor(services, record);

    fuzz([&](Mutator& mutator) {
        const QScopedValueRollback damaging(line.mutator, &mutator);
        line.damagedCount = 0;
        mutator.pick(questions)();
        EXPECT_GT(line.damagedCount, 0) << "the question was not answered";
    });
}

} // namespace
} // namespace zek::test
