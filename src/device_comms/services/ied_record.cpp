#include "device_comms/services/ied_record.h"

#include "device_comms/blocks/wire_layouts.h"
#include "device_comms/link/link_errors.h"
#include "device_comms/link/requests.h"
#include "platform/core/date_time.h"
#include "platform/core/text.h"

namespace zek::linkwell {

namespace {

constexpr qsizetype folderWidth = 100;
/// As many as fit the largest reply.
constexpr int largestPage = 3000;

/// The list and the delete request have the same form.
QByteArray countedRequest(int count, const sRcdIdentifier& id, int commVersion)
{
    const int reserved = commVersion >= since_version::storageManagement ? 6 : 2;
    return encode(std::uint16_t(count)) + zeros(reserved) + encode(id);
}

std::optional<QStringList> decodeEvents(ByteReader& reader)
{
    QStringList events;
    const int count = reader.i16();
    while (reader.ok() && events.size() < count) {
        const QString time = formatTime(localTime(reader.u32()), "%Y-%m-%d %H:%M:%S");
        const int milliseconds = reader.i16();
        const int length = reader.i16();
        if (length < 0)
            return std::nullopt;
        events << format("%s .%03d -- %s", time, milliseconds, reader.text(length));
    }
    return reader.ok() && count >= 0 ? std::optional(events) : std::nullopt;
}

} // namespace

cIEDrecord::cIEDrecord(const QString& deviceName) : cCommBase(deviceName, "Record") {}

Result cIEDrecord::GetFirst(int wanted, RecordPage& page)
{
    return GetRecordNamesEx({}, wanted, page);
}

Result cIEDrecord::GetNext(const sRcdIdentifier& after, int wanted, RecordPage& page)
{
    return GetRecordNamesEx(after, wanted, page);
}

Result cIEDrecord::GetRecordNamesEx(const sRcdIdentifier& after, int wanted, RecordPage& page)
{
    // `after` may lie in the page.
    const sRcdIdentifier start = after;
    page = {};
    if (wanted < 0 || wanted > largestPage)
        return result::BadArgument;
    learnRecordFolder();

    const int version = commVersion();
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(countedRequest(wanted, start, version), reply, pbGetIds))
        return failure;
    ByteReader reader(reply);
    const int count = reader.i16();
    const int remaining = reader.u16();
    const float level = version >= since_version::storageManagement ? reader.f32() : RecordPage::unknownStorageLevel;
    if (count < 0)
        return result::BadArgument;
    auto ids = decodeList<sRcdIdentifier>(reader, count, wanted);
    if (!ids)
        return result::ReceiveFailed;

    page = {std::move(*ids), count > 0 ? remaining : 0, level};
    if (count == 0)
        reportError(mishap::comm_error::NoMoreFiles, Report::Log);
    return count > 0 && count == wanted ? result::Ok : result::NoMoreFiles;
}

Result cIEDrecord::GetGlimmet(const sRcdIdentifier& id, RecordSummary& summary)
{
    summary = {};
    if (id.seconds == 0)
        return result::BadArgument;
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(encode(id), reply, pbGetSummary))
        return failure;
    ByteReader reader(reply);
    const auto received = decode<RecordSummary>(reader);
    if (reader.u16() != 0)
        return result::BadArgument;
    summary = received;
    return result::Ok;
}

Result cIEDrecord::GetEventList(const sRcdIdentifier& id, QStringList& lines)
{
    if (id.seconds == 0)
        return result::BadArgument;
    lines.clear();
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(encode(id), reply, pbGetEvents))
        return failure;
    ByteReader reader(reply);
    if (reader.u16() != 0)
        return result::BadArgument;
    auto events = decodeEvents(reader);
    if (!events)
        return result::ReceiveFailed;

    events->sort(Qt::CaseInsensitive);
    for (const QString& event : *events)
        lines << format("%02d:%s", lines.size() + 1, event);
    if (lines.isEmpty())
        lines << "No event in this record";
    return result::Ok;
}

