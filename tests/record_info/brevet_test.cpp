#include "platform/core/text.h"
#include "record_file/trend/voran_combined_trend.h"
#include "record_info/brevet.h"
#include "record_info/record_exception.h"
#include "record_info/settings/settings_service.h"
#include "support/records/sample_records.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace zek::brevet {
namespace {

using orsel::Product;
using test::sandbox;

constexpr auto analog = ChannelType::FaultAnalog;
constexpr auto eventChannel = ChannelType::SwingDerivedEvent;

TEST(Brevet, PositionsLeadToEachChannelsOwnHeaderAndSamples)
{
    test::RecordBuilder builder(Product::Voran, RecordType::Fault);
    builder.addAnalog(analog, "first", {1, 2, 3}).header.number = 7;
    auto& header = builder.addAnalog(analog, "", {4, 5}).header;
    header.number = 9;
    header.unit = orsel::Unit::Kilovolts;
    header.alternateUnit = orsel::Unit::Volts;
    header.domain = orsel::UnitDomain::Unit;
    header.primaryScale = 2000;
    header.fullScale = 138;
    header.flags = 0;

    const CBrevet record(builder.save(sandbox().path("a.vrr")));
    EXPECT_EQ(record.GetChannelNameList(analog), QStringList({"first", "Analogchannel1 "}));
    EXPECT_EQ(record.GetChannelSamples({analog, 1}).value, 2);
    EXPECT_EQ(record.GetChannelData({analog, 1}).value.values.at(1), 5);
    EXPECT_TRUE(
        record.GetChannelData({analog, 1}).value.values.isSameAs(record.GetChannelData({analog, 1}).value.values));
    EXPECT_EQ(record.GetChannelMinMaxY(9, analog).value.low, 4);
    EXPECT_EQ(record.GetChannelFullScale(9, analog), 138);
    EXPECT_EQ(record.GetChannelFullScale(4, ChannelType(9)), std::nullopt);
    // A reference names a channel by position, and the facade finds its number where the record wants one.
    const ChannelRef second{analog, 1};
    EXPECT_EQ(record.GetChanIdFromRecord(second), 9);
    EXPECT_EQ(record.GetChannelMinMaxY(second).value.low, 4);
    EXPECT_FALSE(record.GetChannelMinMaxY(ChannelRef{analog, 2}));
    EXPECT_EQ(record.GetChannelName(second).value, record.GetChannelName({analog, 1}).value);
    EXPECT_EQ(record.GetChannelUnit({analog, 1}) + '/' + record.GetAltChannelUnit({analog, 1}), "kV/V");
    EXPECT_EQ(record.GetChannelScaleFactor({analog, 1}), 1);
    EXPECT_EQ(record.GetTriggerTime().left(20), "2024/Mar/04 10:15:20");

    EXPECT_FALSE(record.GetChannelName({analog, 2}));
    EXPECT_FALSE(record.GetChannelData({ChannelType::Digital, 0}));
    EXPECT_EQ(record.GetPhase({analog, -1}), Phase::None);
    EXPECT_THAT(sandbox().prompts.texts(), testing::IsEmpty());

    header.domain = orsel::UnitDomain::AlternateUnit;
    header.flags = orsel::sRcdAnlgChanInfo::HasPrimaryScale;
    const CBrevet swapped(builder.save(sandbox().path("b.vrr")));
    EXPECT_EQ(swapped.GetChannelUnit({analog, 1}) + '/' + swapped.GetAltChannelUnit({analog, 1}), "V/kV");
    EXPECT_EQ(swapped.GetChannelScaleFactor({analog, 1}), 2000);
}

TEST(Brevet, ARecordOfALaterFormatIsNeverOK)
{
    for (const int version : {11, 12, 13}) {
        test::RecordBuilder builder(Product::Voran, RecordType::Fault, version);
        builder.addAnalog(analog, "V", {1, 2, 3});
        const CBrevet record(builder.save(sandbox().path(format("v%d.vrr", version))));
        EXPECT_EQ(record.isRecordOK(), version < 12) << version;
    }
}

/// Rates that give one whole number of samples a cycle are one span, as a recorder that tracks the line frequency
/// writes them; another number, or without a frequency another rate, starts a span.
TEST(Brevet, RatesOfOneCycleLengthAreOneSpan)
{
    const std::vector<RateSpan> tracking{{2394.9, 0, 12}, {2400.5, 12, 30}, {2410.7, 30, 54}, {4800, 54, 90}};
    const struct {
        std::vector<RateSpan> spans;
        double frequency;
        std::vector<RateSpan> joined;
    } cases[] = {
        {tracking, 50, {{2394.9, 0, 54}, {4800, 54, 90}}},
        {tracking, 0, tracking},
        {{{1000, 0, 5}, {1000, 5, 9}}, 0, {{1000, 0, 9}}},
        // Below three samples a cycle there is no cycle, on either side.
        {{{100, 0, 5}, {120, 5, 9}, {2400, 9, 20}}, 50, {{100, 0, 9}, {2400, 9, 20}}},
        {{}, 50, {}},
    };
    for (const auto& [spans, frequency, joined] : cases)
        EXPECT_EQ(spansOfOneCycle(spans, frequency), joined) << frequency << " Hz, " << spans.size() << " spans";
}

TEST(Brevet, TrendTimesAreSecondsSince1970AlsoWhereTheClocksChange)
{
    sandbox().setTimeZone("America/Winnipeg");
    constexpr std::uint32_t day = 86'400;
    constexpr std::uint32_t clocksGoForward = 1'710'057'600;
    constexpr std::uint32_t clocksGoBack = 1'730'617'200;
    for (const std::uint32_t start : {clocksGoForward - 7200, clocksGoBack - 7200, clocksGoBack + 600 - day}) {
        const auto first = test::trendFile("IA", orsel::TrendOption::Average, start);
        const auto second = test::trendFile("IA", orsel::TrendOption::Average, start + day);
        orsel::cVoranCombinedTrend link("test", 11, sandbox().path("linked.vrr"), sandbox().path("work"));
        link.SetId(first.ident, orsel::sTrendCombinedRcdId{OleDate(2024, 1, 1).days(), OleDate(2025, 1, 1).days()});
        link.SetTime(first.time);
        ASSERT_TRUE(link.Append({first.save(sandbox().path("a.vrt")), second.save(sandbox().path("b.vrt"))}));
        ASSERT_TRUE(link.finish());

        const CBrevet record(sandbox().path("linked.vrr"));
        EXPECT_EQ(record.GetChannelName({ChannelType::TrendMagnitude, 0}).value, "IA[Avg]");
        const ChannelData data = record.GetChannelData({ChannelType::TrendMagnitude, 0}).value;
        double expected = start;
        for (int i = 0; i < int(data.times.size()); ++i) {
            ASSERT_EQ(data.times.at(i), expected) << start << ' ' << i;
            expected += std::isnan(data.values.at(i)) ? 0 : 60;
        }
        EXPECT_EQ(expected, start + 2 * day);
    }
}

class EventChannels : public testing::Test {
protected:
    EventChannels()
    {
        test::RecordBuilder builder(Product::Voran, RecordType::Swing);
        builder.time.microseconds = 0;
        builder.addAnalog(ChannelType::SwingAnalog, "V", std::vector<std::int16_t>(400), {.rate = 50});
        builder.settings = "[DIGITAL_INPUT2-1]\r\nELEMENT=BREAKER\r\nDESC=52a\r\nACTIVE_STR=Closed\r\n";
        for (const auto& [seconds, state] : {std::pair{2.0, "closed"}, {6.0, "Open"}, {900.0, "Closed"}}) {
            auto& event = builder.addEvent(seconds, "", "Breaker");
            event.Type = "EI";
            event.Description = "52a";
            event.DetectorState = state;
        }
        builder.save(original);
    }

