#include "platform/core/bytes.h"
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "record_info/comtrade/code_page.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <QJsonDocument>

#include <bit>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

namespace zek::brevet {
namespace {

using test::sandbox;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;
using namespace Qt::StringLiterals;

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
    const QByteArray first = binaryRow(1, 0, 262, 0);
    const QByteArray rest = binaryRow(2, 100, -32768, 1) + binaryRow(3, 200, -4, 0);
    sandbox().write("whole.dat", first + rest);
    sandbox().write("split.D01", first);
    sandbox().write("split.d02", rest);
    sandbox().write("text.DAT", textRow(1, 0, "262", 0) + "\r\n" + textRow(2, 100, "999999", 1) + '\n' +
                                    textRow(3, 200, "-0.4e1 ", 0));

    for (const auto& [name, type] :
         {std::pair{"whole.cfg", "BINARY"}, {"split.CFG", " binary "}, {"text.cfg", "ASCII"}}) {
        SCOPED_TRACE(name);
        CBrevet record(sandbox().write(name, configuration1999(type)));
        ASSERT_TRUE(record.Create(record.GetFileName()));
        EXPECT_EQ(record.GetIEDName(), "COMTRADE_SUB1_REL7");
        EXPECT_EQ(record.GetChannelUnit({analog, 0}), "V");
        EXPECT_EQ(record.GetPhase({analog, 0}), Phase::A);
        EXPECT_EQ(record.GetChannelScaleFactor({analog, 0}), 1000);
        EXPECT_EQ(record.getSampleRateInfo({analog, 0}), 1000);
        EXPECT_NEAR(*record.GetTriggerInstant(), 86400.25, 1e-9);

        const ChannelData voltage = record.GetChannelData({analog, 0}).value;
        EXPECT_THAT(toVector(voltage.times), Pointwise(DoubleNear(1e-12), {0.0, 0.001, 0.002}));
        EXPECT_THAT(toVector(voltage.values),
                    ElementsAre(DoubleNear(0.132, 1e-12), testing::IsNan(), DoubleNear(-0.001, 1e-12)));
        const int seventeenth = record.firstPosition(digital) + 16;
        EXPECT_EQ(record.GetChannelName({digital, seventeenth}).value, "D17");
        EXPECT_THAT(toVector(record.GetChannelData({digital, seventeenth}).value.values), ElementsAre(0, 1, 0));
        EXPECT_FALSE(record.GetChannelData({digital, 21}));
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
    EXPECT_EQ(CBrevet(write1991("03/04/05,10", "03/32/05,10")).GetTriggerInstant(), std::nullopt);
    // A blank line stands for the first sample's date and time: the trigger's is still read from its own line.
    const CBrevet undated(write1991("03/04/05,09:59:59.750000\n", "\n"));
    ASSERT_TRUE(undated.isRecordOK());
    EXPECT_EQ(undated.GetTriggerInstant(), std::nullopt);
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList({"Invalid trigger time information in the COMTRADE configuration file",
                           "Invalid first data point information in the COMTRADE configuration file"}));
}

/// A year in full follows day and month, a short one month and day, whatever the revision says; the short one is of
/// 1970 to 2069, and from 1999 on it is no date.
TEST(Comtrade, TheWayTheYearIsWrittenOrdersDayAndMonth)
{
    using enum ComtradeRevision;
    const struct {
        ComtradeRevision revision;
        const char* text;
        const char* read;
    } cases[] = {
        {Of1997, "04/12/2014,07:01:48.813000", "2014-12-04T07:01:48"},
        {Of1991, "04/12/2014,07:01:48.813000", "2014-12-04T07:01:48"},
        {Of1999, "04/12/2014,07:01:48.813000", "2014-12-04T07:01:48"},
        {Of1997, "04/12/14,07:01:48.813000", "2014-04-12T07:01:48"},
        {Of1996, "12/31/99,23:59:59", "1999-12-31T23:59:59"},
        {Of1991, "04/12/70,00:00:00", "1970-04-12T00:00:00"},
        {Of1991, "04/12/69,00:00:00", "2069-04-12T00:00:00"},
        {Of1991, "13/04/05,00:00:00", nullptr},
        {Of1999, "25/06/07,19:13:57.789757", nullptr},
    };
    for (const auto& [revision, text, read] : cases) {
        SCOPED_TRACE(text);
        const auto stamp = parseStamp(text, revision);
        ASSERT_EQ(stamp.has_value(), read != nullptr);
        if (stamp) {
            EXPECT_EQ(QDateTime::fromSecsSinceEpoch(stamp->seconds, Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss"),
                      QString(read));
        }
    }
    EXPECT_NEAR(parseStamp("04/12/2014,07:01:48.813000", Of1997)->fraction, 0.813, 1e-12);

    // A day above 12 in either stamp orders both, so that the two never fall in different orders.
    const struct {
        ComtradeRevision revision;
        const char* first;
        const char* trigger;
        const char* firstRead;
        const char* triggerRead;
    } records[] = {
        {Of1997, "12/25/2014,23:59:59", "12/26/2014,00:00:01", "2014-12-25T23:59:59", "2014-12-26T00:00:01"},
        {Of1991, "12/04/2014,08:00:00", "12/25/2014,08:00:00", "2014-12-04T08:00:00", "2014-12-25T08:00:00"},
        {Of1991, "03/04/05,10:00:00", "13/04/05,10:00:00", "2005-04-03T10:00:00", "2005-04-13T10:00:00"},
        {Of1999, "12/04/2014,08:00:00", "", "2014-04-12T08:00:00", nullptr},
        {Of1991, "03/04/05,10:00:00", "13/13/05,10:00:00", "2005-03-04T10:00:00", nullptr},
    };
    const auto timeText = [](const std::optional<ComtradeStamp>& stamp) {
        return stamp ? QDateTime::fromSecsSinceEpoch(stamp->seconds, Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss")
                     : QString();
    };
    for (const auto& [revision, first, trigger, firstRead, triggerRead] : records) {
        SCOPED_TRACE(trigger);
        ComtradeConfiguration configuration;
        configuration.revision = revision;
        configuration.firstSampleStamp = first;
        configuration.triggerStamp = trigger;
        const ComtradeStamps stamps = stampsOf(configuration);
        EXPECT_EQ(timeText(stamps.firstSample), QString(firstRead));
        EXPECT_EQ(timeText(stamps.trigger), QString(triggerRead));
    }

    // A record of 1997 that crosses midnight into 5 December keeps its trigger 0.2 s after its first sample, which
    // lies at -0.1 s, and one that names its revision 1991 is read as one that names none.
    for (const auto& [revision, from, to] :
         {std::tuple{"1997", "1,IA,A,,A,1,0,0,0,0", "1,IA,A,,A,1,0,0,-9,9,1,1,P"}, {"1991", "", ""}}) {
        SCOPED_TRACE(revision);
        write1991();
        const QString text = QString(configuration1991)
                                 .replace("S,1\n", format("S,1,%s\n", revision))
                                 .replace("03/04/05,09:59:59.750000\n03/04/05,10:00:00.250000",
                                          "04/12/2014,23:59:59.900000\n05/12/2014,00:00:00.100000")
                                 .replace(from, to);
        const CBrevet record(sandbox().write("r.cfg", text.toLatin1()));
        ASSERT_TRUE(record.isRecordOK());
        EXPECT_NEAR(*record.GetTriggerInstant(), 0.1, 1e-9);
    }
    EXPECT_EQ(sandbox().prompts.messages.size(), 0u);
}

/// Where both stamps give dates either way, the one order that puts the trigger inside the record is taken, and the
/// summary says how they were read.
TEST(Comtrade, DatesThatReadEitherWayTakeTheOrderThatHoldsTheTrigger)
{
    const struct {
        const char* first;
        const char* trigger;
        std::optional<double> duration;
        const char* firstRead;
        const char* remark;
    } cases[] = {
        {"04/11/2014,23:59:59.900000", "04/12/2014,00:00:00.100000", 0.5, "2014-04-11T23:59:59",
         "The dates read either way; they are read month first, the one order that puts the trigger inside the "
         "record."},
        {"04/12/2014,23:59:59.900000", "05/12/2014,00:00:00.100000", 0.5, "2014-12-04T23:59:59",
         "The dates read either way; they are read day first, the one order that puts the trigger inside the "
         "record."},
        // Neither order puts this trigger inside, and a record of unknown length cannot tell.
        {"04/11/2014,23:59:59.900000", "04/12/2014,00:00:00.100000", 0.1, "2014-11-04T23:59:59",
         "The dates read either way; they are read day first, as the form of the year tells."},
        {"04/11/2014,23:59:59.900000", "04/12/2014,00:00:00.100000", std::nullopt, "2014-11-04T23:59:59",
         "The dates read either way; they are read day first, as the form of the year tells."},
        {"04/11/14,23:59:59.900000", "04/12/14,00:00:00.100000", 0.5, "2014-04-11T23:59:59",
         "The dates read either way; they are read month first, the one order that puts the trigger inside the "
         "record."},
        {"13/11/2014,23:59:59.900000", "14/11/2014,00:00:00.100000", 0.5, "2014-11-13T23:59:59", ""},
        {"05/05/2014,10:00:00", "05/05/2014,10:00:00.1", 0.5, "2014-05-05T10:00:00", ""},
    };
    for (const auto& [first, trigger, duration, firstRead, remark] : cases) {
        SCOPED_TRACE(first);
        ComtradeConfiguration configuration;
        configuration.revision = ComtradeRevision::Of1997;
        configuration.firstSampleStamp = first;
        configuration.triggerStamp = trigger;
        const ComtradeStamps stamps = stampsOf(configuration, duration);
        ASSERT_TRUE(stamps.firstSample && stamps.trigger);
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(stamps.firstSample->seconds, Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss"),
                  QString(firstRead));
        EXPECT_EQ(dateOrderRemark(stamps), QString(remark));
    }

    // The reader takes the record's own length, and the trigger then lies 0.2 s after the first sample, at -0.1 s.
    const CBrevet record(write1991("1000,2\n03/04/05,09:59:59.750000\n03/04/05,10:00:00.250000",
                                   "10,4\n04/11/2014,23:59:59.900000\n04/12/2014,00:00:00.100000",
                                   "1,-100000,5\n2,0,6\n3,100000,7\n4,200000,8\n"));
    ASSERT_TRUE(record.isRecordOK());
    EXPECT_NEAR(*record.GetTriggerInstant(), 0.1, 1e-9);
    EXPECT_THAT(record.comtradeReader()->dateOrderRemark().toStdString(), HasSubstr("month first"));
    EXPECT_EQ(record.instantAt({analog, 0}, 0.2)->date, "04/12/2014");
    EXPECT_EQ(record.instantAt({analog, 0}, -0.1)->date, "04/11/2014");
}

TEST(Comtrade, TheRatesTimeARecordWithoutStamps)
{
    const CBrevet record(write1991("1\n1000,2", "2\n1000,2\n100,4", "1,0,5\n2,0,5\n3,0,5\n4,0,5\n"));
    EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times),
                Pointwise(DoubleNear(1e-12), {0.0, 0.001, 0.011, 0.021}));
}

/// A COMTRADE record is no kind of native record, whatever bits its type word holds, and its instants count from the
/// time of day of its first sample.
TEST(Comtrade, AnswersTheViewersQuestionsApartFromNativeRecords)
{
    using namespace std::chrono_literals;
    using orsel::Product;
    sandbox().setTimeZone("UTC");
    const auto answers = [](const CBrevet& record) {
        return std::vector<bool>{record.isTrendLog(),          record.isLinkedTrend(),
                                 record.isEventLog(),          record.isTrend(),
                                 record.needsWorkingCopy(),    record.hasChosenChannels(),
                                 record.mayCorrectHarmonics(), record.hasStampedTrigger()};
    };
    const struct {
        Product product;
        RecordType type;
        std::vector<bool> expected;
    } natives[] = {
        {Product::Voran, RecordType::Fault, {false, false, false, false, true, true, true, false}},
        {Product::Kdrv, RecordType::FaultAndSwing, {false, false, false, false, true, false, true, false}},
        {Product::Voran, RecordType::TrendLog, {true, false, false, true, true, true, true, false}},
        {Product::Voran, RecordType::LinkedTrend, {false, true, false, true, true, true, true, false}},
        {Product::Voran, RecordType::EventLog, {false, false, true, false, true, true, true, false}},
    };
    for (const auto& [product, type, expected] : natives) {
        test::RecordBuilder builder(product, type);
        builder.addAnalog(analog, "V", {1, 2, 3});
        const CBrevet record(builder.save(sandbox().path(format("%d.vrr", int(type)))));
        EXPECT_EQ(answers(record), expected) << int(type);
    }

    test::RecordBuilder builder(Product::Voran, RecordType::Fault);
    builder.addAnalog(analog, "V", {1, 2, 3});
    const CBrevet fault(builder.save(sandbox().path("fault.vrr")));
    EXPECT_EQ(fault.positionCount(analog), 1);
    const auto atFault = fault.instantAt({analog, 0}, 0.5);
    ASSERT_TRUE(atFault);
    // The record's time is 10:15:20.25.
    EXPECT_EQ(atFault->sinceOrigin, std::chrono::seconds(test::SampleRecordSecond) + 750ms);
    EXPECT_EQ(atFault->timeOfDay, 10h + 15min + 20s + 750ms);
    // A trend's times count from 1970.
    const auto inTrend = fault.instantAt({ChannelType::TrendMagnitude, 0}, 86400.25);
    ASSERT_TRUE(inTrend);
    EXPECT_EQ(inTrend->sinceOrigin, 24h + 250ms);
    EXPECT_EQ(inTrend->timeOfDay, 250ms);

    const CBrevet comtrade(write1991());
    ASSERT_EQ(comtrade.GetRecordType(), comtradeRecordType);
    EXPECT_EQ(answers(comtrade), (std::vector<bool>{false, false, false, false, false, true, false, true}));
    // Its positions index one list of all traces, whatever the type.
    EXPECT_EQ(comtrade.GetNoOfChannels(digital), 0);
    EXPECT_EQ(comtrade.positionCount(digital), 1);
    // The first sample, stamped 09:59:59.75, lies at -0.1 s on the time axis.
    const auto atComtrade = comtrade.instantAt({analog, 0}, -0.099);
    ASSERT_TRUE(atComtrade);
    EXPECT_EQ(atComtrade->timeOfDay, 9h + 59min + 59s + 751ms);
    EXPECT_EQ(atComtrade->sinceOrigin, atComtrade->timeOfDay);
    EXPECT_FALSE(CBrevet(write1991("09:59:59", "24:59:59")).instantAt({analog, 0}, -0.1));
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
        {"  ", missing},
        {"999999", missing},
        {"99999", 99999},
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
    EXPECT_EQ(bitsOf(toVector(record.GetChannelData({analog, 0}).value.values)), bitsOf(first));
    EXPECT_EQ(bitsOf(toVector(record.GetChannelData({analog, 1}).value.values)), bitsOf(second));
    EXPECT_EQ(toVector(record.GetChannelData({digital, record.firstPosition(digital)}).value.values), states);

    // A field that is not a number whole is no value to draw: the record is refused at its row.
    for (const char* field : {"-", "12abc", "0x1A", "+-5", "1e400", "nan", "5,5"}) {
        SCOPED_TRACE(field);
        sandbox().prompts.messages.clear();
        sandbox().write("fields.dat", QByteArray("1,0,1,2,0\n2,1000,") + field + ",2,0\n");
        EXPECT_FALSE(CBrevet(sandbox().path("fields.cfg")).isRecordOK());
        ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
        EXPECT_THAT(sandbox().prompts.messages[0].text.toStdString(),
                    testing::StartsWith("Data Count: 1 -> 'Sample 2"));
    }
}

/// A recorder whose microsecond counter wraps at 16 bits: 1,000 samples at 5,760 Hz last 0.17 s, so the stamps fold
/// back twice. The rate in the configuration times them; with no rate, stamps that go back cannot, and the record is
/// refused at the first sample that goes back.
TEST(Comtrade, TheSamplingRateTimesARecordWhoseStampsWrap)
{
    constexpr int count = 1000;
    constexpr double rate = 5760;
    QByteArray text;
    QByteArray binary;
    std::vector<double> byRate;
    for (int index = 0; index < count; ++index) {
        const auto stamp = std::int32_t(std::lround(index * 1e6 / rate)) % 65536;
        text += format("%d,%d,%d\r\n", index + 1, stamp, index % 7).toLatin1();
        binary += ByteWriter().i32(index + 1).i32(stamp).i16(std::int16_t(index % 7)).take();
        byRate.push_back(index / rate);
    }
    sandbox().write("wrap.dat", text);
    sandbox().write("wrapped.dat", binary);
    sandbox().write("unrated.dat", text);
    sandbox().write("uncounted.dat", text);
    const QString lines = "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,-32767,32767,1,1,S\n60\n%1\n"
                          "03/04/2005,10:00:00.000000\n03/04/2005,10:00:00.100000\n%2\n1\n";
    for (const auto& [name, type] : {std::pair{"wrap.cfg", "ASCII"}, {"wrapped.cfg", "BINARY"}}) {
        SCOPED_TRACE(name);
        const CBrevet record(sandbox().write(name, lines.arg("1\n5760,1000", type).toLatin1()));
        ASSERT_TRUE(record.isRecordOK());
        EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times), Pointwise(DoubleNear(1e-9), byRate));
        EXPECT_EQ(record.GetChannelData({analog, 0}).value.values.at(999), 999 % 7);
        EXPECT_THAT(record.comtradeReader()->timeAxisRemark().toStdString(), HasSubstr("from sample 379 on"));
    }
    EXPECT_EQ(sandbox().prompts.messages.size(), 0u);

    for (const auto& [name, rates] : {std::pair{"unrated.cfg", "1\n0,1000"}, {"uncounted.cfg", "0\n0,1000"}}) {
        SCOPED_TRACE(name);
        sandbox().prompts.messages.clear();
        const CBrevet record(sandbox().write(name, lines.arg(rates, "ASCII").toLatin1()));
        EXPECT_FALSE(record.isRecordOK());
        ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
        EXPECT_EQ(sandbox().prompts.messages[0].text,
                  "The time stamps are the record's only clock, and they go back at "
                  "sample 379: from 0.065451 s to 0.000089 s");
    }
    sandbox().prompts.messages.clear();

    // With neither a rate nor stamps that change, the samples still open, and the summary says why they lie at one
    // time.
    sandbox().write("untimed.dat", "1,7,1\n2,7,2\n3,7,3\n");
    const CBrevet untimed(sandbox().write("untimed.cfg", lines.arg("0\n0,3", "ASCII").toLatin1()));
    ASSERT_TRUE(untimed.isRecordOK());
    EXPECT_EQ(untimed.comtradeReader()->timeAxisRemark(),
              "The configuration gives no sampling rate and the time stamps do not change: all 3 samples lie at "
              "0.000007 s.");
}

