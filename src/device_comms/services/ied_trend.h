// The service of the recorder's trend and trend-event files.
#pragma once

#include "device_comms/blocks/trend_blocks.h"
#include "device_comms/link/comm_base.h"

namespace zek::linkwell {

/// Files are fetched from the folders that this same object has listed, or has had the recorder fill.
class cIEDtrend : public cCommBase {
public:
    explicit cIEDtrend(const QString& deviceName);

    Result GetTrendDirNames(sICTrendDir& directory);
    /// One page of at most `room` files. `cursor` is 0 for the first page, and comes back as 0 with the last.
    Result GetTrendEventFileNames(const sTrendDirId& folder, int room, std::vector<sTrendFileId>& files, int& cursor);
    Result GetTrendEventFileNames(const QString& folderPath, int room, std::vector<sTrendFileId>& files, int& cursor);
    /// `Unusable` when the details have no channel name.
    Result GetTrendFileDetails(const sTrendDirId& folder, const sTrendChanRcdId& file, sICTrendFileDetails& details);

    /// Each has the recorder write the current day's data to files. The outputs are empty after a failure.
    Result CreateTrendFiles(const std::vector<std::int16_t>& trends, QString& folder,
                            std::vector<sTrendChanRcdId>& files);
    Result CreateEventsFile(QString& folder);

    Result GetCurrentTrendIndices(std::vector<std::int16_t>& trends);
    Result GetCurrentTrendChannelName(std::int16_t trend, sICTrendChannelName& name);
    Result EraseTrendRecord(const cTrendFileId& file);

    /// `done` gets the files that arrived, and the result is `Ok` only when all did.
    Result GetRecords(const std::vector<cTrendFileId*>& files, const QString& localFolder,
                      std::vector<cTrendFileId*>& done);
    /// A failure empties `localPath`.
    Result GetCurrentEvents(const QString& remotePath, QString& localPath);

private:
    QString remotePathOf(const cTrendFileId& file) const;

    QString m_trendRootPath;
    QString m_currentTrendPath;
    QString m_currentEventPath;
};

} // namespace zek::linkwell
