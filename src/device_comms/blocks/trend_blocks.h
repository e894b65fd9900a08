// How a recorder names and describes its trend folders and files.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace zek::linkwell {

/// The folder of one day.
struct sTrendDirId {
    std::uint32_t stamp = 0;
    std::uint8_t number = 0;
    std::uint8_t reserved = 0;

    QString folderName() const;

    bool operator==(const sTrendDirId&) const = default;
};

/// One file of a folder.
struct sTrendChanRcdId {
    /// The flag of a current-day file, which lies outside the day folders.
    static constexpr std::uint8_t madeOnRequest = 0x80;

    std::uint32_t seconds = 0; ///< The start of the file's day, since 1970.
    std::uint16_t fraction = 0;
    std::int16_t trend = 0; ///< The channel; -1 for the day's events.
    std::uint8_t sequence = 0;
    std::uint8_t flags = 0;

    bool isEventFile() const { return trend < 0; }
    /// The name on the recorder.
    QString fileName() const;
    /// The same with ".vrt" or ".vre".
    QString localFileName() const;

    bool operator==(const sTrendChanRcdId&) const = default;
};

struct sTrendFileId {
    std::uint32_t size = 0;
    sTrendChanRcdId id;
};

struct sICTrendDir {
    static constexpr int maxFolders = 90;

    std::int16_t firstCount = 0;
    std::int16_t secondCount = 0;
    std::int16_t trendDays = -1; ///< -1 when the recorder does not report it.
    QString rootPath;            ///< Ends with its separator.
    std::vector<sTrendDirId> folders;
};

struct sICTrendFileDetails {
    std::uint32_t leadingWord = 0;
    QString channelName; ///< Empty when the recorder has no details.
    std::uint16_t trailingWord = 0;
};

struct sICTrendChannelName {
    std::uint16_t leadingWord = 0;
    std::int16_t option = 0;
    std::uint16_t reserved = 0;
    std::uint16_t signature = 0;
    QString name;
    std::uint16_t trailingWord = 0;
};

/// A trend or trend-event file with the folder that holds it.
class cTrendFileId : public sTrendChanRcdId {
public:
    cTrendFileId() = default;
    cTrendFileId(const sTrendDirId* folderId, const sTrendChanRcdId& id) : sTrendChanRcdId(id), folder(folderId) {}
    cTrendFileId(const cTrendFileId&) = default;
    cTrendFileId& operator=(const cTrendFileId&) = default;
    virtual ~cTrendFileId() = default;

    const sTrendDirId* folder = nullptr; ///< Borrowed; null when the file is in no day folder.
};

} // namespace zek::linkwell