/// Stamps that round each time to the microsecond, or that lag by less than a sample, are no cause for a remark.
TEST(Comtrade, StampsWithinASampleOfTheRatesPassWithoutRemark)
{
    sandbox().write("even.dat", "1,0,1\n2,521,2\n3,1050,3\n4,2083,4\n5,3000,5\n");
    const CBrevet record(sandbox().write("even.cfg",
                                         "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,-99,99,1,1,S\n60\n2\n1920,3\n960,5\n"
                                         "03/04/2005,10:00:00.000000\n03/04/2005,10:00:00.001000\nASCII\n1\n"));
    EXPECT_THAT(
        toVector(record.GetChannelData({analog, 0}).value.times),
        Pointwise(DoubleNear(1e-12), {0.0, 1 / 1920.0, 2 / 1920.0, 2 / 1920.0 + 1 / 960.0, 2 / 1920.0 + 2 / 960.0}));
    EXPECT_EQ(record.comtradeReader()->timeAxisRemark(), QString());

    // A record that starts before its trigger keeps its first stamp as the origin.
    sandbox().write("early.dat", "1,-2000,1\n2,-1480,2\n3,-959,3\n");
    const CBrevet early(sandbox().write("early.cfg",
                                        "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,-99,99,1,1,S\n60\n1\n1920,3\n"
                                        "03/04/2005,10:00:00.000000\n03/04/2005,10:00:00.001000\nASCII\n1\n"));
    EXPECT_THAT(toVector(early.GetChannelData({analog, 0}).value.times),
                Pointwise(DoubleNear(1e-12), {-0.002, -0.002 + 1 / 1920.0, -0.002 + 2 / 1920.0}));
    EXPECT_EQ(early.comtradeReader()->timeAxisRemark(), QString());
}

