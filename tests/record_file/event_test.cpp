#include "record_file/events/event_handler.h"
#include "record_file/generic_record.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::orsel {
namespace {

using namespace test;

EventHandler holding(const sEvent& event)
{
    EventHandler handler;
    handler.SetEvent(event);
    return handler;
}

TEST(EventText, ReplacesTokens)
{
    sEvent event;
    event.Secs = 1'046'772'920;
    event.microseconds = 45'600;
    event.IEDName = "Unit";
    event.ElementName = "Z1";
    event.DetectorState = "On";
    event.parameters = {integerParameter(12345), integerParameter(1, "%48d"), {}, integerParameter(4)};
    event.parameterCount = 3;
    const std::pair<QString, QString> cases[] = {
        {"a~UI~EL~el~eL", "a.Unit:Z1Z1Z1"}, {"[~TY~Dt]", "[]"},   {"~st ~ST ~xy~", "On ST xy"},
        {"~p1|~p4|~p0|~p9", "12345|||"},    {"~~EL ~p", "~EL p"}, {"~p2~el", QString(47, ' ') + "1+"},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(holding(event).GetText(255, message), text);
    EXPECT_EQ(holding(event).GetText(4, "~p1"), "123");
    EXPECT_EQ(holding(event).GetTimeText(), "Tue Mar 04 2003, 10:15:20 .045");
}

TEST(EventText, FormatsParametersAndSurvivesHostileFormats)
{
    using enum Conversion;
    const auto words = [](int value, Conversion code) { return integerParameter(value, "%s", code); };
    EventParameter ticks = integerParameter(5760, "%.3f");
    ticks.type = ParameterType::Ticks;

    const std::pair<EventParameter, QString> cases[] = {
        {floatParameter(12.34F, "%.1f deg"), "12.3 deg"},
        {floatParameter(-7.9F, "%ld%%"), "-7%"},
        {ticks, "1.000"},
        {integerParameter(16, "%05.1f", SCALED_0_625), "010.0"},
        {integerParameter(2500, "%d", SCALED_0_001), "2"},
        {integerParameter(1, "%n%s"), ""},
        {integerParameter(1, "%d%d"), ""},
        {integerParameter(1, "%99999999d"), ""},
        {integerParameter(1, "%*d"), ""},
        {words(1, NO_CONV), ""},
        {words(1, Conversion{9}), ""},
        {words(5, PHASE_GND_TXT), "CAG"},
        {words(-1, PHASE_GND_TXT), "?"},
        {words(11, PHASE_LOOP_TXT), "BCGCA"},
        {words(0, PHASE_TXT), "N"},
        {words(1, OVER_UNDER_TXT), "Over"},
        {words(0x11, FAULT_TYPE_TXT), "ACG"},
        {words(6, WEAK_INFEED_TXT), " (WI)"},
        {words(0, SHOT_TXT), "(?)"},
        {words(3, ENERGY_TXT), "MVARh-R"},
        {words(2, IOH_TXT), "(?)  "},
        {integerParameter(12, "%d", CHANNEL_TXT), "3"},
    };
    testing::internal::CaptureStdout();
    for (const auto& [parameter, text] : cases) {
        sEvent event;
        event.parameters[3] = parameter;
        EXPECT_EQ(holding(event).GetText(255, "~p4"), text) << qPrintable(parameter.StrFormat);
    }
    const std::string diagnostics = testing::internal::GetCapturedStdout();
    EXPECT_NE(diagnostics.find("EventHandler: Invalid string format [%n%s] for parameter 3\n"), std::string::npos);
    if (testing::Test::HasFailure())
        std::cout << diagnostics;
}

TEST(EventLists, AreSortedFlaggedAndInLocalTime)
{
    sandbox().setTimeZone("EST5");
    RecordBuilder builder(Product::Kdrv, RecordType::Fault, 10);
    builder.addEvent(0, "Trip");
    builder.addEvent(-0.35, "Start");
    builder.addEvent(0, "alarm");
    cGenericRecord record("test", builder.save(sandbox().path("events.vrr")));

    EXPECT_EQ(record.GetEventListText(),
              (QStringList{"01:2024-03-04_05:15:19 .900--Start", "02:2024-03-04_05:15:20 .250--alarm",
                           "03:2024-03-04_05:15:20 .250--Trip"}));
    EXPECT_EQ(record.GetTriggerEvent(),
              (QStringList{"2024-03-04 05:15:20 .250 -- Trip", "2024-03-04 05:15:20 .250 -- alarm"}));
    const std::vector<FlaggedEvent> flagged = record.GetFlaggedEventList().value();
    EXPECT_TRUE(flagged.at(0).isTrigger && !flagged.at(1).isTrigger && flagged.at(2).isTrigger);
}

TEST(EventLists, TrendEventsAreBoundedInclusively)
{
    RecordBuilder builder(Product::Voran, RecordType::Trend);
    for (const int second : {0, 1, 2})
        builder.addEvent(second, QString::number(second));
    cGenericRecord record("test", builder.save(sandbox().path("events.vre")));

    const OleDate middle(2024, 3, 4, 10, 15, 21);
    EXPECT_EQ(record.GetTrendEventList(middle, middle), QStringList{"2024-03-04 10:15:21.250 -- 1"});
    EXPECT_EQ(record.GetTrendEventList({}, {}).value().size(), 3);
    EXPECT_EQ(record.GetTrendEventList(middle.addSeconds(1), middle), QStringList());
}

} // namespace
} // namespace zek::orsel
