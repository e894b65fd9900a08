// Channels kept as codes, states and steps read the same, to the last bit, as the values that were converted at once.
#include "platform/core/bytes.h"
#include "platform/core/text.h"
#include "record_file/generic_record.h"
#include "record_info/brevet.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"
#include "toolkit/graph/data/min_max_levels.h"
#include "toolkit/graph/data/y_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace zek::brevet {
namespace {

using orsel::Product;
using test::sandbox;

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameInterval(const Interval& a, const Interval& b)
{
    return (sameBits(a.low, b.low) && sameBits(a.high, b.high)) || (!a.isFinite() && !b.isFinite());
}

/// Every value, random windows read and their extremes, a curve's scaled view and the text that a copy exports.
void expectReadsAsReference(const SampleArray& kept, const std::vector<double>& reference)
{
    ASSERT_EQ(kept.size(), std::ssize(reference));
    ASSERT_TRUE(kept.holds(reference));
    if (reference.empty())
        return;

    std::mt19937 random(7);
    const int count = int(reference.size());
    for (int query = 0; query < 200; ++query) {
        const int first = int(random() % count);
        const int end = first + 1 + int(random() % (query % 4 == 0 ? count - first : std::min(300, count - first)));
        const auto window = std::span(reference).subspan(first, end - first);
        ASSERT_TRUE(sameInterval(kept.extremes(first, end), toInterval(ValueLevels().scan(window))))
            << first << ".." << end;
        std::vector<double> read(end - first);
        ASSERT_EQ(kept.read(first, read), end - first);
        ASSERT_EQ(std::memcmp(read.data(), window.data(), window.size_bytes()), 0);
        ASSERT_TRUE(sameBits(kept.at(first), reference[first]));
    }

    constexpr double scale = 0.0371;
    constexpr double offset = -2.25;
    std::vector<double> scaled;
    for (const double value : reference)
        scaled.push_back(value * scale + offset);
    const SampleArray view = kept.scaled(scale, offset);
    ASSERT_TRUE(view.holds(scaled));
    ASSERT_TRUE(sameInterval(view.extremes(0, count), toInterval(ValueLevels().scan(scaled))));

    YRecord plain;
    plain.setData(SampleArray::copyOf(reference), {SampleArray::copyOf(reference)});
    plain.selectTrace(0);
    YRecord coded;
    coded.setData(kept, {kept});
    coded.selectTrace(0);
    ASSERT_EQ(coded.copyData(0, std::min(count, 2000)), plain.copyData(0, std::min(count, 2000)));
}

/// Old records answer for their analog channels under two more type numbers, and the time channel has no values.
bool isListed(ChannelType type)
{
    return type >= ChannelType::Digital && type != ChannelType::Time && type != ChannelType::TrendEvents;
}

TEST(SampleReference, EveryChannelOfTheGeneratedRecordsReadsAsItsValues)
{
    const std::vector<std::pair<const char*, test::RecordBuilder>> records{
        {"fault", test::faultRecord()},
        {"relay fault", test::relayFaultRecord({.product = Product::Kdrv})},
        {"differential", test::differentialFaultRecord({.product = Product::Sdrv})},
        {"swing", test::swingRecord()},
        {"fault and swing", test::faultAndSwingRecord()},
        {"continuous", test::continuousRecord()},
        {"trend log", test::trendLogRecord({.product = Product::Kdrv})},
    };
    for (const auto& [name, builder] : records) {
        SCOPED_TRACE(name);
        // Opening derives the calculated channels, which are then compared like the recorded ones.
        const CBrevet record(builder.save(sandbox().path(QString(name) + ".vrr")));
        ASSERT_TRUE(record.isRecordOK());
        int compared = 0;
        for (int code = 0; code < orsel::ChannelTypeCount; ++code) {
            const auto type = ChannelType(code);
            for (int i = 0; isListed(type) && i < record.GetNoOfChannels(type); ++i) {
                SCOPED_TRACE(qPrintable(format("type %d, channel %d", code, i)));
                const auto data = record.GetChannelData({type, i});
                ASSERT_TRUE(data);
                auto reference = record.nativeRecordIfAny()->GetChan(record.GetChanIdFromRecord({type, i}), type);
                ASSERT_TRUE(reference);
                if (record.isChannelTypeVORANTrend(type))
                    trendDatesToSeconds(reference->times, reference->values);
                expectReadsAsReference(data.value.values, reference->values);
                expectReadsAsReference(data.value.times, reference->times);
                ++compared;
            }
        }
        EXPECT_GT(compared, 1);
    }
}

constexpr int analogCount = 3;
constexpr int statusCount = 17;
constexpr int rowCount = 700;
constexpr double a = 0.001234;
constexpr double b = -7.5;

/// Primary channels of ratio 2000 to 2 become secondary values; the first channel is secondary already.
QByteArray oddlyScaledConfiguration(const char* fileType)
{
    QString text = format("SUB1,REL7,1999\r\n%d,%dA,%dD\r\n", analogCount + statusCount, analogCount, statusCount);
    for (int i = 1; i <= analogCount; ++i)
        text += format("%d,A%d,A,,kV,%.6f,%.1f,0,-32767,32767,2000,2,%s\r\n", i, i, a, b, i == 1 ? "S" : "P");
    for (int i = 1; i <= statusCount; ++i)
        text += format("%d,D%d,,,0\r\n", i, i);
    return (text + format("50\r\n1\r\n4000,%d\r\n03/04/2005,10:00:00.0\r\n03/04/2005,10:00:00.05\r\n", rowCount) +
            fileType + "\r\n1")
        .toLatin1();
}

std::int16_t codeAt(int row, int channel)
{
    if (channel == 1 && row % 97 == 5)
        return -32768; // missing in a binary file
    return std::int16_t(std::lround(30000 * std::sin(row * 0.07 + channel)));
}

bool stateAt(int row, int channel)
{
    return (row / (11 + channel)) % 2 == 1;
}

/// The conversion as the reader made it when it kept values: seconds, and secondary values in base units.
std::vector<std::vector<double>> referenceValues(const ComtradeConfiguration& configuration, bool isText)
{
    std::vector<std::vector<double>> channels(analogCount + statusCount);
    for (int row = 0; row < rowCount; ++row) {
        for (int channel = 0; channel < analogCount; ++channel) {
            const double factor = toSecondaryFactor(configuration.channels[channel]);
            const double stored = codeAt(row, channel);
            const bool missing = !isText && stored == -32768;
            channels[channel].push_back(missing ? std::numeric_limits<double>::quiet_NaN() : (stored * a + b) * factor);
        }
        for (int channel = 0; channel < statusCount; ++channel)
            channels[analogCount + channel].push_back(stateAt(row, channel) ? 1.0 : 0.0);
    }
    return channels;
}

TEST(SampleReference, AnOddlyScaledComtradeRecordReadsAsItsValues)
{
    QByteArray binary;
    QByteArray text;
    for (int row = 0; row < rowCount; ++row) {
        ByteWriter writer;
        writer.i32(row + 1).i32(row * 250);
        text += format("%d,%d", row + 1, row * 250).toLatin1();
        for (int channel = 0; channel < analogCount; ++channel) {
            writer.i16(codeAt(row, channel));
            text += format(",%d", codeAt(row, channel)).toLatin1();
        }
        std::uint16_t words[2]{};
        for (int channel = 0; channel < statusCount; ++channel) {
            words[channel / 16] |= std::uint16_t(stateAt(row, channel) << channel % 16);
            text += stateAt(row, channel) ? ",1" : ",0";
        }
        binary += writer.u16(words[0]).u16(words[1]).take();
        text += "\r\n";
    }
    sandbox().write("binary.dat", binary);
    sandbox().write("text.dat", text);

    for (const auto& [name, type] : {std::pair{"binary.cfg", "BINARY"}, {"text.cfg", "ASCII"}}) {
        SCOPED_TRACE(name);
        const CBrevet record(sandbox().write(name, oddlyScaledConfiguration(type)));
        ASSERT_TRUE(record.isRecordOK());
        const bool isText = std::string_view(type) == "ASCII";
        const auto reference = referenceValues(record.comtradeReader()->configuration(), isText);
        std::vector<double> times;
        for (int row = 0; row < rowCount; ++row)
            times.push_back(row / 4000.0);
        for (int channel = 0; channel < analogCount + statusCount; ++channel) {
            SCOPED_TRACE(channel);
            const ChannelType kind = channel < analogCount ? ChannelType::FaultAnalog : ChannelType::Digital;
            const auto data = record.GetChannelData({kind, channel});
            ASSERT_TRUE(data);
            expectReadsAsReference(data.value.values, reference[channel]);
            expectReadsAsReference(data.value.times, times);
            // Kept as codes or bits, but for the text channel that holds a value that is no code.
            if (isText && channel == 1)
                EXPECT_GE(data.value.values.storedBytes(), rowCount * sizeof(double));
            else
                EXPECT_LT(data.value.values.storedBytes(), rowCount * 2.2);
        }
    }
}

TEST(SampleReference, TextThatNoCodeCanHoldIsKeptAsValues)
{
    SampleArray codes = SampleArray::ofCodes({1, -32768, 3}, {.scale = a, .offset = b, .missingCode = -32768});
    EXPECT_TRUE(std::isnan(codes.at(1)));
    EXPECT_TRUE(sameInterval(codes.extremes(0, 3), {1 * a + b, 3 * a + b}));

    // A native channel's missing sample reads as 0, and counts among the extremes.
    const SampleArray native =
        SampleArray::ofCodes({5, 0x7FFF, 7}, {.scale = 2, .missingCode = 0x7FFF, .missingValue = 0});
    expectReadsAsReference(native, {10, 0, 14});
    const SampleArray states = SampleArray::ofStates(std::vector<std::int16_t>{0, 3, 0, 0});
    expectReadsAsReference(states, {0, 1, 0, 0});
    expectReadsAsReference(SampleArray::ofSteps(5, 2, 4), {-0.5, -0.25, 0, 0.25, 0.5});
    expectReadsAsReference(SampleArray::ofSteps(2, 0, 4), {-0.0, 0.25});
}

} // namespace
} // namespace zek::brevet