/// The standard leaves open whether the step into sample 961, the first at 1200 Hz after 960 at 4800 Hz, takes 1/1200
/// or 1/4800 s. Stamps that fit only one reading choose it; without stamps the new rate times the step.
TEST(Comtrade, ARateChangeFollowsTheStampsWhereTheyChooseTheStep)
{
    constexpr int count = 1200;
    const auto timesOf = [](double firstStep) {
        std::vector<double> times;
        for (int number = 1; number <= count; ++number)
            times.push_back(number <= 960 ? (number - 1) / 4800.0 : 959 / 4800.0 + firstStep + (number - 961) / 1200.0);
        return times;
    };
    for (const double firstStep : {1 / 4800.0, 1 / 1200.0}) {
        SCOPED_TRACE(firstStep);
        const std::vector<double> stamped = timesOf(firstStep);
        QByteArray data;
        for (int number = 1; number <= count; ++number)
            data += format("%d,%d,%d\n", number, std::lround(stamped[number - 1] * 1e6), number % 9).toLatin1();
        sandbox().write("steps.dat", data);
        const CBrevet record(sandbox().write("steps.cfg", "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,-99,99,1,1,S\n50\n2\n"
                                                          "4800,960\n1200,1200\n03/04/2005,10:00:00.000000\n"
                                                          "03/04/2005,10:00:00.100000\nASCII\n1\n"));
        ASSERT_TRUE(record.isRecordOK());
        EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times), Pointwise(DoubleNear(1e-9), stamped));
        EXPECT_EQ(record.comtradeReader()->timeAxisRemark(), QString());
    }
}

