#include "device_comms/services/ied_trend.h"

#include "device_comms/link/block_exchange.h"
#include "device_comms/link/requests.h"
#include "platform/core/files.h"

namespace zek::linkwell {

namespace {

constexpr qsizetype pathWidth = 52;
constexpr int maxTrends = 60;
constexpr std::int16_t unusedSlot = -1;

enum CreateStatus : std::int16_t { Created = 0, ProcessBusy = -8, TrendingStopped = -9 };

} // namespace

cIEDtrend::cIEDtrend(const QString& deviceName) : cCommBase(deviceName, "Trend") {}

Result cIEDtrend::GetTrendDirNames(sICTrendDir& directory)
{
    const bool hasTrendDays = commVersion() >= since_version::storageManagement;
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbGetFolders))
        return failure;

    ByteReader reader(reply);
    sICTrendDir listed;
    listed.firstCount = reader.i16();
    listed.secondCount = reader.i16();
    if (hasTrendDays)
        listed.trendDays = reader.i16();
    listed.rootPath = reader.text(pathWidth);
    const int count = reader.i16();
    auto folders = decodeList<sTrendDirId>(reader, count, sICTrendDir::maxFolders);
    if (!folders || listed.firstCount < 0 || listed.secondCount < 0)
        return result::Unusable;

    listed.folders = std::move(*folders);
    m_trendRootPath = listed.rootPath;
    directory = std::move(listed);
    return result::Ok;
}

Result cIEDtrend::GetTrendEventFileNames(const sTrendDirId& folder, int room, std::vector<sTrendFileId>& files,
                                         int& cursor)
{
    if (m_trendRootPath.isEmpty()) {
        files.clear();
        cursor = 0;
        return result::Unusable;
    }
    return GetTrendEventFileNames(m_trendRootPath + folder.folderName(), room, files, cursor);
}

Result cIEDtrend::GetTrendEventFileNames(const QString& folderPath, int room, std::vector<sTrendFileId>& files,
                                         int& cursor)
{
    if (folderPath.size() >= pathWidth)
        return result::Unusable;
    const QByteArray request = ByteWriter().i32(room).i32(cursor).text(folderPath, pathWidth).take();
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(request, reply, pbGetFiles))
        return failure;

    ByteReader reader(reply);
    const int count = reader.i32();
    const int nextCursor = reader.i32();
    auto page = decodeList<sTrendFileId>(reader, count, room);
    if (!page)
        return result::Unusable;
    files = std::move(*page);
    cursor = nextCursor;
    return result::Ok;
}

Result cIEDtrend::GetTrendFileDetails(const sTrendDirId& folder, const sTrendChanRcdId& file,
                                      sICTrendFileDetails& details)
{
    if (const Result failure = readBlock(details, pbGetDetails, encode(folder, file)))
        return failure;
    return details.channelName.isEmpty() ? result::Unusable : result::Ok;
}

Result cIEDtrend::CreateTrendFiles(const std::vector<std::int16_t>& trends, QString& folder,
                                   std::vector<sTrendChanRcdId>& files)
{
    folder.clear();
    files.clear();
    QByteArray reply;
    if (const Result failure = GetResponseFromIED(encodeCounted(trends), reply, pbCreateTrends))
        return failure;

    ByteReader reader(reply);
    const std::int16_t status = reader.i16();
    if (status == TrendingStopped || status == ProcessBusy)
        return status == TrendingStopped ? result::TrendingStopped : result::TrendingBusy;
    const int count = reader.i16();
    const QString path = reader.text(pathWidth);
    auto made = decodeList<sTrendChanRcdId>(reader, count, maxTrends);
    if (status != Created || !made)
        return result::Unusable;
    folder = m_currentTrendPath = path;
    files = std::move(*made);
    return result::Ok;
}

Result cIEDtrend::CreateEventsFile(QString& folder)
{
    folder.clear();
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbCreateEvents))
        return failure;
    ByteReader reader(reply);
    if (const std::int16_t status = reader.i16(); status != Created)
        return status == TrendingStopped ? result::TrendingStopped : result::Unusable;
    folder = m_currentEventPath = reader.text(reader.remaining());
    return result::Ok;
}

Result cIEDtrend::GetCurrentTrendIndices(std::vector<std::int16_t>& trends)
{
    QByteArray reply;
    if (const Result failure = GetResponseFromIED({}, reply, pbGetIndices))
        return failure;
    ByteReader reader(reply);
    if (const int count = reader.i16(); count < 0 || count > maxTrends)
        return result::ReceiveFailed;

    trends.clear();
    for (int slot = 0; slot < maxTrends && reader.remaining() >= qsizetype(sizeof unusedSlot); ++slot) {
        if (const std::int16_t trend = reader.i16(); trend != unusedSlot)
            trends.push_back(trend);
    }
    return result::Ok;
}

Result cIEDtrend::GetCurrentTrendChannelName(std::int16_t trend, sICTrendChannelName& name)
{
    return readBlock(name, pbGetChannelName, encode(trend));
}

Result cIEDtrend::EraseTrendRecord(const cTrendFileId& file)
{
    if (!file.folder)
        return result::Unusable;
    // The recorder answers FALSE for a file that it did not erase.
    return instruct(pbEraseFile, encode(*file.folder, sTrendChanRcdId(file)));
}

Result cIEDtrend::GetRecords(const std::vector<cTrendFileId*>& files, const QString& localFolder,
                             std::vector<cTrendFileId*>& done)
{
    done.clear();
    if (!IsConnected())
        return result::NotConnected;
    if (files.empty())
        return result::Ok;

    QStringList remotePaths;
    QStringList localPaths;
    for (const cTrendFileId* file : files) {
        remotePaths << remotePathOf(*file);
        localPaths << joinPath(localFolder, file->localFileName());
    }
    const bool events = files.front()->isEventFile();
    GetFiles(events ? "Retrieving Event files from IED" : "Retrieving Trend files from IED", remotePaths, localPaths);
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (lastTransfer().done[index])
            done.push_back(files[index]);
    }
    return lastTransfer().overallResult();
}

Result cIEDtrend::GetCurrentEvents(const QString& remotePath, QString& localPath)
{
    const Result outcome = GetFile("Retrieving Current Event file from IED", remotePath, localPath);
    if (outcome != result::Ok)
        localPath.clear();
    return outcome;
}

QString cIEDtrend::remotePathOf(const cTrendFileId& file) const
{
    if (file.flags & sTrendChanRcdId::madeOnRequest)
        return (file.isEventFile() ? m_currentEventPath : m_currentTrendPath) + file.fileName();
    return file.folder ? m_trendRootPath + file.folder->folderName() + '/' + file.fileName() : QString();
}

} // namespace zek::linkwell
