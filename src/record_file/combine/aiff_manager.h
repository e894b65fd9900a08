// Merges the records that cooperating recorders made of one disturbance into one record.
#pragma once

#include "record_file/format/chunk.h"

#include <QStringList>

#include <array>
#include <iosfwd>

namespace zek::orsel {

class cAiffIO;

enum class CombineStatus : std::int16_t {
    Ok = 0,
    TargetNotWritten = -100,
    NoMembers = -200,
    MasterUnreadable = -300,
    FrequencyDiffers = -400,
    SampleRateDiffers = -410,
    VersionDiffers = -420, ///< Newer than this library knows, or laid out differently from member 1.
    PretriggerDiffers = -430,
};

class CAiffManager {
public:
    static constexpr int MaximumMembers = 4;

    /// Writes the first of `targets` from the first four of `sources`: member 1, the master, and members 2 to 4; an
    /// empty path is no member. Channels are renumbered, and names get the member's number in front.
    ///
    /// A later member that cannot be read or does not fit the master is left out whole, and the target is complete
    /// without it. The answer is the code of the last member that could be read. When the master itself cannot be
    /// used, or writing fails, the target is left as it was.
    CombineStatus Combine(const QStringList& sources, const QStringList& targets);

    /// The failure of the target or of the master in the last run.
    CombineStatus GetStatus() const { return m_status; }
    /// Why member 2, 3 or 4 was left out of the last run.
    CombineStatus memberStatus(int member) const { return m_memberStatus.at(static_cast<std::size_t>(member - 1)); }
    /// Whether the channels of member 1, 2, 3 or 4 went into the target of the last run.
    bool isMerged(int member) const { return m_merged.at(static_cast<std::size_t>(member - 1)); }

    // A record can also be put together on a standard stream that is open for reading and writing.

    static CombineStatus WriteFileHeader(std::fstream& stream);
    static CombineStatus WriteRecordHeader(std::fstream& stream, cAiffIO& source);
    static CombineStatus WriteSettingsChunk(std::fstream& stream, cAiffIO& source);
    static CombineStatus WriteChunks(std::fstream& stream, cAiffIO& source, ChunkId id);
    /// Seals the record and closes the stream.
    static CombineStatus WriteCRCandFileSize(std::fstream& stream);

private:
    CombineStatus fail(CombineStatus status);

    CombineStatus m_status = CombineStatus::Ok;
    std::array<CombineStatus, MaximumMembers> m_memberStatus{};
    std::array<bool, MaximumMembers> m_merged{};
};

} // namespace zek::orsel
