#include "record_file/combine/aiff_manager.h"

#include "platform/core/disk_sync.h"
#include "platform/core/files.h"
#include "record_file/combine/member_record.h"
#include "record_file/format/layouts.h"

#include <QUuid>

#include <algorithm>
#include <memory>

namespace zek::orsel {
namespace {

using Members = std::vector<std::unique_ptr<MemberRecord>>;

struct OpenedMember {
    std::unique_ptr<MemberRecord> record; ///< Null when it cannot be read.
    bool isTooNew = false;
};

OpenedMember openMember(const QString& path, int number)
{
    try {
        return {std::make_unique<MemberRecord>(path, number)};
    } catch (const RecordFailure& failure) {
        return {nullptr, failure.error == RecordError::IncompatibleVersion};
    }
}

void writeEvents(cAiffIO& target, const Members& members)
{
    std::vector<sRcdEvent> events;
    for (const auto& member : members) {
        if (member->events())
            std::ranges::copy(*member->events(), std::back_inserter(events));
    }
    if (events.empty() && !members.back()->events())
        return;

    throwIfFailed(target.BeginChunk(chunk_id::Events));
    throwIfFailed(target.writeChunk(chunk_id::Header, encodeEventCount(static_cast<std::uint32_t>(events.size()))));
    if (!events.empty())
        throwIfFailed(target.writeChunk(chunk_id::Data, encode(events, members.front()->version())));
    throwIfFailed(target.EndChunk());
}

void writeRecord(const QString& path, const Members& members)
{
    cAiffIO target(path, AiffMode::Write);
    throwIfFailed(target.Open());
    members.front()->copyHeader(target);

    ChannelCounters counters{};
    for (const auto& member : members) {
        const bool isLast = member == members.back();
        member->copyChannels(target, counters);
        if (isLast)
            writeEvents(target, members);
        member->copySettings(target);
        // The master's settings do not describe the renumbered channels, so nothing may be derived from them again.
        if (!member->copyMarker(target) && isLast)
            throwIfFailed(
                target.writeChunk(chunk_id::Info, {{chunk_id::Header, encode(sRcdInfo{sRcdInfo::Processed})}}));
    }
    throwIfFailed(target.Close());
}

/// Written beside its place and then moved there, the target is never half a record, and may even be a member.
bool writeTarget(const QString& path, const Members& members)
{
    const QString workPath = path + u'.' + QUuid::createUuid().toString(QUuid::Id128).left(8);
    try {
        writeRecord(workPath, members);
        // Callers delete the members next, so the target has to outlast a power cut.
        if (syncToDisk(workPath) && moveFile(workPath, path, Overwrite::Yes))
            return true;
    } catch (const RecordFailure&) {
        // Whatever failed, the caller learns that there is no target.
    }
    QFile::remove(workPath);
    return false;
}

} // namespace

CombineStatus CAiffManager::fail(CombineStatus status)
{
    m_status = status;
    m_merged = {};
    return status;
}

CombineStatus CAiffManager::Combine(const QStringList& sources, const QStringList& targets)
{
    m_status = CombineStatus::Ok;
    m_memberStatus = {};
    m_merged = {true};

    const QStringList paths = sources.mid(0, MaximumMembers);
    if (targets.value(0).isEmpty())
        return fail(CombineStatus::TargetNotWritten);
    if (std::ranges::all_of(paths, &QString::isEmpty))
        return fail(CombineStatus::NoMembers);

    OpenedMember master = openMember(paths.front(), 1);
    if (!master.record)
        return fail(master.isTooNew ? CombineStatus::VersionDiffers : CombineStatus::MasterUnreadable);

    // A master whose own channels disagree ends the run, but is still written: callers keep the target on these codes.
    SamplingByType sampling;
    m_status = master.record->checkFit(*master.record, sampling);
    CombineStatus result = m_status;
    Members members;
    members.push_back(std::move(master.record));

    for (int index = 1; index < paths.size() && m_status == CombineStatus::Ok; ++index) {
        OpenedMember member = openMember(paths[index], index + 1);
        if (!member.record && !member.isTooNew)
            continue;
        result = member.record ? member.record->checkFit(*members.front(), sampling) : CombineStatus::VersionDiffers;
        m_memberStatus[static_cast<std::size_t>(index)] = result;
        m_merged[static_cast<std::size_t>(index)] = result == CombineStatus::Ok;
        if (result == CombineStatus::Ok)
            members.push_back(std::move(member.record));
    }

    return writeTarget(targets.front(), members) ? result : fail(CombineStatus::TargetNotWritten);
}

} // namespace zek::orsel
