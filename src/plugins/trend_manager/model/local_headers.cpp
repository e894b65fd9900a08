#include "plugins/trend_manager/model/local_headers.h"

#include "record_file/quorra.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace zek::drifter {

namespace {

constexpr LocalSeconds LastSecondOfDay = 86400 - 1;

linkwell::sTrendChanRcdId identifierOf(const orsel::sRcdHeader& header)
{
    const auto& bytes = header.identification;
    const auto u16 = [&](std::size_t at) { return std::uint16_t(bytes[at] | bytes[at + 1] << 8); };
    linkwell::sTrendChanRcdId id;
    id.seconds = std::uint32_t(u16(0) | std::uint32_t(u16(2)) << 16);
    id.fraction = u16(4);
    id.trend = std::int16_t(u16(6));
    id.sequence = bytes[8];
    id.flags = bytes[9];
    return id;
}

LocalSeconds endOf(const orsel::sRcdTrendChanInfo& header)
{
    return localSecondsOf(header.start.seconds) + LocalSeconds(header.channel.sampleRate) * header.channel.sampleCount;
}

} // namespace

LocalSeconds localSecondsOf(std::int64_t secondsSince1970)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSince1970);
    return secondsSince1970 + local.offsetFromUtc();
}

std::optional<LocalHeader> readLocalHeader(const QString& path)
{
    orsel::cQuorra record("TrendMgr", path);
    if (!record.IsRecordOpen())
        return std::nullopt;
    const auto header = record.GetRcdHeader();
    if (!header)
        return std::nullopt;
    LocalHeader read;
    read.id = identifierOf(*header);
    if (read.id.isEventFile()) {
        read.start = localSecondsOf(read.id.seconds);
        read.end = read.start + LastSecondOfDay;
        read.hasTimes = true;
    } else {
        if (read.id.seconds == 0)
            return std::nullopt;
        if (const auto channels = record.ReadTrendChanInfo()) {
            read.channelName = channels->first.channel.name;
            read.start = localSecondsOf(channels->first.start.seconds);
            read.end = endOf(channels->last);
            read.hasTimes = true;
        }
    }
    read.size = std::uint32_t(QFileInfo(path).size());
    return read;
}

std::vector<FolderEntry> filesOf(const QString& folder, const char* suffix)
{
    // Straight from the file system: a folder of a year of trend files is listed at every refresh, and asking for
    // each file's size and time is most of that, so several threads ask at once.
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return {};
    std::vector<std::string> names;
    const std::size_t suffixLength = std::strlen(suffix);
    while (const dirent* entry = ::readdir(listing)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length > suffixLength && ::strcasecmp(entry->d_name + length - suffixLength, suffix) == 0)
            names.emplace_back(entry->d_name);
    }
    // By the names alone, which is far quicker than by the paths that all begin alike.
    std::ranges::sort(names);
    std::vector<std::optional<FileStamp>> stamps(names.size());
    const int descriptor = ::dirfd(listing);
    const auto look = [&](std::size_t from, std::size_t to) {
        for (std::size_t index = from; index < to; ++index) {
            struct stat info;
            if (::fstatat(descriptor, names[index].c_str(), &info, 0) == 0 && S_ISREG(info.st_mode))
                stamps[index] = FileStamp{info.st_dev, info.st_ino, info.st_size,
                                          info.st_ctim.tv_sec * 1'000'000'000 + info.st_ctim.tv_nsec};
        }
    };
    constexpr std::size_t namesAThread = 4096;
    const std::size_t threads =
        std::clamp<std::size_t>(names.size() / namesAThread, 1, std::max(1u, std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> helpers;
        const std::size_t share = (names.size() + threads - 1) / threads;
        for (std::size_t thread = 1; thread < threads; ++thread)
            helpers.emplace_back(look, thread * share, std::min(names.size(), (thread + 1) * share));
        look(0, std::min(names.size(), share));
    }
    ::closedir(listing);
    const QString base = QDir(folder).path() + '/';
    std::vector<FolderEntry> entries;
    entries.reserve(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (stamps[index])
            entries.push_back({base + QFile::decodeName(QByteArray::fromStdString(names[index])), *stamps[index]});
    }
    return entries;
}

std::optional<LocalHeader> LocalHeaderCache::headerOf(const QString& path, bool* reread)
{
    return headerOf(path, fileStamp(path), reread);
}

std::optional<LocalHeader> LocalHeaderCache::headerOf(const QString& path, const FileStamp& stamp, bool* reread)
{
    if (reread)
        *reread = false;
    if (const auto known = m_headers.constFind(path); known != m_headers.constEnd() && known->stamp == stamp)
        return known->header;
    if (reread)
        *reread = true;
    auto header = readLocalHeader(path);
    m_headers.insert(path, {stamp, header});
    return header;
}

} // namespace zek::drifter