    std::unique_ptr<CBrevet> workingCopy(const QString& name) const
    {
        auto record = std::make_unique<CBrevet>(sandbox().write(name, test::contentsOf(original)), false);
        record->SetOriginalRecordPath(original);
        record->SetUniqueFilePath(record->GetFileName());
        return record;
    }

    const QString original = sandbox().path("original.vrr");
};

TEST_F(EventChannels, ReachTheOriginalOnce)
{
    const auto record = workingCopy("copy0");
    record->CalculateDerivedChannels();
    record->waitForDerivedChannels();
    ASSERT_EQ(record->GetChannelNameList(eventChannel), QStringList{"Breaker.EI.52a"});
    const SampleArray values = record->GetChannelData({eventChannel, 0}).value.values;
    for (int i = 0; i < 400; ++i)
        ASSERT_NEAR(values.at(i), i >= 100 && i < 300 ? 327 * 100.0 / 32767 : 0, 1e-9) << i;

    const QByteArray updated = test::contentsOf(original);
    const auto again = workingCopy("copy1");
    EXPECT_TRUE(again->isRecordOK());
    EXPECT_EQ(again->GetNoOfChannels(eventChannel), 1);
    again->Create(again->GetFileName());
    EXPECT_EQ(test::contentsOf(original), updated);
}

TEST_F(EventChannels, SpareAnOriginalThatIsReadOnlyOrHasBeenReplaced)
{
    const auto beforeReplacement = workingCopy("copy0");
    QFile::setPermissions(original, QFile::ReadOwner);
    const auto ofReadOnly = workingCopy("copy1");
    const QByteArray before = test::contentsOf(original);
    EXPECT_TRUE(ofReadOnly->Create(ofReadOnly->GetFileName()));
    EXPECT_EQ(ofReadOnly->GetNoOfChannels(eventChannel), 1);
    EXPECT_EQ(test::contentsOf(original), before);

    QFile::remove(original);
    sandbox().write("original.vrr", "another record");
    EXPECT_TRUE(beforeReplacement->Create(beforeReplacement->GetFileName()));
    EXPECT_EQ(test::contentsOf(original), "another record");
}

TEST(Brevet, AFileWithoutAHeaderIsReportedAndQueriesThenThrow)
{
    CBrevet record(sandbox().write("bad.vrr", "no record"));
    EXPECT_FALSE(record.Create(record.GetFileName()));
    ASSERT_EQ(sandbox().prompts.messages.size(), 1u);
    const prompts::Message report = sandbox().prompts.messages[0];
    EXPECT_EQ(report.caption, "Record Error : Please close Graph View or reopen with different record!");
    EXPECT_EQ(report.text, "Unable to connect to data file");
    EXPECT_TRUE(report.details.contains("This is caused by...\nRecord Exception:\n Record -> '"));
    EXPECT_THROW(record.GetChannelName({analog, 0}), CRecordException);
}

TEST(RecordException, HeadsACauseFromAnotherLibraryAndEndsTheChainThere)
{
    const auto thrown = [](const auto& exception) {
        try {
            throw exception;
        } catch (...) {
            return std::current_exception();
        }
    };
    const YException library("Writer", "disk full", thrown(std::runtime_error("not reached")));
    const CRecordException chain("Record Error", "Unable to connect to data file",
                                 thrown(CRecordException("Record Exception", " Record -> 'x'", thrown(library))));
    chain.ReportError();
    const CRecordException alone("Record Failure", "NULL Record pointer");
    static_cast<const YException&>(alone).ReportError();

    ASSERT_EQ(sandbox().prompts.messages.size(), 2u);
    const prompts::Message& chained = sandbox().prompts.messages[0];
    EXPECT_EQ(chained.caption, "Record Error");
    EXPECT_EQ(chained.text, "Unable to connect to data file");
    EXPECT_EQ(chained.details, "Record Error:\nUnable to connect to data file\nThis is caused by...\n"
                               "Record Exception:\n Record -> 'x'\nThis is caused by...\n"
                               "Library Exception:\nWriter:\ndisk full");
    EXPECT_TRUE(chained.canShowDetails);
    const prompts::Message& single = sandbox().prompts.messages[1];
    EXPECT_EQ(single.details, "Record Failure:\nNULL Record pointer");
    EXPECT_FALSE(single.canShowDetails);
}

TEST(SettingsService, FindsBothChannelGroupsAtTheEndOfALongText)
{
    QString text;
    for (int i = 0; i < 500; ++i)
        text += format("[FILLER%d]\nKEY=value\n", i);
    const CSettingsService settings(text + "[AB]\nC=V1=V2\n[A]\nBC=other\n[CH_GRP1-1]\nREF_ANA=888\n"
                                           "[ANALOG_INPUT1-1]\nELEMENT=Bus\nTYPE=Va\nDESC=d\n"
                                           "[ANALOG_INPUT1-20]\nANGLE_OFFSET=20\n[ANALOG_INPUT2-1]\nANGLE_OFFSET=19\n"
                                           "[FAULT_LOCATOR2-1]\nR1=1\n[FAULT_LOCATOR1-1]\nR1=3\nX1=4");
    EXPECT_EQ(settings.getProperty("AB", "C"), "V1=V2");
    EXPECT_EQ(settings.getProperty("ab", "C"), "");

    const CVoranService recorder = settings.voranService();
    EXPECT_EQ(recorder.GetFaultLocatorData(1)->GetZ1Mag(), 5);
    EXPECT_NEAR(recorder.GetFaultLocatorData(1)->GetZ1Ang(), 53.13, 0.005);
    EXPECT_EQ(recorder.GetFaultLocatorData(6)->R1, 1);
    EXPECT_FALSE(recorder.GetFaultLocatorData(2));
    EXPECT_EQ(recorder.GetAngleOffset(18, analog), 19);
    EXPECT_EQ(recorder.GetAngleOffset(19, analog), 20);
    EXPECT_EQ(recorder.GetGroup1RefAngle().text, "Bus.Va.d");
}

} // namespace
} // namespace zek::brevet
