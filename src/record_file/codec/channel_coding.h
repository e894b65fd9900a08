// Turns a channel's samples into their stored form and back, as its header says. Failures throw `RecordFailure`.
#pragma once

#include "record_file/codec/sample_codec.h"
#include "record_file/format/channel_header.h"

namespace zek::orsel {

/// The samples as they are, little-endian.
QByteArray rawBytes(SampleSpan samples);

/// Compresses the first `header.sampleCount` samples as the header's code requests, and enters the code that was
/// used, the byte counts, the minimum and the maximum. Under the code of a finished stream, `samples` is that stream.
QByteArray compressAnalog(sRcdAnlgChanInfo& header, SampleSpan samples);

/// Exactly `header.sampleCount` samples.
Samples uncompressAnalog(const sRcdAnlgChanInfo& header, QByteArrayView stored);

/// Run-length codes bit 0 of the samples, and enters the code and the counts in the header.
QByteArray compressDigital(sRcdDigChanInfo& header, SampleSpan samples);

/// Exactly `header.sampleCount` samples.
Samples uncompressDigital(const sRcdDigChanInfo& header, QByteArrayView stored);

/// Enters the code and the counts in the header; times are never compressed.
QByteArray storeTimes(sRcdTimeChanInfo& header, std::span<const std::uint32_t> times);

std::vector<double> loadTimes(const sRcdTimeChanInfo& header, QByteArrayView stored);

} // namespace zek::orsel
