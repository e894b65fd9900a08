#include "support/records/record_builder.h"

#include "record_file/codec/channel_coding.h"
#include "record_file/format/aiff_io.h"
#include "record_file/format/layouts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zek::test {

using namespace orsel;

namespace {

struct Device {
    Product product;
    const char* name;
    const char* model;
    const char* unitId;
};

constexpr Device Devices[] = {
    {Product::Voran, "VORAN", "R4", "Recorder 1"},    {Product::Kdrv, "KDRV", "L1", "Line 12 relay"},
    {Product::Sdrv, "SDRV", "T1", "Transformer 2"},   {Product::Gdrv, "GDRV", "F1", "Feeder 7"},
    {Product::Hdrv, "HDRV", "MX1", "Main bus relay"}, {Product::HdrvMx2, "HDRV", "MX2", "Main bus relay"},
};

std::uint16_t typeBitsOf(Product product, RecordType type, int version)
{
    const bool hasOldTypes = product == Product::Voran || product == Product::Kdrv || product == Product::Sdrv;
    if (version < record_version::TypeBits && hasOldTypes)
        return type == RecordType::TrendLog ? 2 : 1;
    return static_cast<std::uint16_t>(type);
}

/// Completes the header and gives the stored samples.
QByteArray store(AnalogChannel& channel)
{
    sRcdAnlgChanInfo& header = channel.header;
    header.sampleCount = static_cast<std::uint32_t>(channel.samples.size());
    if (header.compression != Compression::Raw)
        return compressAnalog(header, channel.samples);

    header.rawByteCount = header.storedByteCount = header.sampleCount * sizeof(std::int16_t);
    const auto [lowest, highest] = std::ranges::minmax(channel.samples);
    header.minimum = lowest * header.scale + header.offset;
    header.maximum = highest * header.scale + header.offset;
    return rawBytes(channel.samples);
}

void writeChunks(const RecordBuilder& record, cAiffIO& file)
{
    const int version = record.header.version;
    const auto write = [&](ChunkId id, const QByteArray& header, const QByteArray& data) {
        throwIfFailed(file.writeChunk(id, {{chunk_id::Header, header}, {chunk_id::Data, data}}));
    };
    const auto idOf = [&](ChannelType type) { return GetChunkType(type, version).value(); };

    throwIfFailed(file.writeChunk(chunk_id::Header, encode(HeaderBlock{record.header, record.ident, record.time})));
    for (AnalogChannel channel : record.analogs) {
        const QByteArray data = store(channel);
        write(idOf(channel.header.type), encode(channel.header, version), data);
    }
    for (DigitalChannel channel : record.digitals) {
        const QByteArray data = compressDigital(channel.header, channel.states);
        write(idOf(ChannelType::Digital), encode(channel.header, version), data);
    }
    for (TrendStretch stretch : record.trends) {
        const QByteArray data = store(stretch.channel);
        const sRcdTrendChanInfo header{{stretch.startSecond}, stretch.channel.header};
        write(idOf(header.channel.type), encode(header, version), data);
    }
    if (!record.times.empty()) {
        sRcdTimeChanInfo header;
        const QByteArray data = storeTimes(header, record.times);
        write(chunk_id::Time, encode(header), data);
    }
    if (!record.events.empty()) {
        const bool isTrend = static_cast<RecordType>(record.header.typeBits) == RecordType::Trend;
        write(isTrend ? idOf(ChannelType::TrendEvents) : chunk_id::Events,
              encodeEventCount(static_cast<std::uint32_t>(record.events.size())), encode(record.events, version));
    }
    if (!record.settings.isEmpty())
        throwIfFailed(file.writeChunk(chunk_id::Settings, {{chunk_id::Data, record.settings}}));
    if (record.processed)
        throwIfFailed(file.writeChunk(chunk_id::Info, {{chunk_id::Header, encode(sRcdInfo{sRcdInfo::Processed})}}));
}

AnalogChannel makeChannel(ChannelType type, const QString& name, std::vector<std::int16_t> samples, Sampling sampling)
{
    AnalogChannel channel{{}, std::move(samples)};
    sRcdAnlgChanInfo& header = channel.header;
    header.name = name;
    header.type = type;
    header.phase = Phase::None;
    header.domain = UnitDomain::Unit;
    header.sampleRate = static_cast<std::int16_t>(sampling.rate);
    header.pretriggerCount = static_cast<std::uint32_t>(sampling.pretriggerCount);
    header.compression = Compression::RequestSecondDifference;
    header.scale = 1;
    header.primaryScale = 1;
    return channel;
}

} // namespace

