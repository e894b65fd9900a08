// The stored forms of a record's headers and events in every record version.
#pragma once

#include "record_file/format/channel_header.h"
#include "record_file/format/event_record.h"

#include <QByteArray>
#include <QStringList>

#include <span>

namespace zek::orsel {

/// The sizes, in bytes, that depend on the record version.
struct Layout {
    qsizetype headerBlock;
    qsizetype analogFields; ///< Versions 7 to 9 pad these with two bytes, except within a trend header.
    qsizetype analogName;
    qsizetype digitalHeader;
    qsizetype digitalName;
    qsizetype trendHeader;
    qsizetype event;

    bool operator==(const Layout&) const = default;
};

Layout layoutOf(int version);

inline constexpr qsizetype TimeBlockSize = 18;

// A decoder throws `RecordFailure` when it is given too few bytes, and ignores any that are left over.
// An encoder cuts texts to their fields.

/// A version above the latest is refused.
HeaderBlock decodeHeaderBlock(QByteArrayView bytes);
sRcdAnlgChanInfo decodeAnalogHeader(QByteArrayView bytes, int version);
sRcdDigChanInfo decodeDigitalHeader(QByteArrayView bytes, int version);
sRcdTimeChanInfo decodeTimeHeader(QByteArrayView bytes);
sRcdTrendChanInfo decodeTrendHeader(QByteArrayView bytes, int version);
/// Bytes that are missing count as 0.
sRcdInfo decodeInfo(QByteArrayView bytes);
/// The "HDR " part of an event chunk.
std::uint32_t decodeEventCount(QByteArrayView bytes);
/// At most `count` events: as many as `bytes` holds whole.
std::vector<sRcdEvent> decodeEvents(QByteArrayView bytes, std::uint32_t count, int version);

QByteArray encode(const HeaderBlock& block);
QByteArray encode(const sRcdAnlgChanInfo& header, int version);
QByteArray encode(const sRcdDigChanInfo& header, int version);
QByteArray encode(const sRcdTimeChanInfo& header);
QByteArray encode(const sRcdTrendChanInfo& header, int version);
QByteArray encode(const sRcdInfo& info);
QByteArray encodeEventCount(std::uint32_t count);
QByteArray encode(std::span<const sRcdEvent> events, int version);

/// Each path ends in a NUL, and one more NUL follows the last. A path that Windows-1252 cannot hold is stored as UTF-8.
QByteArray encodeFileList(const QStringList& paths);
QStringList decodeFileList(const QByteArray& bytes);

} // namespace zek::orsel