/// Whole rows up to the last, which stops after its time stamp.
QByteArray rowsCutInTheLast(int count)
{
    QByteArray rows;
    for (int number = 1; number < count; ++number)
        rows += format("%d,%d,%d\r\n", number, (number - 1) * 1000, number % 5).toLatin1();
    return rows + format("%d,%d", count, (count - 1) * 1000).toLatin1();
}

TEST(Comtrade, DamagedFilesAreReportedOnceWithTheReasonFirst)
{
    const struct {
        const char* from;
        const char* to;
        QByteArray data;
        const char* reason;
        const char* cause;
    } cases[] = {
        {"", "", "1,0,5\n3,0,6\n", "Data Count: 1 -> 'Invalid Sample index, possible alignment error'",
         "Root name 'r'"},
        {"", "", "1,0\n2,0,5\n", "Data Count: 0 -> 'Missing analog value token'", "Root name 'r'"},
        {"1000,2", "1000,2000000000", "1,0,5\n", "Too few samples, expected '2000000000', received '1'", "Root name"},
        {"ASCII", "BINARY", "a row of the wrong number", "Sample: 0 'Sample count mismatch, possible alignment error'",
         "Root name"},
        {"S,1\n", "S,1,2013\n", "",
         "Line 1: revision '2013' is not supported; the revisions read are 1999 (or 2000), 1997, 1996 and 1991, "
         "which may also name none",
         "Unable to read file"},
        // A factor that no transformer has would scale every primary figure wrongly, and so would a rate that puts
        // the samples years apart.
        {"S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n", "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0,0,1,P\n", "",
         "Line 3: the channel's primary factor 0 is not above 0, and no transformer has such a ratio",
         "Invalid analog channel"},
        {"S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n", "S,1,1997\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0,100,-100,S\n", "",
         "Line 3: the channel's secondary factor -100 is not above 0, and no transformer has such a ratio",
         "Invalid analog channel"},
        {"S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n", "S,1,1996\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0,0:1\n", "",
         "Line 3: the channel's primary factor 0 is not above 0, and no transformer has such a ratio",
         "Invalid analog channel"},
        {"1000,2", "1e-300,2", "",
         "Line 6: the sampling rate 1e-300 would put sample 2 more than a year after sample 1",
         "Invalid sample information"},
        // From 1999 on the year is written in full: a short one leaves its century a guess.
        {"S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n", "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0,1,1,P\n", "",
         "Line 7: the first sample's date and time '03/04/05,09:59:59.750000' has the year '05', where a 1999 "
         "configuration writes the year in full",
         "Invalid time stamp"},
        // A blank line stands for its own field, and the refusal names it.
        {"1\n1000,2", "1\n\n1000,2", "", "Line 6: 0 fields where 2 are needed", "Invalid sample information"},
        // Every field counts in its place: the empty one is the channel's gap, and the one after it a field too many.
        {"", "", "1,0,5\n2,0,,7\n",
         "Data Count: 1 -> 'Sample 2 has 4 fields where 1 channel, its number and its time stamp give it 3'",
         "Root name 'r'"},
        // A time multiplier below 1 and a rate below 0 are refused with their lines.
        {"S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n60\n1\n1000,2\n03/04/05,09:59:59.750000\n03/04/"
         "05,10:00:00.250000\nASCII\n",
         "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0,1,1,P\n60\n1\n1000,2\n04/03/2005,09:59:59.750000\n"
         "04/03/2005,10:00:00.250000\nASCII\n0\n",
         "", "Line 10: the time multiplier 0 is below 1, the least that is read", "Invalid time multiplier"},
        {"1000,2", "-1000,2", "1,0,5\n2,0,6\n",
         "Line 6: the sampling rate -1000 is below 0; a rate of 0 leaves the times to the time stamps",
         "Invalid sample information"},
        // Every field of the date and time lines is read whole: a decimal comma would cut the time to the second.
        {"09:59:59.750000", "09:59:59,750000", "",
         "Line 7: the first sample's date and time '03/04/05,09:59:59,750000' has 3 fields where it has 2, a date and "
         "a time",
         "Invalid time stamp"},
        {"10:00:00.250000", "10:00:00.250000Z", "",
         "Line 8: the trigger's date and time '03/04/05,10:00:00.250000Z' holds the seconds '00.250000Z', which are "
         "not a number",
         "Invalid time stamp"},
        {"03/04/05,10:00:00.25", "03/04/05 ,10h:00:00.25", "",
         "Line 8: the trigger's date and time '03/04/05,10h:00:00.250000' holds '10h', which is not a whole number",
         "Invalid time stamp"},
        {"09:59:59.750000", "09:59", "",
         "Line 7: the first sample's date and time '03/04/05,09:59' has the time '09:59' where it has hours, minutes "
         "and seconds",
         "Invalid time stamp"},
        {"ASCII", "FLOAT32", "", "Line 9: the file type 'FLOAT32' is neither ASCII nor BINARY", "Invalid file type"},
        // Data fields too are read whole.
        {"", "", "1,0,5\n2,0,6abc\n", "Data Count: 1 -> 'Sample 2: field 3 '6abc' is not a number'", "Root name"},
        {"", "", "1,0,5\n2,0x10,6\n", "Data Count: 1 -> 'Sample 2: field 2 '0x10' is not a number'", "Root name"},
        {"S,1\n", "S,1,1999\n", "",
         "Line 3: analog channel 1 has 10 fields where a 1999 configuration gives it 13; line 2 counts 1 analog and 0 "
         "status channels",
         "Unable to read configuration file"},
        // A decimal comma makes a field too many: read by position, "2,45" would give a factor of 2 and an offset of
        // 45.
        {",A,1,0,0", ",A,2,45,0,0", "",
         "Line 3: analog channel 1 has 11 fields where a 1991 configuration gives it 10; line 2 counts 1 analog and 0 "
         "status channels",
         "Invalid analog channel"},
        {"S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n", "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0,1,1,5\n", "",
         "Line 3: the channel's P/S flag '5' is neither P nor S", "Invalid analog channel"},
        {"1,1A,0D", "2,2A,0D", "",
         "Line 4: analog channel 2 has 1 field where a 1991 configuration gives it 10; line 2 counts 2 analog and 0 "
         "status channels",
         "Invalid analog channel"},
        {"0,0,0,0\n", "0,0,0,0\n2,IB,B,,A,1,0,0,0,0\n", "",
         "Line 4: the line frequency '2,IB,B,,A,1,0,0,0,0' is not a number; line 2 counts 1 analog and 0 status "
         "channels",
         "Invalid line frequency"},
        {"1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n", "2,1A,1D\n1,IA,A,,A,1,0,0,0,0\n1,Trip,0,0\n", "",
         "Line 4: status channel 1 has 4 fields where a 1991 configuration gives it 3; line 2 counts 1 analog and 1 "
         "status channels",
         "Invalid digital channel"},
        {"S,1\n1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n", "S,1,1999\n2,1A,1D\n1,IA,A,,A,1,0,0,0,0,1,1,S\n1,Trip\n", "",
         "Line 4: status channel 1 has 2 fields where a 1999 configuration gives it 4 or 5; line 2 counts 1 analog and "
         "1 status channels",
         "Invalid digital channel"},
        {"1,1A,0D\n1,IA,A,,A,1,0,0,0,0\n60\n1\n1000,2\n03/04/05,09:59:59.750000\n03/04/05,10:00:00.250000\nASCII\n",
         "1,1A,0D\n", "",
         "The file ends after line 2, before analog channel 1; line 2 counts 1 analog and 0 status channels",
         "Unexpected end of file"},
        // A decimal comma in a data row, or a row of more channels than the configuration counts: taken by position,
        // the values would land on the wrong channels, and "2,5" would draw a state of 5.
        {"", "", "1,0,5\n2,0,2,5\n",
         "Data Count: 1 -> 'Sample 2 has 4 fields where 1 channel, its number and its time stamp give it 3'",
         "Root name 'r'"},
        // A rate of 1000.1 written with a decimal comma would end the record at sample 1.
        {"1000,2", "1000,1,2", "", "Line 6: 3 fields where a sampling rate has 2: '1000,1,2'",
         "Invalid sample information"},
        // Without a last sample number no sample is read, whatever the data file holds.
        {"60\n1\n1000,2\n03/04/05,09:59:59.750000\n03/04/05,10:00:00.250000\nASCII\n", "60\n", "",
         "The file ends after line 4, before its sampling rates", "Unexpected end of file"},
        // A data file that stops part way through a row.
        {"", "", "1,0,5\n2,1000", "The data file ends inside sample 2 of 2", "Root name 'r'"},
        {"1000,2", "1000,1200", rowsCutInTheLast(1200), "The data file ends inside sample 1,200 of 1,200", "Root name"},
        {"ASCII", "BINARY", ByteWriter().i32(1).i32(0).i16(5).take() + "\x02",
         "The data file ends inside sample 2 of 2", "Root name"},
        // Where no rate times the samples, the stamps alone do: they may not go back or be missing.
        {"1000,2", "0,2", "1,500,5\n2,100,6\n",
         "The time stamps are the record's only clock, and they go back at sample 2: from 0.000500 s to 0.000100 s",
         "Root name"},
        {"1000,2\n03/04/05,09:59:59.750000\n03/04/05,10:00:00.250000\nASCII",
         "0,2\n03/04/05,09:59:59.750000\n03/04/05,10:00:00.250000\nBINARY",
         ByteWriter().i32(1).i32(-1).i16(5).i32(2).i32(100).i16(6).take(),
         "The time stamp of sample 1 is missing, and with no sampling rate the time stamps are the record's only clock",
         "Root name"},
        {"1,1A,0D", "2,1A,0D", "", "Line 2: the channel count 2 is not the sum of 1 analog and 0 status channels",
         "Unable to read configuration file"},
        {"1,1A,0D", "0,1A,-1D", "", "Line 2: the status channel count '-1D' is below 0", "Invalid channel count"},
        {"1,1A,0D", "-1,-1A,0D", "", "Line 2: the channel count '-1' is below 0", "Invalid channel count"},
        {"1,1A,0D", "2000000001,1A,2000000000D", "",
         "Line 4: status channel 1 has 1 field where a 1991 configuration gives it 3; line 2 counts 1 analog and "
         "2000000000 status channels",
         "Invalid digital channel"},
        // Every number of the configuration is whole a number, or the file is refused with the line and the field.
        {",A,1,0,0", ",A,abc,0,0", "", "Line 3: the channel's factor 'abc' is not a number", "Invalid analog channel"},
        {",A,1,0,0", ",A,12abc,0,0", "", "Line 3: the channel's factor '12abc' is not a number", "Invalid analog"},
        {",A,1,0,0", ",A,,0,0", "", "Line 3: the channel's factor '' is not a number", "Invalid analog channel"},
        {",A,1,0,0", ",A,1,zero,0", "", "Line 3: the channel's offset 'zero' is not a number", "Invalid analog"},
        {"0,0\n60", "0,x\n60", "", "Line 3: the channel's maximum 'x' is not a number", "Invalid analog channel"},
        {"1000,2", "1000,eight", "", "Line 6: the last sample number 'eight' is not a number", "sample information"},
        {"1000,2", "1000,2.5", "", "Line 6: the last sample number '2.5' is not a number", "sample information"},
        {"1000,2", "1000,99999999999", "", "Line 6: the last sample number '99999999999' is too large", "sample"},
        // A sampling table whose samples go back leaves open which rate times which sample.
        {"1\n1000,2", "2\n1000,4\n500,2", "", "Line 7: the last sample number 2 is below 4",
         "Invalid sample information"},
        {"1000,2", "1000,-5", "", "Line 6: the last sample number -5 is below 1", "sample"},
        {"1\n1000,2", "0\n0,0", "", "Line 6: the last sample number 0 is below 1", "sample"},
        {"1000,2", "1e3Hz,2", "", "Line 6: the sampling rate '1e3Hz' is not a number", "sample information"},
        {"60\n1\n", "60\none\n", "", "Line 5: the number of sampling rates 'one' is not a number", "sample"},
        {"60\n", "sixty\n", "", "Line 4: the line frequency 'sixty' is not a number", "Invalid line frequency"},
        {"60\n", "-50\n", "", "Line 4: the line frequency -50 is below 0", "Invalid line frequency"},
        {"1,1A,0D", "1,oneA,0D", "", "Line 2: the analog channel count 'oneA' is not a number", "channel count"},
        {"S,1\n1,1A,0D", "S,1\n\nx,1A,0D", "", "Line 3: the channel count 'x' is not a number", "channel count"},
    };
    for (const auto& [from, to, data, reason, cause] : cases) {
        SCOPED_TRACE(reason);
        sandbox().prompts.messages.clear();
        CBrevet record(write1991(from, to, data));
        EXPECT_FALSE(record.isRecordOK() || record.Create(record.GetFileName()));
        ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
        EXPECT_EQ(sandbox().prompts.messages[0].text, reason);
        EXPECT_THAT(sandbox().prompts.messages[0].details.toStdString(), HasSubstr(cause));
        EXPECT_THAT(sandbox().prompts.messages[0].details.toStdString(), HasSubstr(reason));
    }
}

