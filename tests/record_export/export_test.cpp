#include "platform/core/automation/automation.h"
#include "platform/core/bytes.h"
#include "platform/core/text.h"
#include "record_export/formats/comtrade_encoder.h"
#include "record_export/formats/comtrade_writer.h"
#include "record_export/formats/csv_writer.h"
#include "record_export/formats/pti_writer.h"
#include "record_export/output_file.h"
#include "record_file/trend/voran_combined_trend.h"
#include "record_info/brevet.h"
#include "record_info/comtrade/comtrade_reader.h"
#include "support/modal_visitor.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

namespace zek::portico {
namespace {

using orsel::ChannelType;
using orsel::Product;
using orsel::RecordType;
using test::control;
using test::RecordBuilder;
using test::sandbox;
using Samples = std::vector<std::int16_t>;

constexpr auto analog = ChannelType::FaultAnalog;

QStringList linesOf(const QString& name)
{
    return QString::fromLatin1(test::contentsOf(sandbox().path(name))).split("\r\n");
}

QStringList files(const QString& folder = {})
{
    return QDir(sandbox().path(folder)).entryList(QDir::Files);
}

QStringList itemsOf(QDialog& dialog, const char* list)
{
    QStringList texts;
    for (const auto* item : control<QListWidget>(dialog, list).findItems({}, Qt::MatchContains))
        texts.append(item->text());
    return texts;
}

void chooseAll(QDialog& dialog)
{
    control<QPushButton>(dialog, "addAll").click();
}

template <typename Writer>
bool exportWith(const RecordBuilder& record, const std::function<void(QDialog&)>& choose = chooseAll)
{
    const test::ModalVisitor user([&](QDialog& dialog) {
        choose(dialog);
        dialog.accept();
    });
    return Writer(record.save(sandbox().path("r.vrr"))).create();
}

RecordBuilder recordOf(int analogCount, int digitalCount, int sampleCount)
{
    RecordBuilder record(Product::Voran, RecordType::Fault);
    for (int i = 0; i < analogCount; ++i)
        record.addAnalog(analog, format("A%d", i), Samples(sampleCount, 3), {.rate = 5760}).header.scale = 0.5;
    for (int i = 0; i < digitalCount; ++i)
        record.addDigital(format("D%d", i), Samples(sampleCount, i == 16));
    return record;
}

TEST(ComtradeExport, GivesBackTheRecordsOwnSamplesInEveryVersionAndFormat)
{
    RecordBuilder record(Product::Voran, RecordType::Fault);
    record.ident.serialNumber = "SN,1";
    record.ident.unitId = "U";
    record.time.microseconds = 0;
    const Samples samples = {-32767, -5, 0, 5, 32767};
    auto& header = record.addAnalog(analog, "VAN", samples, {.rate = 1000, .pretriggerCount = 2}).header;
    header.unit = header.alternateUnit = orsel::Unit::Kilovolts;
    header.phase = orsel::Phase::A;
    header.scale = 0.01;
    header.primaryScale = 2;
    record.addDigital("Trip, main", {0, 0, 1, 1, 0}, {.rate = 1000, .pretriggerCount = 2});

    const QStringList configurations[] = {
        {"SN 1,U", "2,1A,1D", "1,VAN,A,,V,0.01,0,0,-32767,32767", "1,Trip  main,0", "60", "1", "1000,5",
         "03/04/24,10:15:19.998000", "03/04/24,10:15:20.000000", "BINARY", ""},
        {"SN 1,U,1999", "2,1A,1D", "1,VAN,A,,V,0.01,0,0,-32767,32767,2000,1,S", "1,Trip  main,,,0", "60", "1", "1000,5",
         "04/03/2024,10:15:19.998000", "04/03/2024,10:15:20.000000", "ASCII", "1", ""},
    };
    sandbox().prompts.answers = {prompts::Answer::Ok};
    for (const int version : {0, 1}) {
        ASSERT_TRUE(exportWith<CComtrade>(record, [&](QDialog& dialog) {
            control<QComboBox>(dialog, "version").setCurrentIndex(version);
            control<QComboBox>(dialog, "format").setCurrentIndex(1 - version);
            chooseAll(dialog);
        }));
        EXPECT_EQ(linesOf("r.cfg"), configurations[version]);

        const brevet::CBrevet reopened(sandbox().path("r.cfg"));
        for (int i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(reopened.GetChannelData({analog, 0}).value.values.at(i), samples[i] * 0.01);
        EXPECT_EQ(reopened.GetChannelData({ChannelType::Digital, 1}).value.values.at(2), 1);
        // The stamps count from the first sample, as readers that time a record by them take them; the trigger
        // stays two samples in.
        EXPECT_NEAR(*reopened.GetTriggerInstant(), 0.002, 1e-9);
        EXPECT_THAT(reopened.GetChannelData({analog, 0}).value.times.toVector(),
                    testing::ElementsAre(0, 0.001, 0.002, 0.003, 0.004));
        EXPECT_EQ(reopened.comtradeReader()->timeAxisRemark(), QString());
    }
    EXPECT_EQ(linesOf("r.dat")[1], "2,1000,-5,0");
    EXPECT_EQ(linesOf("r.dat")[0], "1,0,-32767,0");
    EXPECT_EQ(sandbox().prompts.texts(), QStringList{"COMTRADE 'r' exists, overwrite?"});

    // Stamps that count from the trigger stay a choice.
    sandbox().prompts.answers = {prompts::Answer::Ok};
    ASSERT_TRUE(exportWith<CComtrade>(record, [&](QDialog& dialog) {
        control<QComboBox>(dialog, "format").setCurrentText("ASCII");
        EXPECT_TRUE(control<QCheckBox>(dialog, "offsetToZero").isChecked());
        control<QCheckBox>(dialog, "offsetToZero").click();
        chooseAll(dialog);
    }));
    EXPECT_EQ(linesOf("r.dat")[0], "1,-2000,-32767,0");
    const brevet::CBrevet relative(sandbox().path("r.cfg"));
    EXPECT_NEAR(*relative.GetTriggerInstant(), 0, 1e-9);
}

/// Stamps in whole microseconds fall behind a rate of 5,760 a second by up to one; the record opens on its own times.
TEST(ComtradeExport, ARecordAtARateOfNoWholeMicrosecondsOpensAgainOnItsTimes)
{
    constexpr int count = 2000;
    constexpr int pretrigger = 300;
    RecordBuilder record(Product::Voran, RecordType::Fault);
    Samples samples;
    for (int i = 0; i < count; ++i)
        samples.push_back(std::int16_t(i % 97 - 48));
    record.addAnalog(analog, "IA", samples, {.rate = 5760, .pretriggerCount = pretrigger});
    for (const char* format : {"ASCII", "BINARY"}) {
        SCOPED_TRACE(format);
        sandbox().prompts.answers = {prompts::Answer::Ok};
        ASSERT_TRUE(exportWith<CComtrade>(record, [&](QDialog& dialog) {
            control<QComboBox>(dialog, "format").setCurrentText(format);
            chooseAll(dialog);
        }));
        const brevet::CBrevet reopened(sandbox().path("r.cfg"));
        ASSERT_TRUE(reopened.isRecordOK());
        EXPECT_EQ(reopened.comtradeReader()->timeAxisRemark(), QString());
        const auto data = reopened.GetChannelData({analog, 0}).value;
        ASSERT_EQ(data.times.size(), count);
        for (int i = 0; i < count; i += 37) {
            EXPECT_NEAR(data.times.at(i), i / 5760.0, 1e-6) << i;
            EXPECT_DOUBLE_EQ(data.values.at(i), samples[i]) << i;
        }
    }
}

TEST(ComtradeExport, RoundsSamplesToTheNearestCountAndKeepsBinaryOnesInRange)
{
    ExportData data;
    data.times = {0, 0.001, 0.002, 0.003, 0.004};
    data.sampleRate = 1000;
    AnalogTrace& trace = data.analog.emplace_back();
    trace.header.scale = 0.5;
    trace.header.offset = 1;
    trace.samples = {-1.5, 2.25, -0.25, 20001, -19999};
    ExportSettings settings;
    settings.version = Comtrade1999;
    const ComtradeEncoder encoder(data, settings);
    {
        OutputFile text(sandbox().path("r.dat"));
        OutputFile binary(sandbox().path("r.bin"));
        for (std::size_t i = 0; i < data.times.size(); ++i) {
            encoder.writeASCII(text, i);
            encoder.writeBinary(binary, i);
        }
        text.commit();
        binary.commit();
    }

    QStringList counts;
    for (const QString& line : linesOf("r.dat").first(5))
        counts.append(line.section(',', 2));
    EXPECT_EQ(counts, (QStringList{"-5", "3", "-3", "40000", "-40000"}));
    const QByteArray bytes = test::contentsOf(sandbox().path("r.bin"));
    std::vector<std::int16_t> binaryCounts;
    for (qsizetype row = 0; row < 5; ++row) {
        const QByteArray count = bytes.mid(row * 10 + 8, 2);
        binaryCounts.push_back(ByteReader(count).i16());
    }
    EXPECT_THAT(binaryCounts, testing::ElementsAre(-5, 3, -3, 32767, -32767));
}

/// Readers time samples by the rate when there is one; samples that it does not time, or does not time to the last
/// digit, must not be drawn on its axis.
TEST(ComtradeExport, TheRateIsWrittenOnlyWhereItTimesTheSamples)
{
    const struct {
        std::vector<double> times;
        int rate;
        bool timesAreDays;
        QStringList lines;
        std::vector<double> reopened;
    } cases[] = {
        {{0, 0.001, 0.002, 0.003}, 1000, false, {"1", "1000,4"}, {0, 0.001, 0.002, 0.003}},
        {{0, 0.001, 0.002, 0.010}, 1000, false, {"0", "0,4"}, {0, 0.001, 0.002, 0.010}},
        {{0, 1 / 1440.0, 2 / 1440.0}, 60, true, {"1", "0.016666666666666666,3"}, {0, 60, 120}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.lines.join(' ').toStdString());
        ExportData data{.times = each.times, .timesAreDays = each.timesAreDays, .sampleRate = each.rate};
        data.analog.emplace_back().samples.assign(each.times.size(), 1);
        data.analog.back().header.scale = 1;
        const ExportSettings settings; // the encoder keeps a reference
        const ComtradeEncoder encoder(data, settings);
        {
            OutputFile configuration(sandbox().path("u.cfg"));
            encoder.writeCFG(configuration, {.systemFrequency = 50, .firstSample = {}, .trigger = {}});
            configuration.commit();
            OutputFile samples(sandbox().path("u.dat"));
            for (std::size_t i = 0; i < data.times.size(); ++i)
                encoder.writeASCII(samples, i);
            samples.commit();
        }
        EXPECT_EQ(linesOf("u.cfg").mid(4, 2), each.lines);
        const brevet::CBrevet reopened(sandbox().path("u.cfg"));
        ASSERT_TRUE(reopened.isRecordOK());
        EXPECT_THAT(reopened.GetChannelData({analog, 0}).value.times.toVector(),
                    testing::Pointwise(testing::DoubleNear(1e-9), each.reopened));
    }
}

TEST(ComtradeExport, ALongRecordNeedsTheTimeMultiplier)
{
    RecordBuilder record(Product::Voran, RecordType::Swing);
    record.addAnalog(ChannelType::SwingAnalog, "V", Samples(3000), {.rate = 1});
    EXPECT_FALSE(exportWith<CComtrade>(record));
    EXPECT_EQ(files(), QStringList{"r.vrr"});

    ASSERT_TRUE(exportWith<CComtrade>(record, [](QDialog& dialog) {
        control<QComboBox>(dialog, "version").setCurrentText("1999");
        chooseAll(dialog);
    }));
    EXPECT_DOUBLE_EQ(brevet::CBrevet(sandbox().path("r.cfg")).GetChannelMinMaxX({analog, 0}).value.high, 2999);
}

TEST(ComtradeExport, ALinkedTrendIsDatedByItsFirstSample)
{
    const auto day = test::trendFile("IA", orsel::TrendOption::Average, test::SampleRecordSecond);
    orsel::cVoranCombinedTrend link("test", 11, sandbox().path("r.vrr"), sandbox().path("work"));
    link.SetId(day.ident, orsel::sTrendCombinedRcdId{OleDate(2024, 3, 1).days(), OleDate(2024, 3, 9).days()});
    link.SetTime(day.time);
    ASSERT_TRUE(link.Append({day.save(sandbox().path("a.vrt"))}) && link.finish());

    const test::ModalVisitor user([](QDialog& dialog) {
        control<QComboBox>(dialog, "version").setCurrentText("1999");
        chooseAll(dialog);
        dialog.accept();
    });
    ASSERT_TRUE(CComtrade(sandbox().path("r.vrr")).create());
    const brevet::CBrevet reopened(sandbox().path("r.cfg"));
    EXPECT_EQ(reopened.GetCOMTRADEFirstDataPointTime(), "04/03/2024,10:15:20.000000");
    EXPECT_DOUBLE_EQ(reopened.GetChannelData({analog, 0}).value.times.at(1), 60);
}

TEST(ComtradeExport, ListsGroupsAndChannelsSilently)
{
    RecordBuilder record = recordOf(2, 1, 10);
    record.addAnalog(ChannelType::SwingAnalog, "V", {0}, {.rate = 1440});
    CComtrade writer(record.save(sandbox().path("r.vrr")));
    EXPECT_EQ(writer.BuildGroupList().texts, QStringList({"High Speed (5760/sec)", "Low Speed (1440/sec)"}));
    EXPECT_EQ(writer.BuildChannelList().texts, QStringList({"A0.", "A1.", "D0"}));
}

TEST(ComtradeExport, SplitsSilentlyAndClearsEarlierData)
{
    const SilentExport options{.outStem = sandbox().path("out/v1.2"), .ascii = false, .splitData = true};
    sandbox().write("out/v1.2_S96.dat", "old");
    sandbox().write("out/v1.2_S96.d03", "old");
    ASSERT_EQ(CComtrade(recordOf(3, 17, 100'000).save(sandbox().path("a.vrr"))).create(options), ExportCode::Done);
    EXPECT_EQ(files("out").join(' '), "v1.2_S96.cfg v1.2_S96.d00 v1.2_S96.d01 v1.2_S96.d02 v1.2_S96.hdr");
    const QByteArray first = test::contentsOf(sandbox().path("out/v1.2_S96.d00"));
    EXPECT_EQ(first.size(), 716'814);
    EXPECT_EQ(first.first(18).toHex(), "010000000000000003000300030000000100");

    // The limit is reached by the very last sample.
    ASSERT_EQ(CComtrade(recordOf(3, 17, 39'823).save(sandbox().path("b.vrr"))).create(options), ExportCode::Done);
    EXPECT_EQ(files("out").join(' '), "v1.2_S96.cfg v1.2_S96.dat v1.2_S96.hdr");
    EXPECT_TRUE(sandbox().prompts.messages.empty() && sandbox().prompts.progressTexts.isEmpty());
}

TEST(ComtradeExport, SilentFailuresHaveTheirCodesAndLeaveNoFile)
{
    const SilentExport options{.outStem = sandbox().path("out/r")};
    const auto codeOf = [&](const RecordBuilder& record) {
        return CComtrade(record.save(sandbox().path("r.vrr"))).create(options);
    };
    EXPECT_EQ(codeOf(test::eventLogRecord()), ExportCode::NotExportable);
    EXPECT_EQ(codeOf(test::swingRecord()), ExportCode::NoTimeAxis);
    auto withoutFrequency = recordOf(1, 0, 10);
    withoutFrequency.ident.systemFrequency = 0;
    EXPECT_EQ(codeOf(withoutFrequency), ExportCode::OtherFailure);
    const QString good = recordOf(1, 0, 1000).save(sandbox().path("good.vrr"));
    EXPECT_EQ(CComtrade(sandbox().write("bad.vrr", test::contentsOf(good) + "x")).create(options),
              ExportCode::BadCheckWord);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit fullDisk{2000, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const ExportCode code = CComtrade(good).create(options);
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(code, ExportCode::DataFailed);
    EXPECT_EQ(files("out"), QStringList());
}

TEST(ExportDialog, OffersGroupsAndGivesEachNameItsOwnChannel)
{
    RecordBuilder record(Product::Voran, RecordType::FaultAndSwing);
    record.addAnalog(analog, "IA", {1, 1}, {.rate = 5760, .pretriggerCount = 576});
    record.addAnalog(analog, "IA", {7, 8}, {.rate = 5760, .pretriggerCount = 576});
    record.addAnalog(ChannelType::SwingAnalog, "V1", {0}, {.rate = 1440});
    record.addAnalog(ChannelType::SwingAnalog, "V1", {0}, {.rate = 1440});
    sandbox().prompts.paths = {sandbox().path("v1.2/report")};

    ASSERT_TRUE(exportWith<CCSVWriter>(record, [](QDialog& dialog) {
        auto& group = control<QComboBox>(dialog, "group");
        EXPECT_EQ(group.itemText(0) + group.itemText(1), "High Speed (5760/sec)Low Speed (1440/sec)");
        group.setCurrentIndex(1);
        EXPECT_EQ(itemsOf(dialog, "available"), QStringList({"V1.Magnitude", "V1.Phase"}));
        group.setCurrentIndex(0);

        auto& available = control<QListWidget>(dialog, "available");
        available.findItems("IA 1", Qt::MatchExactly).first()->setSelected(true);
        control<QPushButton>(dialog, "add").click();
        control<QPushButton>(dialog, "add").click();
        EXPECT_EQ(itemsOf(dialog, "exported"), QStringList{"IA 1"});
        EXPECT_FALSE(control<QLineEdit>(dialog, "stationName").isEnabled());
        control<QCheckBox>(dialog, "offsetToZero").click();
        control<QPushButton>(dialog, "browse").click();
    }));
    EXPECT_EQ(linesOf("v1.2/report.csv"),
              QStringList({"Index,Time,\"IA 1\"", "1,0.000000,7.000000", "2,0.000174,8.000000", ""}));
}

TEST(CsvExport, AsksBeforeALargeFile)
{
    EXPECT_FALSE(exportWith<CCSVWriter>(recordOf(40, 0, 10'000)));
    EXPECT_EQ(sandbox().prompts.texts(),
              QStringList{"The output file(s) will be large (up to 5468K)\nDo you wish to proceed?"});
    EXPECT_EQ(files(), QStringList{"r.vrr"});
}

TEST(CsvExport, ListsATransformersThroughFaultsNewestFirst)
{
    RecordBuilder record(Product::Sdrv, RecordType::EventLog);
    record.time.microseconds = 0;
    record.addEvent(0, "50 1 2 3 :PEAK");
    record.addEvent(0, "50 4 5 6 :I2T");
    record.addEvent(1, "2 7 8 9 :ACC");
    record.addEvent(2, "60 10 20 30 :PEAK");
    record.addEvent(2, "60 40 50 60 :I2T");
    ASSERT_TRUE(exportWith<CCSVWriter>(record));
    EXPECT_EQ(linesOf("r.csv").first(), "Through Fault Events");
    EXPECT_EQ(linesOf("r.csv").mid(5), QStringList({"Accumulated Count and I*I*t,2,    N/A,    N/A,    N/A,7,8,9,",
                                                    "2024-03-04_10:15:22 .000,60,10,20,30,40,50,60,",
                                                    "2024-03-04_10:15:20 .000,50,1,2,3,4,5,6,", ""}));
}

TEST(PtiExport, LaysOutNamesAndValues)
{
    ASSERT_TRUE(exportWith<CPTIWriter>(recordOf(2, 1, 2)));
    const QStringList lines = linesOf("r.asc");
    EXPECT_EQ(lines[0], "3.000 2.0");
    EXPECT_EQ(lines[1], format("%-32s%-32s%-32s", "A0", "A1", "D0"));
    EXPECT_EQ(lines.mid(6),
              QStringList({"3.000 0.000174", "     1.500000     1.500000     0.000000", "0.000 -9999.0", ""}));
}

TEST(ExportServer, RunsTheChosenWriterAndExplainsWhatItCannotRead)
{
    const auto server = automation::create("ZEKOutbinder.IExport");
    const test::ModalVisitor user([](QDialog& dialog) {
        chooseAll(dialog);
        dialog.accept();
    });
    sandbox().prompts.choices = {0};
    EXPECT_EQ(server->invoke(1, {test::faultRecord().save(sandbox().path("r.vrr"))}).result, 0);
    EXPECT_EQ(server->invoke(1, {sandbox().path("r.cfg")}).result, -1);
    EXPECT_TRUE(sandbox().prompts.texts().last().startsWith("r.cfg cannot be exported."));

    // Without a screen a refusal, and a question that nobody can answer, fail the script's call.
    const struct {
        QString path;
        QString complaint;
    } unseen[] = {
        {sandbox().path("r.cfg"), "r.cfg cannot be exported. Only the records of recorders and relays can"},
        {sandbox().path("r.vrr"), "There is no screen to choose the format of r.vrr on; it was not exported."},
    };
    for (const auto& call : unseen) {
        const test::ProgramResult refused = test::runProgram("automate", {"ZEKOutbinder.IExport", "Export", call.path});
        EXPECT_EQ(refused.exitCode, 1) << call.path.toStdString();
        EXPECT_TRUE(refused.errors.startsWith("zek-automate: " + call.complaint)) << refused.errors.toStdString();
    }
}

} // namespace
} // namespace zek::portico
