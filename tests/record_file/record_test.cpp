#include "record_file/generic_record.h"
#include "support/records/line_fault.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace zek::orsel {
namespace {

using namespace test;
using Samples = std::vector<std::int16_t>;

QString saved(const RecordBuilder& builder)
{
    return builder.save(sandbox().path("record.vrr"));
}

sRcdAnlgChanInfo summation(const Samples& samples)
{
    sRcdAnlgChanInfo header;
    header.name = "A summation with a very long name indeed";
    header.type = ChannelType::FaultSummation;
    header.sampleRate = 5760;
    header.compression = Compression::RequestFirstDifference;
    header.scale = 2;
    header.sampleCount = static_cast<std::uint32_t>(samples.size());
    return header;
}

const Samples Ramp{100, 101, 103, 102, 100, 97, 96, 96};

TEST(Record, EveryProductAndVersionReadsBackExactly)
{
    for (const Product product : {Product::Voran, Product::Kdrv, Product::Sdrv, Product::Gdrv, Product::Hdrv}) {
        RecordBuilder builder = faultRecord({product});
        builder.analogs[3].header.compression = Compression::RequestFirstDifference;
        for (int version = 3; version <= 11; ++version) {
            builder.header.version = static_cast<std::uint16_t>(version);
            cGenericRecord record("test", saved(builder));
            EXPECT_EQ(record.GetId(), builder.ident);
            EXPECT_TRUE(record.IsOfType("fault"));
            EXPECT_EQ(record.GetNumAnlgChans(), 9);
            EXPECT_EQ(record.GetNumDigChans(), 8);
            for (const int number : {0, 3}) {
                std::vector<double> expected;
                for (const std::int16_t sample : builder.analogs[number].samples)
                    expected.push_back(sample * builder.analogs[number].header.scale);
                EXPECT_EQ(record.GetChan(number, ChannelType::FaultAnalog).value().values, expected);
            }
        }
    }
}

TEST(Record, ABadCheckWordRefusesEverythingAndNoneRefusesOnlyAppending)
{
    QByteArray bytes = contentsOf(saved(faultRecord()));
    bytes[420] = static_cast<char>(bytes[420] ^ 1);
    cGenericRecord damaged("test", sandbox().write("damaged.vrr", bytes));
    EXPECT_FALSE(damaged.IsRecordOpen());
    EXPECT_FALSE(damaged.IsValidCRC());
    EXPECT_FALSE(damaged.GetId());
    EXPECT_EQ(damaged.Error(), "Bad CRC in AIFF file");

    cGenericRecord unchecked("test", sandbox().write("unchecked.vrr", bytes.replace(0, 4, QByteArray(4, '\0'))));
    EXPECT_FALSE(unchecked.Append(sRcdInfo{1}));
    EXPECT_EQ(unchecked.errorCode(), RecordError::BadCheckWord);
    EXPECT_TRUE(unchecked.IsValidCRC());
    EXPECT_TRUE(unchecked.GetChan(0, ChannelType::FaultAnalog));
}

TEST(Record, SaysWhyARequestFails)
{
    cGenericRecord record("test", saved(faultRecord({.version = 9})));
    EXPECT_FALSE(record.GetChan(9, ChannelType::FaultAnalog));
    EXPECT_EQ(record.Error(), "Channel not found");
    for (const int type : {0, 5, 21, 38, 40, 45}) {
        EXPECT_FALSE(record.GetChan(0, static_cast<ChannelType>(type)));
        EXPECT_EQ(record.Error(), "There's no such channel of the specified type of record version 9");
    }
    EXPECT_FALSE(record.ReopenRecord(AiffMode::Write));
    EXPECT_EQ(record.Error(), "Invalid file mode in ReopenRecord.");
    EXPECT_FALSE(record.GetSettings(sandbox().path("none.ini")));
    EXPECT_FALSE(QFile::exists(sandbox().path("none.ini")));
}

TEST(Record, KnowsTheQuirksOfRelaysAndOldVersions)
{
    const Samples markers{-21846, -32768};
    for (const Product product : {Product::Voran, Product::Hdrv}) {
        RecordBuilder builder(product, RecordType::FaultAndSwing);
        builder.addAnalog(ChannelType::FaultAnalog, "I", markers);
        builder.addAnalog(ChannelType::SwingFrequency, "f", markers).header.number = 14;
        cGenericRecord record("test", saved(builder));
        const bool isRelay = product == Product::Hdrv;
        const int frequency = isRelay ? 0 : 14;
        EXPECT_EQ(record.GetChan(0, ChannelType::FaultAnalog).value().values,
                  (std::vector<double>{isRelay ? 0.0 : -21846, -32768}));
        EXPECT_EQ(record.GetChanHdrs(ChannelType::SwingFrequency).value().at(0).number, frequency);
        EXPECT_EQ(record.GetChan(frequency, ChannelType::SwingFrequency).value().values,
                  (std::vector<double>{-21846, 0}));
    }

    RecordBuilder old(Product::Kdrv, RecordType::Swing, 2);
    old.addAnalog(ChannelType::Analog, "V", Ramp, {60});
    old.addDigital("Trip", {0, 1}).header.number = 1;
    cGenericRecord record("test", saved(old));
    EXPECT_EQ(record.GetRecordType(), RecordType::Swing);
    EXPECT_TRUE(record.GetChan(0, ChannelType::Digital));

    cGenericRecord bus("test", faultRecord({Product::HdrvMx2}).save(sandbox().path("bus.vrr")));
    EXPECT_EQ(bus.GetProductType(), Product::HdrvMx2);
    EXPECT_EQ(bus.GetPhase(), "A");
    EXPECT_TRUE(bus.ProcessRecord());
    EXPECT_FALSE(bus.WasRcdProcessed());
}

TEST(Record, AppendsInTheLayoutOfItsVersionBetweenReads)
{
    for (const int version : {5, 9, 11}) {
        const QString path = saved(faultRecord({.version = version}));
        cGenericRecord record("test", path);
        for (std::uint16_t number = 0; number < 2; ++number) {
            sRcdAnlgChanInfo header = summation(Ramp);
            header.number = number;
            ASSERT_TRUE(record.Append(header, Ramp));
            EXPECT_EQ(header.compression, Compression::FirstDifference);
            EXPECT_EQ(header.maximum, 206);
            EXPECT_EQ(record.GetChan(number, ChannelType::FaultSummation).value().values.back(), 192);
        }
        EXPECT_TRUE(record.Append(sRcdInfo{1}));
        EXPECT_FALSE(record.Append(sRcdInfo{1}));
        EXPECT_EQ(record.errorCode(), RecordError::ChunkExists);

        cGenericRecord other("test", path);
        EXPECT_TRUE(other.WasRcdProcessed());
        EXPECT_EQ(other.GetChanHdrs(ChannelType::FaultSummation, 1).value().name.size(), version < 7 ? 20 : 33);
    }
    cGenericRecord tooOld("test", saved(faultRecord({.version = 4})));
    EXPECT_FALSE(tooOld.Append(sRcdInfo{1}));
    EXPECT_EQ(tooOld.errorCode(), RecordError::TooOldToAppend);
}

TEST(Record, DoesNotSealWhatSomebodyElseDamaged)
{
    const QString path = saved(faultRecord());
    cGenericRecord record("test", path);
    const QByteArray damaged = contentsOf(path).replace("Alder", "Older");
    ASSERT_TRUE(replaceFile(path, damaged));
    EXPECT_FALSE(record.Append(sRcdInfo{1}));
    EXPECT_EQ(contentsOf(path), damaged);
}

TEST(Record, IsWrittenUnderItsWorkPathAndMovedWhenComplete)
{
    const RecordBuilder model(Product::Voran, RecordType::Fault);
    const QString work = sandbox().path("work");
    for (const int version : {5, 11}) {
        const QString final = sandbox().path(QString::number(version));
        {
            cGenericRecord writer("test", RecordType::Fault, version, final, work);
            EXPECT_FALSE(writer.ModifyRcdPriority(2));
            ASSERT_TRUE(writer.SetTime(model.time) && writer.SetId(model.ident, sRcdIdentifier{7, 8}));
            sRcdAnlgChanInfo header = summation(Ramp);
            EXPECT_TRUE(writer.AddChan(header, Ramp));
            EXPECT_EQ(writer.ModifyRcdPriority(2), version >= 6);
            EXPECT_TRUE(writer.AddSettingsChunk({"[A]\r\n", "b"}));
        }
        EXPECT_FALSE(QFile::exists(work));
        cGenericRecord record("test", final);
        EXPECT_EQ(record.GetId(), model.ident);
        EXPECT_EQ(record.GetRcdHeader().value().priority, version >= 6 ? 2 : 0);
        EXPECT_EQ(record.GetNumChans(ChannelType::FaultSummation), 1);
        EXPECT_TRUE(record.GetSettings(sandbox().path("settings")));
        EXPECT_EQ(contentsOf(sandbox().path("settings")), QByteArray("[A]\r\n\0b\0\0", 9));
        EXPECT_FALSE(record.GetSettings(sandbox().path("no/folder")));
        EXPECT_EQ(record.errorCode(), RecordError::SettingsFile);
    }

    EXPECT_TRUE(cGenericRecord("test", RecordType::Fault, 11, sandbox().path("unfinished"), work).OpenForWrite());
    EXPECT_FALSE(QFile::exists(sandbox().path("unfinished")));
}

TEST(RecordTimes, BorrowFromTheSeconds)
{
    RecordBuilder builder(Product::Voran, RecordType::Fault);
    builder.time = {1000, 5000};
    builder.addAnalog(ChannelType::FaultAnalog, "I", Samples(128), {5760, 64});
    cGenericRecord record("test", saved(builder));
    EXPECT_EQ(record.GetStartTime(), (sRcdTime{999, 993'889}));
    EXPECT_EQ(record.GetStopTime({999, 993'889}, ChannelType::FaultAnalog), (sRcdTime{1000, 16'111}));
    EXPECT_FALSE(record.GetStartTime(ChannelType::SwingAnalog));
}

TEST(RecordTimes, FollowTheKindOfRecord)
{
    const struct {
        RecordBuilder builder;
        double start; ///< Seconds from the record's time.
        double stop;
    } cases[] = {
        {faultRecord({.version = 3}), -0.2, 0.5},
        {swingRecord(), -10, 20},
        {swingRecord({Product::Kdrv}), -10, 20},
        {faultAndSwingRecord(), -10, 20},
        {continuousRecord(), 0, 0},
        {trendLogRecord({Product::Sdrv}), -86'400, -300},
        {trendLogRecord({.version = 3}), -86'400, -300},
        {eventLogRecord(), 0, LineFault().clearingTime() + 0.1 - LineFault::PickupTime},
    };
    for (const auto& [builder, start, stop] : cases) {
        const auto relative = [origin = builder.time](const sRcdTime& time) {
            return double(time.seconds) - origin.seconds + (double(time.microseconds) - origin.microseconds) / 1e6;
        };
        cGenericRecord record("test", saved(builder));
        const sRcdTime first = record.GetStartTime().value();
        EXPECT_NEAR(relative(first), start, 1e-6);
        EXPECT_NEAR(relative(record.GetStopTime(first).value()), stop, 1e-6);
    }
    EXPECT_EQ(cGenericRecord("test", saved(continuousRecord())).GetStartTime(ChannelType::SwingAnalog).value().seconds,
              SampleRecordSecond);
}

TEST(RecordTimes, DoNotNeedChannelZero)
{
    for (RecordBuilder builder : {faultAndSwingRecord(), swingRecord({Product::Kdrv}), trendLogRecord()}) {
        const sRcdTime start = cGenericRecord("test", saved(builder)).GetStartTime().value();
        for (auto& channel : builder.analogs)
            channel.header.number += 2;
        EXPECT_EQ(cGenericRecord("test", saved(builder)).GetStartTime(), start);
    }
}

TEST(MakeRecords, TakesNoOptionForAFolder)
{
    const struct {
        const char* argument;
        int exitCode;
    } cases[] = {{"--help", 0}, {"-h", 0}, {"-o", 2}, {"--out=x", 2}};
    for (const auto& [argument, exitCode] : cases) {
        const auto run = runProgram("make_records", {argument});
        EXPECT_EQ(run.exitCode, exitCode) << argument;
        EXPECT_TRUE((run.output + run.errors).startsWith("usage: make_records DIR")) << argument;
        EXPECT_FALSE(QDir::current().exists(argument)) << argument;
    }
}

TEST(MakeRecords, WritesRecordsThatOpenAndAFaultWhereItsEventSaysItIs)
{
    const QDir folder(sandbox().path("samples"));
    ASSERT_EQ(runProgram("make_records", {folder.path()}).exitCode, 0);
    for (const QString& name : folder.entryList(QDir::Files))
        EXPECT_TRUE(cGenericRecord("test", folder.filePath(name)).IsRecordOpen()) << qPrintable(name);

    cGenericRecord record("test", folder.filePath("fault.vrr"));
    const auto phasor = [&](int number) {
        const std::vector<double> values = record.GetChan(number, ChannelType::FaultAnalog).value().values;
        std::complex<double> sum;
        for (std::size_t i = 1380; i < 1380 + 96; ++i)
            sum += values.at(i) * std::polar(1.0, -2 * std::numbers::pi * i / 96);
        return sum;
    };
    const auto line = std::polar(14.4, 1.396);
    const auto compensation = (std::polar(36.0, 1.222) - line) / (3.0 * line);
    const auto loop = phasor(0) / (phasor(3) + compensation * (phasor(3) + phasor(4) + phasor(5)));
    EXPECT_NEAR(loop.imag() / line.imag() * LineFault::LineKilometres, 60, 3);
    EXPECT_TRUE(record.GetEventListText().value().at(1).endsWith("Line 12:Zone 1 AG fault at 60.0 km"));
}

} // namespace
} // namespace zek::orsel