/// Lines of one number may end in a comma; names may be in the recorder's code page or in UTF-8, with or without its
/// mark.
TEST(Comtrade, TrailingCommasAndNamesBeyondAsciiRead)
{
    const QByteArray lines = "Z\xC3\xBCrich,1,1999,\r\n1,1A,0D,\r\n1,I\xCE\xA9,A,,A,2,0,0,-9,9,1,1,S,\r\n60,\r\n1,\r\n"
                             "1000,2,\r\n03/04/2005,10:00:00.000000,\r\n03/04/2005,10:00:00.001000,\r\nASCII,\r\n10,"
                             "\r\n\r\n";
    const struct {
        const char* name;
        QByteArray configuration;
        QString station;
        QString channel;
    } cases[] = {
        {"utf8.cfg", lines, "Z\u00FCrich", "I\u03A9"},
        {"marked.cfg", "\xEF\xBB\xBF" + lines, "Z\u00FCrich", "I\u03A9"},
        {"ansi.cfg", QByteArray(lines).replace("\xC3\xBC", "\xFC").replace("\xCE\xA9", "\x80"), "Z\u00FCrich",
         "I\u20AC"},
        // A blank line before the last one leaves the time multiplier its own.
        {"spaced.cfg", QByteArray(lines).replace("ASCII,\r\n", "ASCII,\r\n\r\n"), "Z\u00FCrich", "I\u03A9"},
    };
    for (const auto& [name, configuration, station, channel] : cases) {
        SCOPED_TRACE(name);
        sandbox().write(QString(name).replace(".cfg", ".dat"), "1,0,3\r\n2,100,4\r\n");
        const CBrevet record(sandbox().write(name, configuration));
        ASSERT_TRUE(record.isRecordOK());
        EXPECT_EQ(record.comtradeReader()->configuration().station, station);
        EXPECT_EQ(record.GetChannelName({analog, 0}).value, channel);
        EXPECT_EQ(record.comtradeReader()->getSystemFrequency(), 60);
        EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times),
                    Pointwise(DoubleNear(1e-12), {0.0, 0.001}));
        EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.values), ElementsAre(6, 8));
        EXPECT_EQ(record.comtradeReader()->configuration().timeMultiplier, 10);
    }
    EXPECT_EQ(sandbox().prompts.messages.size(), 0u);
}

