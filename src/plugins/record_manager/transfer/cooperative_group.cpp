#include "plugins/record_manager/transfer/cooperative_group.h"

#include "device_comms/ftp/ftp_job.h"
#include "device_comms/link/requests.h"
#include "device_comms/request_socket.h"
#include "platform/core/bytes.h"
#include "platform/core/files.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/net/ports.h"
#include "platform/net/routes.h"
#include "record_file/combine/aiff_manager.h"
#include "record_file/generic_record.h"

#include <QScopeGuard>
#include <QTemporaryFile>

#include <cmath>

namespace zek::stackroom {

namespace {

using orsel::CombineStatus;

constexpr int firstMember = 2;
constexpr char callerTag[] = "VORAN";

/// A member that cannot be reached is passed over: a box would also halt unattended polling.
constexpr auto quietly = linkwell::CTSocketC::FailedConnection::Ignore;

enum class Download { Arrived, Unavailable, Aborted };

/// What the parts of one record must have in common.
struct Timing {
    int irigSync = 0;
    int systemFrequency = 0;
    int sampleRate = 0;
    double pretriggerSeconds = 0;

    bool isSynchronised() const { return irigSync == 1; }
};

std::optional<Timing> readTiming(const QString& path)
{
    orsel::cGenericRecord record(callerTag, path);
    const auto time = record.GetTime();
    const auto ident = record.GetId();
    if (!time || !ident)
        return std::nullopt;

    Timing timing{std::int16_t(time->irigSync), ident->systemFrequency};
    const bool isFault = includes(record.GetRecordType(), orsel::RecordType::Fault);
    const auto channel =
        record.GetChanHdrs(isFault ? orsel::ChannelType::FaultAnalog : orsel::ChannelType::SwingAnalog, 0);
    if (channel && channel->sampleRate != 0) {
        timing.sampleRate = channel->sampleRate;
        timing.pretriggerSeconds = double(channel->pretriggerCount) / channel->sampleRate;
    }
    return timing;
}

/// Empty for a status that is no mismatch.
QString mismatchText(int member, CombineStatus mismatch)
{
    static const std::map<CombineStatus, const char*> quantities = {
        {CombineStatus::SampleRateDiffers, "sample rate"},
        {CombineStatus::FrequencyDiffers, "frequency"},
        {CombineStatus::PretriggerDiffers, "pre-trigger time"},
    };
    const auto quantity = quantities.find(mismatch);
    if (quantity == quantities.end())
        return {};
    return format("Cooperative member %d recorder %s does not match with the Master recorder %s\n", member,
                  quantity->second, quantity->second);
}

QString reasonsAgainst(int member, const Timing& timing, const Timing& master)
{
    constexpr double pretriggerTolerance = 1e-12;
    QString reasons;
    if (timing.sampleRate != master.sampleRate)
        reasons += mismatchText(member, CombineStatus::SampleRateDiffers);
    if (timing.systemFrequency != master.systemFrequency)
        reasons += mismatchText(member, CombineStatus::FrequencyDiffers);
    if (std::abs(timing.pretriggerSeconds - master.pretriggerSeconds) > pretriggerTolerance)
        reasons += mismatchText(member, CombineStatus::PretriggerDiffers);
    if (master.isSynchronised() && !timing.isSynchronised())
        reasons +=
            format("Cooperative member %d recorder IRIG-B is not synchronized with the Master recorder\n", member);
    return reasons;
}

/// Empty for a status after which the combined record is whole.
QString fatalText(CombineStatus status)
{
    switch (status) {
    case CombineStatus::TargetNotWritten:
        return "Unable to open the destination file\n";
    case CombineStatus::NoMembers:
        return "Input file has bad CRC\n";
    case CombineStatus::MasterUnreadable:
        return "Master recorder file has bad CRC\n";
    case CombineStatus::VersionDiffers:
        return format("Record version mismatch : expected version must be %d\n", orsel::record_version::Latest);
    default:
        return {};
    }
}

std::nullopt_t reportFailure(CombineStatus status)
{
    prompts::warn("Error in creating combined record\n" + fatalText(status));
    return std::nullopt;
}

Download download(int member, const QString& address, const cRcdTime& key, const QString& localPath)
{
    linkwell::CTSocketC socket(quietly);
    using Outcome = linkwell::CTSocketC::Outcome;
    if (const Outcome outcome = socket.exchange(address, linkwell::pbUnitFolder); outcome != Outcome::Answered)
        return outcome == Outcome::Cancelled || outcome == Outcome::NotSent ? Download::Aborted : Download::Unavailable;
    linkwell::cFtp job(socket.replyText() + '/' + key.fileName(), localPath, address, net::ftpPort(),
                       linkwell::FtpDirection::Download);
    const bool arrived = job.Start(format("Retrieving record from cooperative member %d", member));
    if (job.isAbortRequested() || job.isInterrupted())
        return Download::Aborted;
    return arrived ? Download::Arrived : Download::Unavailable;
}

/// The combined record replaces the first source, once it has proved to be sound.
CombineStatus merge(orsel::CAiffManager& combiner, const QStringList& sources)
{
    QTemporaryFile reserved(sources.front() + ".XXXXXX");
    if (!reserved.open())
        return CombineStatus::TargetNotWritten;
    const QString target = reserved.fileName();
    const CombineStatus status = combiner.Combine(sources, {target});
    if (!fatalText(status).isEmpty())
        return status;
    const bool isSound = orsel::cGenericRecord(callerTag, target).IsRecordOpen();
    return isSound && moveFile(target, sources.front(), Overwrite::Yes) ? CombineStatus::Ok
                                                                        : CombineStatus::TargetNotWritten;
}

} // namespace

CooperativeGroup::CooperativeGroup(const keelson::sIEDDef& device) : m_recordsFolder(device.recordsFolder)
{
    if (device.generation != keelson::CooperativeGroup || !(device.cooperativeFlags & keelson::CooperativeEnabled))
        return;
    for (std::size_t index = 0; index < device.memberAddresses.size(); ++index) {
        const std::uint32_t address = device.memberAddresses[index];
        if (address != 0 && device.cooperativeFlags & keelson::Member2InUse >> index)
            m_addresses[firstMember + int(index)] = net::formatAddress(address);
    }
}

Members CooperativeGroup::members() const
{
    Members all;
    for (const auto& [member, address] : m_addresses)
        all.insert(member);
    return all;
}

std::optional<Combination> CooperativeGroup::Combine(const cRcdTime& key, const QString& path) const
{
    const std::optional<Timing> master = readTiming(path);
    if (!master)
        return reportFailure(CombineStatus::MasterUnreadable);

    std::map<int, QString> copies;
    const auto removeCopies = qScopeGuard([&] {
        for (const auto& [member, copy] : copies)
            QFile::remove(copy);
    });
    Combination combination;
    if (master->irigSync == 0)
        combination.reasons = "Master recorder is not synchronized with IRIG-B signal\n";

    QStringList sources(orsel::CAiffManager::MaximumMembers);
    sources.front() = path;
    for (const auto& [member, address] : m_addresses) {
        const QString& copy = copies[member] = joinPath(m_recordsFolder, key.fileName() + QString::number(member));
        const Download outcome = download(member, address, key, copy);
        if (outcome == Download::Aborted) {
            prompts::warn("Record combining aborted\n");
            return std::nullopt;
        }
        const std::optional<Timing> timing = outcome == Download::Arrived ? readTiming(copy) : std::nullopt;
        if (!timing)
            continue;
        const QString reasons = reasonsAgainst(member, *timing, *master);
        combination.reasons += reasons;
        if (reasons.isEmpty() && master->isSynchronised())
            sources[member - 1] = copy;
    }

    // Derived channels need each recorder's own settings, so they are computed before the merge.
    for (const QString& source : sources) {
        if (!source.isEmpty())
            orsel::cGenericRecord(callerTag, source).ProcessRecord();
    }
    orsel::CAiffManager combiner;
    if (const CombineStatus status = merge(combiner, sources); status != CombineStatus::Ok)
        return reportFailure(status);
    for (const int member : members()) {
        if (combiner.isMerged(member))
            combination.merged.insert(member);
        else
            combination.reasons += mismatchText(member, combiner.memberStatus(member));
    }
    return combination;
}

Members CooperativeGroup::DeleteCombined(const cRcdTime& key, const Members& members) const
{
    constexpr std::uint16_t recordCount = 1;
    constexpr int reservedBytes = 6;
    const QByteArray request =
        ByteWriter().u16(recordCount).zeros(reservedBytes).u32(key.seconds).u16(key.fraction).take();
    using Outcome = linkwell::CTSocketC::Outcome;
    Members inDoubt;
    for (const int member : members) {
        // Once the wait is cancelled nothing more goes out, and the members still to come keep the record.
        if (const Outcome outcome =
                linkwell::CTSocketC(quietly).exchange(m_addresses.at(member), linkwell::pbUnitErase, request);
            outcome == Outcome::Unanswered || outcome == Outcome::Cancelled)
            inDoubt.insert(member);
    }
    return inDoubt;
}

} // namespace zek::stackroom
