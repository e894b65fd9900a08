#include "support/sim_recorder/sim_recorder.h"

#include "platform/core/bytes.h"
#include "platform/core/desktop.h"
#include "support/own_process_group.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <stdexcept>
#include <string>

namespace zek::test {

namespace {

constexpr int patienceMs = 60'000;

/// By `ReplyFault`.
constexpr const char* replyFaults[] = {"silent", "delay",   "split", "join_keep_alive", "split_keep_alive", "short",
                                       "cut",    "garbage", "noise", "stray",           "refuse",           "close",
                                       "reset",  "hang",    "late"};
/// By `DownloadFault`.
constexpr const char* downloadFaults[] = {"stall", "cut", "reset", "stall_confirmed", "refuse", "hang"};

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

SimRecorder::SimRecorder(const RecorderOptions& options) : m_address(options.address)
{
    QStringList arguments{"--control",
                          "--address=" + options.address,
                          "--comm-version=" + QString::number(options.commVersion),
                          "--view-password=" + options.viewPassword,
                          "--change-password=" + options.changePassword,
                          "--service-password=" + options.servicePassword};
    if (!options.recordsFolder.isEmpty())
        arguments << "--records=" + options.recordsFolder;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier(runInOwnProcessGroup);
    m_process.start(siblingProgram("sim_recorder"), arguments + options.arguments);
    readLine();
}

SimRecorder::~SimRecorder()
{
    resume();
    m_process.closeWriteChannel();
    m_process.waitForFinished(patienceMs);
}

QString SimRecorder::localPath(const QString& remotePath)
{
    return call({"disk"}).toString() + remotePath;
}

void SimRecorder::addRecord(std::uint32_t seconds, std::uint16_t fraction, const QByteArray& contents, int fillerSize)
{
    call({"add_record", qint64(seconds), fraction, hex(contents), fillerSize});
}

void SimRecorder::addFillerRecords(std::uint32_t firstSeconds, int count, std::uint16_t fraction, int fillerSize)
{
    call({"add_fillers", qint64(firstSeconds), count, fraction, fillerSize});
}

QString SimRecorder::trigger(int kind)
{
    return call({"trigger", kind}).toString();
}

QStringList SimRecorder::records()
{
    return call({"records"}).toVariant().toStringList();
}

QStringList SimRecorder::events()
{
    return call({"events"}).toVariant().toStringList();
}

void SimRecorder::setEvents(const QStringList& events, bool lastLineEnded)
{
    call({"set_events", QJsonArray::fromStringList(events), lastLineEnded});
}

void SimRecorder::setContinuous(int state, std::uint32_t longestSeconds, std::uint32_t start, std::uint32_t end)
{
    call({"set_continuous", state, qint64(longestSeconds), qint64(start), qint64(end)});
}

void SimRecorder::setClock(std::int64_t secondsSince1970)
{
    call({"set_clock", qint64(secondsSince1970)});
}

void SimRecorder::clearTrends()
{
    call({"clear_trends"});
}

void SimRecorder::addTrendFolder(std::uint32_t stamp, int number)
{
    call({"add_trend_folder", qint64(stamp), number});
}

namespace {

QJsonArray fileIdOf(const TrendFileId& id)
{
    return {qint64(id.seconds), id.signature, id.index, id.folder, id.flags};
}

} // namespace

void SimRecorder::addTrendFile(std::uint32_t stamp, int number, const TrendFileId& id, const QByteArray& contents,
                               const QString& channelName, int listedSize)
{
    call({"add_trend_file", qint64(stamp), number, fileIdOf(id), hex(contents), channelName, listedSize});
}

void SimRecorder::addTrendListing(std::uint32_t stamp, int number, const std::vector<ListedTrendFile>& files)
{
    QJsonArray entries;
    for (const auto& [id, size] : files) {
        QJsonArray entry = fileIdOf(id);
        entry.append(size);
        entries.append(entry);
    }
    call({"add_trend_listing", qint64(stamp), number, entries});
}

QStringList SimRecorder::trendFiles()
{
    return call({"trend_files"}).toVariant().toStringList();
}

void SimRecorder::setCurrentTrends(const std::vector<CurrentTrend>& trends)
{
    QJsonArray channels;
    for (const CurrentTrend& trend : trends)
        channels.append(QJsonArray{trend.name, trend.option, trend.signature});
    call({"set_current_trends", channels});
}

void SimRecorder::setTodayFile(int currentIndex, const TrendFileId& id, const QByteArray& contents)
{
    call({"set_today_file", currentIndex, fileIdOf(id), hex(contents)});
}

void SimRecorder::setTodayEvents(const TrendFileId& id, const QByteArray& contents)
{
    call({"set_today_events", fileIdOf(id), hex(contents)});
}

void SimRecorder::setCooperativeMembers(const QStringList& addresses)
{
    constexpr int members = 3;
    constexpr int addressWidth = 16;
    ByteWriter block;
    block.u32(1);
    for (int member = 0; member < members; ++member)
        block.u32(!addresses.value(member).isEmpty());
    for (int member = 0; member < members; ++member)
        block.text(addresses.value(member), addressWidth);
    call({"set_cooperative", hex(block.data())});
}

std::vector<SimRecorder::Request> SimRecorder::requests()
{
    std::vector<Request> all;
    for (const QJsonValue request : call({"requests"}).toArray())
        all.push_back({request[0].toString(), QByteArray::fromHex(request[1].toString().toLatin1())});
    return all;
}

QStringList SimRecorder::requestCodes()
{
    QStringList codes;
    for (const Request& request : requests())
        codes << request.code;
    return codes;
}

QByteArrayList SimRecorder::requestData(const QString& code)
{
    QByteArrayList data;
    for (const Request& request : requests()) {
        if (request.code == code)
            data << request.data;
    }
    return data;
}

QStringList SimRecorder::ftpCommands()
{
    return call({"ftp_commands"}).toVariant().toStringList();
}

void SimRecorder::forgetTraffic()
{
    call({"forget_traffic"});
}

int SimRecorder::connectionCount()
{
    return call({"connections"}).toInt();
}

int SimRecorder::connectionsMade()
{
    return call({"connections_made"}).toInt();
}

void SimRecorder::planFault(const QString& code, ReplyFault fault, int value)
{
    call({"plan_fault", code, replyFaults[int(fault)], value});
}

void SimRecorder::planReply(const QString& code, const QByteArray& data)
{
    call({"plan_fault", code, "data", hex(data)});
}

void SimRecorder::planDownloadFault(const QString& fileName, DownloadFault fault, int afterBytes)
{
    call({"plan_download_fault", fileName, downloadFaults[int(fault)], afterBytes});
}

void SimRecorder::planUploadFault(const QString& fileName, DownloadFault fault)
{
    call({"plan_upload_fault", fileName, downloadFaults[int(fault)]});
}

std::pair<std::vector<SimMeter>, std::vector<SimMeterGroup>> demoMeters()
{
    constexpr int volts = 1;
    constexpr int kilovolts = 5;
    constexpr int amps = 2;
    constexpr int degrees = 10;
    constexpr int hertz = 8;
    constexpr int megawatts = 6;
    std::vector<SimMeter> meters{
        {.name = "Line1:Va:Mag",
         .value = 69.0,
         .secondaryUnit = volts,
         .primaryUnit = kilovolts,
         .ratio = 2,
         .moving = true},
        {.name = "Line1:Va:Ang", .value = -120.4, .secondaryUnit = degrees, .primaryUnit = degrees, .moving = true},
        {.name = "Line1:Ia:Mag",
         .value = 4.2,
         .secondaryUnit = amps,
         .primaryUnit = amps,
         .ratio = 120,
         .moving = true},
        {.name = "Line1:Ia:Ang", .value = -150.2, .secondaryUnit = degrees, .primaryUnit = degrees, .moving = true},
        {.name = "Breaker 52a", .kind = SimMeter::state, .value = 1, .setText = "Closed", .clearText = "Open"},
        {.name = "Breaker 52b", .kind = SimMeter::state, .value = 0, .setText = "Closed", .clearText = "Open"},
        {.name = "Relay trip", .kind = SimMeter::state, .value = 0, .setText = "Trip", .clearText = "Normal"},
        {.name = "Bus:W/V:P", .value = 12.5, .secondaryUnit = megawatts, .primaryUnit = megawatts, .moving = true},
        {.name = "Bank1 Frequency", .value = 60.0, .secondaryUnit = hertz, .primaryUnit = hertz, .moving = true},
        {.name = "BusA:V1:Mag", .value = 66.4, .secondaryUnit = kilovolts, .primaryUnit = kilovolts, .moving = true},
        {.name = "BusA:V1:Ang", .value = 12.5, .secondaryUnit = degrees, .primaryUnit = degrees, .moving = true},
        {.name = "BusA Freq", .value = 59.998, .secondaryUnit = hertz, .primaryUnit = hertz, .moving = true},
    };
    std::vector<SimMeterGroup> groups{
        {"Line1", SimMeterGroup::analog, {0, 1, 2, 3}}, {"Breakers", SimMeterGroup::digital, {4, 5, 6}},
        {"Power", SimMeterGroup::generic, {7, 8}},      {"Spare", SimMeterGroup::generic, {-1, -1}},
        {"pmu", SimMeterGroup::generic, {9, 10, 11}},
    };
    return {meters, groups};
}

void SimRecorder::setMeters(const std::vector<SimMeter>& meters, const std::vector<SimMeterGroup>& groups)
{
    QJsonArray meterList;
    for (const SimMeter& meter : meters) {
        meterList.append(QJsonObject{
            {"name", meter.name},
            {"kind", meter.kind},
            {"value", meter.value},
            {"secondary_unit", meter.secondaryUnit},
            {"primary_unit", meter.primaryUnit},
            {"value_units", meter.valueUnits},
            {"ratio", meter.ratio},
            {"offset", meter.offset},
            {"set_text", meter.setText},
            {"clear_text", meter.clearText},
            {"moving", meter.moving},
        });
    }
    QJsonArray groupList;
    for (const SimMeterGroup& group : groups) {
        QJsonArray keys;
        for (const int key : group.keys)
            keys.append(key);
        groupList.append(QJsonArray{group.name, group.type, keys});
    }
    call({"set_meters", meterList, groupList});
}

void SimRecorder::setMeterValue(int key, double value)
{
    call({"set_meter_value", key, value});
}

void SimRecorder::setPmuNames(const QStringList& names)
{
    call({"set_pmu_names", QJsonArray::fromStringList(names)});
}

void SimRecorder::setSampleRate(int samplesPerSecond)
{
    call({"set_sample_rate", samplesPerSecond});
}

void SimRecorder::changeSettings()
{
    call({"change_settings"});
}

void SimRecorder::setInputs(const std::vector<SimInput>& inputs)
{
    QJsonArray channels;
    for (const SimInput& input : inputs)
        channels.append(QJsonObject{{"name", input.name},
                                    {"units", input.units},
                                    {"kind", input.kind},
                                    {"range", input.range},
                                    {"nominal", input.nominal},
                                    {"second", input.second},
                                    {"base_gain", input.baseGain}});
    call({"set_inputs", channels});
}

void SimRecorder::setUncalibratedReading(int channel, double magnitude, double mean)
{
    call({"set_reading", channel, magnitude, mean});
}

QByteArray SimRecorder::calibrationTable()
{
    return QByteArray::fromHex(call({"calibration"}).toString().toLatin1());
}

void SimRecorder::closeConnections()
{
    call({"drop_connections", false});
}

void SimRecorder::resetConnections()
{
    call({"drop_connections", true});
}

void SimRecorder::hang()
{
    // One that has ended has no id, and kill(0) would stop every process of the run's group.
    if (const auto processId = pid_t(m_process.processId()); processId > 0)
        ::kill(processId, SIGSTOP);
}

void SimRecorder::resume()
{
    if (const auto processId = pid_t(m_process.processId()); processId > 0)
        ::kill(processId, SIGCONT);
}

bool SimRecorder::isHanging()
{
    QFile status(QString("/proc/%1/stat").arg(m_process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The state follows the program's name in brackets.
    const QByteArray line = status.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
}

QByteArray SimRecorder::readLine()
{
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(patienceMs)) {
            std::string reason = "The simulated recorder does not answer";
            if (m_process.state() == QProcess::NotRunning)
                reason += m_process.exitStatus() == QProcess::CrashExit
                              ? ": it was ended by signal " + std::to_string(m_process.exitCode())
                              : ": it ended with status " + std::to_string(m_process.exitCode());
            throw std::runtime_error(reason);
        }
    }
    return m_process.readLine();
}

QJsonValue SimRecorder::call(const QJsonArray& request)
{
    m_process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    return QJsonDocument::fromJson(readLine())[0];
}

// For the utility manager's pages.

void SimRecorder::setSynchronised(bool synchronised)
{
    call({"set_synchronised", synchronised});
}

} // namespace zek::test