/// Three habits of recorders in the field that other readers take in their stride.
TEST(Comtrade, RecordsThatOtherReadersOpenOpen)
{
    const QByteArray lines = "S,1,1999\r\n2,1A,1D\r\n1,IA,A,,A,1,0,0,-99,99,1,1,S\r\n1,Trip,,\r\n60\r\n1\r\n1000,3\r\n"
                             "03/04/2005,10:00:00.000000\r\n03/04/2005,10:00:00.001000\r\n%1\r\n1\r\n";
    const auto row = [](int number, int stamp, int value, int state) {
        return ByteWriter().i32(number).i32(stamp).i16(std::int16_t(value)).u16(std::uint16_t(state)).take();
    };
    const struct {
        const char* name;
        const char* type;
        QByteArray data;
    } cases[] = {
        {"blank.cfg", "ASCII", "1,0,3,0\r\n\r\n2,1000,4,1, \r\n\r\n3,2000,5,0\r\n\r\n"},
        {"zero.cfg", "BINARY", row(0, 0, 3, 0) + row(1, 1000, 4, 1) + row(2, 2000, 5, 0)},
    };
    for (const auto& [name, type, data] : cases) {
        SCOPED_TRACE(name);
        sandbox().write(QString(name).replace(".cfg", ".dat"), data);
        // The status line lacks its normal state.
        const CBrevet record(sandbox().write(name, QString(lines).arg(type).toLatin1()));
        ASSERT_TRUE(record.isRecordOK());
        EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.values), ElementsAre(3, 4, 5));
        EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times),
                    Pointwise(DoubleNear(1e-12), {0.0, 0.001, 0.002}));
        const int trip = record.firstPosition(digital);
        EXPECT_EQ(record.GetChannelName({digital, trip}).value, "Trip");
        EXPECT_THAT(toVector(record.GetChannelData({digital, trip}).value.values), ElementsAre(0, 1, 0));
    }

    // Counting from 0 is a choice of the first row: a record that counts from 1 may not skip to 0.
    sandbox().write("skip.dat", row(1, 0, 3, 0) + row(0, 1000, 4, 1) + row(2, 2000, 5, 0));
    sandbox().prompts.messages.clear();
    EXPECT_FALSE(CBrevet(sandbox().write("skip.cfg", QString(lines).arg("BINARY").toLatin1())).isRecordOK());
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "Sample: 1 'Sample count mismatch, possible alignment error'");
}

/// A stamp of 0xFFFFFFFF is missing: the rates time its sample, and the first stamp that is there places them all.
TEST(Comtrade, AMissingStampIsNoTime)
{
    QByteArray data;
    for (const auto& [number, stamp] : {std::pair{1, -1}, {2, 5000}, {3, -1}, {4, 7000}})
        data += ByteWriter().i32(number).i32(stamp).i16(std::int16_t(number)).take();
    sandbox().write("missing.dat", data);
    const CBrevet record(sandbox().write("missing.cfg",
                                         "S,1,1999\n1,1A,0D\n1,IA,A,,A,1,0,0,-99,99,1,1,S\n60\n1\n1000,4\n"
                                         "03/04/2005,10:00:00.000000\n03/04/2005,10:00:00.001000\nBINARY\n1\n"));
    ASSERT_TRUE(record.isRecordOK());
    EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times),
                Pointwise(DoubleNear(1e-12), {0.004, 0.005, 0.006, 0.007}));
    EXPECT_EQ(record.comtradeReader()->timeAxisRemark(), QString());
}

