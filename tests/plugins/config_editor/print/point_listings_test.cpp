#include "plugins/config_editor/print/dnp_listing.h"
#include "plugins/config_editor/print/modbus_listing.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zek::cfgedit {
using namespace voran;
namespace {

using keelson::TextTable;
using test::ConfigurationBuilder;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The first row, in any table, whose first cell is `name`; empty when there is none.
QStringList rowNamed(const QList<TextTable>& tables, const QString& name)
{
    for (const TextTable& table : tables)
        for (const QStringList& row : table.rows)
            if (!row.isEmpty() && row.first() == name)
                return row;
    return {};
}

QStringList headings(const QList<TextTable>& tables)
{
    QStringList texts;
    for (const TextTable& table : tables)
        if (table.isHeading())
            texts += table.rows.first().first();
    return texts;
}

QStringList firstCells(const QList<TextTable>& tables)
{
    QStringList names;
    for (const TextTable& table : tables)
        for (const QStringList& row : table.rows)
            names += row.first();
    return names;
}

/// Two inputs in slots 1 and 2 of "Line1"; slot 3 stays free.
ConfigurationBuilder twoInputs(ConfigurationBuilder::Recorder recorder)
{
    ConfigurationBuilder builder(recorder);
    builder.analog("Va");
    builder.analog("Vb");
    return builder;
}

TEST(PointListings, AFreeAnalogSlotIsListedUnderItsNumberWithUserSpecifiedUnits)
{
    ConfigurationBuilder builder = twoInputs({.version = 7});
    const CVoranCfg& configuration = builder.configuration();
    const QList<TextTable> dnp = dnpListing(configuration, configuration.identification);
    EXPECT_EQ(rowNamed(dnp, "Analog Input 3 Magnitude"),
              (QStringList{"Analog Input 3 Magnitude", "10", "User-specified", "10", "2"}));
    EXPECT_EQ(rowNamed(dnp, "Analog Input 3 Angle"), (QStringList{"Analog Input 3 Angle", "11", "degrees", "10", "2"}));
    // A used slot takes its function's name and primary unit.
    const QString unit = configuration.channelGroup(0).GetIndexedPhasorAddress(AnalogInputClass, 0)->GetPriUnit();
    EXPECT_EQ(rowNamed(dnp, "Line1:Va Magnitude"), (QStringList{"Line1:Va Magnitude", "0", unit, "10", "2"}));

    const QList<TextTable> modbus = modbusListing(configuration, configuration.identification);
    EXPECT_EQ(rowNamed(modbus, "Analog Input 3 Magnitude"),
              (QStringList{"Analog Input 3 Magnitude", "40261", "0 to 3276.7 units", "10"}));
    EXPECT_EQ(rowNamed(modbus, "Analog Input 3 DC"),
              (QStringList{"Analog Input 3 DC", "40521", "-3276.8 to 3276.7 units", "10"}));
}

TEST(PointListings, EachTableKeepsItsFirstIndexAndCountsOnAcrossChannelGroups)
{
    ConfigurationBuilder builder({.version = 7, .generation = generation::r2TwoGroups});
    builder.group(2).analog("Ia");
    const CVoranCfg& configuration = builder.configuration();
    const QList<TextTable> dnp = dnpListing(configuration, configuration.identification);

    struct Point {
        const char* name;
        const char* index;
    };
    for (const Point& point :
         std::initializer_list<Point>{{"External Input 1", "0"},
                                      {"External Input 33", "32"},
                                      {"Fault Information Available for Fault Locator 1", "64"},
                                      {"Logic Function 16", "15"},
                                      {"Output Contact 5", "33"},
                                      {"Trend Recording Alarm", "40"},
                                      {"Retrieve Next Fault Information Event for Fault Locator 1", "41"},
                                      {"Analog Input 18 DC", "89"},
                                      {"Line1:Ia Magnitude", "90"},
                                      {"Summation 1 Magnitude", "180"},
                                      {"Sequence Function 1 Positive", "240"},
                                      {"Watts/Vars Function 1 P", "276"},
                                      {"Group 1 Frequency  ", "330"},
                                      {"Group 2 Frequency  ", "331"},
                                      {"Impedance Function 1 Magnitude", "332"},
                                      {"PF Function 1  ", "368"},
                                      {"PF Function 18  ", "385"},
                                      {"High/Low Speed Recording Space Used", "386"},
                                      {"Trend Recording Days Accumulated", "387"},
                                      {"Fault Locator 1 DNP Time - High 16 Bits", "388"},
                                      {"Fault Locator 10 Fault Type", "437"}}) {
        const QStringList row = rowNamed(dnp, point.name);
        ASSERT_GE(row.size(), 2) << point.name;
        EXPECT_EQ(row[1], point.index) << point.name;
    }

    const QList<TextTable> modbus = modbusListing(configuration, configuration.identification);
    struct Register {
        const char* name;
        const char* address;
        const char* value;
    };
    for (const Register& entry : std::initializer_list<Register>{
             {"Hold Readings", "00001", "0: Readings not held"},
             {"Contact 8", "00519", "0: Contact open (inactive)"},
             {"Logic Function 1", "00769", "0: Off (inactive)"},
             {"Trend Recording Alarm", "01282", "0: Off (inactive)"},
             {"External Input 1", "10001", "0: Off (inactive)"},
             {"External Input 1 Change latch", "10257", "0: Off (no change)"},
             {"Milliseconds Now", "40001", "0 to 999"},
             {"Offset of UTC to IED Local Time", "40015",
              "2's complement half hours, North/South America are negative"},
             {"Line1:Ia Angle", "40294", "-180 to 180 degrees"},
             {"Summation 1 Magnitude", "40769", "0 to 3276.7 units"},
             {"Sequence Function 1 Zero", "41027", "0 to 3276.7 units"},
             {"Group 2 Frequency  ", "41538", "50 to 70 Hz"},
             {"Impedance Function 1 Magnitude", "41793", "0 to 3276.7 ohms"},
             {"Current Event Message", "42054 to 42137", " 2 ASCII characters per register"},
             {"Fault Information - FL id", "42138", "1 to 10"},
             {"Fault Time", "42141 to 42144", "seconds since 1970"},
             {"PF Function 1  ", "42305", "0.0 to 1.0"},
             {"Trend Recording Days Accumulated", "42817", "0 to 90 Days"}}) {
        const QStringList row = rowNamed(modbus, entry.name);
        ASSERT_GE(row.size(), 3) << entry.name;
        EXPECT_EQ(row[1], entry.address) << entry.name;
        EXPECT_EQ(row[2], entry.value) << entry.name;
    }
    EXPECT_THAT(headings(modbus), ElementsAre("Read Coil Status (Function Code 01, 0X References)",
                                              "Read Input Status (Function Code 02, 1X References)",
                                              "Read Holding Register (Function Code 03, 4X References)"));
}

TEST(PointListings, OneChannelGroupHasNoContactsFiveToEight)
{
    ConfigurationBuilder builder({.version = 7});
    const CVoranCfg& configuration = builder.configuration();
    const QStringList dnp = firstCells(dnpListing(configuration, configuration.identification));
    EXPECT_THAT(dnp, Contains("Output Contact 4"));
    EXPECT_THAT(dnp, Not(Contains("Output Contact 5")));
    EXPECT_THAT(dnp, Not(Contains("Analog Input 19 Magnitude")));
    const QList<TextTable> modbus = modbusListing(configuration, configuration.identification);
    EXPECT_THAT(firstCells(modbus), Not(Contains("Contact 5")));
    EXPECT_EQ(rowNamed(modbus, "Fault Information - FL id").value(2), "1 to 5");
}

TEST(PointListings, BeforeVersionFourThereAreNoChangeEventsAndMagnitudesScaleByAHundred)
{
    ConfigurationBuilder builder = twoInputs({.version = 3});
    const CVoranCfg& configuration = builder.configuration();
    const QList<TextTable> dnp = dnpListing(configuration, configuration.identification);
    EXPECT_THAT(headings(dnp),
                ElementsAre("Binary Inputs (Obj 1)", "Binary Outputs (Obj 10)", "Analog Inputs (Obj 30)"));
    for (const TextTable& table : dnp) {
        if (table.isHeading())
            continue;
        for (const QStringList& row : table.rows)
            EXPECT_EQ(row.last(), " ") << row.join("|").toStdString();
    }
    EXPECT_EQ(rowNamed(dnp, "Analog Input 3 Magnitude").value(3), "100");
    EXPECT_EQ(rowNamed(dnp, "Analog Input 3 Angle").value(3), "10");
    EXPECT_EQ(rowNamed(dnp, "Impedance Function 1 Magnitude").value(3), "100");
    // Points that later versions brought are missing.
    const QStringList names = firstCells(dnp);
    EXPECT_THAT(names, Contains("Logic Function 1"));
    EXPECT_THAT(names, Not(Contains("Output Contact 2")));
    EXPECT_THAT(names, Not(Contains("PF Function 1  ")));
    EXPECT_THAT(names, Not(Contains("Fault Information Available for Fault Locator 1")));

    const QList<TextTable> modbus = modbusListing(configuration, configuration.identification);
    EXPECT_EQ(rowNamed(modbus, "Analog Input 3 SHL").value(3), "10");
    EXPECT_THAT(firstCells(modbus), Not(Contains("External Input 1 Change latch")));
    EXPECT_THAT(firstCells(modbus), Not(Contains("Refresh Event List")));
}

TEST(PointListings, TheIdentificationGivenDecidesTheVersion)
{
    ConfigurationBuilder builder = twoInputs({.version = 7});
    CIdCfg edited = builder.configuration().identification;
    edited.settingsVersion = 3;
    EXPECT_EQ(rowNamed(dnpListing(builder.configuration(), edited), "Analog Input 3 Magnitude").value(3), "100");
}

} // namespace
} // namespace zek::cfgedit
