#include "platform/core/bytes.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "support/sandbox.h"

#include <QJsonDocument>

#include <bit>
#include <limits>

#include <gmock/gmock.h>

namespace zek::brevet {
namespace {

using test::sandbox;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

constexpr auto analog = ChannelType::FaultAnalog;
constexpr auto digital = ChannelType::Digital;

std::vector<double> toVector(const SampleArray& samples)
{
    return samples.toVector();
}

/// One analog and 20 status channels, three samples. The analog channel holds primary volts of a 1000:1 transformer.
QByteArray configuration1999(const char* fileType)
{
    QString text = "SUB1,REL7,1999\r\n21,1A,20D\r\n1, VA , A ,, V ,0.5,1,0,-32767,32767,2000,2, p \r\n";
    for (int i = 1; i <= 20; ++i)
        text += format("%d,D%d,,,0\r\n", i, i);
    return (text + "50\r\n0\r\n0,3\r\n03/04/2005,10:00:00.0\r\n04/04/2005,10:00:00.25\r\n" + fileType + "\r\n10")
        .toLatin1();
}

QByteArray binaryRow(int number, int stamp, int value, int secondWord)
{
    return ByteWriter().i32(number).i32(stamp).i16(std::int16_t(value)).u16(0).u16(std::uint16_t(secondWord)).take();
}

QByteArray textRow(int number, int stamp, const char* value, int seventeenth)
{
    return format("%d, %d,%s%s,%d,0,0,0", number, stamp, value, QString(",0").repeated(16), seventeenth).toLatin1();
}

TEST(Comtrade, BinarySplitAndTextDataReadAlike)
{
    const QByteArray first = binaryRow(1, -100, 262, 0);
    const QByteArray rest = binaryRow(2, 0, -32768, 1) + binaryRow(3, 100, -4, 0);
    sandbox().write("whole.dat", first + rest);
    sandbox().write("split.D01", first);
    sandbox().write("split.d02", rest);
    sandbox().write("text.DAT", textRow(1, -100, "262", 0) + "\r\n" + textRow(2, 0, "999999", 1) + '\n' +
                                    textRow(3, 100, "-0.4e1 ", 0));

    for (const auto& [name, type] :
         {std::pair{"whole.cfg", "BINARY"}, {"split.CFG", " binary "}, {"text.cfg", "ASCII"}}) {
        SCOPED_TRACE(name);
        CBrevet record(sandbox().write(name, configuration1999(type)));
        ASSERT_TRUE(record.Create(record.GetFileName()));
        EXPECT_EQ(record.GetIEDName(), "COMTRADE_SUB1_REL7");
        EXPECT_EQ(record.GetChannelUnit(0, analog), "V");
        EXPECT_EQ(record.GetPhase(0, analog), Phase::A);
        EXPECT_EQ(record.GetChannelScaleFactor(0, analog), 1000);
        EXPECT_EQ(record.getSampleRateInfo(0, analog), 1000);
        EXPECT_NEAR(*record.GetTriggerInstant(), 86400.249, 1e-9);

        const ChannelData voltage = record.GetChannelData(0, analog).value;
        EXPECT_THAT(toVector(voltage.times), Pointwise(DoubleNear(1e-12), {-0.001, 0.0, 0.001}));
        EXPECT_THAT(toVector(voltage.values),
                    ElementsAre(DoubleNear(0.132, 1e-12), testing::IsNan(), DoubleNear(-0.001, 1e-12)));
        const int seventeenth = record.firstPosition(digital) + 16;
        EXPECT_EQ(record.GetChannelName(seventeenth, digital).value, "D17");
        EXPECT_THAT(toVector(record.GetChannelData(seventeenth, digital).value.values), ElementsAre(0, 1, 0));
        EXPECT_FALSE(record.GetChannelData(21, digital));
    }
}

const QString configuration1991 = "S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n60\n1\n1000,2\n"
                                  "03/04/05,09:59:59.750000\n03/04/05,10:00:00.250000\nASCII\n";

QString write1991(const QString& from = {}, const QString& to = {}, const QByteArray& data = "1,-100000,5\n2,0,6\n")
{
    sandbox().write("r.dat", data);
    return sandbox().write("r.cfg", QString(configuration1991).replace(from, to).toLatin1());
}

TEST(Comtrade, TheTriggerInstantComesFromTheTwoStamps)
{
    EXPECT_NEAR(*CBrevet(write1991()).GetTriggerInstant(), 0.4, 1e-9);
    EXPECT_EQ(CBrevet(write1991("03/04/05,10", "13/04/05,10")).GetTriggerInstant(), std::nullopt);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{"Invalid trigger time information in the COMTRADE configuration file"});
}

TEST(Comtrade, TheRatesTimeARecordWithoutStamps)
{
    const CBrevet record(write1991("1\n1000,2", "2\n1000,2\n100,4", "1,0,5\n2,0,5\n3,0,5\n4,0,5\n"));
    EXPECT_THAT(toVector(record.GetChannelData(0, analog).value.times),
                Pointwise(DoubleNear(1e-12), {0.0, 0.001, 0.011, 0.021}));
}

std::vector<std::uint64_t> bitsOf(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (const double value : values)
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

/// Every field is read as the number it starts with; a column that cannot stay in codes or states turns into values
/// part way through a block, and its earlier samples convert as they would have at once.
TEST(Comtrade, TextFieldsAreReadToTheLastBit)
{
    constexpr double missing = std::numeric_limits<double>::quiet_NaN();
    const std::pair<const char*, double> fields[] = {
        {"12", 12},
        {" 7", 7},
        {"-0", 0},
        {"-", 0},
        {"  ", 0},
        {"999999", missing},
        {"-32768", -32768},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
        {"12345678901234567890", 12345678901234567890.0},
        {"+17", 17},
        {"1.5", 1.5},
        {"-2.5e-3", -2.5e-3},
        {"0.1000000000000000055511151231257827", 0.1},
        {"\xA0"
         "3",
         3},
        {"\t4", 4},
        {"5 ", 5},
        {".5", 0.5},
        {"12abc", 12},
        {"0x1A", 0},
        {"+-5", 0},
        {"1e400", 0},
        {"nan", 0},
        {"-7", -7},
    };
    constexpr int rowCount = 200;
    QByteArray data;
    std::vector<double> first;
    std::vector<double> second;
    std::vector<double> states;
    for (int row = 0; row < rowCount; ++row) {
        const auto& [field, value] = fields[row % std::size(fields)];
        const int code = (row * 37) % 2000 - 1000;
        const double secondStored = row == 130 ? 0.25 : code;
        const int state = row == 70 ? 2 : row / 3 % 2;
        // The field's bytes as they are: they need not be UTF-8.
        data += format("%d,%d,", row + 1, row * 1000).toLatin1() + field +
                format(",%s,%d\r\n", row == 130 ? "0.25" : format("%d", code), state).toLatin1();
        first.push_back(value);
        second.push_back(secondStored * 0.1 + 0.5);
        states.push_back(state);
    }
    sandbox().write("fields.dat", data);
    const CBrevet record(sandbox().write("fields.cfg", format("S,1\n3,2A,1D\n1,IA,A,,A,1,0,0,0,0\n"
                                                              "2,IB,B,,A,0.1,0.5,0,0,0\n1,Trip,0\n60\n1\n1000,%d\n"
                                                              "03/04/05,10:00:00.000000\n03/04/05,10:00:00.100000\n"
                                                              "ASCII\n",
                                                              rowCount)
                                                           .toLatin1()));
    ASSERT_TRUE(record.isRecordOK());
    EXPECT_EQ(bitsOf(toVector(record.GetChannelData(0, analog).value.values)), bitsOf(first));
    EXPECT_EQ(bitsOf(toVector(record.GetChannelData(1, analog).value.values)), bitsOf(second));
    EXPECT_EQ(toVector(record.GetChannelData(record.firstPosition(digital), digital).value.values), states);
}

TEST(Comtrade, DamagedFilesAreReportedWithTheirCause)
{
    const struct {
        const char* from;
        const char* to;
        const char* data;
        const char* cause;
    } cases[] = {
        {"", "", "1,0,5\n3,0,6\n", "Data Count: 1 -> 'Invalid Sample index, possible alignment error'"},
        {"", "", "1,0\n", "Missing analog value token"},
        {"1000,2", "1000,2000000000", "1,0,5\n", "Too few samples, expected '2000000000', received '1'"},
        {"ASCII", "BINARY", "a row of the wrong number", "Sample: 0 'Sample count mismatch, possible alignment error'"},
        {"S,1\n", "S,1,1991\n", "", "Revision '1991' is not supported"},
        {"S,1\n", "S,1,1999\n", "", "Too few fields"},
        {"1,1A,0D", "2,1A,0D", "", "Unable to read channel count info."},
        {"1,1A,0D", "0,1A,-1D", "", "Unable to read channel count info."},
        {"1,1A,0D", "2000000001,1A,2000000000D", "", "Invalid digital channel"},
    };
    for (const auto& [from, to, data, cause] : cases) {
        sandbox().prompts.messages.clear();
        CBrevet record(write1991(from, to, data));
        EXPECT_FALSE(record.isRecordOK() || record.Create(record.GetFileName())) << cause;
        ASSERT_EQ(sandbox().prompts.messages.size(), 1u) << cause;
        EXPECT_THAT(sandbox().prompts.messages[0].text.toStdString(), HasSubstr("Unable to load the data file"));
        EXPECT_THAT(sandbox().prompts.messages[0].details.toStdString(), HasSubstr(cause));
    }
}

TEST(RecordDump, PrintsTheChannelsOrTheError)
{
    const auto dump = test::runProgram("record_dump", {write1991({}, {}, "1,0,5\n2,1000,999999\n")});
    EXPECT_EQ(QJsonDocument::fromJson(dump.output.toUtf8()),
              QJsonDocument::fromJson(R"({"channels": [{"type": 4, "name": "IA", "unit": "A", "scale": 1, "count": 2,
                                                        "times": [0, 0.001], "values": [5, null]}]})"));

    const auto failed = test::runProgram("record_dump", {sandbox().write("bad.vrr", "no record")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(failed.errors.isEmpty());
}

} // namespace
} // namespace zek::brevet