/// Names that are not UTF-8 are read in the code page that the user chose, and Windows-1252 until then.
TEST(Comtrade, NamesAreReadInTheChosenCodePage)
{
    const struct {
        const char* codePage;
        QByteArray station;
        QByteArray channel;
        QString expectedStation;
        QString expectedChannel;
    } cases[] = {
        {"Windows-1251", "\xCF\xD1 \xD1\xE5\xE2\xE5\xF0", "\xCE\xF2\xEA\xEB",
         u"\u041F\u0421 \u0421\u0435\u0432\u0435\u0440"_s, u"\u041E\u0442\u043A\u043B"_s},
        {"GB18030", "\xB1\xE4\xB5\xE7\xD5\xBE", "\xCC\xF8\xD5\xA2", u"\u53D8\u7535\u7AD9"_s, u"\u8DF3\u95F8"_s},
    };
    for (const auto& [codePage, station, channel, expectedStation, expectedChannel] : cases) {
        SCOPED_TRACE(codePage);
        sandbox().write("named.dat", "1,0,3\r\n2,1000,4\r\n");
        const QString path = sandbox().write(
            "named.cfg", station + ",1,1999\r\n1,1A,0D\r\n1," + channel +
                             ",A,,A,1,0,0,-99,99,1,1,S\r\n60\r\n1\r\n1000,2\r\n03/04/2005,10:00:00.000000\r\n"
                             "03/04/2005,10:00:00.001000\r\nASCII\r\n1\r\n");
        chooseCodePage("Windows-1252");
        const CBrevet asToday(path);
        EXPECT_EQ(asToday.GetChannelName({analog, 0}).value, fromAnsi(channel));
        EXPECT_EQ(asToday.comtradeReader()->codePage(), "Windows-1252");

        chooseCodePage(codePage);
        const CBrevet chosen(path);
        EXPECT_EQ(chosen.comtradeReader()->configuration().station, expectedStation);
        EXPECT_EQ(chosen.GetChannelName({analog, 0}).value, expectedChannel);
        EXPECT_EQ(chosen.comtradeReader()->codePage(), codePage);
    }
    chooseCodePage("Windows-1252");
}

/// A code page that the record was not written in garbles its names and nothing else: a character that it cannot read
/// is no end of file, and UTF-8 stays UTF-8.
TEST(Comtrade, AnotherCodePageGarblesOnlyTheNames)
{
    const QByteArray lines = ",1,1999\r\n2,1A,1D\r\n1,%2,A,,A,1,0,0,-99,99,1,1,S\r\n1,%3,,,1\r\n60\r\n1\r\n1000,2\r\n"
                             "03/04/2005,10:00:00.000000\r\n03/04/2005,10:00:00.001000\r\nASCII\r\n1\r\n";
    const auto write = [&](const QString& name, const QByteArray& station, const QByteArray& channel,
                           const QByteArray& status) {
        sandbox().write(name + ".dat", "1,0,3,1\r\n2,1000,4,0\r\n");
        return sandbox().write(name + ".cfg", station + QByteArray(lines).replace("%2", channel).replace("%3", status));
    };
    // In Windows-1251: "ПС Северная", "Ток фазы А" and "Отключение".
    const QString cyrillic = write("cyrillic", "\xCF\xD1 \xD1\xE5\xE2\xE5\xF0\xED\xE0\xFF",
                                   "\xD2\xEE\xEA \xF4\xE0\xE7\xFB \xC0", "\xCE\xF2\xEA\xEB\xFE\xF7\xE5\xED\xE8\xE5");
    const QString utf8 = write("utf8", u"\u041F\u0421"_s.toUtf8(), u"\u0422\u043E\u043A"_s.toUtf8(),
                               u"\u0422\u0440\u0438\u043F"_s.toUtf8());
    for (const char* codePage : {"Shift_JIS", "GB18030", "Big5"}) {
        SCOPED_TRACE(codePage);
        chooseCodePage(codePage);
        const CBrevet garbled(cyrillic);
        ASSERT_TRUE(garbled.isRecordOK());
        EXPECT_EQ(garbled.GetNoOfChannels(analog), 1);
        EXPECT_EQ(garbled.GetNoOfChannels(digital), 1);
        EXPECT_THAT(toVector(garbled.GetChannelData({analog, 0}).value.values), ElementsAre(3, 4));
        EXPECT_THAT(toVector(garbled.GetChannelData({digital, garbled.firstPosition(digital)}).value.values),
                    ElementsAre(1, 0));
        EXPECT_EQ(garbled.comtradeReader()->configuration().channels.back().normalState, 1);

        const CBrevet kept(utf8);
        ASSERT_TRUE(kept.isRecordOK());
        EXPECT_EQ(kept.comtradeReader()->configuration().station, u"\u041F\u0421"_s);
        EXPECT_EQ(kept.GetChannelName({analog, 0}).value, u"\u0422\u043E\u043A"_s);
        EXPECT_EQ(kept.comtradeReader()->codePage(), "UTF-8");
    }
    chooseCodePage("Windows-1252");
}

/// Every code page that the user may choose decodes here, through the text library and not a table of our own.
TEST(Comtrade, EveryCodePageOnOfferDecodes)
{
    const std::pair<const char*, QString> letters[] = {
        {"\x80", u"\u20AC"_s},     {"\x8A", u"\u0160"_s},     {"\xCF\xF0", u"\u041F\u0440"_s},
        {"\xC1", u"\u0391"_s},     {"\xD0", u"\u011E"_s},     {"\xD6\xD0", u"\u4E2D"_s},
        {"\x93\xFA", u"\u65E5"_s}, {"\xA4\xA4", u"\u4E2D"_s}, {"\xF0", u"\u041F"_s},
    };
    ASSERT_EQ(codePageNames().size(), qsizetype(std::size(letters)));
    for (int i = 0; i < codePageNames().size(); ++i) {
        SCOPED_TRACE(codePageNames()[i].toStdString());
        EXPECT_EQ(decodeCodePage(letters[i].first, codePageNames()[i]), letters[i].second);
    }
    EXPECT_EQ(decodeCodePage("x", "no such code page"), std::nullopt);
}

/// From 1999 on, writers mark a missing text value 99999 as well as 999999; both are gaps, never values, and so is an
/// empty field, in its own place.
TEST(Comtrade, BothMissingValuesOfA1999TextRecordAreGaps)
{
    sandbox().write("gaps.dat", "1,0,2\n2,1000,99999\n3,2000,999999\n4,3000,-99999\n");
    const CBrevet record(sandbox().write("gaps.cfg", "S,1,1999\n1,1A,0D\n1,VA,A,,V,0.5,0,0,-99999,99999,1,1,S\n"
                                                     "50\n1\n1000,4\n25/06/2007,19:13:57.789757\n"
                                                     "25/06/2007,19:13:58.089757\nASCII\n1\n"));
    ASSERT_TRUE(record.isRecordOK());
    EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.values),
                ElementsAre(1, testing::IsNan(), testing::IsNan(), -49999.5));

    sandbox().write("gaps.dat", "1,0,1,2,0\n2,250,,8812,1\n3,500,3,,\n");
    const CBrevet placed(sandbox().write("gaps.cfg", "S,1\n3,2A,1D\n1,IA,A,,A,1,0,0,0,0\n2,IB,B,,A,0.1,0.5,0,0,0\n"
                                                     "1,Trip,0\n60\n1\n4000,3\n03/04/05,10:00:00.000000\n"
                                                     "03/04/05,10:00:00.000000\nASCII\n"));
    ASSERT_TRUE(placed.isRecordOK());
    EXPECT_THAT(toVector(placed.GetChannelData({analog, 0}).value.values), ElementsAre(1, testing::IsNan(), 3));
    EXPECT_THAT(toVector(placed.GetChannelData({analog, 1}).value.values),
                ElementsAre(DoubleNear(0.7, 1e-12), DoubleNear(881.7, 1e-9), testing::IsNan()));
    EXPECT_THAT(toVector(placed.GetChannelData({digital, 2}).value.values), ElementsAre(0, 1, testing::IsNan()));
}

