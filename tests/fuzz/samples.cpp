#include "fuzz/samples.h"

#include "config_model/config_fixtures.h"
#include "platform/core/crc.h"
#include "support/records/device_records.h"

namespace zek::test {
namespace {

using orsel::Product;

RecordBuilder shortened(RecordBuilder record)
{
    static constexpr std::size_t sampleCount = 120;
    const auto shorten = [](auto& samples) { samples.resize(std::min(samples.size(), sampleCount)); };
    for (AnalogChannel& channel : record.analogs)
        shorten(channel.samples);
    for (DigitalChannel& channel : record.digitals)
        shorten(channel.states);
    for (TrendStretch& stretch : record.trends)
        shorten(stretch.channel.samples);
    shorten(record.times);
    return record;
}

} // namespace

QByteArrayList sampleRecords()
{
    const RecordBuilder records[] = {
        faultRecord(),
        faultRecord({.version = 9, .frequency = 50}),
        faultRecord({.version = 5}),
        faultRecord({.version = 3}),
        swingRecord(),
        continuousRecord(),
        trendFile("Line 12:Ia", orsel::TrendOption::Average, SampleRecordSecond),
        relayFaultRecord({Product::Kdrv}),
        swingRecord({Product::Kdrv}),
        eventLogRecord({Product::Kdrv}),
        differentialFaultRecord({Product::Sdrv}),
        trendLogRecord({Product::Sdrv}),
        relayFaultRecord({Product::Gdrv}),
        differentialFaultRecord({Product::HdrvMx2}),
        differentialFaultRecord({Product::Hdrv}),
        swingRecord({Product::Hdrv}),
    };
    QByteArrayList files;
    for (const RecordBuilder& record : records)
        files << contentsOf(asWrittenByDevice(shortened(record)).save(sandbox().path("sample.vrr")));
    return files;
}

QByteArrayList sampleConfigurations()
{
    QByteArrayList files;
    for (const int version : {1, 3, 5, 7}) {
        ConfigurationBuilder builder({.version = version});
        voran::addEveryClass(builder);
        builder.meterGroup("Meters");
        builder.configuration().trend.emplace();
        files << builder.bytes();
    }
    return files;
}

QByteArray resealed(QByteArray file)
{
    constexpr qsizetype checkWordLength = 4;
    if (file.size() <= checkWordLength)
        return file;
    const std::uint16_t word = crc16(QByteArrayView(file).sliced(checkWordLength + 1));
    return file.replace(0, checkWordLength, QByteArray::number(word, 16).rightJustified(checkWordLength, '0'));
}

} // namespace zek::test
