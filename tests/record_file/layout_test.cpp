// Files laid out by hand, offset by offset, so that the builder and the reader cannot share a mistake.
#include "record_file/generic_record.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zek::orsel {
namespace {

struct Block : QByteArray {
    explicit Block(qsizetype size) : QByteArray(size, '\0') {}

    template <class T>
    Block& put(qsizetype offset, T value)
    {
        std::memcpy(data() + offset, &value, sizeof value);
        return *this;
    }
    Block& u16(qsizetype offset, int value) { return put(offset, static_cast<std::uint16_t>(value)); }
    Block& text(qsizetype offset, const QByteArray& text)
    {
        replace(offset, text.size(), text);
        return *this;
    }
};

QByteArray chunk(const char* id, const QByteArray& body)
{
    return Block(8).text(0, id).put(4, static_cast<std::uint32_t>(body.size())) + body;
}

QByteArray headerChunk(int version, int typeBits)
{
    const int ident = version < 6 ? 4 : 42;
    Block block(ident + 446 + 18);
    block.u16(0, typeBits).u16(2, version).text(ident, "voran").text(ident + 153, "SN 1").put(ident + 358, 50);
    block.text(ident + 362, "Alder")
        .text(ident + 425, "A unit id of 21 bytes")
        .put(ident + 446, 1000)
        .put(ident + 450, 5000);
    if (version >= 6)
        block.u16(4, 3).put(10, 77).u16(26, 5);
    return chunk("HDR ", block);
}

QByteArray analogChunk(int version)
{
    const int shift = version < 7 ? 14 : version < 10 ? 2 : 0;
    const int type = version < 7 ? 24 : 36;
    Block header(version < 7 ? 146 : 160);
    header.text(2, "IA \xB5")
        .u16(type, 4)
        .u16(type + 2, 5)
        .u16(42 - shift, 2)
        .u16(52 - shift, 4800)
        .u16(54 - shift, 10);
    header.put(56 - shift, 0.5).put(64 - shift, 1.0).put(72 - shift, -12).put(84 - shift, 400.0).put(116 - shift, 30.0);
    header.put(124 - shift, 8).put(128 - shift, 9).put(132 - shift, 16).put(136 - shift, 960).put(152 - shift, 52.5);
    if (version >= 10)
        header.u16(40, 1);
    return chunk("HANL", chunk("HDR ", header) + chunk("DATA", QByteArray::fromHex("640023BA7B10000000")));
}

QByteArray digitalChunk(int version)
{
    const int shift = version < 7 ? 14 : 0;
    Block header(72 - shift);
    header.text(2, "Trip").u16(42 - shift, 4800).u16(44 - shift, 7).put(52 - shift, 3).put(64 - shift, 1);
    return chunk("DGTL", chunk("HDR ", header) + chunk("DATA", QByteArray::fromHex("0100 0280")));
}

/// Claims more events than it holds.
QByteArray eventChunk(int version)
{
    const int definitions = version < 11 ? 110 : 116;
    Block event(version < 11 ? 214 : 238);
    event.put(0, 1046772920).put(4, 45600).u16(16, 2).text(43, "Z1").u16(92, 2).put(94, 12345);
    event.u16(definitions, 2)
        .text(definitions + 2, "%d")
        .u16(definitions + 14, 3)
        .text(event.size() - 50, "Trip ~p1 ~EL");
    return chunk("EVNT", chunk("HDR ", Block(4).put(0, 2'000'000'000)) + chunk("DATA", event + "rest"));
}

QString fileOf(const QByteArray& chunks)
{
    return test::sandbox().write("by_hand.vrr", Block(12).text(4, "AIFF") + chunks);
}

class HandLaidRecord : public testing::TestWithParam<int> {};

TEST_P(HandLaidRecord, ReadsTheSameInEveryVersion)
{
    const int version = GetParam();
    cGenericRecord record(
        "test", fileOf(headerChunk(version, 1) + analogChunk(version) + digitalChunk(version) + eventChunk(version)));

    const sRcdIdent ident = record.GetId().value();
    EXPECT_EQ(record.GetProductType(), Product::Voran);
    EXPECT_EQ(ident.serialNumber, "SN 1");
    EXPECT_EQ(ident.systemFrequency, 50);
    EXPECT_EQ(ident.stationName, "Alder");
    EXPECT_EQ(ident.unitId, "A unit id of 21 bytes");
    EXPECT_EQ(record.GetTime(), (sRcdTime{1000, 5000}));
    EXPECT_EQ(record.GetRcdHeader()->priority, version < 6 ? 0 : 3);
    EXPECT_EQ(record.GetRcdHeader()->settingGroup, version < 6 ? 0 : 5);
    EXPECT_EQ(record.GetRcdHeader()->identifier().seconds, version < 6 ? 0U : 77U);

    const sRcdAnlgChanInfo header = record.GetChanHdrs().value().at(0);
    EXPECT_EQ(header.name, "IA µ");
    EXPECT_EQ(header.unit, Unit::Kilovolts);
    EXPECT_EQ(header.alternateUnit, version < 10 ? Unit::Kilovolts : Unit::Volts);
    EXPECT_EQ(header.phase, Phase::B);
    EXPECT_EQ(header.skew, -12);
    EXPECT_EQ(header.primaryScale, 400);
    EXPECT_EQ(header.phaseCorrection, 30);
    EXPECT_EQ(header.maximum, 52.5);

    const ChannelSamples channel = record.GetChan(0, ChannelType::FaultAnalog).value();
    EXPECT_EQ(channel.values, (std::vector<double>{51, 51.5, 52.5, 52, 51, 49.5, 49, 49}));
    EXPECT_DOUBLE_EQ(channel.times.at(0), -0.2);
    EXPECT_DOUBLE_EQ(channel.times.at(7), -0.2 + 7.0 / 4800);

    const ChannelSamples contact = record.GetChan(0, ChannelType::Digital).value();
    EXPECT_EQ(record.GetDigChanHdrs().value().at(0).name, "Trip");
    EXPECT_EQ(contact.values, (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(contact.times.at(1), 0);

    EXPECT_EQ(record.GetEventListText(), QStringList{"01:2003-03-04_10:15:20 .045--Trip +++ :Z1"});
    EXPECT_EQ(record.GetEvents().value().at(0).priority, 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, HandLaidRecord, testing::Values(5, 6, 9, 10, 11));

TEST(RecordTypeWord, FollowsVersionAndTypeBits)
{
    const struct {
        int version;
        int bits;
        RecordType type;
    } cases[] = {{3, 1, RecordType::FaultAndSwing}, {3, 2, RecordType::TrendLog},
                 {3, 8, RecordType::Unknown},       {10, 0x0B, RecordType::FaultSwingAndTrend},
                 {10, 0x21, RecordType::Fault},     {10, 4, RecordType::Unknown},
                 {10, 0x1FF, RecordType::Unknown},  {12, 1, RecordType::Unknown}};
    for (const auto& [version, bits, type] : cases) {
        cGenericRecord record("test", fileOf(headerChunk(version, bits)));
        EXPECT_EQ(record.GetRecordType(), type) << version << ' ' << bits;
        EXPECT_EQ(record.GetId().has_value(), type != RecordType::Unknown);
        EXPECT_EQ(record.IsRecordOpen(), type != RecordType::Unknown);
        EXPECT_EQ(record.Error(), type == RecordType::Unknown ? "Incompatible record version." : "There is no error!");
    }
}

TEST(DamagedRecord, NoCutOrChangedByteDoesHarm)
{
    const QByteArray good = headerChunk(11, 1) + analogChunk(11) + digitalChunk(11) + eventChunk(11);
    for (qsizetype at = 0; at < good.size(); ++at) {
        for (const QByteArray& bytes : {good.left(at), QByteArray(good).replace(at, 1, "\xFF")}) {
            cGenericRecord record("test", fileOf(bytes));
            for (const ChannelType type : {ChannelType::FaultAnalog, ChannelType::Digital}) {
                const std::optional<ChannelSamples> channel = record.GetChan(0, type);
                ASSERT_TRUE(channel ? channel->times.size() == channel->values.size()
                                    : record.errorCode() != RecordError::None);
            }
            ASSERT_LE(record.GetEvents().value_or(std::vector<sEvent>()).size(), 1U);
        }
    }
}

} // namespace
} // namespace zek::orsel