/// Binary stamps are unsigned: a record timed by its stamps alone runs on past 2^31 of them.
TEST(Comtrade, BinaryStampsCountPastTwoToThe31)
{
    constexpr std::uint32_t stamps[] = {2'147'483'000u, 2'147'484'000u, 4'294'967'294u};
    QByteArray data;
    for (int i = 0; i < 3; ++i)
        data += ByteWriter().i32(i + 1).u32(stamps[i]).i16(std::int16_t(i)).take();
    data += ByteWriter().i32(4).u32(0xFFFFFFFF).i16(3).take();
    sandbox().write("long.dat", data);
    const CBrevet record(sandbox().write("long.cfg", "S,1,1999\n1,1A,0D\n1,VA,A,,V,1,0,0,-9,9,1,1,S\n50\n0\n0,3\n"
                                                     "25/06/2007,19:13:57.000000\n25/06/2007,19:13:58.000000\n"
                                                     "BINARY\n1\n"));
    ASSERT_TRUE(record.isRecordOK());
    EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times),
                Pointwise(DoubleNear(1e-9), {2147.483, 2147.484, 4294.967294}));
}

/// This suite's exports once stamped their samples from the trigger, below 0 before it. Such files, here as the
/// writer of that time wrote them, keep their times, their trigger at 0 and a summary without remark.
TEST(Comtrade, ExportsStampedFromTheTriggerKeepTheirTimes)
{
    sandbox().write("old.dat",
                    QByteArray::fromHex("0100000030f8ffff018000000200000018fcfffffbff000003000000000000000000"
                                        "010004000000e80300000500010005000000d0070000ff7f0000"));
    const QByteArray configurations[] = {
        "SN 1,U\r\n2,1A,1D\r\n1,VAN.,A,,V,0.01,0,0,-32767,32767\r\n1,Trip  main,0\r\n60\r\n1\r\n1000,5\r\n"
        "03/04/24,10:15:19.998000\r\n03/04/24,10:15:20.000000\r\nBINARY\r\n",
        "SN 1,U,1999\r\n2,1A,1D\r\n1,VAN.,A,,V,0.01,0,0,-32767,32767,2000,1,S\r\n1,Trip  main,,,0\r\n60\r\n1\r\n"
        "1000,5\r\n04/03/2024,10:15:19.998000\r\n04/03/2024,10:15:20.000000\r\nBINARY\r\n1\r\n",
        // Without a rate the stamps alone time the samples.
        "S,1,1999\r\n2,1A,1D\r\n1,VAN.,A,,V,0.01,0,0,-32767,32767,2000,1,S\r\n1,Trip  main,,,0\r\n60\r\n0\r\n"
        "0,5\r\n04/03/2024,10:15:19.998000\r\n04/03/2024,10:15:20.000000\r\nBINARY\r\n1\r\n",
    };
    for (const QByteArray& configuration : configurations) {
        SCOPED_TRACE(configuration.toStdString());
        const CBrevet record(sandbox().write("old.cfg", configuration));
        ASSERT_TRUE(record.isRecordOK());
        EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.times),
                    Pointwise(DoubleNear(1e-12), {-0.002, -0.001, 0.0, 0.001, 0.002}));
        EXPECT_NEAR(*record.GetTriggerInstant(), 0, 1e-12);
        EXPECT_EQ(record.comtradeReader()->timeAxisRemark(), QString());
    }
}

/// The line frequency is the number written, with its fraction: a railway's 16.7 Hz is no 16 Hz.
TEST(Comtrade, TheLineFrequencyKeepsItsFraction)
{
    for (const auto& [written, hertz, whole] : {std::tuple{"16.7", 16.7, 17}, {"59.94", 59.94, 60}, {"50", 50.0, 50}}) {
        SCOPED_TRACE(written);
        const CBrevet record(write1991("60\n", QString(written) + "\n"));
        EXPECT_EQ(record.lineFrequency(), hertz);
        EXPECT_EQ(record.getSystemFrequency(), whole);
    }
}

/// A unit is matched without regard to letter case where case tells no two units apart, and one that the table
/// lacks is shown as written.
TEST(Comtrade, UnitsAreShownAsTheRecordWritesThem)
{
    sandbox().write("units.dat", "1,0,2,3,4,5\n");
    const CBrevet record(sandbox().write("units.cfg", "S,1\n4,4A,0D\n1,VA,A,,KV,1,0,0,0,0\n2,PA,A,,deg,1,0,0,0,0\n"
                                                      "3,PB,B,,\xC2\xB0,1,0,0,0,0\n4,X,,,mv,1,0,0,0,0\n"
                                                      "50\n1\n1000,1\n03/04/05,10:00:00\n03/04/05,10:00:00\nASCII\n"));
    ASSERT_TRUE(record.isRecordOK());
    const auto units = [&](auto unitOf) {
        std::vector<QString> all;
        for (int i = 0; i < 4; ++i)
            all.push_back(unitOf(ChannelRef{analog, i}));
        return all;
    };
    EXPECT_THAT(units([&](ChannelRef c) { return record.GetChannelUnit(c); }), ElementsAre("V", "", "", ""));
    EXPECT_THAT(units([&](ChannelRef c) { return record.shownUnit(c); }), ElementsAre("V", "deg", u"\u00B0", "mv"));
    EXPECT_THAT(units([&](ChannelRef c) { return record.GetAltChannelUnit(c); }),
                ElementsAre("V", "deg", u"\u00B0", "mv"));
    EXPECT_THAT(toVector(record.GetChannelData({analog, 0}).value.values), ElementsAre(2000));
}

TEST(Comtrade, AMissingDataFileIsNamed)
{
    const QString configuration = write1991();
    QFile::remove(sandbox().path("r.dat"));
    sandbox().prompts.messages.clear();
    const CBrevet record(configuration);
    EXPECT_FALSE(record.isRecordOK());
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    EXPECT_EQ(sandbox().prompts.messages[0].text, "The data file 'r.dat' is missing");
}

TEST(RecordDump, PrintsTheChannelsOrTheError)
{
    const auto dump = test::runProgram("record_dump", {write1991({}, {}, "1,0,5\n2,1000,999999\n")});
    EXPECT_EQ(QJsonDocument::fromJson(dump.output.toUtf8()),
              QJsonDocument::fromJson(R"({"channels": [{"type": 4, "name": "IA", "unit": "A", "scale": 1, "count": 2,
                                                        "times": [0, 0.001], "values": [5, null]}],
                                          "start": "2005-03-04T09:59:59.750000",
                                          "trigger": "2005-03-04T10:00:00.250000"})"));

    // The unit is the one that the viewer shows, also where its table lacks it.
    const auto degrees = test::runProgram("record_dump", {"--summary", write1991(",A,1,0,0", ",deg,1,0,0")});
    EXPECT_THAT(degrees.output.toStdString(), HasSubstr(R"("unit":"deg")"));

    const auto failed = test::runProgram("record_dump", {sandbox().write("bad.vrr", "no record")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(failed.errors.isEmpty());
}

} // namespace
} // namespace zek::brevet
