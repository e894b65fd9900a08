#include "plugins/trend_manager/model/segment_texts.h"

#include "plugins/trend_manager/model/quantity_table.h"

#include <array>
#include <span>

namespace zek::drifter {

namespace {

constexpr int DcChannel = 2;

constexpr std::array UnitNames = {" ",    "V",       "A",  "mA", "mV",      "kV",      "MW",     "Mvar", "Hz",
                                  "ohms", "degrees", "PU", "%",  "W",       "VAR",     "VA",     "kvar", "kW",
                                  "kVA",  "MVA",     "kA", "MV", "\u00BAC", "\u00BAF", "\u00BA", "kWh",  "MWh"};
constexpr std::array PhaseNames = {"invalid", "Phase A", "Phase B", "Phase C", "No Phase"};
constexpr std::array ConversionNames = {"Pri, no offset", "Sec, no offset", "Per Unit", "Pri with offset",
                                        "Sec with offset"};
constexpr std::array DomainNames = {"invalid", "Secondary", "Primary", "Per Unit"};
constexpr std::array CompressionNames = {"invalid",
                                         "int16",
                                         "int32",
                                         "IEEE float",
                                         "TMS float",
                                         "bitmap16",
                                         "bitmap32",
                                         "state/G1 compression",
                                         "sin delta compression",
                                         "linear delta compression",
                                         "use linear",
                                         "use sin",
                                         "compression impossible",
                                         "int32 timetag"};

QString named(std::span<const char* const> names, unsigned code)
{
    return code < names.size() ? QString(names[code]) : QString::number(code);
}

QString number(double value)
{
    return QString::asprintf("%g", value);
}

} // namespace

QString conversionNames(std::uint32_t bits)
{
    QStringList names;
    for (std::size_t bit = 0; bit < ConversionNames.size(); ++bit) {
        if (bits & (1u << bit))
            names << ConversionNames[bit];
    }
    return names.join(';');
}

SegmentTexts segmentTexts(const orsel::sRcdTrendChanInfo& segment)
{
    const orsel::sRcdAnlgChanInfo& channel = segment.channel;
    const int type = int(channel.type);
    SegmentTexts texts;
    texts.channelIndex = QString::number(std::int16_t(channel.number));
    texts.name = channel.name;
    texts.type = channelTypeName(type);
    texts.units = named(UnitNames, unsigned(channel.unit));
    texts.alternateUnits = named(UnitNames, unsigned(channel.alternateUnit));
    texts.phase = named(PhaseNames, unsigned(channel.phase));
    texts.conversions = conversionNames(channel.flags);
    texts.domain = named(DomainNames, unsigned(channel.domain));
    texts.sampleInterval = QString::number(channel.sampleRate);
    texts.compression = named(CompressionNames, unsigned(channel.compression));
    texts.scaling = number(channel.scale);
    texts.offset = number(channel.offset);
    texts.timeSkew = QString::number(channel.skew) + QString::fromUtf8(" \u00B5sec");
    texts.primaryScaling = number(channel.primaryScale);
    texts.primaryOffset = number(channel.primaryOffset);
    texts.primaryOffsetCaption = type == DcChannel ? "Pri Offset" : "KV Base";
    texts.phaseCorrection = number(channel.phaseCorrection);
    texts.compressedSize = QString::number(std::int32_t(channel.storedByteCount));
    texts.uncompressedSize = QString::number(channel.rawByteCount);
    return texts;
}

} // namespace zek::drifter
