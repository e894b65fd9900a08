// The trend files of one device, on the recorder and in its folder, for a range of dates: what the views show.
#pragma once

#include "device_comms/results.h"
#include "platform/core/folder_watch.h"
#include "plugins/trend_manager/model/local_headers.h"
#include "plugins/trend_manager/model/remote_directory.h"
#include "plugins/trend_manager/model/trend_channel.h"
#include "plugins/trend_manager/model/trend_file.h"

#include <QHash>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zek::linkwell {
class cIEDtrend;
}

namespace zek::drifter {

constexpr LocalSeconds SecondsPerDay = 86400;

/// An item with start S and end E lies in [from, to] when E - 10 min >= from and S + 10 min < to.
struct DateRange {
    static constexpr LocalSeconds Tolerance = 600;

    LocalSeconds from = 0; ///< 00:00:00 of the first day.
    LocalSeconds to = 0;   ///< 23:59:59 of the last day.

    bool holds(LocalSeconds start, LocalSeconds end) const { return end - Tolerance >= from && start + Tolerance < to; }
};

struct ByteCounts {
    qint64 local = 0;
    qint64 remote = 0;
    qint64 toTransfer = 0;
};

enum class TrendDeletion { AllLocal, AllRemote, LocalThatAreRemote, RemoteThatAreLocal, None };
enum class EventDeletion { LocalCopies, None };

/// The counts and byte totals that the delete dialog shows.
struct DeletionSummary {
    int localFiles = 0;
    qint64 localBytes = 0;
    int remoteFiles = 0;
    qint64 remoteBytes = 0;
    int bothFiles = 0; ///< Local and remote.
    qint64 bothBytes = 0;
    int localEventFiles = 0;
    qint64 localEventBytes = 0;
};

using ChannelSelection = std::vector<const TrendChannel*>;

/// A trend file that a delete asked the recorder to erase, in a pass that a request went unanswered in, without its
/// word that it did: the recorder may or may not hold it still.
struct UnconfirmedErasure {
    linkwell::sTrendChanRcdId id;
    LocalSeconds start = 0;
    LocalSeconds end = 0;
    /// As the tree shows it, with its day: "Feeder1:IaMag[Avg], 2008-08-12".
    QString shown;
    /// The user cancelled the wait for the recorder, and the link stayed.
    bool cancelled = false;
};

class TrendModel {
public:
    static constexpr int PageSize = 500;
    static constexpr int MaxCurrentTrends = 60;

    explicit TrendModel(QString deviceFolder);
    ~TrendModel();
    TrendModel(const TrendModel&) = delete;
    TrendModel& operator=(const TrendModel&) = delete;

    /// Borrowed; null while there is no recorder to ask.
    void setService(linkwell::cIEDtrend* service) { m_service = service; }
    linkwell::cIEDtrend* service() const { return m_service; }
    const QString& deviceFolder() const { return m_folder; }

    /// Reads the local files, takes the recorder's clock (the computer's without a recorder) as now, opens the range
    /// of the four days up to now and scans the recorder for it.
    void open();

    // The range.

    /// The range of the four days up to `now`'s, of which nothing counts as scanned yet.
    void openRange(LocalSeconds now);
    LocalSeconds now() const { return m_now; }
    void setNow(LocalSeconds now) { m_now = now; }
    const DateRange& range() const { return m_range; }
    void setFrom(LocalSeconds day);
    void setTo(LocalSeconds day);
    bool rangeReachesToday() const { return m_range.to >= m_now; }
    /// After this the next refresh lists every directory in range again.
    void forgetScannedRange();
    const DateRange& scannedRange() const { return m_scanned; }

    // Scans. Each leaves the lists in order and drops the channels that have neither files nor a current trend. A
    // Cancel of the wait for any request of a scan of the recorder ends the whole scan there: what the model knew
    // stays, nothing that was not read counts as scanned, and `notRead` says so until a scan of the recorder reads
    // through. Such a scan gives false when it was cancelled.

    /// Asks the recorder about the part of the range that was not scanned before.
    bool refresh();
    /// True when the recorder listed every directory in range to the end.
    bool scanRemoteDirectories(LocalSeconds from, LocalSeconds to);
    void scanLocalFiles();
    void scanLocalEvents();
    bool scanCurrentTrends();
    /// The last scan of the recorder was cancelled: what the model holds of it is what an earlier one read.
    bool notRead() const { return m_notRead; }

