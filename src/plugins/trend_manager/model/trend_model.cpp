#include "plugins/trend_manager/model/trend_model.h"

#include "device_comms/services/ied_trend.h"
#include "platform/core/date_time.h"
#include "platform/core/prompts.h"
#include "plugins/trend_manager/model/combined_trend.h"
#include "record_file/generic_record.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopedValueRollback>

#include <algorithm>
#include <unordered_set>

namespace zek::drifter {

namespace {

using linkwell::Result;
namespace result = linkwell::result;

constexpr LocalSeconds LastSecondOfDay = SecondsPerDay - 1;
constexpr int DirectoryNumbers = 90;
constexpr int Weekdays = 7;
constexpr auto Caption = "Trend Manager";
/// Files between two updates of a progress window.
constexpr qint64 ProgressStep = 64;

LocalSeconds dayOf(LocalSeconds time)
{
    return time - ((time % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
}

QString nameKey(const QString& originalName, std::uint16_t option)
{
    return originalName.toLower() + QChar(u'\x1F') + QString::number(option);
}

std::uint32_t trendKey(const linkwell::sTrendChanRcdId& id)
{
    return std::uint32_t(id.fraction) << 16 | std::uint16_t(id.trend);
}

int wrapped(int difference, int period)
{
    const int half = period / 2;
    while (difference > half)
        difference -= period;
    while (difference < -half)
        difference += period;
    return difference;
}

} // namespace

TrendModel::TrendModel(QString deviceFolder) : m_folder(std::move(deviceFolder)) {}

TrendModel::~TrendModel()
{
    // Today's event files are only a snapshot of a day that goes on.
    for (const auto& [start, file] : m_events) {
        if (file->isTemporary() && file->isLocal())
            QFile::remove(file->localPath);
    }
}

void TrendModel::open()
{
    scanLocalFiles();
    scanLocalEvents();
    std::int32_t clock = 0;
    bool synchronised = false;
    if (m_service && m_service->IsConnected() && m_service->GetTime(clock, synchronised) == result::Ok) {
        // The recorder's clock is taken as it reads, without a zone.
        openRange(clock);
    } else {
        m_service = nullptr;
        openRange(localSecondsOf(QDateTime::currentSecsSinceEpoch()));
    }
    m_eventTime = m_now;
    if (scanCurrentTrends())
        refresh();
}

void TrendModel::openRange(LocalSeconds now)
{
    m_now = now;
    m_range.to = dayOf(now) + LastSecondOfDay;
    m_range.from = dayOf(now) - 3 * SecondsPerDay;
    m_scanned = {m_range.to, m_range.to};
}

void TrendModel::setFrom(LocalSeconds day)
{
    m_range.from = dayOf(day);
}

void TrendModel::setTo(LocalSeconds day)
{
    m_range.to = dayOf(day) + LastSecondOfDay;
}

void TrendModel::forgetScannedRange()
{
    m_scanned = {m_range.to, m_range.to};
    m_listedFiles.clear();
    for (auto& [key, directory] : m_directories)
        directory->listed = false;
}

bool TrendModel::refresh()
{
    if (!m_service)
        return true;
    return scanning([this] {
        if (m_range.from < m_scanned.from && scanDirectories(m_range.from, m_scanned.from))
            m_scanned.from = m_range.from;
        if (m_range.to > m_scanned.to && scanDirectories(m_scanned.to, m_range.to))
            m_scanned.to = m_range.to;
    });
}

// Scans of the recorder.

linkwell::Result TrendModel::unlessCancelled(linkwell::Result status)
{
    if (status == result::Cancelled)
        throw ScanCancelled{};
    m_readAny = m_readAny || status == result::Ok;
    return status;
}

bool TrendModel::scanning(const std::function<void()>& scan)
{
    // A scan inside another is part of it, and its Cancel ends the outer one.
    if (m_scanning) {
        scan();
        return true;
    }
    const QScopedValueRollback going(m_scanning, true);
    m_readAny = false;
    try {
        scan();
    } catch (const ScanCancelled&) {
        // What the scan had not come to yet is as the model knew it, and nothing after the Cancel was asked.
        m_notRead = true;
        return false;
    }
    m_notRead = m_notRead && !m_readAny;
    return true;
}

// The recorder's directories.

bool TrendModel::scanRemoteDirectories(LocalSeconds from, LocalSeconds to)
{
    bool completed = false;
    scanning([&] { completed = scanDirectories(from, to); });
    return completed;
}

bool TrendModel::scanDirectories(LocalSeconds from, LocalSeconds to)
{
    if (!m_service || !m_service->IsConnected())
        return false;
    std::unordered_set<RemoteDirectory*> candidates;
    for (auto& [key, directory] : m_directories)
        candidates.insert(directory.get());

    bool completed = false;
    linkwell::sICTrendDir listing;
    if (unlessCancelled(m_service->GetTrendDirNames(listing)) == result::Ok) {
        m_trendDays = listing.trendDays;
        const DateRange wanted{from, to};
        std::vector<RemoteDirectory*> inRange;
        bool whole = true;
        bool cancelled = false;
        {
            auto progress = prompts::startProgress(Caption, "Reading names of remote trend files", true);
            const auto total = qint64(std::min<std::size_t>(listing.folders.size(), linkwell::sICTrendDir::maxFolders));
            for (qint64 done = 0; done < total; ++done) {
                const linkwell::sTrendDirId& id = listing.folders[std::size_t(done)];
                auto& slot = m_directories[{id.stamp, id.number}];
                if (!slot) {
                    slot = std::make_unique<RemoteDirectory>();
                    slot->id = id;
                    slot->start = localSecondsOf(id.stamp);
                    slot->end = slot->start + RemoteDirectory::Span;
                }
                candidates.erase(slot.get());
                progress->setValue(done + 1, total);
                if (progress->isCancelled()) {
                    cancelled = true;
                    break;
                }
                if (wanted.holds(slot->start, slot->end)) {
                    if (!slot->listed)
                        listDirectory(*slot);
                    whole = whole && slot->listed;
                    inRange.push_back(slot.get());
                }
            }
        }
        // A directory whose listing failed stays without files, and the range counts as not scanned.
        if (!cancelled) {
            auto progress = prompts::startProgress(Caption, "Reading information about remote trend files", true);
            for (std::size_t done = 0; done < inRange.size() && !cancelled; ++done) {
                scanRemoteFiles(*inRange[done], from, to);
                progress->setValue(qint64(done + 1), qint64(inRange.size()));
                cancelled = progress->isCancelled();
            }
        }
        completed = whole && !cancelled;
    }
    for (RemoteDirectory* directory : candidates)
        dropDirectory(directory);
    pruneChannels();
    return completed;
}

void TrendModel::listDirectory(RemoteDirectory& directory)
{
    // Files that the recorder no longer lists leave the directory once a listing went through.
    std::unordered_set<TrendFile*> unlisted(directory.files.begin(), directory.files.end());
    std::vector<linkwell::sTrendFileId> page;
    int cursor = 0;
    bool whole = false;
    for (;;) {
        const int asked = cursor;
        if (unlessCancelled(m_service->GetTrendEventFileNames(directory.id, PageSize, page, cursor)) != result::Ok)
            break;
        for (const linkwell::sTrendFileId& entry : page) {
            TrendFile* file = listedFile(entry).first;
            unlisted.erase(file);
            m_listedFiles.insert(FileKey::of(entry.id));
            if (file->directory != &directory) {
                detachFromDirectory(file);
                // What the recorder lists is what a copy must match before the recorder's is erased.
                file->size = entry.size;
                file->directory = &directory;
                file->onDemand = false;
                directory.files.push_back(file);
            }
        }
        if (cursor == 0) {
            whole = true;
            break;
        }
        if (cursor == asked)
            break;
    }
    directory.listed = whole;
    if (!whole)
        return;
    for (TrendFile* file : unlisted) {
        detachFromDirectory(file);
        if (!file->isLocal())
            discard(file);
    }
}

void TrendModel::scanRemoteFiles(RemoteDirectory& directory, LocalSeconds from, LocalSeconds to)
{
    const DateRange wanted{from, to};
    // Placing one file can discard another, so each is looked up again by its identifier.
    std::vector<linkwell::sTrendChanRcdId> ids;
    ids.reserve(directory.files.size());
    for (const TrendFile* file : directory.files)
        ids.push_back(file->id);
    for (const linkwell::sTrendChanRcdId& id : ids) {
        TrendFile* file = findFile(id);
        if (!file || file->directory != &directory)
            continue;
        if (file->isEventFile()) {
            placeEventFile(file);
            continue;
        }
        if (file->channel || !wanted.holds(file->start, file->end))
            continue;
        if (file->channelName.isEmpty()) {
            if (const auto known = m_namesByTrend.constFind(trendKey(file->id)); known != m_namesByTrend.constEnd())
                file->channelName = *known;
        }
        if (file->channelName.isEmpty()) {
            linkwell::sICTrendFileDetails details;
            if (unlessCancelled(m_service->GetTrendFileDetails(directory.id, file->id, details)) != result::Ok ||
                details.leadingWord == 0) {
                discard(file);
                continue;
            }
            file->channelName = details.channelName;
            rememberName(*file);
        }
        placeRemoteFile(file);
    }
}

void TrendModel::placeRemoteFile(TrendFile* file)
{
    TrendChannel* channel = channelFor(*file, Qt::CaseSensitive);
    std::vector<TrendFile*> sameDay;
    for (auto [held, end] = channel->files.equal_range(file->start); held != end; ++held)
        sameDay.push_back(held->second);
    addToChannel(*channel, file);
    for (TrendFile* other : sameDay) {
        if (other->isTemporary() && other->isLocal()) {
            // The recorder's permanent file of a day replaces the copy made on demand.
            removeFromChannel(other);
            dropLocalCopy(other);
            if (!other->isRemote())
                discard(other);
            continue;
        }
        int difference = wrapped(int(other->id.sequence) - int(file->id.sequence), DirectoryNumbers);
        if (other->id.sequence == file->id.sequence)
            difference = wrapped(other->weekday() - file->weekday(), Weekdays);
        // Not two versions of one day: both stay, listed.
        if (difference == 0 || other->channelName != file->channelName)
            continue;
        // The recorder's copy of the older version goes only when a verified copy of it is on the disk; the local
        // copy stays, and so does the recorder's when there is none. An erase whose wait is cancelled may have been
        // carried out: the file stays listed until the next scan.
        TrendFile* older = difference < 1 ? other : file;
        if (older->directory && hasVerifiedCopy(*older))
            (void)unlessCancelled(erase(older));
    }
}

void TrendModel::placeEventFile(TrendFile* file)
{
    const auto held = m_events.find(file->start);
    if (held == m_events.end()) {
        m_events.emplace(file->start, file);
        return;
    }
    if (held->second == file)
        return;
    TrendFile* other = held->second;
    if (other->isTemporary()) {
        held->second = file;
        if (other->isLocal())
            QFile::remove(other->localPath);
        other->localPath.clear();
        if (!other->isRemote())
            discard(other);
        return;
    }
    detachFromDirectory(file);
    discard(file);
}

// Local files.

void TrendModel::scanLocalFiles()
{
    // Nothing in the folder changed since the last listing: it would find what the model holds.
    const std::uint64_t generation = m_folderWatch.generation();
    if (generation == m_listedTrends && localFilesPlaced()) {
        pruneChannels();
        return;
    }
    m_listedTrends = generation;
    const std::uint32_t scan = ++m_localScans;
    const std::vector<FolderEntry> paths = filesOf(m_folder, ".vrt");
    {
        auto progress = prompts::startProgress(Caption, "Reading names of local Trend files");
        qint64 done = 0;
        for (const auto& [path, stamp] : paths) {
            if (++done % ProgressStep == 0)
                progress->setValue(done, qint64(paths.size()));
            bool reread = false;
            const auto header = m_headers.headerOf(path, stamp, &reread);
            if (!header || header->id.isEventFile())
                continue;
            if (TrendFile* known = findFile(header->id)) {
                known->localScan = scan;
                if (!reread && known->channel && known->localPath == path)
                    continue; // as it was
                if (known->isLocal() && known->localPath.compare(path, Qt::CaseInsensitive) != 0)
                    continue; // a second copy of one file
                if (known->isTemporary() || !known->isRemote())
                    known->size = header->size; // a file made on demand grows with the day
                adoptLocalCopy(*known, path, *header);
                rememberName(*known);
                if (!known->channel)
                    addToChannel(*channelFor(*known, Qt::CaseInsensitive), known);
                continue;
            }
            auto made = std::make_unique<TrendFile>();
            made->id = header->id;
            made->size = header->size;
            made->adoptLocal(path, *header);
            made->localScan = scan;
            TrendFile* file = adopt(std::move(made));
            rememberName(*file);
            addToChannel(*channelFor(*file, Qt::CaseInsensitive), file);
        }
    }
    // Copies that are gone.
    std::vector<TrendFile*> gone;
    for (const auto& channel : m_channels) {
        for (const auto& [start, file] : channel->files) {
            if (file->isLocal() && file->localScan != scan)
                gone.push_back(file);
        }
    }
    for (TrendFile* file : gone) {
        file->localPath.clear();
        if (!file->isRemote())
            discard(file);
    }
    pruneChannels();
}

void TrendModel::scanLocalEvents()
{
    std::unordered_set<TrendFile*> candidates;
    for (const auto& [start, file] : m_events) {
        if (file->isLocal())
            candidates.insert(file);
    }
    for (const auto& [path, stamp] : filesOf(m_folder, ".vre")) {
        const auto header = m_headers.headerOf(path, stamp);
        if (!header || !header->id.isEventFile())
            continue; // unreadable files are skipped, never deleted
        TrendFile* file = findFile(header->id);
        if (file) {
            candidates.erase(file);
            if (file->isLocal() && file->localPath != path)
                continue;
            file->adoptLocal(path, *header);
        } else {
            auto made = std::make_unique<TrendFile>();
            made->id = header->id;
            made->size = header->size;
            made->adoptLocal(path, *header);
            file = adopt(std::move(made));
        }
        const auto held = m_events.find(file->start);
        if (held == m_events.end()) {
            m_events.emplace(file->start, file);
        } else if (held->second != file) {
            TrendFile* other = held->second;
            if (!other->isLocal()) {
                held->second = file;
                file->directory = other->directory;
                file->onDemand = other->onDemand;
                other->directory = nullptr;
                other->onDemand = false;
                if (file->directory)
                    std::replace(file->directory->files.begin(), file->directory->files.end(), other, file);
                discard(other);
            } else {
                discard(file);
            }
        }
    }
    for (TrendFile* file : candidates) {
        file->localPath.clear();
        if (!file->isRemote())
            discard(file);
    }
}

bool TrendModel::scanCurrentTrends()
{
    if (!m_service || !m_service->IsConnected() || !rangeReachesToday())
        return true;
    return scanning([this] { readCurrentTrends(); });
}

void TrendModel::readCurrentTrends()
{
    std::vector<std::int16_t> indices;
    if (unlessCancelled(m_service->GetCurrentTrendIndices(indices)) != result::Ok)
        return;
    std::unordered_set<TrendChannel*> formerlyCurrent;
    for (const auto& channel : m_channels) {
        if (channel->isCurrent())
            formerlyCurrent.insert(channel.get());
    }
    {
        auto progress = prompts::startProgress(Caption, "Reading names of current trend channels");
        qint64 done = 0;
        for (const std::int16_t index : indices) {
            progress->setValue(++done, qint64(indices.size()));
            linkwell::sICTrendChannelName reply;
            if (unlessCancelled(m_service->GetCurrentTrendChannelName(index, reply)) != result::Ok ||
                reply.name.isEmpty())
                continue;
            const auto option = std::uint16_t(reply.option);
            TrendChannel* channel = nullptr;
            for (TrendChannel* named :
                 m_channelsByName.value(nameKey(reply.name.left(TrendChannel::MaxNameLength), option))) {
                if (named->signature == reply.signature &&
                    named->originalName() == reply.name.left(TrendChannel::MaxNameLength))
                    channel = named;
            }
            if (!channel) {
                auto made = std::make_unique<TrendChannel>(reply.name, option);
                made->signature = reply.signature;
                const auto equal =
                    std::ranges::find_if(m_channels, [&](const auto& listed) { return listed->compare(*made) == 0; });
                if (equal != m_channels.end())
                    continue;
                channel = addChannel(std::move(made));
            }
            formerlyCurrent.erase(channel);
            channel->currentIndex = std::uint16_t(index);
            channel->deviceChannel = reply.leadingWord;
        }
    }
    for (TrendChannel* channel : formerlyCurrent) {
        channel->currentIndex = TrendChannel::NotCurrent;
        channel->deviceChannel = TrendChannel::NotCurrent;
    }
    pruneChannels();
}

// Reading.

const TrendChannel* TrendModel::findChannel(const QString& shownName, std::uint16_t option) const
{
    const auto found = std::ranges::find_if(
        m_channels, [&](const auto& channel) { return channel->name() == shownName && channel->option() == option; });
    return found == m_channels.end() ? nullptr : found->get();
}

TrendFile* TrendModel::findFile(const linkwell::sTrendChanRcdId& id) const
{
    const auto found = m_files.find(FileKey::of(id));
    return found == m_files.end() ? nullptr : found->second.get();
}

bool TrendModel::isShown(const TrendChannel& channel, bool todaysTrends) const
{
    if (todaysTrends && rangeReachesToday() && channel.isCurrent())
        return true;
    return std::ranges::any_of(
        channel.files, [&](const auto& entry) { return m_range.holds(entry.second->start, entry.second->end); });
}

std::vector<TrendFile*> TrendModel::selectedTrendFiles(const ChannelSelection& selection) const
{
    std::vector<TrendFile*> files;
    for (const TrendChannel* channel : selection) {
        for (auto entry = channel->files.lower_bound(m_range.from - SecondsPerDay); entry != channel->files.end();
             ++entry) {
            if (entry->second->start >= m_range.to)
                break;
            if (m_range.holds(entry->second->start, entry->second->end))
                files.push_back(entry->second);
        }
    }
    return files;
}

std::vector<TrendFile*> TrendModel::selectedRemoteFiles(const ChannelSelection& selection) const
{
    std::vector<TrendFile*> files = selectedTrendFiles(selection);
    std::erase_if(files, [](const TrendFile* file) { return !file->isRemote() || file->hasWholeCopy(); });
    return files;
}

std::vector<TrendFile*> TrendModel::localEventFilesInRange() const
{
    std::vector<TrendFile*> files;
    for (const auto& [start, file] : m_events) {
        if (file->isLocal() && m_range.holds(file->start, file->end))
            files.push_back(file);
    }
    return files;
}

ChannelSelection TrendModel::currentChannels(const ChannelSelection& selection) const
{
    ChannelSelection current;
    std::ranges::copy_if(selection, std::back_inserter(current),
                         [](const TrendChannel* channel) { return channel->isCurrent(); });
    return current;
}

ByteCounts TrendModel::counts(const ChannelSelection& selection) const
{
    ByteCounts counts;
    for (const TrendFile* file : selectedTrendFiles(selection)) {
        if (file->isLocal())
            counts.local += file->localSize;
        if (file->isRemote())
            counts.remote += file->size;
        if (file->isRemote() && !file->hasWholeCopy())
            counts.toTransfer += file->size;
    }
    return counts;
}

DeletionSummary TrendModel::deletionSummary(const ChannelSelection& selection) const
{
    DeletionSummary summary;
    for (const TrendFile* file : selectedTrendFiles(selection)) {
        if (file->isLocal()) {
            ++summary.localFiles;
            summary.localBytes += file->size;
        }
        if (file->isRemote()) {
            ++summary.remoteFiles;
            summary.remoteBytes += file->size;
        }
        if (file->isLocal() && file->isRemote()) {
            ++summary.bothFiles;
            summary.bothBytes += file->size;
        }
    }
    for (const TrendFile* file : localEventFilesInRange()) {
        ++summary.localEventFiles;
        summary.localEventBytes += file->size;
    }
    return summary;
}

// Bookkeeping.

TrendFile* TrendModel::adopt(std::unique_ptr<TrendFile> file)
{
    TrendFile* kept = file.get();
    m_files.emplace(FileKey::of(kept->id), std::move(file));
    return kept;
}

void TrendModel::discard(TrendFile* file)
{
    detachFromDirectory(file);
    removeFromChannel(file);
    if (const auto event = m_events.find(file->start); event != m_events.end() && event->second == file)
        m_events.erase(event);
    m_files.erase(FileKey::of(file->id));
}

void TrendModel::detachFromDirectory(TrendFile* file)
{
    if (file->directory)
        std::erase(file->directory->files, file);
    file->directory = nullptr;
    file->onDemand = false;
}

void TrendModel::dropDirectory(RemoteDirectory* directory)
{
    const std::vector<TrendFile*> files = directory->files;
    for (TrendFile* file : files) {
        m_listedFiles.erase(FileKey::of(file->id));
        detachFromDirectory(file);
        if (!file->isLocal())
            discard(file);
    }
    m_directories.erase({directory->id.stamp, directory->id.number});
}

void TrendModel::dropLocalCopy(TrendFile* file)
{
    if (!file->isLocal())
        return;
    if (QFile::remove(file->localPath) || !QFile::exists(file->localPath)) {
        m_headers.forget(file->localPath);
        file->localPath.clear();
    }
}

TrendChannel* TrendModel::channelFor(const TrendFile& file, Qt::CaseSensitivity names)
{
    const QString name = file.channelName.left(TrendChannel::MaxNameLength);
    for (TrendChannel* channel : m_channelsByName.value(nameKey(name, file.option()))) {
        if (channel->originalName().compare(name, names) == 0)
            return channel;
    }
    auto made = std::make_unique<TrendChannel>(file.channelName, file.option());
    made->signature = file.id.fraction;
    // A channel that sorts as one already listed is that channel.
    const auto equal =
        std::ranges::find_if(m_channels, [&](const auto& listed) { return listed->compare(*made) == 0; });
    if (equal != m_channels.end())
        return equal->get();
    return addChannel(std::move(made));
}

TrendChannel* TrendModel::addChannel(std::unique_ptr<TrendChannel> channel)
{
    TrendChannel* added = channel.get();
    const auto place = std::ranges::upper_bound(
        m_channels, added, [](const TrendChannel* a, const auto& b) { return a->compare(*b) < 0; },
        [](const auto& entry) { return entry.get(); });
    m_channels.insert(place, std::move(channel));
    m_channelsByName[nameKey(added->originalName(), added->option())].push_back(added);
    return added;
}

void TrendModel::addToChannel(TrendChannel& channel, TrendFile* file)
{
    if (file->channel == &channel)
        return;
    channel.files.emplace(file->start, file);
    file->channel = &channel;
}

void TrendModel::adoptLocalCopy(TrendFile& file, const QString& path, const LocalHeader& header)
{
    TrendChannel* channel = file.channel;
    if (!channel || !header.hasTimes || header.start == file.start) {
        file.adoptLocal(path, header);
        return;
    }
    // The channel's files are kept by start.
    removeFromChannel(&file);
    file.adoptLocal(path, header);
    addToChannel(*channel, &file);
}

void TrendModel::removeFromChannel(TrendFile* file)
{
    if (!file->channel)
        return;
    for (auto [entry, end] = file->channel->files.equal_range(file->start); entry != end; ++entry) {
        if (entry->second == file) {
            file->channel->files.erase(entry);
            break;
        }
    }
    file->channel = nullptr;
}

void TrendModel::rememberName(const TrendFile& file)
{
    if (!file.channelName.isEmpty() && !file.isEventFile())
        m_namesByTrend.insert(trendKey(file.id), file.channelName);
}

bool TrendModel::localFilesPlaced() const
{
    return std::ranges::none_of(m_files, [](const auto& entry) {
        const TrendFile& file = *entry.second;
        return file.isLocal() && !file.isEventFile() && !file.channel;
    });
}

void TrendModel::pruneChannels()
{
    std::erase_if(m_channels, [this](const std::unique_ptr<TrendChannel>& channel) {
        if (channel->isCurrent() || !channel->files.empty())
            return false;
        std::erase(m_channelsByName[nameKey(channel->originalName(), channel->option())], channel.get());
        return true;
    });
}

} // namespace zek::drifter