Result cIEDrecord::GetRecord(const sRcdIdentifier& id, QString& localPath)
{
    if (id.seconds == 0)
        return result::BadArgument;
    if (localPath.isEmpty())
        localPath = id.fileName();
    Result outcome = learnRecordFolder();
    if (outcome == result::Ok)
        outcome = GetFile(transferTitle(), remotePath(id), localPath);
    if (outcome != result::Ok)
        localPath.clear();
    return outcome;
}

Result cIEDrecord::GetRecords(const std::vector<sRcdIdentifier>& ids, QStringList& localPaths)
{
    localPaths.resize(std::ssize(ids));
    if (const Result failure = ids.empty() ? Result(result::BadArgument) : learnRecordFolder()) {
        skipTransfer(localPaths);
        return failure;
    }
    QStringList remotePaths;
    for (const sRcdIdentifier& id : ids) {
        if (QString& localPath = localPaths[remotePaths.size()]; localPath.isEmpty())
            localPath = id.fileName();
        remotePaths << remotePath(id);
    }
    const Result outcome = GetFiles(transferTitle(), remotePaths, localPaths);
    return outcome == result::Cancelled ? Result(result::Ok) : outcome;
}

Result cIEDrecord::DeleteRecord(const sRcdIdentifier& id)
{
    if (id.seconds == 0)
        return result::BadArgument;
    return erase(id);
}

Result cIEDrecord::DeleteRecordList(std::vector<sRcdIdentifier>& ids)
{
    if (ids.empty())
        return result::BadArgument;
    if (!IsConnected())
        return result::NotConnected;
    std::vector<sRcdIdentifier> failed;
    std::ranges::copy_if(ids, std::back_inserter(failed), [this](const auto& id) { return erase(id) != result::Ok; });
    if (failed.empty())
        return result::Ok;
    ids = std::move(failed);
    return result::Refused;
}

Result cIEDrecord::DeleteAllRecords()
{
    return instruct(pbEraseAll);
}

Result cIEDrecord::StartHighSpeedRecord(sRcdIdentifier& id)
{
    return trigger(RecordKind::HighSpeed, id);
}

Result cIEDrecord::StartLowSpeedRecord(sRcdIdentifier& id)
{
    return trigger(RecordKind::LowSpeed, id);
}

Result cIEDrecord::StartCombinedRecord(sRcdIdentifier& id)
{
    return trigger(RecordKind::Combined, id);
}

Result cIEDrecord::learnRecordFolder()
{
    if (!m_remoteRecordPath.isEmpty())
        return result::Ok;
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbGetFolder))
        return failure;
    m_remoteRecordPath = ByteReader(reply).text(std::min(reply.size(), folderWidth));
    return result::Ok;
}

Result cIEDrecord::erase(const sRcdIdentifier& id)
{
    if (id.seconds == 0)
        return result::BadArgument;
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(countedRequest(1, id, commVersion()), reply, pbErase))
        return failure;
    if (decode<std::uint16_t>(reply) != 0)
        return result::Ok;
    reportError(mishap::comm_error::DeviceReturnedFalse, Report::LogAndShow);
    return result::Refused;
}

Result cIEDrecord::trigger(RecordKind kind, sRcdIdentifier& id)
{
    id = {};
    QByteArray reply;
    const sPBReadFromIED& exchange = kind == RecordKind::HighSpeed ? pbTriggerShort : pbTriggerLong;
    if (const Result failure = GetResponseFromIED(encode(kind), reply, exchange))
        return failure;
    ByteReader reader(reply);
    const auto made = decode<sRcdIdentifier>(reader);
    if (reader.i16() != 1)
        return result::Refused;
    id = made;
    return result::Ok;
}

QString cIEDrecord::transferTitle() const
{
    return mTransferTitle.isEmpty() ? "Retrieving Record from IED" : mTransferTitle;
}

QString cIEDrecord::remotePath(const sRcdIdentifier& id) const
{
    return m_remoteRecordPath + '/' + id.fileName();
}

} // namespace zek::linkwell