    // What there is.

    const std::vector<std::unique_ptr<TrendChannel>>& channels() const { return m_channels; }
    const TrendChannel* findChannel(const QString& shownName, std::uint16_t option) const;
    const std::map<LocalSeconds, TrendFile*>& eventFiles() const { return m_events; }
    std::size_t directoryCount() const { return m_directories.size(); }
    std::int16_t trendDays() const { return m_trendDays; }
    TrendFile* findFile(const linkwell::sTrendChanRcdId& id) const;
    std::size_t fileCount() const { return m_files.size(); }

    /// Whether the channel has a file in range, or is current while Today's Trends is on and the range reaches today.
    bool isShown(const TrendChannel& channel, bool todaysTrends) const;
    /// Of the selected channels, channel by channel, each by start.
    std::vector<TrendFile*> selectedTrendFiles(const ChannelSelection& selection) const;
    /// Those of them that are on the recorder only, or whose local copy is not whole.
    std::vector<TrendFile*> selectedRemoteFiles(const ChannelSelection& selection) const;
    std::vector<TrendFile*> localEventFilesInRange() const;
    ChannelSelection currentChannels(const ChannelSelection& selection) const;
    ByteCounts counts(const ChannelSelection& selection) const;
    DeletionSummary deletionSummary(const ChannelSelection& selection) const;

    // Changes.

    /// Fetches the selected files that are only on the recorder; with `erase`, erases those that arrived whole.
    /// Gives whether every file arrived.
    bool transfer(const ChannelSelection& selection, bool erase);
    /// Has the recorder make today's files of the selected current channels, and fetches them. False when the user
    /// cancelled the wait for the recorder to make them, or the recorder did not answer.
    bool fetchTodaysFiles(const ChannelSelection& selection, bool todaysTrends);
    /// Brings the selection up to date and writes its combined trend record; gives its path, and nothing when the user
    /// cancelled.
    std::optional<QString> prepareGraph(const ChannelSelection& selection, bool todaysTrends);
    /// Fetches the event files of the range that are only on the recorder, and today's anew, then reads the folder.
    /// A scan of the recorder, as above.
    bool transferEventFiles();
    /// The lines of the events of the range in the local event files, file by file.
    QStringList eventLines() const;
    /// The earlier of the recorder's clock at the last fetch of today's events and the end of the range.
    LocalSeconds eventRefreshTime() const { return std::min(m_eventTime, m_range.to); }
    /// Gives whether a file was erased on the recorder.
    bool remove(const ChannelSelection& selection, TrendDeletion trends, EventDeletion events);
    /// The files of the last erasing pass that a request went unanswered in, which were asked to be erased and not
    /// confirmed as erased; empty when every request was answered. The scans made before it no longer count.
    std::vector<UnconfirmedErasure> takeUnconfirmedErasures() { return std::exchange(m_unconfirmed, {}); }
    /// Whether the recorder listed the file in a scan of its day that went through to the end; nothing before such a
    /// scan since the model last forgot its scans.
    std::optional<bool> recorderHolds(const UnconfirmedErasure& file) const;

private:
    struct ErasePass {
        bool failed = false;
        /// A failure came with a request that got no answer, or whose wait the user cancelled: the recorder may
        /// have erased the file all the same.
        bool unanswered = false;
        bool cancelled = false;
        /// A file was kept on the recorder, unasked, because its local copy is not whole.
        bool keptForIncompleteCopy = false;
        bool stopped = false;
        bool erasedAny = false;
        /// Asked to be erased and not erased: refused, unanswered, or left when the pass stopped.
        std::vector<UnconfirmedErasure> notErased;
    };

    /// Carries the Cancel of a request's wait from the request to the start of the scan that made it.
    struct ScanCancelled {};
    /// The outcome of a request of a scan of the recorder; a Cancel throws `ScanCancelled`.
    linkwell::Result unlessCancelled(linkwell::Result status);
    /// Runs a scan of the recorder, which ends at a Cancel of any of its requests; false when it did.
    bool scanning(const std::function<void()>& scan);
    /// `scanRemoteDirectories` inside a scan.
    bool scanDirectories(LocalSeconds from, LocalSeconds to);
    /// `scanCurrentTrends` and `transferEventFiles` inside a scan.
    void readCurrentTrends();
    void fetchEventFiles();

