// The texts of one channel header of a trend file, as the segments window shows them.
#pragma once

#include "record_file/format/channel_header.h"

#include <QString>

namespace zek::drifter {

struct SegmentTexts {
    QString channelIndex;
    QString name;
    QString type;
    QString units;
    QString alternateUnits;
    QString phase;
    QString conversions;
    QString domain;
    QString sampleInterval;
    QString compression;
    QString scaling;
    QString offset;
    QString timeSkew;
    QString primaryScaling;
    QString primaryOffset;
    /// "Pri Offset" for a DC channel, else "KV Base".
    QString primaryOffsetCaption;
    QString phaseCorrection;
    QString compressedSize;
    QString uncompressedSize;
};

/// A code beyond its table shows as its number.
SegmentTexts segmentTexts(const orsel::sRcdTrendChanInfo& segment);
/// The names of the set bits 0 to 4, in bit order, separated by ";".
QString conversionNames(std::uint32_t bits);

} // namespace zek::drifter
