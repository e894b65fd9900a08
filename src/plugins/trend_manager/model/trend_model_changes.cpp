// The trend model's transfers, erasures and deletions.
#include "plugins/trend_manager/model/trend_model.h"

#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/unanswered_watch.h"
#include "device_comms/services/ied_trend.h"
#include "platform/core/date_time.h"
#include "platform/core/prompts.h"
#include "plugins/trend_manager/model/combined_trend.h"
#include "record_file/generic_record.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>

namespace zek::drifter {

namespace {

/// A delete that the recorder did not answer is no refusal: it may have been carried out.
constexpr const char* unconfirmedDeleteText =
    "The IED stopped answering before it confirmed the delete: it may or may not have deleted the trend files. The "
    "trend manager says which once it lists the IED's files again.";
/// A Cancel leaves the link serving, and the delete as much in doubt.
constexpr const char* cancelledDeleteText =
    "The wait for the IED was cancelled before it confirmed the delete: it may or may not have deleted the trend "
    "files. The trend manager says which once it lists the IED's files again.";

/// As the user knows the file: its channel as the tree shows it, and its day.
QString shownName(const TrendFile& file)
{
    QString name = file.channel ? file.channel->name() : file.channelName;
    if (const QString option = optionName(file.option()); !option.isEmpty())
        name += '[' + option + ']';
    return name + ", " + QDateTime::fromSecsSinceEpoch(file.start, Qt::UTC).date().toString("yyyy-MM-dd");
}

UnconfirmedErasure unconfirmedOf(const TrendFile& file)
{
    return {.id = file.id, .start = file.start, .end = file.end, .shown = shownName(file)};
}

} // namespace

namespace {

using linkwell::Result;
namespace result = linkwell::result;

constexpr LocalSeconds LastSecondOfDay = SecondsPerDay - 1;
constexpr auto Caption = "Trend Manager";
constexpr auto incompleteCopyText = "The local copy of one or more trend files is incomplete, so the IED keeps its "
                                    "copy: Get offers the file again.";
/// Stands for the recorder's area of files made on demand.
const linkwell::sTrendDirId onDemandArea{0xFFFFFFFF, 255};

/// A connection lost or a recorder that stopped answering ends a run of erasures.
bool endsErasing(Result status)
{
    return status == result::SendFailed || status == result::ReceiveFailed || status == result::NotConnected;
}

} // namespace

bool TrendModel::transfer(const ChannelSelection& selection, bool eraseAfter)
{
    const std::vector<TrendFile*> wanted = selectedRemoteFiles(selection);
    if (wanted.empty())
        return true;
    if (!m_service || !m_service->IsConnected()) {
        prompts::error("An error has occurred transferring Trend file(s) from the IED.", "Reading Trend Files");
        return false;
    }
    std::vector<std::size_t> arrived;
    const Result status = fetch(idsOf(wanted), arrived);
    const linkwell::TransferReport& report = m_service->lastTransfer();
    const bool cancelled = status == result::Cancelled && report.cancelled;
    // A file refused before the user cancelled is still a failure to tell of.
    bool failedOtherwise = !cancelled || report.anyFailed();
    std::vector<TrendFile*> whole;
    bool incomplete = false;
    for (const std::size_t index : arrived) {
        if (verifyArrival(*wanted[index])) {
            whole.push_back(wanted[index]);
        } else {
            failedOtherwise = true;
            incomplete = incomplete || (wanted[index]->isLocal() && !wanted[index]->hasWholeCopy());
        }
    }
    const bool complete = whole.size() == wanted.size();
    if (eraseAfter) {
        constexpr auto caption = "Transfer/Delete remote trend files";
        ErasePass pass;
        eraseAll(whole, pass, caption);
        endPass(pass, caption, "Unable to delete one or more trend files on IED.");
    }
    if (!complete && failedOtherwise) {
        // The cause, as the log names it, where it is known.
        prompts::error(QString("An error has occurred transferring Trend file(s) from the IED") +
                           (report.timedOut ? ": the IED stopped answering." : ".") +
                           (incomplete ? QString("\n\n") + incompleteCopyText : QString()),
                       "Reading Trend Files");
        if (status != result::Ok)
            scanRemoteDirectories(m_range.from, m_range.to);
    }
    scanLocalFiles();
    return complete;
}

bool TrendModel::fetchTodaysFiles(const ChannelSelection& selection, bool todaysTrends)
{
    if (!todaysTrends || !m_service || !m_service->IsConnected() || !rangeReachesToday())
        return true;
    std::vector<std::int16_t> indices;
    for (const TrendChannel* channel : currentChannels(selection)) {
        if (indices.size() < std::size_t(MaxCurrentTrends))
            indices.push_back(std::int16_t(channel->currentIndex));
    }
    if (indices.empty())
        return true;
    // The recorder may take minutes: the window counts the wait, and its Cancel leaves today's copies as they were.
    std::optional<linkwell::cAnswerWait> wait;
    wait.emplace(keelson::mainWindow(), Caption, "Creating Today's trend files for requested channels - please wait");
    // The previous day's copies stay as plain local files.
    for (auto& [key, file] : m_files) {
        if (file->isTemporary() && file->isLocal() && !file->isEventFile())
            file->onDemand = false;
    }
    // A request that the recorder did not answer ends the graph with it: the link has been given up, and nothing
    // more is asked of it. One that it answered with a refusal leaves the copies as they were, to graph.
    bool unanswered = false;
    const bool scanned = scanning([&] {
        QString area;
        std::vector<linkwell::sTrendChanRcdId> made;
        const linkwell::UnansweredWatch watch;
        const Result created = unlessCancelled(m_service->CreateTrendFiles(indices, area, made));
        unanswered = watch.seen() || created == result::NotConnected;
        if (created != result::Ok || made.empty() || area.isEmpty())
            return;
        std::vector<linkwell::cTrendFileId> ids;
        for (const auto& id : made)
            ids.emplace_back(&onDemandArea, id);
        wait.reset();
        std::vector<std::size_t> arrived;
        fetch(std::move(ids), arrived);
        if (!arrived.empty())
            scanLocalFiles();
    });
    return scanned && !unanswered;
}

std::optional<QString> TrendModel::prepareGraph(const ChannelSelection& selection, bool todaysTrends)
{
    if (!fetchTodaysFiles(selection, todaysTrends))
        return std::nullopt;
    // Each step reads the folder again, which may end a channel of the selection.
    transfer(stillListed(selection), false);
    return writeCombinedTrend(m_folder, selectedTrendFiles(stillListed(selection)), m_range);
}

bool TrendModel::transferEventFiles()
{
    if (!m_service || !m_service->IsConnected())
        return true;
    return scanning([this] { fetchEventFiles(); });
}

void TrendModel::fetchEventFiles()
{
    std::vector<TrendFile*> wanted;
    for (const auto& [start, file] : m_events) {
        if (file->isRemote() && !file->isLocal() && m_range.holds(file->start, file->end))
            wanted.push_back(file);
    }
    QString area;
    if (rangeReachesToday() && unlessCancelled(m_service->CreateEventsFile(area)) == result::Ok && !area.isEmpty()) {
        std::int32_t clock = 0;
        bool synchronised = false;
        if (unlessCancelled(m_service->GetTime(clock, synchronised)) == result::Ok)
            m_eventTime = clock;
        std::vector<linkwell::sTrendFileId> page;
        int cursor = 0;
        for (;;) {
            const int asked = cursor;
            if (unlessCancelled(m_service->GetTrendEventFileNames(area, PageSize, page, cursor)) != result::Ok)
                break;
            for (const linkwell::sTrendFileId& entry : page) {
                if (!entry.id.isEventFile())
                    continue;
                auto [file, isNew] = listedFile(entry);
                if (isNew) {
                    file->onDemand = true;
                    placeEventFile(file);
                    if (findFile(entry.id) != file)
                        continue;
                }
                // Today's events go on after each fetch.
                if (file->isTemporary() || !file->isLocal())
                    wanted.push_back(file);
            }
            if (cursor == 0 || cursor == asked)
                break;
        }
    }
    std::vector<std::size_t> arrived;
    fetch(idsOf(wanted), arrived);
    scanLocalEvents();
}

QStringList TrendModel::eventLines() const
{
    QStringList lines;
    const OleDate from = OleDate(QDateTime::fromSecsSinceEpoch(m_range.from, Qt::UTC));
    const OleDate to = OleDate(QDateTime::fromSecsSinceEpoch(m_range.to, Qt::UTC));
    for (const TrendFile* file : localEventFilesInRange()) {
        orsel::cGenericRecord record("Trend Manager", file->localPath);
        if (const auto events = record.GetTrendEventList(from, to))
            lines += *events;
    }
    return lines;
}

ChannelSelection TrendModel::stillListed(const ChannelSelection& selection) const
{
    ChannelSelection listed;
    for (const TrendChannel* channel : selection) {
        if (std::ranges::any_of(m_channels, [&](const auto& held) { return held.get() == channel; }))
            listed.push_back(channel);
    }
    return listed;
}

std::pair<TrendFile*, bool> TrendModel::listedFile(const linkwell::sTrendFileId& entry)
{
    if (TrendFile* known = findFile(entry.id))
        return {known, false};
    auto made = std::make_unique<TrendFile>();
    made->id = entry.id;
    made->size = entry.size;
    made->start = localSecondsOf(entry.id.seconds);
    made->end = made->start + LastSecondOfDay;
    return {adopt(std::move(made)), true};
}

std::vector<linkwell::cTrendFileId> TrendModel::idsOf(const std::vector<TrendFile*>& files) const
{
    std::vector<linkwell::cTrendFileId> ids;
    ids.reserve(files.size());
    for (const TrendFile* file : files)
        ids.emplace_back(file->directory ? &file->directory->id : &onDemandArea, file->id);
    return ids;
}

linkwell::Result TrendModel::fetch(std::vector<linkwell::cTrendFileId> ids, std::vector<std::size_t>& arrived)
{
    arrived.clear();
    if (ids.empty())
        return result::Ok;
    std::vector<linkwell::cTrendFileId*> asked;
    for (auto& id : ids)
        asked.push_back(&id);
    std::vector<linkwell::cTrendFileId*> done;
    const Result status = m_service->GetRecords(asked, m_folder, done);
    for (const linkwell::cTrendFileId* id : done)
        arrived.push_back(std::size_t(id - ids.data()));
    return status;
}

bool TrendModel::verifyArrival(TrendFile& file)
{
    const QString path = QDir(m_folder).filePath(file.id.localFileName());
    m_headers.forget(path);
    const auto header = m_headers.headerOf(path);
    if (!header || !(header->id == file.id))
        return false;
    adoptLocalCopy(file, path, *header);
    return header->size == file.size;
}

bool TrendModel::hasVerifiedCopy(const TrendFile& file)
{
    if (!file.isLocal())
        return false;
    const auto header = m_headers.headerOf(file.localPath);
    return header && header->id == file.id && header->size == file.size;
}

void TrendModel::eraseAll(const std::vector<TrendFile*>& files, ErasePass& pass, const QString& caption)
{
    const linkwell::UnansweredWatch watch;
    linkwell::cAnswerWait wait(keelson::mainWindow(), caption, "Deleting the trend files on the IED",
                               linkwell::cAnswerWait::Shown::OnceNoticed);
    // The window goes before anything is told.
    const auto noteUnanswered = qScopeGuard([&] {
        pass.cancelled = pass.failed && wait.isCancelled();
        pass.unanswered = pass.failed && (watch.seen() || pass.cancelled);
        wait.end();
    });
    for (auto file = files.begin(); file != files.end(); ++file) {
        const Result status = erase(*file);
        if (status == result::Ok) {
            pass.erasedAny = true;
            continue;
        }
        pass.failed = true;
        pass.notErased.push_back(unconfirmedOf(**file));
        if (endsErasing(status)) {
            pass.stopped = true;
            for (auto left = std::next(file); left != files.end(); ++left)
                pass.notErased.push_back(unconfirmedOf(**left));
            return;
        }
    }
}

void TrendModel::endPass(const ErasePass& pass, const QString& caption, const char* failedText)
{
    if (pass.unanswered) {
        // Only a listing made from now on says which of them the recorder still holds.
        forgetScannedRange();
        m_unconfirmed = pass.notErased;
        for (UnconfirmedErasure& file : m_unconfirmed)
            file.cancelled = pass.cancelled;
        prompts::warn(pass.cancelled ? cancelledDeleteText : unconfirmedDeleteText, caption);
    } else if (pass.failed) {
        prompts::error(failedText, caption);
    }
}

std::optional<bool> TrendModel::recorderHolds(const UnconfirmedErasure& file) const
{
    if (!m_scanned.holds(file.start, file.end))
        return std::nullopt;
    return m_listedFiles.contains(FileKey::of(file.id));
}

linkwell::Result TrendModel::erase(TrendFile* file)
{
    if (!file->directory)
        return result::Unusable;
    const linkwell::cTrendFileId id(&file->directory->id, file->id);
    const Result status = m_service ? m_service->EraseTrendRecord(id) : Result(result::NotConnected);
    if (status != result::Ok)
        return status;
    m_listedFiles.erase(FileKey::of(file->id));
    detachFromDirectory(file);
    if (!file->isLocal())
        discard(file);
    return result::Ok;
}

bool TrendModel::remove(const ChannelSelection& selection, TrendDeletion trends, EventDeletion events)
{
    const std::vector<TrendFile*> files = selectedTrendFiles(selection);
    ErasePass pass;
    std::vector<TrendFile*> local;
    std::vector<TrendFile*> remote;
    for (TrendFile* file : files) {
        const bool both = file->isLocal() && file->isRemote();
        if ((trends == TrendDeletion::AllLocal && file->isLocal()) ||
            (trends == TrendDeletion::LocalThatAreRemote && both))
            local.push_back(file);
        if ((trends == TrendDeletion::AllRemote && file->isRemote()) ||
            (trends == TrendDeletion::RemoteThatAreLocal && both))
            remote.push_back(file);
    }
    for (TrendFile* file : local) {
        dropLocalCopy(file);
        if (!file->isLocal() && !file->isRemote())
            discard(file);
    }
    if (trends == TrendDeletion::RemoteThatAreLocal) {
        // The recorder's copy goes only where the local one is that file, whole.
        const auto unproven =
            std::ranges::remove_if(remote, [this](TrendFile* file) { return !hasVerifiedCopy(*file); });
        pass.keptForIncompleteCopy = !unproven.empty();
        remote.erase(unproven.begin(), unproven.end());
    }
    constexpr auto caption = "Deleting remote trend/event files";
    eraseAll(remote, pass, caption);
    if (events == EventDeletion::LocalCopies) {
        for (TrendFile* file : localEventFilesInRange()) {
            dropLocalCopy(file);
            if (!file->isLocal() && !file->isRemote())
                discard(file);
        }
    }
    if (pass.keptForIncompleteCopy)
        prompts::warn(incompleteCopyText, caption);
    endPass(pass, caption, "Unable to delete one or more trend/event files on IED.");
    pruneChannels();
    return pass.erasedAny;
}

} // namespace zek::drifter