    TrendFile* adopt(std::unique_ptr<TrendFile> file);
    void discard(TrendFile* file);
    void detachFromDirectory(TrendFile* file);
    void dropDirectory(RemoteDirectory* directory);
    void dropLocalCopy(TrendFile* file);
    /// Erases on the recorder; on success the file leaves its directory, and the model when it has no local copy.
    linkwell::Result erase(TrendFile* file);
    /// A wait that keeps the user longer than the line's own pauses shows the window that counts it, under `caption`.
    void eraseAll(const std::vector<TrendFile*>& files, ErasePass& pass, const QString& caption);
    /// After a pass: tells the user of a failure, and keeps what a pass that went unanswered left unconfirmed.
    void endPass(const ErasePass& pass, const QString& caption, const char* failedText);
    void listDirectory(RemoteDirectory& directory);
    void scanRemoteFiles(RemoteDirectory& directory, LocalSeconds from, LocalSeconds to);
    void placeRemoteFile(TrendFile* file);
    void placeEventFile(TrendFile* file);
    TrendChannel* channelFor(const TrendFile& file, Qt::CaseSensitivity names);
    TrendChannel* addChannel(std::unique_ptr<TrendChannel> channel);
    void addToChannel(TrendChannel& channel, TrendFile* file);
    /// Whether the local copy is this file as the recorder listed it: the same identifier and the listed size. A file
    /// whose check word is 0 has nothing else to prove it whole.
    bool hasVerifiedCopy(const TrendFile& file);
    void removeFromChannel(TrendFile* file);
    /// Takes the local copy's data, and keeps the channel's order when that moves the start.
    void adoptLocalCopy(TrendFile& file, const QString& path, const LocalHeader& header);
    void rememberName(const TrendFile& file);
    void pruneChannels();
    /// Whether every local trend file stands in a channel, as a listing of an unchanged folder would leave it.
    bool localFilesPlaced() const;
    /// The channels of the selection that the model still holds.
    ChannelSelection stillListed(const ChannelSelection& selection) const;
    bool verifyArrival(TrendFile& file);
    /// The file of a listing entry, and whether it is new.
    std::pair<TrendFile*, bool> listedFile(const linkwell::sTrendFileId& entry);
    std::vector<linkwell::cTrendFileId> idsOf(const std::vector<TrendFile*>& files) const;
    /// Fetches into the device folder; `arrived` gets the positions of the files that arrived whole.
    linkwell::Result fetch(std::vector<linkwell::cTrendFileId> ids, std::vector<std::size_t>& arrived);

    QString m_folder;
    linkwell::cIEDtrend* m_service = nullptr;
    DateRange m_range;
    DateRange m_scanned;
    LocalSeconds m_now = 0;
    LocalSeconds m_eventTime = 0; ///< The recorder's clock at the last fetch of today's events.
    std::int16_t m_trendDays = -1;
    bool m_notRead = false;
    /// A scan of the recorder runs, and whether a request of it was answered.
    bool m_scanning = false;
    bool m_readAny = false;

    /// Owns every file, by its identifier.
    std::unordered_map<FileKey, std::unique_ptr<TrendFile>, FileKeyHash> m_files;
    /// By start second and number.
    std::map<std::pair<std::uint32_t, std::uint8_t>, std::unique_ptr<RemoteDirectory>> m_directories;
    std::map<LocalSeconds, TrendFile*> m_events;
    /// In the order of `TrendChannel::compare`.
    std::vector<std::unique_ptr<TrendChannel>> m_channels;
    /// Lower-cased original name and option to the channels of that name.
    QHash<QString, std::vector<TrendChannel*>> m_channelsByName;
    /// Channel signature and index to the channel name that a file of them carries.
    QHash<std::uint32_t, QString> m_namesByTrend;
    LocalHeaderCache m_headers;
    std::uint32_t m_localScans = 0;
    FolderWatch m_folderWatch{m_folder};
    /// The folder's generation that the trend files were last listed at; 0 before the first listing.
    std::uint64_t m_listedTrends = 0;
    std::vector<UnconfirmedErasure> m_unconfirmed;
    /// The files that the recorder listed since the model last forgot its scans, less those erased since.
    std::unordered_set<FileKey, FileKeyHash> m_listedFiles;
};

} // namespace zek::drifter