void AnalogChannel::setValues(std::span<const double> values)
{
    // Well short of 21846, where a relay's samples would meet its no-data marker.
    constexpr double LargestSample = 20'000;
    double peak = 0;
    for (const double value : values)
        peak = std::max(peak, std::abs(value));

    header.scale = peak > 0 ? peak / LargestSample : 1;
    header.offset = 0;
    header.fullScale = header.scale * std::numeric_limits<std::int16_t>::max();
    samples.clear();
    for (const double value : values)
        samples.push_back(static_cast<std::int16_t>(std::lround(value / header.scale)));
}

RecordBuilder::RecordBuilder(Product product, RecordType type, int version)
{
    header.typeBits = typeBitsOf(product, type, version);
    header.version = static_cast<std::uint16_t>(version);
    time = {.seconds = SampleRecordSecond, .microseconds = 250'000, .irigSync = 1};
    if (version >= record_version::LongHeader) {
        const unsigned kind = static_cast<unsigned>(type) & static_cast<unsigned>(RecordType::FaultAndSwing);
        header.priority = 1;
        header.settingGroup = product == Product::Voran ? 0 : 1;
        header.setIdentifier({time.seconds, static_cast<std::uint16_t>(time.microseconds / 1000 << 6 | kind << 2)});
    }

    if (const auto* device = std::ranges::find(Devices, product, &Device::product); device != std::end(Devices)) {
        ident.productName = device->name;
        ident.model = device->model;
        ident.serialNumber = QStringLiteral("%1-%2-240115-01").arg(device->name, device->model);
        ident.unitId = device->unitId;
    }
    ident.settingsVersion = "7";
    ident.systemFrequency = 60;
    ident.stationName = "Alder Creek";
    ident.stationNumber = "14";
    ident.location = "230 kV yard";
}

AnalogChannel& RecordBuilder::addAnalog(ChannelType type, const QString& name, std::vector<std::int16_t> samples,
                                        Sampling sampling)
{
    AnalogChannel channel = makeChannel(type, name, std::move(samples), sampling);
    const auto isOfType = [&](const AnalogChannel& other) { return other.header.type == type; };
    channel.header.number = static_cast<std::uint16_t>(std::ranges::count_if(analogs, isOfType));
    return analogs.emplace_back(std::move(channel));
}

DigitalChannel& RecordBuilder::addDigital(const QString& name, std::vector<std::int16_t> states, Sampling sampling)
{
    DigitalChannel channel{{}, std::move(states)};
    channel.header.number = static_cast<std::uint16_t>(digitals.size());
    channel.header.name = name;
    channel.header.sampleRate = static_cast<std::int16_t>(sampling.rate);
    channel.header.pretriggerCount = static_cast<std::uint32_t>(sampling.pretriggerCount);
    return digitals.emplace_back(std::move(channel));
}

TrendStretch& RecordBuilder::addTrend(ChannelType type, const QString& name, std::uint32_t startSecond, int interval,
                                      std::vector<std::int16_t> samples)
{
    return trends.emplace_back(TrendStretch{startSecond, makeChannel(type, name, std::move(samples), {interval})});
}

sRcdEvent& RecordBuilder::addEvent(double secondsAfterTrigger, const QString& logText, const QString& element)
{
    constexpr std::int64_t PerSecond = 1'000'000;
    const std::int64_t at =
        time.seconds * PerSecond + time.microseconds + std::llround(secondsAfterTrigger * PerSecond);

    sRcdEvent& event = events.emplace_back();
    event.Secs = static_cast<std::uint32_t>(at / PerSecond);
    event.microseconds = static_cast<std::uint32_t>(at % PerSecond);
    event.irigSync = 1;
    event.IEDName = ident.unitId;
    event.ElementName = element;
    event.LogText = logText;
    return event;
}

QString RecordBuilder::save(const QString& path) const
{
    try {
        cAiffIO file(path, AiffMode::Write);
        throwIfFailed(file.Open());
        writeChunks(*this, file);
        throwIfFailed(file.Close());
    } catch (const RecordFailure& failure) {
        throw std::runtime_error((path + ": " + errorText(failure.error)).toStdString());
    }
    return path;
}

EventParameter integerParameter(std::int32_t value, const QString& format, Conversion conversion)
{
    return {
        ParameterType::Integer, std::bit_cast<std::uint32_t>(value), ParameterType::Integer, format, -1, conversion};
}

EventParameter floatParameter(float value, const QString& format)
{
    return {ParameterType::Float, std::bit_cast<std::uint32_t>(value), ParameterType::Float, format, -1};
}

} // namespace zek::test
