// The result codes of the record library and their texts.
#pragma once

#include <QString>

#include <cstdint>

namespace zek::orsel {

/// The negative codes come from the chunk file, the positive ones from the record above it.
enum class RecordError : std::int16_t {
    RewriteRefused = -7,
    FileNotFound = -6,
    BadCheckWord = -5,
    NotAChunkFile = -4,
    CannotWrite = -3,
    CannotRead = -2,
    CannotOpen = -1,
    None = 0,
    NotCompressible = 1,
    SettingsFile = 2,
    OutOfMemory = 3,
    ChannelNotFound = 4,
    CannotDecompress = 5,
    AlreadyCompressed = 6,
    BadCompressionCode = 7,
    SizeMismatch = 8,
    IncompatibleVersion = 9,
    AnalogCountFailed = 10,
    DigitalVersionTooOld = 11,
    NoSuchChannelType = 12,
    InappropriateCall = 13,
    InvalidMode = 15,
    TooOldToAppend = 17,
    ChunkExists = 18,
    NoRecordHeader = 19,
    MissingArgument = 20,
    ChunkNotFound = 21,
    DataChunkNotFound = 22,
    HeaderChunkNotFound = 23,
    NotSupported = 24,
};

/// The text shown to the user; only that of `NoSuchChannelType` names the record version.
QString errorText(RecordError error, int recordVersion = 0);

/// Thrown inside the library; the record classes turn it into their error word and never let it out.
struct RecordFailure {
    RecordError error;
};

inline void throwIfFailed(RecordError result)
{
    if (result != RecordError::None)
        throw RecordFailure{result};
}

} // namespace zek::orsel
