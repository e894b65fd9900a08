#include "record_file/record_error.h"

namespace zek::orsel {
namespace {

struct ErrorText {
    RecordError error;
    const char* text;
};

constexpr ErrorText ErrorTexts[] = {
    {RecordError::FileNotFound, "Cannot find AIFF file"},
    {RecordError::BadCheckWord, "Bad CRC in AIFF file"},
    {RecordError::NotAChunkFile, "Not an AIFF file"},
    {RecordError::CannotWrite, "Cannot write to AIFF file"},
    {RecordError::CannotRead, "Cannot read from AIFF file"},
    {RecordError::CannotOpen, "Cannot open AIFF file"},
    {RecordError::None, "There is no error!"},
    {RecordError::NotCompressible,
     "unable to compress data, data cannot be compressed to a smaller size or too few data points."},
    {RecordError::SettingsFile, "Error opening settings file"},
    {RecordError::OutOfMemory, "Cannot allocate memory"},
    {RecordError::ChannelNotFound, "Channel not found"},
    {RecordError::CannotDecompress, "Unable to decompress data"},
    {RecordError::AlreadyCompressed, "Record had been compressed by some other process."},
    {RecordError::BadCompressionCode, "Bad compression type code."},
    {RecordError::SizeMismatch, "decompressed record size does not match original size."},
    {RecordError::IncompatibleVersion, "Incompatible record version."},
    {RecordError::AnalogCountFailed, "GetNumAnlgChans failed."},
    {RecordError::DigitalVersionTooOld, "GetDigChan:  record version too old"},
    {RecordError::InappropriateCall, "Inappropriate function call of record version 5."},
    {RecordError::InvalidMode, "Invalid file mode in ReopenRecord."},
    {RecordError::TooOldToAppend, "Append is not allowed because record version too old ( before 5.0 )."},
    {RecordError::ChunkExists, "Attempt to append a chunk, which already exists in the record"},
    {RecordError::NoRecordHeader, "Record Header does not exists"},
    {RecordError::MissingArgument, "Unexpected null pointer"},
    {RecordError::ChunkNotFound, "chunk not found"},
    {RecordError::DataChunkNotFound, "Data chunk not found"},
    {RecordError::HeaderChunkNotFound, "Header chunk not found"},
    {RecordError::NotSupported, "This feature is not supported"},
};

} // namespace

QString errorText(RecordError error, int recordVersion)
{
    if (error == RecordError::NoSuchChannelType)
        return QStringLiteral("There's no such channel of the specified type of record version %1").arg(recordVersion);
    for (const ErrorText& entry : ErrorTexts) {
        if (entry.error == error)
            return QString::fromLatin1(entry.text);
    }
    return QStringLiteral("Unknown error #%1").arg(static_cast<int>(error));
}

} // namespace zek::orsel
